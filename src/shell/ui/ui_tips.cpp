#include "shell/ui/ui_tips.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/scene/resources.h"
#include "engine/ui/builder.h"

namespace atlas::Utility {
namespace {

struct Corner {
    engine::Vec2 anchor, pivot, shift;
    const char* sprite;
    /// Of the text within the bubble: wider on the pointer's sides.
    engine::Insets insets;
    int mirror;
};

constexpr std::array<Corner, 5> kCorners{{
    {{0, 0}, {1, 1}, {7, 7}, "tip_right_top", {2, 7, 7, 2}, CORNER_RIGHT_BOTTOM},
    {{0, 1}, {1, 0}, {7, -7}, "tip_right_bottom", {2, 2, 7, 7}, CORNER_RIGHT_TOP},
    {{1, 1}, {0, 0}, {-7, -7}, "tip_left_bottom", {7, 2, 2, 7}, CORNER_LEFT_TOP},
    {{1, 0}, {0, 1}, {-7, 7}, "tip_left_top", {7, 7, 2, 2}, CORNER_LEFT_BOTTOM},
    {{0.5f, 0.5f}, {0, 1}, {-7, -7}, "tip_left_top", {7, 7, 2, 2}, CORNER_CENTER},
}};

/// What a tip adds to the size of its text, and the pointer's share of the width.
constexpr float kTextMargin = 20, kPointerWidth = 9;
/// What a tip of ordinary text takes up beneath its element.
constexpr float kRoomBelow = 48;
/// How often the queue checks that the element of the tip on show is still there, in seconds.
constexpr float kQueueStep = 0.5f;

double WholeMilliseconds(float second) {
    return std::trunc(second * 1000) / 1000.0;
}

/// What the two layouts share.
engine::SceneObject& Build(const UITip& tip, bool bforce, const std::string& path,
                           float extra_width, engine::Vec2 position) {
    const Corner& corner = kCorners.at(tip.corner);
    const engine::Ref<engine::SceneObject> source = engine::Templates::Load(path);
    engine::TextFormat format = source->GetComponentInChildren<engine::Text>()->Format();
    format.size = static_cast<int>(format.size * tip.size);
    format.rich = false;
    const engine::Vec2 size = engine::MeasureText(tip.textmessage, format) +
                              engine::Vec2(kTextMargin + extra_width, kTextMargin);
    if (!isFirst(*tip.attach_to, tip.corner, size.x) && !bforce) throw ExceptionOutOfScreen();

    engine::SceneObject& root = engine::Instantiate(*source, tip.attach_to);
    engine::UiRect& frame = engine::UiRect::Of(root);
    frame.SetAnchor(corner.anchor);
    frame.SetPivot(corner.pivot);
    frame.SetAnchoredPosition(position);
    frame.SetSize(size);
    root.GetComponentInChildren<engine::Image>(engine::Inactive::Include)
        ->SetSprite(engine::LoadSprite(std::string("Utility/") + corner.sprite));
    const engine::Ref<engine::Text> text =
        root.GetComponentInChildren<engine::Text>(engine::Inactive::Include);
    text->SetFontSize(format.size);
    text->SetText(tip.textmessage);
    CancelTipAfter(tip.second, root);
    return root;
}

class RotateIdentity : public engine::Component {
    void Update() override { Object().SetRotation(engine::Quat()); }
};

class RotateIdentityFollow : public engine::Component {
public:
    explicit RotateIdentityFollow(engine::Ref<engine::SceneObject> target)
        : Target(std::move(target)) {}

private:
    void Update() override {
        if (!Target) return engine::Destroy(Object());
        Object().SetPosition(Target->Position());
        Object().SetRotation(engine::Quat());
    }
    void OnDestroy() override {
        engine::LogError("RotateIdentityFollow OnDestroy");
        engine::Destroy(Target);
    }

