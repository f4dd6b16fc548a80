#include "HostileSession.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "config/ConfigReader.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetMessageTable.h"
#include "net/NetworkManager.h"
#include "testkit/HeapMeter.h"
#include "testkit/HostileBodies.h"

namespace e2e {

namespace {

// A frame id that no handler takes: the client drops it unread, which tells the test that
// everything sent before it has been handled.
constexpr std::int32_t kMarkerId = 3;
// Light variants go out in batches, as a busy server writes them; long lists one by one.
constexpr int kBatch = 40;

// Long lists carry 100,000 rows, in the sanitizer build too: it is optimised enough (-O1)
// to keep every window's frames well under the limit at that length. The thread sanitizer,
// there to catch races, makes each decode and build five to fifteen times slower and sends
// 2,000: at 100,000 rows its lobby lists take up to half a second a frame. Both builds hold
// the same frame and growth limits.
#if defined(__SANITIZE_THREAD__)
#define HOSTILE_THREAD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HOSTILE_THREAD_SANITIZED 1
#endif
#endif
#if defined(HOSTILE_THREAD_SANITIZED)
constexpr int kListRows = 2000;
#else
constexpr int kListRows = 100000;
#endif

// HOSTILE_LIST_ROWS overrides the length, for measuring a build at another length only; the
// test's limits hold for the default.
int ListRows() {
    static const int rows = [] {
        const char* v = std::getenv("HOSTILE_LIST_ROWS");
        const long n = v ? std::strtol(v, nullptr, 10) : 0;
        return n > 0 && n <= 1000000 ? static_cast<int>(n) : kListRows;
    }();
    return rows;
}

// At most the first 400 characters of `s`, as a figure's line needs no more.
struct Short {
    const std::string& s;
};
std::ostream& operator<<(std::ostream& out, Short v) {
    if (v.s.size() <= 400) return out << v.s;
    return out.write(v.s.data(), 400) << "...";
}

}  // namespace

void HostileSession::SetUp() {
    ClientSession::SetUp();
    Vantrel::Network::NetworkManager::Instance().onMessageDispatched = [this](std::int32_t id) {
        if (id == kMarkerId) ++markersHandled_;
        if (!inFlight_.empty() && inFlight_.front().first == id) {
            thisFrame_.push_back(std::move(inFlight_.front().second));
            inFlight_.pop_front();
        }
    };
    afterFrame = [this] {
        heapPeak_ = std::max<std::int64_t>(heapPeak_, static_cast<std::int64_t>(testkit::HeapInUse()));
        residentPeak_ = std::max<std::int64_t>(residentPeak_, static_cast<std::int64_t>(testkit::ResidentBytes()));
        if (WorstFrame() > worstSeen_) {
            worstSeen_ = WorstFrame();
            worstAfter_.clear();
            for (const std::string& what : thisFrame_) worstAfter_ += (worstAfter_.empty() ? "" : " | ") + what;
        }
        thisFrame_.clear();
    };
}

void HostileSession::TearDown() {
    afterFrame = nullptr;
    Vantrel::Network::NetworkManager::Instance().onMessageDispatched = nullptr;
    if (HasFailure() && server) {
        const std::vector<std::string> lines = server->LogLines();
        const std::size_t from = lines.size() > 20 ? lines.size() - 20 : 0;
        for (std::size_t i = from; i < lines.size(); ++i) std::cerr << "  server: " << Short{lines[i]} << "\n";
        const auto& seen = log.Lines();
        const std::size_t first = seen.size() > 30 ? seen.size() - 30 : 0;
        for (std::size_t i = first; i < seen.size(); ++i) std::cerr << "  client: " << Short{seen[i].second} << "\n";
    }
    ClientSession::TearDown();
}

void HostileSession::Inject(const std::string& action) {
    std::string error;
    ASSERT_TRUE(server->Inject("gate", action, error)) << error;
}

void HostileSession::Toggle(const std::string& path) {
    auto r = engine::ui::UiDriver::Toggle(path);
    ASSERT_TRUE(r.ok) << path << ": " << r.error;
    Frame();
}

void HostileSession::ExpectRequest(const std::string& text, const std::function<void()>& act) {
    const auto count = [&] {
        int n = 0;
        for (const std::string& line : server->LogLines())
            if (line.rfind("[gate] recv ", 0) == 0 && line.find(text) != std::string::npos) ++n;
        return n;
    };
    const int before = count();
    act();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WaitFor([&] { return count() > before; })) << "no request " << text;
}

