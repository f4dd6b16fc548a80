#pragma once
// Guide steps of the lobby: an effect over the target the hero may absorb, and the steps
// that wait for a goal of the player (a hero owned, a rune bought or equipped, level 3) or
// for the answer to the offer of the second tutorial battle.
#include <cstdint>
#include <optional>

#include "config/GuideTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tutorial/guide/GuideTaskBase.h"

class ButtonOnPress;

namespace Vantrel::GuideDate {

// Shows the row's effect on the object the absorb notices name; never finishes unless its
// row is missing.
class GuideClickButtonTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideClickButtonTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    std::optional<GuideButtonClickInfo> mTaskInfo;
    engine::Ref<engine::GameObject> GameObjectEffect;

private:
    void OnCanAbsorb(engine::GameObject* obj);
    void OnCanNotAbsorb(engine::GameObject* obj);
    void Unsubscribe();
    bool subscribed_ = false;
};

// Finishes when a hero that is not a free trial joins the owned heroes.
class GuideGetHeroTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideGetHeroTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

private:
    void OnNewHero(int goodsId);
    bool subscribed_ = false;
};

// Finishes at the first rune bought.
class GuideGetRuneTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideGetRuneTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

private:
    void OnRuneBag(std::uint32_t runeId, int count, std::int64_t gotTime);
    bool subscribed_ = false;
};

// Finishes at the first change of a rune page's slot.
class GuideEquipRuneTask : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideEquipRuneTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

private:
    void OnRuneSlot(std::uint32_t runeId, int page, int slot);
    bool subscribed_ = false;
};

// Finishes once the account level is at least mLevelCanBuyRune.
class GuideLevelToBuyRuneTask : public GuideTaskBase {
public:
    static constexpr int mLevelCanBuyRune = 3;
    using GuideTaskBase::GuideTaskBase;
    ~GuideLevelToBuyRuneTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

private:
    void CheckLevel();
    bool subscribed_ = false;
};

// Offers the second tutorial battle: "GoBtn" asks for it, "CancelBtn" declines; either
// answer finishes the step.
class GuideToAdGuideTask : public GuideTaskBase {
public:
    static constexpr const char* dialogPath = "Guide/UIGuideTwoBtn";
    using GuideTaskBase::GuideTaskBase;
    ~GuideToAdGuideTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    engine::Ref<engine::GameObject> mToAdGuide;
    engine::Ref<ButtonOnPress> mGoButton;
    engine::Ref<ButtonOnPress> mCancelButton;

private:
    void OnGo(int index, bool down);
    void OnCancel(int index, bool down);
    void DestroyDialog();
};

}  // namespace Vantrel::GuideDate
