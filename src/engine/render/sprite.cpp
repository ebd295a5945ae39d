/*
 * Makes sprites over a whole texture or by name from the built-in art. `BuiltInSprites` reads the
 * index of names and measures when it is constructed, and a picture is decoded only when its
 * sprite is loaded. `CachedTexture` then decides how long that picture stays.
 */
#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "engine/scene/shared.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace glintrove {
namespace {

class BuiltInSprites {
public:
    BuiltInSprites() {
        // Without an index file there are no names; a malformed one throws.
        const auto index = nlohmann::json::parse(ReadFile(folder / "index.json").value_or("{}"));
        for (const auto& [name, entry] : index.items()) {
            const auto pivot = entry.value("pivot", std::array{0.5F, 0.5F});
            const auto border = entry.value("border", std::array<float, 4>{});
            entries[name].sprite = {.pivot = {pivot[0], pivot[1]},
                                    .scale = entry.value("scale", 1.0F),
                                    .border = {border[0], border[1], border[2], border[3]}};
        }
    }

    bool Contains(const std::string& name) const { return entries.contains(name); }

    Sprite Load(const std::string& name) {
        const auto found = entries.find(name);
        if (found == entries.end()) return {};
        Entry& entry = found->second;
        // The texture is set on this copy alone. Stored in the entry, it would keep large pictures
        // alive for good.
        Sprite sprite = entry.sprite;
        // Captures the path by value, since the texture may call this again long after this
        // function returns.
        sprite.texture = entry.texture.Get(
            [file = folder / (name + ".png")] { return Bitmap::Decode(ReadFile(file).value_or("")); });
        if (!sprite.texture) return {};
        sprite.region = Rect::Between({}, sprite.texture->Size());
        return sprite;
    }

private:
    struct Entry {
        Sprite sprite;
        CachedTexture texture;
    };

    std::filesystem::path folder = ContentFolder() / "resources/art";
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace

Sprite Sprite::Of(std::shared_ptr<Texture> texture) {
    // Measured before the pointer is moved from on the next line.
    const Rect whole = texture ? Rect::Between({}, texture->Size()) : Rect{};
    return {std::move(texture), whole};
}

Sprite Sprite::Of(Bitmap bitmap) {
    return bitmap.Pixels().empty() ? Sprite{} : Of(std::make_shared<Texture>(std::move(bitmap)));
}

Sprite Sprite::Named(const std::string& name) {
    Sprite sprite = Shared<BuiltInSprites>().Load(name);
    if (!sprite && !name.empty()) Log::Error("There is no sprite \"{}\"", name);
    return sprite;
}

bool Sprite::Exists(const std::string& name) {
    // Looks in the index only and decodes nothing, so a listed name counts even when its picture
    // cannot be loaded.
    return Shared<BuiltInSprites>().Contains(name);
}

}  // namespace glintrove
