/*
 * Turns the guide XML tables into typed records and files them in the dictionaries of
 * ConfigTables, one table per constructor. Every constructor takes the same path: open the
 * document, stop if there is no root, map column names to field setters, then let ReadRows fill a
 * record and hand it to a callback that adds it under its integer id. The id comes first from the
 * row's key attribute and the columns follow. The reader classes add no members of their own, so
 * the filled dictionaries are the whole result. No constructor clears its dictionary, so rows join
 * whatever it already holds.
 */
#include "config/GuideTables.h"

#include <utility>

#include "config/ConfigTables.h"

using namespace Vantrel::ConfigXml;

// The child steps of a module row arrive as two lists, and endtype picks the rule by which the row
// ends: 2, for instance, stands for PartMeetCheck.
ReadGuideManagerTaskConfig::ReadGuideManagerTaskConfig(std::string_view xmlFilePath) {
    // The returned node is a pugixml handle that points into xmlDoc and owns nothing, so xmlDoc
    // has to stay loaded until ReadRows is done.
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "taskmanager", MissingFileLine::Logged);
    // A null pugixml node tests false. Leaving here keeps the dictionary as it was.
    if (!root) return;
    using R = GuideMgrInfo;
    using S = Columns<R>;
    // Built once, on the first call that gets this far, and shared by later calls, so a setter
    // must not depend on one particular file or row. TaskCheckType has no enumerator for 0, so a
    // row whose endtype is never set keeps a value that equals none of the three rules.
    static const ColumnMap<R> columns = {
        {"childtype", S::Set<&R::ChildTaskType, IntList>},
        {"childid", S::Set<&R::ChildTaskId, IntList>},
        {"endtype", S::Set<&R::TaskEndType, ToEnum<TaskCheckType>>},
        {"endid", S::Set<&R::EndTaskChildId, Int>},
        {"nexttaskid", S::Set<&R::NextTaskId, Int>},
        {"close", S::Set<&R::mToServerType, Int>},
        {"tasktype", S::Set<&R::mTasktype, Int>},
        {"moduleend", S::Set<&R::moduleend, FlagIsOne>},
    };
    // Bound by reference, because the rows must land in the shared table and not in a local copy.
    auto& dict = ConfigTables::Get().guideTaskMgrInfoDict;
    // The first callback stores the id, the second files the finished record. The id is an int,
    // which a move leaves unchanged, so it does not matter whether Add's key or its value argument
    // is evaluated first.
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.TaskId = Int(key); },
        [&](R&& r) { dict.Add(r.TaskId, std::move(r)); });
}

// Two names that differ only in case feed one field. A row with the attribute TaskID 5 and an
// element TaskId of 7 ends up filed under 7.
ReadGuideTaskConfig::ReadGuideTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "Trigger", MissingFileLine::Logged);
    if (!root) return;
    using R = GuideTaskInfo;
    using S = Columns<R>;
    // XML names are case-sensitive, so these keys must keep the table's mixed spelling; a tidied
    // triggertype or Btncoord would no longer match its column. The click-or-drag choice comes
    // from triggertype, while type holds only the drag direction.
    static const ColumnMap<R> columns = {
        {"TaskId", S::Set<&R::TaskId, Int>},
        {"Text", S::Set<&R::Text, Text>},
        {"PrefabName", S::Set<&R::PrefabName, Text>},
        {"PosXYZ", S::Set<&R::PosXYZ, Vec3>},
        {"BtnName", S::Set<&R::BtnName, Text>},
        {"ModelID", S::Set<&R::ModelID, Int>},
        {"IsFinishModel", S::Set<&R::IsFinishModel, Int>},
        {"GuideType", S::Set<&R::GuideType, Int>},
        {"triggertype", S::Set<&R::mBtnTriggerType, ToEnum<ButtonTriggerType>>},
        {"type", S::Set<&R::mDragType, ToEnum<ButtonDragType>>},
        {"times", S::Set<&R::mTaskTimes, Int>},
        {"Btncoord", S::Set<&R::mPos, Vec3>},
        {"GuideEffect", S::Set<&R::GuideEffect, Text>},
    };
    auto& dict = ConfigTables::Get().guideTaskXmlInfoDict;
    // The dictionary key is read from the finished record and not from the attribute text, which
    // is what lets the TaskId column decide.
    ReadRows<R>(
        root, xmlFilePath, "TaskID", columns, [](R& r, std::string_view key) { r.TaskId = Int(key); },
        [&](R&& r) { dict.Add(r.TaskId, std::move(r)); });
}

ReadGuidePathTaskConfig::ReadGuidePathTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "path", MissingFileLine::Logged);
    if (!root) return;
    using R = GuidePathInfo;
    using S = Columns<R>;
    // A row without a dis column keeps mDistance at 0.
    static const ColumnMap<R> columns = {
        {"point", S::Set<&R::mDesPos, Vec3>},
        {"dis", S::Set<&R::mDistance, Float>},
    };
    auto& dict = ConfigTables::Get().guidePathInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.mTaskId = Int(key); },
        [&](R&& r) { dict.Add(r.mTaskId, std::move(r)); });
}

