#include "engine/render/pipeline/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <future>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/pipeline/shaders.h"
#include "engine/render/screen.h"
#include "engine/render/sheet.h"

namespace {

// A new scene's pictures are decoded side by side, but not so many that the waiting pixels fill the memory.
constexpr std::size_t kPicturesAtOnce = 8;
// Software GL takes longer to get a sheet's memory than to fill it, so the next scene gets those of the last.
constexpr std::size_t kMostSpareSheets = 4;
// A sheet's copy on the card holds only the rows that its pieces reach: an eighth of the sheet, a quarter, a half or
// all of it. Each is a power of two, so that the shader's scaling of the texture coordinates is exact.
constexpr int kSmallestSheetShare = 8;
constexpr Pixel kOpaqueWhite{255, 255, 255, 255};

int SheetRows(int height, int reached) {
    int rows = height / kSmallestSheetShare;
    // Two rows to spare, so that the last piece's lower edge is never the texture's.
    while (rows < reached + 2 && rows < height) rows *= 2;
    return rows;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Point),
                          reinterpret_cast<const void*>(offset));
}

void Clear(Color color, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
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
    const bool narrows = batch.shading == Shading::NarrowMask;
    glStencilFunc(GL_EQUAL, narrows ? batch.stencil - 1 : batch.stencil, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, narrows ? GL_INCR : GL_KEEP);
}

Bitmap Halved(const Bitmap& full) {
    Bitmap half(full.width / 2, full.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* above = &full.At(2 * x, 2 * y);
            const Pixel* below = above + full.width;
            const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
                return (above[0].*channel + above[1].*channel + below[0].*channel + below[1].*channel + 2) / 4;
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// The pixels of a picture: at full size, and then at half if it has that level.
using Levels = std::vector<Bitmap>;

Levels LevelsOf(Bitmap full, const Texture& picture) {
    if (full.width != picture.Width() || full.height != picture.Height()) {
        throw std::runtime_error("not the size in its index");
    }
    Levels levels;
    levels.push_back(std::move(full));
    if (picture.hasHalfSize) levels.push_back(Halved(levels.front()));
    return levels;
}

// A damaged picture is reported once and draws nothing.
Levels Checked(std::future<Levels> decoding, const Texture& picture) {
    std::optional<Levels> levels;
    Log::Guard("atlas page", [&] { levels = decoding.get(); });
    return levels ? std::move(*levels) : LevelsOf(Bitmap(picture.Width(), picture.Height()), picture);
}

void Upload(const Levels& levels, int x, int y) {
    for (int level = 0; level < std::ssize(levels); ++level) {
        const Bitmap& bitmap = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, bitmap.width, bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

}  // namespace

Gpu::Gpu() {
    glGenBuffers(1, &pointBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer_);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Point, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Point, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Point, color));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(DrawList::Point, grey));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of coverage have any length
}

Gpu::~Gpu() {
    for (const auto& [texture, resident] : residents_) Release(resident);
    for (const Resident& spare : spareSheets_) Release(spare);
    Release(canvas_);
    for (const Resident& still : stills_) Release(still);
    for (const auto& [kind, program] : programs_) glDeleteProgram(program);
    glDeleteProgram(copier_);
    glDeleteBuffers(1, &pointBuffer_);
}

