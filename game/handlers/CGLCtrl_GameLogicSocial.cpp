// The central server's notices about social life and the lobby's side services: friends
// and the black list, private chat, nickname searches, room invitations, mail, tasks,
// system notices, the sign-in calendar and the tutorials' progress.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "GSToGC.pb.h"
#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "config/SystemNoticeData.h"
#include "core/AppShell.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "lobby/rooms/RoomCtrl.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailCtrl.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/DailyBonusCtrl.h"
#include "shell/LobbyCtrl.h"
#include "shell/SystemNoticeCtrl.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/tips/SceneGuideTaskManager.h"
#include "tutorial/tips/SecondaryGuideManager.h"

using Vantrel::Ctrl::CTask;
using Vantrel::Ctrl::DailyBonusCtrl;
using Vantrel::GameEntity::Friend;
using Vantrel::GameEntity::FriendManager;
using Vantrel::GameEntity::IChat;
using Vantrel::GameEntity::MsgTalk;
using Vantrel::GuideDate::SceneGuideTaskManager;
using Vantrel::GuideDate::SceneGuideType;

namespace {

// Values of the type field in the relation messages. The list handler skips an entry with any
// other type; the removal handler still sends its events for one.
constexpr int kFriend = 1;
constexpr int kBlackList = 2;

// A task the tables do not know is dropped; the line says which.
void LogUnknownTask(std::uint32_t taskId, std::size_t more = 0) {
    // With taskId 77 and more 2 the line reads "task 77 is in no task table; ignored, and 2 more
    // of the list"; with more 0 it ends after "ignored".
    std::string line = "task " + std::to_string(taskId) + " is in no task table; ignored";
    if (more > 0) line += ", and " + std::to_string(more) + " more of the list";
    engine::Log::Warning(line);
}

// Two ids are at work: the task id has already picked the table record passed as config, while the
// guid names this one task and is its key in the maps. The task points at the table's record and
// holds no copy of it, so that record has to outlive the task.
std::shared_ptr<CTask> MakeTask(const GSToGC::TaskData& data, const STaskConfig* config) {
    auto task = std::make_shared<CTask>();
    task->mGuid = data.task_guid();
    task->mConfig = config;
    task->mCurCount = data.task_curcount();
    return task;
}

// The daily tasks of the list go into the daily map (raising the finished flag for one at
// its maximum); with `withInfinite` the open-ended ones go into theirs. Others are skipped.
void AddTasks(const google::protobuf::RepeatedPtrField<GSToGC::TaskData>& list, bool withInfinite) {
    // Only adds. A caller that wants the list to replace the old tasks has to clear the maps
    // first, as both full updates do.
    auto& ctrl = DailyBonusCtrl::Instance();
    // Tasks the tables do not have are told in one line for the list: the first one by id,
    // the rest counted, however many the server sent.
    const GSToGC::TaskData* firstUnknown = nullptr;
    std::size_t unknown = 0;
    for (const auto& data : list) {
        // The daily table is asked first, so an id found in both tables lands in the daily map
        // alone.
        if (const STaskConfig* daily = ConfigReader::GetDailyTaskInfo(data.task_id())) {
            auto task = MakeTask(data, daily);
            // The flag is only ever raised here; a list without a finished task leaves it as it
            // was. With a maximum of 5, a count of 5 raises it and 4 does not.
            if (task->mCurCount == daily->taskMaxCount) ctrl.mIsHadTaskFinished = true;
            ctrl.mDailyTaskDic.Add(task->mGuid, task);
        } else if (const STaskConfig* infinite = withInfinite ? ConfigReader::GetInfiniteTaskInfo(data.task_id()) : nullptr) {
            auto task = MakeTask(data, infinite);
            ctrl.mInfiniteTaskDic.Add(task->mGuid, task);
        } else if (withInfinite || !ConfigReader::GetInfiniteTaskInfo(data.task_id())) {
            // When infinite tasks are not wanted, one that its table knows is passed over silently
            // and not counted as unknown. The pointer refers to an element of the message's own
            // list, so it is good only while that message lives.
            if (unknown++ == 0) firstUnknown = &data;
        }
    }
    // A set pointer means that at least one was counted, so the unsigned subtraction cannot wrap.
    // Three unknown ids give one line with the first id and "2 more".
    if (firstUnknown) LogUnknownTask(firstUnknown->task_id(), unknown - 1);
}

// Returns a shared pointer of its own, or null for an unknown guid. The caller's task therefore
// stays alive even after its entry is removed from the map.
std::shared_ptr<CTask> FindTask(Vantrel::Dictionary<std::uint32_t, std::shared_ptr<CTask>>& dic, std::uint32_t guid) {
    auto* found = dic.Find(guid);
    return found ? *found : nullptr;
}

// Tips and secondary help ask this first and drop their message while a scene guide of any type is
// active.
bool OnTutorialMap() { return SceneGuideTaskManager::Instance().IsNewsGuide() != SceneGuideType::NoGuide; }

}  // namespace

