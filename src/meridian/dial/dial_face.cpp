/*
 * Builds the dial's object tree and wires it to `LuopanSwitcher`. The rings, the sectors and both
 * opening buttons carry a `DialClick`, which hands the switcher a scene object; the switcher tells
 * parts apart by that object's identity, or by name and parent for a sector. `BuildDial` fills in
 * the references of the switcher and the worker, which have to be set before the switcher's
 * `Awake` and `Start` follow them. The worker lights a period by swapping the inner ring's sprite,
 * and each `PeriodButton` notices the swap by watching that sprite.
 */
#include "meridian/dial/dial_face.h"

#include "engine/core/text.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/resources.h"
#include "meridian/dial/luopan_launchers.h"
#include "meridian/dial/luopan_workers.h"

namespace atlas {
namespace {

using ShiChen = LuopanSwitcher::ShiChen;

// In canvas units, which are also those of the drawings in content/art/dial.
constexpr float kInnerSize = 300, kCenterSize = 56;
constexpr engine::Vec2 kHandSize{160, 20}, kSecondHandSize{96, 12};
/// A period's sector lies between two radii.
constexpr float kSectorFrom = 70, kSectorTo = 150, kSectorWidth = 80;
// Distances from the dial's centre to the lines of an inscription, all between the two sector
// radii.
constexpr float kBranchRadius = 92, kMeridianRadius = 119, kHoursRadius = 139;
constexpr engine::TextStyle kBranch{engine::Font::Kai, 29, engine::theme::kPaperInk};
constexpr engine::TextStyle kMeridian{engine::Font::Kai, 17, engine::theme::kPaperInk};
constexpr engine::TextStyle kHours{engine::Font::Sans, 12, engine::theme::kPaperInk};

struct Inscription {
    const char *branch, *meridian;
};
constexpr std::array<Inscription, LuopanSwitcher::kPeriods> kInscriptions{{
    {"子", "胆经"},
    {"丑", "肝经"},
    {"寅", "肺经"},
    {"卯", "大肠经"},
    {"辰", "胃经"},
    {"巳", "脾经"},
    {"午", "心经"},
    {"未", "小肠经"},
    {"申", "膀胱经"},
    {"酉", "肾经"},
    {"戌", "心包经"},
    {"亥", "三焦经"},
}};

/// Reports its clicks to the dial as those of `part`.
class DialClick : public engine::Component {
public:
    DialClick(LuopanSwitcher& dial, engine::SceneObject& part) : m_dial(dial), m_part(part) {}

private:
    void Awake() override {
        GetComponent<engine::Button>()->clicked.Add(this,
                                                    [this] { m_dial->OnChildClick(*m_part); });
    }

    engine::Ref<LuopanSwitcher> m_dial;
    // May differ from the object this sits on: the toolbar's button reports the closed dial's
    // button.
    engine::Ref<engine::SceneObject> m_part;
};

/// A sector of the inner ring, whose own face shows only under the pointer. It keeps its
/// inscriptions readable: pale while it is lit, and the right way up however the dial is turned.
class PeriodButton : public engine::Button {
public:
    engine::Sprite lit_ring;

private:
    void ShowState() override {
        engine::Button::ShowState();
        // Has to follow the base call, which works out the state. Doubling makes a wash of 0.2
        // show at 0.4, and one of 0.5 or more fully opaque.
        Face()->SetAlpha(engine::Clamp01(2 * Face()->Wash().a));
    }
    void LateUpdate() override {
        const bool lit = Object().Parent()->GetComponent<engine::Image>()->GetSprite() == lit_ring;
        // The margin keeps a sector that lies sideways, where the value is about 0, from flipping
        // on rounding noise. On an unturned dial periods 4 to 8 hang, with -0.5 for period 4 and
        // -1 for period 6.
        const bool hanging = Object().Up().y < -0.1f;
        if (m_shown == std::pair(lit, hanging)) return;
        m_shown = {lit, hanging};
        for (const engine::Ref<engine::Text>& text :
             Object().GetComponentsInChildren<engine::Text>()) {
            text->SetColor(lit ? engine::theme::kPaper : engine::theme::kPaperInk);
            text->Object().SetLocalRotation(engine::Euler(0, 0, hanging ? 180 : 0));
        }
    }