// Software GL spends nearly all of a frame on pixels, and from one frame to the next few of them change. The picture
// is kept from one frame to the next, so that what the list repaints lands on the last one.
std::vector<Viewport> Gpu::Paint(const DrawList& list, Viewport viewport, Viewport window, Keeping keeping) {
    BeginFrame(list);
    PrepareTextures(list);
    const bool inWindow = keeping == Keeping::BackBuffer;
    const Viewport size = inWindow ? viewport : Viewport{0, 0, viewport.width, viewport.height};
    const bool resized = keeping != keeping_ || size != canvasSize_ || (inWindow && window != windowSize_);
    if (resized) {
        Release(std::exchange(canvas_, {}));
        for (const Resident& still : std::exchange(stills_, {})) Release(still);
        if (!inWindow) canvas_ = Allocate(*Texture::RenderTarget(size.width, size.height), size.height, true);
        keeping_ = keeping;
        canvasSize_ = size;
        windowSize_ = window;
        repaint_.Forget();
    }
    std::vector<Viewport> regions = repaint_.Regions(list, size.width, size.height);
    if (regions.empty()) return regions;

    // The list's points, and after them the corners of the canvas, by which a still picture is copied.
    const std::array<DrawList::Point, 4> canvas{
        {{.position = {0, 0}, .uv = {0, 1}, .color = kOpaqueWhite},
         {.position = {kCanvasWidth, 0}, .uv = {1, 1}, .color = kOpaqueWhite},
         {.position = kCanvasSize, .uv = {1, 0}, .color = kOpaqueWhite},
         {.position = {0, kCanvasHeight}, .uv = {0, 0}, .color = kOpaqueWhite}}};
    glBufferData(GL_ARRAY_BUFFER, (std::ssize(list.points) + std::ssize(canvas)) * sizeof(DrawList::Point), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, std::ssize(list.points) * sizeof(DrawList::Point), list.points.data());
    glBufferSubData(GL_ARRAY_BUFFER, std::ssize(list.points) * sizeof(DrawList::Point), sizeof(canvas), canvas.data());
    const std::vector<unsigned> programs = ProgramsOf(list);
    PaintStills(list, programs, size);
    glBindFramebuffer(GL_FRAMEBUFFER, inWindow ? 0 : canvas_.framebuffer);
    if (resized && inWindow) Clear({0, 0, 0, 1});
    glViewport(size.x, size.y, size.width, size.height);
    PaintBlocks(list, programs, {list.stills.empty() ? 0 : list.stills.back(), list.batches.size()},
                stills_.empty() ? nullptr : &stills_.back(), regions, {size.x, size.y});
    if (resized && inWindow) return {window};
    for (Viewport& region : regions) region.x += size.x, region.y += size.y;
    return regions;
}

// Each still layer's picture is kept up to date where its batches changed: a copy of the layer beneath, or the
// background, with its own batches over it.
void Gpu::PaintStills(const DrawList& list, const std::vector<unsigned>& programs, Viewport size) {
    const std::size_t count = list.stills.size();
    while (stills_.size() > count) {
        Release(stills_.back());
        stills_.pop_back();
    }
    stills_.resize(count);
    for (std::size_t still = 0; still < count; ++still) {
        const std::pair batches{still == 0 ? 0 : list.stills[still - 1], list.stills[still]};
        const bool masks = HasMasks(list, batches);
        std::vector<Viewport> regions = repaint_.StillRegions()[still];
        // A picture gets a stencil only while its layer has masks, and one that gets it is painted whole, as it was.
        if (Resident& picture = stills_[still]; !picture.framebuffer || (masks && !picture.stencil)) {
            Release(
                std::exchange(picture, Allocate(*Texture::RenderTarget(size.width, size.height), size.height, masks)));
            glBindTexture(GL_TEXTURE_2D, picture.name);
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
                glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
            }
            regions = {{0, 0, size.width, size.height}};
        }
        glBindFramebuffer(GL_FRAMEBUFFER, stills_[still].framebuffer);
        glViewport(0, 0, size.width, size.height);
        PaintBlocks(list, programs, batches, still == 0 ? nullptr : &stills_[still - 1], regions, {0, 0});
    }
}

bool Gpu::HasMasks(const DrawList& list, std::pair<std::size_t, std::size_t> batches) {
    return std::ranges::any_of(std::span(list.batches).subspan(batches.first, batches.second - batches.first),
                               [](const DrawList::Batch& batch) { return batch.stencil; });
}