// ---------------------------------------------------------------- friends, chat, searches, invitations

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserFriendsList(const GSToGC::NotifyUserSNSList& msg) {
    // The message is merged into the lists, not put in their place: people it does not mention
    // stay where they are, and removal comes through a message of its own.
    const GSToGC::NotifyUserSNSList* pMsg = &msg;
    auto& friends = FriendManager::Instance();
    for (const auto& info : pMsg->info()) {
        const std::uint64_t id = info.guididx();
        // The status is cut to its low eight bits and then compared with 1; 0 or 2, for example,
        // both mean offline.
        const bool online = static_cast<std::uint8_t>(info.status()) == 1;
        const int head = static_cast<int>(info.headid());
        if (info.type() == kFriend) {
            // A known friend is updated in place, so whoever already holds the object sees the new
            // data, and the event needs to carry only the id. A new friend's event carries the
            // object itself.
            if (auto* known = friends.AllFriends.Find(id)) {
                (*known)->SetFriendInfo(id, info.nickname(), head, online, info.viplv());
                EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_FriendChangeInfo, id);
            } else {
                auto f = std::make_shared<Friend>();
                f->SetFriendInfo(id, info.nickname(), head, online, info.viplv());
                // Handed to the manager before the event, so that a listener asking the manager
                // for this friend does not come too early.
                friends.AddFriend(id, f);
                EventCenter::Broadcast<std::shared_ptr<Friend>>(EGameEvent::eGameEvent_CreateFriendPrefab, f);
            }
        } else if (info.type() == kBlackList) {
            // Someone already on the black list is left untouched and causes no second event; the
            // loop goes on with the next entry.
            if (friends.AllBlackDic.ContainsKey(id)) continue;
            auto f = std::make_shared<Friend>();
            // Black list entries are always stored as offline and with VIP level 0, whatever the
            // message says about them.
            f->SetFriendInfo(id, info.nickname(), head, false, 0);
            friends.AddOnLineBlackList(id, f);
            EventCenter::Broadcast(EGameEvent::eGameEvent_CreateBlackPrefab);
        }
    }
    return 0;
}

// Two events enclose the removal. At the first the entry can still be looked up, and the second
// follows the deletion, so code that needs the friend's data belongs to the first and code that
// redraws from the lists to the second.
int CGLCtrl_GameLogic::OnNetMsg_NotifyUserRemoveList(const GSToGC::NotifyUserSNSListChange& msg) {
    const GSToGC::NotifyUserSNSListChange* pMsg = &msg;
    const std::uint64_t id = pMsg->guididx();
    const auto& store = FriendManager::Instance();
    // A type that is neither friend nor black list counts as known, which keeps the warning for
    // ids really looked up and not found. Such a message deletes nothing, yet both events still go
    // out.
    const bool known = pMsg->type() == kFriend ? store.AllFriends.ContainsKey(id)
                       : pMsg->type() == kBlackList ? store.AllBlackDic.ContainsKey(id)
                                                    : true;
    // The windows are told all the same: the server has ended the relation, whatever this
    // client's lists still show.
    if (!known) engine::Log::Warning("no entry " + std::to_string(id) + " on list " + std::to_string(pMsg->type()));
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveFriend, id);
    if (pMsg->type() == kBlackList) FriendManager::Instance().DelBlackList(id);
    else if (pMsg->type() == kFriend) FriendManager::Instance().DelFriend(id);
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveFriendEnd, id);
    return 0;
}