    // Starts as neither lit nor hanging, which is how `BuildPeriod` leaves the texts, so they need
    // no change until one of the two does.
    std::pair<bool, bool> m_shown;
};

constexpr char kArtFolder[] = "dial";

engine::Sprite DialArt(std::string_view name) {
    engine::Sprite sprite = engine::Resources::Require<engine::Texture>(
        kArtFolder + ("/" + engine::ToLowerAscii(name)));
    // It is drawn near its own size, where a smaller copy would only blur the engraving.
    sprite->SetOptions({.mipmaps = false});
    return sprite;
}

engine::ui::Builder WithArt(engine::ui::Builder part, std::string_view name) {
    part.Add<engine::Image>().SetSprite(DialArt(name));
    return part;
}

void BuildPeriod(engine::ui::Builder inner, LuopanSwitcher& dial, int period,
                 const engine::Sprite& lit_ring) {
    constexpr float kMiddle = (kSectorFrom + kSectorTo) / 2;
    const engine::Quat turn = engine::Euler(0, 0, -LuopanWorker::kPeriodDegrees * period);
    // Period 0 stays at the top, at (0, 110). Period 3 turns by -90 degrees, which carries the
    // upward vector to the right, to (110, 0).
    const engine::Vec3 place = turn * engine::kUp * kMiddle;
    // `getNameIndex` and the tip look the sector up by this name, and `PeriodOf` also wants the
    // inner ring as its parent.
    const engine::ui::Builder sector = inner.Child(LuopanSwitcher::m_shichenNames[period]);
    sector.Size(kSectorWidth, kSectorTo - kSectorFrom).At(engine::Align::Center, place.x, place.y);
    WithArt(sector, "sector").Tint(engine::WithAlpha(engine::theme::kGold, 0));
    sector.Object().SetLocalRotation(turn);
    // The rectangles are 80 wide, yet at radius 70 neighbours are only about 37 apart, so they
    // overlap towards the centre. The threshold lets the drawn shape decide which one is hit.
    sector.Get<engine::Image>().SetAlphaHitThreshold(0.5f);
    sector.Add<PeriodButton>().lit_ring = lit_ring;
    sector.Add<DialClick>(dial, sector.Object());

    const auto inscribe = [&](const char* name, std::string_view text,
                              const engine::TextStyle& style, float radius) {
        // Relative to the middle radius of 110: the branch lies 18 inside it, the meridian 9
        // outside and the hours 29 outside.
        sector.Text(name, text, style).At(engine::Align::Center, 0, radius - kMiddle);
    };
    inscribe("Branch", kInscriptions[period].branch, kBranch, kBranchRadius);
    inscribe("Meridian", kInscriptions[period].meridian, kMeridian, kMeridianRadius);
    // Period 0 gives 23 and 1, period 3 gives 5 and 7. Adding 23 rather than subtracting 1 keeps
    // the remainder from going negative.
    inscribe("Hours", fmt::format("{}–{}时", (2 * period + 23) % 24, 2 * period + 1), kHours,
             kHoursRadius);
}

}  // namespace

void PreloadDialArt() {
    for (const std::string& path : engine::Resources::List(kArtFolder))
        engine::Resources::Load<engine::Texture>(path);
}

LuopanSwitcher& BuildDial(engine::ui::Builder dial, engine::ui::Builder opener) {
    auto& switcher = dial.Size(kDialSize).Add<LuopanSwitcher>();
    // The closed dial's button is a sibling of this body and not a child, so that it can show
    // while the body is hidden.
    const engine::ui::Builder body = dial.Child("DialBody").Fill().Hidden();
    const auto ring = [&](const char* name, std::string_view art, float size) {
        const engine::ui::Builder part = WithArt(body.Child(name).Size(size), art).Clickable();
        part.Add<DialClick>(switcher, part.Object());
        return part;
    };
    const auto hand = [&](const char* name, std::string_view art, engine::Vec2 size) {
        return WithArt(body.Child(name).Size(size.x, size.y), art).PassThrough();
    };

    auto& worker = body.Add<LuopanWorkerHilight>();
    switcher.m_big = body.Object();
    switcher.m_outter = ring("DialOuter", "outer", kDialSize).With<LuopanOutterWorker>().Object();
    const engine::ui::Builder inner = ring("DialInner", "inner", kInnerSize);
    switcher.m_inner = worker.m_luopanInner = inner.Object();
    for (int period = 0; period < LuopanSwitcher::kPeriods; ++period) {
        // The same sprite goes to the worker and to the button's `lit_ring`, because the button
        // finds out whether it is lit by comparing sprites.
        worker.m_Images[period] =
            DialArt(std::string("lit_") + LuopanSwitcher::m_shichenNames[period]);
        BuildPeriod(inner, switcher, period, worker.m_Images[period]);
    }
    worker.m_shiChenSecond =
        hand("DialSecond", "second_hand", kSecondHandSize).With<SecondRun>().Object();
    worker.m_shiChenHand = hand("DialHand", "hand", kHandSize).Object();
    switcher.m_center = ring("DialCenter", "center", kCenterSize).Object();

    const engine::ui::Builder closed = dial.IconButton("DialClosed", "dial").Hidden();
    switcher.m_breiva = closed.Object();
    closed.Add<DialClick>(switcher, closed.Object());
    // Passes the closed button as the part, since the closed state opens the dial for that object
    // only.
    opener.Add<DialClick>(switcher, closed.Object());
    opener.Add<luopanProxy>().luopan = switcher;
    return switcher;
}

}  // namespace atlas
