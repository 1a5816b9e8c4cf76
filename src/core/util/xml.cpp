/*
 * Converts between XML text and a tree of Element with pugixml, and single values between their
 * text and typed forms. Print and Parse each walk the whole tree recursively. The value readers
 * hand a text they cannot take to Refuse, which throws, so one bad value ends the whole read.
 */
#include "core/util/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/strings.h"

namespace xml {
namespace {

// No record nests anywhere near this deep; a damaged text must not exhaust the stack.
constexpr int kMaxDepth = 32;

pugi::xml_node Append(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const Element& child : element.children) Append(node, child);
    return node;
}

Element ElementOf(pugi::xml_node node, int depth) {
    // The root has depth 0, so 33 levels pass and an element at depth 33 throws.
    if (depth > kMaxDepth) throw std::invalid_argument("XML: nested too deep");
    // A missing xsi:nil attribute reads as false. The prefix is matched literally, not resolved
    // through its namespace.
    Element element{.name = node.name(), .text = node.text().get(), .nil = node.attribute("xsi:nil").as_bool()};
    for (const pugi::xml_node child : node.children()) {
        // Text nodes are children in pugixml too; their content is already in `text`.
        if (child.type() == pugi::node_element) element.children.push_back(ElementOf(child, depth + 1));
    }
    return element;
}

}  // namespace

std::string Print(const Element& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-16";  // a label only: the text is stored as a string
    pugi::xml_node node = Append(document, root);
    node.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    node.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";

    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

Element Parse(std::string_view text, std::string_view rootName) {
    pugi::xml_document document;
    // By default pugixml drops text made of whitespace alone. This option keeps it where it is the
    // sole content of an element, so a field of spaces survives, while the indentation between
    // elements is still dropped.
    const auto options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const auto result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) throw std::invalid_argument(fmt::format("XML: {}", result.description()));
    if (document.document_element().name() != rootName) {
        throw std::invalid_argument(fmt::format("XML: the root is not <{}>", rootName));
    }
    return ElementOf(document.document_element(), 0);
}

// From "Level, From, To" it returns "Level" and leaves "From, To". At the last name both searches
// find nothing, and the min turns that into removing the rest, which leaves the list empty.
std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

std::string FloatText(float number) {
    // fmt writes the shortest decimal that reads back as the same float, so 0.1f becomes "0.1".
    return fmt::format("{}", number);
}

// A value without a name, which a newer server may send, is kept as its number.
std::string EnumText(int value, std::span<const std::string_view> names) {
    const bool named = value >= 0 && value < std::ssize(names) && !names[value].empty();
    return named ? std::string(names[value]) : std::to_string(value);
}

int EnumOf(const Element& element, std::span<const std::string_view> names) {
    // Numbers come first and are not checked against the names, so a value that EnumText wrote as
    // a number reads back unchanged.
    if (const auto number = ParseInt(element.text)) return *number;
    const auto name = std::ranges::find(names, Trim(element.text));
    // An empty entry marks a value without a name. An empty text would match it, so that match is
    // refused.
    if (name == names.end() || name->empty()) Refuse(element);
    return static_cast<int>(name - names.begin());
}

std::int64_t WholeOf(const Element& element) {
    const std::string text = Trim(element.text);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end is compared as well:
    // "12a" is refused, as are an empty text and a number beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) Refuse(element);
    return number;
}

float FloatOf(const Element& element) {
    const auto number = ParseFloat(element.text);
    if (!number) Refuse(element);
    return *number;
}

bool BoolOf(const Element& element) {
    const std::string text = Trim(element.text);
    if (text != "true" && text != "false") Refuse(element);
    return text == "true";
}

void Refuse(const Element& element) {
    throw std::invalid_argument(fmt::format("XML: <{}> holds a value of the wrong form", element.name));
}

}  // namespace xml
