#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/lifetime/statics.h"
#include "engine/scene/scene_object.h"

/// Speech bubbles that point at a corner of a UI element and go after `second` real seconds. A tip
/// is a child of its element and takes no ray casts. `size` multiplies the template's font size,
/// and 2 is that of ordinary text. Unless `align_to_org` is set, the pointer reaches a little way
/// into the element. A tip that has no room at its corner goes to the one across.
namespace atlas::Utility {

inline constexpr int CORNER_LEFT_BOTTOM = 0, CORNER_LEFT_TOP = 1, CORNER_RIGHT_TOP = 2,
                     CORNER_RIGHT_BOTTOM = 3, CORNER_CENTER = 4;

void ShowUITip(const std::string& textmessage, const engine::Ref<engine::SceneObject>& attach_to,
               int corner, float second, float size, bool align_to_org);
/// Stays upright however the element turns.
void ShowUITipAngleIdentity(const std::string& textmessage,
                            const engine::Ref<engine::SceneObject>& attach_to, int corner,
                            float second, float size, bool align_to_org);
/// Is drawn over the rest of the element's canvas, and stays where it appeared.
void ShowUITipTop(const std::string& textmessage, const engine::Ref<engine::SceneObject>& attach_to,
                  int corner, float second, float size, bool align_to_org);
/// On top too, but upright and following the element.
void ShowUITipTopFollow(const std::string& textmessage,
                        const engine::Ref<engine::SceneObject>& attach_to, int corner, float second,
                        float size, bool align_to_org);

// The first three again, queued: each waits for those before it, and is left out if its element is
// gone or switched off by then.
void ShowUITipSeq(const std::string& textmessage, const engine::Ref<engine::SceneObject>& attach_to,
                  int corner, float second, float size, bool align_to_org);
void ShowUITipAngleIdentitySeq(const std::string& textmessage,
                               const engine::Ref<engine::SceneObject>& attach_to, int corner,
                               float second, float size, bool align_to_org);
void ShowUITipTopSeq(const std::string& textmessage,
                     const engine::Ref<engine::SceneObject>& attach_to, int corner, float second,
                     float size, bool align_to_org);

/// Whether a tip of that width has room on the screen beside the corner.
bool isFirst(engine::SceneObject& attach_to, int corner, float width);
/// In screen pixels: 0 is the bottom left, and on clockwise. A negative index gives the pivot.
engine::Vec2 GetUIScreenCorner(engine::SceneObject& obj, int index);

/// Destroy the object after so many seconds: of real time, and of game time.
void CancelTipAfter(float second, const engine::Ref<engine::SceneObject>& obj);
engine::Routine CancelAfter(float second, engine::Ref<engine::SceneObject> obj);

class ExceptionOutOfScreen : public std::runtime_error {
public:
    ExceptionOutOfScreen() : std::runtime_error("out of screen") {}
};

/// On the root of every tip: hides it while an open `TipCover` lies over it, since the panel would
/// show only the end of a tip that pokes out from beneath it. The tip's time runs on meanwhile.
class TipBubble : public engine::Component {
private:
    void LateUpdate() override;
};

/// On a dialog or panel that opens over the controls. Tips within it are not covered.
class TipCover : public engine::Component {
public:
    /// Whether an open cover lies over any of `tip` on screen.
    static bool Covers(engine::SceneObject& tip);

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline engine::Static<std::vector<engine::Ref<TipCover>>> gOpen;
};

/// On a panel that stands over the view beside others: while an open `TipCover` lies over it, it
/// fades out and lets presses through to the cover, so that neither hides part of the other.
class GivesWayToCovers : public engine::Component {
private:
    void LateUpdate() override;
};

/// A tip that has yet to be shown.
struct UITip {
    std::string textmessage;
    engine::Ref<engine::SceneObject> attach_to;
    int corner = CORNER_LEFT_BOTTOM;
    float second = 0;
    float size = 1;
    bool align_to_org = false;

    bool Valid() const { return attach_to && attach_to->ActiveSelf(); }
};

/// Builds one tip. Without `bforce`, throws `ExceptionOutOfScreen` when it has no room.
engine::SceneObject& ShowUITip2(const UITip& tip, bool bforce);
/// The same from the older template, a text with its bubble as a child.
engine::SceneObject& ShowUITip1(const UITip& tip, bool bforce);
/// Empty when it has no room.
engine::Ref<engine::SceneObject> ShowUITipCatchException(const UITip& tip, bool bforce);
/// At its corner, or else forced at the one across.
engine::SceneObject& ShowUITipTry(UITip tip);

}  // namespace atlas::Utility
