// The central server's notices about social life and the lobby's side services: friends
// and the black list, private chat, nickname searches, room invitations, mail, tasks,
// system notices, the sign-in calendar and the tutorials' progress.
#include <memory>
#include <vector>

#include "GSToGC.pb.h"
#include "config/ConfigReader.h"
#include "config/SystemNoticeData.h"
#include "core/EventCenter.h"
#include "core/AppShell.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "hud/MsgInfoManager.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "lobby/rooms/RoomCtrl.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailCtrl.h"
#include "engine/Log.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/tips/SceneGuideTaskManager.h"
#include "tutorial/tips/SecondaryGuideManager.h"
#include "ui/DailyBonusCtrl.h"
#include "ui/LobbyCtrl.h"
#include "ui/SystemNoticeCtrl.h"

using Vantrel::Ctrl::CTask;
using Vantrel::Ctrl::DailyBonusCtrl;
using Vantrel::GameEntity::Friend;
using Vantrel::GameEntity::FriendManager;
using Vantrel::GameEntity::IChat;
using Vantrel::GameEntity::MsgTalk;
using Vantrel::GuideDate::SceneGuideTaskManager;
using Vantrel::GuideDate::SceneGuideType;

namespace {

// Brings the stores behind the lobby's windows up to date and tells the windows by events. A
// handler decodes its message, changes a shared store such as FriendManager or DailyBonusCtrl,
// then broadcasts, so listeners find the new state; removals also broadcast before the entry goes.
// Failed decoding returns PROTO_DESERIALIZE_ERROR before the message's content touches a store.
// Some state crosses handlers: the tutorial reply sets mIsGuideComp, which decides whether
// arriving notices open their window.
constexpr int kFriend = 1;
// The list codes as they stand in the type fields of the friend list and removal messages.
constexpr int kBlackList = 2;

// A task the tables do not know is dropped; the line says which.
void LogUnknownTask(std::uint32_t taskId) {
    engine::Log::Warning("task " + std::to_string(taskId) + " is in no task table; ignored");
}

std::shared_ptr<CTask> MakeTask(const GSToGC::TaskData& data, const STaskConfig* config) {
    // Shared, because the task map and the event listeners hold the same object: a count changed
    // later through the map shows up for them too. The configuration is only pointed to, so the
    // table record must outlive the task.
    auto task = std::make_shared<CTask>();
    task->mGuid = data.task_guid();
    task->mConfig = config;
    task->mCurCount = data.task_curcount();
    return task;
}

// The daily tasks of the list go into the daily map (raising the finished flag for one at
// its maximum); with `withInfinite` the open-ended ones go into theirs. Others are skipped.
void AddTasks(const google::protobuf::RepeatedPtrField<GSToGC::TaskData>& list, bool withInfinite) {
    auto& ctrl = DailyBonusCtrl::Instance();
    for (const auto& data : list) {
        // The daily table is asked first, so an id found in both tables becomes a daily task only.
        if (const STaskConfig* daily = ConfigReader::GetDailyTaskInfo(data.task_id())) {
            auto task = MakeTask(data, daily);
            // The flag goes up on an exact match: 5 of 5 raises it, 4 of 5 does not. It is only
            // raised here, not lowered.
            if (task->mCurCount == daily->taskMaxCount) ctrl.mIsHadTaskFinished = true;
            // The key is the task's guid, not its table id; updates, rewards and removals look it
            // up by that guid.
            ctrl.mDailyTaskDic.Add(task->mGuid, task);
        } else if (const STaskConfig* infinite = withInfinite ? ConfigReader::GetInfiniteTaskInfo(data.task_id()) : nullptr) {
            auto task = MakeTask(data, infinite);
            ctrl.mInfiniteTaskDic.Add(task->mGuid, task);
        } else if (withInfinite || !ConfigReader::GetInfiniteTaskInfo(data.task_id())) {
            // Without `withInfinite`, an id from the open-ended table is known but not wanted, and
            // is passed over silently. The warning is for ids that neither table has.
            LogUnknownTask(data.task_id());
        }
    }
}

// Gives null for an unknown guid. The result is a shared pointer of its own, so the task stays
// alive for the caller even after it is taken out of the map.
std::shared_ptr<CTask> FindTask(Vantrel::Dictionary<std::uint32_t, std::shared_ptr<CTask>>& dic, std::uint32_t guid) {
    auto* found = dic.Find(guid);
    return found ? *found : nullptr;
}

// Any value other than NoGuide counts as a tutorial map.
bool OnTutorialMap() { return SceneGuideTaskManager::Instance().IsNewsGuide() != SceneGuideType::NoGuide; }

}  // namespace

