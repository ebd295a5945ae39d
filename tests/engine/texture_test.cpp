#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "engine/window/display_copies.h"
#include "engine/window/page_packer.h"

namespace glintrove {
namespace {

/// No two rows alike, and larger than a picture that stays decoded.
Bitmap Striped(int side) {
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) picture.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
    }
    return picture;
}

/// Gives `picture`, counting the calls.
struct CountingDecoder {
    Texture::Decode Decode() {
        return [this] {
            ++calls;
            return std::optional(picture);
        };
    }

    Bitmap picture = Striped(300);
    int calls = 0;
};

TEST(PictureKeeping, OnlyAPictureThatCanBeDecodedAgainLetsGoAndThenKeepsWhatItRereads) {
    CountingDecoder decoder;
    Texture plain(decoder.picture), decodable(decoder.picture, decoder.Decode());
    plain.LetGoOfPixels();
    decodable.LetGoOfPixels();
    EXPECT_EQ(plain.Pixels().Pixels(), decoder.picture.Pixels());
    EXPECT_EQ(decodable.Size(), decoder.picture.Size());
    EXPECT_EQ(decoder.calls, 0);

    EXPECT_EQ(decodable.Pixels().Pixels(), decoder.picture.Pixels());
    decodable.LetGoOfPixels();
    EXPECT_EQ(decodable.Pixels().At(299, 0), (Pixel{43, 0, 7, 255}));
    EXPECT_EQ(decoder.calls, 1);

    Texture edited(decoder.picture, decoder.Decode());
    edited.Edit().At(0, 0) = {1, 2, 3, 4};
    edited.LetGoOfPixels();
    EXPECT_EQ(edited.Pixels().At(0, 0), (Pixel{1, 2, 3, 4}));
    EXPECT_EQ(decoder.calls, 1);
}

TEST(PictureKeeping, ReducedAndFilteredCopiesAreDecodedAgainFromTheirPicture) {
    CountingDecoder decoder;
    Texture picture(decoder.picture, decoder.Decode());
    const std::shared_ptr<Texture> half = picture.Reduced(), grey = picture.Filtered(PictureFilter::Grey);
    half->LetGoOfPixels();
    grey->LetGoOfPixels();
    picture.LetGoOfPixels();
    EXPECT_EQ(half->Pixels().Pixels(), decoder.picture.Halved().Pixels());
    EXPECT_EQ(grey->Pixels().Pixels(), ApplyFilter(decoder.picture, PictureFilter::Grey).Pixels());
    EXPECT_EQ(decoder.calls, 2);
}

TEST(PictureKeeping, CopyingAPictureThatLetGoAgainForTheDisplayOrForASmallerCopyDoesNotMakeItKeepItsPixels) {
    CountingDecoder decoder;
    Texture picture(decoder.picture, decoder.Decode());
    picture.LetGoOfPixels();
    Bitmap copied;
    picture.ReadOnce([&](const Bitmap& pixels) { copied = pixels; });
    EXPECT_EQ(copied.Pixels(), decoder.picture.Pixels());
    const std::shared_ptr<Texture> half = picture.Reduced(), grey = picture.Filtered(PictureFilter::Grey);
    EXPECT_EQ(half->Pixels().Pixels(), decoder.picture.Halved().Pixels());
    EXPECT_EQ(grey->Pixels().Pixels(), ApplyFilter(decoder.picture, PictureFilter::Grey).Pixels());
    EXPECT_EQ(decoder.calls, 3);
    // Each of the three decoded for its own use, and nothing kept the pixels: the next reader decodes them again.
    picture.Pixels();
    EXPECT_EQ(decoder.calls, 4);

    // One that holds its pixels reads them as they are.
    picture.ReadOnce([&](const Bitmap& pixels) { copied = pixels; });
    EXPECT_EQ(decoder.calls, 4);
}

TEST(PictureKeeping, APictureDrawnReducedForASecondLetsGo) {
    CountingDecoder decoder;
    Texture picture(decoder.picture, decoder.Decode());
    for (int64_t frame = 0; frame < FRAMES_PER_SECOND - 1; ++frame) {
        picture.DrawnReduced(frame);
        picture.DrawnReduced(frame);
    }
    picture.Pixels();
    EXPECT_EQ(decoder.calls, 0);
    picture.DrawnReduced(FRAMES_PER_SECOND);
    picture.Pixels();
    EXPECT_EQ(decoder.calls, 1);
}

