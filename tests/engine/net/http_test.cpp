/*
 * Sends requests to servers run by the test itself and checks both the reply that Fetch gives and
 * the requests that the servers recorded. Intercept sets the answer for a route, Hold leaves a
 * route unanswered, and Requests lists what arrived. Encoding and URL parsing are tested first,
 * without a server.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/async/workers.h"
#include "support/stand_in_service.h"

namespace atlas::engine {
namespace {

using ::testing::HasSubstr;
using Method = HttpRequest::Method;

ServedReply Redirect(const std::string& url) {
    // Status 307 makes the client repeat the same method and body at the new address. A 302 turns
    // a POST into a GET, which a later test relies on.
    return {.status = 307, .headers = {{"Location", url}}};
}

TEST(Encoding, Base64FillsTheLastGroupAndRefusesWhatIsNotBase64) {
    // The URL form leaves out the padding. The byte of "f" is 01100110, which splits into 011001 =
    // 25, Z, and 10 filled up to 100000 = 32, g. The last case states its length because its bytes
    // include a zero, which would otherwise end the string early.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {{"\xfb\xff\0", 3}, "-_8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64Url(bytes), text);
        EXPECT_EQ(DecodeBase64Url(text), bytes);
    }
    EXPECT_EQ(EncodeBase64("f"), "Zg==");
    // In turn: padding left out, a single digit, padding alone, padding in the middle, a character
    // outside the alphabet, and a trailing line break.
    for (const char* bad : {"Zg", "Z===", "====", "Z=g=", "Zm9*", "Zm9v\n"}) {
        EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
    }
    // The percent sign is itself escaped to %25, so the %20 in the value stays literal text. The
    // last character takes three bytes in UTF-8 and so three escapes.
    EXPECT_EQ(FormEncode({{"a", "x y&z=+%20"}, {"b", "穴"}}), "a=x+y%26z%3D%2B%2520&b=%E7%A9%B4");
}

TEST(Http, OnlyThisMachineCountsAsLoopback) {
    for (const char* url : {"http://127.0.0.1:9/", "HTTP://LocalHost", "https://[::1]/a"}) {
        EXPECT_TRUE(ParseUrl(url).value().loopback) << url;
    }
    // The first is a longer name that merely begins like the address. In the second, what precedes
    // the @ is a user name and the host follows it.
    for (const char* url : {"http://127.0.0.1.example.org", "http://127.0.0.1@example.org/"}) {
        EXPECT_FALSE(ParseUrl(url).value().loopback) << url;
    }
    // The host is put in lower case and loses a port that is the scheme's default. Port 80 is not
    // the default for https, so it stays.
    EXPECT_EQ(ParseUrl("https://Example.org:443/a")->host, "example.org");
    EXPECT_EQ(ParseUrl("https://example.org:80/a")->host, "example.org:80");
}

TEST(Http, APutCarriesItsBytesAndReportsProgress) {
    WatchedServer server;
    std::vector<std::uint64_t> sent;
    const HttpRequest request{.url = server.Url() + "/a?b=c",
                              .method = Method::Put,
                              .headers = {{"X-Note", "hello"}},
                              .body = std::string(3 << 20, '\0'),
                              .progress = [&](std::uint64_t so_far, std::uint64_t total) {
                                  EXPECT_EQ(total, 3u << 20);
                                  sent.push_back(so_far);
                              }};
    EXPECT_EQ(Fetch(request).status, 200);

    const ServedRequest got = server.Requests().at(0);
    EXPECT_EQ(got.method + " " + got.target + " " + got.Header("x-note"), "PUT /a?b=c hello");
    // Comparing inside EXPECT_TRUE keeps a failure from printing three megabytes.
    EXPECT_TRUE(got.body == request.body);
    // Repeated values are allowed, but progress may not go back, and the last report has to equal
    // the full size.
    EXPECT_TRUE(std::ranges::is_sorted(sent));
    EXPECT_EQ(sent.at(sent.size() - 1), request.body.size());
}

TEST(Http, EachFailureIsAnErrorThatQuotesNothingOfTheRequest) {
    WatchedServer server;
    server.Intercept("/status", {.status = 503, .body = "busy"});
    server.Intercept("/cut", {.body = std::string(100, 'x'), .cut_short = true});
    server.Intercept("/long", {.body = std::string(5000, 'x')});
    server.Intercept("/loop", Redirect("/loop"));
    server.Intercept("/file", Redirect("file:///etc/hostname"));
    server.Hold("/hang");
    // The second server is a temporary and is gone at the end of this statement, so its address is
    // one where nobody listens.
    const std::string here = server.Url(), nobody = WatchedServer().Url();

    // Each request is paired with a piece of the error it must give. The limit of 4999 is one byte
    // short of the reply.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = here + "/status"}, "503"},
        {{.url = here + "/cut"}, "partial"},
        {{.url = here + "/long", .largest_reply = 4999}, "too long"},
        {{.url = here + "/loop"}, "redirects"},
        {{.url = here + "/file"}, "protocol"},
        {{.url = here + "/hang", .time_limit_seconds = 0.2}, "Timeout"},
        {{.url = nobody + "/"}, "connect"},
        {{.url = "file:///etc/hostname"}, "no http"},
        {{.url = "127.0.0.1/"}, "no http"},
        {{.url = here, .headers = {{"a", "b\r\nc: d"}}}, "line break"},
    };
    // Taken by value, because the array is const and the query is added to each URL. That query is
    // what must not turn up in the error.
    for (auto [request, says] : cases) {
        request.url += "?pwd=secret";
        const HttpReply reply = Fetch(request);
        EXPECT_THAT(reply.error, ::testing::AllOf(HasSubstr(says), Not(HasSubstr("secret"))));
    }
}

TEST(Http, AuthorizationFollowsNoRedirectToAnotherServer) {
    WatchedServer first, second;
    first.Intercept("/start", Redirect("/near"));
    first.Intercept("/near", Redirect(second.Url() + "/far"));
    EXPECT_TRUE(Fetch({.url = first.Url() + "/start",
                       .method = Method::Post,
                       .headers = {{"authorization", "token"}},
                       .body = "picture"})
                    .Ok());
    // The first hop stays on the same server and keeps the header; the second leaves it and must
    // lose the header but not the body.
    EXPECT_EQ(first.Requests("/near").at(0).Header("authorization"), "token");
    EXPECT_EQ(second.Requests().at(0).Header("authorization"), "");
    EXPECT_EQ(second.Requests().at(0).body, "picture");
}

TEST(Http, ARequestThatMustStayOnItsServerFailsRatherThanLeaveIt) {
    WatchedServer first, second;
    first.Intercept("/same", {.status = 302, .headers = {{"Location", first.Url() + "/landed"}}});
    first.Intercept("/keep", Redirect("/landed"));
    first.Intercept("/port", Redirect(second.Url() + "/landed"));
    // Same machine and same port, reached by another name: that alone makes it another server.
    first.Intercept(
        "/name",
        Redirect("http://localhost:" + first.Url().substr(first.Url().rfind(':') + 1) + "/landed"));
    first.Intercept("/scheme", Redirect("https://" + first.Url().substr(7) + "/landed"));
    first.Intercept("/loop", Redirect("/loop"));
    const auto fetch = [&](const std::string& route, HttpRequest::Redirects redirects) {
        return Fetch({.url = first.Url() + route + "?pwd=secret",
                      .method = Method::Post,
                      .headers = {{"authorization", "token"}},
                      .body = "picture",
                      .redirects = redirects});
    };
    using enum HttpRequest::Redirects;

    EXPECT_TRUE(fetch("/same", SameServer).Ok());
    // The 302 has turned the POST into a GET.
    EXPECT_EQ(first.Requests("/landed").at(0).method, "GET");
    EXPECT_TRUE(fetch("/keep", SameServer).Ok());
    const ServedRequest kept = first.Requests("/landed").at(1);
    EXPECT_EQ(kept.method + " " + kept.body + " " + kept.Header("authorization"),
              "POST picture token");
    for (const char* elsewhere : {"/port", "/name", "/scheme"}) {
        EXPECT_THAT(fetch(elsewhere, SameServer).error, HasSubstr("another server")) << elsewhere;
    }
    EXPECT_THAT(fetch("/loop", SameServer).error, HasSubstr("redirects"));
    // With None the redirect is not followed, and its own status comes back as the reply.
    EXPECT_EQ(fetch("/port", None).status, 307);
    EXPECT_TRUE(second.Requests().empty());
    // The two permitted requests are the only ones to land. The one through "localhost" would have
    // reached this server too, so this shows that it was never sent.
    EXPECT_EQ(first.Requests("/landed").size(), 2u);
}

TEST(Http, ACallThatHangsGivesUpWhenTheAppExits) {
    WatchedServer server;
    server.Hold("");
    std::string error;
    // The string is written on a worker and read here without a lock, which is sound only because
    // Stop comes between the two. The long time limit keeps an ordinary timeout from ending the
    // call first.
    Workers::Run([&] { error = Fetch({.url = server.Url(), .time_limit_seconds = 60}).error; });
    while (server.Requests().empty()) std::this_thread::yield();
    Workers::Stop();
    EXPECT_THAT(error, HasSubstr("closing"));
}

}  // namespace
}  // namespace atlas::engine
