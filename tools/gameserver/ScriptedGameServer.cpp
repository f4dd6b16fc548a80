/*
 * Plays a parsed script as a TCP server on loopback. Start opens the listeners and hands them to
 * one thread running Run, which polls, accepts clients, cuts their bytes into frames and matches
 * each frame against the rules. A rule that fires becomes a Sequence on its connection, and
 * Advance runs its actions through Execute until one has to wait. Other threads queue actions in
 * injected_ and write a byte to the wake pipe. The mutex guards that queue, the log, the counters
 * and the stored frames; connections and sequences belong to the loop thread until Stop has joined
 * it.
 */
#include "tools/gameserver/ScriptedGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "net/NetCodec.h"

namespace Vantrel::Tools {

namespace gp = google::protobuf;
using Clock = std::chrono::steady_clock;

namespace {

// A frame starts with two little-endian 32-bit integers: the length of the whole frame, header
// included, then the message id. A 5-byte body thus travels with length 13.
constexpr std::size_t kHeaderSize = 8;
// Largest accepted frame, header included: 2097152 bytes. Checking it before waiting for the rest
// bounds how much c.in gathers for one frame.
constexpr std::int32_t kMaxFrame = 2 * 1024 * 1024;

// Each byte is widened to unsigned before the shift, so a high bit in p[3] does not shift into the
// sign of an int. The bytes 10 27 00 00 (hex) read as 16 + 39 * 256 = 10000. The caller makes sure
// that four bytes are there.
std::int32_t ReadInt32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// Renders a message for one log line, as in {seq: 3 name: "x"}. UTF-8 text stays readable instead
// of turning into octal escapes, and the trailing space of single-line mode is cut.
std::string ShortText(const gp::Message& m) {
    std::string text;
    gp::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    printer.SetUseUtf8StringEscaping(true);
    printer.PrintToString(m, &text);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return "{" + text + "}";
}

// The scalar fields of a request, as ${msg.NAME} values.
std::map<std::string, std::string> MessageVariables(const gp::Message& m, std::int32_t id) {
    // msg.id starts as the frame id; a scalar field that is itself named id replaces it in the
    // loop below.
    std::map<std::string, std::string> vars{{"msg.id", std::to_string(id)}};
    const gp::Descriptor* d = m.GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        // Repeated fields and submessages have no single value, so naming one in a script is an
        // unknown variable. An unset scalar is still listed, with its default.
        if (f->is_repeated() || f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        std::string v;
        gp::TextFormat::PrintFieldValueToString(m, f, -1, &v);
        // Strings are printed in quotes; only the outer pair is removed and the escapes stay. The
        // value a"b becomes a\"b, which can be put back between quotes in a text-format body.
        if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_STRING && v.size() >= 2) v = v.substr(1, v.size() - 2);
        vars["msg." + f->name()] = v;
    }
    return vars;
}

// True when every field the pattern sets holds the same value in `m`.
bool Matches(const gp::Message& pattern, const gp::Message& m) {
    const gp::Reflection* pr = pattern.GetReflection();
    std::vector<const gp::FieldDescriptor*> fields;
    // ListFields gives only the fields that are present, so what the pattern leaves out is not
    // compared. A field without presence tracking that the pattern sets to its default is not
    // listed either. Both messages must be of the same class, since the descriptors of one are
    // used on the other.
    pr->ListFields(pattern, &fields);
    for (const gp::FieldDescriptor* f : fields) {
        if (f->is_repeated()) {
            // A repeated field matches as a whole: the same elements in the same order.
            const int count = pr->FieldSize(pattern, f);
            if (m.GetReflection()->FieldSize(m, f) != count) return false;
            for (int i = 0; i < count; ++i) {
                std::string a, b;
                gp::TextFormat::PrintFieldValueToString(pattern, f, i, &a);
                gp::TextFormat::PrintFieldValueToString(m, f, i, &b);
                if (a != b) return false;
            }
            continue;
        }
        if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE) {
            // A submessage must be present in the request, then is matched as a pattern in its
            // turn: an empty one in the pattern accepts any content, but not absence.
            if (!m.GetReflection()->HasField(m, f)) return false;
            if (!Matches(pr->GetMessage(pattern, f), m.GetReflection()->GetMessage(m, f))) return false;
            continue;
        }
        // Comparing the printed form serves every scalar type with one path. A scalar unset in the
        // request compares as its default.
        std::string a, b;
        gp::TextFormat::PrintFieldValueToString(pattern, f, -1, &a);
        gp::TextFormat::PrintFieldValueToString(m, f, -1, &b);
        if (a != b) return false;
    }
    return true;
}

}  // namespace

