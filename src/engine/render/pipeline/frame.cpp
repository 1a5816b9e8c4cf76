#include "engine/render/pipeline/frame.h"

#include <span>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/frame_pose.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/pipeline/batcher.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/render/pipeline/gpu.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/still_layers.h"
#include "engine/render/pipeline/window.h"
#include "engine/render/sheet.h"
#include "engine/render/still_beneath.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"

namespace {

constexpr int kSmoothFrameRate = 30;
// Rounding moves a shape's corners by far less than this, so a renderer that ends this near its clip is drawn.
constexpr float kCullMargin = 1;

bool culling = true;
StillLayers stillLayers;  // of the main camera's picture

// Whether `area` lies wholly beyond an edge of `clip`. A NaN is nowhere, so it is not beyond.
bool Beyond(const Rect& area, const Rect& clip) {
    return area.max.x < clip.min.x - kCullMargin || area.min.x > clip.max.x + kCullMargin ||
           area.max.y < clip.min.y - kCullMargin || area.min.y > clip.max.y + kCullMargin;
}

// A new scene keeps only the textures that its first frame shows.
class TextureRelease final : public System {
    void SceneChanged() override {
        Sheet::StartAfresh();
        ReleaseUnshownTextures();
    }
} textureRelease;

Color BackgroundOf(const Camera* camera) {
    return camera ? camera->background : Color{0, 0, 0, 1};
}

// Paints what one camera sees into a draw list.
class ScenePass {
public:
    // With `stills`, the layers that it judges still are kept apart, and it learns from the list.
    ScenePass(const Camera* camera, DrawList& list, std::vector<PaintedRange>* painted = nullptr,
              StillLayers* stills = nullptr)
        : camera_(camera),
          list_(list),
          painted_(stills && !painted ? &ownPainted_ : painted),
          stills_(stills),
          batcher_(list),
          painter_(batcher_, camera ? camera->target.get() : nullptr) {}

    void Run() {
        const std::vector<DrawItem> order = DrawOrder(camera_);
        std::span<const DrawItem> live = order;
        if (StillBeneath* still = camera_ && camera_->target ? nullptr : StillBeneath::Shown()) {
            const auto own = std::ranges::find(order, &still->object(),
                                               [](const DrawItem& item) { return &item.renderer->object(); });
            const auto beneath = static_cast<std::size_t>(own - order.begin());
            if (own != order.end() && PaintStill(*still, live.first(beneath))) live = live.subspan(beneath);
        }
        PaintLive(live);
        if (stills_) stills_->Saw(list_, *painted_);
    }

private:
    void PaintLive(std::span<const DrawItem> items) {
        const Affine view = camera_ ? camera_->WorldToScreenMatrix() : Affine{};
        for (const DrawItem& item : items) {
            if (!Shows(item)) continue;
            if (stills_ && stills_->EndsBeneath(*item.renderer)) EndStillLayer();
            Paint(item, item.screenSpace ? Affine{} : view);
        }
        batcher_.EndRun();
    }

    // What is painted from now on is kept apart from what was, which has stood still. A mask is written again above.
    void EndStillLayer() {
        batcher_.Seal();
        const std::size_t batches = list_.batches.size();
        if (batches > (list_.stills.empty() ? 0 : list_.stills.back())) list_.stills.push_back(batches);
        written_.reset();
    }

    // Paints the picture of what lies beneath, taking it first when what that shows has changed. False while it is
    // still changing, when what lies beneath is to be painted live.
    bool PaintStill(StillBeneath& still, std::span<const DrawItem> beneath) {
        const StillBeneath::Content content = ContentOf(beneath);
        if (!still.Holds(content)) {
            if (!still.Stands(content)) return false;
            auto list = std::make_shared<DrawList>();
            list->background = BackgroundOf(camera_);
            ScenePass(camera_, *list).PaintLive(beneath);
            TexturePtr picture = Texture::RenderTarget(content.width, content.height);
            picture->SetDrawing(std::move(list));
            still.Keep(std::move(picture));
        }
        painter_.Begin({.localToCanvas = {}, .worldToCanvas = {}, .clip = kCanvasRect});
        painter_.Quad(still.Picture(), kCanvasRect, {{0, 0}, {1, 1}});
        batcher_.EndRun();
        return true;
    }

    // Motion changes nothing here, but what comes, goes or reads differently does.
    static StillBeneath::Content ContentOf(std::span<const DrawItem> beneath) {
        const Viewport pixels = Window::CurrentCanvasPixels();
        StillBeneath::Content content{.width = pixels.width, .height = pixels.height};
        for (const DrawItem& item : beneath) {
            content.renderers.emplace_back(item.renderer);
            if (const auto* label = dynamic_cast<const Label*>(item.renderer)) content.texts.push_back(label->text);
            if (const auto* image = dynamic_cast<const Image*>(item.renderer)) content.sprites.push_back(image->sprite);
        }
        return content;
    }

    bool Shows(const DrawItem& item) const {
        if (item.alpha * item.renderer->color.a <= 0 || item.clip.IsEmpty()) return false;
        if (!camera_) return true;
        return item.screenSpace ? !camera_->target : item.sorting.layer <= camera_->topLayer;
    }

