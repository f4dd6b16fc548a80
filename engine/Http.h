#pragma once
// Plain web requests (GET) over libcurl's multi interface, with no thread of their own: every
// running request is an asynchronous operation that the frame loop advances once per frame,
// which lets curl move every transfer on without blocking.
// A routine waits for one with a named awaiter (GCC 12 destroys the temporaries of a
// co_await expression twice, so a lambda holding the request must not be one):
//     engine::WaitUntil done([r] { return r->isDone(); });
//     co_await done;
//
// A request ends in one of: success (error() empty; bytes() holds the body; responseCode()
// the HTTP status, 0 for file:// addresses), an HTTP status of 400 or more (error() is
// "<status> <reason>"), a transport failure (error() is curl's description), a time-out, or
// Abort(). Only http, https and file addresses are accepted; redirects are followed to http
// and https addresses only.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

struct HttpOptions {
    double timeoutSeconds = 60;         // whole transfer; 0 = no limit
    double connectTimeoutSeconds = 10;  // 0 = curl's default
    std::size_t maxBytes = 512u << 20;  // a larger body ends the request with an error
};

class HttpRequest : public AsyncOperation {
public:
    // Starts a GET of `url`; the frame loop advances it from the next frame on.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    bool succeeded() const { return isDone() && error_.empty(); }
    // Empty while running and on success.
    const std::string& error() const { return error_; }
    long responseCode() const { return status_; }
    const std::string& bytes() const { return body_; }
    const std::string& text() const { return body_; }
    std::size_t bytesDownloaded() const { return body_.size(); }
    // Ends a running request with the error "Request aborted".
    void Abort();

    void Advance() override;

    // Moves every running transfer on without blocking (the frame loop does this).
    static void Poll();
    // Waits up to `timeoutMs` for network activity on the running transfers, then polls; for
    // tools and tests that drive requests without a frame rate. Returns at once when none runs.
    static void WaitForActivity(int timeoutMs);
    static std::size_t RunningCount();

private:
    friend struct HttpEngine;
    friend struct HttpCallbacks;
    HttpRequest() = default;
    void Finish(int curlCode);

    std::string url_;
    std::string body_;
    std::string error_;
    std::string reason_;
    char errorBuffer_[256] = {};
    long status_ = 0;
    std::size_t maxBytes_ = 0;
    bool tooLarge_ = false;
    void* easy_ = nullptr;
};

}  // namespace engine
