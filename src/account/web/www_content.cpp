/*
 * Fetches avatars as textures of the size asked for, lists the default ones and posts new ones as
 * multipart forms. A download is a routine that leaves the blocking fetch to a worker, awaits it
 * and then calls back. Both uploads build their request with UploadUrl and PostFile, but
 * UploadAvatar blocks its caller, checks the right to upload first and turns the reply into a
 * status, while UploadImage posts on a worker and only logs. The client's addresses are fixed when
 * it is built.
 */
#include "account/web/www_content.h"

#include <ctime>
#include <mutex>

#include "account/authority/authority_validator.h"
#include "account/web/api_factory.h"
#include "account/web/replies.h"
#include "account/web/status.h"
#include "engine/core/async/workers.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "shell/files/texture_helpers.h"

namespace atlas {
namespace {

// 16 << 20 is 16,777,216 bytes and bounds the encoded reply. The decoded picture is bounded by its
// sides: 4096 by 4096 at four bytes a pixel would be 64 MiB.
constexpr std::size_t kLargestPictureBytes = 16 << 20, kLongestLoggedBody = 500;
constexpr double kUploadSeconds = 60;

std::shared_ptr<engine::Texture> FetchPicture(const std::string& url, engine::IVec2 size) {
    const engine::HttpReply reply =
        engine::Fetch({.url = url, .largest_reply = kLargestPictureBytes});
    if (!reply.Ok()) {
        engine::LogWarning("avatar: {}", reply.error);
        return nullptr;
    }
    // In turn, so that a batch of outsize pictures never takes its memory all at once.
    static std::mutex decoding;
    // Taken after the fetch, so downloads still overlap, and held until the function returns, so
    // resizing is done one at a time as well.
    const std::lock_guard lock(decoding);
    // The wait for the lock can be long, so a worker that gets it during shutdown leaves before
    // the costly decoding.
    if (engine::Workers::Stopping()) return nullptr;
    std::optional<engine::Picture> picture =
        engine::DecodePicture(reply.body, WWWContent::kLargestSide);
    if (!picture) {
        engine::LogWarning("avatar: the reply is no picture, or too large a one");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>(std::move(*picture));
    // The size was part of the request, so a service that honours it spares the resize; a 256 by
    // 256 reply to a request for 128 by 128 goes through it.
    if (texture->Size() == size) return texture;
    return Content::Utility::ResizeTexture(*texture, size.x, size.y);
}

// The parameters are taken by value because the routine outlives the call that starts it, and the
// callers' url is a local.
engine::Routine DownloadPicture(std::string url, engine::IVec2 size,
                                WWWContent::OnAvatorLoaded loaded) {
    std::shared_ptr<engine::Texture> texture;
    // Every start of the app asks for an avatar; without a service that costs nothing.
    if (engine::IsWebUrl(url)) {
        // The worker has its own copies, since it may still be fetching when the routine has ended
        // with its host.
        const auto pending = engine::Workers::Run([url, size] { return FetchPicture(url, size); });
        texture = co_await pending;
    }
    loaded(texture);
}

engine::Routine DownloadList(std::string url, int count, WWWContent::OnAvatorListed listed) {
    const engine::Future<engine::HttpReply> pending =
        engine::Workers::Run([url] { return engine::Fetch({.url = url}); });
    const engine::HttpReply reply = co_await pending;
    if (!reply.Ok()) {
        engine::LogError("{}\n{}", reply.error, reply.body.substr(0, kLongestLoggedBody));
        listed(std::nullopt);
        co_return;
    }
    std::vector<std::string> names = DefaultAvtorJson::Parse(reply.body).data;
    // The upper bound is the number of names received, so this only cuts and never adds empty
    // ones. For a count of 10, 12 names become 10 and 3 stay 3; a negative count leaves none.
    names.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(names)));
    listed(names);
}

std::string PictureUrl(const std::string& address, const char* field, const std::string& value,
                       int w, int h) {
    // The value is encoded because a default avatar's file name may hold characters such as "&",
    // which would begin another field.
    return fmt::format("{}?{}&w={}&h={}", address, engine::FormEncode({{field, value}}), w, h);
}

/// The local time in ticks of 100 ns since the year 1 began, in hexadecimal.
std::string NewBoundary() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const system_clock::time_point now = system_clock::now();
    const std::time_t whole_seconds = system_clock::to_time_t(now);
    // Uploads may run on several workers, so the local time goes into this variable and not into
    // the buffer that localtime shares.
    std::tm local{};
    ::localtime_r(&whole_seconds, &local);
    // The start of year 1 lies before 1970 and so is negative here; subtracting it adds 719,162
    // days. In a zone one hour ahead of UTC, tm_gmtoff adds 3600 seconds, or 36,000,000,000 ticks.
    const Ticks ticks = duration_cast<Ticks>(now.time_since_epoch()) + seconds(local.tm_gmtoff) -
                        sys_days(year(1) / January / 1).time_since_epoch();
    return fmt::format("{:X}", ticks.count());
}

/// Escapes what would end the quoted name, as a browser does.
std::string QuotableName(const engine::Path& file) {
    std::string name = file.filename();
    for (const char* unsafe : {"\"", "\r", "\n"}) {
        // A file called a"b.png is sent as a%22b.png; the bare quote would end the name early, and
        // a line break would end the header line.
        name = engine::ReplaceAll(name, unsafe, engine::PercentEncode(unsafe));
    }
    return name;
}

}  // namespace