// ---------------------------------------------------------------- friends, chat, searches, invitations

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserFriendsList(Stream stream) {
    const GSToGC::NotifyUserSNSList* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // The message is merged into the stores, not put in their place: a friend it does not mention
    // stays on the list.
    auto& friends = FriendManager::Instance();
    for (const auto& info : pMsg->info()) {
        const std::uint64_t id = info.guididx();
        // Just the low eight bits of the status are compared, so 1 means online and so would 257.
        const bool online = static_cast<std::uint8_t>(info.status()) == 1;
        const int head = static_cast<int>(info.headid());
        if (info.type() == kFriend) {
            // A known friend is updated in place, so whoever holds the object sees the new data,
            // and the event carries only the id. A new one is announced with the object itself.
            if (auto* known = friends.AllFriends.Find(id)) {
                (*known)->SetFriendInfo(id, info.nickname(), head, online, info.viplv());
                EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_FriendChangeInfo, id);
            } else {
                auto f = std::make_shared<Friend>();
                f->SetFriendInfo(id, info.nickname(), head, online, info.viplv());
                // Stored before the event, so that a listener can already find the friend by id.
                friends.AddFriend(id, f);
                EventCenter::Broadcast<std::shared_ptr<Friend>>(EGameEvent::eGameEvent_CreateFriendPrefab, f);
            }
        } else if (info.type() == kBlackList) {
            // An entry already on the black list is left as it is: its nickname and head are not
            // refreshed and no event goes out.
            if (friends.AllBlackDic.ContainsKey(id)) continue;
            auto f = std::make_shared<Friend>();
            // Black-list entries are kept as offline with level 0, whatever the message says.
            f->SetFriendInfo(id, info.nickname(), head, false, 0);
            friends.AddOnLineBlackList(id, f);
            EventCenter::Broadcast(EGameEvent::eGameEvent_CreateBlackPrefab);
        }
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserRemoveList(Stream stream) {
    const GSToGC::NotifyUserSNSListChange* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    const std::uint64_t id = pMsg->guididx();
    const auto& store = FriendManager::Instance();
    // A type other than the two list codes counts as known, so both events below go out for it
    // although neither list is changed.
    const bool known = pMsg->type() == kFriend ? store.AllFriends.ContainsKey(id)
                       : pMsg->type() == kBlackList ? store.AllBlackDic.ContainsKey(id)
                                                    : true;
    // Nobody to take off: the windows are not told, so that nothing of theirs changes.
    if (!known) {
        engine::Log::Warning("no entry " + std::to_string(id) + " on list " + std::to_string(pMsg->type()));
        return 0;
    }
    // Sent while the entry is still stored, so listeners can look it up by id. The second event
    // follows the deletion, for those who need the list without it.
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveFriend, id);
    if (pMsg->type() == kBlackList) FriendManager::Instance().DelBlackList(id);
    else if (pMsg->type() == kFriend) FriendManager::Instance().DelFriend(id);
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveFriendEnd, id);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMsgFromUser(Stream stream) {
    const GSToGC::NotifyMsgFromUser* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    const std::uint64_t id = pMsg->guididx();
    auto& talks = FriendManager::Instance().AllTalkDic;
    // One chat is kept for each sender's id; the first message from a sender creates it.
    if (auto* chat = talks.Find(id)) {
        (*chat)->SetMsgInfo(id, engine::text::Trim(pMsg->nickname()), pMsg->chatstr(), MsgTalk::UnReadMsg,
                            pMsg->headid(), false);
    } else {
        auto c = std::make_shared<IChat>();
        c->SetMsgInfo(id, pMsg->nickname(), pMsg->chatstr(), MsgTalk::UnReadMsg, pMsg->headid(), false);
        talks.Add(id, c);
    }
    // Both events follow the storing of the message, so a window that reacts to them can read the
    // chat by the id.
    EventCenter::Broadcast<bool>(EGameEvent::eGameEvent_ReceiveLobbyMsg, true);
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_ReceiveNewMsg, id);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBeAddFriendMsg(Stream stream) {
    const GSToGC::NotifyBeAddFriendMs* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    Vantrel::Ctrl::LobbyCtrl::Instance().InviteInfo(pMsg->sdnder_guididx(), pMsg->sendnickname());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyQueryNickNameRet(Stream stream) {
    const GSToGC::NotifyQueryNickNameRet* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // The old results are cleared before the empty test, so a search that finds nobody leaves no
    // earlier hits on show.
    EventCenter::Broadcast(EGameEvent::eGameEvent_FindClear);
    if (pMsg->info_size() == 0) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(40029);
        return 0;
    }
    auto& search = FriendManager::Instance().AllSearch;
    for (const auto& entry : pMsg->info()) {
        const std::string head = std::to_string(entry.headid());
        // The first head stored under a nickname stays; the event below still carries the head
        // from this message. The head travels as text in both.
        if (!search.ContainsKey(entry.nickname())) search.Add(entry.nickname(), head);
        EventCenter::Broadcast<std::string, std::string>(EGameEvent::eGameEvent_FindFriendInfo, entry.nickname(), head);
    }
    return 0;
}

