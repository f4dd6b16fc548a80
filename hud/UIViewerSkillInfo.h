#pragma once
// The selected hero's skills: the four hero skills (the two fury ones hidden until fury
// runs), the two absorbed monster skills and each skill's running cool-down. Holding a slot
// for half a second shows the skill tooltip.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class CdCountDown;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Iplayer;
}

class UIViewerSkillInfo : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewerSkillInfo)
public:
    using Hero = std::shared_ptr<Vantrel::GameEntity::Iplayer>;
    static constexpr float timeLimit = 0.5f;

    struct SkillInfo {
        int mSkillId = 0;
        int mSlot = 0;
        std::string mPic;
        float mTotalCD = 0;
        float mLastCD = 0;
        bool mVisible = true;
    };
    struct SkillInfoDate {
        // Skills in the order they were added (lookups by slot take the first).
        std::vector<SkillInfo> skills;
        int fury = 0;  // the fury state the slots were last switched for
        void AddSkillInfoDate(int skillId, int slot, const std::string& pic, float totalTime, float lastTime, bool visible);
        int GetSkillId(int slot) const;
        SkillInfo* GetSkillInfo(int slot);
        void RemoveSkillInofDate(int slot);
        void SkillUpgrade(int slot, int skillId, float totalTime);
        void ChangeColDownTime(int skillId, float lastTime);
        void ChangeVisable(int slot, bool visable);
        void Update(float deltaTime);
    };
    struct SkillSlot {
        SkillSlot(engine::Transform* node, int slot);
        void SetVib(bool on);
        void SetShowSkill(const SkillInfo& skill);
        void Reset();
        void SetFuryEffect();
        int id = 0;
        engine::Ref<engine::ui::Sprite> SkillPlayerIcon;
        engine::Ref<CdCountDown> cdCount;
        engine::Ref<engine::GameObject> furyEffect, transfor;
    };

    static inline engine::Ref<UIViewerSkillInfo> Instance;

    UIViewerSkillInfo() = default;
    UIViewerSkillInfo(const UIViewerSkillInfo& o) : engine::Behaviour(o) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitHeroSkills(Hero hero);
    void AddHeroAbsorbSkill(Hero hero);
    void SkillUpgrade(Hero hero);
    void ChangeSkillCd(Hero hero);
    // Fury running shows the two fury skills in place of the two normal ones.
    void ChangeFuryState(Hero hero);
    void InfoPlayerSkill(const Hero& hero);
    void OnPress(int index, bool isPress);

    std::vector<SkillSlot> skillSlots;
    // By the hero's account id: the notices may carry different records of one hero.
    std::unordered_map<std::uint64_t, SkillInfoDate> skillDic;
    float startTime = 0;
    int curSlot = -1;

private:
    bool built_ = false;
};
