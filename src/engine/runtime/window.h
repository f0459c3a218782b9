#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/maths.h"

struct SDL_Window;
union SDL_Event;

namespace atlas::engine {

enum class Display {
    /// A window on the desktop.
    Desktop,
    /// No display is needed, and no device is listened to.
    Offscreen,
};

/// The window with its OpenGL ES 3 context, which is current while it lives. It keeps `Screen` up
/// to date and feeds `Pointers` and `Keyboard`.
class Window {
public:
    /// Without a size it is a 3:4 portrait that fits the display. Throws with a line for the user.
    Window(const std::string& title, const std::optional<IVec2>& wanted, Display display);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes in what the desktop has to say, and carries out what the app has asked of it. A size
    /// asked for that the desktop cannot hold is made smaller, with the same shape, and the window
    /// is moved back inside the desktop. Any event asks for a picture (`Redraw`).
    void Poll();
    /// Sleeps until an event comes, `Redraw::Wake` is called or the time is up; without a time,
    /// until one of the others. A wake since the last `Poll` ends it at once.
    void Rest(std::optional<double> seconds);
    bool Minimised() const;
    void Swap();

    /// The largest size of the shape of `wanted` that is no larger than it and fits in `room`. No
    /// side is made smaller than `least`, nor than 1.
    static IVec2 FitWithin(IVec2 wanted, IVec2 room, int least = 1);

private:
    struct Library;

    void Resize(IVec2 pixels);

    void Handle(const SDL_Event& event);
    void FollowTextField();
    /// From window coordinates to screen pixels.
    Vec2 ToScreen(int x, int y) const;
    Vec2 PixelsPerUnit() const;

    std::unique_ptr<Library> m_library;
    Display m_display;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::optional<Rect> m_textField;
    Vec2 m_mouse;
};

}  // namespace atlas::engine
