#include "engine/window/window.h"

#include <stdexcept>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/window/letterbox.h"

namespace glintrove {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int FIRST_WIDTH = 1280, FIRST_HEIGHT = 720;
constexpr auto FRAME = std::chrono::nanoseconds(1'000'000'000 / FRAMES_PER_SECOND);
/// After a longer stall, the lost time is skipped rather than caught up with.
constexpr int MOST_FRAMES_AT_ONCE = 10;
constexpr int PAUSED_POLL_MILLISECONDS = 100;

/// Asked before SDL is, whose search would print complaints of its own.
bool MayHaveDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
                               SDL_getenv);
}

/// Without a display SDL falls back on drivers that show nothing, which only somebody who named one wants.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

Window::Window(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!MayHaveDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || ShowsNothing()) {
        throw std::runtime_error("there is no display to open a window on");
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FIRST_WIDTH, FIRST_HEIGHT,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, FIRST_WIDTH / 4, FIRST_HEIGHT / 4);
}

Window::~Window() {
    uploads.Clear();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(window, SurfaceOver(icon).get());
}

void Window::Run(Engine& engine, const std::function<void()>& shown) {
    const Application& application = Shared<Application>();
    for (auto due = Clock::now(); !application.isQuitRequested;) {
        if (application.isPaused) SDL_WaitEventTimeout(nullptr, PAUSED_POLL_MILLISECONDS);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);

        const int64_t owed = std::max<int64_t>((Clock::now() - due) / FRAME, 0) + 1;
        const int64_t run = std::min<int64_t>(owed, application.isPaused ? 1 : MOST_FRAMES_AT_ONCE);
        engine.SkipRealTime(static_cast<double>(owed - run) / FRAMES_PER_SECOND);
        for (int frame = 0; frame < run; ++frame) engine.Frame();
        due += owed * FRAME;

        if (!application.isPaused) {
            Present();
            if (shown) shown();
        }
        engine.WaitUntil(due);
    }
}

void Window::Fill(Color color) {
    const Pixel pixel = Pixel::From(color);
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, pixel.a);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void Window::Present() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Painter::PaintFrame(drawList, Letterbox({width, height}));
    for (const std::shared_ptr<Texture>& texture : drawList.hidden) Uploaded(texture);

    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : drawList.batches) {
        const glm::ivec2 min = glm::round(batch.clip.Min()), size = glm::ivec2(glm::round(batch.clip.Max())) - min;
        if (size.x <= 0 || size.y <= 0) continue;
        const SDL_Rect clip{min.x, min.y, size.x, size.y};
        SDL_RenderSetClipRect(renderer, &clip);

        SDL_Texture* texture = batch.texture ? Uploaded(batch.texture) : nullptr;
        const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);

        const DrawList::Vertex& first = drawList.vertices[batch.firstVertex];
        constexpr int STRIDE = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                              batch.vertexCount, &drawList.indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderPresent(renderer);
    uploads.EndFrame();
}

SDL_Texture* Window::Uploaded(const std::shared_ptr<Texture>& texture) {
    std::pair<int, int> rows = texture->TakeEditedRows();
    Upload& upload = uploads[texture];
    if (!upload) {
        const glm::ivec2 size = texture->Size();
        upload.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        rows = {0, size.y};
    }
    if (rows.first < rows.second) {
        texture->ReadOnce([&](const Bitmap& pixels) {
            const SDL_Rect band{0, pixels.Height() - rows.second, pixels.Width(), rows.second - rows.first};
            SDL_UpdateTexture(upload.get(), &band, &pixels.At(0, rows.second - 1), pixels.Width() * int{sizeof(Pixel)});
        });
        texture->LetGoOfPixels();
    }
    return upload.get();
}

void Window::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

}  // namespace glintrove
