#pragma once

#include <array>
#include <memory>

#include "engine/render/effects/highlighter.h"
#include "engine/render/renderer.h"

namespace atlas {

/// Changes an organ's look, which is one of normal, qi and transparent, and its outline.
class StateOperator {
public:
    enum class HilightType { Select, Hilight, Editing };
    /// The organ, its new `ZangfuState` bits, and the bits that were to be set and cleared.
    using TStateChangeHandler = engine::Delegate<void(engine::SceneObject&, int, int, int)>;

    /// What the organ's holder has now. Throws for an object that is no organ.
    static std::shared_ptr<StateOperator> Of(const engine::SceneObject& organ);

    virtual ~StateOperator() = default;

    /// Switching off a look that is not the present one does nothing.
    virtual void SetQihua(bool bvalue) = 0;
    virtual bool IsQihua() const = 0;
    virtual void SetNormal() = 0;
    virtual bool IsNormal() const = 0;
    /// An outline that is on keeps its colour, and any `type` switches it off.
    virtual void SetHilight(bool bvalue, HilightType type) = 0;
    virtual bool IsHilight() const = 0;
    virtual void SetTransparent(bool bvalue) = 0;
    virtual bool IsTransparent() const = 0;
    virtual void AddListener(TStateChangeHandler handler) = 0;
    virtual void RemoveListener(const TStateChangeHandler& handler) = 0;
};

/// The state of one organ. It writes only the material slots of the organ's own mesh, so what has
/// been appended to them, such as paint, stays. It must be owned by a `std::shared_ptr`.
class ZangfuState : public StateOperator, public std::enable_shared_from_this<ZangfuState> {
public:
    static constexpr int State_Hilight = 1, State_Qihua = 2, State_Twist = 4, State_Transparent = 8;

    /// The materials of one look, by slot; only the heart has a second. Without the first, the
    /// normal and transparent looks hide the organ, and the qi look is refused.
    using Look = std::array<std::shared_ptr<engine::Material>, 2>;

    /// Holds the organ's state. Ask it each time: a composer may have put in another.
    class Attcher : public engine::Component {
    public:
        const std::shared_ptr<StateOperator>& State() const { return state; }
        void SetState(std::shared_ptr<StateOperator> value) { state = std::move(value); }

    private:
        std::shared_ptr<StateOperator> state;
    };

    ZangfuState(Look normal, Look qi, Look trans);

    static constexpr bool Staic_BeNormal(int state) { return (state & kLookBits) == 0; }

    /// Gives `obj`, which has a renderer, the holder and a disabled highlighter.
    void Attach(engine::SceneObject& obj);

    void Normal();
    void Transparent();
    void QiHua();

    void SetQihua(bool bvalue) override;
    bool IsQihua() const override { return (state & State_Qihua) != 0; }
    void SetNormal() override { Normal(); }
    bool IsNormal() const override { return Staic_BeNormal(state); }
    void SetHilight(bool bvalue, HilightType type) override;
    bool IsHilight() const override { return m_highlighter->Enabled(); }
    void SetTransparent(bool bvalue) override;
    bool IsTransparent() const override { return (state & State_Transparent) != 0; }
    void AddListener(TStateChangeHandler handler) override;
    void RemoveListener(const TStateChangeHandler& handler) override;

private:
    static constexpr int kLookBits = State_Qihua | State_Twist | State_Transparent;

    void InitHilight(engine::SceneObject& obj);
    void Wear(const Look& look);
    void ChangeState(int add, int reduce);

    Look mMaterialNormal, mMaterialQi, mMaterialTrans;
    engine::Ref<engine::Renderer> render;
    engine::Ref<Attcher> attacher;
    engine::Ref<engine::Highlighter> m_highlighter;
    int state = 0;
    engine::Event<engine::SceneObject&, int, int, int> StateChangeHandler;
};

}  // namespace atlas
