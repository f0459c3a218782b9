#pragma once

#include <map>

#include "shell/host/host_activity.h"

namespace atlas {

/// The host on a Linux desktop. It shows our privacy page, has the speech command of the settings
/// listen for an acupoint, and keeps the album in the user's videos and pictures folders. Answers
/// come in a later frame.
class DesktopHost final : public IHostActivity, public engine::Tracked {
public:
    /// How long the speech command may run, in seconds.
    explicit DesktopHost(double speech_time_limit = 20) : m_speechTimeLimit(speech_time_limit) {}

    /// Finishes the moves to the album that the last run was stopped in. For the start.
    static void FinishAlbumMoves();

    /// An unknown method is logged and ignored.
    std::optional<std::string> Call(const std::string& method,
                                    const std::string& argument) override;

private:
    struct Receiver {
        std::string object, operation;
    };

    void Register(const std::string& registration);
    void Answer(const std::string& tag, const std::string& argument) const;
    engine::Routine Listen();
    /// Never overwrites. A clip that cannot be moved stays where it is, and is answered with that
    /// path. Once begun, the move is finished even if the app is quitting.
    engine::Routine MoveToAlbum(std::string paths);

    double m_speechTimeLimit;
    std::map<std::string, Receiver> m_receivers;
    engine::RoutineHandle m_listening;
};

}  // namespace atlas
