#pragma once

namespace atlas::engine {

/// Whether the next picture can differ from the one last drawn. The frame loop draws and presents
/// a frame only then; otherwise it sleeps until an event, a due routine or a worker wakes it. The
/// frames themselves, and with them game time and every behaviour, go on as ever.
///
/// The engine asks for a picture wherever what is seen changes: input, the screen's size, a pose,
/// an active flag, an added, enabled or ended component, the order or layer of objects, a mesh,
/// texture, material or renderer, a camera, a UI graphic or rectangle, a tween, a routine that a
/// timer or a result resumes, drawing outside the frame, and a worker's result. What moves by
/// itself asks again in every frame it is drawn: particles, trails, and shaders that read the
/// time. A camera with hooks or effects, such as a recording, is drawn in every frame. Features
/// need not call this, as long as they change what is seen through the engine.
class Redraw {
public:
    /// Something that is seen has changed: the frame in progress is drawn, or the next one if
    /// this one's picture is done. Any thread may ask; only the main thread takes.
    static void Request();
    /// Asks for a picture and gives the field to change: `Redraw::Changing(m_color) = color;`.
    template <class T>
    static T& Changing(T& field) {
        Request();
        return field;
    }
    /// Whether a picture has been asked for since the last `Take`.
    static bool Requested();
    /// Tells and forgets it. The frame calls this as it comes to draw.
    static bool Take();

    /// Ends the frame loop's sleep, from any thread.
    static void Wake();
    /// How the frame loop is woken; null while nothing sleeps. Called from any thread.
    static void SetWaker(void (*wake)());
};

}  // namespace atlas::engine
