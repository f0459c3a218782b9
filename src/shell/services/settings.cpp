/*
 * Keeps a few preferences behind one shared object, along with counters that decide whether a tip
 * is still due. The flags are cached in members, and their setters write the stored copy as well.
 * The line spacing is read from storage when first wanted, then served from its member. Tip
 * counters have no member and live in storage alone.
 */
#include "shell/services/settings.h"

#include "engine/core/lifetime/statics.h"
#include "engine/core/system/preferences.h"

namespace atlas {
namespace {

constexpr char KEY_HAS_ZANGFU[] = "haszangfu";
constexpr char KEY_BODY_CLICK_TRANSPARENT[] = "bodyclicktransparent";
constexpr char KEY_VERTICLE_LINE_SPACING[] = "Verticle_Line_Spacing";

engine::Static<Settings> g_instance;

void StoreFlag(const char* key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
    engine::Preferences::Save();
}

}  // namespace

Settings& Settings::Instance() {
    return *g_instance;
}

Settings::Settings() {
    engine::LogError("Settings KEY_HAS_ZANGFU");
    // Puts the stored flag in step with the member, which starts out true.
    engine::Preferences::SetInt(KEY_HAS_ZANGFU, 1);
    mBodyClickTransparent = engine::Preferences::GetInt(KEY_BODY_CLICK_TRANSPARENT) == 1;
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
    // A spacing of nothing or less would stack the columns on one another: measure again.
    const float stored = engine::Preferences::Has(KEY_VERTICLE_LINE_SPACING)
                             ? engine::Preferences::GetFloat(KEY_VERTICLE_LINE_SPACING)
                             : 0;
    // The negated comparison also refuses a NaN, which a test for 0 or less would let through.
    if (!(stored > 0)) throw ExceptionUnknownLineSpacing();
    return mVerticleLineSpacing = stored;
}

void Settings::SetVerticleLineSpacing(float spacing) {
    if (spacing == 0) return engine::Preferences::Remove(KEY_VERTICLE_LINE_SPACING);
    mVerticleLineSpacing = spacing;
    engine::Preferences::SetFloat(KEY_VERTICLE_LINE_SPACING, spacing);
    engine::Preferences::Save();
}

// With a stored count of 0 and a limit of 3, three reads return true and leave 3 behind; the
// fourth returns false.
bool Settings::TestTipTime(const std::string& key, int limit) {
    const int shown = engine::Preferences::GetInt(key);
    // Stops counting at the largest int, where one more would overflow.
    if (shown < std::numeric_limits<int>::max()) engine::Preferences::SetInt(key, shown + 1);
    return shown < limit;
}

void Settings::SetTipTime(const std::string& key, int limit, bool due) {
    engine::Preferences::SetInt(key, due ? 0 : limit);
}

void Settings::SetAllTipsNeeded() {
    for (const Tip tip :
         {kCameraQuickPos, kSwitchBody, kSwitchZangfu, kLuoPan, kDrawMaterial, kSwitchTransparent,
          kSwitchQiHua, kStorkeInputAsk, kStorkeUIPoint, kStrokeOperator, kCommentOperator}) {
        Set(tip, true);
    }
}

}  // namespace atlas