TEST(PictureKeeping, TheCachedRuleKeepsOnlySmallPicturesAndABundlesPictureOutlivesItsBundle) {
    CountingDecoder large, small{.picture = Striped(256)};
    CachedTexture largeSlot, smallSlot;
    for (auto [decoder, slot, isKept] : {std::tuple(&large, &largeSlot, false), std::tuple(&small, &smallSlot, true)}) {
        std::weak_ptr<Texture> held;
        {
            const std::shared_ptr<Texture> texture = slot->Get(decoder->Decode());
            held = texture;
            // Either lets go of its pixels once the display has its copy, and decodes them again when they are read.
            texture->LetGoOfPixels();
            EXPECT_EQ(texture->Pixels().Pixels(), decoder->picture.Pixels());
            EXPECT_EQ(decoder->calls, 2);
        }
        // Held by nothing else, only the small one stays in its slot.
        EXPECT_EQ(held.expired(), !isKept);
        slot->Get(decoder->Decode());
        EXPECT_EQ(decoder->calls, isKept ? 2 : 3);
    }

    AssetBundlePtr bundle = AssetBundle::Open("art", PackZip({{"wall.png", large.picture.EncodePng()}}));
    const Texture::Decode decode = bundle->PictureDecoder("Wall");
    bundle.reset();
    EXPECT_EQ(decode()->Pixels(), large.picture.Pixels());
}

TEST(PictureKeeping, ADecodedPngGivesItsHiddenPixelsTheColourOfAVisibleNeighbour) {
    constexpr Pixel HIDDEN{9, 9, 9, 0};
    constexpr Pixel LEFT{200, 0, 0, 255}, RIGHT{0, 200, 0, 255}, BELOW{0, 0, 200, 128}, ABOVE{200, 200, 0, 1};
    struct Case {
        std::vector<std::pair<glm::ivec2, Pixel>> visible;
        Pixel centre;
    };
    const std::vector<Case> cases = {
        {{}, HIDDEN},
        {{{{0, 1}, LEFT}}, {200, 0, 0, 0}},
        {{{{0, 1}, LEFT}, {{2, 1}, RIGHT}}, {0, 200, 0, 0}},
        {{{{2, 1}, RIGHT}, {{1, 0}, BELOW}}, {0, 0, 200, 0}},
        {{{{0, 1}, LEFT}, {{1, 0}, BELOW}, {{1, 2}, ABOVE}}, {200, 200, 0, 0}},
    };
    for (const Case& test : cases) {
        Bitmap picture(3, 3, HIDDEN);
        for (const auto& [at, pixel] : test.visible) picture.At(at.x, at.y) = pixel;
        const std::optional<Bitmap> decoded = Bitmap::Decode(picture.EncodePng());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->At(1, 1), test.centre) << test.visible.size() << " visible";
        for (const auto& [at, pixel] : test.visible) EXPECT_EQ(decoded->At(at.x, at.y), pixel);
    }
}

TEST(PictureKeeping, NoiseOverAnOpaquePictureIsTheSameForEveryPictureOfItsSize) {
    EXPECT_EQ(ApplyFilter(Striped(40), PictureFilter::Noise).Pixels(),
              ApplyFilter(Bitmap(40, 40, {0, 0, 0, 255}), PictureFilter::Noise).Pixels());
}

TEST(PictureKeeping, TheDisplayLetsGoOfTheCopyOfATextureUndrawnForTwoSecondsAndOfOneThatIsGone) {
    constexpr int64_t UNDRAWN = DisplayCopies<int>::FRAMES_UNDRAWN;
    ASSERT_EQ(UNDRAWN, 2 * FRAMES_PER_SECOND);
    DisplayCopies<int> copies;
    const auto drawn = std::make_shared<Texture>(Bitmap(4, 4)), resting = std::make_shared<Texture>(Bitmap(4, 4));
    auto gone = std::make_shared<Texture>(Bitmap(4, 4));
    copies[drawn] = copies[resting] = copies[gone] = 1;
    copies.EndFrame();

    gone.reset();
    for (int64_t frame = 1; frame < UNDRAWN; ++frame) {
        EXPECT_EQ(copies[drawn], 1);
        copies.EndFrame();
    }
    // The last frame in which the resting one had been drawn is now that long ago; the one that is gone went at once.
    EXPECT_EQ(copies.Size(), 2U);
    EXPECT_EQ(copies[drawn], 1);
    copies.EndFrame();
    EXPECT_EQ(copies.Size(), 1U);

    // Drawn again, it starts from no copy, and keeps the new one as long as it is drawn.
    EXPECT_EQ(copies[resting], 0);
    copies[resting] = 2;
    copies.EndFrame();
    EXPECT_EQ(copies[resting], 2);
    EXPECT_EQ(copies[drawn], 1);
}