// An open listening socket. The port is the one really bound, which differs from the script's when
// that asks for 0.
struct ScriptedGameServer::Listener {
    std::string name;
    int fd = -1;
    int port = 0;
};

// One run of an action list on one connection. Several can be under way on a connection at once,
// each with its own position and wait.
struct ScriptedGameServer::Sequence {
    // Points into script_.rules, or to `owned` below for an injected action. Sequences are held by
    // unique_ptr, so the address of `owned` stays valid when the list of sequences grows.
    const std::vector<ScriptAction>* actions = nullptr;
    std::vector<ScriptAction> owned;  // an injected action
    // Index of the current action. A wait stays current until it is over and is stepped past only
    // then.
    std::size_t next = 0;
    std::map<std::string, std::string> msgVars;
    bool waiting = false;
    Clock::time_point wakeAt{};
    // Negative while the wait is for wakeAt; otherwise the connection's total message count at
    // which to go on.
    long long wakeAfterMessages = -1;
};

// A client of one listener. Once `closed` is set the object stays in connections_ until Run drops
// it at the top of its loop, so indexes and references used during a pass stay good.
struct ScriptedGameServer::Connection {
    std::string listener;
    int fd = -1;
    // Bytes received but not yet cut into frames; between reads it holds at most the start of an
    // unfinished one.
    std::vector<std::uint8_t> in;
    long long messages = 0;
    std::vector<std::unique_ptr<Sequence>> sequences;
    bool closed = false;
};

ScriptedGameServer::ScriptedGameServer(GameServerScript script, std::map<std::string, int> ports)
    : script_(std::move(script)), portOverrides_(std::move(ports)) {
    // One flag per rule, under the same index. The flags belong to the server, so a `once` rule
    // fires a single time for all clients together, not once for each.
    ruleSpent_.assign(script_.rules.size(), false);
    for (const auto& [name, value] : script_.variables) variables_[name] = value;
}

ScriptedGameServer::~ScriptedGameServer() { Stop(); }

// Opens all listeners or none. The thread starts last, so it finds listeners_ and variables_
// complete and can read them without the lock.
bool ScriptedGameServer::Start(std::string& error) {
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = "pipe failed";
        return false;
    }
    for (const ScriptListener& sl : script_.listeners) {
        auto l = std::make_unique<Listener>();
        l->name = sl.name;
        int port = sl.port;
        // A port given to the constructor wins over the script's; 0 still means that the system
        // picks one.
        if (auto it = portOverrides_.find(sl.name); it != portOverrides_.end()) port = it->second;
        l->fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        int one = 1;
        ::setsockopt(l->fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        if (l->fd < 0 || ::bind(l->fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            ::listen(l->fd, 16) != 0) {
            error = "cannot listen on 127.0.0.1:" + std::to_string(port) + " for " + sl.name + ": " + std::strerror(errno);
            // This socket is not in listeners_ yet, so it is closed apart from those opened before
            // it. The wake pipe stays open until Stop.
            if (l->fd >= 0) ::close(l->fd);
            for (auto& other : listeners_) ::close(other->fd);
            listeners_.clear();
            return false;
        }
        // Reads back the bound address, the only way to learn an ephemeral port. A listener named
        // game then gives scripts ${game.port}, replacing a script variable of that name.
        socklen_t len = sizeof(addr);
        ::getsockname(l->fd, reinterpret_cast<sockaddr*>(&addr), &len);
        l->port = ntohs(addr.sin_port);
        variables_[sl.name + ".port"] = std::to_string(l->port);
        listeners_.push_back(std::move(l));
    }
    for (const auto& l : listeners_) Log("listening " + l->name + " 127.0.0.1 " + std::to_string(l->port));
    thread_ = std::thread([this] { Run(); });
    return true;
}

// Sets the flag before writing the wake byte, so a loop woken from poll sees it. Descriptors are
// closed only after the join, when the loop can no longer use them. A second call finds nothing
// left to do, which lets the destructor call it again. It joins the loop thread, so it must not be
// called from that thread.
void ScriptedGameServer::Stop() {
    stop_ = true;
    if (wakePipe_[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &c, 1);
    }
    if (thread_.joinable()) thread_.join();
    for (auto& c : connections_)
        if (c->fd >= 0) ::close(c->fd);
    connections_.clear();
    for (auto& l : listeners_)
        if (l->fd >= 0) ::close(l->fd);
    listeners_.clear();
    for (int& fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

int ScriptedGameServer::Port(const std::string& listener) const {
    for (const auto& l : listeners_)
        if (l->name == listener) return l->port;
    return 0;
}

// Returns false only when the action does not parse. True means queued, not sent: whether a client
// is there is found out later on the loop thread, and a miss shows only in the log.
bool ScriptedGameServer::Inject(const std::string& listener, const std::string& action, std::string& error) {
    ScriptAction a;
    if (!GameServerScript::ParseAction(action, a, error)) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        injected_.emplace_back(listener, std::move(a));
    }
    const char c = 1;
    // The result can be ignored when the pipe is full: the bytes already in it will wake the loop
    // anyway.
    [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &c, 1);
    return true;
}

// Queues a frame whose body goes out as given, with no parsing and no variable replacement, so
// bodies that are not valid messages can be sent too.
void ScriptedGameServer::InjectFrame(const std::string& listener, std::int32_t id, std::string body) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::SendRaw;
    a.id = id;
    a.text = std::move(body);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        injected_.emplace_back(listener, std::move(a));
    }
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &c, 1);
}

