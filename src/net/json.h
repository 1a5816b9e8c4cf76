#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// A text that is not JSON, a missing member, or a value of the wrong form.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON value, as it travels between the game and its server. Objects keep their members in order.
//
//     Json request{{"Step", 3}, {"Ammo", std::vector{1, 2}}, {"Tank", Json{{"Id", 4}}}};
//     int step = request["Step"].Int();
//
// Every reader throws JsonError rather than guess. `Int` and its kin want a bare JSON number; the `Loose` readers also
// take one in quotes. The `Or` readers fall back when the member is absent, those of a text or a truth also when it is
// null; a null number and any other wrong form throw.
class Json {
public:
    struct Member;

    Json();  // null
    Json(std::initializer_list<Member> members);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(float number);  // keeps its short form: 0.1f travels as 0.1
    Json(double number);

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> Json(T value);

    template <std::convertible_to<Json> T>
    Json(const std::vector<T>& items) : Json(Array(items, [](const T& item) { return Json(item); })) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Object();
    static Json Array();

    // An array of `convert(item)` for each item of a range.
    template <typename Range, typename Convert>
    static Json Array(const Range& items, Convert convert) {
        Json array = Array();
        for (const auto& item : items) array.Push(convert(item));
        return array;
    }

    // Nesting deeper than kMaxDepth is refused like any other malformed text.
    static constexpr int kMaxDepth = 64;
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    // Null turns into an object or an array at the first Set or Push. A replaced member keeps its place.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    void Erase(std::string_view key);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const;
    const Json* Find(std::string_view key) const;  // none when absent, or when this is no object
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    std::size_t Size() const;  // items or members; 0 for anything else
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    // `convert(item)` for each item of an array.
    template <typename Convert>
    auto Map(Convert convert) const {
        std::vector<std::decay_t<std::invoke_result_t<Convert, const Json&>>> converted;
        for (const Json& item : Items()) converted.push_back(convert(item));
        return converted;
    }

    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    bool Bool() const;  // true for a bare `true` only; never throws
    std::vector<int> Ints() const;
    std::vector<float> Floats() const;

    int LooseInt() const;
    std::int64_t LooseInt64() const;
    float LooseFloat() const;
    double LooseDouble() const;
    bool LooseBool() const;  // also "true" in quotes, in any letter case

    std::string Text() const;                // a string's content; the JSON text of anything else
    std::string Dump() const;                // the JSON text, a string's quotes included
    void DumpInto(std::string& text) const;  // the same, added at the end of `text`

    int IntOr(std::string_view key, int fallback) const;
    std::int64_t Int64Or(std::string_view key, std::int64_t fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    int LooseIntOr(std::string_view key, int fallback) const;
    float LooseFloatOr(std::string_view key, float fallback) const;
    bool LooseBoolOr(std::string_view key, bool fallback) const;
    std::string TextOr(std::string_view key, std::string_view fallback = "") const;

    bool operator==(const Json& other) const;

private:
    friend struct JsonReader;
    friend struct JsonWriter;

    Json Unquoted() const;
    [[noreturn]] void Refuse(std::string_view wanted) const;

    // A whole number is always held as an integer, so 3.0 and 3 are the same value.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        value_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

template <typename T>
requires std::integral<T> || std::is_enum_v<T> Json::Json(T value) : Json() {
    if constexpr (std::same_as<T, bool>) {
        value_ = value;
    } else {
        value_ = static_cast<std::int64_t>(value);
    }
}

std::ostream& operator<<(std::ostream& out, const Json& json);
