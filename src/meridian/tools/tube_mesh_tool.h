#pragma once

#include "engine/media/model.h"
#include "engine/scene/scene_object.h"
#include "meridian/tools/mid_line.h"

namespace atlas {

/// What the two mid-line tools share. It takes the mesh of its object, welds the vertices that
/// coincide, groups the triangles into connected elements, and shows rings as red debug lines.
class TubeMeshTool : public engine::Component {
public:
    /// Every ring found; none when the lines came from a cache.
    const std::vector<MidLine::Ring>& Holes() const { return mHoles; }

protected:
    /// Welds and groups. Throws if the object has no mesh.
    void classifyMesh(bool log);
    int ElementOf(int vertex) const { return index_to_elements[vertex]->getElementID(); }
    engine::Vec3 WorldVertex(int index) const { return Object().ToWorld(mesh->positions[index]); }

    /// Shows a window of the first slot's triangles, which grows with each call.
    void drawElement(bool log);
    void printElements() const;
    void printAddtionEdge() const;
    void drawHole(const MidLine::Ring& ring) const;
    void Update() override;

    std::shared_ptr<const engine::MeshData> mesh;
    /// Welded pairs: the vertex met later, and the first one at that place.
    std::vector<engine::IVec2> additonEdge;
    std::vector<MidLine::Ring> mHoles;

private:
    struct SPoint {
        engine::Vec3 p;
        int index;
    };

    /// Vertices point, through a chain of pointers, at their element. Two elements are merged by
    /// turning the end of one's chain to the other.
    struct elementRefrence {
        virtual ~elementRefrence() = default;
        virtual int getElementID() const = 0;
        virtual bool isReal() const = 0;
        virtual void PointTo(std::shared_ptr<elementRefrence> inner) = 0;
    };
    struct elementReal;
    struct elementPointer;
    using Element = std::shared_ptr<elementRefrence>;

    void initEliminate();
    /// `p` is in the world.
    void eliminateDupilicate(engine::Vec3 p, int index);
    void classifyElement(int ia, int ib, int ic);
    void addToClass(int i, const Element& toclass);
    bool InOneElement(int ia, int ib, int ic) const;
    void verifyElement(int ia, int ib, int ic) const;

    std::vector<Element> index_to_elements;
    /// The vertices met so far, by the cell of the grid in which they lie.
    std::unordered_map<std::int64_t, std::vector<SPoint>> duplicatePoints;
    float deltasz = 0;
    engine::Vec3 boundorg;
    int element_class_id = 0;
    /// Where `drawElement`'s window ends among the indices.
    int throld = 3;
};

}  // namespace atlas