std::vector<std::string> ScriptedGameServer::LogLines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

// Takes no lock itself, because LogCount locks the mutex and it is not recursive.
bool ScriptedGameServer::LogContains(const std::string& text) const { return LogCount(text) > 0; }

// Counts the lines that hold the text, not its occurrences: two in one line count once.
int ScriptedGameServer::LogCount(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(log_.begin(), log_.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

int ScriptedGameServer::Accepted(const std::string& listener) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accepted_.find(listener);
    return it == accepted_.end() ? 0 : it->second;
}

int ScriptedGameServer::Received(const std::string& listener) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = received_.find(listener);
    return it == received_.end() ? 0 : it->second;
}

int ScriptedGameServer::OpenConnections(const std::string& listener) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = open_.find(listener);
    return it == open_.end() ? 0 : it->second;
}

std::vector<ScriptedGameServer::ReceivedFrame> ScriptedGameServer::Frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

// Callers must not hold the mutex. The sink is called after it is released, so it may itself read
// the log or the counters. It runs on the logging thread: the caller of Start for the "listening"
// lines, the loop for connection events.
void ScriptedGameServer::Log(const std::string& line) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        log_.push_back(line);
    }
    if (sink_) sink_(line);
}

// Values of the request come first, then script and port variables, then the built-in clock. A
// script that sets `now` therefore hides the clock.
bool ScriptedGameServer::Lookup(const std::string& name, const std::map<std::string, std::string>& msgVars,
                                std::string& out) const {
    if (auto it = msgVars.find(name); it != msgVars.end()) {
        out = it->second;
        return true;
    }
    if (auto it = variables_.find(name); it != variables_.end()) {
        out = it->second;
        return true;
    }
    if (name == "now") {
        // The wall clock in UTC milliseconds as the action runs: server time stamps.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        out = std::to_string(ms.count());
        return true;
    }
    return false;
}

