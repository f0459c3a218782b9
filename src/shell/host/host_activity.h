#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "shell/services/singleton.h"

namespace atlas {

/// What the app asks of the system that it runs on, by method name. It is found in
/// `Singleton<IHostActivity>`; without one, every call is skipped.
class IHostActivity {
public:
    static constexpr char kClearSplash[] = "ClearSplash", kShowPrivacy[] = "ShowPrivacy";
    static constexpr char kBeginVoiceInput[] = "BeginVoiceInput", kMoveToAlbum[] = "MoveToAlbum";
    /// The only one with a result: "least width,least height,most width,most height,alignment".
    static constexpr char kGetSizeRange[] = "GetSizeRange";
    /// Takes "tag|object|operation": where the answers with that tag are to go.
    static constexpr char kRegister[] = "RemeberVantaFunc";
    static constexpr char kVoiceTag[] = "SelectXueWei", kAlbumTag[] = "PuttedAlbum";

    virtual ~IHostActivity() = default;
    virtual std::optional<std::string> Call(const std::string& method,
                                            const std::string& argument) = 0;
};

/// Calls the installed host; none without one.
std::optional<std::string> CallHost(const std::string& method, const std::string& argument = {});

/// A component to which the host sends answers, by the names of its object and of an operation.
class HostReceiver : public engine::Component {
public:
    /// Gives the answer to the receivers on the active objects of that name.
    static void Deliver(const std::string& object, const std::string& operation,
                        const std::string& argument);

protected:
    using Answer = engine::Delegate<void(const std::string&)>;

    /// Asks the host, if there is one, to send its answers with that tag to `answer`.
    void RegisterWithHost(const std::string& tag, const std::string& operation, Answer answer);

private:
    std::string m_operation;
    Answer m_answer;
};

}  // namespace atlas
