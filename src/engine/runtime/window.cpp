/*
 * Owns the SDL window and its OpenGL ES context, and translates between the desktop and the
 * engine. Once a frame `Poll` carries out what the app asked for, drains the event queue through
 * `Handle` into pointers and keyboard, and then tells `Screen` the size in pixels. Between frames
 * `Rest` sleeps, and `WakeWindow` ends that sleep from any thread through a flag, a condition and
 * an SDL event. SDL counts in window units from the top left, the engine in pixels from the bottom
 * left, so positions are converted on the way. Offscreen no events are read, and the size changes
 * only on request.
 */
#include "engine/runtime/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/core/redraw.h"
#include "engine/core/screen.h"
#include "engine/pointer/keyboard.h"
#include "engine/pointer/pointers.h"
#include "engine/runtime/application.h"

namespace atlas::engine {
namespace {

constexpr int kTallestStart = 1080, kSmallestSide = 320;
/// Left free for the title bar.
constexpr int kDecorationHeight = 64;

using Kind = PointerInput::Kind;

// How `Redraw::Wake` reaches a resting window from any thread. Without a display there are no
// events to wait for, so a condition stands in for them.
std::mutex g_restMutex;
std::condition_variable g_restWake;
// Guarded by `g_restMutex`. It remembers a wake that comes while nobody waits, which the condition
// alone would lose.
bool g_woken = false;
// Atomic because `WakeWindow` reads it on other threads without the mutex.
std::atomic<bool> g_hasDisplay = false;

// The flag is set under the mutex, so that a wake cannot slip in between the check in `Rest` and
// its sleep. On the desktop the sleep is inside SDL, which only an event ends. `Handle` does
// nothing with that event, but `Poll` requests a redraw for it as for any other.
void WakeWindow() {
    {
        std::lock_guard lock(g_restMutex);
        g_woken = true;
    }
    g_restWake.notify_all();
    if (g_hasDisplay) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }
}

// Call it straight after the SDL call that failed, before another can replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// The graphics driver never frees some of its memory. Were it unloaded with the window, that memory
// would be lost anew with every window, and a leak checker could not tell whose it was.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new but adds a reference to a library that is already there. The
    // handle is never closed, so the reference stays. This happens after the walk, not inside the
    // loader's own iteration.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

// A desktop of 1366x740 leaves 676 below the title bar, which rounds down to 672, a multiple of 8,
// so the width is exactly 504. On a narrow desktop `usable.w * 4 / 3` is the height whose width
// just fills it. The height never drops below 480. Offscreen the result is 810x1080.
IVec2 PortraitThatFits(Display display) {
    int height = kTallestStart;
    SDL_Rect usable;
    if (display == Display::Desktop && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        height = std::min({height, usable.h - kDecorationHeight, usable.w * 4 / 3});
    }
    height = std::max(height, kSmallestSide * 3 / 2) / 8 * 8;
    return {height * 3 / 4, height};
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Other keys held with Ctrl fall through to the second switch, so Ctrl+Left is still Left.
    // Plain letters give none, as typed text comes in events of its own.
    if (key.mod & KMOD_CTRL) {
        switch (key.sym) {
            case SDLK_a: return Key::SelectAll;
            case SDLK_c: return Key::Copy;
            case SDLK_x: return Key::Cut;
            case SDLK_v: return Key::Paste;
            default: break;
        }
    }
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// Takes over text that SDL allocated: it is copied into the string, then given back with
// `SDL_free`, also if the copy throws. Null becomes an empty text.
std::string TakeText(char* owned) {
    const std::unique_ptr<char, void (*)(void*)> text(owned, SDL_free);
    return text ? text.get() : "";
}

}  // namespace

/// Ends SDL, and its windows with it, also when the window's constructor throws.
struct Window::Library {
    // The video hints must be set before `SDL_Init`, which picks the driver.
    explicit Library(Display display) {
        if (display == Display::Offscreen) {
            // The override priority beats SDL_VIDEODRIVER in the environment, which a plain hint
            // would yield to. With SDL's signal handlers on, an interrupt would become an event,
            // and offscreen `Poll` reads none.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!std::getenv("WAYLAND_DISPLAY")) {
            // Every compositor names its socket there. Without one, probing for it only makes
            // the Wayland library print a line of its own beside our "no display". The others
            // are tried as SDL would; SDL_VIDEODRIVER still overrides the hint.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        // Otherwise SDL would also report each touch as a mouse event, and `Handle` would feed it
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, whose text `Handle` has to
        // free.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Closing the window then raises no SDL_QUIT beside the close event, so
        // `Application::Close` decides alone.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display could be opened");
    }
    ~Library() { SDL_Quit(); }
};

Window::Window(const std::string& title, const std::optional<IVec2>& wanted, Display display)
    : m_library(std::make_unique<Library>(display)), m_display(display) {
    // SDL falls back on this driver when it finds no desktop, and nobody would ever see the app.
    if (display == Display::Desktop && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        throw std::runtime_error("no display could be opened");
    }
    // These attributes only count for windows and contexts made after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const IVec2 size = wanted.value_or(PortraitThatFits(display));
    m_window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The new context becomes current on this thread. A failed window leaves the context null too,
    // so one check covers both. The destructor does not run after a throw here; `m_library` cleans
    // up.
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) Fail("OpenGL ES 3.0 is not available");
    // Only now, since the driver's libraries are loaded with the context.
    KeepLibrariesLoaded();
    Screen::SetSize(size);
    // Set before the waker is installed, so that the first wake already pushes its event.
    g_hasDisplay = display == Display::Desktop;
    Redraw::SetWaker(&WakeWindow);
    if (display == Display::Offscreen) return;