void ScriptedGameServer::Run() {
    std::vector<pollfd> fds;
    while (!stop_) {
        // Runs before the clean-up, so a connection that an action closes here is dropped before
        // its descriptor, by then -1, could be polled.
        RunInjected();
        if (stop_) break;
        // Forget closed connections.
        connections_.erase(std::remove_if(connections_.begin(), connections_.end(),
                                          [](const std::unique_ptr<Connection>& c) { return c->closed; }),
                           connections_.end());

        // Poll sleeps 50 ms at most, less when a timed wait ends sooner: with 120 and 20 ms left
        // the result is 20, and an overdue wait gives 0. Waits for messages need no timeout, since
        // the arriving frame wakes poll.
        int timeout = 50;
        const auto now = Clock::now();
        for (const auto& c : connections_)
            for (const auto& s : c->sequences)
                if (s->waiting && s->wakeAfterMessages < 0) {
                    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(s->wakeAt - now).count();
                    timeout = std::clamp(static_cast<int>(ms), 0, timeout);
                }
        fds.clear();
        fds.push_back({wakePipe_[0], POLLIN, 0});
        for (const auto& l : listeners_) fds.push_back({l->fd, POLLIN, 0});
        for (const auto& c : connections_) fds.push_back({c->fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
        // The pipe is emptied, or poll would report it again at once. Its read end is
        // non-blocking, so the loop ends when nothing is left.
        if (fds[0].revents & POLLIN) {
            char buf[64];
            while (::read(wakePipe_[0], buf, sizeof buf) > 0) {
            }
        }
        // Actions injected before a client sent a request go out before its answer.
        RunInjected();
        if (stop_) break;
        // fds holds the wake pipe, then the listeners, then the connections, in the order of their
        // vectors; i walks the same order.
        std::size_t i = 1;
        for (auto& l : listeners_)
            if (fds[i++].revents & POLLIN) Accept(*l);
        // Accept may append to connections_, and those clients have no entry in fds. Only the
        // connections that were polled are read; new ones wait for the next pass.
        const std::size_t polledConnections = fds.size() - i;
        for (std::size_t k = 0; k < polledConnections && !stop_; ++k) {
            if (fds[i + k].revents & (POLLIN | POLLHUP | POLLERR)) ReadFrom(*connections_[k]);
        }
    }
    // A script that ended hangs up on every client at once.
    if (ended_)
        for (auto& c : connections_) CloseConnection(*c, "closed, the script ended");
}

// Also resumes sequences whose wait is over, so it matters on each pass, even with nothing
// injected.
void ScriptedGameServer::RunInjected() {
    TakeInjected();
    for (auto& c : connections_) Advance(*c);
}

void ScriptedGameServer::TakeInjected() {
    std::vector<std::pair<std::string, ScriptAction>> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The queue is swapped out under the lock and worked on without it, because Log below
        // takes the same mutex.
        taken.swap(injected_);
    }
    for (auto& [listener, action] : taken) {
        Connection* target = nullptr;
        // The loop does not stop at the first hit, so of several open clients on a listener the
        // latest accepted gets the action. With none open the action is logged and dropped, not
        // kept for a later client.
        for (auto& c : connections_)
            if (c->listener == listener && !c->closed) target = c.get();
        if (!target) {
            Log("[" + listener + "] no open connection for an injected action");
            continue;
        }
        // The sequence has no msgVars, so an injected action can use script variables and ${now}
        // but no ${msg.NAME}.
        auto s = std::make_unique<Sequence>();
        s->owned.push_back(std::move(action));
        s->actions = &s->owned;
        target->sequences.push_back(std::move(s));
    }
}

void ScriptedGameServer::Accept(Listener& l) {
    // Takes one client per pass; others stay in the backlog and poll reports the listener again.
    const int fd = ::accept4(l.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    auto c = std::make_unique<Connection>();
    c->listener = l.name;
    c->fd = fd;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++accepted_[l.name];
        ++open_[l.name];
    }
    Log("[" + l.name + "] connected");
    Connection& conn = *c;
    connections_.push_back(std::move(c));
    // Every matching connect rule fires, in script order, unlike message rules, where the first
    // match ends the search.
    for (std::size_t r = 0; r < script_.rules.size(); ++r) {
        const ScriptRule& rule = script_.rules[r];
        if (!rule.onConnect || rule.listener != l.name || ruleSpent_[r]) continue;
        if (rule.once) ruleSpent_[r] = true;
        Fire(conn, rule, {});
    }
}

bool ScriptedGameServer::ReadFrom(Connection& c) {
    if (c.closed) return false;
    std::uint8_t chunk[65536];
    // Reads up to 64 KiB per call. What remains in the socket makes poll report it again, so a
    // busy client does not keep the others from their turn.
    const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n == 0) {
        CloseConnection(c, "closed by the client");
        return false;
    }
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
        CloseConnection(c, std::string("read failed: ") + std::strerror(errno));
        return false;
    }
    c.in.insert(c.in.end(), chunk, chunk + n);
    std::size_t pos = 0;
    while (!c.closed && c.in.size() - pos >= kHeaderSize) {
        const std::int32_t length = ReadInt32(c.in.data() + pos);
        // Checked before the length is used: below 8 the position could stall or move back. A
        // length of exactly 8 is a frame with an empty body. After a bad length the next frame's
        // start is unknown, so the connection is closed.
        if (length < static_cast<std::int32_t>(kHeaderSize) || length > kMaxFrame) {
            CloseConnection(c, "bad frame length " + std::to_string(length));
            return false;
        }
        // An incomplete frame stays in the buffer for the next read. This also keeps pos within
        // c.in, so the subtraction above cannot wrap.
        if (c.in.size() - pos < static_cast<std::size_t>(length)) break;
        const std::int32_t id = ReadInt32(c.in.data() + pos + 4);
        HandleFrame(c, id, c.in.data() + pos + kHeaderSize, static_cast<std::size_t>(length) - kHeaderSize);
        pos += static_cast<std::size_t>(length);
    }
    // Handled frames are removed in one go after the loop, as HandleFrame works on a pointer into
    // this buffer.
    if (!c.closed) c.in.erase(c.in.begin(), c.in.begin() + static_cast<std::ptrdiff_t>(pos));
    return !c.closed;
}

