#include "engine/media/module/writers.h"

#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

using namespace atlas::engine;

extern "C" [[gnu::visibility("default")]] OpenClipWriter AtlasOpenClipWriter;

void AtlasOpenClipWriter(int file, const ClipFormat& format, std::unique_ptr<ClipWriter>& writer) {
    // Failures travel as exceptions; the rest is statistics that would fill the terminal.
    static std::once_flag quiet;
    std::call_once(quiet, av_log_set_level, AV_LOG_QUIET);
    writer = std::visit([file](const auto& kind) { return MakeWriter(file, kind); }, format);
}
