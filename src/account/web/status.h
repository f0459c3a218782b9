#pragma once

/// What a web call comes to.
namespace atlas::STATUS {

inline constexpr int SUCCESS = 1;
inline constexpr int NONSENSE = 0;
inline constexpr int ERR_FAILED = -1;
/// Only the signed-in user's own data may be changed.
inline constexpr int ERR_ONLY_SELF = -2;
/// The target is gone.
inline constexpr int ERR_TARGET_ANBANDON = -3;
inline constexpr int ERR_NO_PRIVILIGE = -4;
/// There is no such operation.
inline constexpr int ERR_ILIGGLE_OP = -5;
/// The access token has expired, is not valid yet, or has a signature that the service refuses.
inline constexpr int ERR_SERVER_REFRESH_TOKEN = -6, ERR_SERVER_RELOGIN = -7, ERR_SERVER_REFUSE = -8;
inline constexpr int ERR_NEED_LOGIN = -9;
inline constexpr int ERR_SERVER_FAILED = -10;

}  // namespace atlas::STATUS
