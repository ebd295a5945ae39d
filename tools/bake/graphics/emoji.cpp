/*
 * Draws an emoji with a colour font installed on the system and cuts the glyph to a fixed square.
 * The font is opened once and shared by the threads that bake, so drawing holds a lock, while the
 * checks and the crop work on a separate bitmap.
 */
#include "bake/graphics/emoji.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <mutex>

#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The only size at which the font holds its pictures.
constexpr int FONT_SIZE = 109;

/// The font, which only one thread may use at a time.
class EmojiFont {
public:
    EmojiFont() {
        // If `TTF_Init` fails the font stays null, so one test covers both failures.
        if (TTF_Init() == 0) font = TTF_OpenFont(FONT_FILE, FONT_SIZE);
        if (!font) Fail("cannot open {}: {}", FONT_FILE, TTF_GetError());
    }
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;
    ~EmojiFont() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    Bitmap Render(const std::string& text) const {
        const std::scoped_lock lock(mutex);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderUTF8_Blended(font, text.c_str(), {0, 0, 0, SDL_ALPHA_OPAQUE}), SDL_FreeSurface);
        // The empty bitmap has width 0, which `EmojiBitmap` rejects with a message that names the
        // text.
        if (!surface) return {};
        Bitmap bitmap(surface->w, surface->h);
        // `SDL_PIXELFORMAT_RGBA32` means the byte order r, g, b, a on any machine, which is the
        // layout of `Pixel`.
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
        return bitmap;
    }

private:
    mutable std::mutex mutex;
    TTF_Font* font = nullptr;
};

}  // namespace

Bitmap EmojiBitmap(const std::string& emoji) {
    // Built at the first call; if that throws, the next call tries again.
    static const EmojiFont FONT;
    const Bitmap glyph = FONT.Render(emoji);
    // Two glyphs side by side reach the upper width limit of 256, and a blank result has no
    // visible area.
    if (glyph.width < EMOJI_SIZE || glyph.height < EMOJI_SIZE || glyph.width >= 2 * EMOJI_SIZE ||
        glyph.VisibleArea().width == 0) {
        Fail("\"{}\" is not one emoji of the Noto font", emoji);
    }
    // A glyph 136 wide loses 4 columns on each side.
    return glyph.Crop({(glyph.width - EMOJI_SIZE) / 2, (glyph.height - EMOJI_SIZE) / 2, EMOJI_SIZE, EMOJI_SIZE});
}

}  // namespace glintrove::bake
