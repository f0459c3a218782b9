/*
 * Outlines highlighted objects in two phases, linked by a list of silhouettes. The first sorts the
 * draw items under highlighters into groups of equal look, works out the pixels that a group may
 * cover and draws it into a mask of its own. The second blurs that mask twice and lays the result
 * over the pass's target. Both phases count pixels from the viewport's corner, and the reach
 * chosen in the first sizes the margins in the second, so they need the same viewport.
 */
#include "engine/render/passes/outlines.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/effects/highlighter.h"

namespace atlas::engine::passes {
namespace {

/// On views whose shorter side is longer than this, outlines grow thicker with it.
constexpr float kBaseSidePixels = 720;
// Reached when the shorter side is 1440 pixels; a side of 1080 gives 1.5.
constexpr float kThickest = 2;
/// How far the two blurs carry a silhouette at the base thickness, with some to spare.
constexpr float kReachPixels = 8;

struct Materials {
    std::shared_ptr<Material> blur = Material::Create("hidden/outline_blur");
    std::shared_ptr<Material> outline = Material::Create("hidden/outline");
};
Static<Materials> g_materials;

struct Look {
    Color color;
    bool overlay;

    bool operator==(const Look&) const = default;
};

// The items point into the draw list, so a group must not outlive it.
struct Group {
    Look look;
    std::vector<const DrawItem*> items;
    Bounds bounds;
};

std::vector<Group> GroupByLook(const DrawList& list) {
    std::unordered_map<const SceneObject*, Look> looks;
    for (const auto& [serial, highlighter] : LiveSet<Highlighter>::All()) {
        if (highlighter->Steady() || highlighter->Animated()) {
            // The set runs in order of addition, so of two active highlighters on one object the
            // later decides the look.
            looks[&highlighter->Object()] = {highlighter->CurrentColor(), highlighter->Overlay()};
        }
    }
    std::vector<Group> groups;
    if (looks.empty()) return groups;

    for (const DrawItem* item : list.All()) {
        // A surplus coat goes over the same mesh again and would add nothing to the silhouette.
        if (!item->renderer || !item->renderer->Outlined() || item->coat > 0) continue;
        // Climbs to the nearest object with a look, so a highlighter on a part wins over one on
        // the whole.
        const SceneObject* owner = &item->renderer->Object();
        while (owner && !looks.contains(owner)) owner = owner->Parent().Get();
        if (!owner) continue;
        const Look& look = looks.at(owner);
        // Equal looks share a group even when they come from different highlighters, so their
        // items get one outline round their union.
        auto group = std::ranges::find(groups, look, &Group::look);
        if (group == groups.end()) group = groups.insert(group, {look});
        group->items.push_back(item);
        group->bounds.Enclose(item->bounds);
    }
    // The larger first, so that the outline of a part lies over that of the whole.
    std::ranges::stable_sort(groups, std::greater(),
                             [](const Group& group) { return glm::length(group.bounds.Size()); });
    return groups;
}

/// The pixels that `bounds` may cover in a picture of the viewport alone.
PixelRect Footprint(const Bounds& bounds, const DrawPass& pass) {
    const PixelRect whole{0, 0, pass.Viewport().width, pass.Viewport().height};
    const Mat4 to_clip = pass.Projection() * pass.View();
    Bounds covered;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the corner: 5, binary 101, takes the maximum in x and z and
        // the minimum in y.
        const Vec3 world =
            glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = to_clip * Vec4(world, 1);
        // A corner level with the camera or behind it has no meaningful place in the picture, as
        // the division by w would mirror it or blow it up. The whole viewport then stands in.
        if (clip.w <= 0) return whole;
        covered.Enclose(Vec3((Vec2(clip) / clip.w + 1.0f) * 0.5f * whole.ToRect().Size(), 0));
    }
    return PixelRect::Rounded(Rect::FromCorners(covered.min, covered.max))
        .Grown(1)
        .Intersection(whole);
}

// The division drops fractions, and the extra pixel on every side makes up for it: 5 to 10 should
// become 2.5 to 5, is cut to 2 to 4 and grows to 1 to 5.
PixelRect Halved(const PixelRect& area) {
    return PixelRect{area.x / 2, area.y / 2, area.width / 2, area.height / 2}.Grown(1);
}

void DrawSilhouette(RenderTexture& mask, const PixelRect& area, const Group& group,
                    const DrawPass& pass, const DrawList& list) {
    DrawPass wipe(mask);
    wipe.SetViewport(area);
    wipe.Clear(colors::kClear, true);

    const DrawPass into_mask(mask, pass.View(), pass.Projection());
    DrawOptions options{.clip = area, .silhouette = true};
    if (!group.look.overlay) {
        // Only what is not outlined can hide it: the group's own parts add nothing to its
        // silhouette, and leaving them out saves drawing the object twice.
        std::vector<const DrawItem*> in_front;
        std::ranges::copy_if(list.Opaque(), std::back_inserter(in_front),
                             [&](const DrawItem* item) {
                                 return !item->custom && !std::ranges::count(group.items, item);
                             });
        // Blending keeps the colour that is there, so these items leave their depth in the mask
        // but no trace in its picture.
        options.state = RenderState{.blend = {BlendFactor::Zero, BlendFactor::One}};
        DrawBatched(into_mask, in_front, options);
    }
    options.state = RenderState{.depth_write = false};
    DrawBatched(into_mask, group.items, options);
}

void DrawOutline(const DrawPass& pass, const Silhouette& drawn) {
    const PixelRect& viewport = pass.Viewport();
    const RenderTexture& mask = *drawn.mask;
    // Rounds up so that an odd side loses nothing: 811 becomes 406.
    const IVec2 half = (mask.Size() + 1) / 2;
    const auto rough = RenderTexture::Temporary(half.x, half.y);
    const auto halo = RenderTexture::Temporary(half.x, half.y);

    const PixelRect& footprint = drawn.footprint;
    const int reach = drawn.reach;
    // Pooled textures hold anything, so each step fills all that the next one reads.
    PropertyBlock block;
    block.SetFloat("_Spread", drawn.thickness);
    const Material& blur = *g_materials->blur;
    // The margins shrink from step to step, since a blur reads beyond what it writes. With a reach
    // of 8, the mask is valid 32 pixels round the footprint, this blur fills 24, the next 10, and
    // the outline is drawn in 8. Widening one means widening those before it.
    Blit(mask, *rough, blur, {.block = &block, .clip = Halved(footprint.Grown(3 * reach))});
    Blit(*rough, *halo, blur, {.block = &block, .clip = Halved(footprint.Grown(reach + 2))});

    block.SetTexture("_MainTex", halo);
    block.SetTexture("_Mask", drawn.mask);
    block.SetColor("_Color", drawn.color);
    PixelRect clip = footprint.Grown(reach);
    // The footprint counts from the viewport's corner, but this pass covers the whole target.
    clip.x += viewport.x;
    clip.y += viewport.y;
    DrawPass(pass.Target())
        .DrawRect(viewport.ToRect(), *g_materials->outline, {.block = &block, .clip = clip});
}

}  // namespace

std::vector<Silhouette> DrawSilhouettes(const DrawPass& pass, const DrawList& list) {
    const PixelRect& viewport = pass.Viewport();
    const float thickness =
        std::clamp(std::min(viewport.width, viewport.height) / kBaseSidePixels, 1.0f, kThickest);
    const int reach = static_cast<int>(std::ceil(kReachPixels * thickness));
    std::vector<Silhouette> drawn;
    for (const Group& group : GroupByLook(list)) {
        const PixelRect footprint = Footprint(group.bounds, pass);
        if (footprint.Empty() || group.look.color.w <= 0) continue;
        // As large as the viewport, so that the footprint applies to it unshifted. Depth is there
        // just for looks that other items can hide.
        auto mask = RenderTexture::Temporary(viewport.width, viewport.height,
                                             {.depth = !group.look.overlay});
        DrawSilhouette(*mask, footprint.Grown(4 * reach), group, pass, list);
        drawn.push_back({group.look.color, footprint, thickness, reach, std::move(mask)});
    }
    return drawn;
}

void DrawOutlines(const DrawPass& pass, std::span<const Silhouette> silhouettes) {
    for (const Silhouette& drawn : silhouettes) DrawOutline(pass, drawn);
}

}  // namespace atlas::engine::passes
