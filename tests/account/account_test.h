#pragma once

#include <gmock/gmock.h>

#include "account/account_screens.h"
#include "account/authority/authority_factory.h"
#include "account/web/api_factory.h"
#include "engine/core/async/workers.h"
#include "engine/ui/builder.h"
#include "shell/services/config.h"
#include "support/driven_test.h"
#include "support/stand_in_service.h"

namespace atlas {

inline constexpr engine::Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

inline ServedReply PngReply(int width, int height, engine::Pixel fill) {
    return {.body = engine::EncodePng(engine::Picture(width, height, fill)), .type = "image/png"};
}

inline engine::Path CachedAvatar(int user, int side) {
    // Avatars are square, so the side appears twice: user 7 at 50 gives
    // "image/avator/avator_7_50_50.png".
    return engine::Folders::Current().cache /
           fmt::format("image/avator/avator_{0}_{1}_{1}.png", user, side);
}

/// Until no request is on its way.
inline void Settle(engine::Driver& app) {
    // Goes round again because the frames that handle one reply may send the next request. A
    // timeout ends this function but not the test that called it, as ASSERT_TRUE merely returns.
    do {
        ASSERT_TRUE(app.WaitUntil([] { return !engine::Workers::Busy(); }));
        app.Frames(2);
    } while (engine::Workers::Busy());
}

/// Fills in the open form, sends it, and waits for what comes of that.
inline void SubmitLogin(engine::Driver& app, const char* phone = StandInService::kPhone,
                        const char* password = StandInService::kPassword) {
    app.Frames();
    // Each field needs the focus first, since the typing goes to the app and names no field.
    for (const auto& [name, text] : {std::pair{"phone", phone}, std::pair{"pwd", password}}) {
        app.Find(name).GetComponent<engine::InputField>()->Focus();
        app.Type(text);
    }
    app.PressKey(engine::Key::Return);
    Settle(app);
}

/// The account's classes on a bare canvas, against the stand-in service.
class AccountTest : public StandInService, public DrivenTest {
protected:
    // The bases and the members below are built before this body runs, so the server's address and
    // the canvas can be used here.
    AccountTest() {
        Config::Override(Config::kServer, BaseUrl() + "/");
        RegisterAccountTemplates();
        engine::ui::Builder(*canvas).Canvas();
        Authority::AuthorityFactory::Instance().SetUICanvas(canvas);
    }

    void OpenForm() {
        Authority::AuthorityFactory::Instance().CreateAuthority()->AuthorityByLogin();
    }
    void SignIn() {
        OpenForm();
        SubmitLogin(app);
        // The default phone and password belong to user 1; an id of 0 means that nobody is signed
        // in.
        ASSERT_EQ(Users::User::Current().userID, 1);
    }

    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("Canvas");
    engine::Component& host = engine::SceneObject::Create("Host").AddComponent<engine::Component>();
};

}  // namespace atlas
