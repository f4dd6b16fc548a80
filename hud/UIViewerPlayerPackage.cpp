/*
 * Keeps a table of bag seats per hero account and draws the selected hero's table into the slots.
 * A package event makes SetPlayerage copy one seat out of the PackageData singleton, which must be
 * filled beforehand, and redraw if that hero is selected; UIViewerPersonInfo asks for a redraw
 * when the selection changes. The frame update ages the stored cool-downs and times how long a
 * slot has been held.
 */
#include "hud/UIViewerPlayerPackage.h"

#include <algorithm>

#include "battle/Iplayer.h"
#include "config/ConfigReader.h"
#include "config/ItemTables.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/CdCountDown.h"
#include "hud/HudReport.h"
#include "hud/HudWidgets.h"
#include "hud/PackageData.h"
#include "hud/UIShop.h"
#include "hud/UIViewerPersonInfo.h"
#include "ui/ButtonOnPress.h"

namespace {
using Vantrel::Hud::ComponentAt;
using Vantrel::Hud::SetShown;
// Keeps one entry per seat: a known seat is overwritten in place, a new one is appended, so the
// list follows the order of first reports and not the seat numbers.
template <typename V>
void Store(std::vector<std::pair<int, V>>& slots, int seat, V value) {
    for (auto& [s, v] : slots)
        if (s == seat) {
            v = value;
            return;
        }
    slots.emplace_back(seat, value);
}
// A seat never stored reads as zero, which the drawing code takes as no item or no cool-down.
template <typename V>
V Read(const std::vector<std::pair<int, V>>& slots, int seat) {
    for (const auto& [s, v] : slots)
        if (s == seat) return v;
    return V{};
}
using Handler = Callback<UIViewerPlayerPackage::Hero>;
}  // namespace

// The four lists are written together, so a seat found in SeatId has its entry in the other three.
void UIViewerPlayerPackage::PlayerPackageDate::ChangeDate(int seat, int id, int num, float totalTime, float lastTime) {
    Store(SeatId, seat, id);
    Store(SeatNum, seat, num);
    Store(SeatTime, seat, totalTime);
    Store(EndTime, seat, lastTime);
}

// Stops at zero: 0.01 left and a frame of 0.02 gives 0, not a negative rest. ShowPlayerPackageInfo
// starts no cool-down for 0.
void UIViewerPlayerPackage::PlayerPackageDate::Update(float deltaTime) {
    for (auto& [seat, left] : EndTime) left = std::max(0.0f, left - deltaTime);
}

UIViewerPlayerPackage::PlayerPackageInfo::PlayerPackageInfo(engine::Transform* node) {
    PackageIcon = ComponentAt<engine::ui::Sprite>(node, "icon");
    PackageNum = ComponentAt<engine::ui::Label>(node, "LabelCount");
    PackageSelect = ComponentAt<engine::ui::Sprite>(node, "SpriteSelect");
    cdDown = node ? node->gameObject()->GetComponent<CdCountDown>() : nullptr;
    if (PackageIcon) PackageIcon->setSpriteName("");
    SetShown(PackageIcon.get(), false);
}

void UIViewerPlayerPackage::PlayerPackageInfo::Reset() {
    itemId = 0;
    SetShown(PackageIcon.get(), false);
    SetShown(PackageNum.get(), false);
    if (CdCountDown* cd = cdDown.get()) cd->EndCdCountDown();
}

// A count of 0 hides the icon, 1 shows the icon alone, 3 adds the label "3". A cool-down already
// running in the slot is not stopped here, so the slot has to be Reset first, as InfoPlayerPackage
// does.
void UIViewerPlayerPackage::PlayerPackageInfo::ShowPlayerPackageInfo(int id, int num, float totalTime, float lastTime) {
    itemId = id;
    const ItemConfigInfo* row = ConfigReader::ItemXmlInfoDict().Find(id);
    if (PackageIcon) PackageIcon->setSpriteName(row ? row->sIcon : std::string());
    SetShown(PackageIcon.get(), num != 0);
    if (engine::ui::Label* count = PackageNum.get()) {
        if (num > 1) count->setText(std::to_string(num));
        SetShown(count, num > 1);
    }
    if (CdCountDown* cd = cdDown.get(); cd && lastTime > 0 && totalTime > 0 && num != 0) {
        cd->SetCdShow(true);
        cd->StartCdCountDown(totalTime, lastTime);
    }
}

