/*
 * Shows the mail box: a title row for each mail the model lists, up to kShownMails, and the text
 * and attachments of the selected one. Select records the chosen id in curtMailId, and the text is
 * then asked for through MailCtrl. It comes back as an event to UpdateMail, which shows it only if
 * its id is still curtMailId. A change of the list just marks it dirty; Redraw later destroys the
 * rows, builds them from MailModel again and asks for the text of the newly selected mail.
 */
#include "lobby/social/MailWindow.h"

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "lobby/social/MailCtrl.h"
#include "lobby/social/RowWidgets.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

using GameEntity::EMailCurtState;
using GameEntity::MailData;
using Model::MailModel;
using rows::Comp;
using rows::SetShown;

namespace {

// Both the shortest middle part that gets cut and the length it is cut to, counted in UTF-16
// units. It must stay above zero, as the replacing loop of ShortTitle would not end on an empty
// middle.
constexpr std::size_t kShownMiddle = 6;

// A label the layout lacks is skipped, so that the others are still filled.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// The atlas of hero portraits, carried by the root of its own small layout.
std::string HeroPortraitAtlas() {
    // The portrait layout is loaded only to read the atlas name from its root sprite; nothing is
    // added to the scene. If the unit, the prefab or the sprite is not there, the name is empty.
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(GameDefine::GameConstDefine::LoadDailyHeroIcon,
                                                                      Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit ? unit->AssetAs<engine::PrefabAsset>() : nullptr;
    auto* sprite = prefab && prefab->root ? prefab->root->GetComponent<engine::ui::Sprite>() : nullptr;
    return sprite ? sprite->atlas() : std::string();
}

}  // namespace

MailWindow::MailWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadMailGUI;
    mResident = false;
}

// These three listeners open and close the window, so they are held apart from those of
// OnAddListener, which serve its content. Leaving the lobby closes it as the exit event does.
void MailWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_MailEnter, Callback<>(this, &MailWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_MailExit, Callback<>(this, &MailWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MailWindow::Hide));
}

// Each callback is built anew here, so event, object and method must be the same as in Init for
// the listener to be found.
void MailWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MailEnter, Callback<>(this, &MailWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MailExit, Callback<>(this, &MailWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MailWindow::Hide));
}

void MailWindow::InitWidget() {
    // A layout destroyed with the scene's objects leaves records of rows that are gone.
    RealseWidget();
    mTemp = Child("MailIntroduction");
    curMailObj.mMailTitleTxt = ChildComponent<engine::ui::Label>("MailIntroduction/Scroll View/Table/Title");
    curMailObj.mMailContentTxt = ChildComponent<engine::ui::Label>("MailIntroduction/Scroll View/Table/Content");
    curMailObj.mMailCreateTimeTxt = ChildComponent<engine::ui::Label>("MailIntroduction/Scroll View/Table/PublishDate");
    curMailObj.mMailSenderTxt = ChildComponent<engine::ui::Label>("MailIntroduction/Scroll View/Table/Sender");
    curMailObj.mGrid = ChildComponent<engine::ui::Grid>("MailIntroduction/Scroll View/Table/Presents/Grid");
    curMailObj.mCloseMailBtn = Child("Button");
    mPresents = Child("MailIntroduction/Scroll View/Table/Presents");
    mTitleGrid = ChildComponent<engine::ui::Grid>("MailList/Panel/Grid");
    if (engine::GameObject* take = curMailObj.mCloseMailBtn.get())
        engine::ui::EventListener::Get(take)->onClick.Add([this](engine::GameObject*) { TakeGift(); });
    if (engine::GameObject* close = Child("CloseBtn"))
        engine::ui::EventListener::Get(close)->onClick.Add([this](engine::GameObject*) { Close(); });
    curtMailId = 0;
    LastObj.reset();
    SetShown(mTemp.get(), false);
    SetShown(mPresents.get(), false);
    // Comes last because it selects a row, and Select empties the labels and hides the panels
    // looked up above.
    InitMailTitleListInfo();
}

// Only the records are dropped; no object is destroyed here, unlike in ClearWindow. With
// curtMailId at 0, OnAddListener asks for no text until a row has been selected.
void MailWindow::RealseWidget() {
    leftMailList.Clear();
    GoldList.clear();
    LastObj.reset();
    curtActiveObj.reset();
    curtMailId = 0;
}

void MailWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_UpdateMailInfo,
                             Callback<std::shared_ptr<MailData>>(this, &MailWindow::UpdateMail));
    EventCenter::AddListener(EGameEvent::eGameEvent_UpdateMailList, Callback<>(this, &MailWindow::ResetMail));
    // The selected mail's text is asked for once the window listens: a text the model already
    // holds is announced at once and would be missed before.
    if (curtMailId > 0) Ctrl::MailCtrl::Instance().GetMailContent(curtMailId);
}

void MailWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateMailInfo,
                                Callback<std::shared_ptr<MailData>>(this, &MailWindow::UpdateMail));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateMailList, Callback<>(this, &MailWindow::ResetMail));
}

// ---------------------------------------------------------------- titles and attachments

std::string MailWindow::ShortTitle(const std::string& title) {
    // The middle lies between the first ']' and the last '['. For "[b]ABCDEFGH[/b]" these stand at
    // 2 and 11, so the length is 11 - 2 - 1 = 8 and the result is "[b]ABCDEF...[/b]". Working in
    // UTF-16 lets a character of several UTF-8 bytes, such as a Chinese one, count as one and stay
    // whole.
    const std::u16string t = engine::text::ToUtf16(title);
    const std::size_t close = t.find(u']');
    const std::size_t open = t.rfind(u'[');
    const long long i = close == std::u16string::npos ? -1 : static_cast<long long>(close);
    const long long j = open == std::u16string::npos ? -1 : static_cast<long long>(open);
    const long long length = j - i - 1;
    // Without brackets both positions are -1 and the length is -1 - (-1) - 1 = -1, so a plain
    // title comes back as it is. The same holds when the last '[' stands before the first ']'.
    if (length < 0) return title;
    const std::u16string middle = t.substr(static_cast<std::size_t>(i + 1), static_cast<std::size_t>(length));
    // This also turns away an empty middle, which find would meet again at the same place without
    // end.
    if (middle.size() < kShownMiddle) return title;
    const std::u16string cut = middle.substr(0, kShownMiddle) + u"...";
    std::u16string out;
    // Replaces each occurrence of the middle in the title, not just the one between the brackets.
    // The search goes on behind the replaced part, so text already cut is not looked at again.
    for (std::size_t at = 0;;) {
        const std::size_t hit = t.find(middle, at);
        if (hit == std::u16string::npos) {
            out.append(t, at, std::u16string::npos);
            break;
        }
        out.append(t, at, hit - at);
        out += cut;
        at = hit + middle.size();
    }
    return engine::text::ToUtf8(out);
}

// Empty pieces are dropped, so a closing or doubled '|' gives no item: "1,0,50||2,0,5|" yields
// two. An empty description yields none, and the presents panel then stays hidden.
std::vector<std::string> MailWindow::GiftItems(const std::string& gift) {
    std::vector<std::string> items;
    for (std::string& item : engine::text::Split(gift, '|'))
        if (!item.empty()) items.push_back(std::move(item));
    return items;
}

std::optional<MailWindow::GiftItem> MailWindow::ParseGift(const std::string& item) {
    const std::vector<std::string> fields = engine::text::Split(item, ',');
    // "3,120004,2" becomes kind 3, goods id 120004 and count "2". The count stays text because it
    // is only put on a label, so it is not checked to be a number.
    if (fields.size() != 3) return std::nullopt;
    const auto kind = engine::text::ParseInt32(fields[0]);
    const auto goods = engine::text::ParseInt32(fields[1]);
    if (!kind || !goods) return std::nullopt;
    return GiftItem{*kind, *goods, fields[2]};
}

// Hides the whole presents panel too; the first AddGift that follows shows it again.
void MailWindow::ClearGifts() {
    engine::DestroyImmediateLastFirst(GoldList);
    GoldList.clear();
    SetShown(mPresents.get(), false);
}