void ScriptedGameServer::HandleFrame(Connection& c, std::int32_t id, const std::uint8_t* body, std::size_t size) {
    // Counted before any rule fires, so a message wait begun by this frame's rule counts only
    // later frames.
    ++c.messages;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++received_[c.listener];
        frames_.push_back({c.listener, id, std::string(reinterpret_cast<const char*>(body), size)});
    }
    const gp::Descriptor* type = ProtocolCatalog::RequestById(id);
    std::unique_ptr<gp::Message> msg;
    // A frame with an unknown id or a body that does not decode is still recorded and logged, and
    // can still match a rule that has no field conditions.
    if (type) {
        msg.reset(gp::MessageFactory::generated_factory()->GetPrototype(type)->New());
        if (!msg->ParseFromArray(body, static_cast<int>(size))) msg.reset();
    }
    std::string line = "[" + c.listener + "] recv " + std::to_string(id) + " ";
    if (msg) line += type->full_name() + " " + ShortText(*msg);
    else line += (type ? type->full_name() + " (body does not decode, " : "(unknown id, ") + std::to_string(size) + " bytes)";
    Log(line);

    std::map<std::string, std::string> vars = msg ? MessageVariables(*msg, id)
                                                  : std::map<std::string, std::string>{{"msg.id", std::to_string(id)}};
    for (std::size_t r = 0; r < script_.rules.size(); ++r) {
        const ScriptRule& rule = script_.rules[r];
        if (rule.onConnect || rule.listener != c.listener || ruleSpent_[r]) continue;
        if (!rule.anyMessage && rule.id != id) continue;
        if (!rule.whereText.empty()) {
            if (!msg) continue;
            std::string text, error;
            // The condition may use variables, even the request's own values, so it is expanded
            // and parsed for each frame. A fault is logged and skips only this rule; the ones
            // after it are still tried.
            if (!SubstituteVariables(
                    rule.whereText, [&](const std::string& n, std::string& v) { return Lookup(n, vars, v); }, text,
                    error)) {
                Log("line " + std::to_string(rule.line) + ": " + error);
                continue;
            }
            std::unique_ptr<gp::Message> pattern(msg->New());
            if (!ParseText(text, *pattern, error)) {
                Log("line " + std::to_string(rule.line) + ": " + error);
                continue;
            }
            if (!Matches(*pattern, *msg)) continue;
        }
        if (rule.once) ruleSpent_[r] = true;
        Fire(c, rule, std::move(vars));
        break;  // the first rule that matches answers
    }
}

void ScriptedGameServer::Fire(Connection& c, const ScriptRule& rule, std::map<std::string, std::string> msgVars) {
    auto s = std::make_unique<Sequence>();
    s->actions = &rule.actions;
    s->msgVars = std::move(msgVars);
    c.sequences.push_back(std::move(s));
    Advance(c);
}

