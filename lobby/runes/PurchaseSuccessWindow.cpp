/*
 * Shows one of several prepared panels for a gained item. InitWidget turns the kPanels table into
 * widget references keyed by purchase kind, and UpdatePurchase later picks one by kind and fills
 * what that panel has. The enter and exit events are hooked in Init and the content event in
 * OnAddListener, each with its counterpart for removal.
 */
#include "lobby/runes/PurchaseSuccessWindow.h"

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyWidgets.h"

namespace Vantrel::View {

namespace W = Widgets;

namespace {

// count and icon tell InitWidget which widgets to look up. A flag left false leaves that reference
// empty, and UpdatePurchase then skips it: a hero gets an icon but no count, gold a count but no
// icon, a rune both.
struct Panel {
    EPurchaseType kind;
    const char* path;
    bool count;
    bool icon;
};
// A new purchase kind needs a row here; without one UpdatePurchase hides the panels and shows
// none.
constexpr Panel kPanels[] = {
    {EPurchaseType::EPT_Hero, "Position/Hero", false, true},
    {EPurchaseType::EPT_Rune, "Position/Rune", true, true},
    {EPurchaseType::EPT_Card, "Position/Card", false, false},
    {EPurchaseType::EPT_Scroll, "Position/Scroll", false, false},
    {EPurchaseType::EPT_TrialCard, "Position/TrialCard", false, false},
    {EPurchaseType::EPT_Gold, "Position/Gold", true, false},
    {EPurchaseType::EPT_Crystal, "Position/Crystal", true, false},
};
using ContentCb = Callback<EPurchaseType, std::string, std::string, int>;

}  // namespace

PurchaseSuccessWindow::PurchaseSuccessWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::PurchaseSuccessTipRes;
    mResident = false;
}

// These are hooked here and not in OnAddListener because the enter event is itself what calls
// Show.
void PurchaseSuccessWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_PurchaseSuccessWindowEnter,
                             Callback<>(this, &PurchaseSuccessWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_PurchaseSuccessWindowExit,
                             Callback<>(this, &PurchaseSuccessWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageExit,
                             Callback<>(this, &PurchaseSuccessWindow::OnHomePageExit));
}

// The callbacks are built anew, so event, object and method must stay the same as in Init for the
// removal to match.
void PurchaseSuccessWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PurchaseSuccessWindowEnter,
                                Callback<>(this, &PurchaseSuccessWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PurchaseSuccessWindowExit,
                                Callback<>(this, &PurchaseSuccessWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageExit,
                                Callback<>(this, &PurchaseSuccessWindow::OnHomePageExit));
}

void PurchaseSuccessWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_PurchaseRuneSuccessWin,
                             ContentCb(this, &PurchaseSuccessWindow::UpdatePurchase));
}

void PurchaseSuccessWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PurchaseRuneSuccessWin,
                                ContentCb(this, &PurchaseSuccessWindow::UpdatePurchase));
}

void PurchaseSuccessWindow::InitWidget() {
    mChildren.Clear();
    for (const Panel& p : kPanels) {
        OneUIData d;
        d.ChildRoot = Child(p.path);
        engine::GameObject* root = d.ChildRoot.get();
        if (engine::GameObject* name = W::Find(root, "NameLabel"))
            d.NameLabel = name->GetComponent<engine::ui::Label>();
        if (p.count)
            if (engine::GameObject* num = W::Find(root, "NumLabel"))
                d.NumLabel = num->GetComponent<engine::ui::Label>();
        // The icon sprite sits on the panel's root itself, while the labels are looked up beneath
        // it.
        if (p.icon && root) d.IconSprite = root->GetComponent<engine::ui::Sprite>();
        mChildren.Set(p.kind, d);
    }
    m_CloseGO = Child("Black");
    W::OnClick(m_CloseGO.get(), [this](engine::GameObject*) { Hide(); });
}

void PurchaseSuccessWindow::UpdatePurchase(EPurchaseType kind, std::string name, std::string icon, int count) {
    // Hiding the whole set first clears the panel of an earlier event: a rune followed by gold
    // leaves just the gold panel visible.
    for (const auto& [k, d] : mChildren) W::SetShown(d.ChildRoot.get(), false);
    const OneUIData* d = mChildren.Find(kind);
    if (!d) return;
    W::SetShown(d->ChildRoot.get(), true);
    if (d->NameLabel) d->NameLabel->setText(name);
    if (d->IconSprite) d->IconSprite->setSpriteName(icon);
    // A count of 3 reads "x3".
    if (d->NumLabel) d->NumLabel->setText("x" + std::to_string(count));
}

}  // namespace Vantrel::View