    SDL_SetWindowMinimumSize(m_window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on. `m_textField` starts empty, and `FollowTextField` acts
    // only on a change, so the two must agree from here.
    SDL_StopTextInput();
    // Displays that misreport their size are common; believe only what is plausible.
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 70 && dpi < 600) {
        // From inches to centimetres: 96 dpi is about 37.8 dots per cm.
        Screen::SetDotsPerCm(dpi / 2.54f);
    }
    Keyboard::ConnectClipboard([] { return TakeText(SDL_GetClipboardText()); },
                               [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

// The waker goes first, so that no new wake is sent to a window on its way out. The context goes
// before its window, and `m_library` ends SDL after this body.
Window::~Window() {
    Redraw::SetWaker(nullptr);
    g_hasDisplay = false;
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

void Window::Poll() {
    {
        // Cleared before anything is read: a wake during the rest of the frame sets it again and
        // ends the next `Rest` at once.
        std::lock_guard lock(g_restMutex);
        g_woken = false;
    }
    const std::optional<IVec2> requested = Screen::TakeRequestedSize();
    if (m_display == Display::Offscreen) {
        if (requested) Screen::SetSize(*requested);
        return;
    }
    if (requested) Resize(*requested);
    if (const bool allowed = !Application::Settings().never_sleep;
        allowed != bool(SDL_IsScreenSaverEnabled())) {
        allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
    FollowTextField();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Exposure, focus, a move of the mouse: whatever the desktop says may change the picture.
        Redraw::Request();
        Handle(event);
    }

    // Read after the events, which may have resized the window. On a dense display this is larger
    // than the size in window units.
    IVec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    Screen::SetSize(size);
}

// 1600x1200 in a room of 800x1000 has scales 0.5 and 0.83; the smaller gives 800x600. A scale
// above 1 is cut to 1, so nothing grows.
IVec2 Window::FitWithin(IVec2 wanted, IVec2 room, int least) {
    wanted = glm::max(wanted, 1);
    const Vec2 scales = Vec2(glm::max(room, 1)) / Vec2(wanted);
    const float scale = std::min({scales.x, scales.y, 1.0f});
    const IVec2 fitted = glm::max(IVec2(glm::floor(Vec2(wanted) * scale)), 1);
    // Here the shape may give way: 400x1600 scaled to 200x800 with a `least` of 320 becomes
    // 320x800. A side that was wanted smaller than `least` keeps its wanted length instead of
    // growing to it.
    return glm::max(fitted, glm::min(wanted, least));
}

void Window::Resize(IVec2 pixels) {
    // The app asks in pixels, SDL takes window units: at two pixels a unit, 1620x2160 becomes
    // 810x1080.
    IVec2 size = glm::round(Vec2(pixels) / PixelsPerUnit());
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    const bool known = display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0;
    if (known) {
        // A window turned on its side may be taller than the desktop, which would put the controls
        // at its foot out of reach.
        IVec2 now;
        SDL_GetWindowSize(m_window, &now.x, &now.y);
        // If a reduced side equals the present one, it is made one unit less. With room for
        // 1000x800, a window of 600x800 that is asked for 1200x1600 fits at 600x800 again and so
        // becomes 599x799.
        const IVec2 fitted =
            FitWithin(size, {usable.w, usable.h - kDecorationHeight}, kSmallestSide);
        // Both sides change, as the size of a turned screen does.
        if (fitted != size) size = fitted - IVec2(glm::equal(fitted, now));
    }
    // Restored first, so that the size applies to a normal window, not a maximised or minimised
    // one.
    SDL_RestoreWindow(m_window);
    SDL_SetWindowSize(m_window, size.x, size.y);
    if (!known) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right);
    IVec2 at;
    SDL_GetWindowPosition(m_window, &at.x, &at.y);
    const IVec2 first(usable.x + left, usable.y + top);
    // SDL's position is that of the content, so the borders are taken off the usable area. Without
    // borders, a width of 800 on a desktop of 1000 may start from 0 to 200, and a window at 350
    // moves to 200. When the window is larger than the area, `last` falls back to `first`, which
    // keeps the clamp valid and the top left corner in view.
    const IVec2 last =
        glm::max(first, IVec2(usable.x + usable.w - right, usable.y + usable.h - bottom) - size);
    const IVec2 inside = glm::clamp(at, first, last);
    if (inside != at) SDL_SetWindowPosition(m_window, inside.x, inside.y);
}

void Window::Rest(std::optional<double> seconds) {
    // Rounded up, so that 0.4 ms waits 1 ms instead of returning at once and again until the time
    // is due. The limit of 1e6 seconds keeps the milliseconds within an int; -1 waits without end.
    if (m_display == Display::Desktop) {
        const int milliseconds =
            seconds ? static_cast<int>(std::ceil(std::clamp(*seconds, 0.0, 1e6) * 1000)) : -1;
        // The event stays in the queue, for the next `Poll`.
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    std::unique_lock lock(g_restMutex);
    if (seconds) {
        g_restWake.wait_for(lock, std::chrono::duration<double>(std::clamp(*seconds, 0.0, 1e6)),
                            [] { return g_woken; });
    } else {
        g_restWake.wait(lock, [] { return g_woken; });
    }
}

bool Window::Minimised() const {
    return m_display == Display::Desktop && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED);
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_window);
}

// Both sizes are at least 1, so a window without an area gives no division by zero.
Vec2 Window::PixelsPerUnit() const {
    IVec2 units, pixels;
    SDL_GetWindowSize(m_window, &units.x, &units.y);
    SDL_GL_GetDrawableSize(m_window, &pixels.x, &pixels.y);
    return Vec2(glm::max(pixels, 1)) / Vec2(glm::max(units, 1));
}

// Aims at the middle of the unit and turns y round: at one pixel a unit and a height of 1080, (0,
// 0) becomes (0.5, 1079.5).
Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 pixels = (Vec2(x, y) + 0.5f) * PixelsPerUnit();
    return {pixels.x, Screen::Height() - pixels.y};
}

// Text input starts when a field appears and stops when it goes; a field that only moves or
// changes size updates the rectangle, which tells the input method where to put its own windows.
// The upper edge of the field, `Max().y`, becomes the top that SDL measures downwards.
void Window::FollowTextField() {
    const std::optional<Rect> field = Keyboard::TextField();
    if (field == m_textField) return;
    if (field) {
        const Vec2 scale = PixelsPerUnit();
        const IVec2 corner = Vec2(field->x, Screen::Height() - field->Max().y) / scale;
        const IVec2 size = field->Size() / scale;
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        if (!m_textField) SDL_StartTextInput();
        SDL_SetTextInputRect(&area);
    } else {
        SDL_StopTextInput();
    }
    m_textField = field;
}

void Window::Handle(const SDL_Event& event) {
    const double time = event.common.timestamp / 1000.0;
    // Uses the last known mouse position, which motion and button events renew before they call
    // this.
    const auto mouse = [&](Kind kind, float wheel = 0) {
        Pointers::Feed(
            {kind, m_mouse, Pointer::kMouse, time, wheel, (SDL_GetModState() & KMOD_CTRL) != 0});
    };
    const auto finger = [&](Kind kind) {
        // A touchpad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives fingers as fractions of the window with y downwards: (0.25, 0.25) on 800x1000
        // pixels is (200, 750).
        const Vec2 at = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(Screen::Size());
        Pointers::Feed({kind, at, event.tfinger.fingerId, time});
    };
    const auto text = [](KeyInput::Kind kind, std::string typed) {
        Keyboard::Feed({.kind = kind, .text = std::move(typed)});
    };

    switch (event.type) {
        // A signal. Closing the window goes through the app, which may ask the user first.
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) Application::Close();
            return;
        case SDL_MOUSEMOTION:
            m_mouse = ToScreen(event.motion.x, event.motion.y);
            return mouse(Kind::Move);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            m_mouse = ToScreen(event.button.x, event.button.y);
            // Other buttons only move `m_mouse`.
            if (event.button.button == SDL_BUTTON_LEFT) mouse(down ? Kind::Down : Kind::Up);
            if (event.button.button == SDL_BUTTON_RIGHT)
                mouse(down ? Kind::OrbitDown : Kind::OrbitUp);
            return;
        }
        case SDL_MOUSEWHEEL: return mouse(Kind::Wheel, event.wheel.preciseY);
        case SDL_FINGERDOWN: return finger(Kind::Down);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Up);
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym)) {
                Keyboard::Feed({.key = *key, .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0});
            }
            return;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym)) {
                Keyboard::Feed({.kind = KeyInput::Kind::Release, .key = *key});
            }
            return;
        case SDL_TEXTINPUT: return text(KeyInput::Kind::Text, event.text.text);
        case SDL_TEXTEDITING: return text(KeyInput::Kind::Composition, event.edit.text);
        case SDL_TEXTEDITING_EXT:
            return text(KeyInput::Kind::Composition, TakeText(event.editExt.text));
        default: return;
    }
}

}  // namespace atlas::engine