// The password's length is passed on in UTF-16 units, not in bytes: a Chinese character of three
// UTF-8 bytes normally counts 1, an emoji outside the basic plane 2.
int CGLCtrl_GameLogic::OnNetMsg_UserBeInvitedToBattle(Stream stream) {
    const GSToGC::UserBeInvitedToBattle* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // The wire room number is a 32-bit integer; it is taken as unsigned.
    Vantrel::Ctrl::InviteOtherPlayer::Instance().SetInviteion(
        static_cast<std::uint32_t>(pMsg->battleid()), pMsg->pwd(),
        static_cast<int>(engine::text::Utf16Length(pMsg->pwd())), pMsg->invitor());
    // The invitation is stored before either event, so a window opened by them finds its data in
    // place.
    EventCenter::Broadcast(EGameEvent::eGameEvent_NewInviteRoom);
    EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_InviteAddRoom, pMsg->invitor());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCanInviteFriends(Stream stream) {
    const GSToGC::CanInviteFriends* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // With nobody to invite, a message is shown and the invite list is not opened.
    if (pMsg->friends_size() == 0) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(10033);
        return 0;
    }
    // The entries must be in the store before OpenInviteList is called on the next line.
    for (const auto& f : pMsg->friends()) FriendManager::Instance().AddInvite(f.guididx(), f.headerid(), f.nickname());
    Vantrel::Ctrl::RoomCtrl::Instance().OpenInviteList();
    return 0;
}