// There is one conversation for each sender id: a later message goes into the existing chat
// object, and the first one creates it. Either way the message is entered as unread.
int CGLCtrl_GameLogic::OnNetMsg_NotifyMsgFromUser(const GSToGC::NotifyMsgFromUser& msg) {
    const GSToGC::NotifyMsgFromUser* pMsg = &msg;
    const std::uint64_t id = pMsg->guididx();
    auto& talks = FriendManager::Instance().AllTalkDic;
    if (auto* chat = talks.Find(id)) {
        (*chat)->SetMsgInfo(id, engine::text::Trim(pMsg->nickname()), pMsg->chatstr(), MsgTalk::UnReadMsg,
                            pMsg->headid(), false);
    } else {
        auto c = std::make_shared<IChat>();
        c->SetMsgInfo(id, pMsg->nickname(), pMsg->chatstr(), MsgTalk::UnReadMsg, pMsg->headid(), false);
        talks.Add(id, c);
    }
    // Sent once the chat is in the dictionary, so listeners can look it up by id. The first event
    // says only that something arrived, the second from whom.
    EventCenter::Broadcast<bool>(EGameEvent::eGameEvent_ReceiveLobbyMsg, true);
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_ReceiveNewMsg, id);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyBeAddFriendMsg(const GSToGC::NotifyBeAddFriendMs& msg) {
    const GSToGC::NotifyBeAddFriendMs* pMsg = &msg;
    Vantrel::Ctrl::LobbyCtrl::Instance().InviteInfo(pMsg->sdnder_guididx(), pMsg->sendnickname());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyQueryNickNameRet(const GSToGC::NotifyQueryNickNameRet& msg) {
    const GSToGC::NotifyQueryNickNameRet* pMsg = &msg;
    // Sent before the result is examined, so an answer without hits also clears the earlier ones
    // from the listeners.
    EventCenter::Broadcast(EGameEvent::eGameEvent_FindClear);
    if (pMsg->info_size() == 0) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(40029);
        return 0;
    }
    auto& search = FriendManager::Instance().AllSearch;
    for (const auto& entry : pMsg->info()) {
        const std::string head = std::to_string(entry.headid());
        // A nickname already in the dictionary keeps the head stored with it, while the event
        // below still goes out for every hit and carries the head just received.
        if (!search.ContainsKey(entry.nickname())) search.Add(entry.nickname(), head);
        EventCenter::Broadcast<std::string, std::string>(EGameEvent::eGameEvent_FindFriendInfo, entry.nickname(), head);
    }
    return 0;
}

// The invitation is stored before the two events, so a listener reacting to them can already read
// the room and password. The password's length is counted in UTF-16 units: "ab" gives 2, and a
// single character outside the basic plane also gives 2.
int CGLCtrl_GameLogic::OnNetMsg_UserBeInvitedToBattle(const GSToGC::UserBeInvitedToBattle& msg) {
    const GSToGC::UserBeInvitedToBattle* pMsg = &msg;
    // The wire room number is a signed 32-bit integer, widened with its sign: the 64-bit join
    // request then carries the same number for a server that reads it as signed.
    Vantrel::Ctrl::InviteOtherPlayer::Instance().SetInviteion(
        static_cast<std::uint64_t>(static_cast<std::int64_t>(pMsg->battleid())), pMsg->pwd(),
        static_cast<int>(engine::text::Utf16Length(pMsg->pwd())), pMsg->invitor());
    EventCenter::Broadcast(EGameEvent::eGameEvent_NewInviteRoom);
    EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_InviteAddRoom, pMsg->invitor());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCanInviteFriends(const GSToGC::CanInviteFriends& msg) {
    const GSToGC::CanInviteFriends* pMsg = &msg;
    // Without anyone to invite, the player gets a message and the invite list is not opened.
    if (pMsg->friends_size() == 0) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(10033);
        return 0;
    }
    // All candidates are added before the list is opened, so it has its entries when it opens.
    for (const auto& f : pMsg->friends()) FriendManager::Instance().AddInvite(f.guididx(), f.headerid(), f.nickname());
    Vantrel::Ctrl::RoomCtrl::Instance().OpenInviteList();
    return 0;
}

