/*
 * Keeps a player's record as ready-made texts and shows them on a panel that slides in. Init finds
 * the widgets once, and each OnEnable copies the holder's texts into them. The entrance then runs
 * as a chain of tween callbacks: the head slides first, its end starts the rows, and showState
 * records the stage. New data reaches the labels only when UIPersonal::SetCurrentDate runs again.
 */
#include "shell/UIPersonal.h"

#include "config/ConfigReader.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace {
// Gives null for a null root, an unknown path or an object without the component, so a layout may
// leave parts out.
template <typename T>
T* At(engine::Transform* t, const std::string& path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject()->GetComponent<T>() : nullptr;
}
void WriteLabel(const engine::Ref<engine::ui::Label>& l, const std::string& text) {
    if (l) l->setText(text);
}
}  // namespace

PersonalInfoData& PersonalInfoData::Instance() {
    // Created on first use and never deleted, so references to it stay valid until the process
    // ends.
    static PersonalInfoData* data = new PersonalInfoData();
    return *data;
}

void PersonalInfoData::SetCurrentDate(std::uint32_t headID, const std::string& pszNickName, int UserLv,
                                      int UserTotalExp, int UserCurLvExp, int TotalGameInns, int TotalWinInns,
                                      int HeroKills, int BuidingDemolishNum, int DeadTimes, int, int) {
    headId = std::to_string(headID);
    gameNick = pszNickName;
    gameCount = std::to_string(TotalGameInns);
    gameLevel = std::to_string(UserLv);
    gameWinCount = std::to_string(TotalWinInns);
    gameKillCount = std::to_string(HeroKills);
    gameBuildingDestroyCount = std::to_string(BuidingDemolishNum);
    gameDeadCount = std::to_string(DeadTimes);
    gameHead = std::to_string(Model::GameUserModel::Instance().GameUserHead);
    gameAchieveCount = "N";
    gameMaxAchieve = "A";
    // A total below 1 means the caller has no maximum to give, so the level's LevelUpExp stands in
    // for it. Without a row for that level the method ends here and both experience texts keep
    // their former values.
    if (UserTotalExp < 1) {
        const LevelConfigInfo* row = ConfigReader::GetLevelInfo(UserLv);
        if (!row) return;
        UserTotalExp = static_cast<int>(row->LevelUpExp);
    }
    gameExp = std::to_string(UserCurLvExp);
    gameMaxExp = std::to_string(UserTotalExp);
}

void UIPersonal::Init() {
    engine::Transform* t = transform();
    engine::Ref<engine::ui::Label>* rows[] = {&GameInnsLabel, &WinInnsLabel, &KillNumLabel,
                                              &BuildingDemoliLabel, &DeadNumLabel, &AchievNumLabel};
    // The order of the rows array is the layout contract: Item1 is games played, Item2 wins, Item3
    // kills, Item4 buildings, Item5 deaths and Item6 achievements.
    for (int i = 0; i < 6; ++i) *rows[i] = At<engine::ui::Label>(t, "Items/Item" + std::to_string(i + 1) + "/Number");
    LevelLabel = At<engine::ui::Label>(t, "player/Level/Number");
    ExpSlier = At<engine::ui::ProgressBar>(t, "player/EXP");
    ExpLabel = At<engine::ui::Label>(t, "player/EXP/Number");
    BarSprite = At<engine::ui::Sprite>(t, "player/EXP/Bar");
    HeadIcon = At<engine::ui::Sprite>(t, "player/HeadPhoto/Portrait");
    VipLabel = At<engine::ui::Label>(t, "player/VIP/TimeRemaining");
    NameLabel = At<engine::ui::Label>(t, "player/Name/NickName");
    infoList.clear();
    // The names tried run from Item1 up to the number of children, so with 8 children Item1 to
    // Item8 are looked up and names that are not found are skipped.
    if (engine::Transform* items = t->Find("Items"))
        for (int i = 0; i < items->childCount(); ++i)
            if (engine::Transform* row = items->Find("Item" + std::to_string(i + 1))) infoList.emplace_back(row);
}

void UIPersonal::OnEnable() {
    Instance = this;
    // The panel shows the holder's texts each time it is enabled.
    SetCurrentDate();
    // Rows are parked before the head starts, so they are out of place until DoInfoIn brings them
    // back.
    DoInfoInInit();
    if (showState != ShowState::HeadInState) {
        showState = ShowState::HeadInState;
        DoHeadIn();
    }
}

