/*
 * Shows the heroes of the purchase table as a grid of cards, filtered by kind, with ownership and
 * remaining time. InitWidget creates one card for each hero of the unfiltered list, and ShowKind
 * then reuses these cards for whichever kind is chosen, hiding the surplus. ShowHero fills a card
 * and copies its ownership record; RefreshTime, called from there and from Update, counts limited
 * ownership down from that copy. A click on a card hands its goods id to the market's hero info
 * controller.
 */
#include "lobby/heroes/HeroDatumWindow.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "config/ConfigReader.h"
#include "core/CTools.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/heroes/HeroDatumCtrl.h"
#include "lobby/market/MarketHeroInfoCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"

namespace Vantrel::View {

namespace W = Widgets;

HeroDatumWindow::HeroDatumWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadHeroDataUI;
    mResident = false;
}

void HeroDatumWindow::Init() {
    // These listeners last from Init to Realse rather than only while the window shows, since the
    // enter event has to reach it while hidden. Realse must remove the same pairs of event and
    // method.
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroDatumEnter, Callback<>(this, &HeroDatumWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroDatumExit, Callback<>(this, &HeroDatumWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &HeroDatumWindow::Hide));
}

void HeroDatumWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroDatumEnter, Callback<>(this, &HeroDatumWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroDatumExit, Callback<>(this, &HeroDatumWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &HeroDatumWindow::Hide));
}

std::vector<int> HeroDatumWindow::HeroList(HeroType kind) {
    std::vector<int> out;
    for (const auto& [id, row] : ConfigReader::HeroBuyXmlInfoDict()) {
        if (!row.bIsShowInHeroInfo) continue;
        if (kind != HeroType::AllHero) {
            const int k = static_cast<int>(kind);
            // A row without kinds, or with a list lacking this one, is left out here, so a hero
            // without kinds appears only under AllHero. A hero with several kinds appears under
            // each of them.
            if (!row.HeroKind || std::find(row.HeroKind->begin(), row.HeroKind->end(), k) == row.HeroKind->end())
                continue;
        }
        out.push_back(id);
    }
    return out;
}

std::string HeroDatumWindow::RemainingText(long long seconds) {
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds and give
    // "1Day2Time3Minute", without the seconds. Seconds show only below one minute: 45 gives
    // "0Time0Minute45Second".
    const long long days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    const long long secs = seconds % 60;
    if (days != 0 || hours != 0 || minutes != 0)
        return std::to_string(days) + "Day" + std::to_string(hours) + "Time" + std::to_string(minutes) + "Minute";
    return std::to_string(hours) + "Time" + std::to_string(minutes) + "Minute" + std::to_string(secs) + "Second";
}

void HeroDatumWindow::InitWidget() {
    mOpenHeroKind = Child("KindSelect/HeroKind");
    mGrid = Child("ScrollView/Grid");
    mScroll = Child("ScrollView");
    W::OnClick(Child("KindSelect/PopupList"), [this] { FlipMenu(); });
    const std::pair<const char*, HeroType> kinds[] = {{"All", HeroType::AllHero},
                                                      {"Attack", HeroType::AttackHero},
                                                      {"Spell", HeroType::SpellHero},
                                                      {"Defend", HeroType::DefendHero},
                                                      {"Assist", HeroType::AssistHero}};
    for (const auto& [name, kind] : kinds) {
        const HeroType k = kind;
        W::OnClick(Child(std::string("KindSelect/HeroKind/") + name), [this, k] {
            // The menu is open when one of its entries is clicked, so the flip after the choice
            // closes it.
            ShowKind(k);
            FlipMenu();
        });
    }
    W::OnClick(Child("CloseBtn"), [] { Ctrl::HeroDatumCtrl::Instance().Exit(); });

    HeroDataList.clear();
    engine::GameObject* grid = mGrid.get();
    if (!grid) return;
    // The full list sets the number of cards, which is enough for every kind because a filtered
    // list is never longer.
    for (std::size_t i = 0; i < HeroList(HeroType::AllHero).size(); ++i) {
        engine::GameObject* item = LoadUiResource::AddChildObject(grid->transform(), GameDefine::GameConstDefine::LoadHeroDataPhoto);
        // A card that fails to load ends the loop; the window then works with the cards made so
        // far.
        if (!item) break;
        item->setName("Card" + std::to_string(i + 1));
        HeroDataPhoto card;
        card.mRoot = item;
        card.mHeroNick = W::Get<engine::ui::Label>(item, "Name");
        card.mHeroIcon = W::Get<engine::ui::Sprite>(item, "Photo");
        card.mOwn = W::Find(item, "IsOwn");
        card.mLastTime = W::Get<engine::ui::Label>(item, "LastTime");
        card.mGray = W::Get<engine::ui::Sprite>(item, "Gray");
        // The handler captures the index, not the card's address, because push_back may move the
        // cards while the vector grows. The goods id is read at the click, since a card stands for
        // another hero after a change of kind.
        const std::size_t index = HeroDataList.size();
        W::OnClick(item, [this, index] {
            // RealseWidget empties the list, so an index captured earlier may no longer exist.
            if (index >= HeroDataList.size()) return;
            // The selection is set before Enter so that it is in place when the info controller
            // starts.
            Ctrl::MarketHeroListCtrl::Instance().mGoodsSelect = HeroDataList[index].mGoodsID;
            Ctrl::MarketHeroInfoCtrl::Instance().Enter();
        });
        HeroDataList.push_back(std::move(card));
    }
}

void HeroDatumWindow::RealseWidget() { HeroDataList.clear(); }

void HeroDatumWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RefreshGoodHero, Callback<int>(this, &HeroDatumWindow::OnOwnedHeroChange));
}

void HeroDatumWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RefreshGoodHero,
                                Callback<int>(this, &HeroDatumWindow::OnOwnedHeroChange));
}

void HeroDatumWindow::OnEnable() { ShowKind(HeroType::AllHero); }

void HeroDatumWindow::OnDisable() {
    // Resets the flag together with the menu object; otherwise the first flip after reopening
    // would go the wrong way.
    isOpen = false;
    W::SetActive(mOpenHeroKind.get(), false);
}

void HeroDatumWindow::FlipMenu() {
    isOpen = !isOpen;
    W::SetActive(mOpenHeroKind.get(), isOpen);
}

void HeroDatumWindow::ShowKind(HeroType kind) {
    const std::vector<int> heroes = HeroList(kind);
    // A kind without heroes leaves the cards shown before in place.
    if (heroes.empty()) return;
    for (std::size_t i = 0; i < HeroDataList.size(); ++i) {
        HeroDataPhoto& card = HeroDataList[i];
        // With 20 cards and 6 heroes, cards 0 to 5 are filled and 6 to 19 are hidden.
        const bool shown = i < heroes.size();
        // The card must be active before ShowHero, because RefreshTime returns early for an
        // inactive one and would leave the countdown unset.
        W::SetActive(card.mRoot.get(), shown);
        if (shown) ShowHero(card, heroes[i]);
    }
    // Follows the loop because the visible cards have changed; the scroll view goes back to its
    // start after that.
    W::Reposition(mGrid.get());
    if (auto* view = W::Get<engine::ui::ScrollView>(mScroll.get())) view->ResetPosition();
}

void HeroDatumWindow::ShowHero(HeroDataPhoto& card, int goodsId) {
    const HeroBuyConfigInfo* row = ConfigReader::HeroBuyXmlInfoDict().Find(goodsId);
    if (!row) return;
    card.mGoodsID = goodsId;
    // No positive remaining time equals -1, so the next RefreshTime writes the label even if the
    // previous hero had the same seconds left.
    card.mShownSeconds = -1;
    W::SetText(card.mHeroNick.get(), row->Name);
    W::SetSprite(card.mHeroIcon.get(), row->DefaultIcon);
    W::SetSprite(card.mGray.get(), row->DefaultIcon);
    // Cards are reused, so a countdown from the previous hero is hidden first; only RefreshTime
    // shows it again.
    W::SetActive(card.mLastTime ? card.mLastTime->gameObject() : nullptr, false);
    const Model::CommodityInfos* owned = Model::GameUserModel::Instance().OwnedHeroInfoDict.Find(goodsId);
    // Holds a copy of the record, so the countdown does not depend on the dictionary entry staying
    // where it is.
    card.mDityInfo = owned ? std::optional<Model::CommodityInfos>(*owned) : std::nullopt;
    engine::GameObject* gray = card.mGray ? card.mGray->gameObject() : nullptr;
    if (!owned) {
        W::SetActive(card.mOwn.get(), false);
        W::SetActive(gray, true);
    } else if (owned->Expired_time == -1 || owned->If_free) {
        // An expiry of -1 or a free hero counts as owned without limit: the owned mark shows and
        // no countdown runs.
        W::SetActive(card.mOwn.get(), true);
        W::SetActive(gray, false);
    } else {
        // The owned mark has to be off before the call, since RefreshTime takes an active mark as
        // ownership without limit and returns.
        W::SetActive(card.mOwn.get(), false);
        RefreshTime(card);
    }
}

void HeroDatumWindow::RefreshTime(HeroDataPhoto& card) {
    if (!card.mDityInfo || !W::IsActive(card.mRoot.get()) || W::IsActive(card.mOwn.get())) return;
    // Stays 0 for a record without LastTime, which is then treated like one that has run out: grey
    // and without a label.
    long long left = 0;
    if (card.mDityInfo->LastTime)
        left = std::chrono::duration_cast<std::chrono::seconds>(*card.mDityInfo->LastTime - CTools::Now()).count();
    engine::GameObject* gray = card.mGray ? card.mGray->gameObject() : nullptr;
    engine::GameObject* label = card.mLastTime ? card.mLastTime->gameObject() : nullptr;
    if (left <= 0) {
        W::SetActive(label, false);
        W::SetActive(gray, true);
        return;
    }
    W::SetActive(label, true);
    W::SetActive(gray, false);
    // Update calls this every frame, but the text changes only once per whole second. The cast
    // truncates, so 59.9 seconds left count as 59.
    if (left == card.mShownSeconds) return;
    card.mShownSeconds = left;
    W::SetText(card.mLastTime.get(), RemainingText(left));
}

void HeroDatumWindow::Update(float) {
    for (HeroDataPhoto& card : HeroDataList) RefreshTime(card);
}

void HeroDatumWindow::OnOwnedHeroChange(int goodsId) {
    for (HeroDataPhoto& card : HeroDataList) {
        if (card.mGoodsID != goodsId) continue;
        // Turning the mark on also stops the countdown, because RefreshTime skips cards with an
        // active mark. The copied record stays as it is until ShowHero fills the card again.
        W::SetActive(card.mOwn.get(), true);
        W::SetActive(card.mGray ? card.mGray->gameObject() : nullptr, false);
        W::SetActive(card.mLastTime ? card.mLastTime->gameObject() : nullptr, false);
        return;
    }
}

}  // namespace Vantrel::View
