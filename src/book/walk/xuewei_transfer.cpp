/*
 * Joins a walker, the object that it moves and a play panel. Orders go from the panel through
 * PlayController and the commander to the walker. Its reports come back through the steering
 * listener, which turns the object, pauses a step at its stop and passes the stop on to the
 * listeners.
 */
#include "book/walk/xuewei_transfer.h"

#include "engine/render/camera.h"
#include "meridian/walker/beisizer_walker.h"

namespace atlas {

class XueWeiTransfer::ControllerCommander final : public PlayController::IPlayCommands,
                                                  public engine::Tracked {
public:
    explicit ControllerCommander(BeisizerWalkerOneLine& walker) : m_walker(walker) {}

    void Start() override {
        m_walker.StartWalk();
        ComeClose();
    }
    void Pause() override { m_walker.PauseWalk(); }
    void Resume() override { m_walker.ResumeWalk(); }
    void Stop() override {
        m_walker.StopWalk();
        // The camera's approach has to be ended as well, or it would go on after the walk has
        // stopped. A pause leaves it running.
        m_approach.Stop();
    }
    float Speed() const override { return m_walker.Speed(); }
    void SetSpeed(float speed) override { m_walker.SetSpeed(speed); }

private:
    void ComeClose() {
        constexpr float kSeconds = 1;
        const engine::Ref<engine::Camera> camera =
            m_walker.WalkerObject()->GetComponentInChildren<engine::Camera>();
        if (!camera) return;
        const engine::Vec3 offset = camera->Object().LocalPosition();
        // The camera is only ever brought nearer. This also keeps a zero offset, which has no
        // direction, away from Normalized.
        if (glm::length(offset) <= kViewingDistance) return;
        // The direction is kept and only the length changes: (0, 3, 4) has length 5 and becomes
        // (0, 2.7, 3.6).
        const engine::Vec3 close = engine::Normalized(offset) * kViewingDistance;
        m_approach = engine::Tween()
                         .Append(engine::LocalMoveTo(camera->Object(), close, kSeconds))
                         .Play(this);
    }

    BeisizerWalkerOneLine& m_walker;
    engine::TweenHandle m_approach;
};

/// Turns the walking object as it goes.
class XueWeiTransfer::CamerTransferController final : public ISeriesPointWalker::Listener,
                                                      public engine::Tracked {
public:
    CamerTransferController(XueWeiTransfer& transfer, engine::SceneObject& walk_obj)
        : m_This(transfer), m_walk_obj(walk_obj) {}

    void OnKeyPoint(const KeyPointPtr& key_point) override {
        engine::LogInfo("OnKeyPoint {}", key_point->Name());
        // The object is turned before the stop is reported, so listeners find it already facing
        // the skin.
        Face(key_point->Rotation());
        m_This.OnKeyPoint(*key_point);
    }

    void OnPoint(const KeyPointPtr& from, const KeyPointPtr& to, engine::Vec3 point) override {
        // Another mode has put the controls away, and will want the camera for itself.
        if (!m_This.m_controller.Panel()->Active()) return m_This.Pause();
        if (!from || !Blend(*from, *to, point)) m_walk_obj->SetRotation(to->Rotation());
    }

    void OnPerUpdateWalkTo(const KeyPointPtr&, const KeyPointPtr&, engine::Vec3) override {}
    void OnEnd() override { m_This.m_controller.SwitchOnEnd(); }

private:
    /// A stop looks out of the skin.
    void Face(engine::Quat stop) {
        // The object has to look the opposite way from the stop, hence the minus sign.
        m_walk_obj->SetRotation(engine::LookRotation(-(stop * engine::kForward)));
    }

    /// False if a stop cannot be read.
    bool Blend(const IKeyPoint& from, const IKeyPoint& to, engine::Vec3 point) {
        try {
            const float behind = engine::Distance(from.Position(), point);
            const float span = behind + engine::Distance(point, to.Position());
            // The share of the way covered sets the blend: 1 unit behind and 3 ahead give 0.25.
            // Where both distances are zero, the stop ahead counts in full, which avoids dividing
            // by zero.
            Face(engine::Lerp(from.Rotation(), to.Rotation(), span > 0 ? behind / span : 1));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    XueWeiTransfer& m_This;
    engine::Ref<engine::SceneObject> m_walk_obj;
};

XueWeiTransfer::XueWeiTransfer(std::vector<KeyPointPtr> words, engine::SceneObject& walk_obj,
                               std::string type, IShowerUIFactory& enviorement)
    : XueWeiTransfer(std::move(words), walk_obj, std::move(type), enviorement.CreateWalkControl()) {
}

// The members are built in the order of their declaration, which matters here: the commander
// refers to the walker, and the controller asks the commander for its speed while it is being
// built. The steering listener is made before the controller and so may only store its reference
// to this object.
XueWeiTransfer::XueWeiTransfer(std::vector<KeyPointPtr> words, engine::SceneObject& walk_obj,
                               std::string type, engine::SceneObject& play_panel)
    : m_beisizer(std::make_shared<BeisizerWalkerOneLine>(std::move(words), std::move(type))),
      m_commander(std::make_unique<ControllerCommander>(*m_beisizer)),
      m_steering(std::make_unique<CamerTransferController>(*this, walk_obj)),
      m_controller(*m_commander, play_panel) {
    m_beisizer->SetHasLine(false);
    m_beisizer->Attach(walk_obj, nullptr);
    m_beisizer->SetClearTrailOnStart(true);
    m_beisizer->AddListener(m_steering.get());
}

// Defined here because the unique pointers need the complete nested classes in order to delete
// them.
XueWeiTransfer::~XueWeiTransfer() = default;

bool XueWeiTransfer::IsTransfering() const {
    return m_beisizer->IsWalking();
}

void XueWeiTransfer::StepTo(int index) {
    m_controller.Pause();
    // After the pause the state is PAUSED or STOPPED. Moving before the step means that an index
    // refused with an exception does not set the walk going.
    m_beisizer->MoveBeforeKePoint(index);
    // Read before Step changes the state. From STOPPED, Step gives the order to start and not to
    // resume, so the position is set once more afterwards. The walk then meets the stop as
    // STEPPING, which pauses it there.
    const bool rewinds = m_controller.State() == PlayController::STOPPED;
    m_controller.Step();
    if (rewinds) m_beisizer->MoveBeforeKePoint(index);
}

void XueWeiTransfer::OnKeyPoint(const IKeyPoint& key_point) {
    // The pause comes before the listeners are told, so one that resumes or steps on in its
    // handler is not paused again afterwards.
    m_controller.SwitchOnStep();
    on_encounter_xuewei.Fire(key_point);
}

void XueWeiTransfer::Destroy() {
    // The order goes straight to the commander, as the controller would ignore a stop in the
    // STOPPED state. The panel goes last because a report made during the stop could still change
    // its buttons.
    m_commander->Stop();
    m_beisizer->Detach();
    m_controller.Destory();
}

}  // namespace atlas
