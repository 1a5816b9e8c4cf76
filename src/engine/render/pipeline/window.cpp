#include "engine/render/pipeline/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/pipeline/drawing_threads.h"
#include "engine/render/pipeline/gpu.h"
#include "engine/render/screen.h"
#include "engine/text/unicode.h"

namespace {

constexpr int kSmallestFraction = 4;
constexpr int kChannelBits = 8;
constexpr int kOwnMemoryBytes = 256 * 1024;
constexpr const char* kNoDisplay = "There is no display to open a window on";

Window* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Viewport Letterbox(int width, int height) {
    const float scale = std::min(width / kCanvasSize.x, height / kCanvasSize.y);
    const int fittedWidth = std::max(1, static_cast<int>(std::lround(kCanvasWidth * scale)));
    const int fittedHeight = std::max(1, static_cast<int>(std::lround(kCanvasHeight * scale)));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

// Asked before SDL is, because SDL would print its own complaints and then fall back to a driver that shows nothing.
bool HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    });
}

pid_t messageWindowOwner = 0;

// In a child of the process that shows the message window: it ends when that process does, however that ends.
void EndWithParent() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != messageWindowOwner) _exit(1);
}

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// A display that is named may still not answer. Only somebody who asked for such a driver can want it.
bool FellBackToNoDisplay() {
    return ShowsNothing(SDL_GetCurrentVideoDriver()) && !std::getenv("SDL_VIDEODRIVER");
}

// The desktop's plain message window breaks lines only at line feeds, so a paragraph would make it wider than the
// screen.
std::string BrokenIntoLines(std::string_view text) {
    constexpr std::size_t kColumns = 72;
    std::string lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::size_t column = 0;
        for (const std::string& word : Split(paragraph, ' ')) {
            const std::size_t length = DecodeUtf8(word).size();
            if (column > 0) {
                const bool fits = column + 1 + length <= kColumns;
                lines += fits ? ' ' : '\n';
                column = fits ? column + 1 : 0;
            }
            lines += word;
            column += length;
        }
        lines += '\n';
    }
    if (!lines.empty()) lines.pop_back();
    return lines;
}

long PixelsOf(Viewport viewport) {
    return static_cast<long>(viewport.width) * viewport.height;
}

// The most pixels that the canvas can take, in a window that fills the desktop.
long LargestCanvasPixels() {
    SDL_DisplayMode desktop;
    return PixelsOf(SDL_GetDesktopDisplayMode(0, &desktop) == 0 ? Letterbox(desktop.w, desktop.h)
                                                                : Letterbox(kCanvasWidth, kCanvasHeight));
}

// The canvas's own size, or less on a desktop that is too small for it.
Viewport StartingSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Letterbox(kCanvasWidth, kCanvasHeight);
    return Letterbox(std::min(desktop.w, kCanvasWidth), std::min(desktop.h, kCanvasHeight));
}

void AskForGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Masks need a stencil, but no depth: with software GL each is a buffer the size of the window. The window's
    // stencil serves where the picture stays in its back buffer; elsewhere the canvas has one of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
}

// The desktop's GL can copy a block of the back buffer to the screen and leave the back buffer as it was, so that
// the picture can stay there and only what changed need go to the screen.
std::function<void(Viewport)> FindSubBufferCopy() {
    // Only from a desktop GL that is already loaded for the window: asked for its names, another GL's loader hands out
    // pointers that crash.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return {};
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    const auto find = [&]<typename Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        return function != nullptr;
    };
    void* (*currentContext)() = nullptr;
    const char* (*extensions)(void*, int) = nullptr;
    int (*queryContext)(void*, void*, int, int*) = nullptr;
    void* (*procedure)(const unsigned char*) = nullptr;
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    const bool found = find(currentContext, "glXGetCurrentContext") && find(currentDisplay, "glXGetCurrentDisplay") &&
                       find(currentDrawable, "glXGetCurrentDrawable") && find(extensions, "glXQueryExtensionsString") &&
                       find(queryContext, "glXQueryContext") && find(procedure, "glXGetProcAddressARB");
    dlclose(library);  // SDL still holds it
    constexpr int kScreen = 0x800C;
    int screen = 0;
    if (!found || !currentContext() || queryContext(currentDisplay(), currentContext(), kScreen, &screen) != 0) {
        return {};
    }
    const std::vector<std::string> names = Split(extensions(currentDisplay(), screen), ' ');
    if (std::ranges::find(names, "GLX_MESA_copy_sub_buffer") == names.end()) return {};
    const auto copy = reinterpret_cast<Copy>(procedure(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy) return {};
    return [copy, display = currentDisplay(), drawable = currentDrawable()](Viewport block) {
        copy(display, drawable, block.x, block.y, block.width, block.height);
    };
}

bool HasStencil() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    return bits >= kChannelBits;
}

}  // namespace

Window::Window(const std::string& title, Mode mode) : offscreen_(mode == Mode::Offscreen) {
    if (current) throw std::logic_error("A window is already open");
    if (mode == Mode::OnScreen && !HasDisplay()) throw std::runtime_error(kNoDisplay);
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads an offscreen run's events, so SDL must not turn Ctrl+C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Each thread that draws or decodes would get a heap of its own, and keep what it had freed.
    mallopt(M_ARENA_MAX, 1);
    // Textures and the driver's larger buffers get memory of their own, which goes back to the system as soon as they
    // are freed instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, kOwnMemoryBytes);
    // The GL of a window that shows nothing starts with SDL's video, and its canvas keeps its size.
    if (mode == Mode::Offscreen) ChooseDrawingThreads(PixelsOf(Letterbox(kCanvasWidth, kCanvasHeight)));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
    try {
        Open(title, mode);
    } catch (...) {
        Close();
        throw;
    }
    current = this;
}

