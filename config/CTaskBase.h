#pragma once
// The tutorial task store: records of the battle-tutorial steps that eight tables
// describe, kept in static dictionaries of CTaskBase by step id, and their readers.
// ConfigReader's task getters (GetFlashTaskInfo and its siblings) read a table when its
// store is empty and look the step up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigDict.h"
#include "config/TableReader.h"
#include "engine/Math.h"
#include "config/GuideTaskType.h"

namespace Vantrel::GuideDate {

// Kind of a killed object, as a kill step names it.
enum class DeadType : std::int32_t { Player = 0, Soldier = 1, AltarSoldier = 2, Monster = 3, Tower = 4, AltarTower = 5, HomeBase = 6 };
// Where a step looks an object up: the battle HUD, or the tutorial overlay of the map.
enum class UIPathType : std::int32_t { UIPlayType = 1, UIGuideType = 2 };
enum class FlashType : std::int32_t { FlashMove = 0, FlashScale = 1, FlashAlpha = 2 };
enum class RewardTaskType : std::int32_t { MoneyReward = 1, EffectReward = 2 };

class CAbsorbTask;
class CKillTask;
class CTimeCtrlTask;
class CGameObjectShowTask;
class CFlashTask;
class CRewardTask;
class CObstructTask;
class CVoiceTask;

class CTaskBase {
public:
    std::int32_t TaskId = 0;
    GuideTaskType TaskType{};

    // The stores, created empty on first use and filled by the readers below; every
    // other caller only reads them.
    static ConfigDict<std::int32_t, CAbsorbTask>& absorbTaskDic();
    static ConfigDict<std::int32_t, CKillTask>& killTaskDic();
    static ConfigDict<std::int32_t, CTimeCtrlTask>& timeCtrlTaskDic();
    static ConfigDict<std::int32_t, CGameObjectShowTask>& objShowTaskDic();
    static ConfigDict<std::int32_t, CFlashTask>& flashTaskDic();
    static ConfigDict<std::int32_t, CRewardTask>& rewardTaskDic();
    static ConfigDict<std::int32_t, CObstructTask>& obstructTaskDic();
    static ConfigDict<std::int32_t, CVoiceTask>& voiceTaskDic();
};

// "Config/absorb"
class CAbsorbTask : public CTaskBase {
public:
    std::int32_t NpcId = 0;
};

// "Config/killnpc"
class CKillTask : public CTaskBase {
public:
    Vantrel::GuideDate::DeadType DeadType{};  // qualified: the field bears the type's name
    std::int32_t DeadId = 0;
    std::int32_t DeadTimes = 0;
    std::vector<std::int32_t> KillReason;
};

// "Config/timectel"
class CTimeCtrlTask : public CTaskBase {
public:
    float TimeLimit = 0;
};

// "Config/gameobjctshow"
class CGameObjectShowTask : public CTaskBase {
public:
    UIPathType PathType{};
    std::string Path;
    std::int32_t StartShow = 0;
    std::int32_t EndShow = 0;
};

// "Config/Animine"
class CFlashTask : public CTaskBase {
public:
    UIPathType PathType{};
    std::string UiPath;
    engine::Vector3 StartPos;
    std::string StartEffect;
    std::string TargetEffect;
    float During = 0;
    std::int32_t EffectType = 0;  // the tween's easing: 0 linear, 1 ease in, 2 ease out, 3 both, 4 bounce in, 5 bounce out
    std::int32_t Style = 0;       // the tween's play style: 0 once, 1 loop, 2 ping-pong
    FlashType Type{};
    std::int32_t OverReset = 0;
    std::string PrefabPath;
};

// "Config/Award"
class CRewardTask : public CTaskBase {
public:
    RewardTaskType RewardType{};
    float RewardResult = 0;
    engine::Vector3 EffectPos;
    std::string EffectPath;
};

// "Config/obstruct"
class CObstructTask : public CTaskBase {
public:
    engine::Vector3 ObsCenter;
    float ObsDisance = 0;
    float ObsShowTime = 0;
    std::string ObsTip;
    std::string ObsPath;
    std::int32_t ObsCount = 0;
};

// "Config/Audio"
class CVoiceTask : public CTaskBase {
public:
    std::string VoicePath;
};

}  // namespace Vantrel::GuideDate

class ReadGuideAbsorbTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideAbsorbTaskConfig(std::string_view xmlFilePath);
};

// deadreason: a text without a comma appends one id (repeated elements accumulate); a
// text with commas replaces the list.
class ReadGuideKillNpcTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideKillNpcTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideTimeCtrlTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideTimeCtrlTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideObjShowTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideObjShowTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideFlashTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideFlashTaskConfig(std::string_view xmlFilePath);
};

// pos: a text of one character is the zero vector, otherwise the first three numbers of
// a ';' list.
class ReadGuideRewardTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideRewardTaskConfig(std::string_view xmlFilePath);
};

// The blocked area's centre and radius are set after the row, from the last centerpoint
// and targetpoint read (the zero vector for an absent one).
class ReadGuideObstructTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideObstructTaskConfig(std::string_view xmlFilePath);
};

class ReadGuideVoiceTaskConfig : public XmlTableReader {
public:
    explicit ReadGuideVoiceTaskConfig(std::string_view xmlFilePath);
};
