#include "engine/media/model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <sstream>

namespace atlas::engine {
namespace {

constexpr int kDeepestTree = 64;

/// Takes a mesh between our space and the file's, in either direction, without loss.
MeshData Mirrored(MeshData mesh) {
    for (Vec3& p : mesh.positions) p.x = -p.x;
    for (Vec3& n : mesh.normals) n.x = -n.x;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return mesh;
}

class Writer {
public:
    std::string Encode(const Model& model) {
        m_file.asset.version = "2.0";
        m_file.buffers.emplace_back();
        const int root = AddNode(model.root);
        m_file.scenes.emplace_back().nodes = {root};
        m_file.defaultScene = 0;
        if (m_file.buffers[0].data.empty()) m_file.buffers.clear();
        std::ostringstream out;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_file, out, false, true);
        return out.str();
    }

private:
    template <class T>
    int AddAccessor(const T* data, std::size_t count, int type, int component) {
        auto& bytes = m_file.buffers[0].data;
        tinygltf::BufferView& view = m_file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = count * sizeof(T);
        const auto* raw = reinterpret_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), raw, raw + view.byteLength);

        tinygltf::Accessor& accessor = m_file.accessors.emplace_back();
        accessor.bufferView = m_file.bufferViews.size() - 1;
        accessor.count = count;
        accessor.type = type;
        accessor.componentType = component;
        return m_file.accessors.size() - 1;
    }

    std::vector<tinygltf::Primitive> AddGeometry(const MeshData& source) {
        const MeshData mesh = Mirrored(source);
        tinygltf::Primitive shared;
        shared.mode = TINYGLTF_MODE_TRIANGLES;
        const auto add = [&](const char* name, const auto& values, int type) {
            if (values.empty()) return;
            shared.attributes[name] =
                AddAccessor(values.data(), values.size(), type, TINYGLTF_COMPONENT_TYPE_FLOAT);
        };
        add("POSITION", mesh.positions, TINYGLTF_TYPE_VEC3);
        if (const Bounds box = mesh.ComputeBounds(); !box.Empty()) {
            m_file.accessors.back().minValues = {box.min.x, box.min.y, box.min.z};
            m_file.accessors.back().maxValues = {box.max.x, box.max.y, box.max.z};
        }
        add("NORMAL", mesh.normals, TINYGLTF_TYPE_VEC3);
        add("TEXCOORD_0", mesh.uvs, TINYGLTF_TYPE_VEC2);
        add("TEXCOORD_1", mesh.uvs2, TINYGLTF_TYPE_VEC2);
        add("COLOR_0", mesh.colors, TINYGLTF_TYPE_VEC4);

        std::vector<tinygltf::Primitive> slots(mesh.SlotCount(), shared);
        for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
            slots[slot].indices =
                AddAccessor(mesh.indices.data() + mesh.SlotBegin(slot),
                            mesh.SlotEnd(slot) - mesh.SlotBegin(slot), TINYGLTF_TYPE_SCALAR,
                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        }
        return slots;
    }

    int AddMaterial(const ModelMaterial& source) {
        tinygltf::Material material;
        material.name = source.name;
        const Color c = source.color;
        material.pbrMetallicRoughness.baseColorFactor = {c.r, c.g, c.b, c.a};
        material.pbrMetallicRoughness.metallicFactor = 0;
        return Intern(m_file.materials, std::move(material));
    }

    template <class T>
    static int Intern(std::vector<T>& list, T item) {
        const auto at = std::find(list.begin(), list.end(), item);
        const int index = at - list.begin();
        if (at == list.end()) list.push_back(std::move(item));
        return index;
    }

    int AddNode(const ModelNode& source) {
        tinygltf::Node node;
        node.name = source.name;
        const Quat q = source.rotation;
        node.translation = {-source.position.x, source.position.y, source.position.z};
        node.rotation = {q.x, -q.y, -q.z, q.w};
        node.scale = {source.scale.x, source.scale.y, source.scale.z};
        if (source.mesh) {
            auto& geometry = m_geometry[source.mesh.get()];
            if (geometry.empty()) geometry = AddGeometry(*source.mesh);
            tinygltf::Mesh mesh;
            mesh.primitives = geometry;
            for (std::size_t i = 0; i < std::min(geometry.size(), source.materials.size()); ++i) {
                mesh.primitives[i].material = AddMaterial(source.materials[i]);
            }
            node.mesh = Intern(m_file.meshes, std::move(mesh));
        }
        for (const ModelNode& child : source.children) node.children.push_back(AddNode(child));
        m_file.nodes.push_back(std::move(node));
        return m_file.nodes.size() - 1;
    }

    tinygltf::Model m_file;
    std::map<const MeshData*, std::vector<tinygltf::Primitive>> m_geometry;
};

