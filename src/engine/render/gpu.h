#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/render/draw_list.h"

// A block of a framebuffer, in pixels.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

// Everything that speaks OpenGL ES: shaders, the card's copies of textures, and the drawing of a list. It lives as long
// as its window's context.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Draws into the window, black around the viewport. Returns the number of draw calls.
    int DrawToWindow(const DrawList& list, Viewport viewport);
    Bitmap DrawToBitmap(std::shared_ptr<const DrawList> list, int width, int height);

    // After the next frame, lets go of every texture which that frame did not show.
    void ReleaseUnusedSoon();
    std::size_t TextureBytes() const;

private:
    // The card's copy of a texture.
    struct Resident {
        unsigned name = 0;
        unsigned framebuffer = 0;
        unsigned stencil = 0;
        std::size_t bytes = 0;
        bool used = false;
    };

    Resident& MakeResident(Texture& texture);
    Resident Allocate(const Texture& texture);
    void Refresh(Texture& texture, const Resident& resident);
    void Sweep();
    static void Release(const Resident& resident);

    void PrepareTextures(const DrawList& list);
    void StartDecoding(const TexturePtr& texture);
    void Submit(const DrawList& list, Viewport viewport, bool topRowFirst);
    unsigned Program(Shading shading);

    std::map<std::weak_ptr<Texture>, Resident, std::owner_less<>> residents_;
    std::map<const Texture*, std::future<Bitmap>> decoding_;
    std::map<Shading, unsigned> programs_;
    unsigned pointBuffer_ = 0;
    int drawCalls_ = 0;
    bool releasesUnused_ = false;
};