Window::~Window() {
    Close();
    current = nullptr;
}

void Window::Open(const std::string& title, Mode mode) {
    const bool onScreen = mode == Mode::OnScreen;
    if (onScreen && FellBackToNoDisplay()) throw std::runtime_error(kNoDisplay);
    AskForGlEs3();
    // A desktop's GL starts with the first window, which may make a context of its own to learn what the driver
    // offers; the canvas can then grow as large as the desktop.
    if (onScreen) ChooseDrawingThreads(LargestCanvasPixels());
    const Viewport size = onScreen ? StartingSize() : Letterbox(kCanvasWidth, kCanvasHeight);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window_, kCanvasWidth / kSmallestFraction, kCanvasHeight / kSmallestFraction);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("The graphics driver does not offer OpenGL ES 3");
    // The game paces its own frames; waiting for the display as well would round 40 a second down to 30.
    SDL_GL_SetSwapInterval(0);
    gpu_ = std::make_unique<Gpu>();
    // A swap leaves a back buffer that holds anything, so the picture is kept in a canvas of its own, which is copied
    // whole into the window every time it is shown. That copy is a pass over every pixel, which software GL feels.
    // Where the back buffer is never swapped away, the picture stays there instead: an offscreen window's buffer is
    // one that a swap leaves alone, and a desktop GL that can show blocks of the back buffer needs no swap.
    if (onScreen) showBlock_ = FindSubBufferCopy();
    keepsBackBuffer_ = (!onScreen || showBlock_) && HasStencil();
    SDL_GL_GetDrawableSize(window_, &openedAt_.width, &openedAt_.height);
}

void Window::Close() {
    gpu_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

Window& Window::CurrentOrOffscreen() {
    // Never closed: at exit the driver's own clean-up may already have run.
    return current ? *current : *new Window("", Mode::Offscreen);
}

Viewport Window::CanvasInWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox(width, height);
}

Viewport Window::CanvasPixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Letterbox(width, height);
}

Viewport Window::CurrentCanvasPixels() {
    const Window* window = Current();
    return window ? window->CanvasPixels() : Viewport{0, 0, kCanvasWidth, kCanvasHeight};
}

Vec2 Window::ToCanvas(Vec2 windowPoint) const {
    const Viewport box = CanvasInWindow();
    return {(windowPoint.x - box.x) / box.width * kCanvasWidth,
            (1 - (windowPoint.y - box.y) / box.height) * kCanvasHeight};
}

// Showing a frame copies pixels to the display, so a frame that changes nothing is not shown at all.
bool Window::Present(const DrawList& list) {
    Viewport whole;
    SDL_GL_GetDrawableSize(window_, &whole.width, &whole.height);
    const Viewport viewport = CanvasPixels();
    pixelsPerUnit_ = static_cast<float>(viewport.width) / kCanvasWidth;
    // An offscreen window's buffer keeps the size it was made with.
    const bool inBackBuffer = keepsBackBuffer_ && !keepsInCanvas_ && (showBlock_ || whole == openedAt_);
    // The desktop's GL learns of a new window size only at a swap, and only then gives the back buffer that size.
    if (inBackBuffer && showBlock_ && whole != sizedAt_) SDL_GL_SwapWindow(window_);
    sizedAt_ = whole;
    std::vector<Viewport> painted =
        gpu_->Paint(list, viewport, whole, inBackBuffer ? Gpu::Keeping::BackBuffer : Gpu::Keeping::Canvas);
    if (painted.empty() && shownAt_ == viewport) return false;
    if (!inBackBuffer) {
        gpu_->ShowCanvas(viewport, viewport != whole);
        SDL_GL_SwapWindow(window_);
    } else if (showBlock_) {
        if (shownAt_ != viewport) painted = {whole};
        for (const Viewport& block : painted) showBlock_(block);
    }
    shownAt_ = viewport;
    if (offscreen_) Gpu::Finish();  // no display holds the frames back, and they would pile up
    return true;
}

void Window::Invalidate() {
    shownAt_.reset();
}

Bitmap Window::Shown() {
    return gpu_->CanvasBitmap();
}

bool CanShowMessageWindow() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return HasDisplay() && !(driver && ShowsNothing(driver)) && !(Window::Current() && FellBackToNoDisplay());
}

bool MessageWindowCanDraw(std::string_view text) {
    return !ContainsRightToLeft(text);
}

void ShowMessageWindow(const std::string& title, const std::string& text) {
    if (!CanShowMessageWindow()) return;
    // SDL's events, still there after the game's window, would turn a request to stop into an event that nobody
    // reads; the message is the last thing the program does.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // SDL draws the window in a process of its own, which would outlive this one.
    messageWindowOwner = getpid();
    pthread_atfork(nullptr, nullptr, EndWithParent);
    SDL_Window* over = Window::Current() ? Window::Current()->Handle() : nullptr;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BrokenIntoLines(text).c_str(), over);
}
