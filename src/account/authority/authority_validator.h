#pragma once

#include "account/web/status.h"

namespace atlas::Authority {

/// Decides, without asking the service, whether one user may change another's data. It has no
/// state, so workers may ask it. Results are `STATUS` codes.
class AuthorityValidator {
public:
    static constexpr int OP_UPDATE_AVATOR = 1, OP_UPDATE_NAME = 2;

    static constexpr int Validate(int targetUser, int currentUser, int op) {
        if (op != OP_UPDATE_AVATOR && op != OP_UPDATE_NAME) return STATUS::ERR_ILIGGLE_OP;
        return ValidateUserUpdate(targetUser, currentUser);
    }

    static constexpr int ValidateUserUpdate(int targetUser, int currentUser) {
        if (currentUser == 0) return STATUS::ERR_NEED_LOGIN;
        return targetUser == currentUser ? STATUS::SUCCESS : STATUS::ERR_ONLY_SELF;
    }
};

}  // namespace atlas::Authority
