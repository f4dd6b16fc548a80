/*
 * Reads the guide's task tables, one reader for each kind of step, into stores that CTaskBase
 * hands out by reference. A reader's constructor supplies a column map, a root name and a step
 * type to ReadTaskTable, which opens the document, stamps each row with its id and type, and
 * passes the finished row back to the reader's callback. That callback adds the row to the store
 * under its TaskId. Most columns convert straight into a field; kill reasons, reward positions and
 * obstruct points have converters of their own.
 */
#include "config/CTaskBase.h"

#include <utility>

#include "core/Errors.h"
#include "core/GameMethod.h"
#include "engine/Text.h"

using namespace Vantrel::ConfigXml;
using namespace Vantrel::GuideDate;

// Each store is made on first use and kept to the end of the process.
#define VANTREL_TASK_STORE(Record, name)                             \
    ConfigDict<std::int32_t, Record>& CTaskBase::name() {             \
        static auto* store = new ConfigDict<std::int32_t, Record>(); \
        return *store;                                                \
    }
// Each use defines one CTaskBase function whose local static pointer is set on the first call, so
// later calls return the same dictionary. Nothing deletes it, so no destructor runs at exit and
// references to a store stay valid even while other statics are being destroyed.
VANTREL_TASK_STORE(CAbsorbTask, absorbTaskDic)
VANTREL_TASK_STORE(CKillTask, killTaskDic)
VANTREL_TASK_STORE(CTimeCtrlTask, timeCtrlTaskDic)
VANTREL_TASK_STORE(CGameObjectShowTask, objShowTaskDic)
VANTREL_TASK_STORE(CFlashTask, flashTaskDic)
VANTREL_TASK_STORE(CRewardTask, rewardTaskDic)
VANTREL_TASK_STORE(CObstructTask, obstructTaskDic)
VANTREL_TASK_STORE(CVoiceTask, voiceTaskDic)
#undef VANTREL_TASK_STORE

namespace {

// Reads one task table: every row gets its id and the step type the table serves.
template <typename Row, typename Finish>
void ReadTaskTable(pugi::xml_document& doc, std::string_view path, const char* rootName, GuideTaskType type,
                   const ColumnMap<Row>& columns, Finish&& finish) {
    pugi::xml_node root = Open(doc, path, rootName, MissingFileLine::Logged);
    // Without a root the finish callback is not run, and the store keeps whatever it already held.
    if (!root) return;
    ReadRows<Row>(
        root, path, "id", columns,
        [type](Row& r, std::string_view key) {
            // The id comes from the file but the step type comes from the caller, so a table
            // cannot mix kinds of step.
            r.TaskId = Int(key);
            r.TaskType = type;
        },
        std::forward<Finish>(finish));
}

}  // namespace

ReadGuideAbsorbTaskConfig::ReadGuideAbsorbTaskConfig(std::string_view xmlFilePath) {
    using R = CAbsorbTask;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"npcid", S::Set<&R::NpcId, Int>},
    };
    auto& store = CTaskBase::absorbTaskDic();
    ReadTaskTable<R>(xmlDoc, xmlFilePath, "absorb", GuideTaskType::AbsorbTask, columns,
                     [&](R&& r) { store.Add(r.TaskId, std::move(r)); });
}

namespace {
void SetKillReason(CKillTask& r, std::string_view t) {
    // The column holds either one number or a comma list. "3" has no comma and is appended as a
    // single reason; "1,3" goes whole to IntList, whose result replaces the vector.
    if (t.find(',') == std::string_view::npos) {
        r.KillReason.push_back(Int(t));
    } else {
        r.KillReason = IntList(t);
    }
}
}  // namespace

ReadGuideKillNpcTaskConfig::ReadGuideKillNpcTaskConfig(std::string_view xmlFilePath) {
    using R = CKillTask;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"deadtype", S::Set<&R::DeadType, ToEnum<DeadType>>},
        {"deadnpcid", S::Set<&R::DeadId, Int>},
        {"times", S::Set<&R::DeadTimes, Int>},
        {"deadreason", SetKillReason},
    };
    auto& store = CTaskBase::killTaskDic();
    ReadTaskTable<R>(xmlDoc, xmlFilePath, "killnpc", GuideTaskType::KillTask, columns,
                     [&](R&& r) { store.Add(r.TaskId, std::move(r)); });
}

ReadGuideTimeCtrlTaskConfig::ReadGuideTimeCtrlTaskConfig(std::string_view xmlFilePath) {
    using R = CTimeCtrlTask;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"endtime", S::Set<&R::TimeLimit, Float>},
    };
    auto& store = CTaskBase::timeCtrlTaskDic();
    // The root name has to agree with the data file, so its spelling here cannot be changed
    // without changing the XML too.
    ReadTaskTable<R>(xmlDoc, xmlFilePath, "timectel", GuideTaskType::TimeCtrlTask, columns,
                     [&](R&& r) { store.Add(r.TaskId, std::move(r)); });
}

ReadGuideObjShowTaskConfig::ReadGuideObjShowTaskConfig(std::string_view xmlFilePath) {
    using R = CGameObjectShowTask;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"pathtype", S::Set<&R::PathType, ToEnum<UIPathType>>},
        {"path", S::Set<&R::Path, Text>},
        {"startshow", S::Set<&R::StartShow, Int>},
        {"endshow", S::Set<&R::EndShow, Int>},
    };
    auto& store = CTaskBase::objShowTaskDic();
    ReadTaskTable<R>(xmlDoc, xmlFilePath, "gameobjctshow", GuideTaskType::ObjShowTask, columns,
                     [&](R&& r) { store.Add(r.TaskId, std::move(r)); });
}

