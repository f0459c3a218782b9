#include "shell/ui/ui_tips.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/scene/resources.h"
#include "engine/ui/builder.h"

namespace atlas::Utility {
namespace {

struct Corner {
    Vec2 anchor, pivot, shift;
    const char* sprite;
    /// Of the text within the bubble: wider on the pointer's sides.
    Insets insets;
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
SceneObject& Build(const UITip& tip, bool bforce, const std::string& path, float extra_width,
                   Vec2 position) {
    const Corner& corner = kCorners.at(tip.corner);
    const Ref<SceneObject> source = Templates::Load(path);
    TextFormat format = source->GetComponentInChildren<Text>()->Format();
    format.size = static_cast<int>(format.size * tip.size);
    format.rich = false;
    const Vec2 size =
        MeasureText(tip.textmessage, format) + Vec2(kTextMargin + extra_width, kTextMargin);
    if (!isFirst(*tip.attach_to, tip.corner, size.x) && !bforce) throw ExceptionOutOfScreen();

    // The same words twice, as each of several quick strokes asks for, would be piled up: the
    // newest takes the place of the one on show.
    for (const Ref<TipBubble>& shown : SceneObject::FindAllOfType<TipBubble>()) {
        const Ref<Text> words = shown->Object().GetComponentInChildren<Text>(Inactive::Include);
        if (words && words->GetText() == tip.textmessage) Destroy(shown->Object());
    }
    SceneObject& root = Instantiate(*source, tip.attach_to);
    UiRect& frame = UiRect::Of(root);
    frame.SetAnchor(corner.anchor);
    frame.SetPivot(corner.pivot);
    frame.SetAnchoredPosition(position);
    frame.SetSize(size);
    root.GetComponentInChildren<Image>(Inactive::Include)
        ->SetSprite(LoadSprite(std::string("Utility/") + corner.sprite));
    const Ref<Text> text = root.GetComponentInChildren<Text>(Inactive::Include);
    text->SetFontSize(format.size);
    text->SetText(tip.textmessage);
    CancelTipAfter(tip.second, root);
    return root;
}

class RotateIdentity : public Component {
    void Update() override { Object().SetRotation(Quat()); }
};

class RotateIdentityFollow : public Component {
public:
    explicit RotateIdentityFollow(Ref<SceneObject> target) : Target(std::move(target)) {}

private:
    void Update() override {
        if (!Target) return Destroy(Object());
        Object().SetPosition(Target->Position());
        Object().SetRotation(Quat());
    }
    void OnDestroy() override {
        LogError("RotateIdentityFollow OnDestroy");
        Destroy(Target);
    }

    Ref<SceneObject> Target;
};

// What becomes of a tip once it is built.
using Finish = void (*)(SceneObject& tip);

void Leave(SceneObject&) {}

void KeepUpright(SceneObject& tip) {
    tip.AddComponent<RotateIdentity>();
}

void BringToTop(SceneObject& tip) {
    tip.SetParent(Canvas::Of(tip)->Object(), Keep::World);
}

class UITipsSequence : public Tracked {
public:
    void Show(UITip tip, Finish finish) {
        m_pending.push_back({std::move(tip), finish});
        if (!std::exchange(m_showing, true)) StartDetached(Run());
    }

private:
    struct Entry {
        UITip tip;
        Finish finish;
    };

    Routine Run() {
        while (!m_pending.empty()) {
            try {
                co_await ShowUITips(std::exchange(m_pending, {}));
                LogError("out of ShowUITips");
            } catch (const std::exception& error) {
                LogError("a tip could not be shown: {}", error.what());
            }
        }
        m_showing = false;
    }

    static Routine ShowUITips(std::vector<Entry> batch) {
        for (const auto& [tip, finish] : batch) {
            if (tip.Valid()) finish(ShowUITipTry(tip));
            LogError("tip.Show()");
            for (float left = tip.second; tip.Valid() && left > 0.01f;) {
                const float step = std::min(left, kQueueStep);
                left -= step;
                co_await RealSeconds{WholeMilliseconds(step)};
            }
        }
    }