void UIPersonal::OnDisable() {
    if (Instance.get() == this) Instance.reset();
}

void UIPersonal::DoInfoInInit() {
    for (auto& row : infoList)
        if (engine::Transform* r = row.get()) {
            // infoMoveX is -1000 and is negated here, so a row starts at x = 1000 and keeps its
            // own y and z.
            engine::Vector3 p = r->localPosition();
            r->setLocalPosition(engine::Vector3(-infoMoveX, p.y, p.z));
        }
}

void UIPersonal::DoHeadIn() {
    engine::Transform* player = transform()->Find("player");
    if (!player) return;
    // The head starts at x = -50 and slides to x = 50 in 0.4 seconds; y and z are set to 0.
    player->setLocalPosition(engine::Vector3(-xMove, 0, 0));
    auto* tween = engine::ui::TweenPosition::Begin(player->gameObject(), moveDuring, engine::Vector3(xMove, 0, 0));
    if (!tween) return;
    tween->delay = 0;
    tween->method = engine::ui::TweenMethod::EaseIn;
    // Handlers left from an earlier entrance are dropped first, so that OnFinishHeadIn is not
    // called twice for one slide.
    tween->onFinished.Clear();
    tween->onFinished.AddOnce([self = engine::Ref<UIPersonal>(this)](engine::ui::Tween*) {
        if (self) self->OnFinishHeadIn();
    });
}

void UIPersonal::OnFinishHeadIn() {
    // Ignores a repeated finish while the rows are already sliding, which would restart their
    // tweens.
    if (showState == ShowState::InfoInState) return;
    showState = ShowState::InfoInState;
    DoInfoIn();
}

void UIPersonal::DoInfoIn() {
    // Every entrance staggers the rows the same way, from the first delay on.
    infoDelay = kFirstDelay;
    for (std::size_t i = 0; i < infoList.size(); ++i) {
        engine::Transform* row = infoList[i].get();
        if (!row) continue;
        const engine::Vector3 p = row->localPosition();
        auto* tween = engine::ui::TweenPosition::Begin(row->gameObject(), infoDuring, engine::Vector3(infoMoveInX, p.y, p.z));
        if (!tween) continue;
        // The step is added before use: from 0.05 the first row waits 0.10 seconds, the second
        // 0.15 and the third 0.20.
        infoDelay += infoIncreaset;
        tween->delay = infoDelay;
        tween->method = engine::ui::TweenMethod::Linear;
        tween->onFinished.Clear();
        if (i == 9)
            tween->onFinished.AddOnce([self = engine::Ref<UIPersonal>(this)](engine::ui::Tween*) {
                if (self) self->OnFinishInfoIn();
            });
    }
}

void UIPersonal::OnFinishInfoIn() { showState = ShowState::NormalState; }

void UIPersonal::SetCurrentDate() {
    const PersonalInfoData& d = PersonalInfoData::Instance();
    WriteLabel(NameLabel, d.gameNick);
    WriteLabel(GameInnsLabel, d.gameCount);
    WriteLabel(LevelLabel, d.gameLevel);
    WriteLabel(WinInnsLabel, d.gameWinCount);
    WriteLabel(KillNumLabel, d.gameKillCount);
    WriteLabel(BuildingDemoliLabel, d.gameBuildingDestroyCount);
    WriteLabel(DeadNumLabel, d.gameDeadCount);
    WriteLabel(AchievNumLabel, d.gameAchieveCount + "/" + d.gameMaxAchieve);
    const auto e = engine::text::ParseInt32(d.gameExp);
    const auto m = engine::text::ParseInt32(d.gameMaxExp);
    // Bar and text change only when both values parse as integers. With 30 and 120 the bar gets
    // 0.25 and the label reads 30/120; a maximum of 0 gives an empty bar instead of a division by
    // zero.
    if (e && m) {
        if (ExpSlier) ExpSlier->setValue(*m != 0 ? static_cast<float>(*e) / static_cast<float>(*m) : 0.0f);
        WriteLabel(ExpLabel, std::to_string(*e) + "/" + std::to_string(*m));
    }
    if (HeadIcon) HeadIcon->setSpriteName(d.headId);
}

}  // namespace Vantrel::View
