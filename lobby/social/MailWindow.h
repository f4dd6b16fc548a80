#pragma once
#include <cstddef>
// The mail window: the title list (new mails first), the open mail with its sender, date,
// text and attachments, and the button that takes the attachment. Opening a mail asks the
// server for its text unless the model has it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "lobby/social/MailModel.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class MailWindow : public BaseWindow {
public:
    // One title row.
    struct MailName {
        engine::Ref<engine::ui::Sprite> currMailSelect;
        engine::Ref<engine::ui::Label> currMailName;
        engine::Ref<engine::ui::Label> readedMailName;
        engine::Ref<engine::GameObject> objParent;
        std::int32_t currMailId = 0;
    };
    // The labels of the open mail.
    struct UIMail {
        engine::Ref<engine::ui::Label> mMailTitleTxt;
        engine::Ref<engine::ui::Label> mMailContentTxt;
        engine::Ref<engine::ui::Label> mMailCreateTimeTxt;
        engine::Ref<engine::ui::Label> mMailSenderTxt;
        engine::Ref<engine::ui::Grid> mGrid;
        engine::Ref<engine::GameObject> mCloseMailBtn;
    };
    // One item of an attachment description: kind, goods id and the count as shown.
    struct GiftItem {
        int kind = 0;
        int goodsId = 0;
        std::string count;
    };

    MailWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}

    // The title as a row shows it: a long middle part between "]" and "[" is cut to six
    // characters and "...".
    static std::string ShortTitle(const std::string& title);
    // The non-empty items of an attachment description, each as written.
    static std::vector<std::string> GiftItems(const std::string& gift);
    // One item read; none when it is not three fields with a decimal kind and goods id.
    static std::optional<GiftItem> ParseGift(const std::string& item);

    std::int32_t curtMailId = 0;
    std::shared_ptr<MailName> LastObj;
    engine::Ref<engine::GameObject> curtActiveObj;
    Dictionary<const engine::GameObject*, std::shared_ptr<MailName>> leftMailList;
    std::vector<engine::Ref<engine::GameObject>> GoldList;
    UIMail curMailObj;
    engine::Ref<engine::GameObject> mTemp;

    // The mails the title list shows, in the model's order (new ones first); a longer box is
    // cut there, as no player scrolls through more, and says so once for each size.
    static constexpr std::size_t kShownMails = 200;

private:
    void InitMailTitleListInfo();
    void AskMailInfo(engine::GameObject* row);
    void Select(const std::shared_ptr<MailName>& row);
    void UpdateMail(std::shared_ptr<GameEntity::MailData> mail);
    // The list changed: the title list is built again on the next frame, once.
    void ResetMail();
    void Redraw(unsigned parts) override;
    static constexpr unsigned kTitleList = 1;
    static constexpr unsigned kTitleLayout = 2;
    std::size_t mCutToldFor = 0;
    void ClearWindow();
    // Empties and hides the open mail.
    void ClearOpenMail();
    void ClearGifts();
    void AddGift(const std::string& item);
    void TakeGift();
    void Close();

    engine::Ref<engine::ui::Grid> mTitleGrid;
    engine::Ref<engine::GameObject> mPresents;
};

}  // namespace Vantrel::View