    bool m_showing = false;
    std::vector<Entry> m_pending;
};

Static<UITipsSequence> gUITipsSequenceInstance;

}  // namespace

SceneObject& ShowUITip2(const UITip& tip, bool bforce) {
    const Corner& corner = kCorners.at(tip.corner);
    SceneObject& root = Build(tip, bforce, "Utility/Text2", kPointerWidth,
                              tip.align_to_org ? Vec2() : corner.shift);
    root.GetComponentInChildren<Text>()->Frame().Fill(corner.insets);
    return root;
}

SceneObject& ShowUITip1(const UITip& tip, bool bforce) {
    const Corner& corner = kCorners.at(tip.corner);
    SceneObject& root =
        Build(tip, bforce, "Utility/Text", 0, tip.align_to_org ? -corner.shift : Vec2());
    const Insets& in = corner.insets;
    root.GetComponentInChildren<Image>()->Frame().Fill({-in.left, -in.top, -in.right, -in.bottom});
    return root;
}

Ref<SceneObject> ShowUITipCatchException(const UITip& tip, bool bforce) {
    try {
        return ShowUITip2(tip, bforce);
    } catch (const ExceptionOutOfScreen&) {
        return nullptr;
    }
}

SceneObject& ShowUITipTry(UITip tip) {
    // An operator menu stands at the foot of the screen, with no room beneath it.
    const Ref<Canvas> canvas = Canvas::Of(*tip.attach_to);
    if (canvas && UiRect::Of(*tip.attach_to).ScreenRect().y < kRoomBelow * canvas->ScaleFactor()) {
        if (tip.corner == CORNER_LEFT_BOTTOM) tip.corner = CORNER_LEFT_TOP;
        if (tip.corner == CORNER_RIGHT_BOTTOM) tip.corner = CORNER_RIGHT_TOP;
    }
    if (const Ref<SceneObject> shown = ShowUITipCatchException(tip, false)) return *shown;
    tip.corner = kCorners.at(tip.corner).mirror;
    return ShowUITip2(tip, true);
}

void ShowUITip(const std::string& textmessage, const Ref<SceneObject>& attach_to, int corner,
               float second, float size, bool align_to_org) {
    ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org});
}

void ShowUITipAngleIdentity(const std::string& textmessage, const Ref<SceneObject>& attach_to,
                            int corner, float second, float size, bool align_to_org) {
    KeepUpright(ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org}));
}

void ShowUITipTop(const std::string& textmessage, const Ref<SceneObject>& attach_to, int corner,
                  float second, float size, bool align_to_org) {
    BringToTop(ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org}));
}

void ShowUITipTopFollow(const std::string& textmessage, const Ref<SceneObject>& attach_to,
                        int corner, float second, float size, bool align_to_org) {
    SceneObject& tip = ShowUITipTry({textmessage, attach_to, corner, second, size, align_to_org});
    SceneObject& placeholder = attach_to->AddChild("TipPlaceholder");
    placeholder.SetPosition(tip.Position());
    BringToTop(tip);
    tip.AddComponent<RotateIdentityFollow>(placeholder);
}

void ShowUITipSeq(const std::string& textmessage, const Ref<SceneObject>& attach_to, int corner,
                  float second, float size, bool align_to_org) {
    gUITipsSequenceInstance->Show({textmessage, attach_to, corner, second, size, align_to_org},
                                  Leave);
}

void ShowUITipAngleIdentitySeq(const std::string& textmessage, const Ref<SceneObject>& attach_to,
                               int corner, float second, float size, bool align_to_org) {
    gUITipsSequenceInstance->Show({textmessage, attach_to, corner, second, size, align_to_org},
                                  KeepUpright);
}

void ShowUITipTopSeq(const std::string& textmessage, const Ref<SceneObject>& attach_to, int corner,
                     float second, float size, bool align_to_org) {
    gUITipsSequenceInstance->Show({textmessage, attach_to, corner, second, size, align_to_org},
                                  BringToTop);
}

bool isFirst(SceneObject& attach_to, int corner, float width) {
    const UiRect& frame = UiRect::Of(attach_to);
    const Rect local = frame.LocalRect();
    const float x = local.x + local.width * kCorners.at(corner).anchor.x;
    if (corner == CORNER_LEFT_BOTTOM || corner == CORNER_LEFT_TOP) {
        return frame.ScreenToLocal({0, 0}).x < x - width;
    }
    return x + width < frame.ScreenToLocal(Screen::Size()).x;
}

Vec2 GetUIScreenCorner(SceneObject& obj, int index) {
    const Vec3 world = index < 0 ? obj.Position() : UiRect::Of(obj).WorldCorners().at(index);
    return Canvas::Of(obj)->WorldToScreen(world);
}

void TipBubble::LateUpdate() {
    Object().GetOrAddComponent<CanvasGroup>().SetAlpha(TipCover::Covers(Object()) ? 0 : 1);
}

bool TipCover::Covers(SceneObject& tip) {
    const Rect bubble = UiRect::Of(tip).ScreenRect();
    return std::ranges::any_of(*gOpen, [&](const Ref<TipCover>& cover) {
        if (!cover || tip.IsWithin(cover->Object())) return false;
        const Rect panel = UiRect::Of(cover->Object()).ScreenRect();
        return glm::all(glm::lessThan(bubble.Min(), panel.Max())) &&
               glm::all(glm::lessThan(panel.Min(), bubble.Max()));
    });
}

void TipCover::OnEnable() {
    gOpen->emplace_back(this);
}

void TipCover::OnDisable() {
    std::erase_if(*gOpen, [this](const Ref<TipCover>& cover) { return cover.Get() == this; });
}

void CancelTipAfter(float second, const Ref<SceneObject>& obj) {
    AfterRealSeconds(WholeMilliseconds(second), [obj] { Destroy(obj); });
}

Routine CancelAfter(float second, Ref<SceneObject> obj) {
    co_await Seconds{second};
    Destroy(obj);
}

}  // namespace atlas::Utility
