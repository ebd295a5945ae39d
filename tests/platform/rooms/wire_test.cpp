/*
 * Sends Call messages through EncodePacket and DecodePacket and checks that the values come back
 * unchanged, that vectors and rectangles have a fixed byte layout, and that malformed bytes are
 * refused. EncodeArguments wraps a list of values in a complete message packet, and EVERY_KIND is
 * the list that the round trip, truncation and damage tests share.
 */
#include "platform/rooms/wire.h"

#include <gmock/gmock.h>

#include <random>

namespace glintrove {
namespace {

using namespace std::string_literals;

std::string EncodeArguments(NetValues arguments) {
    return EncodePacket(packet::Message{MessageTarget::All, {1, "Call", std::move(arguments), 0}});
}

// Literals are typed on purpose: 2.0F and 0.1 differ in width, 1 << 40 does not fit into 32 bits,
// and the double list holds a whole number that must not come back as an integer.
const NetValues EVERY_KIND{
    {},
    true,
    int32_t{-7},
    int64_t{7},
    2.0F,
    0.1,
    "名前"s,
    NetVector3{1, -2, 3},
    NetRect{1, 2, 3, 4},
    std::vector<bool>{true, false},
    std::vector<int32_t>{},
    std::vector<int64_t>{int64_t{1} << 40},
    std::vector<double>{3},
    std::vector<std::string>{"", "b"},
    std::vector<NetRect>{{-1, 0, 5, 6}},
    std::map<std::string, int32_t>{{"a", 1}},
    std::map<int32_t, int32_t>{{4, 1}},
    std::map<std::string, double>{{"a", 1.5}},
};

TEST(Wire, ValuesKeepTheirTypes) {
    const auto decoded = DecodePacket(EncodeArguments(EVERY_KIND));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::get<packet::Message>(*decoded).message.arguments == EVERY_KIND);
}

TEST(Wire, CustomTypesAreBigEndianFloatsBehindTheirCode) {
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one. As a
    // big-endian float, 0.25 is 3E 80 00 00.
    EXPECT_THAT(EncodeArguments({NetRect{0.25F, 0.5F, 0.125F, 0.0625F}}),
                testing::HasSubstr("R\x3E\x80\0\0\x3F\0\0\0\x3E\0\0\0\x3D\x80\0\0"s));
    EXPECT_THAT(EncodeArguments({NetVector3{1, 2, -2}}), testing::HasSubstr("V\x3F\x80\0\0\x40\0\0\0\xC0\0\0\0"s));
}

TEST(Wire, RefusesAnythingButOneWholePacket) {
    const std::string good = EncodeArguments(EVERY_KIND);
    // Stops one short of the full size, so each proper prefix is tried, the empty one included.
    for (size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(DecodePacket(good.substr(0, length)));
    EXPECT_FALSE(DecodePacket(good + "x"));
    EXPECT_FALSE(DecodePacket("\x92\x7f\x90")) << "unknown kind";
    EXPECT_FALSE(DecodePacket("\xdd\xff\xff\xff\xff")) << "announces four billion elements";
    EXPECT_FALSE(DecodePacket(std::string(100'000, '\x91'))) << "endless nesting";
}

TEST(Wire, WhatSurvivesDamageIsStillAPacket) {
    // The fixed seed gives the same 3000 damaged packets on each run.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = EncodeArguments(EVERY_KIND);
        bytes[random() % bytes.size()] = static_cast<char>(random());
        // A refusal is a fine outcome too; only what decodes has to encode into something that
        // decodes again.
        if (const auto decoded = DecodePacket(bytes)) {
            EXPECT_TRUE(DecodePacket(EncodePacket(*decoded)));
        }
    }
}

}  // namespace
}  // namespace glintrove