void MailWindow::AddGift(const std::string& item) {
    engine::ui::Grid* grid = curMailObj.mGrid.get();
    if (!grid) return;
    SetShown(mPresents.get(), true);
    engine::GameObject* icon =
        LoadUiResource::AddChildObject(grid->transform(), GameDefine::GameConstDefine::LoadMailAttachGUI);
    if (!icon) return;
    // Recorded before the item is parsed, so that ClearGifts also destroys the icon of an item
    // that turns out unreadable.
    GoldList.emplace_back(icon);
    const std::optional<GiftItem> gift = ParseGift(item);
    if (!gift) {
        Debugger::LogError("the error mail gift str:" + item);
        return;
    }
    auto* sprite = icon->GetComponent<engine::ui::Sprite>();
    std::optional<std::string> name;
    const int id = gift->goodsId;
    // Kinds 1 and 2 have a fixed sprite and ignore the goods id. For other kinds the range of the
    // id picks the config table: 120004 is looked up among the runes, 110001 among the hero skins.
    // Only heroes change the atlas as well, since their portraits lie in another one.
    if (gift->kind == 2) {
        name = "10";
    } else if (gift->kind == 1) {
        name = "9";
    } else if (id >= 100001 && id <= 109999) {
        if (const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(id)) {
            if (sprite) sprite->setAtlas(HeroPortraitAtlas());
            name = row->DefaultIcon;
        }
    } else if (id >= 120001 && id <= 129999) {
        if (const RuneConfigInfo* row = ConfigReader::GetRuneFromID(static_cast<std::uint32_t>(id))) name = row->Icon;
    } else if (id >= 110001 && id <= 119999) {
        if (const HeroSkinConfigInfo* row = ConfigReader::GetHeroSkinInfo(id)) name = row->Icon;
    } else if (id >= 130001 && id <= 139999) {
        if (const OtherItemConfigInfo* row = ConfigReader::GetOtherItemInfo(static_cast<std::uint32_t>(id)))
            name = row->icon;
    }
    // An id outside the ranges or without a config row leaves the icon as its layout made it, with
    // no count set.
    if (!name) return;
    if (sprite) sprite->setSpriteName(*name);
    if (auto* label = Comp<engine::ui::Label>(icon, "Label")) label->setText(gift->count);
}

// ---------------------------------------------------------------- the list

void MailWindow::InitMailTitleListInfo() {
    const auto& list = MailModel::Instance().mailList;
    if (list.empty() || !mTitleGrid) return;
    std::shared_ptr<MailName> selected;
    // The size last warned about is remembered because the list is rebuilt on each change: 250
    // mails are reported once, and again only after another size above the limit was reported.
    if (list.size() > kShownMails && list.size() != mCutToldFor) {
        engine::Log::Warning("the mail list holds " + std::to_string(list.size()) + " mails; the first " +
                             std::to_string(kShownMails) + " are shown");
        mCutToldFor = list.size();
    }
    std::size_t shown = 0;
    for (const auto& [id, mail] : list) {
        if (shown++ == kShownMails) break;
        engine::GameObject* go =
            LoadUiResource::AddChildObject(mTitleGrid->transform(), GameDefine::GameConstDefine::LoadMailTitleGUI);
        if (!go) return;
        // Named after the mail id, so that every row has its own path.
        go->setName(std::to_string(id));
        auto row = std::make_shared<MailName>();
        row->objParent = go;
        row->currMailId = id;
        row->currMailSelect = Comp<engine::ui::Sprite>(go, "Highlight");
        row->currMailName = Comp<engine::ui::Label>(go, "Name");
        row->readedMailName = Comp<engine::ui::Label>(go, "NameRead");
        const std::string title = ShortTitle(mail->mailTitle);
        SetText(row->currMailName, title);
        SetText(row->readedMailName, title);
        const bool isNew = mail->mailCurtState == EMailCurtState::eMailState_New;
        if (row->currMailName) row->currMailName->gameObject()->SetActive(isNew);
        if (row->readedMailName) row->readedMailName->gameObject()->SetActive(!isNew);
        if (row->currMailSelect) row->currMailSelect->gameObject()->SetActive(false);
        engine::ui::EventListener::Get(go)->onClick.Add([this](engine::GameObject* clicked) { AskMailInfo(clicked); });
        // The row object is the key, so that a click, which brings just the object, leads back to
        // the mail id.
        leftMailList.Add(go, row);
        // The first row is the fallback. After it only a new mail with an id at least as high
        // takes over: for new 9, new 7, old 12 the choice stays 9, as 7 is lower and 12 is not
        // new.
        if (!selected || (isNew && id >= selected->currMailId)) selected = row;
    }
    Select(selected);
    mTitleGrid->Reposition();
}

