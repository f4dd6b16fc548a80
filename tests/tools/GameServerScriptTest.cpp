/*
 * Parses small scripts held in string literals and compares the listeners, variables and rules
 * they give, or the error text, with the expected ones; no socket is opened.
 * GameServerScript::Parse fills the script handed to it and returns false with a message when the
 * text is at fault. The message names and ids that rules and actions rely on are also looked up
 * straight in ProtocolCatalog.
 */
#include "tools/gameserver/GameServerScript.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

using Vantrel::Tools::GameServerScript;
using Vantrel::Tools::ProtocolCatalog;
using Vantrel::Tools::ScriptAction;

TEST(GameServerScriptTest, ReadsListenersVariablesRulesAndActions) {
    const std::string text = R"(
# a comment
listen login 0
listen gate 4567
set account "tester"     # quoted value
on login AskLogin once where { uin: "${account}" }
  send ServerBSAddr {
    serverinfo { ServerName: "One" ServerAddr: "127.0.0.1" ServerPort: ${gate.port} }
  }
  wait 250 ms
  wait 2 messages
  sendraw 5 08 01
  print got ${msg.uin}
  close
on gate connect
  end
on gate 16385
  send NotifyAltarBSIco@97 { altarid: 3 }
)";
    GameServerScript s;
    std::string error;
    // A failed parse ends the test here, and the ASSERT_EQ size checks below do the same before
    // the lists are indexed.
    ASSERT_TRUE(GameServerScript::Parse(text, s, error)) << error;
    ASSERT_EQ(s.listeners.size(), 2u);
    EXPECT_EQ(s.listeners[1].port, 4567);
    ASSERT_EQ(s.variables.size(), 1u);
    EXPECT_EQ(s.variables[0].second, "tester");
    ASSERT_EQ(s.rules.size(), 3u);

    const auto& login = s.rules[0];
    EXPECT_TRUE(login.once);
    // The rule names only the message AskLogin; the parser adds its id and its full type name from
    // the protocol.
    EXPECT_EQ(login.id, 40961);
    EXPECT_EQ(login.type->full_name(), "GCToLS.AskLogin");
    // Parsing keeps ${...} as written, here and in the print text below; values are put in when
    // the server runs the rule.
    EXPECT_NE(login.whereText.find("${account}"), std::string::npos);
    ASSERT_EQ(login.actions.size(), 6u);
    EXPECT_EQ(login.actions[0].kind, ScriptAction::Kind::Send);
    EXPECT_EQ(login.actions[0].id, 513);
    EXPECT_EQ(login.actions[1].kind, ScriptAction::Kind::WaitMs);
    EXPECT_EQ(login.actions[1].amount, 250);
    EXPECT_EQ(login.actions[2].kind, ScriptAction::Kind::WaitMessages);
    // The 5 is the message id and only the bytes after it are body, so "08 01" becomes a two-byte
    // string.
    EXPECT_EQ(login.actions[3].text, std::string("\x08\x01"));
    EXPECT_EQ(login.actions[4].text, "got ${msg.uin}");
    EXPECT_EQ(login.actions[5].kind, ScriptAction::Kind::Close);

    EXPECT_TRUE(s.rules[1].onConnect);
    EXPECT_EQ(s.rules[1].actions[0].kind, ScriptAction::Kind::End);
    // This rule was written with the number 16385, so here the lookup goes the other way, from id
    // to type.
    EXPECT_EQ(s.rules[2].type->full_name(), "GCToSS.AskPingSS");
    // The number after @ is the id the action carries.
    EXPECT_EQ(s.rules[2].actions[0].id, 97);
}

TEST(GameServerScriptTest, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"listen a 0\nsend AskRet {}", "line 2: an action needs a rule"},
        {"listen a 0\non b AskLogin", "line 2: no listener named b"},
        {"listen a 0\non a NoSuchMessage", "line 2: unknown message NoSuchMessage"},
        {"listen a 0\non a AskLogin\n  send AskRet { nosuchfield: 1 }", "line 3: the body does not read as GSToGC.AskRet"},
        {"listen a 0\non a AskLogin\n  send AskRet {\n askid: 1\n", "unbalanced braces"},
        {"listen a 0\non a AskLogin\n  wait 5 years", "line 3: wait takes ms or messages"},
        {"listen a 0\non a AskLogin\n  sendraw 5 0g", "not a hexadecimal byte"},
        {"listen a 70000", "line 1: listen takes a name and a port"},
        {"# nothing", "the script opens no listener"},
    };
    // A fresh script and error for each case, so a message left by one case cannot satisfy the
    // next.
    for (const Case& c : cases) {
        GameServerScript s;
        std::string error;
        EXPECT_FALSE(GameServerScript::Parse(c.text, s, error)) << c.text;
        // Matching a part of the message is enough, which is why some cases give only the words
        // after the line number.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(GameServerScriptTest, CatalogKnowsBothDirectionsById) {
    std::string error;
    // Both directions have a UserGameInfo: 46 when the server sends it, 8196 when the client does.
    // Looking in the wrong direction would give the wrong id.
    EXPECT_EQ(ProtocolCatalog::IdOf(ProtocolCatalog::FindNotice("GSToGC.UserGameInfo", error)), 46);
    EXPECT_EQ(ProtocolCatalog::IdOf(ProtocolCatalog::FindRequest("GCToCS.UserGameInfo", error)), 8196);
    EXPECT_EQ(ProtocolCatalog::RequestById(32770)->full_name(), "GCToBS.OneClinetLogin");
    // An id that no request has gives null, which callers must check before using the type.
    EXPECT_EQ(ProtocolCatalog::RequestById(12345), nullptr);
    // A record class has no id of its own.
    EXPECT_EQ(ProtocolCatalog::IdOf(ProtocolCatalog::FindNotice("SNSInfo", error)), -1);
}