// Paints the batches from `batches.first` up to `batches.second` that reach each block, over a copy of the still
// picture beneath them or, with none, the background. The blocks are in the picture's own pixels, and lie at `at` in
// the framebuffer.
void Gpu::PaintBlocks(const DrawList& list, const std::vector<unsigned>& programs,
                      std::pair<std::size_t, std::size_t> batches, const Resident* beneath,
                      const std::vector<Viewport>& regions, std::pair<int, int> at) {
    const auto [x, y] = at;
    // A block that the first mask does not reach would keep the stencil of the last frame unless it is cleared with
    // the block, which only batches with masks need.
    const GLbitfield stencil = HasMasks(list, batches) ? GL_STENCIL_BUFFER_BIT : 0;
    glEnable(GL_SCISSOR_TEST);
    for (const Viewport& region : regions) {
        glScissor(x + region.x, y + region.y, region.width, region.height);
        if (!beneath) {
            Clear(list.background, GL_COLOR_BUFFER_BIT | stencil);
        } else {
            if (stencil) glClear(stencil);
            Copy(*beneath, list.points.size());
        }
        DrawBatches(list, false, programs, batches,
                    [&](std::size_t batch) { return repaint_.TrianglesIn(list, batch, region, batches.second); });
    }
    glDisable(GL_SCISSOR_TEST);
}

// Copies a still picture into the scissor's block, pixel for pixel. Software GL would copy a block between pictures
// only once it had finished all that it was asked for, and into the window's buffer, which has another layout, by a
// draw with a state of its own; a draw like the others costs less, and one with a shader of its own, with blending off,
// least. `corners` is where the points of the canvas's corners begin.
void Gpu::Copy(const Resident& still, std::size_t corners) {
    if (copier_ == 0) copier_ = BuildCopyProgram();
    glUseProgram(copier_);
    glUniform2f(glGetUniformLocation(copier_, "halfCanvas"), kCanvasCentre.x, kCanvasCentre.y);
    glUniform1f(glGetUniformLocation(copier_, "upward"), 1);
    glUniform1f(glGetUniformLocation(copier_, "rowScale"), 1);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, still.name);
    const auto first = static_cast<std::uint32_t>(corners);
    const std::array<std::uint32_t, 6> quad{first, first + 1, first + 2, first, first + 2, first + 3};
    glDrawElements(GL_TRIANGLES, quad.size(), GL_UNSIGNED_INT, quad.data());
    glEnable(GL_BLEND);
}

void Gpu::ShowCanvas(Viewport viewport, bool clearsAround) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (clearsAround) Clear({0, 0, 0, 1});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer);
    glBlitFramebuffer(0, 0, canvasSize_.width, canvasSize_.height, viewport.x, viewport.y,
                      viewport.x + canvasSize_.width, viewport.y + canvasSize_.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Gpu::CanvasBitmap() {
    Bitmap bitmap(canvasSize_.width, canvasSize_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, keeping_ == Keeping::BackBuffer ? 0 : canvas_.framebuffer);
    glReadPixels(canvasSize_.x, canvasSize_.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + bitmap.width, &bitmap.At(0, bottom));
    }
    return bitmap;
}

Bitmap Gpu::DrawToBitmap(std::shared_ptr<const DrawList> list, int width, int height) {
    BeginFrame(*list);
    Bitmap bitmap(width, height);
    TexturePtr target = Texture::RenderTarget(width, height);
    target->SetDrawing(std::move(list));
    glBindFramebuffer(GL_FRAMEBUFFER, MakeResident(*target).framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::ReleaseUnusedSoon() {
    releasesUnused_ = true;
}

std::size_t Gpu::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, resident] : residents_) bytes += resident.bytes;
    return bytes;
}

Gpu::Resident& Gpu::MakeResident(Texture& texture) {
    auto [place, isNew] = residents_.try_emplace(texture.weak_from_this());
    Resident& resident = place->second;
    if (isNew) {
        resident = Allocate(texture, texture.height_);
        texture.stale_ = true;
    }
    if (texture.stale_ || !texture.blocks_.empty()) Refresh(texture, resident);
    return resident;
}