    engine::Ref<engine::SceneObject> Target;
};

// What becomes of a tip once it is built.
using Finish = void (*)(engine::SceneObject& tip);

void Leave(engine::SceneObject&) {}

void KeepUpright(engine::SceneObject& tip) {
    tip.AddComponent<RotateIdentity>();
}

void BringToTop(engine::SceneObject& tip) {
    tip.SetParent(engine::Canvas::Of(tip)->Object(), engine::Keep::World);
}

class UITipsSequence : public engine::Tracked {
public:
    void Show(UITip tip, Finish finish) {
        m_pending.push_back({std::move(tip), finish});
        if (!std::exchange(m_showing, true)) engine::StartDetached(Run());
    }

private:
    struct Entry {
        UITip tip;
        Finish finish;
    };

    engine::Routine Run() {
        while (!m_pending.empty()) {
            try {
                co_await ShowUITips(std::exchange(m_pending, {}));
                engine::LogError("out of ShowUITips");
            } catch (const std::exception& error) {
                engine::LogError("a tip could not be shown: {}", error.what());
            }
        }
        m_showing = false;
    }

    static engine::Routine ShowUITips(std::vector<Entry> batch) {
        for (const auto& [tip, finish] : batch) {
            if (tip.Valid()) finish(ShowUITipTry(tip));
            engine::LogError("tip.Show()");
            for (float left = tip.second; tip.Valid() && left > 0.01f;) {
                const float step = std::min(left, kQueueStep);
                left -= step;
                co_await engine::RealSeconds{WholeMilliseconds(step)};
            }
        }
    }

    bool m_showing = false;
    std::vector<Entry> m_pending;
};

engine::Static<UITipsSequence> gUITipsSequenceInstance;

}  // namespace

engine::SceneObject& ShowUITip2(const UITip& tip, bool bforce) {
    const Corner& corner = kCorners.at(tip.corner);
    engine::SceneObject& root = Build(tip, bforce, "Utility/Text2", kPointerWidth,
                                      tip.align_to_org ? engine::Vec2() : corner.shift);
    root.GetComponentInChildren<engine::Text>()->Frame().Fill(corner.insets);
    return root;
}

engine::SceneObject& ShowUITip1(const UITip& tip, bool bforce) {
    const Corner& corner = kCorners.at(tip.corner);
    engine::SceneObject& root =
        Build(tip, bforce, "Utility/Text", 0, tip.align_to_org ? -corner.shift : engine::Vec2());
    const engine::Insets& in = corner.insets;
    root.GetComponentInChildren<engine::Image>()->Frame().Fill(
        {-in.left, -in.top, -in.right, -in.bottom});
    return root;
}

engine::Ref<engine::SceneObject> ShowUITipCatchException(const UITip& tip, bool bforce) {
    try {
        return ShowUITip2(tip, bforce);
    } catch (const ExceptionOutOfScreen&) {
        return nullptr;
    }
}

engine::SceneObject& ShowUITipTry(UITip tip) {
    // An operator menu stands at the foot of the screen, with no room beneath it.
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(*tip.attach_to);
    if (canvas &&
        engine::UiRect::Of(*tip.attach_to).ScreenRect().y < kRoomBelow * canvas->ScaleFactor()) {
        if (tip.corner == CORNER_LEFT_BOTTOM) tip.corner = CORNER_LEFT_TOP;
        if (tip.corner == CORNER_RIGHT_BOTTOM) tip.corner = CORNER_RIGHT_TOP;
    }
    if (const engine::Ref<engine::SceneObject> shown = ShowUITipCatchException(tip, false))
        return *shown;
    tip.corner = kCorners.at(tip.corner).mirror;
    return ShowUITip2(tip, true);
}

void ShowUITip(const std::string& textmessage, const engine::Ref<engine::SceneObject>& attach_to,
               int corner, float second, float size, bool align_to_org) {
    ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org});
}

void ShowUITipAngleIdentity(const std::string& textmessage,
                            const engine::Ref<engine::SceneObject>& attach_to, int corner,
                            float second, float size, bool align_to_org) {
    KeepUpright(ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org}));
}

void ShowUITipTop(const std::string& textmessage, const engine::Ref<engine::SceneObject>& attach_to,
                  int corner, float second, float size, bool align_to_org) {
    BringToTop(ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org}));
}