ReadGuideClickButtonTaskConfig::ReadGuideClickButtonTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "ClickButton", MissingFileLine::Logged);
    if (!root) return;
    using R = GuideButtonClickInfo;
    using S = Columns<R>;
    // Both values are stored as plain text; neither the path nor the effect is looked up while
    // loading.
    static const ColumnMap<R> columns = {
        {"path", S::Set<&R::mPath, Text>},
        {"Effects", S::Set<&R::mEffects, Text>},
    };
    auto& dict = ConfigTables::Get().guideButtonClickXmlDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.mTaskId = Int(key); },
        [&](R&& r) { dict.Add(r.mTaskId, std::move(r)); });
}

ReadGuideCameraTaskConfig::ReadGuideCameraTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "Vidicon", MissingFileLine::Logged);
    if (!root) return;
    using R = CameraMoveInfo;
    using S = Columns<R>;
    // The three vectors go through Vec3Over100, where the other guide tables use Vec3 or Vec3Semi.
    // Swapping the converter would change the scale of the whole camera move. The two times are
    // read as plain floats.
    static const ColumnMap<R> columns = {
        {"begin", S::Set<&R::mStartPos, Vec3Over100>},
        {"end", S::Set<&R::mEndPos, Vec3Over100>},
        {"aspect", S::Set<&R::mAspect, Vec3Over100>},
        {"time", S::Set<&R::mDurTime, Float>},
        {"Nexttime", S::Set<&R::mNextTime, Float>},
        {"goon", S::Set<&R::mGoon, Int>},
    };
    auto& dict = ConfigTables::Get().guideCameraMoveXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.mTaskId = Int(key); },
        [&](R&& r) { dict.Add(r.mTaskId, std::move(r)); });
}

ReadGuideTipTaskConfig::ReadGuideTipTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "Title", MissingFileLine::Logged);
    if (!root) return;
    using R = GuideTitleInfo;
    using S = Columns<R>;
    // The columns site and place are easy to confuse: site stays text in mSite, while place is
    // parsed into the vector LabelPos.
    static const ColumnMap<R> columns = {
        {"content", S::Set<&R::mContent, Text>},
        {"site", S::Set<&R::mSite, Text>},
        {"place", S::Set<&R::LabelPos, Vec3>},
    };
    auto& dict = ConfigTables::Get().guideTitleInfoXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.TaskId = Int(key); },
        [&](R&& r) { dict.Add(r.TaskId, std::move(r)); });
}

ReadGuidePopTipTaskConfig::ReadGuidePopTipTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "PopWindow", MissingFileLine::Logged);
    if (!root) return;
    using R = PopTipskInfo;
    using S = Columns<R>;
    // Here site fills mResPath, a text, and the position comes from address instead. The rate is a
    // vector too, not a single number.
    static const ColumnMap<R> columns = {
        {"content", S::Set<&R::mTip, Text>},
        {"site", S::Set<&R::mResPath, Text>},
        {"address", S::Set<&R::mSitePos, Vec3>},
        {"rate", S::Set<&R::mRate, Vec3>},
        {"mTime", S::Set<&R::mTime, Float>},
    };
    auto& dict = ConfigTables::Get().guidePopTipTaskXmlDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.TaskId = Int(key); },
        [&](R&& r) { dict.Add(r.TaskId, std::move(r)); });
}

ReadGuideKillHeroTaskConfig::ReadGuideKillHeroTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "killhero", MissingFileLine::Logged);
    if (!root) return;
    using R = GuideKillHeroInfo;
    using S = Columns<R>;
    // The id list is optional, so a row that never sets deadnpcid can be told apart from one that
    // lists ids.
    static const ColumnMap<R> columns = {
        {"deadnpcid", S::Set<&R::mDeadnpcid, IntList>},
        {"times", S::Set<&R::mTimes, Int>},
    };
    auto& dict = ConfigTables::Get().guideKillHeroXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.TaskId = Int(key); },
        [&](R&& r) { dict.Add(r.TaskId, std::move(r)); });
}

