/*
 * Records a camera as a run of clips and hands them to the album when the run ends. Stopping,
 * changing strategy and turning the screen go through Cut, which stops the open clip and keeps a
 * follow-up action in the Run until PostRecord has heard from all clips still finishing. Clips
 * arrive through futures, perhaps after the run has ended, so the Run is shared with the callbacks
 * that need it. The cuts are numbered in m_cuts, so that of several waiting follow-ups only the
 * latest starts a new clip.
 */
#include "recording/replay_cam.h"

#include <thread>

#include "engine/core/async/workers.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/runtime/application.h"
#include "recording/formats/recoder_params.h"

namespace atlas {

void ReplayCam5::Start() {
    m_album = Object().AddComponent<CallVideoCaputured>();
    try {
        RecoderParams::setRange(m_album->GetSizeRange());
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    m_screen = engine::SceneObject::FindOfType<SwitchScreen>(engine::Inactive::Include);
    if (m_screen) m_screen->AddObserver({this, &ReplayCam5::OnScreenFlip});
    engine::Application::Quitting().Add(this, &ReplayCam5::OnQuitting);
}

std::optional<std::type_index> ReplayCam5::RecorderType() const {
    if (!m_strategy) return std::nullopt;
    const RecorderStrategy& strategy = *m_strategy;
    return typeid(strategy);
}

void ReplayCam5::StartRecording(std::shared_ptr<RecorderStrategy> strategy) {
    if (isRecording()) {
        // The run is held weakly, because Cut may store this action in the run's own waiting list,
        // where a shared pointer would keep the run alive through itself.
        const auto take_over = [this, strategy, run = std::weak_ptr(m_run)] {
            engine::LogError("switching the recording strategy");
            // A later run may have begun meanwhile, with a strategy of its own.
            if (m_run == run.lock()) {
                Adopt(strategy);
            } else if (strategy && strategy != m_strategy) {
                strategy->detach();
            }
        };
        return doStopRecording(true, take_over);
    }
    Adopt(std::move(strategy));
    if (!m_strategy) return engine::LogError("there is no strategy to record with");
    m_run = std::make_shared<Run>();
    doRecording();
}

void ReplayCam5::Adopt(std::shared_ptr<RecorderStrategy> strategy) {
    if (!strategy || strategy == m_strategy) return;
    if (m_strategy) {
        m_strategy->detach();
        engine::LogError("detached the {} strategy", m_strategy->Description());
    }
    m_strategy = std::move(strategy);
}

void ReplayCam5::doRecording() {
    // Set before the strategy starts, so that after a throw StopRecording still finds an open clip
    // and asks the strategy to stop it.
    m_clipOpen = true;
    try {
        m_strategy->doRecording(cam);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        StopRecording();
        StartRoutine(ReportFailedStart(m_strategy->Description(), std::current_exception()));
    }
}

engine::Routine ReplayCam5::ReportFailedStart(std::string description, std::exception_ptr error) {
    // The button that asked is still in the middle of its click.
    co_await engine::NextFrame{};
    ReportRecordingFailure(description, error);
}

void ReplayCam5::doStopRecording(bool restart, const StoppedFunc& func) {
    if (!isRecording()) return;
    const int cut = ++m_cuts;
    Cut(
        [this, restart, func, cut, run = std::weak_ptr(m_run), strategy = m_strategy] {
            // This goes first, so that a strategy adopted by `func` is the one doRecording then
            // starts.
            if (func) func();
            if (!restart) {
                // The run still exists here, held by Cut's local pointer or by the callback that
                // called PostRecord. The strategy was captured at the cut, since m_strategy may
                // have changed by now.
                StartRoutine(MoveToAlbum(run.lock()->mpaths, strategy));
            } else if (cut == m_cuts) {
                doRecording();
            }
        },
        !restart);
}

void ReplayCam5::Cut(engine::Action when_finished, bool last) {
    m_restarting.Stop();
    // The last cut empties m_run at once, so isRecording turns false while clips are still
    // finishing.
    const std::shared_ptr<Run> run = last ? std::exchange(m_run, nullptr) : m_run;
    if (!std::exchange(m_clipOpen, false)) {
        return run->finishing > 0 ? run->waiting.push_back(when_finished) : when_finished();
    }

    run->waiting.push_back(std::move(when_finished));
    // The slot is taken and both counts are raised before the strategy is asked to stop, so the
    // callback finds them whenever it runs. Its index keeps the paths in recording order.
    const std::size_t index = run->mpaths.size();
    run->mpaths.emplace_back();
    ++run->finishing;
    ++m_finishing;
    engine::Future<ClipPath> stopping;
    try {
        stopping = m_strategy->doStopRecording();
    } catch (...) {
        // A throwing stop becomes a failed future, so PostRecord still runs and brings the counts
        // down.
        stopping.Fail(std::current_exception());
    }
    stopping.Then([self = engine::Ref(this), run, index](const engine::Future<ClipPath>& stopped) {
        if (self) self->PostRecord(*run, index, stopped);
    });
}

void ReplayCam5::PostRecord(Run& run, std::size_t index, const engine::Future<ClipPath>& stopped) {
    --m_finishing;
    try {
        run.mpaths[index] = stopped.Get();
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    if (--run.finishing > 0) return;
    // The list is emptied before its actions run, because one of them may fail to start a clip and
    // so queue a final stop on this same run.
    for (const engine::Action& next : std::exchange(run.waiting, {})) next();
}

void ReplayCam5::OnScreenFlip(int oldW, int oldH) {
    if (!isRecording() || !m_screen->Turning()) return;
    const int cut = ++m_cuts;
    Cut(
        [this, cut, oldW, oldH] {
            if (cut == m_cuts) m_restarting = StartRoutine(delayRestart(oldW, oldH));
        },
        false);
}

engine::Routine ReplayCam5::delayRestart(int oldW, int oldH) {
    const double deadline = engine::Clock::Real() + kTurnSeconds;
    // Both sides must change: from 1080 by 1920, the loop goes on at 1920 by 1920 and ends at 1920
    // by 1080. A window that keeps its size waits until the deadline.
    while ((engine::Screen::Width() == oldW || engine::Screen::Height() == oldH) &&
           engine::Clock::Real() < deadline) {
        co_await engine::NextFrame{};
    }
    doRecording();
}

engine::Routine ReplayCam5::MoveToAlbum(std::vector<ClipPath> mpaths,
                                        std::shared_ptr<RecorderStrategy> strategy) {
    std::vector<std::string> clips;
    for (const ClipPath& path : mpaths) {
        if (path && !path->empty()) clips.push_back(*path);
    }
    if (clips.empty()) co_return;

    const engine::Future<std::string> answer;
    const engine::Delegate<void(const std::string&)> receiver = [answer](const std::string& str) {
        answer.Complete(str);
    };
    // Added before the request, so that a reply given during the call is not missed.
    m_album->OnAndroidPuttedAlbumHandler.Add(receiver);
    m_album->MoveToAlbum(engine::Join(clips, "|"));
    const std::string reply = co_await answer;
    m_album->OnAndroidPuttedAlbumHandler.Remove(receiver);

    if (isRecording() || reply.empty()) co_return;
    strategy->setPlatformPath(engine::Split(reply, "|").back());
    strategy->showResult();
}

void ReplayCam5::OnQuitting() {
    StopRecording();
    // No more frames will come to deliver the finished clips.
    while (m_finishing > 0 && engine::Workers::Busy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine::Workers::Deliver();
    }
}

}  // namespace atlas
