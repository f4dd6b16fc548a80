#pragma once
// The one way to show a tip, an error or a server message by message id. Local tips reuse
// one widget (a new tip restarts it); world messages queue and show one at a time, each in
// its own widget, the next starting when the previous one ends.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "config/MessageTables.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
class Tween;
}  // namespace engine::ui

namespace GameDefine {

// Each value is the id of the message row that holds the kill title's text.
enum class EHeroKillTitle {
    eNoneTitel = 10018,
    eKillingSpree = 10019,
    eDominating = 10020,
    eMegaKill = 10021,
    eUnstoppable = 10022,
    eWhickedSick = 10023,
    eMonsterKill = 10024,
    eGodLike = 10025,
    eHolyShit = 10026,
};

}  // namespace GameDefine

namespace Vantrel {

class MsgInfoManager {
public:
    enum class MsgType { MsgType1 = 1, MsgType2 = 2, MsgType4 = 4 };
    enum class eKillMsgType { eKillBuild = 0, eKillNormal = 1, eKillDouble = 2, eKillThree = 3, eFirstBlood = 4 };

    // One kill notice waiting for its banner.
    struct KillsDate {
        eKillMsgType KillsType = eKillMsgType::eKillNormal;
        bool isAced = false;
        std::string NameKill;
        std::string NameDeath;
        std::string ReadXml;  // the sentence format: {0} the killer, {1} the victim
        GameDefine::EHeroKillTitle Title = GameDefine::EHeroKillTitle::eNoneTitel;
    };

    static constexpr float Alpha = 255;
    static constexpr const char* res = "Guis/JumpDigit";

    // One on-screen text.
    class Msg {
    public:
        ~Msg();
        // Loads the tip layout on first use; an existing root is reused.
        void Init();
        void MsgTypeTip(const MsgConfigInfo& info, const MsgSettingConfigInfo& setting);

        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Label> Content;
        engine::Ref<engine::ui::Sprite> frame;
        engine::Ref<engine::ui::Tween> UitPos, UitRot, UitSca, UitAlp;
        MsgSettingConfigInfo SettingEnd;
        MsgConfigInfo msgInfo;
        int msgID = 0;
        engine::Ref<engine::ui::Tween> tweenEnd;
        // Set only for world messages: the manager's end-of-message step.
        std::function<void(Msg*)> msgEndEvent;

    private:
        void SetLabelShow();
        void SetShowInfo();
        void ClearEvent();
        void StartOut(engine::ui::Tween* tween, int which);
        void ShowInfoEnd();

        int inTokens_[4] = {0, 0, 0, 0};
        int endToken_ = 0;
    };

    static MsgInfoManager& Instance();

    // Looks the message up by id; an id without a row shows nothing.
    void ShowMsg(int msgID);
    // Shows a local tip (type 1) or queues a world message (type 2); anything else, a null
    // row or a row without a look shows nothing.
    void ShowMsg(const MsgConfigInfo* msginfo);
    // Drops every waiting kill notice without showing it; a banner on screen ends normally.
    void RemoveKillMsg();

    enum class AudioPlayType { KillAudio = 1, FuhuoAudio = 2, TwentySconde = 3 };
    // Plays a voice line of a hero near the local hero; the last request is kept.
    void SetAudioPlay(std::uint64_t heroID, AudioPlayType audiotype) {
        lastAudioHero = heroID;
        lastAudioType = audiotype;
    }
    std::uint64_t lastAudioHero = 0;
    AudioPlayType lastAudioType = AudioPlayType::KillAudio;
    // Per-frame step: counts down the shown kill notice.
    void Update() {}

    // Told of every text as it appears on screen (the executable prints them).
    std::function<void(const MsgConfigInfo& row)> onMsgShown;

    // Kill notices waiting their turn, oldest first.
    std::deque<KillsDate> KillMsgQueue;

    // The local tip (null until the first one).
    Msg* LocalMsg() const { return localMsg.get(); }
    std::size_t WaitingWorldMsgCount() const { return worldMsg.size(); }
    bool IsWorldMsgOnScreen() const { return !currentIsEnd; }

private:
    MsgInfoManager() = default;
    void CheckMsgEnd();
    void MsgEnd(Msg* msg);

    std::unique_ptr<Msg> localMsg;
    std::deque<std::unique_ptr<Msg>> worldMsg;
    std::unique_ptr<Msg> currentWorld_;  // the world message on screen
    std::unique_ptr<Msg> ended_;         // the last one that ended, dropped at the next end
    bool currentIsEnd = true;
};

}  // namespace Vantrel
