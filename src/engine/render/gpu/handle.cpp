#include "engine/render/gpu/handle.h"

#include <utility>

namespace atlas::engine::gpu {
namespace {

int g_context = 1;

}  // namespace

Handle::Handle(Kind kind) : m_Kind(kind), m_Context(g_context) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_Id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Id); break;
        case Kind::Texture: glGenTextures(1, &m_Id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Id); break;
        case Kind::Program: m_Id = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    if (!*this) return;
    switch (m_Kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_Id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Id); break;
        case Kind::Texture: glDeleteTextures(1, &m_Id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Id); break;
        case Kind::Program: glDeleteProgram(m_Id); break;
    }
}

Handle::operator bool() const {
    return m_Context == g_context;
}

void Handle::EndContext() {
    ++g_context;
}

void Handle::Swap(Handle& other) {
    std::swap(m_Kind, other.m_Kind);
    std::swap(m_Id, other.m_Id);
    std::swap(m_Context, other.m_Context);
}

}  // namespace atlas::engine::gpu