// The server comes without a slash at its end, since CONTROLLER begins with one: the upload
// address is the server followed by "/Avatar/upload".
WWWContent::WWWContent(const std::string& server)
    : DOWN_AVATAR_URL(server + CONTROLLER + DOWN_FUNCTION),
      LIST_AVATAR_URL(server + CONTROLLER + LIST_FUNCTION),
      DOWN_DEFAULT_URL(server + CONTROLLER + DOWN_DEFAULT_FUNCTION),
      UPLOAD_AVATAR_URL(server + CONTROLLER + UPLOAD_FUNCTION) {}

void WWWContent::LoadAvator(int userID, int w, int h, OnAvatorLoaded onAvatorLoaded,
                            engine::Component& host) const {
    // The size goes out twice: in the query as a wish to the service, and to DownloadPicture,
    // which enforces it.
    const std::string url = PictureUrl(DOWN_AVATAR_URL, "user", std::to_string(userID), w, h);
    host.StartRoutine(DownloadPicture(url, {w, h}, std::move(onAvatorLoaded)));
}

void WWWContent::LoadAvator(const std::string& file, int w, int h, OnAvatorLoaded onAvatorLoaded,
                            engine::Component& host) const {
    const std::string url = PictureUrl(DOWN_DEFAULT_URL, "file", file, w, h);
    host.StartRoutine(DownloadPicture(url, {w, h}, std::move(onAvatorLoaded)));
}

void WWWContent::LoadAvatorList(int count, OnAvatorListed func, engine::Component& host) const {
    const std::string url = fmt::format("{}?count={}", LIST_AVATAR_URL, count);
    host.StartRoutine(DownloadList(url, count, std::move(func)));
}

int WWWContent::UploadAvatar(int userID, const engine::Path& imgPath,
                             const Authority::Token& token) const {
    using Authority::AuthorityValidator;
    const int right =
        AuthorityValidator::Validate(userID, token.userID, AuthorityValidator::OP_UPDATE_AVATOR);
    // Zero and below are refusals. They go back as they stand, before the file is read or an
    // upload number is used.
    if (right <= STATUS::NONSENSE) return right;

    const std::string reply = PostFile(UploadUrl(userID), imgPath, token.token);
    // Token errors are looked for first, because the code check below would turn them all into
    // ERR_FAILED. An expired token gives -6 here instead of -1, so the caller can tell that it
    // needs a fresh one.
    if (int status = 0; WWWBack::ParseAuthority(reply, status)) return status;
    return WWWBack::APIBack::Parse(reply).code == WWWBack::kSuccess ? STATUS::SUCCESS
                                                                    : STATUS::ERR_FAILED;
}

void WWWContent::UploadImage(int userID, const engine::Path& imgPath,
                             const OnUploaded& func) const {
    // The address is made on the calling thread and the worker gets copies, so the post does not
    // depend on this client still being there.
    engine::Workers::Run([url = UploadUrl(userID), imgPath] {
        return PostFile(url, imgPath, std::nullopt);
    }).Then([func](const engine::Future<std::string>& reply) {
        // Get throws again what the post threw on the worker. Catching an unreadable file here
        // lets func run after that failure too, so func being called says nothing about success.
        try {
            engine::LogInfo("{}", reply.Get().substr(0, kLongestLoggedBody));
        } catch (const engine::FileError& error) {
            engine::LogError("{}", error.what());
        }
        if (func) func();
    });
}

std::string WWWContent::PostFile(const std::string& url, const engine::Path& file,
                                 const std::optional<std::string>& access_token) {
    const std::string boundary = NewBoundary();
    // The header names the bare boundary; in the body two dashes go before it, and two more follow
    // the closing one. The file is read while the request is being built, so a FileError leaves
    // before anything is sent.
    engine::HttpRequest request{
        .url = url,
        .method = engine::HttpRequest::Method::Post,
        .headers = {{"Content-Type", "multipart/form-data;charset=utf-8;boundary=" + boundary}},
        .body = fmt::format("\r\n--{0}\r\n"
                            "Content-Disposition:form-data;name=\"files\";filename=\"{1}\"\r\n"
                            "Content-Type:application/octet-stream\r\n\r\n"
                            "{2}\r\n--{0}--\r\n",
                            boundary, QuotableName(file), engine::ReadFile(file)),
        // The token goes with it, so it goes to no other server.
        .redirects = engine::HttpRequest::Redirects::SameServer,
        .time_limit_seconds = kUploadSeconds};
    if (access_token) request.headers.emplace_back(HEADER_AUTHORIZATION, *access_token);

    engine::HttpReply reply = engine::Fetch(request);
    if (reply.Ok()) return std::move(reply.body);
    engine::LogError("upload: {}", reply.error);
    // This text is no JSON, so UploadAvatar finds no token error in it, reads code 0 and gives
    // ERR_FAILED.
    return "error";
}

std::string WWWContent::UploadUrl(int userID) const {
    engine::Fields query{{"user", std::to_string(userID)}};
    // Each call uses up a number, so it is made once for each request. The run's second upload,
    // for user 7, has the query user=7&call=1.
    APIFactory::DebugAttachParam("_UploadAvator", query);
    return UPLOAD_AVATAR_URL + "?" + engine::FormEncode(query);
}

}  // namespace atlas