void MailWindow::Select(const std::shared_ptr<MailName>& row) {
    if (!row) return;
    if (LastObj && LastObj->currMailSelect) LastObj->currMailSelect->gameObject()->SetActive(false);
    if (row->currMailSelect) row->currMailSelect->gameObject()->SetActive(true);
    // What another mail showed goes, so that a text that never arrives leaves no stale one.
    if (row->currMailId != curtMailId) ClearOpenMail();
    curtMailId = row->currMailId;
    LastObj = row;
    curtActiveObj = row->objParent;
}

void MailWindow::AskMailInfo(engine::GameObject* go) {
    auto* found = leftMailList.Find(go);
    if (!found) return;
    // The selection must change before the text is asked for. A text the model holds is announced
    // during the call, and UpdateMail would drop it if curtMailId still named the earlier mail.
    Select(*found);
    Ctrl::MailCtrl::Instance().GetMailContent(curtMailId);
    if (mTitleGrid) mTitleGrid->Reposition();
}

void MailWindow::UpdateMail(std::shared_ptr<MailData> mail) {
    ClearGifts();
    // The title list is laid out again with the next frame's redraw, once however many texts
    // arrive.
    MarkDirty(kTitleLayout);
    // A null mail means the id is no longer listed. Another id is a late answer: after clicks on
    // mail 5 and then 7, the text of 5 may arrive while 7 is selected and must not appear under
    // it.
    if (!mail || mail->MailId != curtMailId) {
        if (curMailObj.mGrid) curMailObj.mGrid->Reposition();
        return;
    }
    SetText(curMailObj.mMailSenderTxt, mail->mailSender);
    SetText(curMailObj.mMailTitleTxt, mail->mailTitle);
    SetText(curMailObj.mMailContentTxt, mail->mailContent.value_or(""));
    SetText(curMailObj.mMailCreateTimeTxt, mail->mailCreateTime);
    SetShown(mTemp.get(), true);
    for (const std::string& item : GiftItems(mail->mailGift)) AddGift(item);
    if (curMailObj.mGrid) curMailObj.mGrid->Reposition();
}

// The row objects are destroyed while leftMailList still holds them, then the records go. The
// selection is lost too, so the list built next chooses a row afresh.
void MailWindow::ClearWindow() {
    std::vector<engine::GameObject*> rows;
    rows.reserve(leftMailList.Count());
    for (const auto& [go, row] : leftMailList) rows.push_back(row->objParent.get());
    engine::DestroyImmediateLastFirst(rows);
    leftMailList.Clear();
    LastObj.reset();
    curtActiveObj.reset();
    curtMailId = 0;
    ClearOpenMail();
}

void MailWindow::ClearOpenMail() {
    SetText(curMailObj.mMailTitleTxt, "");
    SetText(curMailObj.mMailContentTxt, "");
    SetText(curMailObj.mMailCreateTimeTxt, "");
    SetText(curMailObj.mMailSenderTxt, "");
    ClearGifts();
    SetShown(mTemp.get(), false);
}

void MailWindow::ResetMail() { MarkDirty(kTitleList); }

// The two parts are separate bits and may both be set. Rows are rebuilt here rather than in the
// event handler, so several list changes before a redraw cost one rebuild.
void MailWindow::Redraw(unsigned parts) {
    if (parts & kTitleList) {
        engine::Log::Debug("------InitWidget-------------");
        ClearWindow();
        // Building the list lays it out.
        InitMailTitleListInfo();
        if (curtMailId > 0) Ctrl::MailCtrl::Instance().GetMailContent(curtMailId);
    } else if ((parts & kTitleLayout) && mTitleGrid) {
        mTitleGrid->Reposition();
    }
}

// The id is tested before the guard, so a press with no mail selected does not use the guard up.
void MailWindow::TakeGift() {
    engine::Log::Debug("-----------AskCloseOrGetMailGift--------------" + std::to_string(curtMailId));
    // The attachment is taken once: a second press waits for the server's answer.
    if (curtMailId > 0 && PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskGetMailGift))
        Ctrl::MailCtrl::Instance().CloseOrGetMailGift(curtMailId);
}

void MailWindow::Close() { Hide(); }

}  // namespace Vantrel::View
