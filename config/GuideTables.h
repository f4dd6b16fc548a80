#pragma once
// Records and readers of the tutorial tables whose dictionaries ConfigReader holds: the
// module rows of the first-time guide, its forced-click, destination, button-click,
// camera, title, pop-up and kill-hero steps, the advanced-guide tips, the in-battle help
// tips, and the lines and steps of the lobby UI guide.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableReader.h"
#include "engine/Math.h"

// How a module row of the first-time guide ends.
enum class TaskCheckType : std::int32_t { AllMeetCheck = 1, PartMeetCheck = 2, AnyMeetCheck = 3 };
// What satisfies a forced-click step.
enum class ButtonTriggerType : std::int32_t { mTypeClick = 1, mTypeDrag = 2 };
// The drag direction a forced-click step counts.
enum class ButtonDragType : std::int32_t { mTypeDragUp = 1, mTypeDragDown = 2 };
enum class GuideEventType : std::int32_t {
    mAwayToBornPoint = 1,
    mGetCpPoint = 2,
    mEnterBuild = 3,
    mFullAngry = 4,
    mAbsorbSuccess = 5,
    mPlayerReborn = 6,
    mEnterAltar = 7,
    mPlayerLevelTo = 8,
    mBuildBreak = 9,
};

// "Config/taskmanager": one row of a module of the first-time guide.
class GuideMgrInfo {
public:
    std::int32_t TaskId = 0;
    std::optional<std::vector<std::int32_t>> ChildTaskType;
    std::optional<std::vector<std::int32_t>> ChildTaskId;
    TaskCheckType TaskEndType{};
    std::int32_t EndTaskChildId = 0;
    std::int32_t NextTaskId = 0;
    std::int32_t mToServerType = 0;
    std::int32_t mTasktype = 0;
    bool moduleend = false;
};

// "Config/GuideTask": a forced-click step.
class GuideTaskInfo {
public:
    std::int32_t TaskId = 0;
    std::string Text;
    std::string PrefabName;
    engine::Vector3 PosXYZ;
    std::string BtnName;
    std::int32_t ModelID = 0;
    std::int32_t IsFinishModel = 0;
    std::int32_t GuideType = 0;
    ButtonTriggerType mBtnTriggerType{};
    ButtonDragType mDragType{};
    std::int32_t mTaskTimes = 0;
    engine::Vector3 mPos;
    std::string GuideEffect;
};

// "Config/path": a destination step.
class GuidePathInfo {
public:
    std::int32_t mTaskId = 0;
    engine::Vector3 mDesPos;
    float mDistance = 0;
};

// "Config/ClickButton": a button-click step.
class GuideButtonClickInfo {
public:
    std::int32_t mTaskId = 0;
    std::string mPath;
    std::string mEffects;
};

// "Config/Vidicon": a scripted camera move (positions in scene units).
class CameraMoveInfo {
public:
    std::int32_t mTaskId = 0;
    engine::Vector3 mStartPos;
    engine::Vector3 mEndPos;
    engine::Vector3 mAspect;
    float mDurTime = 0;
    float mNextTime = 0;
    std::int32_t mGoon = 0;
};

// "Config/Title": an on-screen title step.
class GuideTitleInfo {
public:
    std::int32_t TaskId = 0;
    std::string mContent;
    std::string mSite;
    engine::Vector3 LabelPos;
};

// "Config/PopWindow": a pop-up tip step.
class PopTipskInfo {
public:
    std::int32_t TaskId = 0;
    std::string mTip;
    std::string mResPath;
    engine::Vector3 mSitePos;
    engine::Vector3 mRate;
    float mTime = 0;
};

// "Config/killhero": a kill-hero step.
class GuideKillHeroInfo {
public:
    std::int32_t TaskId = 0;
    std::optional<std::vector<std::int32_t>> mDeadnpcid;
    std::int32_t mTimes = 0;
};

// "Config/LowerGuide": an advanced-guide tip.
class AdvancedGuideInfo {
public:
    std::int32_t Taskid = 0;
    std::string Title;
    GuideEventType Event{};
    engine::Vector3 EventValue0;
    std::optional<std::vector<std::int32_t>> EventValue1;
    std::int32_t EventValue2 = 0;
    std::string Content;
    float CDTime = 0;  // milliseconds
    std::int32_t LimitTime = 0;
    std::string SmallTitle;
    std::string PrefabID;
    std::string PicID;
};

// "Config/HelpTips": an in-battle help tip.
class GuideHelpData {
public:
    std::int32_t helpId = 0;
    std::int32_t helpTimes = 0;
    std::int32_t helpMatches = 0;
    std::optional<std::vector<std::string>> helpObjPathList;
    std::int32_t helpTriggerEvent = 0;
    float helpShowTime = 0;
};

// "Config/UiTaskmanager": a line (or trigger line) of the lobby UI guide.
class IGuideManagerData {
public:
    std::int32_t TaskId = 0;
    std::vector<std::int32_t> SonTaskList;
    std::int32_t TriggerInterface = 0;
    std::vector<std::int32_t> NextTaskId;
    bool IsTriggerTask = false;
};

// "Config/UiTaskEvent": a step of the lobby UI guide.
class IGuideData {
public:
    std::int32_t TaskId = 0;
    std::int32_t StartTaskEvent = 0;
    std::int32_t EndTaskEvent = 0;
    std::string TextPath;
    engine::Vector3 TextPos;
    std::vector<std::string> TextContent;
    std::string ShakePath;
    engine::Vector3 ShakePos;
    std::string FlashPath;
    engine::Vector3 FlashPos;
    engine::Vector3 FlashDstPos;
    bool IsMask = false;
};

class ReadGuideManagerTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideManagerTaskConfig(std::string_view xmlFilePath);
};

// The element TaskId, when present, replaces the row id of the attribute TaskID.
class ReadGuideTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideTaskConfig(std::string_view xmlFilePath);
};

class ReadGuidePathTaskConfig : public XmlTableReader {
public:
    explicit ReadGuidePathTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideClickButtonTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideClickButtonTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideCameraTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideCameraTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideTipTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideTipTaskConfig(std::string_view xmlFilePath);
};

class ReadGuidePopTipTaskConfig : public XmlTableReader {
public:
    explicit ReadGuidePopTipTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideKillHeroTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideKillHeroTaskConfig(std::string_view xmlFilePath);
};

class ReadAdvancedGuideConfig : public XmlTableReader {
public:
    explicit ReadAdvancedGuideConfig(std::string_view xmlFilePath);
};

// Loaded from the built-in resources only.
class ReadGuideHelpConfig : public XmlTableReader {
public:
    explicit ReadGuideHelpConfig(std::string_view xmlFilePath);
};

// Files each row into the trigger dictionary when its istrigger is 1, otherwise into the
// line dictionary.
class ReadIGuideTaskManagerConfig : public XmlTableReader {
public:
    explicit ReadIGuideTaskManagerConfig(std::string_view xmlFilePath);
};

class ReadIGuideTaskConfig : public XmlTableReader {
public:
    explicit ReadIGuideTaskConfig(std::string_view xmlFilePath);
};
