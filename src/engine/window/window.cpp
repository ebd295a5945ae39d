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
/// Pictures up to this wide and high share pages: icons, frames and buttons.
constexpr int MOST_PACKED_SIDE = 256;
constexpr int BORDER = 1;
/// Sixteen of the largest shared pictures fill a page.
constexpr int PAGE_SIDE = 4 * PagePacker::ShelfHeight(MOST_PACKED_SIDE + 2 * BORDER);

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

Window::Window(const std::string& title) : packer(PAGE_SIDE) {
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
    pages.clear();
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
    // Batches that need the same texture, blending and clip are drawn with one call where what they overlap allows:
    // with the small pictures in shared pages, a frame takes a handful.
    keys.clear();
    draws.clear();
    for (const DrawList::Batch& batch : drawList.batches) {
        const glm::ivec2 min = glm::round(batch.clip.Min()), size = glm::ivec2(glm::round(batch.clip.Max())) - min;
        if (size.x <= 0 || size.y <= 0) {
            keys.push_back(-1);
            continue;
        }
        const Source source = batch.texture ? Uploaded(batch.texture) : Source{};
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; ++vertex) {
            Vec2& uv = drawList.vertices[vertex].uv;
            uv = uv * source.uvScale + source.uvOffset;
        }
        const Draw draw{source.texture, batch.blend, min, size};
        const auto same = std::ranges::find(draws, draw);
        keys.push_back(static_cast<int>(same - draws.begin()));
        if (same == draws.end()) draws.push_back(draw);
    }
    const DrawList& grouped = grouping.Group(drawList, keys);
    for (int index = 0; index < static_cast<int>(grouped.batches.size()); ++index) {
        const DrawList::Batch& batch = grouped.batches[index];
        const Draw& draw = draws[grouping.KeyOf(index)];
        const SDL_Rect clip{draw.clipMin.x, draw.clipMin.y, draw.clipSize.x, draw.clipSize.y};
        SDL_RenderSetClipRect(renderer, &clip);
        const SDL_BlendMode blend = draw.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        draw.texture ? SDL_SetTextureBlendMode(draw.texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        const DrawList::Vertex& first = grouped.vertices[batch.firstVertex];
        constexpr int STRIDE = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(renderer, draw.texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                              batch.vertexCount, &grouped.indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderPresent(renderer);
    uploads.EndFrame();
    TidyPages();
}

Window::Source Window::Uploaded(const std::shared_ptr<Texture>& texture) {
    std::pair<int, int> rows = texture->TakeEditedRows();
    Copy& copy = uploads[texture];
    const glm::ivec2 size = texture->Size();
    if (!copy.own && !copy.place) {
        if (size.x <= MOST_PACKED_SIDE && size.y <= MOST_PACKED_SIDE) copy.place = packer.Take(size + 2 * BORDER);
        if (copy.place) {
            OpenPage(copy.place.Page());
        } else {
            copy.own.reset(
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        }
        rows = {0, size.y};
    }
    if (rows.first < rows.second) {
        texture->ReadOnce([&](const Bitmap& pixels) { UploadRows(copy, pixels, rows.first, rows.second); });
        texture->LetGoOfPixels();
    }
    if (!copy.place) return {copy.own.get()};
    const float side = static_cast<float>(packer.PageSide());
    return {pages[copy.place.Page()].get(), Vec2(size) / side, Vec2(copy.place.Corner() + BORDER) / side};
}

void Window::UploadRows(Copy& copy, const Bitmap& pixels, int first, int second) {
    constexpr int PITCH = sizeof(Pixel);
    if (!copy.place) {
        const SDL_Rect band{0, pixels.Height() - second, pixels.Width(), second - first};
        SDL_UpdateTexture(copy.own.get(), &band, &pixels.At(0, second - 1), pixels.Width() * PITCH);
        return;
    }
    // In its page the picture has a border that repeats its edge, so that sampled at the edge it blends with itself,
    // as a texture of its own does, and not with its neighbour. The border's top and bottom rows go with the rows
    // next to them.
    const int low = first == 0 ? -BORDER : first, high = second == pixels.Height() ? second + BORDER : second;
    const int width = pixels.Width() + 2 * BORDER;
    bordered.resize(static_cast<size_t>(width) * (high - low));
    for (int y = high - 1; y >= low; --y) {
        const Pixel* row = &pixels.At(0, std::clamp(y, 0, pixels.Height() - 1));
        Pixel* into = &bordered[static_cast<size_t>(high - 1 - y) * width];
        std::fill_n(into, BORDER, row[0]);
        std::copy_n(row, pixels.Width(), into + BORDER);
        std::fill_n(into + BORDER + pixels.Width(), BORDER, row[pixels.Width() - 1]);
    }
    const glm::ivec2 corner = copy.place.Corner();
    const SDL_Rect place{corner.x, corner.y + pixels.Height() + BORDER - high, width, high - low};
    SDL_UpdateTexture(pages[copy.place.Page()].get(), &place, bordered.data(), width * PITCH);
}

void Window::OpenPage(int page) {
    if (page >= static_cast<int>(pages.size())) pages.resize(page + 1);
    if (pages[page]) return;
    const int side = packer.PageSide();
    pages[page].reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side));
}

void Window::TidyPages() {
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        if (pages[page] && packer.IsEmpty(page)) pages[page].reset();
    }
    if (++framesSinceGathered < FRAMES_PER_SECOND) return;
    framesSinceGathered = 0;
    // Once a second the emptiest page is emptied, when the others have room for what lies on it: after a match its
    // pictures are gone, and the lobby's, copied again meanwhile, lie spread over the pages that the match filled.
    int emptiest = -1, open = 0;
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        if (!pages[page]) continue;
        ++open;
        if (emptiest < 0 || packer.UsedArea(page) < packer.UsedArea(emptiest)) emptiest = page;
    }
    if (open < 2) return;
    std::vector<std::pair<Copy*, PagePacker::Place>> moves;
    bool fits = true;
    uploads.ForEach([&](const std::shared_ptr<Texture>& texture, Copy& copy) {
        if (!fits || !copy.place || copy.place.Page() != emptiest) return;
        PagePacker::Place place = packer.Take(glm::ivec2(texture->Size()) + 2 * BORDER, emptiest);
        // Onto a page that is open, or the move gains nothing.
        fits = place && place.Page() < static_cast<int>(pages.size()) && pages[place.Page()];
        moves.emplace_back(&copy, std::move(place));
    });
    if (!fits) return;
    uploads.ForEach([&](const std::shared_ptr<Texture>& texture, Copy& copy) {
        const auto move = std::ranges::find(moves, &copy, &std::pair<Copy*, PagePacker::Place>::first);
        if (move == moves.end()) return;
        copy.place = std::move(move->second);
        texture->ReadOnce([&](const Bitmap& pixels) { UploadRows(copy, pixels, 0, pixels.Height()); });
        texture->LetGoOfPixels();
    });
    if (packer.IsEmpty(emptiest)) pages[emptiest].reset();
}

void Window::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

}  // namespace glintrove
