#pragma once
// The script of the loopback game server: which listeners to open, and which messages to
// send, when, in answer to what. The format is described in tools/gameserver/README.md.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace Vantrel::Tools {

// Message classes by name and frame id. Client requests are the families GCToLS, GCToBS,
// GCToCS and GCToSS; server messages LSToGC, BSToGC and GSToGC.
class ProtocolCatalog {
public:
    // The class of a name ("Login", "GCToCS.Login"); a short name must be unique among the
    // families of that direction. Null with `error` set otherwise.
    static const google::protobuf::Descriptor* FindRequest(const std::string& name, std::string& error);
    static const google::protobuf::Descriptor* FindNotice(const std::string& name, std::string& error);
    // The class a client frame with this id carries, or null.
    static const google::protobuf::Descriptor* RequestById(std::int32_t id);
    // The id a message class carries in its own id field (field 1), or -1.
    static std::int32_t IdOf(const google::protobuf::Descriptor* type);
};

struct ScriptAction {
    enum class Kind { Send, SendRaw, WaitMs, WaitMessages, Close, End, Print };
    Kind kind = Kind::Print;
    const google::protobuf::Descriptor* type = nullptr;  // Send
    std::int32_t id = 0;                                  // Send, SendRaw
    std::string text;  // Send: the body in text format; SendRaw: the body bytes; Print: the line
    std::int64_t amount = 0;  // WaitMs, WaitMessages
    int line = 0;
};

struct ScriptRule {
    std::string listener;
    bool onConnect = false;
    bool anyMessage = false;
    const google::protobuf::Descriptor* type = nullptr;  // the request class matched
    std::int32_t id = -1;                                // or a bare id
    std::string whereText;                               // field values the request must hold
    bool once = false;
    std::vector<ScriptAction> actions;
    int line = 0;
};

struct ScriptListener {
    std::string name;
    int port = 0;  // 0: an ephemeral port
};

class GameServerScript {
public:
    // Parses a script. On a fault returns false and sets `error` to "line N: reason".
    static bool Parse(const std::string& text, GameServerScript& out, std::string& error);
    static bool ParseFile(const std::string& path, GameServerScript& out, std::string& error);
    // Parses one action line (as written under a rule) for a server that is already running.
    static bool ParseAction(const std::string& text, ScriptAction& out, std::string& error);

    std::vector<ScriptListener> listeners;
    std::vector<std::pair<std::string, std::string>> variables;  // in order of `set`
    std::vector<ScriptRule> rules;
};

// Reads a message body in Protocol Buffers text format; the first fault goes to `error`.
bool ParseText(const std::string& text, google::protobuf::Message& out, std::string& error);

// Replaces every ${name} of `text` by `lookup(name)`; false (with `error`) for an unknown name.
template <class Lookup>
bool SubstituteVariables(const std::string& text, Lookup&& lookup, std::string& out, std::string& error) {
    out.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find("${", pos);
        if (open == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        const std::size_t close = text.find('}', open + 2);
        if (close == std::string::npos) {
            error = "unterminated ${ in: " + text;
            return false;
        }
        out.append(text, pos, open - pos);
        const std::string name = text.substr(open + 2, close - open - 2);
        std::string value;
        if (!lookup(name, value)) {
            error = "unknown variable ${" + name + "}";
            return false;
        }
        out += value;
        pos = close + 1;
    }
    return true;
}

}  // namespace Vantrel::Tools
