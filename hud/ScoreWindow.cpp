/*
 * Shows the settlement that ScoreCtrl holds. Init ties Show and Hide to the score events,
 * InitWidget finds the layout's parts, and each enabling runs RefreshData, which fills the hero
 * rows, the result and the local player's gains. SetLv works out where the experience bar must
 * end, and Update then moves it there a step per call, one lap for each level gained. The window
 * changes no score data; it keeps just the state of its own animation.
 */
#include "hud/ScoreWindow.h"

#include <charconv>
#include <utility>

#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/AccountTables.h"
#include "config/ConfigReader.h"
#include "config/HeroTables.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "hud/ScoreCtrl.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace {
using Vantrel::Hud::ComponentAt;
using Vantrel::Hud::SetInt;
using Vantrel::Hud::SetShown;
// The general decimal form with up to seven significant digits ("120", "0.15").
void AppendGeneral(std::string& out, float v) {
    // Seven digits, a sign, a point and an exponent fit well within 32 characters, so the result
    // needs no error check. From eight whole digits on, the form turns to an exponent: 12345678
    // gives "1.234568e+07".
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, 7);
    out.append(buf, r.ptr);
}
const LevelConfigInfo* LevelRow(int lv) { return ConfigReader::LevelXmlInfoDict().Find(lv); }
void SetHead(engine::ui::Sprite* sprite, int heroId) {
    if (!sprite) return;
    // A hero without a table row leaves the sprite with the picture it had.
    if (const HeroSelectConfigInfo* row = ConfigReader::HeroSelectXmlInfoDict().Find(heroId))
        sprite->setSpriteName(std::to_string(row->HeroSelectHead));
}
}  // namespace

ScoreWindow::UIShowScoreInfo::UIShowScoreInfo(engine::Transform* row) {
    tran = row ? row->gameObject() : nullptr;
    HeadIcon = ComponentAt<engine::ui::Sprite>(row, "Head");
    HeadNameLabel = ComponentAt<engine::ui::Label>(row, "Name");
    HeroLevelLabel = ComponentAt<engine::ui::Label>(row, "Level");
    HeroKillsLabel = ComponentAt<engine::ui::Label>(row, "Kills");
    HeroDeadTimesLabel = ComponentAt<engine::ui::Label>(row, "Death");
    HeroAssLabel = ComponentAt<engine::ui::Label>(row, "Assists");
    HeroTotalLabel = ComponentAt<engine::ui::Label>(row, "CP");
    HeroLastHitLabel = ComponentAt<engine::ui::Label>(row, "LastHits");
    // Blanked so that no placeholder text of the layout shows before SetShowLabel fills the row. A
    // label the layout lacks is skipped.
    for (auto* l : {HeadNameLabel.get(), HeroLevelLabel.get(), HeroKillsLabel.get(), HeroDeadTimesLabel.get(),
                    HeroAssLabel.get(), HeroTotalLabel.get(), HeroLastHitLabel.get()})
        if (l) l->setText("");
}

void ScoreWindow::UIShowScoreInfo::SetShowLabel(int headIcon, const std::string& name, int level, int kill,
                                                int deathtimes, int asstime, int totalcp, int lasthit) {
    SetHead(HeadIcon.get(), headIcon);
    Hud::SetLabel(HeadNameLabel.get(), name);
    SetInt(HeroLevelLabel.get(), level);
    SetInt(HeroKillsLabel.get(), kill);
    SetInt(HeroDeadTimesLabel.get(), deathtimes);
    SetInt(HeroAssLabel.get(), asstime);
    SetInt(HeroTotalLabel.get(), totalcp);
    SetInt(HeroLastHitLabel.get(), lasthit);
}

ScoreWindow::ScoreWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::ScoreUI;
    mResident = false;
}

void ScoreWindow::Init() {
    // The listeners are bound here rather than in InitWidget because the enter event is what shows
    // the window. Realse has to name the same method for the same event to take them off again.
    EventCenter::AddListener(EGameEvent::eGameEvent_ScoreEnter, Callback<>(this, &ScoreWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_ScoreExit, Callback<>(this, &ScoreWindow::Hide));
}

void ScoreWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ScoreEnter, Callback<>(this, &ScoreWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ScoreExit, Callback<>(this, &ScoreWindow::Hide));
}