/// Reads the layout that `Writer` makes: packed floats, and slots that share their vertices.
class Reader {
public:
    Model Decode(const std::string& bytes) {
        std::string error, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
                &m_file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                bytes.size())) {
            throw std::runtime_error(error);
        }
        return {Node(m_file.scenes.at(0).nodes.at(0), 0)};
    }

private:
    template <class T>
    std::vector<T> Values(int index) const {
        const auto& accessor = m_file.accessors.at(index);
        const auto& view = m_file.bufferViews.at(accessor.bufferView);
        const auto& bytes = m_file.buffers.at(view.buffer).data;
        if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset ||
            view.byteLength / sizeof(T) != accessor.count) {
            throw std::runtime_error("an array does not fit its buffer");
        }
        std::vector<T> values(accessor.count);
        if (!values.empty()) {
            std::memcpy(static_cast<void*>(values.data()), &bytes[view.byteOffset],
                        values.size() * sizeof(T));
        }
        return values;
    }

    std::shared_ptr<const MeshData> Geometry(const tinygltf::Mesh& source) {
        const auto& attributes = source.primitives.at(0).attributes;
        auto& known = m_geometry[attributes.at("POSITION")];
        if (known) return known;

        MeshData mesh;
        const auto read = [&]<class T>(const char* name, std::vector<T>& values) {
            if (!attributes.contains(name)) return;
            values = Values<T>(attributes.at(name));
            if (values.size() != mesh.positions.size()) throw std::runtime_error("uneven arrays");
        };
        read("POSITION", mesh.positions);
        read("NORMAL", mesh.normals);
        read("TEXCOORD_0", mesh.uvs);
        read("TEXCOORD_1", mesh.uvs2);
        read("COLOR_0", mesh.colors);
        for (const tinygltf::Primitive& slot : source.primitives) {
            if (&slot != &source.primitives[0]) mesh.slot_starts.push_back(mesh.indices.size());
            for (const std::uint32_t index : Values<std::uint32_t>(slot.indices)) {
                if (index >= mesh.positions.size()) throw std::runtime_error("a stray index");
                mesh.indices.push_back(index);
            }
        }
        return known = std::make_shared<MeshData>(Mirrored(std::move(mesh)));
    }

    ModelNode Node(int index, int depth) {
        if (depth > kDeepestTree) throw std::runtime_error("the tree is too deep");
        const tinygltf::Node& source = m_file.nodes.at(index);
        ModelNode node{.name = source.name};
        if (const auto& t = source.translation; t.size() == 3) node.position = {-t[0], t[1], t[2]};
        if (const auto& q = source.rotation; q.size() == 4) {
            node.rotation = Quat(q[3], q[0], -q[1], -q[2]);
        }
        if (const auto& s = source.scale; s.size() == 3) node.scale = {s[0], s[1], s[2]};
        if (source.mesh >= 0) {
            const tinygltf::Mesh& mesh = m_file.meshes.at(source.mesh);
            node.mesh = Geometry(mesh);
            for (const tinygltf::Primitive& slot : mesh.primitives) {
                ModelMaterial& material = node.materials.emplace_back();
                if (slot.material < 0) continue;
                const tinygltf::Material& stored = m_file.materials.at(slot.material);
                const auto& c = stored.pbrMetallicRoughness.baseColorFactor;
                material = {stored.name, Color(c.at(0), c.at(1), c.at(2), c.at(3))};
            }
        }
        for (const int child : source.children) node.children.push_back(Node(child, depth + 1));
        return node;
    }

    tinygltf::Model m_file;
    std::map<int, std::shared_ptr<const MeshData>> m_geometry;
};

}  // namespace

Bounds MeshData::ComputeBounds() const {
    Bounds box;
    for (const Vec3& p : positions) box.Enclose(p);
    return box;
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]];
        const Vec3 face = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        for (int corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += face;
    }
    // Not `Normalized`: the sum over small triangles is tiny, yet has a direction.
    for (Vec3& n : normals) n = glm::dot(n, n) > 0 ? glm::normalize(n) : kUp;
}

const ModelNode* ModelNode::Find(std::string_view wanted) const {
    if (name == wanted) return this;
    for (const ModelNode& child : children) {
        if (const ModelNode* found = child.Find(wanted)) return found;
    }
    return nullptr;
}

std::shared_ptr<Model> Model::LoadResource(const std::string& path) {
    const Path file = JoinInside(Folders::Current().package, path + ".glb");
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    return std::make_shared<Model>(ReadModel(file));
}

Model ReadModel(const Path& path) {
    const std::string bytes = ReadFile(path);
    try {
        return Reader().Decode(bytes);
    } catch (const std::exception& e) {
        throw FileError(path, fmt::format("not a readable model ({})", e.what()));
    }
}

void WriteModel(const Path& path, const Model& model) {
    WriteFileAtomically(path, Writer().Encode(model));
}

}  // namespace atlas::engine
