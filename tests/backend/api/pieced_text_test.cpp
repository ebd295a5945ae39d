#include "backend/api/pieced_text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>

namespace glintrove::backend {
namespace {

TEST(PiecedText, KeepsItsOwnPiecesWhereTheyAreAsItGrowsAndMoves) {
    // Short pieces, which a string holds within itself, and a long one that lasts elsewhere.
    const std::string lasting(40'000, 'L');
    PiecedText text;
    std::string expected;
    for (int index = 0; index < 200; ++index) {
        const std::string piece = fmt::format("<{}>", index);
        text.Add(piece);
        expected += piece;
        if (index == 100) {
            text.AddLasting(lasting);
            expected += lasting;
        }
    }
    // As a reply takes it over.
    PiecedText moved(std::move(text));
    PiecedText kept = std::move(moved);
    ASSERT_EQ(kept.Size(), expected.size());
    EXPECT_EQ(kept.Joined(), expected);
    // Read out in pieces that do not fall on its own, as a peer takes it.
    std::string copied;
    std::array<char, 7> buffer{};
    for (size_t got = 0; (got = kept.Copy(copied.size(), buffer.data(), buffer.size())) > 0;)
        copied.append(buffer.data(), got);
    EXPECT_EQ(copied, expected);
}

}  // namespace
}  // namespace glintrove::backend
