#pragma once

#include <memory>
#include <vector>

#include "engine/ui/canvas/image.h"
#include "records/string_3d.h"

namespace atlas {

/// A piece of UI that stands in the scene.
class IWorldObject {
public:
    virtual ~IWorldObject() = default;

    virtual void SetPos(engine::Vec3 pos) = 0;
    virtual void SetFaceToCamera(bool face) = 0;
    virtual bool FaceToCamera() const = 0;
    virtual void Fold() = 0;
    virtual void UnFold() = 0;
    virtual void Action() = 0;
    /// Shows it, and so sends it on its way.
    virtual void Sactter() = 0;
    virtual void Destroy() = 0;
};

class ITextShow {
public:
    virtual ~ITextShow() = default;

    virtual void SetText(const std::string& text) = 0;
};

class WorldText : public IWorldObject, public ITextShow {
public:
    void SetText(const std::string& value) override { text = value; }
    void SetPos(engine::Vec3 value) override { pos = value; }

protected:
    std::string text;
    engine::Vec3 pos;
};

class IWorldTextFactory {
public:
    virtual ~IWorldTextFactory() = default;

    /// The label is hidden until it is scattered, and its text folded until its button is tapped.
    virtual std::shared_ptr<WorldText> createWorldText(const std::string& text,
                                                       engine::Vec3 pos) = 0;
    std::shared_ptr<WorldText> createWorldText(const String3D& str) {
        return createWorldText(str.text, str.pos);
    }
    std::vector<std::shared_ptr<WorldText>> createWorldText(const std::vector<String3D>& strs);
};

/// Makes labels from a template that holds a button and a text.
class WorldTextFactory : public engine::Tracked, public IWorldTextFactory {
public:
    /// A template that will do; `RegisterBodyResources` registers it.
    static constexpr char kLabelPath[] = "prefabs/UI/WorldText";

    /// `world_parent` is on a world canvas.
    explicit WorldTextFactory(engine::Ref<engine::SceneObject> world_parent)
        : m_world_parent(std::move(world_parent)) {}

    void SetWorldTextPrefab(engine::Ref<engine::SceneObject> label) { prefab = std::move(label); }
    /// The picture on the buttons of labels made from now on, in place of the template's.
    void SetSprite(engine::Sprite abbrieve) { m_abbrieve = std::move(abbrieve); }

    using IWorldTextFactory::createWorldText;
    std::shared_ptr<WorldText> createWorldText(const std::string& text, engine::Vec3 pos) override;

private:
    class AbbrieveWorldText;

    engine::Ref<engine::SceneObject> prefab, m_world_parent;
    engine::Sprite m_abbrieve;
};

class WorldObjectOperator {
public:
    /// Shows them all; one that fails is logged and does not stop the others.
    static void DoScatter(const std::vector<std::shared_ptr<IWorldObject>>& objs);
};

/// Labels that are shown together.
class WorldObjectScatter {
public:
    void Add(std::shared_ptr<IWorldObject> obj) { m_objs.push_back(std::move(obj)); }
    template <class T>
    void Add(const std::vector<std::shared_ptr<T>>& list) {
        m_objs.insert(m_objs.end(), list.begin(), list.end());
    }
    void ReScatter() const { WorldObjectOperator::DoScatter(m_objs); }
    /// Also destroys it.
    void Remove(const std::shared_ptr<IWorldObject>& obj);

private:
    std::vector<std::shared_ptr<IWorldObject>> m_objs;
};

/// Tries out the installed `IWorldTextFactory` when it starts, and leaves one label standing.
class TestWorldText : public engine::Component {
private:
    void Start() override;
};

}  // namespace atlas
