#include "engine/core/system/viewer.h"

#include "engine/core/async/workers.h"
#include "engine/core/lifetime/statics.h"
#include "engine/core/system/process.h"

namespace atlas::engine {
namespace {

/// The opener may stay for as long as the viewer does; if it finds none, it says so sooner.
constexpr double kWatchSeconds = 3;

struct Opener {
    std::string program = "xdg-open";
};
Static<Opener> g_opener;

}  // namespace

Future<bool> Viewer::Open(const Path& file) {
    // An absolute path cannot be taken for an option or an address.
    return Workers::Run([program = g_opener->program, path = std::filesystem::absolute(file)] {
        return !program.empty() && LaunchProcess({program, path.string()}, kWatchSeconds);
    });
}

void Viewer::UseProgram(std::string program) {
    g_opener->program = std::move(program);
}

}  // namespace atlas::engine
