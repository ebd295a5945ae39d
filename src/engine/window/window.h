#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/window/display_copies.h"
#include "engine/window/page_packer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace glintrove {

class Engine;

/// The program's window: it feeds the mouse and keyboard to the engine and shows its frames, letterboxed to 16:9.
class Window {
public:
    /// Throws, with a line for the player, when there is no display.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Bitmap& icon);

    /// Runs the engine at 60 frames a second until it or the player asks to quit. `shown`, when given, is called as
    /// soon as each frame is on the display, so that what the player sees can be timed.
    void Run(Engine& engine, const std::function<void()>& shown = {});

    /// Shows one colour. It needs no engine, and so can stand for the first picture while that is being made.
    void Fill(Color color);

    /// Shows the scene as it stands.
    void Present();

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using Upload = std::unique_ptr<SDL_Texture, DestroyTexture>;
    /// A large picture has a texture of its own; a small one a place in one of the shared pages.
    struct Copy {
        Upload own;
        PagePacker::Place place;
    };
    /// Where a batch's picture lies: texture coordinates are scaled and moved into it.
    struct Source {
        SDL_Texture* texture = nullptr;
        Vec2 uvScale{1, 1}, uvOffset{0, 0};
    };
    /// What one draw call shares.
    struct Draw {
        SDL_Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        glm::ivec2 clipMin{}, clipSize{};
        bool operator==(const Draw&) const = default;
    };

    void Handle(const SDL_Event& event, Engine& engine);
    void HandleKey(const SDL_Event& event);
    void ToggleFullScreen();
    void MovePointer(int x, int y);
    Source Uploaded(const std::shared_ptr<Texture>& texture);
    void UploadRows(Copy& copy, const Bitmap& pixels, int first, int second);
    void OpenPage(int page);
    /// Gathers the small pictures onto few pages, and lets go of the pages that nothing lies on any more.
    void TidyPages();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    DrawList drawList;
    /// The frame's draws, and for each of its batches the one that it needs.
    std::vector<Draw> draws;
    std::vector<int> keys;
    BatchGrouping grouping;
    /// Before the copies, which give their places back to it.
    PagePacker packer;
    std::vector<Upload> pages;
    /// Rows of a small picture with its border, on their way to its page.
    std::vector<Pixel> bordered;
    int framesSinceGathered = 0;
    DisplayCopies<Copy> uploads;
};

}  // namespace glintrove
