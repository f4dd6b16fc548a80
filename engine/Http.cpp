/*
 * Runs web requests on one libcurl multi handle. Get sets up an easy handle, enters it in running
 * and hands the request to the runtime; each Poll then lets curl move the transfers on, with the
 * callbacks filling the body and reason. When curl reports a transfer done, Finish turns the
 * outcome into status, error and body, releases the handle and completes the request. Aborting or
 * destroying a request also goes through Remove, so no handle keeps a pointer to a dead request.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <unordered_map>

#include "engine/Runtime.h"
#include "engine/SafeMath.h"

namespace engine {

// The one curl multi handle of the process and the requests it runs.
struct HttpEngine {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, HttpRequest*> running;

    static HttpEngine& Get() {
        static HttpEngine engine;
        return engine;
    }
    HttpEngine() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~HttpEngine() {
        for (auto& [easy, req] : running) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            // A request that is still around must not free its handle a second time; a null easy_
            // makes Remove return at once.
            req->easy_ = nullptr;
        }
        running.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Poll() {
        if (running.empty()) return;
        int still = 0;
        curl_multi_perform(multi, &still);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running.find(msg->easy_handle);
            if (it == running.end()) continue;
            HttpRequest* req = it->second;
            // Finish frees the easy handle and erases the map entry, so neither msg nor it may be
            // used after this call.
            req->Finish(msg->data.result);
        }
    }

    void Remove(HttpRequest* req) {
        if (!req->easy_) return;
        CURL* easy = static_cast<CURL*>(req->easy_);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        running.erase(easy);
        req->easy_ = nullptr;
    }
};

// curl callbacks need the request; they live here to reach its private fields.
struct HttpCallbacks {
    static std::size_t Body(char* data, std::size_t size, std::size_t count, void* user) {
        auto* req = static_cast<HttpRequest*>(user);
        std::size_t n = size * count;
        // With maxBytes_ 10 and 8 bytes held, a chunk of 2 fits and a chunk of 3 is refused whole.
        // The flag lets Finish tell this from other write errors.
        if (req->body_.size() + n > req->maxBytes_) {
            req->tooLarge_ = true;
            return 0;  // makes curl end the transfer
        }
        req->body_.append(data, n);
        return n;
    }
    static std::size_t Header(char* data, std::size_t size, std::size_t count, void* user) {
        auto* req = static_cast<HttpRequest*>(user);
        std::size_t n = size * count;
        std::string_view line(data, n);
        // A status line starts every response (redirects and "100 Continue" included).
        if (line.size() > 5 && line.substr(0, 5) == "HTTP/") {
            // "HTTP/1.1 404 Not Found" has its first two spaces at 8 and 12, so the reason is "Not
            // Found". A line with no second space leaves the reason empty.
            auto sp1 = line.find(' ');
            auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
            std::string reason;
            if (sp2 != std::string_view::npos) {
                reason = std::string(line.substr(sp2 + 1));
                while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
                    reason.pop_back();
            }
            req->reason_ = std::move(reason);
            req->body_.clear();
        }
        return n;
    }
};

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, HttpOptions options) {
    HttpEngine& eng = HttpEngine::Get();
    std::shared_ptr<HttpRequest> req(new HttpRequest());
    req->url_ = url;
    req->maxBytes_ = options.maxBytes;
    CURL* easy = curl_easy_init();
    if (!easy || !eng.multi) {
        if (easy) curl_easy_cleanup(easy);
        // A request that cannot start is still returned, already completed with its error, and is
        // not handed to the runtime.
        req->error_ = "cannot start a web request";
        req->Complete();
        return req;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // The first URL may name a local file, but a redirect cannot lead to one.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Curl keeps raw pointers to the request and its error buffer, so the handle must be gone
    // before the request is destroyed.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, req->errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpCallbacks::Body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, req.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpCallbacks::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, req.get());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // 2.5 seconds become 2500 ms; zero or less leaves curl's default, which is no overall limit.
    if (options.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, SatCast<long>(options.timeoutSeconds * 1000));
    if (options.connectTimeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, SatCast<long>(options.connectTimeoutSeconds * 1000));
    if (curl_multi_add_handle(eng.multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        req->error_ = "cannot start a web request";
        req->Complete();
        return req;
    }
    req->easy_ = easy;
    eng.running.emplace(easy, req.get());
    Runtime::Get().AddAsyncOperation(req);
    return req;
}

HttpRequest::~HttpRequest() { HttpEngine::Get().Remove(this); }

void HttpRequest::Finish(int code) {
    CURL* easy = static_cast<CURL*>(easy_);
    long status = 0;
    // Has to be read before Remove frees the handle. It stays 0 when no HTTP response came, as for
    // a file.
    if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = status;
    progress_ = 1;
    // The size check comes first because curl reports the refused chunk as a plain write error. A
    // 404 counts as a success for curl, so the last branch makes it an error such as "404 Not
    // Found".
    if (tooLarge_) {
        error_ = "response larger than " + std::to_string(maxBytes_) + " bytes";
    } else if (code != CURLE_OK) {
        error_ = curl_easy_strerror(static_cast<CURLcode>(code));
        if (errorBuffer_[0]) error_ += std::string(": ") + errorBuffer_;
    } else if (status >= 400) {
        error_ = std::to_string(status) + (reason_.empty() ? std::string() : " " + reason_);
    }
    if (!error_.empty()) body_.clear();
    HttpEngine::Get().Remove(this);
    Complete();
}

void HttpRequest::Abort() {
    if (isDone()) return;
    HttpEngine::Get().Remove(this);
    error_ = "Request aborted";
    body_.clear();
    Complete();
}

void HttpRequest::Advance() {
    // A poll moves every transfer on; later requests of the same frame find little to do.
    HttpEngine::Get().Poll();
}

void HttpRequest::Poll() { HttpEngine::Get().Poll(); }

void HttpRequest::WaitForActivity(int timeoutMs) {
    HttpEngine& eng = HttpEngine::Get();
    // With no transfers, curl_multi_poll would sleep out the whole timeout for nothing.
    if (eng.running.empty()) return;
    int fds = 0;
    curl_multi_poll(eng.multi, nullptr, 0, std::max(0, timeoutMs), &fds);
    eng.Poll();
}

std::size_t HttpRequest::RunningCount() { return HttpEngine::Get().running.size(); }

}  // namespace engine