ReadAdvancedGuideConfig::ReadAdvancedGuideConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "LowerGuide", MissingFileLine::Logged);
    if (!root) return;
    using R = AdvancedGuideInfo;
    using S = Columns<R>;
    // The three event values have different shapes: a vector, an integer list and a single
    // integer. Event tells which trigger they belong to, 8 being mPlayerLevelTo, but the reader
    // stores all three without checking them against it.
    static const ColumnMap<R> columns = {
        {"Title", S::Set<&R::Title, Text>},
        {"Event", S::Set<&R::Event, ToEnum<GuideEventType>>},
        {"EventValue0", S::Set<&R::EventValue0, Vec3>},
        {"EventValue1", S::Set<&R::EventValue1, IntList>},
        {"EventValue2", S::Set<&R::EventValue2, Int>},
        {"Content", S::Set<&R::Content, Text>},
        {"CDTime", S::Set<&R::CDTime, Float>},
        {"LimitTime", S::Set<&R::LimitTime, Int>},
        {"SmallTitle", S::Set<&R::SmallTitle, Text>},
        {"PrefabID", S::Set<&R::PrefabID, Text>},
        {"PicID", S::Set<&R::PicID, Text>},
    };
    auto& dict = ConfigTables::Get().advancedGuideInfoDict;
    // The key attribute is spelled Taskid here, unlike TaskID in the forced-click table and id in
    // the others.
    ReadRows<R>(
        root, xmlFilePath, "Taskid", columns, [](R& r, std::string_view key) { r.Taskid = Int(key); },
        [&](R&& r) { dict.Add(r.Taskid, std::move(r)); });
}

ReadGuideHelpConfig::ReadGuideHelpConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "HelpTips", MissingFileLine::Logged, /*builtInOnly=*/true);
    if (!root) return;
    using R = GuideHelpData;
    using S = Columns<R>;
    // Despite the similar names, tiptimes is an integer stored in helpTimes and tipShowTimes is a
    // float stored in helpShowTime.
    static const ColumnMap<R> columns = {
        {"tiptimes", S::Set<&R::helpTimes, Int>},
        {"tipmatches", S::Set<&R::helpMatches, Int>},
        {"tippath", S::Set<&R::helpObjPathList, StrListSemi>},
        {"tipevent", S::Set<&R::helpTriggerEvent, Int>},
        {"tipShowTimes", S::Set<&R::helpShowTime, Float>},
    };
    auto& dict = ConfigTables::Get().guideHelpXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.helpId = Int(key); },
        [&](R&& r) { dict.Add(r.helpId, std::move(r)); });
}

ReadIGuideTaskManagerConfig::ReadIGuideTaskManagerConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "UiTaskmanager", MissingFileLine::Logged);
    if (!root) return;
    using R = IGuideManagerData;
    using S = Columns<R>;
    // SonTaskList and NextTaskId are plain vectors, so a missing column and an empty list look the
    // same afterwards. NextID is a list here, whereas the first-time guide has a single next id.
    static const ColumnMap<R> columns = {
        {"sontaskid", S::Set<&R::SonTaskList, IntListSemi>},
        {"trigger", S::Set<&R::TriggerInterface, Int>},
        {"NextID", S::Set<&R::NextTaskId, IntListSemi>},
        {"istrigger", S::Set<&R::IsTriggerTask, FlagIsOne>},
    };
    // The whole table set is kept, not one dictionary, because the target is chosen row by row.
    ConfigTables& tables = ConfigTables::Get();
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.TaskId = Int(key); },
        [&](R&& r) {
            // Both branches are lvalues of the same type, so dict refers to the chosen table
            // itself. The flag is read before the record is moved. Rows with id 3 and istrigger 1
            // and with id 3 and istrigger 0 go to separate tables and do not meet.
            auto& dict = r.IsTriggerTask ? tables.iTriggerGuideManagerDatalXmlInfoDict
                                         : tables.iGuideManagerDatalXmlInfoDict;
            dict.Add(r.TaskId, std::move(r));
        });
}

ReadIGuideTaskConfig::ReadIGuideTaskConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "UiTaskEvent", MissingFileLine::Logged);
    if (!root) return;
    using R = IGuideData;
    using S = Columns<R>;
    // Lists and positions use the Semi converters in this table, so they are not interchangeable
    // with the Vec3 columns of the first-time guide. flashpos and destpos are two separate points
    // of the same flash.
    static const ColumnMap<R> columns = {
        {"startEvent", S::Set<&R::StartTaskEvent, Int>},
        {"endEvent", S::Set<&R::EndTaskEvent, Int>},
        {"textpath", S::Set<&R::TextPath, Text>},
        {"textpos", S::Set<&R::TextPos, Vec3Semi>},
        {"content", S::Set<&R::TextContent, StrListSemi>},
        {"shakepath", S::Set<&R::ShakePath, Text>},
        {"shakepos", S::Set<&R::ShakePos, Vec3Semi>},
        {"flashpath", S::Set<&R::FlashPath, Text>},
        {"flashpos", S::Set<&R::FlashPos, Vec3Semi>},
        {"destpos", S::Set<&R::FlashDstPos, Vec3Semi>},
        {"isshield", S::Set<&R::IsMask, FlagIsOne>},
    };
    auto& dict = ConfigTables::Get().iGuideDatalXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.TaskId = Int(key); },
        [&](R&& r) { dict.Add(r.TaskId, std::move(r)); });
}
