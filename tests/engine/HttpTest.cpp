/*
 * Runs HTTP requests against a server inside the test process and checks what the caller sees:
 * body, status code or error text. Routes are added before the server starts, a request is then
 * created, and frames are stepped until it ends or a real-time deadline passes. Requests advance
 * only in those steps, so a test that stops stepping leaves its request unfinished. Local files,
 * refused schemes and aborts go through the same request type.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <chrono>
#include <memory>
#include <string>

#include "engine/Http.h"
#include "engine/Runtime.h"
#include "testkit/EngineFixture.h"
#include "testkit/HttpServer.h"

using namespace engine;

namespace {

class HttpTest : public testkit::EngineFixture {
protected:
    // Steps frames until the request ends or a real-time deadline passes.
    bool Finish(const std::shared_ptr<HttpRequest>& r) {
        auto deadline = std::chrono::steady_clock::now() + testkit::kPeerWait;
        while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
            // Waits briefly for network activity so the loop does not spin, then steps, because
            // only a step moves the request on. The real clock is needed for the deadline since
            // the server answers in real time.
            HttpRequest::WaitForActivity(20);
            Step();
        }
        // False means the deadline passed first, which callers turn into a failed assertion before
        // they read any result.
        return r->isDone();
    }
    testkit::HttpServer http_;
};

TEST_F(HttpTest, ResponsesGiveTheirBodyStatusOrErrorText) {
    auto& s = http_.server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
    s.Get("/bin", [](const httplib::Request&, httplib::Response& res) {
        // The length is given because the body holds a zero byte; without it the string would end
        // after the first letter.
        res.set_content(std::string("a\0b\xff", 4), "application/octet-stream");
    });
    s.Get("/moved", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // The redirect is not followed, so the request ends with the redirect's own status, 302.
    s.Get("/to-file", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(4096, 'x'), "text/plain"); });
    http_.Start();

    struct Case {
        const char* path;
        long status;
        std::string body;
        const char* error;  // part of the error text; "" for success
    } cases[] = {
        {"/hello", 200, "hi there", ""},
        {"/bin", 200, std::string("a\0b\xff", 4), ""},
        {"/moved", 200, "hi there", ""},
        {"/missing", 404, "", "404 Not Found"},
        {"/to-file", 302, "", "Protocol"},  // never redirected off the web
        {"/big", 200, "", "larger than 1024 bytes"},
    };
    for (const Case& c : cases) {
        HttpOptions o;
        // The 4096 byte answer exceeds this. Its status is still 200, but the request fails and
        // hands over no partial body.
        o.maxBytes = 1024;
        auto r = HttpRequest::Get(http_.Url(c.path), o);
        ASSERT_TRUE(Finish(r)) << c.path;
        EXPECT_EQ(r->responseCode(), c.status) << c.path;
        EXPECT_EQ(r->bytes(), c.body) << c.path;
        if (*c.error == 0) {
            EXPECT_TRUE(r->succeeded()) << c.path << ": " << r->error();
        } else {
            EXPECT_FALSE(r->succeeded()) << c.path;
            EXPECT_NE(r->error().find(c.error), std::string::npos) << c.path << ": " << r->error();
        }
    }
}

TEST_F(HttpTest, RequestsAdvanceOnlyWithTheFrameLoop) {
    http_.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    http_.Start();
    auto r = HttpRequest::Get(http_.Url("/hello"));
    // No frame has been stepped yet, so this holds however quickly the server replies.
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(HttpRequest::RunningCount(), 1u);
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->text(), "hi");
    EXPECT_EQ(HttpRequest::RunningCount(), 0u);
}

TEST_F(HttpTest, AServerThatIsDownOrTooSlowEndsTheRequestWithAnError) {
    // Shared with the handler on the server's side, which holds its answer back until the test
    // sets the flag. Its wait has a limit of its own, so it ends even if the flag is never set.
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    http_.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(m);
        cv.wait_for(lock, testkit::kPeerWait, [&] { return release; });
        res.set_content("late", "text/plain");
    });
    http_.Start();
    HttpOptions quick;
    quick.timeoutSeconds = 0.3;
    auto slow = HttpRequest::Get(http_.Url("/slow"), quick);
    ASSERT_TRUE(Finish(slow));
    {
        // The flag changes under the lock so the handler cannot miss it between testing it and
        // going to sleep.
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    EXPECT_FALSE(slow->succeeded());
    EXPECT_NE(slow->error().find("Timeout"), std::string::npos) << slow->error();

    // The address is taken while the server still runs and used after it has stopped. Nobody
    // answers, so the status stays 0.
    std::string address = http_.Url("/slow");
    http_.Stop();
    auto down = HttpRequest::Get(address);
    ASSERT_TRUE(Finish(down));
    EXPECT_FALSE(down->succeeded());
    EXPECT_FALSE(down->error().empty());
    EXPECT_EQ(down->responseCode(), 0);
}

TEST_F(HttpTest, LocalFilesLoadAndOtherSchemesAndAbortsFail) {
    WriteResource("data/file.txt", "local bytes");
    // A file address is accepted when the caller asks for it directly, unlike one reached by a
    // redirect.
    auto file = HttpRequest::Get("file://" + resources_.str() + "/data/file.txt");
    ASSERT_TRUE(Finish(file));
    EXPECT_TRUE(file->succeeded()) << file->error();
    EXPECT_EQ(file->text(), "local bytes");

    auto missing = HttpRequest::Get("file://" + resources_.str() + "/data/none.txt");
    ASSERT_TRUE(Finish(missing));
    EXPECT_FALSE(missing->succeeded());

    auto other = HttpRequest::Get("gopher://127.0.0.1/");
    ASSERT_TRUE(Finish(other));
    EXPECT_FALSE(other->succeeded());

    http_.Start();
    auto aborted = HttpRequest::Get(http_.Url("/never"));
    // Ends the request on the spot: the next check expects it done without any frame being
    // stepped.
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");
}

}  // namespace
