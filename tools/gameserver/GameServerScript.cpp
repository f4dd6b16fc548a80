/*
 * Turns the text of a server script into listeners, variables and rules with their actions, and
 * refuses text that could not run. Parse gathers lines into statements by brace balance, then
 * either stores a setting itself or hands the statement to the rule or action parser. Those look
 * message classes up in two catalogues built from the linked protobuf descriptors, one for what
 * clients send and one for what the server sends. Bodies are test-parsed here but kept as text
 * with their ${...} in place. Order matters in a script: a listener comes before its rules, and an
 * action belongs to the last rule above it. Failures return false with a reason in the error
 * string.
 */
#include "tools/gameserver/GameServerScript.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "BSToGC.pb.h"
#include "GCToBS.pb.h"
#include "GCToCS.pb.h"
#include "GCToLS.pb.h"
#include "GCToSS.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"

namespace Vantrel::Tools {

namespace gp = google::protobuf;

// Declared outside the unnamed namespace because CheckBody calls it before its definition. A
// declaration inside would name a different function with internal linkage.
bool ParseText(const std::string& text, gp::Message& out, std::string& error);

namespace {

// The message classes of some families, by short and by full name.
struct Family {
    std::map<std::string, const gp::Descriptor*> byFull;
    std::map<std::string, std::vector<const gp::Descriptor*>> byShort;
    // Holds only classes for which IdOf finds an id, so a class without one can be reached by name
    // alone.
    std::map<std::int32_t, const gp::Descriptor*> byId;
};

// Registers top-level messages only; nested ones are not visited. The descriptors belong to
// protobuf's generated pool, so the plain pointers need no owner.
void AddFile(Family& f, const gp::FileDescriptor* file) {
    for (int i = 0; i < file->message_type_count(); ++i) {
        const gp::Descriptor* d = file->message_type(i);
        f.byFull[d->full_name()] = d;
        f.byShort[d->name()].push_back(d);
        const std::int32_t id = ProtocolCatalog::IdOf(d);
        // The first class of an id is the one its frames carry.
        if (id >= 0 && !f.byId.count(id)) f.byId[id] = d;
    }
}

// Built on first use and constant afterwards. One class per file is enough to reach that file's
// descriptor. The order of the AddFile calls counts: when two files use the same id, byId keeps
// the class from the earlier one.
const Family& Requests() {
    static const Family f = [] {
        Family r;
        AddFile(r, GCToLS::AskLogin::descriptor()->file());
        AddFile(r, GCToBS::OneClinetLogin::descriptor()->file());
        AddFile(r, GCToCS::Login::descriptor()->file());
        AddFile(r, GCToSS::AskPingSS::descriptor()->file());
        return r;
    }();
    return f;
}

const Family& Notices() {
    static const Family f = [] {
        Family r;
        AddFile(r, LSToGC::LoginResult::descriptor()->file());
        AddFile(r, BSToGC::AskGateAddressRet::descriptor()->file());
        AddFile(r, GSToGC::AskRet::descriptor()->file());
        return r;
    }();
    return f;
}

// The full name is tried first, so a qualified name settles a clash between families. A short name
// shared by several classes is refused rather than guessed, and the error shows the first two
// candidates.
const gp::Descriptor* Find(const Family& f, const std::string& name, std::string& error) {
    if (auto it = f.byFull.find(name); it != f.byFull.end()) return it->second;
    auto it = f.byShort.find(name);
    if (it == f.byShort.end()) {
        error = "unknown message " + name;
        return nullptr;
    }
    if (it->second.size() > 1) {
        error = "message name " + name + " is ambiguous; write it with its family (" + it->second[0]->full_name() +
                ", " + it->second[1]->full_name() + ")";
        return nullptr;
    }
    return it->second.front();
}

std::string Trim(const std::string& s) {
    // The casts matter: std::isspace is undefined for negative values, which bytes of 0x80 and
    // above become where char is signed. All-blank text leaves b equal to e and gives an empty
    // string.
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Removes a comment ('#' outside quotes) and reports the brace balance of what is left.
std::string StripComment(const std::string& line, int& braces) {
    // Quote state starts afresh on each call, while braces is added to and never reset, so a
    // caller can carry the balance over many lines. For example, a { b: "x}" } # } leaves the
    // balance unchanged: the quoted brace and the one after '#' are not counted.
    bool quoted = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Skips the escaped character, so \" inside a string does not end it.
            if (c == '\\') ++i;
            else if (c == quote) quoted = false;
            continue;
        }
        if (c == '"' || c == '\'') {
            quoted = true;
            quote = c;
        } else if (c == '#') {
            return line.substr(0, i);
        } else if (c == '$' && i + 1 < line.size() && line[i + 1] == '{') {
            // A variable's braces are not a body's.
            const std::size_t close = line.find('}', i + 2);
            if (close == std::string::npos) return line;
            i = close;
        } else if (c == '{') {
            ++braces;
        } else if (c == '}') {
            --braces;
        }
    }
    return line;
}

// Splits "head { body }" into the head words and the body between the outer braces.
bool SplitBody(const std::string& stmt, std::string& head, std::string& body, bool& hasBody, std::string& error) {
    // A brace right after '$' opens a variable, not a body, so print ${n} has no body and stays
    // whole in head.
    std::size_t open = stmt.find('{');
    while (open != std::string::npos && open > 0 && stmt[open - 1] == '$') open = stmt.find('{', open + 1);
    hasBody = open != std::string::npos;
    if (!hasBody) {
        head = stmt;
        body.clear();
        return true;
    }
    const std::size_t close = stmt.rfind('}');
    // A balance of zero does not prove the order: "} {" sums to zero, yet here close is 0 and open
    // is 2.
    if (close == std::string::npos || close < open) {
        error = "unbalanced braces";
        return false;
    }
    if (!Trim(stmt.substr(close + 1)).empty()) {
        error = "text after the closing brace";
        return false;
    }
    head = stmt.substr(0, open);
    body = stmt.substr(open + 1, close - open - 1);
    return true;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool ParseInt(const std::string& s, std::int64_t& out) {
    if (s.empty()) return false;
    std::size_t used = 0;
    // std::stoll throws both on text without a number and on overflow, and either counts as not an
    // integer. It also stops quietly at the first odd character, so "80x" gives used 2 against a
    // size of 3 and is refused below.
    try {
        out = std::stoll(s, &used, 10);
    } catch (...) {
        return false;
    }
    return used == s.size();
}

// Checks that a body parses as the class, with every ${...} standing in as 0.
bool CheckBody(const gp::Descriptor* type, const std::string& body, std::string& error) {
    std::string text;
    if (!SubstituteVariables(
            body, [](const std::string&, std::string& v) { v = "0"; return true; }, text, error))
        return false;
    // The factory keeps the prototype; New() returns a separate message that the caller must free,
    // hence the unique_ptr. The message is dropped after the check.
    std::unique_ptr<gp::Message> msg(gp::MessageFactory::generated_factory()->GetPrototype(type)->New());
    std::string why;
    if (!ParseText(text, *msg, why)) {
        error = "the body does not read as " + type->full_name() + ": " + why;
        return false;
    }
    return true;
}

// Expects a statement already stripped of comments, and a newly constructed action, since sendraw
// appends to a.text.
bool ParseActionStatement(const std::string& stmt, ScriptAction& a, std::string& error) {
    std::string head, body;
    bool hasBody = false;
    if (!SplitBody(stmt, head, body, hasBody, error)) return false;
    const std::vector<std::string> w = Words(head);
    if (w.empty()) {
        error = "empty action";
        return false;
    }
    const std::string& verb = w[0];
    if (verb == "send") {
        if (w.size() != 2) {
            error = "send takes one message name";
            return false;
        }
        std::string name = w[1];
        std::int32_t id = -1;
        // An id after '@' overrides the class's own. "Name@12" looks up Name and sends it as 12;
        // without the suffix id stays -1 and IdOf decides. Cutting the suffix off must come before
        // the lookup, which knows bare names only.
        if (const std::size_t at = name.find('@'); at != std::string::npos) {
            std::int64_t v = 0;
            if (!ParseInt(name.substr(at + 1), v)) {
                error = "bad id in " + name;
                return false;
            }
            id = static_cast<std::int32_t>(v);
            name = name.substr(0, at);
        }
        a.kind = ScriptAction::Kind::Send;
        a.type = ProtocolCatalog::FindNotice(name, error);
        if (!a.type) return false;
        a.id = id >= 0 ? id : ProtocolCatalog::IdOf(a.type);
        if (a.id < 0) {
            error = a.type->full_name() + " has no id of its own; write it as " + name + "@ID";
            return false;
        }
        a.text = body;
        // A send without a body arrives here with empty text and is checked as an empty message.
        return CheckBody(a.type, body, error);
    }
    if (hasBody) {
        error = verb + " takes no body";
        return false;
    }
    if (verb == "sendraw") {
        std::int64_t id = 0;
        if (w.size() < 2 || !ParseInt(w[1], id)) {
            error = "sendraw takes an id and hexadecimal bytes";
            return false;
        }
        // Joining the words lets the digits be grouped freely: "0a ff" and "0aff" both give two
        // bytes. The even length checked next guarantees that each substr below has two
        // characters.
        std::string hex;
        for (std::size_t i = 2; i < w.size(); ++i) hex += w[i];
        if (hex.size() % 2 != 0) {
            error = "odd number of hexadecimal digits";
            return false;
        }
        a.kind = ScriptAction::Kind::SendRaw;
        a.id = static_cast<std::int32_t>(id);
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const std::string byte = hex.substr(i, 2);
            // std::stoi alone would be too lenient: it takes a sign, so "+5" would pass as the
            // byte 5.
            if (!std::isxdigit(static_cast<unsigned char>(byte[0])) || !std::isxdigit(static_cast<unsigned char>(byte[1]))) {
                error = "not a hexadecimal byte: " + byte;
                return false;
            }
            a.text.push_back(static_cast<char>(std::stoi(byte, nullptr, 16)));
        }
        return true;
    }
    if (verb == "wait") {
        std::string amount = w.size() > 1 ? w[1] : "";
        std::string unit = w.size() > 2 ? w[2] : "";
        // Splits a joined unit: "250ms" becomes amount "250" and unit "ms". A bare "ms" is too
        // short to split and then fails as a number.
        if (unit.empty() && amount.size() > 2 && amount.compare(amount.size() - 2, 2, "ms") == 0) {
            unit = "ms";
            amount.resize(amount.size() - 2);
        }
        std::int64_t n = 0;
        if (!ParseInt(amount, n) || n < 0 || w.size() > 3) {
            error = "wait takes a count and ms or messages";
            return false;
        }
        a.amount = n;
        if (unit == "ms") a.kind = ScriptAction::Kind::WaitMs;
        else if (unit == "messages" || unit == "message") a.kind = ScriptAction::Kind::WaitMessages;
        else {
            error = "wait takes ms or messages";
            return false;
        }
        return true;
    }
    if (verb == "close" || verb == "end") {
        if (w.size() != 1) {
            error = verb + " takes nothing";
            return false;
        }
        a.kind = verb == "close" ? ScriptAction::Kind::Close : ScriptAction::Kind::End;
        return true;
    }
    if (verb == "print") {
        a.kind = ScriptAction::Kind::Print;
        // Taken from head rather than from the split words, so spacing inside the text survives.
        // The verb is the first word, so the first "print" found is the verb itself.
        a.text = Trim(head.substr(head.find("print") + 5));
        return true;
    }
    error = "unknown action " + verb;
    return false;
}

// The caller has already matched the first word, "on". After it come the listener, the selector
// and the options; whether the listener exists is checked by the caller.
bool ParseRule(const std::string& stmt, ScriptRule& r, std::string& error) {
    std::string head, body;
    bool hasBody = false;
    if (!SplitBody(stmt, head, body, hasBody, error)) return false;
    std::vector<std::string> w = Words(head);
    if (w.size() < 3) {
        error = "on takes a listener and a message (or connect)";
        return false;
    }
    r.listener = w[1];
    bool where = false;
    for (std::size_t i = 3; i < w.size(); ++i) {
        // "once" may stand anywhere among the options, but "where" must be the last word because
        // its body follows directly.
        if (w[i] == "once") r.once = true;
        else if (w[i] == "where" && i + 1 == w.size()) where = true;
        else {
            error = "unexpected " + w[i];
            return false;
        }
    }
    if (where != hasBody) {
        error = where ? "where needs { field values }" : "a rule's body follows where";
        return false;
    }
    const std::string& sel = w[2];
    std::int64_t id = 0;
    if (sel == "connect") {
        r.onConnect = true;
        if (where) {
            error = "connect takes no where";
            return false;
        }
        return true;
    }
    if (sel == "*") {
        r.anyMessage = true;
    } else if (ParseInt(sel, id)) {
        r.id = static_cast<std::int32_t>(id);
        // An id without a known class is accepted with a null type. Such a rule can still select
        // by number, but it cannot have a where, which needs the class to check its fields.
        r.type = ProtocolCatalog::RequestById(r.id);
    } else {
        r.type = ProtocolCatalog::FindRequest(sel, error);
        if (!r.type) return false;
        r.id = ProtocolCatalog::IdOf(r.type);
    }
    if (where) {
        if (!r.type) {
            error = "where needs a known message class";
            return false;
        }
        r.whereText = body;
        if (!CheckBody(r.type, body, error)) return false;
    }
    return true;
}

}  // namespace

