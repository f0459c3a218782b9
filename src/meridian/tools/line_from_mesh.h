#pragma once

#include "engine/render/effects/ribbon_renderer.h"
#include "meridian/tools/tube_mesh_tool.h"

namespace atlas {

/// When it starts, finds the centre line of each tube in its object's mesh and shows it with a copy
/// of `proType`. The lines are kept in "<object name>.midline" in the working directory, and are
/// taken from there, whatever the mesh, for as long as that file is sound.
class LineFromMesh : public TubeMeshTool {
public:
    struct Line {
        /// Position and radius, in the object's space.
        std::vector<engine::Vec4> points;
        float length = 0;
    };

    engine::Ref<engine::LineRenderer> proType;
    /// Each line begins at the end that is nearer to this.
    engine::Ref<engine::SceneObject> xin_transform;

    /// In the order of the tubes' first triangles.
    const std::vector<Line>& Lines() const { return mlines; }
    const std::vector<engine::Ref<engine::LineRenderer>>& LineRenders() const {
        return mLineRenders;
    }

private:
    void Start() override;
    void Update() override;

    bool loadLines(const engine::Path& path);
    void saveLines(const engine::Path& path) const;
    void calculateCenterLine();
    Line calMidLine(const std::vector<MidLine::Ring>& rings) const;
    void createLineRender();
    std::vector<engine::Vec3> InWorld(const Line& line) const;

    engine::Vec3 xin_position;
    std::string mMidLineFile;
    std::vector<Line> mlines;
    std::vector<engine::Ref<engine::LineRenderer>> mLineRenders;
};

/// The earlier tool: it takes the mesh's first slot for one tube, and only shows its rings.
class LineFromMesh1 : public TubeMeshTool {
    void Start() override;
    void calculateCenterLine();
};

}  // namespace atlas
