/*
 * Turns the service's reply texts into plain structs. Each reply parser reads its text as JSON and
 * picks the members it needs with a fallback for what is absent, so a broken reply ends as default
 * values. An access token goes through the same helpers, but only its middle part is read as JSON.
 */
#include "account/web/replies.h"

#include "account/web/status.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/net/encoding.h"

namespace atlas {
namespace {

using Json = nlohmann::json;

/// A reply that is no JSON, or nests too deep, reads as a value with no members.
Json ReadJson(std::string_view text) {
    try {
        return engine::ParseJson(text);
    } catch (const std::runtime_error&) {
        // A discarded value is no object, so a later find on it gives end() and every member reads
        // as absent.
        return Json::value_t::discarded;
    }
}

const Json& Member(const Json& object, const char* name) {
    // Static, because callers get a reference to it. Being null, it is no number, text or array,
    // and so leads to each helper's default.
    static const Json kAbsent;
    const auto found = object.find(name);
    return found == object.end() ? kAbsent : *found;
}

int IntOf(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    // A fraction, even 200.0, is no integer here and gives 0.
    return value.is_number_integer() ? engine::ParseInt(value.dump()).value_or(0) : 0;
}

std::string TextOf(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    return value.is_string() ? value.get<std::string>() : "";
}

WWWBack::APIBack HeadOf(const Json& reply) {
    return {IntOf(reply, "code"), TextOf(reply, "msg")};
}

}  // namespace

WWWBack::APIBack WWWBack::APIBack::Parse(std::string_view reply) {
    return HeadOf(ReadJson(reply));
}

bool WWWBack::ParseAuthority(std::string_view reply, int& status) {
    const APIBack back = APIBack::Parse(reply);
    // The message counts only beside code 400: there "ExpiredException" gives status -6, while
    // under another code it is no token error.
    if (back.code != kRefused) return false;
    for (const auto& [msg, code] : {std::pair{+ERR_SIGNATUREINVALID, STATUS::ERR_SERVER_REFUSE},
                                    std::pair{+ERR_BEFOREVALID, STATUS::ERR_SERVER_RELOGIN},
                                    std::pair{+ERR_EXPIRED, STATUS::ERR_SERVER_REFRESH_TOKEN}}) {
        if (back.msg != msg) continue;
        status = code;
        return true;
    }
    return false;
}

APIBackLogin APIBackLogin::Parse(std::string_view reply) {
    const Json json = ReadJson(reply);
    const Json& data = Member(json, "data");
    return {HeadOf(json), {TextOf(data, "refresh_token"), TextOf(data, "access_token")}};
}

DefaultAvtorJson DefaultAvtorJson::Parse(std::string_view reply) {
    // Member gives a reference into this value, so it stays in a local for as long as names is
    // read.
    const Json json = ReadJson(reply);
    const Json& names = Member(json, "data");
    DefaultAvtorJson list;
    if (!names.is_array()) return list;
    for (const Json& name : names) {
        if (name.is_string()) list.data.push_back(name.get<std::string>());
    }
    return list;
}

std::optional<JwtToken> JwtToken::Parse(std::string_view token) {
    // It goes into a header as it stands.
    if (!std::ranges::all_of(token, [](char c) { return c > ' ' && c <= '~'; })) return {};
    const std::vector<std::string> parts = engine::Split(token, ".");
    if (parts.size() < 3) return {};
    const Json payload = ReadJson(engine::DecodeBase64Url(parts[1]).value_or(""));
    JwtToken claims{IntOf(payload, "sub"), TextOf(payload, "name")};
    // A sub sent as the text "7" is no integer, so it reads as 0 and the token gives none, just as
    // one without a sub does.
    if (claims.sub == 0) return {};
    return claims;
}

}  // namespace atlas
