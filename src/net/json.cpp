/*
 * Holds a JSON value as a variant and reads it by kind, throwing JsonError through Refuse when a
 * number, an item or a member is not what was asked for. Numbers are kept as 64-bit integers or as
 * doubles, and the constructor from a double chooses between them. Objects are vectors of members
 * in the order they were set, searched from the front. The Loose number readers go through
 * Unquoted, so they also take a number sent as a string, and the Or readers give a fallback for a
 * missing key.
 */
#include "net/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <utility>

namespace {

// Beyond this a double no longer holds every whole number.
constexpr double kLargestExactWhole = 9007199254740992.0;

// The double that prints with the same digits as the float.
double Widened(float number) {
    // A plain cast would turn the float 0.1 into 0.10000000149011612. Written as its shortest
    // digits and read back, it becomes the double 0.1.
    char digits[32];
    double wide = number;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, wide);
    return wide;
}

// For bools and texts, a null member counts as missing and gives the fallback.
template <typename T>
T ReadOr(const Json* member, T (Json::*read)() const, T fallback) {
    return member && !member->IsNull() ? (member->*read)() : fallback;
}

// A null stands for no number at all, so it fails like any other text that is not one.
template <typename T>
T ReadNumberOr(const Json* member, T (Json::*read)() const, T fallback) {
    return member ? (member->*read)() : fallback;
}

}  // namespace

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Both assignments go through a temporary, because `other` may be a part of this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    auto taken = std::move(other.value_);
    value_ = std::move(taken);
    return *this;
}

Json::Json(std::initializer_list<Member> members) : value_(std::vector<Member>()) {
    // Goes through Set, so of two members with the same key the later value wins, in the place of
    // the first.
    for (const Member& member : members) Set(member.key, member.value);
}

Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(float number) : Json(Widened(number)) {}

Json::Json(double number) {
    // 3.0 becomes the integer 3, so Int can read it, while 2.5 and 1e300 stay doubles. Infinity
    // and NaN, which JSON cannot write, pass neither test and leave the value null.
    if (std::abs(number) <= kLargestExactWhole && number == std::trunc(number)) {
        value_ = static_cast<std::int64_t>(number);
    } else if (std::isfinite(number)) {
        value_ = number;
    }
}

Json Json::Object() {
    Json object;
    object.value_.emplace<std::vector<Member>>();
    return object;
}

Json Json::Array() {
    Json array;
    array.value_.emplace<std::vector<Json>>();
    return array;
}

Json& Json::Set(std::string_view key, Json value) {
    // A null becomes an empty object, so a fresh Json can be filled at once; any other kind is
    // refused.
    if (IsNull()) *this = Object();
    if (!IsObject()) Refuse("an object");
    if (Json* present = Find(key)) {
        *present = std::move(value);
    } else {
        // May move the members, so references and pointers taken from this object earlier no
        // longer hold.
        std::get<std::vector<Member>>(value_).push_back({std::string(key), std::move(value)});
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull()) *this = Array();
    if (!IsArray()) Refuse("an array");
    std::get<std::vector<Json>>(value_).push_back(std::move(value));
    return *this;
}

void Json::Erase(std::string_view key) {
    if (auto* members = std::get_if<std::vector<Member>>(&value_)) {
        std::erase_if(*members, [key](const Member& member) { return member.key == key; });
    }
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}
bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}
bool Json::IsArray() const {
    return std::holds_alternative<std::vector<Json>>(value_);
}
bool Json::IsObject() const {
    return std::holds_alternative<std::vector<Member>>(value_);
}

bool Json::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const Json* Json::Find(std::string_view key) const {
    // What is no object has no members, so Has says false and the Or readers fall back, where
    // operator[] throws.
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found == Members().end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    Refuse("an object with \"" + std::string(key) + "\"");
}

const Json& Json::operator[](std::size_t index) const {
    if (index >= Items().size()) Refuse("an array with item " + std::to_string(index));
    return Items()[index];
}

std::size_t Json::Size() const {
    if (IsArray()) return Items().size();
    return IsObject() ? Members().size() : 0;
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray()) Refuse("an array");
    return std::get<std::vector<Json>>(value_);
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject()) Refuse("an object");
    return std::get<std::vector<Member>>(value_);
}

// Two such numbers can be added or subtracted without overflow, whatever a peer sends. Larger ones need `Int64`.
int Json::Int() const {
    constexpr int kMaxInt = 1'000'000'000;
    const std::int64_t number = Int64();
    if (number < -kMaxInt || number > kMaxInt) Refuse("a number of at most a billion");
    return static_cast<int>(number);
}

