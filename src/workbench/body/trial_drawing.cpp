/*
 * Lays out three rows of six shapes, one row for each way of instancing, and paints a checkered
 * picture. Awake registers the shapes and commits them, Update then draws the three sets, and
 * MoveOne edits a shape that is already registered. Awake has to come first, since the other two
 * dereference optionals that it fills.
 */
#include "workbench/body/trial_drawing.h"

#include "engine/render/renderer.h"
#include "engine/ui/theme.h"

namespace atlas::workbench {
namespace {

constexpr float kRowStart = 0, kSpacing = 1;
constexpr float kCubeSize = 0.7f;
// Indexed by column in Awake, so it needs at least kCount entries.
constexpr std::array kColors{engine::theme::kAccent, engine::theme::kGold,  engine::theme::kJade,
                             engine::Rgb(0x2180FF),  engine::Rgb(0xB15815), engine::theme::kText};

engine::Vec3 Place(int i, float y) {
    return {kRowStart + kSpacing * static_cast<float>(i), y, 0};
}

}  // namespace

void TrialInstancers::Awake() {
    const auto lit = engine::Material::Create("lit");
    m_each.emplace(kCount, engine::Mesh::Sphere(), lit);
    m_all.emplace(kCount, engine::Mesh::Cube(), engine::Material::Create("lit"));
    m_indirect.emplace(kCount, engine::Mesh::Cube(),
                       engine::Material::Create(GPUinstancerIndirect::kShader));
    for (int i = 0; i < kCount; ++i) {
        m_each->Regist(engine::Compose(Place(i, kEachY), {}, engine::Vec3(kCubeSize)), kColors[i]);
        m_all->Regist(engine::Compose(Place(i, kAllY), engine::Euler(0, 20.0f * i, 0),
                                      engine::Vec3(kCubeSize)),
                      kColors[i]);
        // No scale is passed here, unlike in the other two rows.
        m_indirect->Regist(Place(i, kIndirectY), engine::Euler(0, 0, 15.0f * i), kColors[i]);
    }
    m_each->CommitBuffers();
    m_all->CommitBuffers();
    m_indirect->CommitBuffers();
}

void TrialInstancers::Update() {
    m_each->DoDraw();
    m_all->DoDraw();
    m_indirect->DoDraw();
}

// The offset is counted from the row's base, not from the last position: the first call gives y =
// -2.5 + 1 = -1.5 and colour 1, the sixth y = 3.5 and colour 0 again.
void TrialInstancers::MoveOne() {
    ++m_moves;
    m_indirect->UpdatePos(0,
                          Place(0, kIndirectY) + engine::Vec3(0, static_cast<float>(m_moves), 0));
    m_indirect->UpdateColor(0, kColors[m_moves % kColors.size()]);
}

engine::Picture TrialChecker() {
    constexpr int kSide = 64, kSquare = kSide / 8;
    engine::Picture picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel (8, 0) gives 1 + 0, so dark; (8, 8) gives 1 + 1, so light.
            const bool light = (x / kSquare + y / kSquare) % 2 == 0;
            picture.At(x, y) =
                light ? engine::Pixel{255, 255, 255, 255} : engine::Pixel{90, 90, 90, 255};
        }
    }
    return picture;
}

}  // namespace atlas::workbench
