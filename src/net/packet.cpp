/*
 * Turns packets into text frames and back. A frame is a type prefix followed by optional JSON; an
 * event's JSON is an array of its name and payload. Malformed frames decode to nullopt instead of
 * throwing.
 */
#include "net/packet.h"

#include <algorithm>
#include <array>
#include <utility>

namespace net {
namespace {

// In the order of Packet::Type.
constexpr std::array<std::string_view, 9> kPrefixes{"0", "1", "2", "3", "6", "40", "41", "42", "44"};

std::optional<Packet> DecodeEvent(std::string_view body) {
    // Skips leading digits: `17["move",1]` is parsed from the bracket on. With nothing but digits,
    // `min` turns npos into the size, so `substr` yields an empty text, not an exception.
    const std::size_t afterAcknowledgementId = std::min(body.find_first_not_of("0123456789"), body.size());
    const auto arguments = Json::TryParse(body.substr(afterAcknowledgementId));
    if (!arguments || !arguments->IsArray()) return std::nullopt;
    const auto& items = arguments->Items();
    if (items.empty() || !items[0].IsString()) return std::nullopt;
    // Items after the second are ignored.
    return Packet{Packet::Type::Event, items.size() > 1 ? items[1] : Json(), items[0].Text()};
}

}  // namespace

std::string Packet::Encode() const {
    if (type == Type::Event) return EncodeEvent(name, data);
    std::string frame(kPrefixes.at(static_cast<std::size_t>(type)));
    if (!data.IsNull()) data.DumpInto(frame);
    return frame;
}

// Written into one text, so that a long answer is copied nowhere on its way.
std::string Packet::EncodeEvent(std::string_view name, const Json& data) {
    std::string frame(kPrefixes.at(static_cast<std::size_t>(Type::Event)));
    frame += '[';
    Json(name).DumpInto(frame);
    // A null payload is left out, giving `["ready"]`, which `DecodeEvent` reads back as null.
    if (!data.IsNull()) {
        frame += ',';
        data.DumpInto(frame);
    }
    frame += ']';
    return frame;
}

std::optional<Packet> Packet::Decode(std::string_view frame) {
    // No prefix begins another, so at most one matches; its index is the type.
    const auto prefix = std::ranges::find_if(kPrefixes, [frame](auto known) { return frame.starts_with(known); });
    if (prefix == kPrefixes.end()) return std::nullopt;
    const auto type = static_cast<Type>(prefix - kPrefixes.begin());
    std::string_view body = frame.substr(prefix->size());
    if (body.starts_with("/,")) body.remove_prefix(2);

    if (type == Type::Event) return DecodeEvent(body);
    // Whatever follows a ping or pong is dropped unparsed.
    if (body.empty() || type == Type::Ping || type == Type::Pong) return Packet{type};
    auto data = Json::TryParse(body);
    if (!data) return std::nullopt;
    return Packet{type, std::move(*data)};
}

// `this->` reads the members, as the parameters are already moved from. `frame` must stay declared
// after both.
WrittenEvent::WrittenEvent(std::string name, Json payload)
    : name(std::move(name)), payload(std::move(payload)), frame(Packet::EncodeEvent(this->name, this->payload)) {}

}  // namespace net