void UIViewerPlayerPackage::OnEnable() {
    Instance = this;
    // Slots and button listeners are made once; a second enable would otherwise double them. Seat
    // 0 is the child "Item1", and a missing child still takes its place in the list.
    if (!built_) {
        built_ = true;
        engine::Transform* items = transform()->Find("Item");
        const int n = items ? items->childCount() : 0;
        for (int k = 0; k < n; ++k) {
            engine::Transform* t = items->Find("Item" + std::to_string(k + 1));
            PlayerPackage.emplace_back(t);
            if (auto* b = t ? t->gameObject()->GetComponent<ButtonOnPress>() : nullptr)
                b->AddListener(k, ButtonOnPress::HandleOnPress(this, &UIViewerPlayerPackage::OnPress),
                               ButtonOnPress::EventType::PressType);
        }
    }
    EventCenter::AddListener(EGameEvent::eGameEvent_PackageBuyInfo, Handler(this, &UIViewerPlayerPackage::SetPlayerage));
}

void UIViewerPlayerPackage::OnDisable() {
    if (Instance.get() == this) Instance = nullptr;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PackageBuyInfo, Handler(this, &UIViewerPlayerPackage::SetPlayerage));
}

void UIViewerPlayerPackage::SetPlayerage(Hero hero) {
    if (!hero) return;
    const auto& data = Vantrel::GameData::PackageData::Instance();
    auto it = PackageDate.find(hero->GameUserId);
    if (it != PackageDate.end()) it->second.ChangeDate(data.Seat, data.Id, data.Num, data.TotalTime, data.LastTime);
    else PackageDate.emplace(hero->GameUserId, PlayerPackageDate(data.Seat, data.Id, data.Num, data.TotalTime, data.LastTime));
    UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get();
    // Other heroes' seats are just stored and drawn once they are selected.
    if (heads && heads->SetCurrClickPlayer == hero) InfoPlayerPackage(hero);
}

void UIViewerPlayerPackage::ResetAllSlot() {
    for (PlayerPackageInfo& slot : PlayerPackage) slot.Reset();
}

// The reset comes before the checks, so an empty hero, or one with nothing reported yet, clears
// the panel instead of leaving the former hero's items.
void UIViewerPlayerPackage::InfoPlayerPackage(const Hero& hero, int) {
    ResetAllSlot();
    if (!hero) return;
    auto it = PackageDate.find(hero->GameUserId);
    if (it == PackageDate.end()) return;
    const PlayerPackageDate& date = it->second;
    std::string shown;
    for (const auto& [seat, id] : date.SeatId) {
        // The seat is used as an index into the slots, so one the layout has no slot for is
        // skipped.
        if (seat < 0 || seat >= static_cast<int>(PlayerPackage.size())) continue;
        const int num = Read(date.SeatNum, seat);
        PlayerPackage[static_cast<std::size_t>(seat)].ShowPlayerPackageInfo(id, num, Read(date.SeatTime, seat),
                                                                            Read(date.EndTime, seat));
        if (Vantrel::Hud::Reporting() && num != 0) {
            const ItemConfigInfo* row = ConfigReader::ItemXmlInfoDict().Find(id);
            if (!shown.empty()) shown += ", ";
            // Seats are reported from 1, and an item without a table row by its id: id 1001 in
            // seat 1 reads "2: 1001".
            shown += std::to_string(seat + 1) + ": " + (row ? row->sNameCh : std::to_string(id));
        }
    }
    if (Vantrel::Hud::Reporting()) Vantrel::Hud::Report("spectator items", shown.empty() ? std::string("none") : shown);
}

void UIViewerPlayerPackage::Update() {
    const float dt = engine::Time::deltaTime();
    // Unselected heroes age too: a cool-down stored with 10 seconds left and first shown 4 seconds
    // later starts at about 6.
    for (auto& [hero, date] : PackageDate) date.Update(dt);
    // A startTime of 0 or an itemId of -1 means no slot is being held. Both are cleared after
    // opening, so one hold opens the description once.
    if (startTime != 0 && itemId != -1 && engine::Time::time() - startTime >= timeLimit) {
        if (UIItemDestribe* popup = UIItemDestribe::Instance.get()) popup->OpenItemDestribe(true, itemId);
        startTime = 0;
        itemId = -1;
    }
}

// A press only notes the time and the slot's item; Update opens the description. A release before
// timeLimit clears both, so nothing opens, and a later one closes what is shown.
void UIViewerPlayerPackage::OnPress(int index, bool isPress) {
    if (isPress) {
        startTime = engine::Time::time();
        itemId = index >= 0 && index < static_cast<int>(PlayerPackage.size()) ? PlayerPackage[static_cast<std::size_t>(index)].itemId : -1;
        return;
    }
    startTime = 0;
    itemId = -1;
    if (UIItemDestribe* popup = UIItemDestribe::Instance.get(); popup && popup->desObj) popup->OpenItemDestribe(false, 0);
}
