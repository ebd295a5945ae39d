/*
 * Turns packets into MessagePack bytes and back. Fields gives a structure's members as a tuple of
 * references, and Writer and Reader both walk that tuple, so the two directions agree on the
 * order. Overloads chosen by type recurse from the packet's variant down to the scalars. Decoding
 * first unpacks the bytes into a tree of objects under size limits, then Reader copies the tree
 * into typed values; a mismatch in either stage throws, which DecodePacket turns into an empty
 * result.
 */
#include "platform/rooms/wire.h"

#include <msgpack.hpp>

#include <array>
#include <bit>
#include <tuple>

namespace glintrove {
namespace {

// MessagePack leaves extension types 0 to 127 to the application; 'V' is 86 and 'R' is 82. Both
// ends must use the same codes, since ReadFloats refuses any other.
constexpr int8_t VECTOR_TYPE_CODE = 'V';
constexpr int8_t RECT_TYPE_CODE = 'R';
// Bounds the nesting of what is unpacked, and with it how deep Reader recurses. A variant costs
// one level for its pair, besides the levels of its content.
constexpr size_t MAX_DEPTH = 16;
constexpr size_t MAX_ELEMENTS = 8192;

// Ignores const, so that one Fields overload takes both the const value being written and the
// mutable one being read.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// The order here is the order on the wire, and Reader demands the exact count, so adding, removing
// or moving a field changes the format for both ends. A RoomPlayer is an array of five.
auto Fields(Is<RoomPlayer> auto& s) {
    return std::tie(s.actor, s.userId, s.nickName, s.isInactive, s.properties);
}
auto Fields(Is<NetObject> auto& s) {
    return std::tie(s.viewId, s.owner, s.templateName, s.state);
}
auto Fields(Is<NetMessage> auto& s) {
    return std::tie(s.viewId, s.name, s.arguments, s.sender);
}
auto Fields(Is<RoomOptions> auto& s) {
    return std::tie(s.lobby, s.isVisible, s.isOpen, s.maxPlayers, s.playerTtlMs, s.lobbyProperties);
}
auto Fields(Is<RoomState> auto& s) {
    return std::tie(s.name, s.options, s.properties, s.players, s.objects, s.masterActor, s.scene);
}
// With no fields the content becomes an empty array, so a variant that holds nothing is still a
// pair.
auto Fields(Is<std::monostate> auto&) {
    return std::tie();
}
auto Fields(Is<packet::Hello> auto& s) {
    return std::tie(s.appId, s.gameVersion, s.userId, s.nickName, s.ticket);
}
auto Fields(Is<packet::Welcome> auto& s) {
    return std::tie(s.serviceTime);
}
auto Fields(Is<packet::CreateRoom> auto& s) {
    return std::tie(s.name, s.options, s.properties);
}
auto Fields(Is<packet::JoinRoom> auto& s) {
    return std::tie(s.name);
}
auto Fields(Is<packet::JoinRandomRoom> auto& s) {
    return std::tie(s.lobby, s.filter, s.maxPlayers);
}
auto Fields(Is<packet::Joined> auto& s) {
    return std::tie(s.actor, s.room);
}
auto Fields(Is<packet::JoinFailed> auto& s) {
    return std::tie(s.kind, s.error);
}
auto Fields(Is<packet::LeaveRoom> auto&) {
    return std::tie();
}
auto Fields(Is<packet::PlayerJoined> auto& s) {
    return std::tie(s.player);
}
auto Fields(Is<packet::PlayerLeft> auto& s) {
    return std::tie(s.actor, s.keepsPlace, s.masterActor);
}
auto Fields(Is<packet::SetRoomProperties> auto& s) {
    return std::tie(s.changes, s.sender);
}
auto Fields(Is<packet::SetPlayerProperties> auto& s) {
    return std::tie(s.changes, s.sender);
}
auto Fields(Is<packet::SetRoomAccess> auto& s) {
    return std::tie(s.isVisible, s.isOpen);
}
auto Fields(Is<packet::Message> auto& s) {
    return std::tie(s.target, s.message);
}
auto Fields(Is<packet::Instantiate> auto& s) {
    return std::tie(s.object);
}
auto Fields(Is<packet::Destroy> auto& s) {
    return std::tie(s.viewId);
}
auto Fields(Is<packet::TransferOwnership> auto& s) {
    return std::tie(s.viewId, s.owner);
}
auto Fields(Is<packet::SetObjectState> auto& s) {
    return std::tie(s.viewId, s.state);
}
auto Fields(Is<packet::LoadScene> auto& s) {
    return std::tie(s.scene);
}
auto Fields(Is<packet::CloseConnection> auto& s) {
    return std::tie(s.actor);
}

// Holds for a type with a Fields overload above; a new kind of packet needs one before it can be
// written or read.
template <class T>
concept Structure = requires(T& value) {
    Fields(value);
};

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

// Appends each value to one growing buffer that is never cleared, so each encoding takes a fresh
// Writer.
class Writer {
public:
    std::string Bytes() const { return {buffer.data(), buffer.size()}; }
    size_t Size() const { return buffer.size(); }