bool ParseText(const std::string& text, gp::Message& out, std::string& error) {
    struct Collector : gp::io::ErrorCollector {
        std::string first;
        void AddError(int line, int column, const std::string& message) override {
            // Keeps the first error only, as later ones often follow from it. The tokenizer counts
            // lines and columns from zero, so one is added to both.
            if (first.empty()) first = std::to_string(line + 1) + ":" + std::to_string(column + 1) + ": " + message;
        }
    } collector;
    // By default the parser also refuses a message whose required fields are not all set, so a
    // body that leaves one out fails here.
    gp::TextFormat::Parser parser;
    parser.RecordErrorsTo(&collector);
    if (parser.ParseFromString(text, &out)) return true;
    error = collector.first;
    return false;
}

const gp::Descriptor* ProtocolCatalog::FindRequest(const std::string& name, std::string& error) {
    return Find(Requests(), name, error);
}

const gp::Descriptor* ProtocolCatalog::FindNotice(const std::string& name, std::string& error) {
    return Find(Notices(), name, error);
}

const gp::Descriptor* ProtocolCatalog::RequestById(std::int32_t id) {
    const auto& m = Requests().byId;
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}

// The id is the number of the explicit default on field 1, which must be a single enum; a default
// numbered 7 gives 7. Without the has_default_value test, a class with no id would appear to have
// its enum's first value. Returns -1 when there is none.
std::int32_t ProtocolCatalog::IdOf(const gp::Descriptor* type) {
    const gp::FieldDescriptor* f = type->FindFieldByNumber(1);
    if (!f || f->cpp_type() != gp::FieldDescriptor::CPPTYPE_ENUM || f->is_repeated() || !f->has_default_value())
        return -1;
    return f->default_value_enum()->number();
}

