/*
 * Declares a maker of clip writers for each format, chosen by argument type.
 */
#pragma once

#include "engine/media/clip_writer.h"

namespace atlas::engine {

std::unique_ptr<ClipWriter> MakeWriter(int file, const Mp4Format& format);
std::unique_ptr<ClipWriter> MakeWriter(int file, const GifFormat& format);

}  // namespace atlas::engine