std::int64_t Json::Int64() const {
    // A number held as a double is refused even when it is whole, as is 1e17 given as a double.
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    Refuse("a whole number");
}

float Json::Float() const {
    const auto number = static_cast<float>(Double());
    // 1e300 turns into infinity as a float, and is refused here.
    if (!std::isfinite(number)) Refuse("a single-precision number");
    return number;
}

double Json::Double() const {
    if (const auto* fraction = std::get_if<double>(&value_)) return *fraction;
    // Asked here, so that the error wants a number and not, as Int64 would say, a whole one.
    if (!IsNumber()) Refuse("a number");
    return static_cast<double>(Int64());
}

bool Json::Bool() const {
    // Refuses nothing, unlike the number readers: whatever is no bool, such as 1 or the string
    // "true", reads as false.
    return IsBool() && std::get<bool>(value_);
}
std::vector<int> Json::Ints() const {
    return Map([](const Json& item) { return item.Int(); });
}
std::vector<float> Json::Floats() const {
    return Map([](const Json& item) { return item.Float(); });
}

Json Json::Unquoted() const {
    if (!IsString()) return *this;
    std::string_view text = std::get<std::string>(value_);
    // from_chars takes neither leading spaces nor a plus sign. In a text of nothing else the
    // search gives npos, and the minimum cuts it down to empty.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    // In an empty text npos + 1 wraps to 0, so nothing more is cut.
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    const auto readsAs = [text](auto& number) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must reach the end of the text: "12px" is refused.
        return error == std::errc() && end == text.data() + text.size();
    };
    // Whole numbers come first, so that large ones keep all their digits. "1.5" stops at the point
    // and is read as a double; so is "1e3", which the constructor then turns into the integer
    // 1000, so LooseInt accepts it.
    if (std::int64_t whole = 0; readsAs(whole)) return whole;
    if (double fraction = 0; readsAs(fraction)) return fraction;
    Refuse("a number");
}

int Json::LooseInt() const {
    return Unquoted().Int();
}
std::int64_t Json::LooseInt64() const {
    return Unquoted().Int64();
}
float Json::LooseFloat() const {
    return Unquoted().Float();
}
double Json::LooseDouble() const {
    return Unquoted().Double();
}

bool Json::LooseBool() const {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    // Text writes the bool true as "true", so a real bool passes as well as the strings "true" and
    // "True"; the number 1 reads as false.
    return std::ranges::equal(Text(), std::string_view("true"), {}, lower);
}

std::string Json::Text() const {
    // A string comes back bare, without the quotes and escapes that Dump would give it.
    return IsString() ? std::get<std::string>(value_) : Dump();
}

int Json::IntOr(std::string_view key, int fallback) const {
    return ReadNumberOr(Find(key), &Json::Int, fallback);
}

std::int64_t Json::Int64Or(std::string_view key, std::int64_t fallback) const {
    return ReadNumberOr(Find(key), &Json::Int64, fallback);
}

float Json::FloatOr(std::string_view key, float fallback) const {
    return ReadNumberOr(Find(key), &Json::Float, fallback);
}

bool Json::BoolOr(std::string_view key, bool fallback) const {
    return ReadOr(Find(key), &Json::Bool, fallback);
}

int Json::LooseIntOr(std::string_view key, int fallback) const {
    return ReadNumberOr(Find(key), &Json::LooseInt, fallback);
}

float Json::LooseFloatOr(std::string_view key, float fallback) const {
    return ReadNumberOr(Find(key), &Json::LooseFloat, fallback);
}

bool Json::LooseBoolOr(std::string_view key, bool fallback) const {
    return ReadOr(Find(key), &Json::LooseBool, fallback);
}

std::string Json::TextOr(std::string_view key, std::string_view fallback) const {
    return ReadOr(Find(key), &Json::Text, std::string(fallback));
}

bool Json::operator==(const Json& other) const {
    // Members are compared in order, so two objects with the same members set in a different order
    // are not equal.
    return value_ == other.value_;
}

// Errors end up in the log, and a text or an object may hold a player id: only numbers and the like are quoted.
void Json::Refuse(std::string_view wanted) const {
    const std::string found = IsObject()   ? "another object"
                              : IsArray()  ? "another array"
                              : IsString() ? "a string"
                                           : Dump();
    // Has to throw on every path: callers such as Int64 and operator[] have nothing to return
    // after it.
    throw JsonError("JSON: expected " + std::string(wanted) + ", found " + found);
}

std::ostream& operator<<(std::ostream& out, const Json& json) {
    return out << json.Dump();
}
