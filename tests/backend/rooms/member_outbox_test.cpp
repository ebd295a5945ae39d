#include "backend/rooms/member_outbox.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "platform/rooms/wire.h"

namespace glintrove {
namespace {

using backend::MemberOutbox;

constexpr int32_t SELF = 1;

MemberOutbox::Bytes Encoded(const Packet& packet) {
    return std::make_shared<const std::string>(EncodePacket(packet));
}

void Write(MemberOutbox& outbox, int32_t sender, NetProperties changes) {
    const auto write = std::make_shared<const packet::SetRoomProperties>(std::move(changes), sender);
    outbox.AddWrite(write, Encoded(*write), SELF);
}

void Say(MemberOutbox& outbox, int32_t sender, const std::string& name) {
    outbox.Add(Encoded(packet::Message{MessageTarget::Others, {1, name, {}, sender}}), sender);
}

/// What the member is handed, a packet a line.
std::vector<std::string> Handed(MemberOutbox& outbox) {
    std::vector<std::string> lines;
    while (!outbox.IsEmpty()) {
        const Packet packet = DecodePacket(*outbox.Take()).value();
        if (const auto* write = std::get_if<packet::SetRoomProperties>(&packet)) {
            std::vector<std::string> changes;
            for (const auto& [key, value] : write->changes) {
                const auto* text = std::get_if<std::string>(&value);
                changes.push_back(text ? key + "=" + *text : key);
            }
            lines.push_back(fmt::format("{} wrote {}", write->sender, fmt::join(changes, " ")));
        } else if (const auto* message = std::get_if<packet::Message>(&packet)) {
            lines.push_back(fmt::format("{} said {}", message->message.sender, message->message.name));
        } else if (const auto* arrival = std::get_if<packet::PlayerJoined>(&packet)) {
            lines.push_back(fmt::format("{} came{}", arrival->player.actor, arrival->player.isInactive ? " away" : ""));
        } else if (const auto* departure = std::get_if<packet::PlayerLeft>(&packet)) {
            lines.push_back(fmt::format("{} {}", departure->actor, departure->keepsPlace ? "went away" : "left"));
        }
    }
    EXPECT_EQ(outbox.Size(), 0U);
    return lines;
}

TEST(MemberOutbox, AMemberIsHandedTheNewestValueOfEachKeyWhereItWasWrittenAndTheRestInOrder) {
    MemberOutbox outbox;
    Write(outbox, 2, {{"log", "a"}});
    Say(outbox, 2, "found");
    Write(outbox, 2, {{"log", "b"}, {"score", "1"}});
    Write(outbox, 3, {{"score", "2"}});
    Say(outbox, 3, "tap");
    Write(outbox, 2, {{"log", "c"}});
    const size_t waiting = outbox.Size();
    EXPECT_EQ(Handed(outbox),
              (std::vector<std::string>{"2 said found", "3 wrote score=2", "3 said tap", "2 wrote log=c"}));
    EXPECT_GT(waiting, 0U);

    // What was handed is replaced no more.
    Write(outbox, 2, {{"log", "d"}});
    ASSERT_FALSE(outbox.IsEmpty());
    outbox.Take();
    Write(outbox, 2, {{"log", "e"}});
    EXPECT_EQ(Handed(outbox), std::vector<std::string>{"2 wrote log=e"});
}

TEST(MemberOutbox, WhatWaitsOfARewrittenRecordStaysItsNewestValue) {
    MemberOutbox outbox;
    for (int event = 1; event <= 1000; ++event) Write(outbox, 2, {{"log", std::string(event * 100, 'e')}});
    EXPECT_LT(outbox.Size(), 100'100U);
    EXPECT_EQ(Handed(outbox).size(), 1U);
}

TEST(MemberOutbox, EachOwnWriteComesBackInItsPlaceWithoutItsValueAndIsNeverReplaced) {
    MemberOutbox outbox;
    Write(outbox, 2, {{"flag", "a"}});
    Write(outbox, SELF, {{"flag", "b"}, {"log", std::string(10'000, 'l')}});
    Write(outbox, 2, {{"flag", "c"}});
    Write(outbox, SELF, {{"flag", "d"}});
    Say(outbox, 2, "found");
    EXPECT_LT(outbox.Size(), 1000U);
    EXPECT_EQ(Handed(outbox), (std::vector<std::string>{"1 wrote flag log", "1 wrote flag", "2 said found"}));
}

TEST(MemberOutbox, APlayersArrivalsAndDeparturesComeDownToWhatTheyChange) {
    enum Step { NewArrival, Return, Leave, GoAway, HandOnMastership, Speak, Hand };
    const struct {
        std::vector<Step> steps;
        std::vector<std::string> handed;
    } cases[] = {
        {{NewArrival, Leave}, {}},
        {{NewArrival, Leave, NewArrival, Leave, NewArrival}, {"5 came"}},
        {{NewArrival, GoAway}, {"5 came", "5 went away"}},
        {{NewArrival, GoAway, Return}, {"5 came"}},
        {{NewArrival, GoAway, Leave}, {}},
        {{GoAway, Return, GoAway}, {"5 went away"}},
        {{Return, Leave}, {"5 left"}},
        {{GoAway, Return}, {"5 came"}},
        // What the player said, it said while there; the next master is told as it came about.
        {{NewArrival, Speak, Leave}, {"5 came", "5 said hi", "5 left"}},
        {{HandOnMastership, Return}, {"5 went away", "5 came"}},
        {{NewArrival, Hand, Leave}, {"5 came", "5 left"}},
    };
    constexpr int32_t ACTOR = 5;
    for (size_t index = 0; index < std::size(cases); ++index) {
        MemberOutbox outbox;
        std::vector<std::string> all;
        for (const Step step : cases[index].steps) {
            const RoomPlayer player{ACTOR, "user", "nick", false, {}};
            switch (step) {
                case NewArrival:
                case Return: outbox.AddArrival({player}, Encoded(packet::PlayerJoined{player}), step == Return); break;
                case Leave:
                case GoAway:
                case HandOnMastership: {
                    const packet::PlayerLeft departure{ACTOR, step != Leave, step == HandOnMastership ? 2 : 1};
                    outbox.AddDeparture(departure, Encoded(departure), step == HandOnMastership);
                    break;
                }
                case Speak: Say(outbox, ACTOR, "hi"); break;
                case Hand: std::ranges::copy(Handed(outbox), std::back_inserter(all)); break;
            }
        }
        std::ranges::copy(Handed(outbox), std::back_inserter(all));
        EXPECT_EQ(all, cases[index].handed) << "case " << index;
    }
}

}  // namespace
}  // namespace glintrove
