/*
 * Runs each request as a libcurl easy handle attached to one shared multi handle. send() puts a
 * Transfer in active_; poll() advances the transfers, turns finished ones into replies in ready_,
 * then calls the callbacks that are due. Requests that cannot start go straight to ready_, so
 * failures reach the caller by the same route. The lists have no lock, so send() and poll() belong
 * on the same thread.
 */
#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/HttpClientLibrary.h"

namespace engine {

// Holds what libcurl points into while a request runs. It must stay at one address until its easy
// handle is detached, which is why active_ stores unique_ptrs.
struct HttpClient::Transfer {
    const CurlFunctions* curl = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string label;  // method and URL (or endpoint and path), for the log
    std::string requestBody;
    std::string body;
    size_t maxBody = 0;
    bool bodyTooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    uint64_t sentFrame = 0;
    std::weak_ptr<const void> target;
    HttpCallback callback;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl->easyCleanup(easy);
        if (headers) curl->slistFreeAll(headers);
    }
};

namespace {

CURLM* asMulti(void* m) {
    return static_cast<CURLM*>(m);
}

// The library's own size cap does not cover bodies of unknown length.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    const size_t n = size * count;
    // With a cap of 1000 and 900 bytes held, a piece of 100 fits and one of 200 stops the
    // transfer. The flag is needed because libcurl reports the stop only as a write error.
    if (t->body.size() + n > t->maxBody) {
        t->bodyTooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

bool configure(HttpClient::Transfer& t, const std::string& url, const HttpRequest& request,
               const HttpClient::Settings& s) {
    CURL* e = t.easy;
    const auto setopt = t.curl->easySetopt;
    const auto append = t.curl->slistAppend;
    bool ok = setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    // Limits the schemes libcurl will accept; if the limit cannot be set, the request is not
    // started.
    ok = ok && setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Keeps libcurl from using signals for timeouts, as those would affect the whole process.
    setopt(e, CURLOPT_NOSIGNAL, 1L);
    setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout.count()));
    setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeout.count()));
    setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
    setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    setopt(e, CURLOPT_WRITEDATA, &t);
    // Lets collectFinished() get from an easy handle back to its Transfer.
    setopt(e, CURLOPT_PRIVATE, &t);
    setopt(e, CURLOPT_ERRORBUFFER, t.error);
    for (const auto& [name, value] : request.headers) {
        // slistAppend copies the text, so the temporary string may go; it returns the head of the
        // list.
        t.headers = append(t.headers, (name + ": " + value).c_str());
    }
    if (request.method == HttpRequest::Method::Post) {
        // No "Expect: 100-continue" round trip before larger bodies.
        t.headers = append(t.headers, "Expect:");
        setopt(e, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so requestBody must stay unchanged until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        setopt(e, CURLOPT_POSTFIELDS, t.requestBody.data());
        setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size()));
    }
    setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return ok;
}

std::string describeFailure(const HttpClient::Transfer& t, CURLcode code, size_t maxBody) {
    // Checked before the other causes, so an overrun caught by onBody is reported as a size
    // problem.
    if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "response body larger than " + std::to_string(maxBody) + " bytes";
    }
    if (code == CURLE_OPERATION_TIMEDOUT) return "timed out";
    return t.error[0] ? t.error : t.curl->easyStrerror(code);
}

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient(Settings settings, const NetSettings& net)
    : settings_(std::move(settings)), net_(net) {
    hook_ = Director::instance().addFrameBeginHook([this] { poll(); });
}

HttpClient::~HttpClient() {
    // The hook captures this, so it must go before the members it uses.
    Director::instance().removeHook(hook_);
    // Easy handles are detached before they are freed, and the multi handle is cleaned up last.
    // Callbacks of unfinished requests are not called.
    for (auto& t : active_) curl_->multiRemoveHandle(asMulti(multi_), t->easy);
    active_.clear();
    if (multi_) curl_->multiCleanup(asMulti(multi_));
}

bool HttpClient::started() {
    if (!tried_) {
        // Loading is tried once; after that, a changed library setting has no effect.
        tried_ = true;
        curl_ = loadCurl(settings_.library, loadError_);
        if (curl_) {
            multi_ = curl_->multiInit();
            if (!multi_) loadError_ = "it did not start";
        }
        if (!multi_) {
            log("HttpClient: the transfer library %s could not be loaded (%s); every request will "
                "fail",
                settings_.library.c_str(), loadError_.c_str());
        }
    }
    return multi_ != nullptr;
}