void HostileSession::Sync() {
    const int expected = ++markersSent_;
    server->InjectFrame("gate", kMarkerId, std::string());
    inFlight_.emplace_back(kMarkerId, "marker");
    ASSERT_TRUE(WaitFor([&] { return markersHandled_ >= expected; })) << "the client took in nothing after " << lastSent_;
    inFlight_.clear();
}

void HostileSession::Flush() {
    // A request without an answer in any script: the gate only logs it, after every request
    // sent before it.
    const auto marks = [&] { return server->LogCount("recv 8287 "); };
    const int before = marks();
    CGLCtrl_GameLogic::Instance().EmsgToss_RequestMatchTeamList();
    ASSERT_TRUE(WaitFor([&] { return marks() > before; })) << "the marker request did not reach the gate";
}

bool HostileSession::SawMessage(int id) const {
    const MsgConfigInfo* row = ConfigReader::GetMsgInfo(id);
    if (!row) return false;
    for (const std::string& line : Seen())
        if (line == "[message] " + row->content) return true;
    return false;
}

void HostileSession::Send(std::int32_t id, std::string body, const std::string& what) {
    lastSent_ = std::to_string(id) + " " + what;
    inFlight_.emplace_back(id, lastSent_);
    server->InjectFrame("gate", id, std::move(body));
}

void HostileSession::CheckLog(const std::string& after) {
    // A handler may fail on a message (the dispatch logs it and goes on), and a routine
    // started for one may end with it; anything else that throws is a window or a manager
    // broken by what it was shown.
    for (const auto& [level, line] : log.Lines()) {
        if (line.rfind("Exception in ", 0) != 0) continue;
        if (line.rfind("Exception in CGLCtrl_GameLogic.Coroutine", 0) == 0) continue;
        ADD_FAILURE() << "after " << after << ": " << Short{line};
    }
    log.Clear();
}

void HostileSession::CheckWindow(const HostileWindow& w, const std::string& after) {
    CheckLog(after);
    ASSERT_TRUE(Vantrel::Network::NetworkManager::Instance().IsConnected()) << "the connection ended after " << after;
    if (Shown(w.probe)) return;
    // A variant took the window away; it must open again as before.
    ++reopened_;
    std::cerr << "  [hostile] " << w.name << " closed after " << after << "\n";
    ASSERT_NO_FATAL_FAILURE(Open(w)) << "after " << after;
    ASSERT_TRUE(WaitFor([&] { return Shown(w.probe); })) << w.name << " does not open again after " << after;
}

void HostileSession::Open(const HostileWindow& w) {
    // A purchase or a reward announced over everything is dismissed as a player would.
    const std::string popup = "PurchaseSuccess(Clone)/Black";
    if (Shown(popup)) {
        ASSERT_NO_FATAL_FAILURE(Click(popup));
    }
    ASSERT_NO_FATAL_FAILURE(w.open(*this));
}

