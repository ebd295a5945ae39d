#pragma once

#include <optional>

#include "platform/rooms/packets.h"

namespace glintrove {

/// The most that the service accepts in one packet.
constexpr size_t MAX_PACKET_BYTES = size_t{256} * 1024;

/// Either side gives a silent connection up after this long.
constexpr uint32_t SILENCE_TIMEOUT_MS = 4000;

/// Sent with a deliberate disconnect, which tells it from a time-out.
constexpr uint32_t GOODBYE = 1;

/// MessagePack: a packet or a value is [its kind, its content], and a structure the array of its fields.
std::string EncodePacket(const Packet& packet);

/// Nothing for bytes that are not exactly one well-formed packet.
std::optional<Packet> DecodePacket(std::string_view bytes);

/// The bytes that a value takes up in a packet.
size_t EncodedSize(const NetValue& value);
size_t EncodedSize(const NetValues& values);

}  // namespace glintrove
