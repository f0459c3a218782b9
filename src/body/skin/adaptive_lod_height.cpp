/*
 * Rescales the level thresholds of the living instances whenever the screen height changes. The
 * shared state remembers which multiplier has been applied, so FlashAllLOD passes on only the
 * ratio of the new one to it, and updateMultiplyer compounds that into each instance's own
 * thresholds.
 */
#include "body/skin/adaptive_lod_height.h"

#include "engine/core/screen.h"
#include "shell/host/switch_screen.h"

namespace atlas {
namespace {

struct Shared {
    std::vector<engine::Ref<AdaptiveLODHeight>> gadaptiveLODHeights;
    bool ginited = false;
    float currentMutliplyer = 1;
    float currentAccordingHeight = AdaptiveLODHeight::gbaseHeight;
};

engine::Static<Shared> g_shared;

}  // namespace

void AdaptiveLODHeight::Init() {
    g_shared->ginited = true;
    if (const auto turner = engine::SceneObject::FindOfType<SwitchScreen>()) {
        turner->AddAfterFlipObserver(&FlashAllLOD);
    }
    // A window can change its height without being turned.
    engine::Screen::Resized().Add([] { FlashAllLOD(0, 0); });
    FlashAllLOD(0, 0);
}

void AdaptiveLODHeight::FlashAllLOD(int, int) {
    const auto height = static_cast<float>(engine::Screen::Height());
    if (height <= 0) return;
    const float multiplier = gbaseHeight / height;
    for (const engine::Ref<AdaptiveLODHeight>& instance : g_shared->gadaptiveLODHeights) {
        // From 2400 to 1200 pixels the factor is 2 / 1, and from there to 800 it is 3 / 2, so a
        // threshold of 0.1 becomes 0.2 and then 0.3.
        instance->updateMultiplyer(multiplier / g_shared->currentMutliplyer);
    }
    g_shared->currentMutliplyer = multiplier;
    g_shared->currentAccordingHeight = height;
}

void AdaptiveLODHeight::Awake() {
    if (!g_shared->ginited) Init();
    group = GetComponent<engine::LodGroup>();
    for (const engine::LodGroup::Level& level : group->Levels())
        relativeHeight.push_back(level.min_height);
    // Brings the authored values to the height last applied before joining the list, so that the
    // next ratio fits this instance too.
    updateLOD(g_shared->currentAccordingHeight);
    g_shared->gadaptiveLODHeights.emplace_back(this);
}

void AdaptiveLODHeight::OnDestroy() {
    std::erase(g_shared->gadaptiveLODHeights, engine::Ref<AdaptiveLODHeight>(this));
}

void AdaptiveLODHeight::updateLOD(float newHeight) {
    if (newHeight > 0) updateMultiplyer(gbaseHeight / newHeight);
}

void AdaptiveLODHeight::updateMultiplyer(float factor) {
    std::vector<engine::LodGroup::Level> levels = group->Levels();
    for (std::size_t i = 0; i < std::min(levels.size(), relativeHeight.size()); ++i) {
        // The unclamped value is kept: 0.6 doubled is stored as 1.2 and given as 1, and halving it
        // later restores 0.6.
        relativeHeight[i] *= factor;
        levels[i].min_height = std::min(relativeHeight[i], 1.0f);
    }
    group->SetLevels(std::move(levels));
}

}  // namespace atlas
