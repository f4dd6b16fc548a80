/*
 * Rolls money counters from one amount to another, one decimal place at a time, starting with the
 * units. InitShowMoneyEffect writes the start amount and records the goal digits and label
 * heights, so it has to come before BeginShowMoneyEffect. Each place has two labels: one slides
 * out while the other slides in with the next digit, and the end of that tween starts the next
 * step. When a place shows its goal digit, the next place begins.
 */
#include "hud/UIMoneyEffect.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

namespace {
engine::ui::Label* LabelAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
}
void SetDigit(engine::ui::Label* l, int digit) {
    if (l) l->setText(std::to_string(digit));
}
}  // namespace

// ---------------------------------------------------------------- one counter

std::vector<int> MoneyEffectClass::DivideIntNumber(int number) {
    std::vector<int> digits;
    while (true) {
        // Units come first: 1250 gives 0, 5, 2, 1. The digit is stored before the test, so 0 still
        // yields one entry.
        digits.push_back(number % 10);
        if (number >= -9 && number <= 9) break;
        number /= 10;
    }
    return digits;
}

void MoneyEffectClass::ShowInitMoney(int moneySrc, int moneyDst) {
    srcNum = moneySrc;
    dstNum = moneyDst;
    srcList = DivideIntNumber(moneySrc);
    goalList = DivideIntNumber(moneyDst);
    // All places are zeroed first, so those above the start amount's length show 0 and not an old
    // digit.
    for (const auto& l : labelUpList) SetDigit(l.get(), 0);
    for (std::size_t i = 0; i < srcList.size() && i < labelUpList.size(); ++i) SetDigit(labelUpList[i].get(), srcList[i]);
    if (!labelUpList.empty() && labelUpList[0]) {
        const engine::ui::Label* first = labelUpList[0].get();
        orignalY = first->transform()->localPosition().y;
        // With the label resting at y 0 and 30 high, the old digit leaves to 30 and the new one
        // arrives at 0.
        moveHeight1 = orignalY + static_cast<float>(first->height());
        moveHeight2 = orignalY;
    }
}

void MoneyEffectClass::StartMove() {
    if (dstNum == 0) return;
    moveIndex = -1;
    isMoveEnd = false;
    SetCurrentMoveLabelList();
}

void MoneyEffectClass::SetCurrentMoveLabelList() {
    ++moveIndex;
    if (moveIndex >= static_cast<int>(goalList.size()) || moveIndex >= static_cast<int>(labelUpList.size())) {
        isMoveEnd = true;
        return;
    }
    const auto i = static_cast<std::size_t>(moveIndex);
    // A place the start amount lacks begins at 0, matching the zero written by ShowInitMoney.
    // Going from 95 to 120, the hundreds roll from 0 to 1.
    currentNum = i < srcList.size() ? srcList[i] : 0;
    moveLabelList[0] = labelUpList[i];
    moveLabelList[1] = i < labelDownList.size() ? labelDownList[i] : nullptr;
    MoveAsignedBitMoney();
}

bool MoneyEffectClass::ReachAsignedBitGoalNum(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < goalList.size() && currentNum == goalList[static_cast<std::size_t>(index)];
}

void MoneyEffectClass::MoveAsignedBitMoney() {
    if (ReachAsignedBitGoalNum(moveIndex)) {
        SetCurrentMoveLabelList();
        return;
    }
    engine::ui::Label* leaving = moveLabelList[0].get();
    engine::ui::Label* arriving = moveLabelList[1].get();
    if (!leaving || !arriving) {
        isMoveEnd = true;
        return;
    }
    // Digits only count up and wrap after 9, with no carry between places. From 95 to 120 the
    // units take five steps (6, 7, 8, 9, 0) and the tens three (0, 1, 2).
    currentNum = currentNum == 9 ? 0 : currentNum + 1;
    SetDigit(arriving, currentNum);
    tweenPos = engine::ui::TweenPosition::Begin(leaving->gameObject(), moveDuring, {0, moveHeight1, 0});
    engine::ui::TweenPosition::Begin(arriving->gameObject(), moveDuring, {0, moveHeight2, 0});
    // Both tweens last equally long, so one callback marks the end of the step. It holds this
    // counter's address, so playerMoneyList must not be resized during a roll.
    if (engine::ui::TweenPosition* t = tweenPos.get()) t->onFinished.AddOnce([this](engine::ui::Tween*) { OnFinishOnce(); });
}

void MoneyEffectClass::OnFinishOnce() {
    if (ReachAsignedBitGoalNum(moveIndex)) {
        SetCurrentMoveLabelList();
        return;
    }
    // The label that went out at the top is put below, then the two swap roles, so the next digit
    // rises from below again.
    if (engine::ui::Label* leaving = moveLabelList[0].get()) leaving->transform()->setLocalPosition({0, -moveHeight1, 0});
    std::swap(moveLabelList[0], moveLabelList[1]);
    MoveAsignedBitMoney();
}

// ---------------------------------------------------------------- the six counters

void UIMoneyEffect::Awake() {
    Instance = this;
    if (engine::Transform* t = transform()->Find("TeamBackground/TeamPlateBlue")) team1 = t;
    if (engine::Transform* t = transform()->Find("TeamBackground/TeamPlateRed")) team2 = t;
    playerMoneyList.assign(kCounters, MoneyEffectClass{});
    for (int i = 0; i < kCounters; ++i) {
        // Even indices belong to the blue plate and odd ones to the red, while names count from 1:
        // index 3 is "Gold4" on the red plate.
        engine::Transform* plate = (i % 2 == 0 ? team1 : team2).get();
        engine::Transform* counter = plate ? plate->Find("GoldPanel/Gold" + std::to_string(i + 1)) : nullptr;
        MoneyEffectClass& c = playerMoneyList[static_cast<std::size_t>(i)];
        for (int place = 1; place <= MoneyEffectClass::moneyBit; ++place) {
            const std::string panel = "Panel" + std::to_string(place) + "/";
            c.labelUpList.emplace_back(LabelAt(counter, panel + "Label1"));
            c.labelDownList.emplace_back(LabelAt(counter, panel + "Label2"));
        }
        if (engine::Transform* icon = counter ? counter->Find("Gold") : nullptr) c.objIcon = icon;
    }
}

void UIMoneyEffect::OnEnable() {
    for (MoneyEffectClass& c : playerMoneyList) {
        c.ShowInitMoney(0, 0);
        // The icon's parent is the counter itself, so this hides the whole counter until
        // InitShowMoneyEffect shows it.
        if (engine::Transform* icon = c.objIcon.get(); icon && icon->parent()) icon->parent()->gameObject()->SetActive(false);
    }
}

void UIMoneyEffect::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIMoneyEffect::InitShowMoneyEffect(int camp, int moneySrc, int moneyDst) {
    // Here camp is a counter index, not a side. The check uses kCounters and not the list's size,
    // so Awake must have filled the list.
    if (camp < 0 || camp >= kCounters) return;
    MoneyEffectClass& c = playerMoneyList[static_cast<std::size_t>(camp)];
    c.ShowInitMoney(moneySrc, moneyDst);
    if (engine::Transform* icon = c.objIcon.get(); icon && icon->parent()) icon->parent()->gameObject()->SetActive(true);
}

void UIMoneyEffect::BeginShowMoneyEffect(int camp) {
    if (camp < 0 || camp >= kCounters) return;
    playerMoneyList[static_cast<std::size_t>(camp)].StartMove();
}
