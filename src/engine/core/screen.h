#pragma once

#include "engine/core/lifetime/event.h"
#include "engine/core/maths.h"

namespace atlas::engine {

/// The drawing area of the window, in pixels. It changes only between frames and is never empty.
class Screen {
public:
    static IVec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float DotsPerCm();
    /// Fires once the new size is in force.
    static Event<>& Resized();

    /// Asks for another window size, which comes into force in a later frame if the desktop agrees.
    static void RequestSize(IVec2 size);

    // For the window's keeper.
    static void SetSize(IVec2 size);
    static void SetDotsPerCm(float dots);
    static std::optional<IVec2> TakeRequestedSize();
};

}  // namespace atlas::engine
