#include "book/screen/label_spreader.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas {

void LabelSpreader::LateUpdate() {
    // Between plates, and between a plate and the sides of the screen.
    constexpr float kAir = 3, kSettleRate = 12;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (Object().ChildCount() == 0 || !camera) return;
    const float unit =
        std::min(camera->PixelWidth(), camera->PixelHeight()) / engine::Canvas::kShortSide;

    struct Sign {
        engine::SceneObject* object;
        engine::Vec2 foot;
    };
    std::vector<Sign> signs;
    for (const engine::Ref<engine::SceneObject>& label : Object().Children()) {
        const engine::Vec3 seen = camera->WorldToScreen(label->Position());
        const float pixel = camera->ViewHeightAt(std::max(seen.z, 0.0f)) / camera->PixelHeight();
        engine::SceneObject& sign = *label->FindChild("Sign");
        sign.SetLocalScale(engine::Vec3(pixel * unit / Object().WorldScale().x));
        if (seen.z > 0) signs.push_back({&sign, engine::Vec2(seen) / unit});
    }

    // From the lowest up, so that a plate only ever has to rise above those already placed.
    std::ranges::stable_sort(signs, {}, [](const Sign& sign) { return sign.foot.y; });
    std::vector<engine::Rect> taken;
    const float screen_width = camera->PixelWidth() / unit;
    for (const Sign& sign : signs) {
        // A long stem passes behind the plates below it.
        sign.object->Parent()->SetSiblingIndex(0);
        engine::UiRect& plate = engine::UiRect::Of(*sign.object->FindChild("Plate"));
        // Over its stem, but moved along as far as it takes to be whole on the screen: a point at
        // the edge has its name beside it, not cut in half. A point that lies beyond the edge
        // keeps it whole at the edge while it is near, and takes it along once it is further off.
        const float width = plate.Width();
        float left = std::max(std::min(sign.foot.x - width / 2, screen_width - kAir - width), kAir);
        left = std::min(std::max(left, sign.foot.x - 1.5f * width), sign.foot.x + width / 2);
        engine::Rect box{left, sign.foot.y + kStem, width, plate.Height()};
        for (const engine::Rect& other : taken) {
            const engine::Vec2 gap =
                glm::max(box.Min(), other.Min()) - glm::min(box.Max(), other.Max());
            if (gap.x < kAir && gap.y < kAir) box.y = other.Max().y + kAir;
        }
        taken.insert(std::ranges::upper_bound(taken, box.y, {}, &engine::Rect::y), box);

        const float stem = engine::Lerp(plate.AnchoredPosition().y, box.y - sign.foot.y,
                                        engine::Clock::Delta() * kSettleRate);
        plate.SetAnchoredPosition({box.x + width / 2 - sign.foot.x, stem});
        engine::UiRect::Of(*sign.object->FindChild("Stem")).SetSize(engine::Axis::Vertical, stem);
    }

    const auto swelling = [](const engine::Ref<engine::SceneObject>& label) {
        return label->LocalScale().x;
    };
    const engine::Ref<engine::SceneObject> largest =
        std::ranges::max(Object().Children(), {}, swelling);
    if (swelling(largest) > 1) largest->SetAsLastSibling();
}

}  // namespace atlas