TEST(DisplayPages, PlacesLieApartInTheirPageAndWhatIsGivenBackIsTakenAgainOnThePagesInUse) {
    constexpr int SIDE = 128;
    PagePacker packer(SIDE);
    EXPECT_FALSE(packer.Take({SIDE + 1, 4}));

    struct Taken {
        PagePacker::Place place;
        glm::ivec2 size;
    };
    std::vector<Taken> taken;
    for (int i = 0; i < 60; ++i) {
        const glm::ivec2 size(6 + i * 37 % 50, 4 + i * 23 % 40);
        taken.push_back({packer.Take(size), size});
        ASSERT_TRUE(taken.back().place) << i;
    }
    const auto box = [](const Taken& one) { return Rect::Between(one.place.Corner(), one.place.Corner() + one.size); };
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(box(taken[i]).Intersection(Rect{0, 0, SIDE, SIDE}), box(taken[i])) << i;
        for (size_t j = 0; j < i; ++j) {
            if (taken[i].place.Page() == taken[j].place.Page()) {
                EXPECT_FALSE(box(taken[i]).Overlaps(box(taken[j]))) << i << " and " << j;
            }
        }
    }
    const int pages = packer.PageCount();
    ASSERT_GE(pages, 3);

    // The first page given back whole: a small rectangle goes into a gap on a page still in use, and what was given
    // back is taken again without a new page.
    std::vector<glm::ivec2> given;
    for (Taken& one : taken) {
        if (one.place.Page() == 0) given.push_back(one.size), one.place = {};
    }
    EXPECT_TRUE(packer.IsEmpty(0));
    EXPECT_EQ(packer.UsedArea(0), 0);
    EXPECT_NE(packer.Take({2, 2}).Page(), 0);
    for (const glm::ivec2& size : given) taken.push_back({packer.Take(size), size});
    EXPECT_EQ(packer.PageCount(), pages);

    taken.clear();
    for (int page = 0; page < packer.PageCount(); ++page) EXPECT_TRUE(packer.IsEmpty(page)) << page;
    EXPECT_EQ(packer.Take({SIDE, SIDE}).Corner(), glm::ivec2(0, 0));
    EXPECT_NE(packer.Take({SIDE, SIDE}, 0).Page(), 0);
}

/// A quad of one picture, over the rectangle.
void AddQuad(DrawList& list, const std::shared_ptr<Texture>& texture, const Rect& rect) {
    const int first = static_cast<int>(list.vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        list.vertices.push_back({rect.At(corner), {255, 255, 255, 255}, corner});
    list.batches.push_back(
        {texture, Blend::Normal, {0, 0, 64, 32}, first, 4, static_cast<int>(list.indices.size()), 6});
    list.indices.insert(list.indices.end(), {0, 1, 2, 0, 2, 3});
}

TEST(DisplayPages, BatchesOfOnePictureJoinAcrossWhatTheyDoNotOverlapAndDrawTheSame) {
    const auto frame = std::make_shared<Texture>(Bitmap(4, 4, {200, 40, 40, 255}));
    const auto mark = std::make_shared<Texture>(Bitmap(2, 2, {40, 200, 40, 128}));
    // Four buttons in a row, each a frame with a mark half over it; then a frame over the first mark, which must stay
    // above it.
    DrawList list;
    for (int button = 0; button < 4; ++button) {
        AddQuad(list, frame, {16.0F * button, 4, 12, 12});
        AddQuad(list, mark, {16.0F * button + 6, 10, 8, 8});
    }
    AddQuad(list, frame, {4, 12, 6, 6});
    std::vector<int> keys;
    for (const DrawList::Batch& batch : list.batches) keys.push_back(batch.texture == frame ? 0 : 1);

    BatchGrouping grouping;
    const DrawList& grouped = grouping.Group(list, keys);
    ASSERT_EQ(grouped.batches.size(), 3U);
    EXPECT_EQ(grouping.KeyOf(0), 0);
    EXPECT_EQ(grouping.KeyOf(1), 1);
    EXPECT_EQ(grouping.KeyOf(2), 0);
    EXPECT_EQ(Rasterize(grouped, 64, 32).Pixels(), Rasterize(list, 64, 32).Pixels());

    // A batch with no key is left out.
    keys[1] = -1;
    EXPECT_EQ(grouping.Group(list, keys).indices.size(), list.indices.size() - 6);
}

}  // namespace
}  // namespace glintrove
