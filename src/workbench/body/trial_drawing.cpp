#include "workbench/body/trial_drawing.h"

#include "engine/render/renderer.h"
#include "engine/ui/theme.h"

namespace atlas::workbench {
namespace {

constexpr float kRowStart = 0, kSpacing = 1;
constexpr float kCubeSize = 0.7f;
constexpr std::array kColors{theme::kAccent, theme::kGold,  theme::kJade,
                             Rgb(0x2180FF),  Rgb(0xB15815), theme::kText};

Vec3 Place(int i, float y) {
    return {kRowStart + kSpacing * static_cast<float>(i), y, 0};
}

}  // namespace

void TrialInstancers::Awake() {
    const auto lit = Material::Create("lit");
    m_each.emplace(kCount, Mesh::Sphere(), lit);
    m_all.emplace(kCount, Mesh::Cube(), Material::Create("lit"));
    m_indirect.emplace(kCount, Mesh::Cube(), Material::Create(GPUinstancerIndirect::kShader));
    for (int i = 0; i < kCount; ++i) {
        m_each->Regist(Compose(Place(i, kEachY), {}, Vec3(kCubeSize)), kColors[i]);
        m_all->Regist(Compose(Place(i, kAllY), Euler(0, 20.0f * i, 0), Vec3(kCubeSize)),
                      kColors[i]);
        m_indirect->Regist(Place(i, kIndirectY), Euler(0, 0, 15.0f * i), kColors[i]);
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

void TrialInstancers::MoveOne() {
    ++m_moves;
    m_indirect->UpdatePos(0, Place(0, kIndirectY) + Vec3(0, static_cast<float>(m_moves), 0));
    m_indirect->UpdateColor(0, kColors[m_moves % kColors.size()]);
}

Picture TrialChecker() {
    constexpr int kSide = 64, kSquare = kSide / 8;
    Picture picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool light = (x / kSquare + y / kSquare) % 2 == 0;
            picture.At(x, y) = light ? Pixel{255, 255, 255, 255} : Pixel{90, 90, 90, 255};
        }
    }
    return picture;
}

}  // namespace atlas::workbench
