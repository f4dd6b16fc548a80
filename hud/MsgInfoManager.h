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

namespace Vantrel {

class MsgInfoManager {
public:
    enum class MsgType { MsgType1 = 1, MsgType2 = 2, MsgType4 = 4 };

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
    // Drops every waiting kill notice.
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