ReadGuideFlashTaskConfig::ReadGuideFlashTaskConfig(std::string_view xmlFilePath) {
    using R = CFlashTask;
    using S = Columns<R>;
    // Several columns fill fields of quite different names, such as "frequency" into During,
    // "form" into EffectType and "finish" into OverReset. This map is what ties them together, so
    // a renamed column has to be changed here as well.
    static const ColumnMap<R> columns = {
        {"pathtype", S::Set<&R::PathType, ToEnum<UIPathType>>},
        {"localpath", S::Set<&R::UiPath, Text>},
        {"startpos", S::Set<&R::StartPos, Vec3Semi>},
        {"begin", S::Set<&R::StartEffect, Text>},
        {"objective", S::Set<&R::TargetEffect, Text>},
        {"frequency", S::Set<&R::During, Float>},
        {"form", S::Set<&R::EffectType, Int>},
        {"style", S::Set<&R::Style, Int>},
        {"animation", S::Set<&R::Type, ToEnum<FlashType>>},
        {"finish", S::Set<&R::OverReset, Int>},
        {"DefaultLocation", S::Set<&R::PrefabPath, Text>},
    };
    auto& store = CTaskBase::flashTaskDic();
    ReadTaskTable<R>(xmlDoc, xmlFilePath, "Animine", GuideTaskType::ObjFlashTask, columns,
                     [&](R&& r) { store.Add(r.TaskId, std::move(r)); });
}

namespace {
// One character ("0") stands for the zero vector; otherwise x, y and z are the first
// three numbers of a ';' list.
engine::Vector3 RewardPos(std::string_view t) {
    // Only the length is tested, counted in UTF-16 units, so a lone "7" gives the zero vector just
    // as "0" does.
    if (engine::text::Utf16Length(t) == 1) return engine::Vector3::zero();
    std::vector<float> values = GameDefine::GameMethod::ResolveToFloatList(t, ';');
    // "1;2" yields two values and throws; "1;2;3;4" passes and its fourth value is ignored.
    if (values.size() < 3) throw FormatError();
    return {values[0], values[1], values[2]};
}
}  // namespace

ReadGuideRewardTaskConfig::ReadGuideRewardTaskConfig(std::string_view xmlFilePath) {
    using R = CRewardTask;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"award", S::Set<&R::RewardType, ToEnum<RewardTaskType>>},
        {"quantity", S::Set<&R::RewardResult, IntAsFloat>},
        {"pos", S::Set<&R::EffectPos, RewardPos>},
        {"path", S::Set<&R::EffectPath, Text>},
    };
    auto& store = CTaskBase::rewardTaskDic();
    ReadTaskTable<R>(xmlDoc, xmlFilePath, "Award", GuideTaskType::RewardTipTask, columns,
                     [&](R&& r) { store.Add(r.TaskId, std::move(r)); });
}

namespace {
// Holds both points of a row until its columns are read, because the stored record keeps a
// distance that needs the two together.
struct ObstructRow : CObstructTask {
    engine::Vector3 center;
    engine::Vector3 target;
};
void SetObstructCenter(ObstructRow& r, std::string_view t) { r.center = Vec3Semi(t); }
void SetObstructTarget(ObstructRow& r, std::string_view t) { r.target = Vec3Semi(t); }
}  // namespace

ReadGuideObstructTaskConfig::ReadGuideObstructTaskConfig(std::string_view xmlFilePath) {
    using R = CObstructTask;
    using Row = ObstructRow;
    using S = Columns<Row>;
    static const ColumnMap<Row> columns = {
        {"centerpoint", SetObstructCenter},
        {"targetpoint", SetObstructTarget},
        {"time", S::Set<&R::ObsShowTime, Float>},
        {"text", S::Set<&R::ObsTip, Text>},
        {"path", S::Set<&R::ObsPath, Text>},
        {"count", S::Set<&R::ObsCount, Int>},
    };
    auto& store = CTaskBase::obstructTaskDic();
    // The distance is worked out in this finishing callback, not in a column setter, so it does
    // not matter which of the two points the row lists first.
    ReadTaskTable<Row>(xmlDoc, xmlFilePath, "obstruct", GuideTaskType::ObstructTask, columns, [&](Row&& r) {
        r.ObsCenter = r.center;
        // A center of 0,0,0 and a target of 3,0,4 store a distance of 5. The target itself is not
        // kept, so its direction from the center is lost.
        r.ObsDisance = engine::Vector3::Distance(r.center, r.target);
        // The fields above are set before this move because only the CObstructTask part reaches
        // the store; center and target go away with the row.
        store.Add(r.TaskId, std::move(static_cast<R&>(r)));
    });
}

ReadGuideVoiceTaskConfig::ReadGuideVoiceTaskConfig(std::string_view xmlFilePath) {
    using R = CVoiceTask;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"Audio", S::Set<&R::VoicePath, Text>},
    };
    auto& store = CTaskBase::voiceTaskDic();
    // "Audio" here is the root element, while the same word in the column map names the field of a
    // row that gives VoicePath; the two are independent.
    ReadTaskTable<R>(xmlDoc, xmlFilePath, "Audio", GuideTaskType::VoiceTask, columns,
                     [&](R&& r) { store.Add(r.TaskId, std::move(r)); });
}
