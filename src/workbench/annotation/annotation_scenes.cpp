#include "engine/ui/canvas/canvas.h"
#include "workbench/annotation/test_element_link.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

void BuildElementLink(const Bench& bench) {
    const ui::Builder note = bench.canvas.Child("FromBox").Panel().Column().Pad().Fit();
    note.At(Align::TopLeft, 2 * theme::kMargin, 2 * theme::kMargin);
    note.Text("Label", "一段注释：线应从这里的右下角连到球上", theme::kCaption);
    bench.Shape("ToBall", Mesh::Sphere(), {1.5f, -1.5f, 0}, theme::kGold, 1.5f);

    auto& test = bench.holder.AddChild("ElementLink").AddComponent<TestElementLink>();
    test.from = note.Object();
    test.to = bench.holder.FindChild("ToBall");
    test.canvas = Canvas::Of(note.Object());
    const Ref<TestElementLink> shown = test;
    bench.Readout([shown] {
        if (!shown->FromElement()) return std::string("连线：还没开始");
        const Vec2 a = shown->FromElement()->Point(), b = shown->ToElement()->Point();
        return fmt::format("两端 ({:.0f}, {:.0f}) 到 ({:.0f}, {:.0f})：元素没有桩，未画线", a.x,
                           a.y, b.x, b.y);
    });
}

}  // namespace

SceneList AnnotationScenes() {
    return {
        {"element-link",
         "TestElementLink: a link line from a UI object to a 3D object, whose elements have no "
         "stubs.",
         "Watch: the start ends with a not-implemented error, and no line is drawn.",
         BuildElementLink},
    };
}

}  // namespace atlas::workbench
