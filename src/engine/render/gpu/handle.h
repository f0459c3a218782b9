#pragma once

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace atlas::engine::gpu {

/// Owns one GL object. When its context ends the handle turns empty, and deletes nothing.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { Swap(other); }
    Handle& operator=(Handle other) noexcept {
        Swap(other);
        return *this;
    }
    ~Handle();

    explicit operator bool() const;
    GLuint Id() const { return m_id; }

    /// Turns every handle empty.
    static void EndContext();

private:
    void Swap(Handle& other);

    Kind m_kind = Kind::Buffer;
    GLuint m_id = 0;
    int m_context = 0;
};

}  // namespace atlas::engine::gpu
