/*
 * Turns a model's tree of nodes into scene objects, going down it recursively. One list of
 * materials is handed through the whole descent, so nodes share materials within a BuildModel call
 * but not between calls.
 */
#include "engine/render/meshes/model_objects.h"

#include "engine/render/renderer.h"
#include "engine/scene/resources.h"

namespace atlas::engine {
namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

std::shared_ptr<Material> MaterialFor(const ModelMaterial& wanted, Materials& made) {
    for (const auto& material : made) {
        if (material->Name() == wanted.name && material->MainColor() == wanted.color) {
            return material;
        }
    }
    made.push_back(Material::Create("lit", wanted.color));
    made.back()->SetName(wanted.name);
    return made.back();
}

void Build(SceneObject& object, const ModelNode& node, Materials& made) {
    if (node.mesh) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        // Goes through Of, so that nodes with the same mesh data get the same mesh, which batching
        // needs.
        renderer.SetMesh(Mesh::Of(node.mesh));
        for (int slot = 0; slot < node.mesh->SlotCount(); ++slot) {
            // A slot for which the node names no material gets a default one, so the renderer has
            // a material for each slot. The defaults pass through the same list and are shared as
            // well.
            const bool given = slot < std::ssize(node.materials);
            renderer.AppendMaterial(
                MaterialFor(given ? node.materials[slot] : ModelMaterial(), made));
        }
    }
    for (const ModelNode& below : node.children) {
        SceneObject& child = object.AddChild(below.name);
        child.SetLocalPosition(below.position);
        child.SetLocalRotation(below.rotation);
        child.SetLocalScale(below.scale);
        Build(child, below, made);
    }
}

}  // namespace

void BuildModel(SceneObject& object, const ModelNode& node) {
    Materials made;
    Build(object, node, made);
}

void BuildModel(SceneObject& object, const std::string& path) {
    BuildModel(object, Resources::Require<Model>(path)->root);
}

}  // namespace atlas::engine
