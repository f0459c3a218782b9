/*
 * Makes and deletes GL objects, marking each with the number of the context it was made in. A
 * handle is live only while that number is the current one, so raising the current number empties
 * them all at once.
 */
#include "engine/render/gpu/handle.h"

#include <utility>

namespace atlas::engine::gpu {
namespace {

// Starts above the 0 that a default handle carries, which therefore reads as empty.
int g_context = 1;

}  // namespace

Handle::Handle(Kind kind) : m_kind(kind), m_context(g_context) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_id); break;
        case Kind::Texture: glGenTextures(1, &m_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
        case Kind::Program: m_id = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    // After its context ends, an id may already name a different object in the next one, which
    // deleting it would destroy.
    if (!*this) return;
    switch (m_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_id); break;
        case Kind::Texture: glDeleteTextures(1, &m_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
        case Kind::Program: glDeleteProgram(m_id); break;
    }
}

Handle::operator bool() const {
    return m_context == g_context;
}

void Handle::EndContext() {
    ++g_context;
}

void Handle::Swap(Handle& other) {
    std::swap(m_kind, other.m_kind);
    std::swap(m_id, other.m_id);
    std::swap(m_context, other.m_context);
}

}  // namespace atlas::engine::gpu