Gpu::Resident Gpu::Allocate(const Texture& texture, int rows, bool masks) {
    const int width = texture.width_, height = rows;
    const bool hasHalfSize = texture.hasHalfSize;
    const std::size_t pixelBytes = texture.coverage_ ? 1 : sizeof(Pixel);
    Resident resident{.bytes = pixelBytes * width * height * (hasHalfSize ? 5 : 4) / 4, .rows = rows};
    glGenTextures(1, &resident.name);
    glBindTexture(GL_TEXTURE_2D, resident.name);
    glTexStorage2D(GL_TEXTURE_2D, hasHalfSize ? 2 : 1, texture.coverage_ ? GL_R8 : GL_RGBA8, width, height);
    if (texture.coverage_) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasHalfSize ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (!texture.drawing_) return resident;

    glGenFramebuffers(1, &resident.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, 0);
    if (!masks) return resident;
    glGenRenderbuffers(1, &resident.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, resident.stencil);
    // Masks need only the stencil: a byte a pixel, where one with depth would take four.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resident.stencil);
    return resident;
}

void Gpu::Refresh(Texture& texture, const Resident& resident) {
    const bool whole = std::exchange(texture.stale_, false);
    if (texture.drawing_) {
        PrepareTextures(*texture.drawing_);
        glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
        Submit(*texture.drawing_, {0, 0, texture.width_, texture.height_}, true);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, resident.name);
    if (whole && !texture.bitmap_.pixels.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width_, texture.height_, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.bitmap_.pixels.data());
    }
    const GLenum format = texture.colourBlocks_ ? GL_RGBA : GL_RED;
    if (whole && (texture.coverage_ || texture.colourBlocks_)) {
        const std::vector<std::uint8_t> blank(static_cast<std::size_t>(texture.width_) * texture.height_ *
                                              (texture.colourBlocks_ ? 4 : 1));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width_, texture.height_, format, GL_UNSIGNED_BYTE,
                        blank.data());
    }
    for (const Texture::Block& block : std::exchange(texture.blocks_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, format, GL_UNSIGNED_BYTE,
                        block.coverage.data());
    }
}

// The old scene's textures go before the new one's come, so that the two are never in memory together. But a capture of
// the old scene still needs them.
void Gpu::BeginFrame(const DrawList& list) {
    DrawRenderTextures(list);
    Sweep(list);
}

void Gpu::Sweep(const DrawList& next) {
    const bool releasesUnused = std::exchange(releasesUnused_, false);
    const auto isShown = [&](const TexturePtr& texture) {
        return std::ranges::find(next.batches, texture, &DrawList::Batch::texture) != next.batches.end();
    };
    std::erase_if(residents_, [&](const auto& entry) {
        const auto& [texture, resident] = entry;
        const TexturePtr alive = texture.lock();
        // Coverage and colour blocks are on the card alone, so they stay for as long as their texture does.
        const bool goes = !alive || (releasesUnused && !alive->coverage_ && !alive->colourBlocks_ && !isShown(alive));
        if (goes) Retire(resident);
        return goes;
    });
}

void Gpu::Retire(const Resident& resident) {
    if (resident.piecesLoaded == 0 || spareSheets_.size() == kMostSpareSheets) return Release(resident);
    spareSheets_.push_back({.name = resident.name, .bytes = resident.bytes, .rows = resident.rows});
}

void Gpu::Release(const Resident& resident) {
    glDeleteFramebuffers(1, &resident.framebuffer);
    glDeleteRenderbuffers(1, &resident.stencil);
    glDeleteTextures(1, &resident.name);
}

// Render textures draw through the same buffer and state, so all of them are finished before the list begins.
void Gpu::DrawRenderTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture->drawing_) MakeResident(*batch.texture);
    }
}

void Gpu::PrepareTextures(const DrawList& list) {
    DrawRenderTextures(list);
    std::vector<Load> loads;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.sheet && !residents_.contains(batch.texture)) {
            residents_.emplace(batch.texture, NewSheet(*batch.texture, batch.sheet->Rows()));
        }
        const bool needsLoading = batch.texture->load_ && !residents_.contains(batch.texture);
        Resident& resident = MakeResident(*batch.texture);
        // Before any piece is loaded, since growing moves the sheet to a new texture.
        if (batch.sheet) Fit(resident, *batch.texture, batch.sheet->Rows());
        if (needsLoading) loads.push_back({batch.texture.get(), resident.name});
        while (batch.sheet && resident.piecesLoaded < batch.sheet->pieces().size()) {
            const auto& [picture, x, y] = batch.sheet->pieces()[resident.piecesLoaded++];
            loads.push_back({picture.get(), resident.name, x, y});
        }
    }
    LoadPictures(loads);
}

