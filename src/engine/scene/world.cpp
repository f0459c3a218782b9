/*
 * Runs each frame's steps in a fixed order, tells how long the next frame can wait, and takes
 * everything down at the end.
 */
#include "engine/scene/world.h"

#include "engine/core/async/workers.h"
#include "engine/core/clock.h"
#include "engine/core/redraw.h"
#include "engine/core/system/preferences.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween.h"

namespace atlas::engine {

void World::RunFrame(double seconds, const FrameSteps& steps, double rested) {
    detail::Stage& stage = detail::Stage::Get();
    Clock::Advance(seconds, rested);

    Workers::Deliver();
    Scenes::ActivatePending();
    stage.RunStarts();

    if (steps.input) Guarded(steps.input);

    stage.RunUpdates();
    detail::ResumeRoutines();
    detail::AdvanceTweens();
    stage.RunLateUpdates();

    // Components that went live during the updates start now, ahead of the layout and drawing, and
    // doomed ones end before they could be drawn.
    stage.RunStarts();
    stage.EndDoomed();
    if (steps.layout) Guarded(steps.layout);

    if (steps.draw) Guarded(steps.draw);

    detail::ResumeEndOfFrameRoutines();
    stage.EndDoomed();
    // Comes last, so whatever ended during the frame stays in memory until no step can still be
    // using it.
    stage.FreeEnded();
}

std::optional<double> World::SecondsUntilDue() {
    if (Redraw::Requested() || Scenes::ActivationDue()) return 0;
    return detail::SecondsUntilDue();
}

void World::Shutdown() {
    // Objects end first, while the workers, preferences, resources and statics that their destroy
    // callbacks may use are still there.
    detail::Stage::Get().EndEverything();
    detail::StopAllRoutines();
    Workers::Stop();
    Preferences::Save();
    Resources::Clear();
    ResetStatics();
}

}  // namespace atlas::engine
