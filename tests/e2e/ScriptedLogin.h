#pragma once
// The login that the battle sessions' scripts share: login, balance and gate servers on
// 127.0.0.1, the account "tester" (Ranger, level 3, 5000 gold) and the ping answers. Each
// test appends the rules of its own battle.
#include <string>

namespace e2e {

inline const std::string kScriptedLogin = R"(
listen login 0
listen balance 0
listen gate 0
set token "demo-token"
on login AskLogin
  send ServerBSAddr { serverinfo { ServerName: "Vantrel One" ServerAddr: "127.0.0.1" ServerPort: ${balance.port} ServerState: 0 } }
on balance OneClinetLogin
  send ClinetLoginCheckRet { login_success: 1 }
  send AskGateAddressRet { ip: "127.0.0.1" port: ${gate.port} token: "${token}" user_name: "tester@gate" }
on gate Login
  send HeroList { heroid: 10001 heroid: 10002 heroid: 10003 timeDiff: 0 }
  send UserBaseInfo {
    guid: 1001 name: "tester" nickname: "Ranger" headid: 1 sex: 1
    curscore: 10 curdiamoand: 200 curgold: 5000 level: 3 vip_level: 1 vip_score: 20 cur_exp: 150
  }
  send NotifyCurGold { gold: 5000 }
  send NotifyCurDiamond { Diamond: 200 }
on gate AskPingSS
  send PingRet { time: ${msg.time} flag: 1 }
)";

}  // namespace e2e
