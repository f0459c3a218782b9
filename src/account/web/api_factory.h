#pragma once

#include "account/web/www_authority.h"
#include "account/web/www_content.h"
#include "engine/net/encoding.h"

namespace atlas {

/// The two clients of the service that the "server" setting names. Without one, all their calls
/// fail.
class APIFactory {
public:
    /// Main thread only.
    static const WWWContent& GetContentLoader();
    static const WWWAuthority& GetAuthority();

    /// From any thread: gives the query of an "_UploadAvator" the field "call", which counts this
    /// run's uploads from 0.
    static void DebugAttachParam(std::string_view api, engine::Fields& query);
};

}  // namespace atlas
