/*
 * Runs the message manager on small tables and a widget layout written for each test, then steps
 * frames and reads back the widgets and the manager's counters. A table row's type picks the path:
 * type 1 replaces the single local tip at once, type 2 joins a queue that shows one message at a
 * time. The manager is a singleton that outlives each test, so the fixture hooks its shown
 * callback on the way in and drains it on the way out. Timings in the tests follow from the looks'
 * 2 s life.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/MsgInfoManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "testkit/GameUiFixture.h"

using Vantrel::MsgInfoManager;

namespace {

// Look 1: in 0.5 s, stay 1 s, out 0.5 s, with a frame. Look 2: the same without a frame.
std::string Look(int id, int frame, int fontSize = 20) {
    // Position, rotation, scale and alpha share the same 0.5 s in and out times, so with staytime
    // 1 a message lives 0.5 + 1 + 0.5 = 2 s. Changing one of these times shifts the steps the
    // tests below take.
    return "<info id=\"" + std::to_string(id) + "\"><color>255,255,255</color><font_size>" + std::to_string(fontSize) +
           "</font_size><effect>2</effect>"
           "<effect_color>0,0,0</effect_color><effect_distance>1,1</effect_distance>"
           "<position_start_in>0,-40,0</position_start_in><position_end_in>0,0,0</position_end_in>"
           "<position_time_in>0.5</position_time_in><position_start_out>0,0,0</position_start_out>"
           "<position_end_out>0,40,0</position_end_out><position_time_out>0.5</position_time_out>"
           "<rotation_start_in>0,0,0</rotation_start_in><rotation_end_in>0,0,0</rotation_end_in>"
           "<rotation_time_in>0.5</rotation_time_in><rotation_start_out>0,0,0</rotation_start_out>"
           "<rotation_end_out>0,0,0</rotation_end_out><rotation_time_out>0.5</rotation_time_out>"
           "<scale_start_in>1,1,1</scale_start_in><scale_end_in>1,1,1</scale_end_in>"
           "<scale_time_in>0.5</scale_time_in><scale_start_out>1,1,1</scale_start_out>"
           "<scale_end_out>1,1,1</scale_end_out><scale_time_out>0.5</scale_time_out>"
           "<alpha_start_in>0</alpha_start_in><alpha_end_in>255</alpha_end_in><alpha_time_in>0.5</alpha_time_in>"
           "<alpha_start_out>255</alpha_start_out><alpha_end_out>0</alpha_end_out>"
           "<alpha_time_out>0.5</alpha_time_out><if_frame>" +
           std::to_string(frame) + "</if_frame><staytime>1</staytime></info>";
}

// The effect is the id of a look row, which gives the message its font, timing and frame.
std::string Message(int id, int type, const std::string& text, int effect) {
    return "<info id=\"" + std::to_string(id) + "\"><type>" + std::to_string(type) + "</type><content>" + text +
           "</content><effect>" + std::to_string(effect) + "</effect><sound></sound></info>";
}

class MsgInfoManagerTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        WriteResource("Config/MsgSettingCfg.xml",
                      "<MsgSettingConfig>" + Look(1, 1) + Look(2, 0) + "</MsgSettingConfig>");
        // Rows 30 and 31 each fail for one reason: 30 has a valid look but type 4, 31 has a shown
        // type but names look 99, which has no row.
        WriteResource("Config/MsgCfg.xml", "<MsgCfg>" + Message(10, 1, "Tip one", 1) +
                                               Message(11, 1, "0123456789", 1) + Message(20, 2, "World A", 2) +
                                               Message(21, 2, "World B", 2) + Message(22, 2, "World C", 2) +
                                               Message(30, 4, "Hidden kind", 2) +
                                               Message(31, 1, "No look", 99) + "</MsgCfg>");
        WriteResource("Guis/JumpDigit.prefab",
                      "<Object name=\"JumpDigit\"><Object name=\"digitLable\"><Component type=\"Label\"/>"
                      "<Object name=\"frame\"><Component type=\"Sprite\"/></Object></Object></Object>");
        // The callback captures this fixture while the manager lives on, so TearDown must clear
        // it.
        mgr.onMsgShown = [this](const MsgConfigInfo& row) { shown.push_back(row.content); };
    }
    void TearDown() override {
        // Cleared before the drain, so waiting messages that come up during it are not recorded.
        // The 10 s cover the longest queue here, three messages of 2 s.
        mgr.onMsgShown = nullptr;
        // Let a world message on screen finish so the next test starts with none.
        StepFor(10);
        GameUiFixture::TearDown();
    }
    MsgInfoManager& mgr = MsgInfoManager::Instance();
    // Contents in the order they were shown, not asked for: a waiting world message is missing
    // until its turn.
    std::vector<std::string> shown;
};

TEST_F(MsgInfoManagerTest, IdsWithoutARowALookOrAShownKindShowNothing) {
    for (int id : {999, 30, 31}) mgr.ShowMsg(id);
    mgr.ShowMsg(nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(mgr.WaitingWorldMsgCount(), 0u);
    EXPECT_FALSE(mgr.IsWorldMsgOnScreen());
}

TEST_F(MsgInfoManagerTest, ALocalTipReusesOneWidgetUnderTheUiCameraAndHidesAtItsEnd) {
    mgr.ShowMsg(10);
    mgr.ShowMsg(11);  // replaces the first at once
    EXPECT_EQ(shown, (std::vector<std::string>{"Tip one", "0123456789"}));
    MsgInfoManager::Msg* tip = mgr.LocalMsg();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->root);
    EXPECT_EQ(tip->root->transform()->parent(), UiCamera());
    EXPECT_EQ(tip->Content->text(), "0123456789");
    EXPECT_EQ(tip->Content->depth(), 100);
    EXPECT_EQ(tip->Content->fontSize(), 20);
    // 10 characters at size 20 with a frame: 20 * 10 + 80 by 20 + 15.
    EXPECT_EQ(tip->frame->width(), 280);
    EXPECT_EQ(tip->frame->height(), 35);
    EXPECT_TRUE(tip->frame->gameObject()->activeSelf());
    engine::GameObject* root = tip->root.get();

    // The in phase ends at 0.5 s and the stay at 1.5 s, so at 1.0 s the table's alpha of 255 reads
    // as a full 1.0.
    StepFor(1.0);  // in phase done, staying
    EXPECT_TRUE(root->activeSelf());
    EXPECT_NEAR(tip->Content->alpha(), 1.0f, 1e-4);
    // 2.2 s in all, past the 2 s life.
    StepFor(1.2);  // stay and out phase done
    EXPECT_FALSE(root->activeSelf());
    mgr.ShowMsg(10);
    EXPECT_EQ(mgr.LocalMsg()->root.get(), root);  // the same widget again
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(MsgInfoManagerTest, TheFrameOfTheLargestFontSizeATableCanGiveStopsAtTheLargestSize) {
    WriteResource("Config/MsgSettingCfg.xml",
                  "<MsgSettingConfig>" + Look(1, 1, std::numeric_limits<int>::max()) + "</MsgSettingConfig>");
    // Ten characters at this size would need max * 10 + 80 by max + 15, both beyond int, so width
    // and height each stop at the int maximum.
    mgr.ShowMsg(11);
    ASSERT_EQ(shown, std::vector<std::string>{"0123456789"});
    MsgInfoManager::Msg* tip = mgr.LocalMsg();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->frame->width(), std::numeric_limits<int>::max());
    EXPECT_EQ(tip->frame->height(), std::numeric_limits<int>::max());
}

TEST_F(MsgInfoManagerTest, WorldMessagesShowOneAfterAnother) {
    mgr.ShowMsg(20);
    mgr.ShowMsg(21);
    mgr.ShowMsg(22);
    EXPECT_EQ(shown, std::vector<std::string>{"World A"});
    EXPECT_EQ(mgr.WaitingWorldMsgCount(), 2u);
    // Just short of A's 2 s life, so B must still wait.
    StepFor(1.9);
    EXPECT_EQ(shown.size(), 1u);
    StepFor(0.3);  // A ended after 0.5 + 1 + 0.5 s
    EXPECT_EQ(shown, (std::vector<std::string>{"World A", "World B"}));
    StepFor(2.2);
    EXPECT_EQ(shown, (std::vector<std::string>{"World A", "World B", "World C"}));
    StepFor(2.2);
    EXPECT_FALSE(mgr.IsWorldMsgOnScreen());
    // Each world message had its own widget, destroyed at its end.
    Step();
    int left = 0;
    for (auto* child : UiCamera()->children())
        if (child->gameObject()->name() == "JumpDigit(Clone)" && child->gameObject()->activeSelf()) ++left;
    EXPECT_EQ(left, 0);
}

TEST_F(MsgInfoManagerTest, AWorldMessageWhoseLayoutCannotBeMadeIsDroppedAndTheQueueGoesOn) {
    WriteResource("Guis/JumpDigit.prefab", "<Object name=\"JumpDigit\"><Object");  // broken
    mgr.ShowMsg(20);
    mgr.ShowMsg(21);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(mgr.IsWorldMsgOnScreen());
    EXPECT_EQ(mgr.WaitingWorldMsgCount(), 0u);
    // No frame sprite in this layout: look 2 has its frame off, so the label alone is enough. The
    // message after it shows that the failed load is not remembered.
    WriteResource("Guis/JumpDigit.prefab",
                  "<Object name=\"JumpDigit\"><Object name=\"digitLable\"><Component type=\"Label\"/></Object></Object>");
    mgr.ShowMsg(22);
    EXPECT_EQ(shown, std::vector<std::string>{"World C"});
}

}  // namespace