void ShowUITipTopFollow(const std::string& textmessage,
                        const engine::Ref<engine::SceneObject>& attach_to, int corner, float second,
                        float size, bool align_to_org) {
    engine::SceneObject& tip =
        ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org});
    engine::SceneObject& placeholder = attach_to->AddChild("TipPlaceholder");
    placeholder.SetPosition(tip.Position());
    BringToTop(tip);
    tip.AddComponent<RotateIdentityFollow>(placeholder);
}

void ShowUITipSeq(const std::string& textmessage, const engine::Ref<engine::SceneObject>& attach_to,
                  int corner, float second, float size, bool align_to_org) {
    gUITipsSequenceInstance->Show({textmessage, attach_to, corner, second, size, align_to_org},
                                  Leave);
}

void ShowUITipAngleIdentitySeq(const std::string& textmessage,
                               const engine::Ref<engine::SceneObject>& attach_to, int corner,
                               float second, float size, bool align_to_org) {
    gUITipsSequenceInstance->Show({textmessage, attach_to, corner, second, size, align_to_org},
                                  KeepUpright);
}

void ShowUITipTopSeq(const std::string& textmessage,
                     const engine::Ref<engine::SceneObject>& attach_to, int corner, float second,
                     float size, bool align_to_org) {
    gUITipsSequenceInstance->Show({textmessage, attach_to, corner, second, size, align_to_org},
                                  BringToTop);
}

bool isFirst(engine::SceneObject& attach_to, int corner, float width) {
    const engine::UiRect& frame = engine::UiRect::Of(attach_to);
    const engine::Rect local = frame.LocalRect();
    const float x = local.x + local.width * kCorners.at(corner).anchor.x;
    if (corner == CORNER_LEFT_BOTTOM || corner == CORNER_LEFT_TOP) {
        return frame.ScreenToLocal({0, 0}).x < x - width;
    }
    return x + width < frame.ScreenToLocal(engine::Screen::Size()).x;
}

engine::Vec2 GetUIScreenCorner(engine::SceneObject& obj, int index) {
    const engine::Vec3 world =
        index < 0 ? obj.Position() : engine::UiRect::Of(obj).WorldCorners().at(index);
    return engine::Canvas::Of(obj)->WorldToScreen(world);
}

void TipBubble::LateUpdate() {
    Object().GetOrAddComponent<engine::CanvasGroup>().SetAlpha(TipCover::Covers(Object()) ? 0 : 1);
}

void GivesWayToCovers::LateUpdate() {
    const bool covered = TipCover::Covers(Object());
    engine::CanvasGroup& group = Object().GetOrAddComponent<engine::CanvasGroup>();
    group.SetAlpha(covered ? 0 : 1);
    group.SetBlocksRaycasts(!covered);
}

bool TipCover::Covers(engine::SceneObject& tip) {
    const engine::Rect bubble = engine::UiRect::Of(tip).ScreenRect();
    return std::ranges::any_of(*gOpen, [&](const engine::Ref<TipCover>& cover) {
        if (!cover || tip.IsWithin(cover->Object())) return false;
        const engine::Rect panel = engine::UiRect::Of(cover->Object()).ScreenRect();
        return glm::all(glm::lessThan(bubble.Min(), panel.Max())) &&
               glm::all(glm::lessThan(panel.Min(), bubble.Max()));
    });
}

void TipCover::OnEnable() {
    gOpen->emplace_back(this);
}

void TipCover::OnDisable() {
    std::erase_if(*gOpen,
                  [this](const engine::Ref<TipCover>& cover) { return cover.Get() == this; });
}

void CancelTipAfter(float second, const engine::Ref<engine::SceneObject>& obj) {
    engine::AfterRealSeconds(WholeMilliseconds(second), [obj] { engine::Destroy(obj); });
}

engine::Routine CancelAfter(float second, engine::Ref<engine::SceneObject> obj) {
    co_await engine::Seconds{second};
    engine::Destroy(obj);
}

}  // namespace atlas::Utility
