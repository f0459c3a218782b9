#include "shell/services/settings.h"

#include "engine/core/lifetime/statics.h"
#include "engine/core/system/preferences.h"

namespace atlas {
namespace {

constexpr char KEY_HAS_ZANGFU[] = "haszangfu";
constexpr char KEY_BODY_CLICK_TRANSPARENT[] = "bodyclicktransparent";
constexpr char KEY_VERTICLE_LINE_SPACING[] = "Verticle_Line_Spacing";

Static<Settings> g_instance;

void StoreFlag(const char* key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    Preferences::Save();
}

}  // namespace

Settings& Settings::Instance() {
    return *g_instance;
}

Settings::Settings() {
    LogError("Settings KEY_HAS_ZANGFU");
    Preferences::SetInt(KEY_HAS_ZANGFU, 1);
    mBodyClickTransparent = Preferences::GetInt(KEY_BODY_CLICK_TRANSPARENT) == 1;
}

void Settings::SetHasZangfu(bool has) {
    mHasZangfu = has;
    StoreFlag(KEY_HAS_ZANGFU, has);
}

void Settings::SetBodyClickTransparent(bool transparent) {
    mBodyClickTransparent = transparent;
    StoreFlag(KEY_BODY_CLICK_TRANSPARENT, transparent);
}

float Settings::VerticleLineSpacing() {
    if (mVerticleLineSpacing > 0) return mVerticleLineSpacing;
    if (!Preferences::Has(KEY_VERTICLE_LINE_SPACING)) throw ExceptionUnknownLineSpacing();
    return mVerticleLineSpacing = Preferences::GetFloat(KEY_VERTICLE_LINE_SPACING);
}

void Settings::SetVerticleLineSpacing(float spacing) {
    if (spacing == 0) return Preferences::Remove(KEY_VERTICLE_LINE_SPACING);
    mVerticleLineSpacing = spacing;
    Preferences::SetFloat(KEY_VERTICLE_LINE_SPACING, spacing);
    Preferences::Save();
}

bool Settings::TestTipTime(const std::string& key, int limit) {
    const int shown = Preferences::GetInt(key);
    if (shown < std::numeric_limits<int>::max()) Preferences::SetInt(key, shown + 1);
    return shown < limit;
}

void Settings::SetTipTime(const std::string& key, int limit, bool due) {
    Preferences::SetInt(key, due ? 0 : limit);
}

void Settings::SetAllTipsNeeded() {
    for (const Tip tip :
         {kCameraQuickPos, kSwitchBody, kSwitchZangfu, kLuoPan, kDrawMaterial, kSwitchTransparent,
          kSwitchQiHua, kStorkeInputAsk, kStorkeUIPoint, kStrokeOperator, kCommentOperator}) {
        Set(tip, true);
    }
}

}  // namespace atlas
