#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/maths.h"

namespace atlas {

/// The app's view of the preferences: a few values, and the counters of the first-use tips.
class Settings {
public:
    class ExceptionUnknownLineSpacing : public std::runtime_error {
    public:
        ExceptionUnknownLineSpacing() : std::runtime_error("unkonwn line spacing") {}
    };

    /// From the touch point to an operator menu, in pixels.
    static constexpr engine::Vec2 FLY_MENU_OFFSET{50, 0};

    static Settings& Instance();
    Settings();

    /// Whether the organs are part of the body. True at every start, whatever was stored.
    bool HasZangfu() const { return mHasZangfu; }
    void SetHasZangfu(bool has);
    bool BodyClickTransparent() const { return mBodyClickTransparent; }
    void SetBodyClickTransparent(bool transparent);

    /// Of vertical book text. Throws `ExceptionUnknownLineSpacing` while none has been measured.
    float VerticleLineSpacing();
    /// 0 forgets the stored value, though not the one that this run has seen.
    void SetVerticleLineSpacing(float spacing);

    // Each read counts as one showing of the tip. Writing true makes it due again, false ends it.
    static bool IsNeedDrawMaterialShowTip() { return Test(kDrawMaterial); }
    static void SetIsNeedDrawMaterialShowTip(bool due) { Set(kDrawMaterial, due); }
    static bool IsNeedShowTipCameraQuickPos() { return Test(kCameraQuickPos); }
    static void SetIsNeedShowTipCameraQuickPos(bool due) { Set(kCameraQuickPos, due); }
    static bool IsNeedShowTipSwitchBody() { return Test(kSwitchBody); }
    static void SetIsNeedShowTipSwitchBody(bool due) { Set(kSwitchBody, due); }
    static bool IsNeedShowTipSwitchZangfu() { return Test(kSwitchZangfu); }
    static void SetIsNeedShowTipSwitchZangfu(bool due) { Set(kSwitchZangfu, due); }
    /// Counted together with the organ tip.
    static bool IsNeedShowTipRecorder() { return Test(kSwitchZangfu); }
    static void SetIsNeedShowTipRecorder(bool due) { Set(kSwitchZangfu, due); }
    static bool IsNeedShowTipLuoPan() { return Test(kLuoPan); }
    static void SetIsNeedShowTipLuoPan(bool due) { Set(kLuoPan, due); }
    static bool IsNeedShowTipSwitchTransparent() { return Test(kSwitchTransparent); }
    static void SetIsNeedShowTipSwitchTransparent(bool due) { Set(kSwitchTransparent, due); }
    static bool IsNeedShowTipSwitchQiHua() { return Test(kSwitchQiHua); }
    static void SetIsNeedShowTipSwitchQiHua(bool due) { Set(kSwitchQiHua, due); }
    static bool IsNeedShowStorkeInputAsk() { return Test(kStorkeInputAsk); }
    static void SetIsNeedShowStorkeInputAsk(bool due) { Set(kStorkeInputAsk, due); }
    static bool IsNeedShowTipStorkeUIPoint() { return Test(kStorkeUIPoint); }
    static void SetIsNeedShowTipStorkeUIPoint(bool due) { Set(kStorkeUIPoint, due); }
    static bool IsNeedShowTipStrokeOperator() { return Test(kStrokeOperator); }
    static void SetIsNeedShowTipStrokeOperator(bool due) { Set(kStrokeOperator, due); }
    static bool IsNeedShowTipCommentOperator() { return Test(kCommentOperator); }
    static void SetIsNeedShowTipCommentOperator(bool due) { Set(kCommentOperator, due); }

    static bool TestTipTime(const std::string& key, int limit);
    static void SetTipTime(const std::string& key, int limit, bool due);
    static void SetAllTipsNeeded();

private:
    struct Tip {
        const char* key;
        int limit;
    };

    static constexpr Tip kDrawMaterial{"DrawMaterialShowTip", 3};
    static constexpr Tip kCameraQuickPos{"NeedShowTipCameraQuickPos", 3};
    static constexpr Tip kSwitchBody{"ShowTipSwitchBody", 3};
    static constexpr Tip kSwitchZangfu{"ShowTipSwitchZangfu", 3};
    static constexpr Tip kLuoPan{"ShowTipLuoPan", 6};
    static constexpr Tip kSwitchTransparent{"ShowTipSwitchTransparent", 3};
    static constexpr Tip kSwitchQiHua{"ShowTipSwitchQiHua", 3};
    static constexpr Tip kStorkeInputAsk{"ShowStorkeInputAsk", 3};
    static constexpr Tip kStorkeUIPoint{"ShowTipStorkeUIPoint", 3};
    static constexpr Tip kStrokeOperator{"ShowTipStrokeOperator", 3};
    static constexpr Tip kCommentOperator{"ShowTipCommentOperator", 3};

    static bool Test(Tip tip) { return TestTipTime(tip.key, tip.limit); }
    static void Set(Tip tip, bool due) { SetTipTime(tip.key, tip.limit, due); }

    bool mHasZangfu = true;
    bool mBodyClickTransparent = false;
    float mVerticleLineSpacing = 0;
};

}  // namespace atlas