// ---------------------------------------------------------------- mail

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserMail(const GSToGC::NotifyMailList& msg) {
    const GSToGC::NotifyMailList* pMsg = &msg;
    // These handlers keep no mail state of their own; new mails, details and deletions all go to
    // MailCtrl, which is the place to change how the list behaves.
    Vantrel::Ctrl::MailCtrl::Instance().AddMail(*pMsg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyMailInfo(const GSToGC::MailInfo& msg) {
    const GSToGC::MailInfo* pMsg = &msg;
    Vantrel::Ctrl::MailCtrl::Instance().UpdateMailInfo(*pMsg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyDelAndSortMail(const GSToGC::DelAndSortMail& msg) {
    const GSToGC::DelAndSortMail* pMsg = &msg;
    engine::Log::Debug("-----GSToGC.DelAndSortMail pMsg--------");
    Vantrel::Ctrl::MailCtrl::Instance().DelOrSortMailList(*pMsg);
    return 0;
}

// A refused mail request names one mail. The error code is shown as a message id first, then the
// overload that takes a single mail id brings the list up to date, where the delete-and-sort
// notice above passes its whole message.
int CGLCtrl_GameLogic::OnNetMsg_NotifyMailRet(const GSToGC::NotifyMailRet& msg) {
    const GSToGC::NotifyMailRet* pMsg = &msg;
    Vantrel::MsgInfoManager::Instance().ShowMsg(pMsg->errcode());
    engine::Log::Debug("-----error mailid--------" + std::to_string(pMsg->mailid()));
    Vantrel::Ctrl::MailCtrl::Instance().DelOrSortMailList(pMsg->mailid(), true, true);
    return 0;
}

// ---------------------------------------------------------------- tasks

int CGLCtrl_GameLogic::OnNetMsg_UpdateAllTask(const GSToGC::NotifyUpdateAllTask& msg) {
    const GSToGC::NotifyUpdateAllTask* pMsg = &msg;
    auto& ctrl = DailyBonusCtrl::Instance();
    // This message is the complete state, and AddTasks never removes, so both maps are emptied
    // first. Otherwise tasks the server no longer lists would stay.
    ctrl.mDailyTaskDic.Clear();
    ctrl.mInfiniteTaskDic.Clear();
    AddTasks(pMsg->tasklist(), true);
    ctrl.mIsHadNewDailyTask = pMsg->ishadnewdailytask();
    // Comes last, when the maps and the flags are filled, since the event carries no data and
    // listeners have to read them from the controller.
    EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyAllTaskUpdate);
    return 0;
}

// Only the daily map is replaced. The open-ended tasks stay, which is why AddTasks is told to
// leave them out: an infinite task in this list is neither added nor reported as unknown.
int CGLCtrl_GameLogic::OnNetMsg_UpdateAllDailyTask(const GSToGC::NotifyUpdateAllDailyTask& msg) {
    const GSToGC::NotifyUpdateAllDailyTask* pMsg = &msg;
    auto& ctrl = DailyBonusCtrl::Instance();
    ctrl.mDailyTaskDic.Clear();
    AddTasks(pMsg->tasklist(), false);
    ctrl.mIsHadNewDailyTask = pMsg->ishadnewdailytask();
    EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyDailyTaskUpdate);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_AddOneTask(const GSToGC::NotifyAddOneTask& msg) {
    const GSToGC::NotifyAddOneTask* pMsg = &msg;
    auto& ctrl = DailyBonusCtrl::Instance();
    const auto& data = pMsg->onetask();
    // Only the log depends on this test. An unknown id matches neither branch below, so nothing is
    // stored and no event goes out.
    if (!ConfigReader::GetDailyTaskInfo(data.task_id()) && !ConfigReader::GetInfiniteTaskInfo(data.task_id()))
        LogUnknownTask(data.task_id());
    if (const STaskConfig* daily = ConfigReader::GetDailyTaskInfo(data.task_id())) {
        auto task = MakeTask(data, daily);
        ctrl.mDailyTaskDic.Add(task->mGuid, task);
        EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskAdd, task);
    }
    // Asked independently of the daily table, not as an alternative to it: an id in both tables
    // gets a separate task object in each map and one event for each.
    if (const STaskConfig* infinite = ConfigReader::GetInfiniteTaskInfo(data.task_id())) {
        auto task = MakeTask(data, infinite);
        ctrl.mInfiniteTaskDic.Add(task->mGuid, task);
        EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskAdd, task);
    }
    return 0;
}

// The task id decides which map is searched, and the guid finds the task in it. Just the count is
// taken over, so the record the task got when it was made stays. A guid that is not in the map
// changes nothing and sends no event.
int CGLCtrl_GameLogic::OnNetMsg_UpdateOneTask(const GSToGC::NotifyUpdateOneTask& msg) {
    const GSToGC::NotifyUpdateOneTask* pMsg = &msg;
    auto& ctrl = DailyBonusCtrl::Instance();
    const auto& data = pMsg->onetask();
    if (!ConfigReader::GetDailyTaskInfo(data.task_id()) && !ConfigReader::GetInfiniteTaskInfo(data.task_id()))
        LogUnknownTask(data.task_id());
    if (ConfigReader::GetDailyTaskInfo(data.task_id())) {
        if (auto task = FindTask(ctrl.mDailyTaskDic, data.task_guid())) {
            task->mCurCount = data.task_curcount();
            // Raised before the event, so a listener that reads the flag while handling the update
            // sees this task counted.
            if (task->mConfig && task->mCurCount == task->mConfig->taskMaxCount) ctrl.mIsHadTaskFinished = true;
            EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskUpdate, task);
        }
    }
    if (ConfigReader::GetInfiniteTaskInfo(data.task_id())) {
        if (auto task = FindTask(ctrl.mInfiniteTaskDic, data.task_guid())) {
            task->mCurCount = data.task_curcount();
            EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskUpdate, task);
        }
    }
    return 0;
}

