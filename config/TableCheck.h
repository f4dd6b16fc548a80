#pragma once
// The start-up check of the content: every table the client reads is read once, in the
// order the game would first need it, and each one that is missing, does not read (bad
// XML, a text that does not convert, a duplicate key) or holds no row is reported.
//
// Most tables are needed: without the skills, the heroes, the messages or the tutorial's
// steps the game fails later, far from the cause. A few may be missing by design, and
// their users then do without: the loading tips (no tip), the nickname parts (empty
// nicknames) and the preload and release lists (nothing warmed up or released).
//
// The tables stay read afterwards, as if the game had touched each of them, so the
// lookup hub's start-up read finds them filled.
#include <string>
#include <vector>

namespace Vantrel::ConfigCheck {

struct TableProblem {
    std::string path;    // "Config/SkillCfg"
    std::string reason;  // "is missing", "does not read: ...", "holds no row"
    bool required = true;
};

std::vector<TableProblem> CheckTables();

// "table Config/SkillCfg is missing"
std::string Describe(const TableProblem& problem);

}  // namespace Vantrel::ConfigCheck
