/*
 * Keeps the GL copy of each texture in step with its CPU pixels, and builds the framebuffers that
 * draw into render textures. Everything rests on the storage that hangs on the texture: the first
 * bind makes it, later binds send only what changed, and a target's framebuffers are added to it
 * on first use. Resolving, copying and reading get their framebuffers this way before they move
 * pixels. GL acts on whatever is bound at the time, so the order of the calls matters.
 */
#include "engine/render/gpu/device.h"

#include "engine/core/redraw.h"

namespace atlas::engine::gpu {
namespace {

void SetSampling(const TextureOptions& options) {
    const bool linear = options.filter == TextureFilter::Linear;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mip_filter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only shrinking reads mipmaps, so the magnifying filter never names them. Asking for them on
    // a texture without its smaller levels would make it incomplete, and it would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mip_filter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Works on the framebuffer bound at the time. The caller must keep the handle, since its
// destructor deletes the storage. With `samples` at 0 the buffer is an ordinary one.
Handle AttachRenderbuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
    Handle buffer(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

Handle AttachDepth(IVec2 size, int samples) {
    Handle buffer = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    // A clear obeys the scissor box and the depth mask, so whatever the last draw left there could
    // keep part of the new buffer from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return buffer;
}

/// Every level below the first, down to one pixel. A software driver would compile a shader in
/// each new context to make them itself, which costs more than the averaging.
void UploadMipmaps(const Picture& picture) {
    const Picture* above = &picture;
    Picture level;
    // GL wants a level for each halving until both sides are 1: an 8 x 2 picture needs 4 x 1, 2 x
    // 1 and 1 x 1.
    for (int index = 1; above->width > 1 || above->height > 1; ++index) {
        // From the second round on `above` points at `level` itself, so the smaller picture is
        // made in full before it replaces its source.
        level = Halved(*above);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.pixels.data());
        above = &level;
    }
}

void AttachTexture(const Handle& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void BlitBetween(GLuint source, const PixelRect& from, GLuint target, const PixelRect& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // The scissor test would clip the blit's writes as well.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y,
                      to.x + to.width, to.y + to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

TextureStorage& Device::Bind(const Texture& texture) {
    // A texture can outlive its context. Its old handle then reads as empty, and new storage with
    // no options set makes the sampling below be sent again.
    if (!texture.m_storage || !texture.m_storage->texture) {
        texture.m_storage = std::make_shared<TextureStorage>();
    }
    TextureStorage& storage = *texture.m_storage;
    glBindTexture(GL_TEXTURE_2D, storage.texture.Id());

    const Picture& picture = texture.Pixels();
    // Taken and cleared in one step, so that an edit is sent once. A resize sends the whole
    // picture and needs no rectangle.
    const PixelRect changed = std::exchange(texture.m_changed, {});
    const bool resized = storage.size != texture.Size();
    if (resized) {
        storage.size = texture.Size();
        // A render texture has no picture to start from, and fresh GPU memory holds anything.
        const Picture blank = picture.Empty() ? Picture(storage.size.x, storage.size.y) : Picture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, storage.size.x, storage.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, (picture.Empty() ? blank : picture).pixels.data());
    } else if (!changed.Empty()) {
        // The rectangle lies inside longer rows. In a picture 256 wide, a patch 16 wide must skip
        // 240 pixels after each row. The setting is global, so it goes back to 0 before the mipmap
        // uploads, whose rows are tightly packed.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(changed.x, changed.y));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }

    TextureOptions options = texture.Options();
    // Levels are averaged from CPU pixels, which a render texture does not have.
    if (picture.Empty()) options.mipmaps = false;
    const bool resampled = storage.options != options;
    if (resampled) SetSampling(storage.options.emplace(options));
    // The levels are made again in full after even a small edit, since each derives from the one
    // above it.
    if (options.mipmaps && (resized || resampled || !changed.Empty())) {
        UploadMipmaps(picture);
    }
    return storage;
}

// Leaves the framebuffer bound for both reading and drawing. Attachments are made only along with
// the framebuffer, which remembers them, so later calls return early.
GLuint Device::BindTarget(const RenderTexture& target, bool scene) {
    const Texture& texture = target;
    const bool made = texture.m_storage && texture.m_storage->texture;
    TextureStorage& storage = made ? *texture.m_storage : Bind(texture);

    Handle& framebuffer = scene ? storage.scene_framebuffer : storage.framebuffer;
    const bool fresh = !framebuffer;
    if (fresh) framebuffer = Handle(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (!fresh) return framebuffer.Id();

    // Antialiased scenes are drawn into multisampled buffers, and the texture sees nothing of them
    // until they are resolved. Other scenes draw straight into the texture.
    if (scene && target.TargetOptions().antialiased) {
        storage.scene_color =
            AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, storage.size, m_samples);
        storage.scene_depth = AttachDepth(storage.size, m_samples);
    } else {
        AttachTexture(storage.texture);
        if (scene) {
            storage.scene_depth = AttachDepth(storage.size, 0);
        } else if (target.TargetOptions().depth) {
            storage.depth = AttachDepth(storage.size, 0);
        }
    }
    // Only logged: the framebuffer is kept, so the message does not come back on each later bind.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogFailure("cannot draw into a texture of {} x {} pixels", storage.size.x, storage.size.y);
    }
    return framebuffer.Id();
}

void Device::Resolve(const RenderTexture& target, const PixelRect& area) {
    const GLuint scene = BindTarget(target, true);
    // The same area serves both sides because GL refuses to blit from a multisampled buffer to a
    // different rectangle.
    BlitBetween(scene, area, BindTarget(target, false), area);
}

void Device::Copy(const RenderTexture& source, const PixelRect& from, const RenderTexture* target,
                  const PixelRect& to) {
    // Into a texture; the window is only shown what was drawn.
    if (target) Redraw::Request();
    // Reads the texture itself, so an antialiased source gives only what was resolved into it.
    const GLuint read = BindTarget(source, false);
    BlitBetween(read, from, target ? BindTarget(*target, false) : 0, to);
    // Some window systems present only while the window's own buffer is the one bound.
    if (!target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::Read(const RenderTexture& source, const PixelRect& area, Pixel* pixels) {
    BindTarget(source, false);
    // At four bytes a pixel each row already meets GL's default alignment of 4, so rows follow
    // each other in `pixels` without padding.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace atlas::engine::gpu
