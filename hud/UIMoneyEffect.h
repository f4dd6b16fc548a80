#pragma once
// The gold odometer: six counters (even ones on the blue team plate, odd ones on the red)
// whose digits roll, units first and one digit each 0.2 s, from one amount up to another.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Label;
class TweenPosition;
}  // namespace engine::ui

class MoneyEffectClass {
public:
    static constexpr int moneyBit = 6;
    static constexpr float moveDuring = 0.2f;

    // The decimal digits of `number`, units first (the sign kept on each): 1234 -> 4 3 2 1.
    static std::vector<int> DivideIntNumber(int number);

    void ShowInitMoney(int moneySrc, int moneyDst);
    void StartMove();
    void SetCurrentMoveLabelList();
    void MoveAsignedBitMoney();
    bool ReachAsignedBitGoalNum(int index) const;
    void OnFinishOnce();

    std::vector<engine::Ref<engine::ui::Label>> labelUpList, labelDownList;
    engine::Ref<engine::Transform> objIcon;
    int srcNum = 0, dstNum = 0;
    float orignalY = 0, moveHeight1 = 0, moveHeight2 = 0;
    int moveIndex = -1;
    int currentNum = 0;
    std::vector<int> srcList, goalList;
    // The rolling place's labels: the one leaving first, the one arriving second.
    engine::Ref<engine::ui::Label> moveLabelList[2];
    engine::Ref<engine::ui::TweenPosition> tweenPos;
    bool isMoveEnd = true;
};

class UIMoneyEffect : public engine::Behaviour {
    ENGINE_COMPONENT(UIMoneyEffect)
public:
    UIMoneyEffect() = default;
    UIMoneyEffect(const UIMoneyEffect&) : engine::Behaviour() {}

    static constexpr int kCounters = 6;
    static inline engine::Ref<UIMoneyEffect> Instance;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Counter `camp` (0 to 5) shows `moneySrc` with the goal `moneyDst`, and its panel shows.
    void InitShowMoneyEffect(int camp, int moneySrc, int moneyDst);
    // Counter `camp` starts rolling.
    void BeginShowMoneyEffect(int camp);

    engine::Ref<engine::Transform> team1, team2;
    std::vector<MoneyEffectClass> playerMoneyList;
};