void ScoreWindow::InitWidget() {
    mLossTip = ChildComponent<engine::ui::Sprite>("results/Lose");
    mWinTip = ChildComponent<engine::ui::Sprite>("results/Win");
    SetShown(mLossTip.get(), false);
    SetShown(mWinTip.get(), false);
    // The rows are appended below, so a second InitWidget without this would leave refs to the
    // former layout at the front.
    mListPlayer.clear();
    engine::Transform* rows = mRoot->Find("Player");
    const int n = rows ? rows->childCount() : 0;
    // The children are named from 1 and the list counts from 0: "Player1" becomes mListPlayer[0]
    // and "Player4", the first row of camp B, mListPlayer[3].
    for (int k = 1; k <= n; ++k) mListPlayer.emplace_back(rows->Find("Player" + std::to_string(k)));
    mReTurnBtn = Child("BackButton");
    if (auto* b = mReTurnBtn ? mReTurnBtn->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(ButtonOnPress::HandleOnPress(this, &ScoreWindow::BackRoom));
    mHeadIcon = ChildComponent<engine::ui::Sprite>("PlayerGet/Head");
    mLevel = ChildComponent<engine::ui::Label>("PlayerGet/EXP/Level");
    mExpBar = ChildComponent<engine::ui::Sprite>("PlayerGet/EXP/Bar");
    mExpNum = ChildComponent<engine::ui::Label>("PlayerGet/EXP/EXPNum");
    mGold = ChildComponent<engine::ui::Label>("PlayerGet/Gold/Num");
    mNickName = ChildComponent<engine::ui::Label>("PlayerGet/Name");
    mStartExpFlash = false;
}

void ScoreWindow::BackRoom(int, bool) {
    // The request goes out only if the guard for this message lets the press through.
    if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskReEnterRoom)) Ctrl::ScoreCtrl::Instance().AskBackRoom();
}

void ScoreWindow::RefreshData() {
    i = 0;
    num = 3;
    resultReported_ = false;
    const auto& score = Ctrl::ScoreCtrl::Instance();
    // Each camp fills its own three rows; a row left without a hero shows nothing.
    for (UIShowScoreInfo& row : mListPlayer) SetShown(row.tran.get(), false);
    using GameEntity::EntityCampType;
    // i and num are the next row of camp A and of camp B. Heroes of the camps A, B, A land in rows
    // 0, 3 and 1. A fourth hero of camp A finds i at 3 and gets no row, so camp A never runs into
    // camp B's rows; the size test covers a layout with fewer rows.
    for (const auto& e : score.mListMentDate) {
        UIShowScoreInfo* row = nullptr;
        if (e.mCamp == EntityCampType::CampTypeA) {
            if (i < 3 && i < static_cast<int>(mListPlayer.size())) row = &mListPlayer[static_cast<std::size_t>(i)];
            ++i;
        } else if (e.mCamp == EntityCampType::CampTypeB) {
            if (num <= 5 && num < static_cast<int>(mListPlayer.size())) row = &mListPlayer[static_cast<std::size_t>(num)];
            ++num;
        } else {
            // A row of no camp is skipped before the result call below, so it takes no place on
            // the screen.
            continue;
        }
        if (row) {
            SetShown(row->tran.get(), true);
            row->SetShowLabel(e.mHeadID, e.mNickName, e.mLevel, e.mKills, e.mDeath, e.mAsstimes, e.mTotalcp, e.mLasthit);
        }
        ShowBattleResult();
    }
    // Comes after the rows, since the gains belong to the local hero and do not depend on whether
    // that hero got a row above.
    SetShowInfo();
    if (Hud::Reporting()) {
        Hud::Report("score", "gold +" + std::to_string(score.mGotGole) + ", experience +" + std::to_string(score.mGotExp) +
                                 ", level " + std::to_string(score.mLevel) + " -> " + std::to_string(score.mGotLevel));
        for (const auto& row : score.mListMentDate)
            Hud::Report("score", row.mNickName + ": level " + std::to_string(row.mLevel) + ", " + std::to_string(row.mKills) +
                                     "/" + std::to_string(row.mDeath) + "/" + std::to_string(row.mAsstimes) + ", CP " +
                                     std::to_string(row.mTotalcp));
    }
}

