#include "book/screen/label_spreader.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas {

void LabelSpreader::LateUpdate() {
    constexpr float kAir = 3, kSettleRate = 12;
    const Ref<Camera> camera = Camera::Main();
    if (Object().ChildCount() == 0 || !camera) return;
    const float unit = std::min(camera->PixelWidth(), camera->PixelHeight()) / Canvas::kShortSide;

    struct Sign {
        SceneObject* object;
        Vec2 foot;
    };
    std::vector<Sign> signs;
    for (const Ref<SceneObject>& label : Object().Children()) {
        const Vec3 seen = camera->WorldToScreen(label->Position());
        const float pixel = camera->ViewHeightAt(std::max(seen.z, 0.0f)) / camera->PixelHeight();
        SceneObject& sign = *label->FindChild("Sign");
        sign.SetLocalScale(Vec3(pixel * unit / Object().WorldScale().x));
        if (seen.z > 0) signs.push_back({&sign, Vec2(seen) / unit});
    }

    // From the lowest up, so that a plate only ever has to rise above those already placed.
    std::ranges::stable_sort(signs, {}, [](const Sign& sign) { return sign.foot.y; });
    std::vector<Rect> taken;
    for (const Sign& sign : signs) {
        // A long stem passes behind the plates below it.
        sign.object->Parent()->SetSiblingIndex(0);
        UiRect& plate = UiRect::Of(*sign.object->FindChild("Plate"));
        Rect box{sign.foot.x - plate.Width() / 2, sign.foot.y + kStem, plate.Width(),
                 plate.Height()};
        for (const Rect& other : taken) {
            const Vec2 gap = glm::max(box.Min(), other.Min()) - glm::min(box.Max(), other.Max());
            if (gap.x < kAir && gap.y < kAir) box.y = other.Max().y + kAir;
        }
        taken.insert(std::ranges::upper_bound(taken, box.y, {}, &Rect::y), box);

        const float stem =
            Lerp(plate.AnchoredPosition().y, box.y - sign.foot.y, Clock::Delta() * kSettleRate);
        plate.SetAnchoredPosition({0, stem});
        UiRect::Of(*sign.object->FindChild("Stem")).SetSize(Axis::Vertical, stem);
    }

    const auto swelling = [](const Ref<SceneObject>& label) { return label->LocalScale().x; };
    const Ref<SceneObject> largest = std::ranges::max(Object().Children(), {}, swelling);
    if (swelling(largest) > 1) largest->SetAsLastSibling();
}

}  // namespace atlas