Gpu::Resident Gpu::NewSheet(const Texture& sheet, int reached) {
    if (spareSheets_.empty()) return Allocate(sheet, SheetRows(sheet.height_, reached));
    const Resident spare = spareSheets_.back();
    spareSheets_.pop_back();
    return spare;
}

void Gpu::Fit(Resident& resident, const Texture& sheet, int reached) {
    if (reached + 2 <= resident.rows || resident.rows == sheet.height_) return;
    const Resident grown = Allocate(sheet, SheetRows(sheet.height_, reached));
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (int level = 0; level < (sheet.hasHalfSize ? 2 : 1); ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, sheet.width_ >> level, resident.rows >> level);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &resident.name);
    resident.name = grown.name;
    resident.bytes = grown.bytes;
    resident.rows = grown.rows;
}

void Gpu::LoadPictures(const std::vector<Load>& loads) {
    std::deque<std::future<Levels>> decoding;
    auto ahead = loads.begin();
    for (const Load& load : loads) {
        for (; ahead != loads.end() && decoding.size() < kPicturesAtOnce; ++ahead) {
            std::string png;
            Log::Guard("atlas page", [&] { png = ahead->picture->load_(); });
            decoding.push_back(std::async(std::launch::async, [png = std::move(png), picture = ahead->picture] {
                return LevelsOf(Bitmap::Decode(png), *picture);
            }));
        }
        glBindTexture(GL_TEXTURE_2D, load.target);
        Upload(Checked(std::move(decoding.front()), *load.picture), load.x, load.y);
        decoding.pop_front();
    }
}

void Gpu::Submit(const DrawList& list, Viewport viewport, bool topRowFirst) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(list.background);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.points) * sizeof(DrawList::Point), list.points.data(),
                 GL_STREAM_DRAW);
    DrawBatches(list, topRowFirst, ProgramsOf(list), {0, list.batches.size()},
                [&](std::size_t batch) { return std::span<const std::uint32_t>(list.batches[batch].indices); });
}

void Gpu::DrawBatches(const DrawList& list, bool topRowFirst, const std::vector<unsigned>& programs,
                      std::pair<std::size_t, std::size_t> batches,
                      const std::function<std::span<const std::uint32_t>(std::size_t)>& trianglesOf) {
    GLuint current = 0;
    float rowScale = 0;
    for (std::size_t i = batches.first; i < batches.second; ++i) {
        const std::span<const std::uint32_t> triangles = trianglesOf(i);
        const DrawList::Batch& batch = list.batches[i];
        if (triangles.empty()) {
            // The masks' numbers start again here, and one left over from before must not show through.
            if (batch.shading == Shading::BeginMask && batch.stencil == 1) glClear(GL_STENCIL_BUFFER_BIT);
            continue;
        }
        if (const GLuint program = programs[i]; program != current) {
            current = program;
            rowScale = 0;
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "halfCanvas"), kCanvasCentre.x, kCanvasCentre.y);
            glUniform1f(glGetUniformLocation(program, "upward"), topRowFirst ? -1 : 1);
        }
        const Resident& resident = residents_.find(batch.texture)->second;
        if (const float scale = static_cast<float>(batch.texture->height_) / resident.rows; scale != rowScale) {
            rowScale = scale;
            glUniform1f(glGetUniformLocation(current, "rowScale"), scale);
        }
        UseStencil(batch);
        glBindTexture(GL_TEXTURE_2D, resident.name);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT, triangles.data());
    }
}

std::vector<unsigned> Gpu::ProgramsOf(const DrawList& list) {
    std::vector<unsigned> programs;
    for (const DrawList::Batch& batch : list.batches) {
        const bool greys =
            batch.shading == Shading::Sprite &&
            std::ranges::any_of(batch.indices, [&](std::uint32_t index) { return list.points[index].grey != 0; });
        unsigned& program = programs_[{batch.shading, greys}];
        if (program == 0) program = BuildProgram(batch.shading, greys);
        programs.push_back(program);
    }
    return programs;
}
