/*
 * Sends HTTP requests with libcurl and parses web addresses. `Fetch` checks the address and
 * headers, sets up the library once, and hands the request to a `Transfer`, whose constructor sets
 * the options and whose `Run` drives the exchange to a reply. Requests that must stay on one
 * server get a new `Transfer` for each redirect, after the target has been compared with the first
 * address. Failures come back in the reply's `error`, though running out of memory can throw.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/async/workers.h"
#include "engine/core/text.h"

namespace atlas::engine {
namespace {

constexpr int kPollMilliseconds = 20;
constexpr long kConnectMilliseconds = 10'000, kMostRedirects = 5;

// Turns a C library's release function into a deleter type, so that a `unique_ptr` can own the
// library's handles.
template <auto kFree>
struct Free {
    void operator()(auto* handle) const { kFree(handle); }
};

std::string UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return {};
    // The string is copied before the temporary owner releases the library's text at the end of
    // the statement.
    return std::unique_ptr<char, Free<curl_free>>(text).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // The library keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

/// One request on its way. It is driven in short steps, so that it can be given up at any time.
class Transfer {
public:
    // Keeps a reference to the request, and the library keeps pointers into its body, so the
    // request must outlive the transfer and stay unchanged while it runs.
    Transfer(const HttpRequest& request, const UrlParts& url) : m_request(request) {
        if (!m_easy || !m_multi) throw std::bad_alloc();
        Set(CURLOPT_URL, request.url.c_str());
        // Holds for followed redirects too: a request that starts on https cannot be led to plain
        // http, while one that starts on http may move up.
        Set(CURLOPT_PROTOCOLS_STR, url.scheme == "https" ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long{request.redirects == HttpRequest::Redirects::Any});
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // An empty name turns proxies off, even one set in the environment, which could not reach
        // this machine's own servers.
        if (url.loopback) Set(CURLOPT_PROXY, "");
        // Keeps the library from using signals for its timeouts, which would not go well with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, kConnectMilliseconds);
        // At least 1, because the library takes 0 as no limit at all: 0.0001 seconds would round
        // to that.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.time_limit_seconds * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);

        if (request.method != HttpRequest::Method::Get) {
            // The size is given outright, so the body may hold zero bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
            // A name without a value removes the header, so the library does not hold the body
            // back to wait for the server's consent.
            AddHeader("Expect:");
        }
        // Setting the body made this a POST; this changes just the verb that is sent.
        if (request.method == HttpRequest::Method::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        for (const auto& [name, value] : request.headers)
            AddHeader(fmt::format("{}: {}", name, value));
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        curl_multi_add_handle(m_multi.get(), m_easy.get());
    }
    // Detaches the two handles from each other before the members release them.
    ~Transfer() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

    /// Where a redirect that was not followed leads; empty for any other reply.
    std::string Redirect() const {
        const char* url = nullptr;
        curl_easy_getinfo(m_easy.get(), CURLINFO_REDIRECT_URL, &url);
        return url ? url : "";
    }

    // For one use, as the body is moved into the reply.
    HttpReply Run() {
        for (int running = 1; running > 0;) {
            // Looked at on every step, and a step waits at most 20 ms, so closing the app is
            // noticed quickly.
            if (Workers::Stopping()) return {.error = "given up, as the app is closing"};
            CURLMcode code = curl_multi_perform(m_multi.get(), &running);
            ReportProgress();
            if (code == CURLM_OK && running > 0) {
                code = curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
            }
            if (code != CURLM_OK) return {.error = curl_multi_strerror(code)};
        }
        // Comes before the library's result, which would merely speak of a failed write.
        if (m_overflowed) return {.error = "the reply is too long"};

        int queued = 0;
        const CURLMsg* done = curl_multi_info_read(m_multi.get(), &queued);
        const CURLcode result = done ? done->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A status outside the 200s counts as an error but keeps its number and body, so a caller
        // can still read what a 404 said.
        return {.status = static_cast<int>(status),
                .body = std::move(m_body),
                .error = status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_easy.get(), option, value); }

    void AddHeader(const std::string& line) {
        curl_slist* list = curl_slist_append(m_headers.get(), line.c_str());
        if (!list) throw std::bad_alloc();
        // Appending to a list that has entries returns the same head. Resetting to that would free
        // the list while it is in use, so ownership is taken just the first time.
        if (!m_headers) m_headers.reset(list);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // A reply of exactly the limit passes. Chunks are measured before they are stored, so the
        // body never grows beyond it.
        self.m_overflowed = self.m_body.size() + count > self.m_request.largest_reply;
        if (self.m_overflowed) return CURL_WRITEFUNC_ERROR;
        self.m_body.append(bytes, count);
        return count;
    }

    void ReportProgress() {
        curl_off_t sent = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        // Says nothing until more has gone out than was last reported, so the numbers rise
        // strictly.
        if (sent <= m_reported || !m_request.progress) return;
        m_reported = sent;
        m_request.progress(sent, m_request.body.size());
    }

    const HttpRequest& m_request;
    // Declared before the handles and so released after them, as the library does not copy the
    // list.
    std::unique_ptr<curl_slist, Free<curl_slist_free_all>> m_headers;
    std::unique_ptr<CURLM, Free<curl_multi_cleanup>> m_multi{curl_multi_init()};
    std::unique_ptr<CURL, Free<curl_easy_cleanup>> m_easy{curl_easy_init()};
    std::string m_body;
    curl_off_t m_reported = 0;
    bool m_overflowed = false;
};

}  // namespace

HttpReply Fetch(const HttpRequest& request) {
    const std::optional<UrlParts> url = ParseUrl(request.url);
    if (!url) return {.error = "the address is no http or https one"};
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header and let the rest of the value pass as further headers.
        if ((name + value).find_first_of("\r\n") != std::string::npos) {
            return {.error = "a header holds a line break"};
        }
    }
    // Runs once, even when several threads make the first call together; its result is kept, so a
    // failure is reported to every later call too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return {.error = curl_easy_strerror(started)};
    if (request.redirects != HttpRequest::Redirects::SameServer) {
        return Transfer(request, *url).Run();
    }

    // Followed here rather than by the library, which cannot be told to stay on one server.
    HttpRequest step = request;
    for (long hops = 0;; ++hops) {
        Transfer transfer(step, *url);
        HttpReply reply = transfer.Run();
        const std::string next = transfer.Redirect();
        // A failed transfer has status 0 and so returns here as well.
        if (next.empty() || reply.status / 100 != 3) return reply;
        const std::optional<UrlParts> there = ParseUrl(next);
        // `host` includes a port that is not the default, so another port is another server. `url`
        // stays the first address throughout, so a chain of redirects cannot drift away from it.
        if (!there || there->scheme != url->scheme || there->host != url->host) {
            return {.error = "redirected to another server"};
        }
        // Five redirects are followed and the sixth fails, the same limit the library is given for
        // its own.
        if (hops == kMostRedirects) return {.error = "too many redirects"};
        step.url = next;
        // As browsers do: only 307 and 308 repeat the method and the body.
        if (reply.status != 307 && reply.status != 308) {
            step.method = HttpRequest::Method::Get;
            step.body.clear();
        }
    }
}

bool IsWebUrl(std::string_view url) {
    const std::string lower = ToLowerAscii(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::optional<UrlParts> ParseUrl(const std::string& url) {
    // Comes first because the library's parser accepts other schemes as well.
    if (!IsWebUrl(url)) return std::nullopt;
    const std::unique_ptr<CURLU, Free<curl_url_cleanup>> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string host = ToLowerAscii(UrlPart(parsed.get(), CURLUPART_HOST));
    // Leaves out the scheme's own port, so that https with and without 443 gives the same `host`,
    // while 8443 stays in it.
    const std::string port = UrlPart(parsed.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT);
    return UrlParts{.scheme = ToLowerAscii(UrlPart(parsed.get(), CURLUPART_SCHEME)),
                    .host = port.empty() ? host : host + ":" + port,
                    .path = UrlPart(parsed.get(), CURLUPART_PATH),
                    .loopback = IsLoopback(host)};
}

}  // namespace atlas::engine
