/*
 * Turns draw lists into OpenGL ES calls and keeps the card's copies of textures in `residents_`,
 * whose weak keys do not hold a texture alive. A draw first runs PrepareTextures, which uploads or
 * redraws what is stale, then Submit, which counts on each batch's texture being resident. A
 * render texture holds a draw list of its own, so refreshing one goes through the same two steps
 * again. Sweep follows the drawing and frees copies whose texture has died or, on request, was not
 * used. The point buffer and the bound framebuffer are shared, so the order of calls matters.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/shaders.h"

namespace {

// Decoding a page takes up to a tenth of a second and 16 MB, so a new scene's pages are done a few side by side.
constexpr std::size_t kPagesAtOnce = 3;

// The pointer refers to whichever buffer is bound to GL_ARRAY_BUFFER at this moment. Bytes are
// normalised, so 255 reaches the shader as 1.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Point),
                          reinterpret_cast<const void*>(offset));
}

// Multiplied by alpha, to match the blending: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void UseStencil(const DrawList::Batch& batch) {
    if (batch.stencil == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    if (batch.shading == Shading::BeginMask) {
        // Each mask writes a new number, so the buffer needs clearing only when the numbers start again.
        if (batch.stencil == 1) glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, batch.stencil, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }
    // A mask within mask 3 carries 4: it passes where 3 stands and raises it to 4, so 4 marks the
    // places inside both. An ordinary batch with 4 then draws there and leaves the number alone.
    const bool narrows = batch.shading == Shading::NarrowMask;
    glStencilFunc(GL_EQUAL, narrows ? batch.stencil - 1 : batch.stencil, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, narrows ? GL_INCR : GL_KEEP);
}

// A damaged page is reported once and draws nothing.
Bitmap CheckedPage(std::future<Bitmap> decoding, int width, int height) {
    // `get` rethrows what the decoding threw, so it belongs inside the guard. An empty `page`
    // becomes a bitmap of the expected size, which gives UploadRows enough rows to read.
    std::optional<Bitmap> page;
    Log::Guard("atlas page", [&] {
        Bitmap decoded = decoding.get();
        if (decoded.width != width || decoded.height != height) throw std::runtime_error("not the size in its index");
        page = std::move(decoded);
    });
    return page ? std::move(*page) : Bitmap(width, height);
}

void UploadRows(const Bitmap& bitmap, int top, int bottom) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.At(0, top));
}

}  // namespace

Gpu::Gpu() {
    glGenBuffers(1, &pointBuffer_);
    // This buffer stays bound from here on; Submit fills it without binding it again.
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer_);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Point, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Point, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Point, color));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(DrawList::Point, grey));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    for (const auto& [texture, resident] : residents_) Release(resident);
    for (const auto& [shading, program] : programs_) glDeleteProgram(program);
    glDeleteBuffers(1, &pointBuffer_);
}

int Gpu::DrawToWindow(const DrawList& list, Viewport viewport) {
    // Zeroed before the textures are prepared, so draw calls spent on render textures count too.
    drawCalls_ = 0;
    PrepareTextures(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear({0, 0, 0, 1});
    // glClear ignores the viewport but obeys the scissor. The black clear comes before it and
    // reaches the whole window; the clear in Submit then stays inside the viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    Submit(list, viewport, false);
    glDisable(GL_SCISSOR_TEST);
    Sweep();
    return drawCalls_;
}

Bitmap Gpu::DrawToBitmap(std::shared_ptr<const DrawList> list, int width, int height) {
    Bitmap bitmap(width, height);
    TexturePtr target = Texture::RenderTarget(width, height);
    target->SetDrawing(std::move(list));
    // Making the target resident is what draws the list. Render targets are drawn with the top row
    // first, so the rows read back are in a bitmap's order.
    glBindFramebuffer(GL_FRAMEBUFFER, MakeResident(*target).framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    target.reset();
    Sweep();
    return bitmap;
}

void Gpu::ReleaseUnusedSoon() {
    for (auto& [texture, resident] : residents_) resident.used = false;
    releasesUnused_ = true;
}

std::size_t Gpu::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, resident] : residents_) bytes += resident.bytes;
    return bytes;
}

Gpu::Resident& Gpu::MakeResident(Texture& texture) {
    auto [place, isNew] = residents_.try_emplace(texture.weak_from_this());
    // Refresh can come back here for nested textures and add entries; this reference stays valid,
    // since inserting into a std::map moves no element.
    Resident& resident = place->second;
    if (isNew) {
        resident = Allocate(texture);
        // With its whole height marked stale, a new copy is filled by the refresh below.
        texture.staleTop_ = 0;
        texture.staleBottom_ = texture.height_;
    }
    if (texture.staleTop_ < texture.staleBottom_) Refresh(texture, resident);
    resident.used = true;
    return resident;
}

Gpu::Resident Gpu::Allocate(const Texture& texture) {
    const int width = texture.width_, height = texture.height_;
    const bool hasHalfSize = texture.hasHalfSize;
    // A half-size level adds a quarter: 1024 by 1024 pixels of 4 bytes take 4 MB, or 5 MB with it.
    // The stencil buffer is not counted.
    Resident resident{.bytes = sizeof(Pixel) * width * height * (hasHalfSize ? 5 : 4) / 4};
    glGenTextures(1, &resident.name);
    glBindTexture(GL_TEXTURE_2D, resident.name);
    glTexStorage2D(GL_TEXTURE_2D, hasHalfSize ? 2 : 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasHalfSize ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (!texture.drawing_) return resident;

    glGenRenderbuffers(1, &resident.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, resident.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &resident.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resident.stencil);
    return resident;
}

void Gpu::Refresh(Texture& texture, const Resident& resident) {
    const int top = std::exchange(texture.staleTop_, 0);
    const int bottom = std::exchange(texture.staleBottom_, 0);
    if (texture.drawing_) {
        // Nested textures come first: they bind their own framebuffers and overwrite the point
        // buffer.
        PrepareTextures(*texture.drawing_);
        glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
        Submit(*texture.drawing_, {0, 0, texture.width_, texture.height_}, true);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, resident.name);
    if (texture.load_) {
        // The entry must exist, as `mapped` on an empty node is undefined; PrepareTextures calls
        // StartDecoding before MakeResident for this. A page still being decoded is waited for
        // here.
        UploadRows(CheckedPage(std::move(decoding_.extract(&texture).mapped()), texture.width_, texture.height_), top,
                   bottom);
    } else {
        UploadRows(texture.bitmap_, top, bottom);
    }
    if (texture.hasHalfSize) glGenerateMipmap(GL_TEXTURE_2D);
}

void Gpu::Sweep() {
    const bool releasesUnused = std::exchange(releasesUnused_, false);
    std::erase_if(residents_, [&](const auto& entry) {
        const auto& [texture, resident] = entry;
        const bool goes = texture.expired() || (releasesUnused && !resident.used);
        if (goes) Release(resident);
        return goes;
    });
}

void Gpu::Release(const Resident& resident) {
    // GL ignores the name 0, so plain textures need no check.
    glDeleteFramebuffers(1, &resident.framebuffer);
    glDeleteRenderbuffers(1, &resident.stencil);
    glDeleteTextures(1, &resident.name);
}

// Render textures draw through the same buffer and state, so all of them are finished before the list begins.
void Gpu::PrepareTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches) {
        if (!residents_.contains(batch.texture)) {
            for (const DrawList::Batch& ahead : std::span(&batch, list.batches.data() + list.batches.size())) {
                if (decoding_.size() < kPagesAtOnce) StartDecoding(ahead.texture);
            }
            // The limit may already be used up by pages of an outer list. This page is needed now,
            // so it starts regardless and may be a fourth.
            StartDecoding(batch.texture);
        }
        MakeResident(*batch.texture);
    }
}

void Gpu::StartDecoding(const TexturePtr& texture) {
    if (!texture->load_ || residents_.contains(texture) || decoding_.contains(texture.get())) return;
    std::string png;
    Log::Guard("atlas page", [&] { png = texture->load_(); });
    decoding_[texture.get()] = std::async(std::launch::async, [png = std::move(png)] { return Bitmap::Decode(png); });
}

void Gpu::Submit(const DrawList& list, Viewport viewport, bool topRowFirst) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(list.background);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.points) * sizeof(DrawList::Point), list.points.data(),
                 GL_STREAM_DRAW);
    GLuint current = 0;
    for (const DrawList::Batch& batch : list.batches) {
        if (const GLuint program = Program(batch.shading); program != current) {
            current = program;
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "halfCanvas"), kCanvasCentre.x, kCanvasCentre.y);
            // Uniforms stay with a program between draws, and the last list may have had the other
            // direction, so they are set again after each switch.
            glUniform1f(glGetUniformLocation(program, "upward"), topRowFirst ? -1 : 1);
        }
        UseStencil(batch);
        glBindTexture(GL_TEXTURE_2D, residents_.find(batch.texture)->second.name);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, batch.indices.data());
        ++drawCalls_;
    }
}

unsigned Gpu::Program(Shading shading) {
    unsigned& program = programs_[shading];
    // GL gives no program the name 0, so 0 means not built yet.
    if (program == 0) program = BuildProgram(shading);
    return program;
}
