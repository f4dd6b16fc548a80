#pragma once
// The personal information: the account's record as the central server reports it (head,
// nickname, level and experience, VIP level and points, games, wins, kills, buildings,
// deaths, assists, achievements, the double-experience and double-gold cards), renaming
// (more than 20 diamonds needed), a head picker for the account's sex, the VIP privileges
// and log-out. Renames and head changes are requests: what the window shows changes only
// when the server confirms them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

class HeadSelectConfigInfo;

namespace engine::ui {
class Grid;
class InputField;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class PresonInfoWindow : public BaseWindow {
public:
    static constexpr std::uint64_t needDiamond = 20;
    static constexpr const char* kPanel = "OptionItems/OptionPersionalData";
    static constexpr const char* kEnterNewName = "ENTER NEW NAME";
    static constexpr const char* kEnterNameToReplace = "ENTER NAME TO BE REPLACE";

    // One offered head.
    struct HeroHeadIcon {
        engine::Ref<engine::GameObject> LastObj;
        engine::Ref<engine::ui::Label> mVipLevel;
        engine::Ref<engine::ui::Sprite> mHeroIcon;
        std::string mIconName;
    };

    PresonInfoWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}

    void ChangeNickName();
    void ChangeHeadID();
    void ShowChangeName(int ie, bool pressed);
    void ChangeNameSelect(bool selected);
    // Checks the typed nickname and sends it; a refused one shows its message.
    void SureClickBtn(int ie, bool pressed);
    void CloseChangeNameBtn(int ie, bool pressed);
    void ShowChangeHeadIcon(int ie, bool pressed);
    void OnSelectHero(engine::GameObject* go);
    void CloseHeadBtn(int ie, bool pressed);
    void ShowVipPriv(int ie, bool pressed);
    void LogOutBtn(int ie, bool pressed);
    void ClosePresonInfo(int ie, bool pressed);
    void ChangeExpTime();
    void ChangeGoldTime();
    // "01Time 02Minute": the card time as the rows show it.
    static std::string GetString(int hours, int minutes);

    engine::Ref<engine::ui::Sprite> mHeadIcon, mVipLevel;
    engine::Ref<engine::ui::Label> mNickName, mLevel, mExp, mGameInning, mWinInning, mKillAll, mDestrucBuild, mDeathAll,
        mAchievement, mAssistAll, mBelongGuild, mIntegral, VIPLevelUp, mDoubleExp, mDoubleGold;
    engine::Ref<engine::GameObject> mShowInterName, mShowInterHeadIncon, mTempName, mTempHeadIcon, mLogOutBtn,
        mCloseHeadBtn, mCloseBtn, mCloseChangeNameBtn, mVipPriv, mSureBtn;
    engine::Ref<engine::ui::InputField> mNewTemp;
    engine::Ref<engine::ui::Grid> mGrid;

    std::vector<const HeadSelectConfigInfo*> heroInfoList;
    std::vector<engine::Ref<engine::GameObject>> mHeroShowList;
    std::vector<HeroHeadIcon> mHeadIconList;
    const HeroHeadIcon* LastObj = nullptr;

private:
    void SetSureEnabled(bool on);
};

}  // namespace Vantrel::View
