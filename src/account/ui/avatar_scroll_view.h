#pragma once

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"

namespace atlas::AvatorUI {

/// The picker of default avatars. It destroys itself on "no", and on "yes" once one is selected.
/// Its items are named "Avatar0", "Avatar1" and so on.
class AvatarScrollView final : public engine::Component {
public:
    static constexpr engine::Color kSelected = engine::Rgb(0xCADB4C);

    using OnCompleteHandler = engine::Delegate<void(const engine::Sprite&)>;
    using OnCancelHandler = engine::Action;

    class SpriteProvider {
    public:
        virtual ~SpriteProvider() = default;
        virtual int Count() const = 0;
        virtual engine::Sprite GetSprite(int id) const = 0;
    };

    /// Before the picker has started, it fills at the end of the frame.
    void InitWithProveider(std::shared_ptr<const SpriteProvider> provider);
    void OnComplete(OnCompleteHandler handler) { m_completeHandler = std::move(handler); }
    void OnCancel(OnCancelHandler handler) { m_cancelHander = std::move(handler); }

private:
    class ButtonStub;

    void Start() override;
    engine::Routine FillWhenStarted(std::shared_ptr<const SpriteProvider> provider);
    void Fill(const SpriteProvider& provider);
    void Select(ButtonStub& item);
    void OnYes();
    void OnNo();

    engine::Ref<engine::SceneObject> m_content;
    engine::Ref<engine::Button> m_yesButton;
    engine::Ref<ButtonStub> m_seletedbutton;
    OnCompleteHandler m_completeHandler;
    OnCancelHandler m_cancelHander;
};

}  // namespace atlas::AvatorUI