// Runs every sequence of the connection as far as it can go, oldest first, so a rule that has just
// fired comes after earlier ones that are ready.
void ScriptedGameServer::Advance(Connection& c) {
    const auto now = Clock::now();
    for (std::size_t k = 0; k < c.sequences.size() && !c.closed && !stop_; ++k) {
        Sequence& s = *c.sequences[k];
        while (s.next < s.actions->size() && !c.closed && !stop_) {
            if (s.waiting) {
                // With 3 messages seen, a wait for 2 stores 5 and is over once the fifth has been
                // counted.
                const bool ready = s.wakeAfterMessages >= 0 ? c.messages >= s.wakeAfterMessages : now >= s.wakeAt;
                if (!ready) break;
                s.waiting = false;
                ++s.next;
                continue;
            }
            if (!Execute(c, s, (*s.actions)[s.next])) break;
            if (!s.waiting) ++s.next;
        }
    }
    // Closing has already cleared the sequences, so there is nothing to tidy.
    if (c.closed) return;
    c.sequences.erase(std::remove_if(c.sequences.begin(), c.sequences.end(),
                                     [](const std::unique_ptr<Sequence>& s) { return s->next >= s->actions->size(); }),
                      c.sequences.end());
}

// Returns true to go on with the next action, false to leave the sequence for now: at a wait, at
// the end of the script, or when the connection closed. After a close, `s` has been destroyed and
// neither it nor an injected `a` may be touched.
bool ScriptedGameServer::Execute(Connection& c, Sequence& s, const ScriptAction& a) {
    const std::string where = "[" + c.listener + "] ";
    switch (a.kind) {
        case ScriptAction::Kind::WaitMs:
            s.waiting = true;
            s.wakeAfterMessages = -1;
            s.wakeAt = Clock::now() + std::chrono::milliseconds(a.amount);
            return false;
        case ScriptAction::Kind::WaitMessages:
            s.waiting = true;
            s.wakeAfterMessages = c.messages + a.amount;
            return false;
        case ScriptAction::Kind::Close:
            CloseConnection(c, "closed by the script");
            return false;
        case ScriptAction::Kind::End:
            Log("script ended");
            ended_ = true;
            stop_ = true;
            return false;
        case ScriptAction::Kind::Print: {
            std::string text, error;
            // An unknown variable does not stop a print; the line is then shown as written.
            if (!SubstituteVariables(
                    a.text, [&](const std::string& n, std::string& v) { return Lookup(n, s.msgVars, v); }, text, error))
                text = a.text;
            Log(where + text);
            return true;
        }
        case ScriptAction::Kind::SendRaw:
        case ScriptAction::Kind::Send: break;
    }
    std::vector<std::uint8_t> frame;
    std::string shown;
    if (a.kind == ScriptAction::Kind::Send) {
        std::string text, error;
        if (!SubstituteVariables(
                a.text, [&](const std::string& n, std::string& v) { return Lookup(n, s.msgVars, v); }, text, error)) {
            // A body that cannot be built is logged and skipped, and the sequence goes on with its
            // next action.
            Log("line " + std::to_string(a.line) + ": " + error);
            return true;
        }
        std::unique_ptr<gp::Message> msg(gp::MessageFactory::generated_factory()->GetPrototype(a.type)->New());
        if (!ParseText(text, *msg, error)) {
            Log("line " + std::to_string(a.line) + ": the body does not read as " + a.type->full_name() + ": " + error);
            return true;
        }
        Vantrel::Network::NetCodec::EncodeFrame(a.id, *msg, frame);
        shown = a.type->full_name() + " " + ShortText(*msg);
    } else {
        WriteInt32(frame, static_cast<std::int32_t>(kHeaderSize + a.text.size()));
        WriteInt32(frame, a.id);
        frame.insert(frame.end(), a.text.begin(), a.text.end());
        shown = "raw " + std::to_string(a.text.size()) + " bytes";
    }
    std::size_t sent = 0;
    while (sent < frame.size()) {
        // The socket is non-blocking and may take only part of the frame, so sending resumes at
        // `sent`. MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = ::send(c.fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{c.fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        if (n <= 0) {
            CloseConnection(c, std::string("write failed: ") + std::strerror(errno));
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    Log(where + "send " + std::to_string(a.id) + " " + shown);
    return true;
}

void ScriptedGameServer::CloseConnection(Connection& c, const std::string& why) {
    // Makes a second call harmless, so the descriptor is closed and open_ lowered once per
    // connection.
    if (c.closed) return;
    c.closed = true;
    ::close(c.fd);
    c.fd = -1;
    // Destroys the sequence that may be running right now, which is why Execute returns false
    // straight after a close.
    c.sequences.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --open_[c.listener];
    }
    Log("[" + c.listener + "] " + why);
}

}  // namespace Vantrel::Tools