void ScoreWindow::ShowBattleResult() {
    auto* players = GameEntity::PlayerManager::Instance;
    const GameEntity::Iplayer* who = nullptr;
    // Someone who watches has no local hero, so the result is then read from the local account.
    // With neither, the result counts as a draw, which shows no banner and plays no voice.
    if (players) who = players->LocalPlayer ? players->LocalPlayer.get() : players->LocalAccount.get();
    const GameDefine::SITUATION result = who ? who->StateSituation : GameDefine::SITUATION::DEUCE;
    auto voice = [](const char* name) {
        auto clip = engine::Resources::Load<engine::AudioClip>(std::string(GameDefine::AudioDefine::PATH_HERO_KILLSOUND) + name);
        AudioManager::Instance().PlayLongVoiceAudio(clip);
    };
    if (result == GameDefine::SITUATION::LOSE) {
        SetShown(mLossTip.get(), true);
        voice("Failed");
        // exchange returns the old flag and sets it, so the report is made on the first call after
        // RefreshData cleared it. The flag stays untouched while reporting is off, because the
        // left side is tested first.
        if (Hud::Reporting() && !std::exchange(resultReported_, true)) Hud::Report("score result", "defeat");
    } else if (result == GameDefine::SITUATION::WIN) {
        voice("Victory");
        SetShown(mWinTip.get(), true);
        if (Hud::Reporting() && !std::exchange(resultReported_, true)) Hud::Report("score result", "victory");
    } else {
        Debugger::LogError("the battle ended in a draw");
    }
}

void ScoreWindow::SetShowInfo() {
    auto* players = GameEntity::PlayerManager::Instance;
    auto self = players ? players->LocalPlayer : nullptr;
    // Without a local hero there are no gains to show, and the panel keeps what the layout gave
    // it.
    if (!self) return;
    const auto& score = Ctrl::ScoreCtrl::Instance();
    for (const auto& e : score.mListMentDate) {
        // The gains are filled only once the local hero's own row has arrived, found by its GUID.
        // The account's name is shown here, not the name in the row.
        if (e.mObjGUID != self->GameObjGUID) continue;
        SetHead(mHeadIcon.get(), static_cast<int>(self->ObjTypeID));
        SetInt(mGold.get(), score.mGotGole);
        Hud::SetLabel(mNickName.get(), Model::GameUserModel::Instance().GameUserNick);
        SetLv();
    }
}

void ScoreWindow::SetLevelLabel(int level) { SetInt(mLevel.get(), level); }

void ScoreWindow::SetExpLabel(float expIndex, float ExpMax) {
    // text_ is a member because Update reports the text last written, and clearing it lets the
    // string reuse its memory.
    text_.clear();
    AppendGeneral(text_, expIndex);
    text_ += " / ";
    AppendGeneral(text_, ExpMax);
    Hud::SetLabel(mExpNum.get(), text_);
}

void ScoreWindow::GetUpExp(int& lv, int& exp) {
    // Each pass pays for one level and carries the rest over. If level 5 needs 100 and level 6
    // needs 150, level 5 with 270 goes to level 6 with 170, then to level 7 with 20, and stops
    // there if level 7 needs more than 20.
    for (;;) {
        const LevelConfigInfo* row = LevelRow(lv);
        // A level without a row, or one that needs nothing, turns no more experience into levels.
        const int need = row ? Hud::WholeNumber(row->LevelUpExp) : 0;
        if (need <= 0 || exp < need) return;
        exp -= need;
        lv += 1;
        // At the top level the climb ends and the experience left over stays in `exp`; SetLv
        // limits it to what the bar can show.
        if (lv >= mMaxLv) {
            lv = mMaxLv;
            return;
        }
    }
}

