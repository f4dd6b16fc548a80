// Long lists in the lobby windows: however many notices arrive in a frame, a window builds
// its rows once, on the next frame, and what it shows then is what the last notice says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GSToGC.pb.h"
#include "lobby/LobbyFixture.h"
#include "lobby/social/MailCtrl.h"
#include "lobby/social/MailModel.h"
#include "net/NetCodec.h"
#include "testkit/LogCapture.h"

namespace lobbytest {
namespace {

using Vantrel::Model::MailModel;

class ListWindowsTest : public LobbyFixture {
protected:
    void TearDown() override {
        MailModel::Instance().Clear();
        LobbyFixture::TearDown();
    }
    // The notice as the network manager hands a received frame to the protocol controller.
    template <class M>
    static void Receive(int id, M& msg) {
        const std::string body = Vantrel::Network::NetCodec::Encode(msg);
        CGLCtrl_GameLogic::Instance().HandleNetMsg({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()},
                                                   id);
    }
    static int Children(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        return go ? go->transform()->childCount() : -1;
    }
    // The names of the first `n` children, in order.
    static std::vector<std::string> FirstRows(const std::string& path, int n) {
        std::vector<std::string> out;
        engine::GameObject* go = UiDriver::Find(path);
        for (int i = 0; go && i < n && i < go->transform()->childCount(); ++i)
            out.push_back(go->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    testkit::LogCapture log;
};

const std::string kMailRows = "Mails(Clone)/MailList/Panel/Grid";

TEST_F(ListWindowsTest, TheMailListIsBuiltOnceAFrameHoweverManyNoticesChangeIt) {
    constexpr int kMails = 3000;
    GSToGC::NotifyMailList list;
    for (int id = 1; id <= kMails; ++id) {
        auto* m = list.add_maillist();
        m->set_mailid(id);
        m->set_mailtitle("Mail " + std::to_string(id));
        m->set_mailstate(id % 2 ? GSToGC::eMailState_New : GSToGC::eMailState_Look);
    }
    Receive(134, list);
    Vantrel::Ctrl::MailCtrl::Instance().Enter();
    Tick();
    ASSERT_EQ(Children(kMailRows), kMails);
    log.Clear();

    // A frame of removals and marks: the newest mails go or turn old.
    for (int id : {kMails - 1, kMails - 3}) {
        GSToGC::DelAndSortMail d;
        d.set_mailid(id);
        d.set_mailiddel(true);
        Receive(136, d);
    }
    GSToGC::DelAndSortMail mark;
    mark.set_mailid(kMails - 5);
    mark.set_mailiddel(false);
    Receive(136, mark);
    GSToGC::NotifyMailRet refused;
    refused.set_mailid(kMails - 7);
    Receive(601, refused);
    Tick();
    EXPECT_EQ(log.Count("------InitWidget-------------"), 1);
    EXPECT_EQ(Children(kMailRows), kMails - 3);
    EXPECT_EQ(FirstRows(kMailRows, 2), (std::vector<std::string>{std::to_string(kMails - 9), std::to_string(kMails - 11)}));
    EXPECT_TRUE(Shown(kMailRows + "/" + std::to_string(kMails - 9) + "/Highlight"));
    // The next frame has nothing to build again.
    Tick();
    EXPECT_EQ(log.Count("------InitWidget-------------"), 1);
}

}  // namespace
}  // namespace lobbytest
