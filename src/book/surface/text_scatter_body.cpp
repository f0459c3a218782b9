/*
 * Creates a label for each word that has an object, and animates single labels on request. Scatter
 * fills the list of labels, and Pop searches it by the marker's name, so a label can be popped
 * only after it has been scattered and until Destroy. The animation's state sits in a LabelPop
 * component on the label itself.
 */
#include "book/surface/text_scatter_body.h"

#include "body/labels/fly_to.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

/// Hops of equal length and height from where the object is to a point.
engine::Motion JumpTo(const engine::Ref<engine::SceneObject>& object, engine::Vec3 world,
                      float height, int jumps, float seconds) {
    const auto begin = [=]() -> std::function<void(float)> {
        // The start is read when the motion begins, not when it is built.
        return [=, from = object->Position()](float t) {
            // Each hop is a parabola that peaks at height: with 5 jumps, t = 0.3 gives phase 0.5
            // and 4 * 0.5 * 0.5 = 1 times height. At t = 1 the phase is 0, so the label ends
            // exactly on the point.
            const float phase = std::fmod(t * jumps, 1.0f);
            object->SetPosition(engine::Lerp(from, world, t) +
                                engine::kUp * (4 * height * phase * (1 - phase)));
        };
    };
    return {seconds, begin, engine::Ease::Linear};
}

/// Remembers the label's true size, which a pop that interrupts another could not read.
class LabelPop : public engine::Component {
public:
    void Play(engine::Vec3 target) {
        constexpr float kSwell = 4, kSwellSeconds = 1, kJumpHeight = 0.2f, kJumpSeconds = 3;
        constexpr int kJumps = 5;
        // Read only at rest: a label caught at three times its size would otherwise keep that as
        // its normal one.
        if (!m_pop.Playing()) m_scale = Object().LocalScale();
        m_pop.Stop();
        // Swelling and shrinking follow each other for 2 seconds. The hops start along with them
        // and last 3, so the final second is at normal size.
        m_pop = engine::Tween()
                    .Append(engine::ScaleTo(Object(), m_scale * kSwell, kSwellSeconds))
                    .Append(engine::ScaleTo(Object(), m_scale, kSwellSeconds))
                    .Insert(0, JumpTo(Object(), target, kJumpHeight, kJumps, kJumpSeconds))
                    .Play(this);
    }

private:
    engine::Vec3 m_scale;
    engine::TweenHandle m_pop;
};

}  // namespace

void TextScatterBody::Scatter(const SceneObjectWords& words,
                              const std::optional<std::u16string>& sentence) {
    engine::LogInfo("Scatter");
    for (const auto& word : words) {
        engine::LogInfo("{}", engine::ToUtf8(word->WORD()));
        DoScatter(*word, sentence);
    }
}

void TextScatterBody::DoScatter(const SceneObjectWord& word,
                                const std::optional<std::u16string>& function) {
    if (!word.Obj()) return;
    try {
        engine::SceneObject& label = m_shower_factory->CreateWorldText();
        label.GetComponent<FlyTo>()->m_target_obj = word.Obj();
        label.GetComponentInChildren<engine::Text>()->SetText(function.value_or(word.WORD()));
        label.SetActive(true);
        label.SetName(word.Obj()->Name());
        m_scattered_texts.emplace_back(label);
    } catch (const std::exception&) {
        // The other labels are still of use.
    }
}

engine::Ref<engine::SceneObject> TextScatterBody::GetXueWeiText(const std::string& name) const {
    for (const engine::Ref<engine::SceneObject>& label : m_scattered_texts) {
        // The reference is tested because a label may have been destroyed elsewhere.
        if (label && label->Name() == name) return label;
    }
    return nullptr;
}

void TextScatterBody::Pop(const engine::SceneObject& xuewei) const {
    if (const auto label = GetXueWeiText(xuewei.Name())) {
        // Reusing the label's one component is what lets a new pop find and stop the last.
        label->GetOrAddComponent<LabelPop>().Play(xuewei.Position());
    }
}

void TextScatterBody::Destroy() {
    // The list is emptied first, so a second call destroys nothing.
    for (const auto& label : std::exchange(m_scattered_texts, {})) engine::Destroy(label);
}

}  // namespace atlas