void ScoreWindow::SetLv() {
    const auto& score = Ctrl::ScoreCtrl::Instance();
    const int L = score.mLevel;
    const int E = score.mExp;
    const int G = score.mGotExp;
    const LevelConfigInfo* row = LevelRow(L);
    if (!row) {
        SetLevelLabel(L);
        SetShown(mExpNum.get(), false);
        Debugger::Log(" LevelConfigInfo = null" + std::to_string(L));
        return;
    }
    const float need = row->LevelUpExp;
    auto fill = [&](float v) {
        if (mExpBar) mExpBar->setFillAmount(v);
    };
    // Nothing was gained, or the level is not a real one, so the bar is set once and no animation
    // starts. The test of `need` keeps a level that needs nothing from dividing by zero.
    if (G < 1 || L <= 0) {
        SetExpLabel(static_cast<float>(E), need);
        SetLevelLabel(L);
        fill(need > 0 ? static_cast<float>(E) / need : 0);
    } else if (L >= mMaxLv && need <= static_cast<float>(E)) {
        SetLevelLabel(30);
        SetShown(mExpNum.get(), false);
        SetExpLabel(need, need);
        fill(1);
    } else {
        // The bar starts at the old experience and the target is computed in full now, so that
        // Update only has to draw the way to it.
        mGoalLv = L;
        mStartExpFlash = true;
        fill(need > 0 ? static_cast<float>(E) / need : 0);
        // Widened: experience from the server may be near the top of int.
        const long long sum = static_cast<long long>(E) + G;
        mExpValue = static_cast<int>(sum > 0x7fffffff ? 0x7fffffff : sum);
        GetUpExp(mGoalLv, mExpValue);
        // The number of whole laps still to run: from level 5 to level 7 it is 2, and 0 when the
        // gain stays within the level.
        mExpFlashRunTimes = mGoalLv - L;
        const LevelConfigInfo* goal = LevelRow(mGoalLv);
        const float goalNeed = goal ? goal->LevelUpExp : 0;
        // At the top level the rest may exceed what the level needs. With 500 left and a need of
        // 400 it becomes 400, so the fill below is 1 and not 1.25.
        if (mGoalLv >= mMaxLv && goalNeed < static_cast<float>(mExpValue)) mExpValue = Hud::WholeNumber(goalNeed);
        // A goal level that needs nothing has no fraction to show and counts as full.
        mExpLast = goalNeed > 0 ? static_cast<float>(mExpValue) / goalNeed : 1;
        SetLevelLabel(L);
    }
}

void ScoreWindow::Update(float) {
    if (!mStartExpFlash || !mExpBar) return;
    engine::ui::Sprite* bar = mExpBar.get();
    // The step is taken per call, whatever time has passed, so a full lap takes about fifty calls.
    float f = bar->fillAmount() + kFillStep;
    bar->setFillAmount(f);
    // Read back so that the text and the tests below work with the value the sprite holds.
    f = bar->fillAmount();
    // The level now being filled: with a goal of 7 and 2 laps left it is 5, then 6, then 7 on the
    // last stretch.
    const int n = mGoalLv - mExpFlashRunTimes;
    const LevelConfigInfo* row = LevelRow(n);
    if (!row) {
        Debugger::Log("levelinfo is null" + std::to_string(n));
        return;
    }
    const float need = row->LevelUpExp;
    // Cut to a whole number, so that the count climbs without decimals: half of 150 shows as 75.
    SetExpLabel(static_cast<float>(static_cast<long long>(need * f)), need);
    if (f >= 1) {
        SetExpLabel(need, need);
        mExpFlashRunTimes -= 1;
        bar->setFillAmount(0);
        // f has to follow the bar back to 0; otherwise the end test below would compare the full
        // lap with the last stretch and could stop the climb at once.
        f = 0;
        SetLevelLabel(n + 1);
        if (mGoalLv == mMaxLv) SetLevelLabel(30);
    }
    // Normally ends on the last stretch, once the bar has reached mExpLast. When mExpLast is 1,
    // the bar fills, is emptied above and the count drops to -1, which the first test catches.
    if (mExpFlashRunTimes < 0 || (mExpFlashRunTimes == 0 && mExpLast <= f)) {
        // The steps overshoot the target by up to one step, so the bar and the text are set to the
        // exact values computed in SetLv.
        bar->setFillAmount(mExpLast);
        const LevelConfigInfo* goal = LevelRow(mGoalLv);
        SetExpLabel(static_cast<float>(mExpValue), goal ? goal->LevelUpExp : 0);
        mStartExpFlash = false;
        if (Hud::Reporting()) Hud::Report("score experience", (mLevel ? mLevel->text() : std::string()) + ", " + text_);
    }
}

}  // namespace Vantrel::View