    void Write(const Scalar auto& value) { packer.pack(value); }
    void Write(Enumeration auto value) { packer.pack(static_cast<int32_t>(value)); }
    void Write(const NetVector3& v) { WriteFloats(VECTOR_TYPE_CODE, {v.x, v.y, v.z}); }
    void Write(const NetRect& r) { WriteFloats(RECT_TYPE_CODE, {r.xMin, r.yMin, r.width, r.height}); }

    void Write(const Structure auto& value) {
        std::apply(
            [this](const auto&... fields) {
                // The header announces the count, then the comma fold writes the fields from left
                // to right. PlayerLeft gives a header of three, then actor, keepsPlace and
                // masterActor.
                packer.pack_array(sizeof...(fields));
                (Write(fields), ...);
            },
            Fields(value));
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        packer.pack_array(static_cast<uint32_t>(list.size()));
        // The cast gives Write exactly a T, even for vector<bool>, whose elements come as values
        // and not as references.
        for (size_t i = 0; i < list.size(); ++i) Write(static_cast<const T&>(list[i]));
    }

    template <class Key, class Value, class Order>
    void Write(const std::map<Key, Value, Order>& map) {
        packer.pack_map(static_cast<uint32_t>(map.size()));
        for (const auto& [key, value] : map) {
            Write(key);
            Write(value);
        }
    }

    template <class... Kinds>
    void Write(const std::variant<Kinds...>& variant) {
        packer.pack_array(2);
        // The kind is the alternative's position in the variant. Inserting or reordering
        // alternatives changes what the numbers mean to the other end, while appending one leaves
        // the older numbers alone.
        packer.pack(variant.index());
        std::visit([this](const auto& content) { this->Write(content); }, variant);
    }

private:
    void WriteFloats(int8_t typeCode, std::initializer_list<float> values) {
        std::string payload;
        for (const float value : values) {
            const auto bits = std::bit_cast<uint32_t>(value);
            // Most significant byte first, whatever the machine's own order: 1.0f has the bits
            // 0x3F800000 and becomes 3F 80 00 00.
            for (int shift = 24; shift >= 0; shift -= 8) payload += static_cast<char>(bits >> shift);
        }
        packer.pack_ext(payload.size(), typeCode);
        packer.pack_ext_body(payload.data(), static_cast<uint32_t>(payload.size()));
    }

    // Must be declared before packer, which keeps a reference to it.
    msgpack::sbuffer buffer{256};
    msgpack::packer<msgpack::sbuffer> packer{buffer};
};

/// Every mismatch throws msgpack::type_error.
struct Reader {
    using Object = msgpack::object;

    // The conversion checks kind and range: text for a number throws, and so does 3000000000 for
    // an int32_t.
    static void Read(const Object& from, Scalar auto& value) { from.convert(value); }

    template <Enumeration T>
    static void Read(const Object& from, T& value) {
        value = static_cast<T>(from.as<int32_t>());
    }

    static void Read(const Object& from, NetVector3& vector) {
        const auto v = ReadFloats<3>(from, VECTOR_TYPE_CODE);
        vector = {v[0], v[1], v[2]};
    }

    static void Read(const Object& from, NetRect& rect) {
        const auto v = ReadFloats<4>(from, RECT_TYPE_CODE);
        rect = {v[0], v[1], v[2], v[3]};
    }

    static void Read(const Object& from, Structure auto& value) {
        std::apply(
            [&](auto&... fields) {
                // Has to come before the fold, which reads one element per field without looking
                // at the size again and would run past the end of a shorter array.
                Require(from.type == msgpack::type::ARRAY && from.via.array.size == sizeof...(fields));
                [[maybe_unused]] const Object* next = from.via.array.ptr;
                (Read(*next++, fields), ...);
            },
            Fields(value));
    }