bool GameServerScript::ParseAction(const std::string& text, ScriptAction& out, std::string& error) {
    int braces = 0;
    const std::string stmt = Trim(StripComment(text, braces));
    if (braces != 0) {
        error = "unbalanced braces";
        return false;
    }
    // Clears whatever the caller's action held, as the statement parser sets only the fields its
    // verb uses.
    out = ScriptAction{};
    return ParseActionStatement(stmt, out, error);
}

bool GameServerScript::Parse(const std::string& text, GameServerScript& out, std::string& error) {
    // Starts from an empty script. On failure out keeps what was read up to the bad statement, so
    // use it only when true is returned.
    out = GameServerScript{};
    std::istringstream in(text);
    std::string line, stmt;
    int lineNo = 0, stmtLine = 0, braces = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(stmtLine) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string part = StripComment(line, braces);
        if (stmt.empty()) {
            if (Trim(part).empty()) continue;
            stmtLine = lineNo;
        }
        stmt += part;
        // The newline keeps words on adjacent lines apart and keeps line positions in body errors
        // right. Blank lines inside an open body are added too, for the same reason.
        stmt += '\n';
        if (braces > 0) continue;
        if (braces < 0) return fail("unbalanced braces");
        const std::string s = Trim(stmt);
        stmt.clear();
        const std::vector<std::string> w = Words(s.substr(0, s.find('{')));
        std::string why;
        if (w[0] == "listen") {
            // Stays 0 when the port is left out.
            std::int64_t port = 0;
            if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && (!ParseInt(w[2], port) || port < 0 || port > 65535)))
                return fail("listen takes a name and a port (0 for any)");
            for (const auto& l : out.listeners)
                if (l.name == w[1]) return fail("listener " + w[1] + " given twice");
            out.listeners.push_back({w[1], static_cast<int>(port)});
        } else if (w[0] == "set") {
            if (w.size() < 3) return fail("set takes a name and a value");
            // The search starts at 3 to pass the word "set"; otherwise the name in "set e 5" would
            // be found inside it. The value is the rest of the statement, so it may contain
            // spaces.
            std::string value = Trim(s.substr(s.find(w[1], 3) + w[1].size()));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            // A repeated name is not refused; entries stay in script order.
            out.variables.emplace_back(w[1], value);
        } else if (w[0] == "on") {
            ScriptRule r;
            r.line = stmtLine;
            if (!ParseRule(s, r, why)) return fail(why);
            bool known = false;
            for (const auto& l : out.listeners) known = known || l.name == r.listener;
            if (!known) return fail("no listener named " + r.listener);
            out.rules.push_back(std::move(r));
        } else {
            if (out.rules.empty()) return fail("an action needs a rule (on ...) above it");
            ScriptAction a;
            a.line = stmtLine;
            if (!ParseActionStatement(s, a, why)) return fail(why);
            out.rules.back().actions.push_back(std::move(a));
        }
    }
    // Reached with text left over when a body was never closed; the error names the line where
    // that statement began.
    if (braces != 0 || !Trim(stmt).empty()) return fail("unbalanced braces at the end of the script");
    if (out.listeners.empty()) {
        error = "the script opens no listener";
        return false;
    }
    return true;
}

bool GameServerScript::ParseFile(const std::string& path, GameServerScript& out, std::string& error) {
    // Binary mode passes the bytes on unchanged. A carriage return before a newline counts as
    // white space in the trimming and word splitting. An empty file reads as empty text and fails
    // in Parse for want of a listener.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), out, error);
}

}  // namespace Vantrel::Tools