void HttpClient::send(HttpRequest request, std::weak_ptr<const void> target,
                      HttpCallback callback) {
    const bool post = request.method == HttpRequest::Method::Post;
    // The log names the address asked, or the endpoint when it has none.
    const std::string url = net_.urlFor(request.endpoint, request.path);
    std::string label = std::string(post ? "POST " : "GET ") +
                        (url.empty() ? request.endpoint + request.path : url);
    if (url.empty()) {
        return failAtOnce(label, "endpoint not set or bad path", std::move(target),
                          std::move(callback));
    }
    if (!started()) {
        return failAtOnce(label, "transfer library not loaded: " + loadError_, std::move(target),
                          std::move(callback));
    }
    auto t = std::make_unique<Transfer>();
    t->curl = curl_;
    t->easy = curl_->easyInit();
    t->label = std::move(label);
    t->requestBody = std::move(request.body);
    // The cap is copied, so a later setSettings() does not alter a running request.
    t->maxBody = settings_.maxBodyBytes;
    t->sentFrame = Director::instance().getFrameCount();
    t->target = std::move(target);
    t->callback = std::move(callback);
    if (!t->easy || !configure(*t, url, request, settings_) ||
        curl_->multiAddHandle(asMulti(multi_), t->easy) != CURLM_OK) {
        // target and callback were moved into t, so they are moved out again; t then frees its
        // handle and headers on return.
        return failAtOnce(t->label, "request could not be started", std::move(t->target),
                          std::move(t->callback));
    }
    active_.push_back(std::move(t));
    int running = 0;
    // Starts the transfer now instead of at the next poll(). Even if it finishes here, its result
    // is left for poll() to collect.
    curl_->multiPerform(asMulti(multi_), &running);
}

void HttpClient::failAtOnce(const std::string& label, std::string error,
                            std::weak_ptr<const void> target, HttpCallback callback) {
    log("HttpClient: %s failed: %s", label.c_str(), error.c_str());
    Reply r;
    r.response.error = std::move(error);
    r.sentFrame = Director::instance().getFrameCount();
    r.target = std::move(target);
    r.callback = std::move(callback);
    ready_.push_back(std::move(r));
}

void HttpClient::poll() {
    // With no transfers, multi_ may be null because the library was never loaded, yet ready_ can
    // still hold failures to deliver.
    if (!active_.empty()) {
        int running = 0;
        curl_->multiPerform(asMulti(multi_), &running);
        collectFinished();
    }
    deliver();
}

void HttpClient::collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_->multiInfoRead(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        // The result is passed by value because msg may not outlive the removal of the handle
        // inside finish().
        if (t) finish(t, msg->data.result);
    }
}

void HttpClient::finish(Transfer* t, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    Reply r;
    curl_->easyGetinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.response.statusCode);
    r.response.succeeded =
        code == CURLE_OK && r.response.statusCode >= 200 && r.response.statusCode < 300;
    if (code != CURLE_OK) {
        r.response.error = describeFailure(*t, code, t->maxBody);
        log("HttpClient: %s failed: %s", t->label.c_str(), r.response.error.c_str());
    } else {
        // The body is kept for a status such as 404 too, so the callback can read the server's
        // answer. After a transfer error, the partial body is dropped with the Transfer.
        r.response.body = std::move(t->body);
        if (!r.response.succeeded) {
            r.response.error = "status " + std::to_string(r.response.statusCode);
            log("HttpClient: %s answered %ld", t->label.c_str(), r.response.statusCode);
        }
    }
    r.sentFrame = t->sentFrame;
    r.target = std::move(t->target);
    r.callback = std::move(t->callback);
    ready_.push_back(std::move(r));
    curl_->multiRemoveHandle(asMulti(multi_), t->easy);
    const auto it =
        std::find_if(active_.begin(), active_.end(), [t](const auto& p) { return p.get() == t; });
    // Destroys the Transfer and its easy handle, so t must not be used afterwards.
    if (it != active_.end()) active_.erase(it);
}

// Hands back the replies to requests of earlier frames. The frame count is
// the same all through a frame, so a request made in this frame (even before
// this hook ran) waits; one made between frames counts as the next frame's.
// A callback may send again.
void HttpClient::deliver() {
    const uint64_t frame = Director::instance().getFrameCount();
    std::vector<Reply> due;
    // Keeps the order within both groups: in frame 8, replies sent in frames 7, 8, 7 become the
    // two from 7, then the one from 8, which waits.
    auto later = std::stable_partition(ready_.begin(), ready_.end(),
                                       [frame](const Reply& r) { return r.sentFrame != frame; });
    // Due replies move to a local list first, because a callback may call send() and so add to
    // ready_ during the loop.
    due.assign(std::make_move_iterator(ready_.begin()), std::make_move_iterator(later));
    ready_.erase(ready_.begin(), later);
    for (Reply& r : due) {
        // Checked just before each call, since an earlier callback may have released this target.
        // An empty weak_ptr counts as expired, so a request sent without a target gets no
        // callback.
        if (r.target.expired() || !r.callback) continue;
        r.callback(r.response);
    }
}

}  // namespace engine
