#pragma once

#include <memory>

#include "book/surface/shower_ui_factory.h"
#include "book/walk/key_points.h"
#include "book/walk/play_controller.h"

namespace atlas {

class BeisizerWalkerOneLine;

/// Walks an object along a smooth curve through its stops, facing the skin at each, under the
/// control of a play panel. A camera on the object comes close enough to tell the points apart.
class XueWeiTransfer final : public engine::Tracked {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnEncounterKeyPoint(const IKeyPoint& t) = 0;
    };

    /// World units.
    static constexpr float kViewingDistance = 4.5f;

    XueWeiTransfer(std::vector<KeyPointPtr> words, engine::SceneObject& walk_obj, std::string type,
                   IShowerUIFactory& enviorement);
    /// With a play panel of the caller's, which it takes over.
    XueWeiTransfer(std::vector<KeyPointPtr> words, engine::SceneObject& walk_obj, std::string type,
                   engine::SceneObject& play_panel);
    ~XueWeiTransfer() override;

    void AddListener(IListener& l) { on_encounter_xuewei.Add(&l, &IListener::OnEncounterKeyPoint); }
    void RemoveListener(IListener& l) {
        on_encounter_xuewei.Remove(&l, &IListener::OnEncounterKeyPoint);
    }

    /// Whether it is moving: not while it is paused.
    bool IsTransfering() const;
    void Start() { m_controller.Start(); }
    void Stop() { m_controller.Stop(); }
    void Pause() { m_controller.Pause(); }
    void Resume() { m_controller.Resume(); }
    /// Jumps to that stop, reports it and pauses there. Throws std::out_of_range.
    void StepTo(int index);

    /// Leaves the object where it is.
    void Destroy();

private:
    class ControllerCommander;
    class CamerTransferController;

    void OnKeyPoint(const IKeyPoint& key_point);

    std::shared_ptr<BeisizerWalkerOneLine> m_beisizer;
    std::unique_ptr<ControllerCommander> m_commander;
    std::unique_ptr<CamerTransferController> m_steering;
    PlayController m_controller;
    engine::Event<const IKeyPoint&> on_encounter_xuewei;
};

}  // namespace atlas