    // The painter would leave out every shape of a renderer wholly outside its clip, so it is spared the drawing.
    static bool Reaches(const DrawItem& item, const Affine& worldToCanvas) {
        const std::optional<Renderer::Extent> reach = culling ? item.renderer->Reach() : std::nullopt;
        if (!reach) return true;
        const Affine& toCanvas = reach->inWorld ? worldToCanvas : item.toScreen;
        return !Beyond(toCanvas.Bounds(reach->area), item.clip);
    }

    void Paint(const DrawItem& item, const Affine& view) {
        // Written for a skipped renderer too, so that the pictures of the masks keep their places on the sheets.
        if (item.shapedMask && item.shapedMask != written_) {
            WriteMask(*item.shapedMask, 1);
            written_ = item.shapedMask;
        }
        batcher_.DrawMasked(item.shapedMask != nullptr);
        Renderer& renderer = *item.renderer;
        painter_.Begin({.localToCanvas = item.toScreen,
                        .worldToCanvas = view,
                        .clip = item.clip,
                        .tint = renderer.color,
                        .alpha = item.alpha,
                        .additive = renderer.blend == Blend::Additive,
                        .grey = renderer.grey});
        const bool reaches = Reaches(item, view);
        const std::size_t first = list_.points.size();
        Log::Guard(renderer.object().name, [&] { reaches ? renderer.Draw(painter_) : renderer.Skip(painter_); });
        if (painted_) painted_->push_back({&renderer, first, list_.points.size()});
    }

    // Outermost shape first, each one narrowing the last.
    void WriteMask(const ShapedMask& shaped, int depth) {
        if (shaped.outer) {
            WriteMask(*shaped.outer, depth + 1);
        } else {
            batcher_.BeginMask(depth);
        }
        batcher_.NextMaskShape();
        painter_.Begin({.localToCanvas = shaped.toScreen, .worldToCanvas = {}, .clip = kCanvasRect});
        PaintSprite(painter_, shaped.mask->shape, shaped.mask->Area());
    }

    const Camera* camera_;
    DrawList& list_;
    std::vector<PaintedRange> ownPainted_;
    std::vector<PaintedRange>* painted_;
    StillLayers* stills_;
    Batcher batcher_;
    Painter painter_;
    std::shared_ptr<const ShapedMask> written_;
};

std::shared_ptr<DrawList> ViewOf(const Camera* camera, std::vector<PaintedRange>* painted = nullptr,
                                 StillLayers* stills = nullptr) {
    auto list = std::make_shared<DrawList>();
    list->background = BackgroundOf(camera);
    ScenePass(camera, *list, painted, stills).Run();
    return list;
}

TexturePtr AsTexture(std::shared_ptr<const DrawList> list) {
    TexturePtr texture = Texture::RenderTarget(kCanvasWidth, kCanvasHeight);
    texture->SetDrawing(std::move(list));
    return texture;
}

std::shared_ptr<DrawList> ThroughCrt(std::shared_ptr<const DrawList> picture) {
    auto list = std::make_shared<DrawList>();
    Batcher batcher(*list);
    Painter painter(batcher);
    painter.Begin({.localToCanvas = {}, .worldToCanvas = {}, .clip = kCanvasRect});
    painter.Quad(AsTexture(std::move(picture)), kCanvasRect, {{0, 0}, {1, 1}});
    batcher.EndRun();
    list->batches.front().shading = Shading::Crt;
    return list;
}

}  // namespace

std::shared_ptr<const DrawList> BuildDrawList(std::vector<PaintedRange>* painted) {
    const FramePose pose;
    for (const Camera* camera : Camera::All()) {
        if (camera->target) camera->target->SetDrawing(ViewOf(camera));
    }
    const Camera* main = Camera::Main();
    return main && main->filter == PictureFilter::Crt ? ThroughCrt(ViewOf(main)) : ViewOf(main, painted, &stillLayers);
}

void SetCulling(bool on) {
    culling = on;
}

void ReleaseUnshownTextures() {
    if (Window* window = Window::Current()) window->Graphics().ReleaseUnusedSoon();
}

FrameStats DrawFrame() {
    Window& window = Window::CurrentOrOffscreen();
    const std::shared_ptr<const DrawList> list = BuildDrawList();
    const bool shown = window.Present(*list);
    return {static_cast<int>(list->batches.size()), shown, window.Graphics().TextureBytes()};
}

std::optional<FrameStats> DrawFrameWhenDue() {
    if (!FrameIsDue()) return std::nullopt;
    return DrawFrame();
}

bool FrameIsDue() {
    const int stride = std::max(1, Time::TargetFrameRate() / kSmoothFrameRate);
    return Time::FrameCount() % stride == 0;
}

Bitmap CaptureScreen() {
    return Window::CurrentOrOffscreen().Graphics().DrawToBitmap(BuildDrawList(), kCanvasWidth, kCanvasHeight);
}

TexturePtr CaptureScreenTexture() {
    return AsTexture(BuildDrawList());
}