void HostileSession::Barrage(const HostileWindow& w) {
    SCOPED_TRACE(w.name);
    ASSERT_NO_FATAL_FAILURE(Open(w));
    ASSERT_TRUE(WaitFor([&] { return Shown(w.probe); })) << w.name << " does not open";
    ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    log.Clear();
    const int gateConnections = server->Accepted("gate");
    const int pingsBefore = PingsSent();
    const std::int64_t heap0 = static_cast<std::int64_t>(testkit::HeapInUse());
    const std::int64_t resident0 = static_cast<std::int64_t>(testkit::ResidentBytes());
    heapPeak_ = heap0;
    residentPeak_ = resident0;
    ResetWorstFrame();
    worstSeen_ = {};
    worstAfter_.clear();
    reopened_ = 0;
    int variants = 0;

    for (const Consumed& c : w.consumes) {
        const google::protobuf::Message* proto = Vantrel::Network::NetMessageTable::ReceivedPrototype(c.id);
        ASSERT_TRUE(proto) << "the client takes in no message " << c.id;
        const google::protobuf::Descriptor* type = proto->GetDescriptor();
        std::unique_ptr<google::protobuf::Message> seed(proto->New());
        testkit::HostileOptions options;
        if (!c.seed.empty()) {
            ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.seed, seed.get()))
                << "the seed does not read as " << type->full_name() << ": " << c.seed;
            options.seed = seed.get();
        }
        options.pinned = c.pinned;
        options.rows = ListRows();
        const std::string name = std::to_string(c.id) + " " + type->name();

        // Broken, extreme and odd bodies, in batches.
        std::vector<testkit::HostileBody> bodies = testkit::HostileBodies(type, options);
        variants += static_cast<int>(bodies.size());
        for (std::size_t i = 0; i < bodies.size(); i += kBatch) {
            const std::size_t end = std::min(bodies.size(), i + kBatch);
            for (std::size_t k = i; k < end; ++k) Send(c.id, std::move(bodies[k].bytes), type->name() + " " + bodies[k].what);
            ASSERT_NO_FATAL_FAILURE(Sync());
            ASSERT_NO_FATAL_FAILURE(CheckWindow(w, name + " variants " + std::to_string(i) + "-" + std::to_string(end - 1)));
        }
        bodies.clear();

        // Every list with 100,000 rows, one at a time.
        for (const std::string& list : testkit::HostileListPaths(type)) {
            if (std::find(c.pinned.begin(), c.pinned.end(), list) != c.pinned.end()) continue;
            std::vector<testkit::HostileBody> lists = testkit::HostileLists(type, list, options);
            for (auto& body : lists) {
                const std::string what = type->name() + " " + body.what;
                ++variants;
                Send(c.id, std::move(body.bytes), what);
                ASSERT_NO_FATAL_FAILURE(Sync());
                ASSERT_NO_FATAL_FAILURE(CheckWindow(w, std::to_string(c.id) + " " + what));
            }
        }
        // Time passes between messages: the ping goes out and its answer comes back.
        ASSERT_NO_FATAL_FAILURE(RunFor(1.05, 0.05));
        ASSERT_NO_FATAL_FAILURE(CheckWindow(w, name + " and a second of play"));
    }

    EXPECT_GT(PingsSent(), pingsBefore) << "no ping went out";
    EXPECT_EQ(PingsAnswered(), PingsSent()) << "pings left unanswered";
    EXPECT_EQ(server->Accepted("gate"), gateConnections) << "the client connected again";
    ASSERT_NO_FATAL_FAILURE(CheckWindow(w, "the barrage"));
    if (w.stillUsable) {
        log.Clear();
        if (Shown("PurchaseSuccess(Clone)/Black")) {
            ASSERT_NO_FATAL_FAILURE(Click("PurchaseSuccess(Clone)/Black"));
        }
        ASSERT_NO_FATAL_FAILURE(w.stillUsable(*this)) << w.name << " is not usable after the barrage";
    }

    HostileFigures f;
    f.window = w.name;
    f.variants = variants;
    f.reopened = reopened_;
    f.worstFrame = worstSeen_;
    f.worstFrameAfter = worstAfter_;
    f.worstFrameReal = WorstFrameRealTime();
    f.heapGrowth = heapPeak_ - heap0;
    f.residentGrowth = residentPeak_ - resident0;
    std::cout << "[hostile] " << f.window << ": " << f.variants << " variants, worst frame "
              << std::chrono::duration<double, std::milli>(f.worstFrame).count() << " ms (after " << Short{f.worstFrameAfter}
              << "; real time at most " << std::chrono::duration<double, std::milli>(f.worstFrameReal).count()
              << " ms), heap +" << f.heapGrowth / 1048576.0 << " MB, resident +" << f.residentGrowth / 1048576.0
              << " MB, reopened " << f.reopened << "\n";
    EXPECT_LE(f.worstFrame, kFrameLimit) << "a frame took too long after " << f.worstFrameAfter;
    EXPECT_LE(f.worstFrameReal, kStallLimit) << "a frame waited too long";
    EXPECT_LE(f.heapGrowth, kGrowthLimit) << "the heap grew too much";
    figures.push_back(f);
}

}  // namespace e2e