    template <class T>
    static void Read(const Object& from, std::vector<T>& list) {
        Require(from.type == msgpack::type::ARRAY);
        // Appends to what the list already holds, so it relies on being given a fresh value.
        for (uint32_t i = 0; i < from.via.array.size; ++i) list.push_back(As<T>(from.via.array.ptr[i]));
    }

    template <class Key, class Value, class Order>
    static void Read(const Object& from, std::map<Key, Value, Order>& map) {
        Require(from.type == msgpack::type::MAP);
        for (uint32_t i = 0; i < from.via.map.size; ++i) {
            // When a key comes twice, the later value wins.
            map.insert_or_assign(As<Key>(from.via.map.ptr[i].key), As<Value>(from.via.map.ptr[i].val));
        }
    }

    template <class... Kinds>
    static void Read(const Object& from, std::variant<Kinds...>& variant) {
        Require(from.type == msgpack::type::ARRAY && from.via.array.size == 2);
        const auto kind = from.via.array.ptr[0].as<size_t>();
        // A kind past the last alternative would match nothing in the fold below and leave the
        // variant as it was.
        Require(kind < sizeof...(Kinds));
        // The fold counts through the alternatives and builds only the one whose position equals
        // kind: for kind 2 it passes 0 and 1, then emplaces the third and reads into it.
        size_t index = 0;
        ((index++ == kind ? Read(from.via.array.ptr[1], variant.template emplace<Kinds>()) : void()), ...);
    }

    template <class T>
    static T As(const Object& from) {
        T value{};
        Read(from, value);
        return value;
    }

    template <size_t Count>
    static std::array<float, Count> ReadFloats(const Object& from, int8_t typeCode) {
        // The size must be exact, 12 bytes for three floats or 16 for four, since the loops below
        // take that many unchecked.
        Require(from.type == msgpack::type::EXT && from.via.ext.type() == typeCode &&
                from.via.ext.size == Count * sizeof(float));
        std::array<float, Count> values{};
        const char* next = from.via.ext.data();
        for (float& value : values) {
            uint32_t bits = 0;
            // Each byte pushes the earlier ones up by eight bits. The unsigned cast keeps a byte
            // of 0x80 or more from sign-extending over the bits already gathered.
            for (size_t i = 0; i < sizeof(float); ++i) bits = bits << 8 | static_cast<uint8_t>(*next++);
            value = std::bit_cast<float>(bits);
        }
        return values;
    }

    // Throws what msgpack's own conversions throw, so one handler in DecodePacket covers both.
    static void Require(bool condition) {
        if (!condition) throw msgpack::type_error();
    }
};

}  // namespace

std::string EncodePacket(const Packet& packet) {
    Writer writer;
    writer.Write(packet);
    return writer.Bytes();
}

// Encodes the whole value just to count its bytes, so the cost grows with the value.
size_t EncodedSize(const NetValue& value) {
    Writer writer;
    writer.Write(value);
    return writer.Size();
}

size_t EncodedSize(const NetValues& values) {
    Writer writer;
    writer.Write(values);
    return writer.Size();
}

std::optional<Packet> DecodePacket(std::string_view bytes) {
    // The unpacker allocates what a header announces, so announced sizes are bounded first.
    const size_t elements = std::min(bytes.size(), MAX_ELEMENTS);
    // An element takes at least one byte, so ten bytes can never hold an array of more than ten.
    // The limits apply to each array or map by itself; the zero is for binary data, which Writer
    // never produces.
    const msgpack::unpack_limit limit(elements, elements, bytes.size(), 0, bytes.size(), MAX_DEPTH);
    try {
        size_t offset = 0;
        // The handle owns the memory that the objects point into, so it must live until Reader has
        // copied everything out.
        const auto root = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
        // Unpacking stops after one object, so an offset short of the end means that something
        // follows the packet.
        if (offset != bytes.size()) return std::nullopt;
        return Reader::As<Packet>(root.get());
    } catch (const msgpack::unpack_error&) {
        return std::nullopt;
    } catch (const msgpack::type_error&) {
        return std::nullopt;
    }
}

}  // namespace glintrove
