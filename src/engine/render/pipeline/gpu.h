#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/repaint.h"

// Everything that speaks OpenGL ES: shaders, the card's copies of textures, and the drawing of a list. It lives as long
// as its window's context.
class Gpu {
public:
    // Where the picture stays between frames: in a canvas texture that is copied into the window's back buffer each
    // time it is shown, or in that back buffer itself, when the window keeps what it holds.
    enum class Keeping { Canvas, BackBuffer };

    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Paints the list into the picture that the window shows, at `viewport` of a back buffer of `window` pixels, but
    // only where it differs from the list before. Returns the blocks painted, in the back buffer's pixels, and none
    // when the picture stays as it was. Kept in the back buffer, a new size paints the black around the viewport too.
    std::vector<Viewport> Paint(const DrawList& list, Viewport viewport, Viewport window, Keeping keeping);
    // Puts the canvas into the window's back buffer, whatever that held, at the viewport and black around it.
    void ShowCanvas(Viewport viewport, bool clearsAround);
    // The canvas as the window shows it, top row first.
    Bitmap CanvasBitmap();
    // Paints the whole canvas next time.
    void RepaintAll() { repaint_.Forget(); }
    Bitmap DrawToBitmap(std::shared_ptr<const DrawList> list, int width, int height);

    // Waits until all that was asked for is drawn.
    static void Finish();

    // Before the next frame, lets go of every texture which that frame does not show.
    void ReleaseUnusedSoon();
    std::size_t TextureBytes() const;

private:
    // The card's copy of a texture.
    struct Resident {
        unsigned name = 0;
        unsigned framebuffer = 0;
        unsigned stencil = 0;
        std::size_t bytes = 0;
        int rows = 0;                  // from the top; fewer than the texture's for a sheet that is not yet full
        std::size_t piecesLoaded = 0;  // of a sheet
    };

    // A picture that has yet to be decoded, and where its pixels go.
    struct Load {
        const Texture* picture;
        unsigned target;
        int x = 0, y = 0;
    };

    Resident& MakeResident(Texture& texture);
    // A render texture's copy gets a stencil for the masks that it draws, unless it never draws any.
    Resident Allocate(const Texture& texture, int rows, bool masks = true);
    static bool HasMasks(const DrawList& list, std::pair<std::size_t, std::size_t> batches);
    void Refresh(Texture& texture, const Resident& resident);
    void BeginFrame(const DrawList& list);
    void Sweep(const DrawList& next);
    void Retire(const Resident& resident);
    static void Release(const Resident& resident);

    void DrawRenderTextures(const DrawList& list);
    void PrepareTextures(const DrawList& list);
    Resident NewSheet(const Texture& sheet, int reached);
    // Grows a sheet's copy, keeping what it has, until it holds the rows that its pieces reach.
    void Fit(Resident& resident, const Texture& sheet, int reached);
    static void LoadPictures(const std::vector<Load>& loads);
    void PaintStills(const DrawList& list, const std::vector<unsigned>& programs, Viewport size);
    void PaintBlocks(const DrawList& list, const std::vector<unsigned>& programs,
                     std::pair<std::size_t, std::size_t> batches, const Resident* beneath,
                     const std::vector<Viewport>& regions, std::pair<int, int> at);
    void Copy(const Resident& still, std::size_t corners);
    void Submit(const DrawList& list, Viewport viewport, bool topRowFirst);
    // Draws the triangles that `trianglesOf` gives of each batch from `batches.first` up to `batches.second`, as
    // corners among the list's points.
    void DrawBatches(const DrawList& list, bool topRowFirst, const std::vector<unsigned>& programs,
                     std::pair<std::size_t, std::size_t> batches,
                     const std::function<std::span<const std::uint32_t>(std::size_t)>& trianglesOf);
    // The program of each batch: a sprite's is the simpler one where none of its points is grey.
    std::vector<unsigned> ProgramsOf(const DrawList& list);

    std::map<std::weak_ptr<Texture>, Resident, std::owner_less<>> residents_;
    std::vector<Resident> spareSheets_;
    std::map<std::pair<Shading, bool>, unsigned> programs_;  // by shading and whether any point is grey
    unsigned copier_ = 0;                                    // the program that copies a still picture
    Keeping keeping_ = Keeping::Canvas;
    Resident canvas_;
    std::vector<Resident> stills_;  // a picture of each still layer of the list, at the canvas's size
    Viewport canvasSize_;           // of the canvas texture, or the viewport in the back buffer
    Viewport windowSize_;
    Repaint repaint_;
    unsigned pointBuffer_ = 0;
    bool releasesUnused_ = false;
};
