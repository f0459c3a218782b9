#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace atlas::engine {

/// Has each camera draw one of several sets of renderers, by how large the group looks to it.
/// While the group is disabled, all of them are drawn.
class LodGroup : public Component {
public:
    struct Level {
        /// The level serves while the group's size is at least this fraction of the view's height.
        /// Below the last level's nothing is drawn, so give that one 0 to keep it.
        float min_height = 0;
        std::vector<Ref<Renderer>> renderers;
    };

    /// Most detailed first.
    const std::vector<Level>& Levels() const { return m_levels; }
    /// Also recalculates the bounds.
    void SetLevels(std::vector<Level> levels);
    /// Takes the group's centre and size (its longest side) from its renderers as they are now.
    void RecalculateBounds();

    /// Holds one level, the last if there are not that many, whatever the size.
    void ForceLevel(int level) { m_forced = level; }
    void ReleaseLevel() { m_forced.reset(); }
    std::optional<int> ForcedLevel() const { return m_forced; }

    /// None when the group is too small for its last level.
    std::optional<int> LevelFor(const Camera& camera) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Level> m_levels;
    /// In the object's own space.
    Bounds m_bounds;
    std::optional<int> m_forced;
};

}  // namespace atlas::engine
