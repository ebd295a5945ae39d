/*
 * Reads and writes small Record types to pin down how JSON values are converted to their fields.
 * Each type lists its names and fields in Members(), and that one list serves both directions, so
 * its order is also the order of the written text.
 */
#include "core/json/record.h"

#include <gtest/gtest.h>

#include "core/json/json.h"
#include "engine/math.h"

namespace glintrove {
namespace {

struct Prize : Record {
    std::string id;
    int32_t qty = 0;

    MemberList Members() override { return {{"id", id}, {"qty", qty}}; }
};

struct Box : Record {
    int64_t serial = 0;
    double weight = 0;
    // The default is an empty text, not an absent one, so an untouched note is written as "" and
    // becomes null after a reset.
    std::optional<std::string> note = "";
    Prize top;
    std::vector<Prize> prizes;
    std::vector<std::string> tags;

    MemberList Members() override {
        return {{"serial", serial}, {"weight", weight}, {"note", note},
                {"top", top},       {"prizes", prizes}, {"tags", tags}};
    }
};

TEST(Record, ReadsThroughTextAndWritesEveryMemberInOrder) {
    Box box;
    // Numbers turn into texts and texts into numbers, blanks and a plus sign included. The serial
    // is 2^53 + 1, which a double cannot hold, so it must not pass through one. The prize given as
    // 5 becomes a default Prize.
    box.FromSerializedData(
        "{\"tags\":[7,\"a\xff\"],\"prizes\":[{\"id\":12,\"qty\":3.0},5],\"weight\":\" +1.5 "
        "\",\"serial\":\"9007199254740993\"}");
    EXPECT_EQ(box.Serialize(), R"({"serial":9007199254740993,"weight":1.5,"note":"","top":{"id":"","qty":0},)"
                               R"("prizes":[{"id":"12","qty":3},{"id":"","qty":0}],"tags":["7","a\ufffd"]})");
    box.note.reset();
    EXPECT_TRUE(box.ToSerializedObject().Find("note")->IsNull());
}

TEST(Record, ASecondReadKeepsAbsentFieldsButReplacesListsAndChildren) {
    Box box;
    box.FromSerializedDataString(R"({"serial":4,"weight":2,"top":{"id":"a","qty":1},"tags":["x"]})");
    box.FromSerializedDataString("[]");
    EXPECT_EQ(box.tags.size(), 1u);

    // Serial (null) and weight (absent) keep their values. The new top starts from defaults, so
    // its id is empty again, and the absent tags are emptied.
    box.FromSerializedDataString(R"({"serial":null,"top":{"qty":2}})");
    EXPECT_EQ(box.Serialize(), R"({"serial":4,"weight":2,"note":"","top":{"id":"","qty":2},"prizes":[],"tags":[]})");
}

TEST(Record, ColoursAreHexadecimalTexts) {
    struct Paint : Record {
        std::vector<Color> colors;
        MemberList Members() override { return {{"colors", colors}}; }
    } paint;
    paint.FromSerializedData(R"({"colors":["#FF8000","#00000080"]})");
    EXPECT_EQ(paint.colors[0], Color::Hex(0xff8000));
    // Alpha is written only where it is not full, and digits come out in lower case.
    EXPECT_EQ(paint.Serialize(), R"({"colors":["#ff8000","#00000080"]})");
    EXPECT_THROW(paint.FromSerializedData(R"({"colors":["#ff80zz"]})"), JsonError);
}

TEST(Record, AMemberOfTheWrongKindFailsTheRead) {
    // The last quantity is one more than an int32_t can hold.
    for (const char* text : {R"({"serial":7.5})", R"({"serial":true})", R"({"serial":""})", R"({"weight":"nan"})",
                             R"({"tags":{}})", R"({"prizes":[{"qty":2147483648}]})"}) {
        EXPECT_THROW(Box().FromSerializedDataString(text), JsonError) << text;
    }
}

}  // namespace
}  // namespace glintrove
