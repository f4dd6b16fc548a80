#pragma once
// The one way to show a tip, an error or a server message by message id. Local tips reuse
// one widget (a new tip restarts it); world messages queue and show one at a time, each in
// its own widget, the next starting when the previous one ends. Kill notices of a battle
// queue as banners taken from the instance pool, one at a time, each for 3 to 4 seconds of
// game time, with their announcer clips and hero voice lines.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/MessageTables.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine {
class Animation;
}
namespace engine::ui {
class Label;
class Sprite;
class Tween;
}  // namespace engine::ui

namespace GameDefine {

// A hero's kill title; each value is the id of the message row holding the title text.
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
    enum class AudioPlayType { KillAudio = 1, FuhuoAudio = 2, TwentySconde = 3 };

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

    // One kill banner, an instance of its layout taken from the instance pool.
    class MsgKill {
    public:
        static constexpr const char* res = "Guis/play/PlayerKillTip";
        // Takes the banner from the pool (once), hides its marks, puts it under the UI camera.
        void Init();
        // The killer, victim and kill mark (true) or the sentence alone (false).
        void SetLabel(bool isVib);
        void ShowMsgInfo(eKillMsgType type, bool isaced, const std::string& namekill, const std::string& namedeath,
                         const std::string& readXml, GameDefine::EHeroKillTitle Title);

        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Label> NameLabelKill, NameLabelDead, NameDate, SerialKill;
        engine::Ref<engine::Animation> Anima;
        engine::Ref<engine::GameObject> objKill, objAced, objDoubleKill, objThrebleKill, objFirstBlood;
    };

    // One queued kill notice.
    struct KillsDate {
        eKillMsgType KillsType = eKillMsgType::eKillBuild;
        bool isAced = false;
        std::string NameKill;
        std::string NameDeath;
        std::shared_ptr<MsgKill> msgkill;
        std::string ReadXml;  // the sentence: {0} the killer, {1} the victim
        GameDefine::EHeroKillTitle Title = GameDefine::EHeroKillTitle::eNoneTitel;
    };

    // A hero voice line and its rate.
    struct AudioRand {
        std::string AudioName;
        float RandNum = 0;
    };

    static MsgInfoManager& Instance();

    // Looks the message up by id; an id without a row shows nothing.
    void ShowMsg(int msgID);
    // Shows a local tip (type 1) or queues a world message (type 2); anything else, a null
    // row or a row without a look shows nothing.
    void ShowMsg(const MsgConfigInfo* msginfo);
    // Drops every waiting kill notice; the banner on screen ends normally.
    void RemoveKillMsg();
    // Per-frame step: counts down the shown kill notice, once per second of game time.
    void Update();

    // A hero's death: announcer clips, the killer's voice line and one kill notice (two for
    // an aced kill, the aced one first).
    void SetKillDeathPlayer(std::uint8_t killstate, int campID, std::uint64_t targetID, std::uint64_t killID, bool Aced,
                            GameDefine::EHeroKillTitle Title);
    // Queues one kill notice (none while more than 5 wait) and shows it when no banner is up.
    void SetKills(eKillMsgType killType, bool isaced, const std::string& nameKill, const std::string& nameDeath,
                  const std::string& readXml, GameDefine::EHeroKillTitle Title);
    // Queues the announcer clips of a kill kind.
    void SetAuido(eKillMsgType type, bool isaced);
    // A voice line of a hero within 30 units of the local hero.
    void SetAudioPlay(std::uint64_t heroID, AudioPlayType audiotype);
    // The voice lines of a registered hero's row; none when the entity is not registered.
    std::optional<std::vector<AudioRand>> SetAudioDate(std::uint64_t heroID);
    // The scoreboard name of a hero (camp A first, then camp B), or none.
    const std::string* GetNameGame(std::uint64_t targetID);

    // Told of every text as it appears on screen (the executable prints them).
    std::function<void(const MsgConfigInfo& row)> onMsgShown;

    // The local tip (null until the first one).
    Msg* LocalMsg() const { return localMsg.get(); }
    std::size_t WaitingWorldMsgCount() const { return worldMsg.size(); }
    bool IsWorldMsgOnScreen() const { return !currentIsEnd; }

    std::deque<KillsDate> KillMsgQueue;
    std::optional<KillsDate> data;  // the kill notice on screen
    float startTime = 0;            // game time of the last banner tick
    static inline bool isPlayEffect = true;  // no kill banner is on screen
    static inline float EffectTime = 0;      // ticks left for the banner on screen

private:
    MsgInfoManager() = default;
    void CheckMsgEnd();
    void MsgEnd(Msg* msg);
    void SetKillShow();

    std::unique_ptr<Msg> localMsg;
    std::deque<std::unique_ptr<Msg>> worldMsg;
    std::unique_ptr<Msg> currentWorld_;  // the world message on screen
    std::unique_ptr<Msg> ended_;         // the last one that ended, dropped at the next end
    bool currentIsEnd = true;
};

}  // namespace Vantrel
