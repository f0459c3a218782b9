#pragma once

#include "engine/scene/scene_object.h"
#include "meridian/walker/series_point_walker.h"

namespace atlas {

/// A stop of a walk at an object of the scene. Reading it throws once that has gone.
class TransformKeyPoint : public IKeyPoint {
public:
    TransformKeyPoint(engine::Ref<engine::SceneObject> transform, int index)
        : transform(std::move(transform)), index(index) {}

    int DataIndex() const override { return index; }
    engine::Vec3 Position() const override { return transform->Position(); }
    engine::Quat Rotation() const override { return transform->Rotation(); }
    std::string Name() const override { return transform->Name(); }
    const engine::Ref<engine::SceneObject>& Transform() const { return transform; }

private:
    engine::Ref<engine::SceneObject> transform;
    int index;
};

/// A stop of a chapter's walk: its index is its place among the stops.
class GameObjInSentence final : public TransformKeyPoint {
public:
    GameObjInSentence(engine::Ref<engine::SceneObject> transform, int index, int sentence_id)
        : TransformKeyPoint(std::move(transform), index), sentence_id(sentence_id) {}

    int SentenceID() const { return sentence_id; }

private:
    int sentence_id;
};

/// A sentence's first stop, and the one after its last.
struct StopRange {
    int first = 0, end = 0;
    bool operator==(const StopRange&) const = default;
};

}  // namespace atlas