// ---------------------------------------------------------------- mail

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserMail(Stream stream) {
    const GSToGC::NotifyMailList* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // The mail handlers keep nothing: the decoded message goes whole to MailCtrl, which holds the
    // list.
    Vantrel::Ctrl::MailCtrl::Instance().AddMail(*pMsg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMailInfo(Stream stream) {
    const GSToGC::MailInfo* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    Vantrel::Ctrl::MailCtrl::Instance().UpdateMailInfo(*pMsg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyDelAndSortMail(Stream stream) {
    const GSToGC::DelAndSortMail* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    Debugger::Log("-----GSToGC.DelAndSortMail pMsg--------");
    Vantrel::Ctrl::MailCtrl::Instance().DelOrSortMailList(*pMsg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMailRet(Stream stream) {
    const GSToGC::NotifyMailRet* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // The code is shown whatever its value; the handler does not tell success from failure.
    Vantrel::MsgInfoManager::Instance().ShowMsg(pMsg->errcode());
    Debugger::Log("-----error mailid--------" + std::to_string(pMsg->mailid()));
    // Uses the overload that takes a single mail id, where OnNetMsg_NotifyDelAndSortMail hands
    // over its whole message.
    Vantrel::Ctrl::MailCtrl::Instance().DelOrSortMailList(pMsg->mailid(), true, true);
    return 0;
}

// ---------------------------------------------------------------- tasks

int CGLCtrl_GameLogic::OnNetMsg_UpdateAllTask(Stream stream) {
    const GSToGC::NotifyUpdateAllTask* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    auto& ctrl = DailyBonusCtrl::Instance();
    // A full list replaces both maps, so tasks missing from it disappear. Objects a listener still
    // holds stay alive, but later updates go to the new ones.
    ctrl.mDailyTaskDic.Clear();
    ctrl.mInfiniteTaskDic.Clear();
    AddTasks(pMsg->tasklist(), true);
    ctrl.mIsHadNewDailyTask = pMsg->ishadnewdailytask();
    EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyAllTaskUpdate);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_UpdateAllDailyTask(Stream stream) {
    const GSToGC::NotifyUpdateAllDailyTask* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    auto& ctrl = DailyBonusCtrl::Instance();
    ctrl.mDailyTaskDic.Clear();
    // This list speaks for the daily tasks only: the open-ended map is neither cleared above nor
    // filled here.
    AddTasks(pMsg->tasklist(), false);
    ctrl.mIsHadNewDailyTask = pMsg->ishadnewdailytask();
    EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyDailyTaskUpdate);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_AddOneTask(Stream stream) {
    const GSToGC::NotifyAddOneTask* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    auto& ctrl = DailyBonusCtrl::Instance();
    const auto& data = pMsg->onetask();
    // Tested ahead of the two branches, so an unknown id gives one warning and then falls through
    // both.
    if (!ConfigReader::GetDailyTaskInfo(data.task_id()) && !ConfigReader::GetInfiniteTaskInfo(data.task_id()))
        LogUnknownTask(data.task_id());
    if (const STaskConfig* daily = ConfigReader::GetDailyTaskInfo(data.task_id())) {
        auto task = MakeTask(data, daily);
        ctrl.mDailyTaskDic.Add(task->mGuid, task);
        EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskAdd, task);
    }
    // Not an else: an id found in both tables is added to both maps, with one event for each.
    if (const STaskConfig* infinite = ConfigReader::GetInfiniteTaskInfo(data.task_id())) {
        auto task = MakeTask(data, infinite);
        ctrl.mInfiniteTaskDic.Add(task->mGuid, task);
        EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskAdd, task);
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_UpdateOneTask(Stream stream) {
    const GSToGC::NotifyUpdateOneTask* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    auto& ctrl = DailyBonusCtrl::Instance();
    const auto& data = pMsg->onetask();
    if (!ConfigReader::GetDailyTaskInfo(data.task_id()) && !ConfigReader::GetInfiniteTaskInfo(data.task_id()))
        LogUnknownTask(data.task_id());
    if (ConfigReader::GetDailyTaskInfo(data.task_id())) {
        // The task id picks the map and the guid the task in it. A guid that was never added
        // changes nothing and sends no event.
        if (auto task = FindTask(ctrl.mDailyTaskDic, data.task_guid())) {
            task->mCurCount = data.task_curcount();
            // The same exact match as in AddTasks: a count going from 4 to 5 of 5 raises the flag.
            // The count is set first, so the test and the listeners both see the new value.
            if (task->mConfig && task->mCurCount == task->mConfig->taskMaxCount) ctrl.mIsHadTaskFinished = true;
            EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskUpdate, task);
        }
    }
    // Open-ended tasks have no maximum to compare with, so the finished flag is not touched.
    if (ConfigReader::GetInfiniteTaskInfo(data.task_id())) {
        if (auto task = FindTask(ctrl.mInfiniteTaskDic, data.task_guid())) {
            task->mCurCount = data.task_curcount();
            EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskUpdate, task);
        }
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_DelOneTask(Stream stream) {
    const GSToGC::NotifyDelOneTask* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    auto& ctrl = DailyBonusCtrl::Instance();
    // The message has only the guid, no table id, so the maps are tried in turn and the first hit
    // ends the search.
    if (auto task = FindTask(ctrl.mDailyTaskDic, pMsg->task_guid())) {
        // Listeners hear of the removal while the task is still in its map; it is taken out right
        // after.
        EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskDel, task);
        ctrl.mDailyTaskDic.Remove(pMsg->task_guid());
        return 0;
    }
    if (auto task = FindTask(ctrl.mInfiniteTaskDic, pMsg->task_guid())) {
        EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskDel, task);
        ctrl.mInfiniteTaskDic.Remove(pMsg->task_guid());
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_RewardsOneTask(Stream stream) {
    const GSToGC::NotifyRewardsOneTask* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    auto& ctrl = DailyBonusCtrl::Instance();
    auto task = FindTask(ctrl.mDailyTaskDic, pMsg->task_guid());
    // The open-ended map is asked only if the daily one has no such guid.
    if (!task) task = FindTask(ctrl.mInfiniteTaskDic, pMsg->task_guid());
    // The task stays in its map; taking it out is left to OnNetMsg_DelOneTask.
    if (task) EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskRewards, task);
    return 0;
}

// ---------------------------------------------------------------- notices and the sign-in

int CGLCtrl_GameLogic::OnNetMsg_NotifyNotice(Stream stream) {
    const GSToGC::GameNotice* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // An empty message leaves the stored notices alone; the store is cleared only when there is
    // something to put in.
    if (pMsg->notice_size() == 0) return 0;
    auto& store = SystemNoticeData::Instance();
    store.Clear();
    // The notices up to the first without a text are stored, all in one pass.
    std::vector<SystemNoticeData::SystemNoticeType> arrivals;
    arrivals.reserve(static_cast<std::size_t>(pMsg->notice_size()));
    bool whole = true;
    for (const auto& n : pMsg->notice()) {
        // Of three notices with the second empty, only the first is stored; the third is dropped
        // even if it has a text, and the window is not opened.
        if (n.notice().empty()) {
            whole = false;
            break;
        }
        arrivals.emplace_back().SetSystemNotice(n.title(), static_cast<GameDefine::NoticeIdentify>(n.flag()),
                                                static_cast<GameDefine::NoticeState>(n.status()),
                                                static_cast<std::int32_t>(n.priority()), n.notice());
    }
    store.AddSystemNotices(std::move(arrivals));
    if (!whole) return 0;
    // Until the tutorial is reported complete, the notices are stored but this handler does not
    // open their window. OnNetMsg_NotifyGuideResp sets the flag.
    if (Vantrel::Model::UIGuideModel::Instance().mIsGuideComp) Vantrel::Ctrl::SystemNoticeCtrl::Instance().Enter();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCLdays(Stream stream) {
    const GSToGC::NotifyUserCLDays* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    DailyBonusCtrl::Instance().SetDayAwards(pMsg->month(), pMsg->today(), pMsg->totalcldays(), pMsg->cldays(),
                                            pMsg->istodaycan());
    return 0;
}

// ---------------------------------------------------------------- tutorials

int CGLCtrl_GameLogic::OnNetMsg_NotifyNewsGuideReConnect(Stream stream) {
    const GSToGC::GuideLastStep* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    auto& guide = SceneGuideTaskManager::Instance();
    // Off the first tutorial map, with no scene task kept from an earlier battle there,
    // preparing the overlay is all the message does.
    if (!guide.InitSenseTaskData()) return 0;
    guide.hasFinishAllGuide = pMsg->ifcomp();
    // Step 0 or a finished tutorial starts at 1001; any other step is resumed, so 1004 goes to
    // ReConnectTask as 1004.
    if (pMsg->stepid() == 0 || pMsg->ifcomp()) guide.StartAsignedStep(1001);
    else guide.ReConnectTask(pMsg->stepid());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserGuideSetUps(Stream stream) {
    auto& tasks = Vantrel::GuideDate::IGuideTaskManager::Instance();
    // When the tutorial is skipped, its tasks are marked finished and the message is not even
    // decoded.
    if (AppShell::Current() && AppShell::Current()->SkipNewsGuide) {
        tasks.SetTaskIsFinish(true, true);
        return 0;
    }
    const GSToGC::GuideSteps* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // The first argument tells the kinds apart: true for type 1, false for any other. This runs
    // before the steps are read, so it has taken effect even if the parsing below throws.
    tasks.SetTaskIsFinish(pMsg->type() == 1, pMsg->ifcomp());
    if (pMsg->type() == 1 && !pMsg->ifcomp()) {
        // The step to start from when the server has none on record.
        int next = 10001;
        if (!pMsg->steps().empty()) {
            // For type 1 the text is one number, the last step done, and play goes on with the
            // first follower in its record: if the followers of 10003 begin with 10004, the next
            // step is 10004. Bad text, an unknown step or a step without followers throws before
            // SetTaskId.
            const auto done = engine::text::ParseInt32(pMsg->steps());
            if (!done) throw FormatError();
            const IGuideManagerData* record = ConfigReader::GetIGuideManagerInfo(*done);
            if (!record) throw std::out_of_range("no guide line " + pMsg->steps());
            if (record->NextTaskId.empty()) throw IndexError();
            next = record->NextTaskId.front();
        }
        tasks.SetTaskId(next);
    } else if (pMsg->type() == 2 && !pMsg->ifcomp() && tasks.lineTaskFinish) {
        // For type 2 the text is handed over unparsed, and before StartTriggerTask, which comes
        // after the triggers are set.
        tasks.SetHasTriggerTask(pMsg->steps());
        tasks.StartTriggerTask();
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGuideResp(Stream stream) {
    const GSToGC::GuideCSStepInfo* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // Set on every reply, true or false; the notice handler reads it. Only an unfinished tutorial
    // goes on to its next step.
    Vantrel::Model::UIGuideModel::Instance().mIsGuideComp = pMsg->allcomp();
    if (!pMsg->allcomp()) Vantrel::Ctrl::UIGuideCtrl::Instance().GuideRespStep(*pMsg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySendSoldierTip(Stream stream) {
    const GSToGC::GameTips* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // On a tutorial map the tip is dropped, not kept for later.
    if (OnTutorialMap()) return 0;
    constexpr int kSoldierTip = -130825;
    if (pMsg->errocode() == kSoldierTip) {
        const MsgConfigInfo* record = ConfigReader::GetMsgInfo(kSoldierTip);
        if (!record) return 0;
        // The record belongs to the configuration table. Writing to it directly would leave the
        // prefix there, and each further tip would add another in front.
        MsgConfigInfo copy(*record);
        // Odd camps are the Undead, even ones, 0 included, the Wizards. Comparing with 0 rather
        // than 1 would also catch a negative odd number, whose remainder is -1.
        copy.content = (pMsg->campid() % 2 != 0 ? "Undead forces" : "Wizard forces") + copy.content;
        // The copy lives only to the end of this block, so its address must not be kept beyond it.
        Vantrel::MsgInfoManager::Instance().ShowMsg(&copy);
    } else {
        Vantrel::MsgInfoManager::Instance().ShowMsg(pMsg->errocode());
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySecondaryGuide(Stream stream) {
    const GSToGC::SecondGuideTask* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    if (OnTutorialMap()) return 0;
    auto& help = Vantrel::GuideDate::SecondaryGuideManager::Instance();
    // The order counts: old tasks are cleared, the finished counts from the server are entered,
    // and only then are the tasks set up and started. Clearing later would wipe the counts just
    // entered.
    help.CleanAll();
    for (const auto& t : pMsg->taskinfo()) help.InitFinishTask(t.taskid(), t.num());
    help.InitTask();
    help.StartAllTask();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGuideKillsInfo(Stream stream) {
    const GSToGC::GuideKillsInfo* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) return PROTO_DESERIALIZE_ERROR;
    // Listeners get only the kind of the unit killed; its guid goes no further than the log line.
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_GuideKillTask, pMsg->npctype());
    Debugger::Log("-----sGUID:" + std::to_string(pMsg->guid()) + ";npcType:" + std::to_string(pMsg->npctype()));
    return 0;
}