// The message brings only a guid, with no task id to choose a map, so the daily map is searched
// first and the infinite map only if that fails. A guid in neither is ignored.
int CGLCtrl_GameLogic::OnNetMsg_DelOneTask(const GSToGC::NotifyDelOneTask& msg) {
    const GSToGC::NotifyDelOneTask* pMsg = &msg;
    auto& ctrl = DailyBonusCtrl::Instance();
    if (auto task = FindTask(ctrl.mDailyTaskDic, pMsg->task_guid())) {
        // Listeners are told while the task is still in the map, and they get the object itself.
        // The local shared pointer keeps it alive beyond the removal.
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

// Announces the reward and changes nothing: the task stays in its map until a deletion or a new
// full list takes it out. An unknown guid sends no event.
int CGLCtrl_GameLogic::OnNetMsg_RewardsOneTask(const GSToGC::NotifyRewardsOneTask& msg) {
    const GSToGC::NotifyRewardsOneTask* pMsg = &msg;
    auto& ctrl = DailyBonusCtrl::Instance();
    auto task = FindTask(ctrl.mDailyTaskDic, pMsg->task_guid());
    if (!task) task = FindTask(ctrl.mInfiniteTaskDic, pMsg->task_guid());
    if (task) EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskRewards, task);
    return 0;
}

// ---------------------------------------------------------------- notices and the sign-in

int CGLCtrl_GameLogic::OnNetMsg_NotifyNotice(const GSToGC::GameNotice& msg) {
    const GSToGC::GameNotice* pMsg = &msg;
    // An empty message leaves the stored notices standing; the store is cleared only when there is
    // something to replace them.
    if (pMsg->notice_size() == 0) return 0;
    auto& store = SystemNoticeData::Instance();
    store.Clear();
    // The notices up to the first without a text are stored, all in one pass.
    std::vector<SystemNoticeData::SystemNoticeType> arrivals;
    arrivals.reserve(static_cast<std::size_t>(pMsg->notice_size()));
    bool whole = true;
    for (const auto& n : pMsg->notice()) {
        // The first notice without a text ends the reading. Of three notices with the second one
        // empty, the first is stored, the third is never looked at, and the window below is not
        // opened.
        if (n.notice().empty()) {
            whole = false;
            break;
        }
        arrivals.emplace_back().SetSystemNotice(n.title(), static_cast<GameDefine::NoticeIdentify>(n.flag()),
                                                static_cast<GameDefine::NoticeState>(n.status()),
                                                static_cast<std::int32_t>(n.priority()), n.notice());
    }
    // Runs for a cut list too, so the notices read so far are kept. The vector is moved from here
    // and must not be read afterwards.
    store.AddSystemNotices(std::move(arrivals));
    if (!whole) return 0;
    // Until the guide is reported complete, notices are only stored and no window opens over it.
    // NotifyGuideResp sets this flag, so its message has to come first for the window to open from
    // here.
    if (Vantrel::Model::UIGuideModel::Instance().mIsGuideComp) Vantrel::Ctrl::SystemNoticeCtrl::Instance().Enter();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyCLdays(const GSToGC::NotifyUserCLDays& msg) {
    const GSToGC::NotifyUserCLDays* pMsg = &msg;
    DailyBonusCtrl::Instance().SetDayAwards(pMsg->month(), pMsg->today(), pMsg->totalcldays(), pMsg->cldays(),
                                            pMsg->istodaycan());
    return 0;
}

// ---------------------------------------------------------------- tutorials

int CGLCtrl_GameLogic::OnNetMsg_NotifyNewsGuideReConnect(const GSToGC::GuideLastStep& msg) {
    const GSToGC::GuideLastStep* pMsg = &msg;
    auto& guide = SceneGuideTaskManager::Instance();
    // Off the first tutorial map, with no scene task kept from an earlier battle there,
    // preparing the overlay is all the message does.
    if (!guide.InitSenseTaskData()) return 0;
    // Taken over before a step is started, so the started step already finds the current value.
    guide.hasFinishAllGuide = pMsg->ifcomp();
    // Step 0 and a finished guide both start from 1001; anything else resumes. Step 1005
    // unfinished goes to ReConnectTask(1005), while 1005 with the completion flag starts 1001.
    if (pMsg->stepid() == 0 || pMsg->ifcomp()) guide.StartAsignedStep(1001);
    else guide.ReConnectTask(pMsg->stepid());
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyUserGuideSetUps(const GSToGC::GuideSteps& msg) {
    auto& tasks = Vantrel::GuideDate::IGuideTaskManager::Instance();
    // With the guide switched off in the shell, the message's content is ignored and the type 1
    // guide is recorded as finished, so no task is set or triggered.
    if (AppShell::Current() && AppShell::Current()->SkipNewsGuide) {
        tasks.SetTaskIsFinish(true, true);
        return 0;
    }
    const GSToGC::GuideSteps* pMsg = &msg;
    // The finished state is recorded first, for both kinds of guide, because the trigger branch
    // below reads lineTaskFinish afterwards.
    tasks.SetTaskIsFinish(pMsg->type() == 1, pMsg->ifcomp());
    if (pMsg->type() == 1 && !pMsg->ifcomp()) {
        // Without a recorded step the line begins at 10001. Otherwise the text is read as one
        // number and the first successor in that step's record is taken: "10003" leads to the
        // front of NextTaskId of record 10003.
        int next = 10001;
        if (!pMsg->steps().empty()) {
            const auto done = engine::text::ParseInt32(pMsg->steps());
            // A text that is no number, a step without a record and a record without a successor
            // each end in an exception. It leaves the handler before SetTaskId, so the task id is
            // not changed, though the finished state above has already been set.
            if (!done) throw FormatError();
            const IGuideManagerData* record = ConfigReader::GetIGuideManagerInfo(*done);
            if (!record) throw std::out_of_range("no guide line " + pMsg->steps());
            if (record->NextTaskId.empty()) throw IndexError();
            next = record->NextTaskId.front();
        }
        tasks.SetTaskId(next);
    } else if (pMsg->type() == 2 && !pMsg->ifcomp() && tasks.lineTaskFinish) {
        // Type 2 guides start only once the main line is finished. The steps are passed on as
        // text, unparsed, and must be set before the start so that it can take them into account.
        tasks.SetHasTriggerTask(pMsg->steps());
        tasks.StartTriggerTask();
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGuideResp(const GSToGC::GuideCSStepInfo& msg) {
    const GSToGC::GuideCSStepInfo* pMsg = &msg;
    // Set on every answer, true or false; the notice handler reads it to decide whether its window
    // may open. A step is passed on only while the guide is incomplete.
    Vantrel::Model::UIGuideModel::Instance().mIsGuideComp = pMsg->allcomp();
    if (!pMsg->allcomp()) Vantrel::Ctrl::UIGuideCtrl::Instance().GuideRespStep(*pMsg);
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySendSoldierTip(const GSToGC::GameTips& msg) {
    const GSToGC::GameTips* pMsg = &msg;
    if (OnTutorialMap()) return 0;
    constexpr int kSoldierTip = -130825;
    // Only this code needs a text put together here; every other one is shown directly by its id.
    if (pMsg->errocode() == kSoldierTip) {
        const MsgConfigInfo* record = ConfigReader::GetMsgInfo(kSoldierTip);
        if (!record) return 0;
        // The record belongs to the configuration tables, so the prefix goes into a copy. Written
        // into the table itself, it would be added again with every tip.
        MsgConfigInfo copy(*record);
        // The camp's parity picks the side: camp 3 leaves remainder 1 and gives "Undead forces",
        // camp 2 gives "Wizard forces". Comparing with 0 instead of 1 also covers negative odd
        // numbers, whose remainder is -1 in C++.
        copy.content = (pMsg->campid() % 2 != 0 ? "Undead forces" : "Wizard forces") + copy.content;
        Vantrel::MsgInfoManager::Instance().ShowMsg(&copy);
    } else {
        Vantrel::MsgInfoManager::Instance().ShowMsg(pMsg->errocode());
    }
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySecondaryGuide(const GSToGC::SecondGuideTask& msg) {
    const GSToGC::SecondGuideTask* pMsg = &msg;
    if (OnTutorialMap()) return 0;
    auto& help = Vantrel::GuideDate::SecondaryGuideManager::Instance();
    // The order matters: old state is cleared, the reported progress entered, and only then are
    // the tasks set up and started, so they start with that progress known. An empty list still
    // sets up and starts them, with no progress entered.
    help.CleanAll();
    for (const auto& t : pMsg->taskinfo()) help.InitFinishTask(t.taskid(), t.num());
    help.InitTask();
    help.StartAllTask();
    return 0;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyGuideKillsInfo(const GSToGC::GuideKillsInfo& msg) {
    const GSToGC::GuideKillsInfo* pMsg = &msg;
    // Listeners get only the type of the killed NPC; the guid goes no further than the debug line.
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_GuideKillTask, pMsg->npctype());
    engine::Log::Debug("-----sGUID:" + std::to_string(pMsg->guid()) + ";npcType:" + std::to_string(pMsg->npctype()));
    return 0;
}
