/*
 * Maps typed values to a tree of elements and back, choosing the form by type at compile time.
 * Serialize names the root with NameOf, fills it and prints it; Deserialize parses under the same
 * name and reads the tree into a default value. Fill calls Write, and Read calls ReadField, for
 * nested values, and these call back, so the recursion follows the structure of the types. Both
 * directions visit fields through VisitFields, so a new type needs a branch in Fill and in Read.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/iso_time.h"
#include "core/util/safe_int.h"

// Records as XML text, for the tables that the device keeps. A record names its fields with XML_FIELDS.
namespace xml {

// An element holds either a text or other elements.
struct Element {
    std::string name;
    std::string text;
    std::vector<Element> children;
    // Set when parsing. Print does not write it: an empty optional is left out instead.
    bool nil = false;  // stands for "no object"
};

std::string Print(const Element& root);
Element Parse(std::string_view text, std::string_view rootName);

// Takes the first name off the list that XML_FIELDS hands over.
std::string_view TakeName(std::string_view& names);

std::string FloatText(float number);
std::string EnumText(int value, std::span<const std::string_view> names);
std::int64_t WholeOf(const Element& element);
float FloatOf(const Element& element);
bool BoolOf(const Element& element);
int EnumOf(const Element& element, std::span<const std::string_view> names);
[[noreturn]] void Refuse(const Element& element);

// Met by a type that XML_FIELDS has given a kXmlName.
template <class T>
concept Record = requires {
    T::kXmlName;
};

// A type without a value_type simply fails the test. std::string has one but is not a vector, so
// it counts as text.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// Builds the name from the inside out: a vector of C_RageLevel is "ArrayOfC_RageLevel", a vector
// of ints "ArrayOfint". The names are part of the stored form, so changing them makes Parse reject
// texts that were kept before.
template <class T>
std::string NameOf() {
    if constexpr (Record<T>) {
        return T::kXmlName;
    } else if constexpr (List<T>) {
        return "ArrayOf" + NameOf<typename T::value_type>();
    } else {
        static_assert(std::same_as<T, int> || std::same_as<T, std::string>, "lists hold records, ints or texts");
        return std::same_as<T, int> ? "int" : "string";
    }
}

// Adds a new child for the value, whereas Fill writes into an element that exists already, such as
// the root.
template <class T>
void Write(Element& parent, std::string_view name, const T& value);

template <class T>
void Fill(Element& element, const T& value) {
    if constexpr (Record<T>) {
        // The comma fold runs from left to right, and each TakeName shortens the lambda's own copy
        // of the list, so every field meets its own name.
        value.VisitFields(
            [&](std::string_view names, const auto&... fields) { (Write(element, TakeName(names), fields), ...); });
    } else if constexpr (List<T>) {
        for (const auto& item : value) Write(element, NameOf<typename T::value_type>(), item);
    } else if constexpr (std::same_as<T, SafeInt>) {
        // The plain number is stored, not the masked one, inside a child of its own.
        Write(element, "Value", value.Get());
    } else if constexpr (std::same_as<T, DateTime>) {
        element.text = IsoTimeText(value);
    } else if constexpr (std::same_as<T, bool>) {
        // This branch must stand before the one for std::integral, which bool meets too; that one
        // would write 1 or 0.
        element.text = value ? "true" : "false";
    } else if constexpr (std::same_as<T, float>) {
        element.text = FloatText(value);
    } else if constexpr (std::is_enum_v<T>) {
        element.text = EnumText(static_cast<int>(value), EnumNames(value));
    } else if constexpr (std::integral<T>) {
        element.text = std::to_string(value);
    } else {
        element.text = value;
    }
}

template <class T>
void Write(Element& parent, std::string_view name, const T& value) {
    if constexpr (Optional<T>) {
        // An empty optional writes nothing, and reading a record without that child leaves the
        // field at its default.
        if (value) Write(parent, name, *value);
    } else {
        // The reference from emplace_back stays valid here, since Fill adds to the new child's
        // list and not to the parent's.
        Fill(parent.children.emplace_back(Element{std::string(name)}), value);
    }
}

template <class T>
void Read(const Element& element, T& value);

// A field that is absent keeps its default.
template <class T>
void ReadField(const Element& parent, std::string_view name, T& value) {
    // All children are looked at, so if a name occurs twice, the later one is read over the
    // earlier.
    for (const Element& child : parent.children) {
        if (child.name == name && !child.nil) Read(child, value);
    }
}

template <class T>
void Read(const Element& element, T& value) {
    if constexpr (Record<T>) {
        value.VisitFields(
            [&](std::string_view names, auto&... fields) { (ReadField(element, TakeName(names), fields), ...); });
    } else if constexpr (List<T>) {
        // Drops the items a default may have put there, or that an earlier element of the same
        // name added.
        value.clear();
        for (const Element& child : element.children) {
            if (child.name == NameOf<typename T::value_type>()) Read(child, value.emplace_back());
        }
    } else if constexpr (Optional<T>) {
        // ReadField has passed over absent and nil children by now, so there is an object to
        // create.
        Read(element, value.emplace());
    } else if constexpr (std::same_as<T, SafeInt>) {
        // Read into a plain int first; without a Value child the result is 0.
        int plain = 0;
        ReadField(element, "Value", plain);
        value = plain;
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ParseIsoTime(element.text);
    } else if constexpr (std::same_as<T, bool>) {
        value = BoolOf(element);
    } else if constexpr (std::same_as<T, float>) {
        value = FloatOf(element);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(EnumOf(element, EnumNames(value)));
    } else if constexpr (std::integral<T>) {
        // A number that does not fit the field is refused instead of wrapped: 40000 for a signed
        // 16-bit field throws.
        if (!std::in_range<T>(WholeOf(element))) Refuse(element);
        value = static_cast<T>(WholeOf(element));
    } else {
        value = element.text;
    }
}

}  // namespace xml

namespace TovLibrary {

// A record, or a vector of them, as XML text.
template <class T>
std::string Serialize(const T& value) {
    xml::Element root{xml::NameOf<T>()};
    xml::Fill(root, value);
    return xml::Print(root);
}

// None when the text says that it holds no object. Throws std::invalid_argument when it is not XML of this type.
template <class T>
std::optional<T> Deserialize(std::string_view text) {
    // The expected root name depends on T, so the text of another record type is rejected before
    // any field is read.
    const xml::Element root = xml::Parse(text, xml::NameOf<T>());
    if (root.nil) return std::nullopt;
    T value{};
    xml::Read(root, value);
    return value;
}

}  // namespace TovLibrary
