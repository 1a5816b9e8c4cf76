/*
 * Tests Json from both ends, by writing values that were built in code and by reading texts and
 * asking the results for members. The typed readers throw JsonError for a value they refuse, while
 * TryParse returns an empty optional for a text it refuses, so the tables mark a refusal with an
 * empty optional either way.
 */
#include "net/json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(Json, WritesMembersInOrderAndNumbersInTheirShortForm) {
    // The float 0.1f has to come out as 0.1, without the digits it gains when widened to a double,
    // and 4000000000 is past the range of a signed 32-bit integer.
    Json json{{"Z", 1}, {"A", std::vector{0.1f, 2.0f}}, {"M", {{"Name", "تانک \"1\""}}}, {"Crc", 4000000000u}};
    // Setting a name that exists replaces its value in place, so Z stays first, and new names go
    // to the end. NAN has no JSON form and is written as null.
    json.Set("Z", true).Set("Empty", Json::Array()).Set("Lost", NAN);
    const std::string text =
        R"({"Z":true,"A":[0.1,2],"M":{"Name":"تانک \"1\""},"Crc":4000000000,"Empty":[],"Lost":null})";
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(text), json);
    EXPECT_EQ(Json("cut \xD8").Dump(), "\"cut \uFFFD\"");
}

TEST(Json, StrictReadersWantBareNumbersAndLooseOnesTakeQuotes) {
    struct Case {
        const char* text;
        std::optional<int> strict, loose;
    };
    // A whole value counts however it is spelled, so 3.0 gives 3. The loose reader also takes
    // quoted digits with spaces around them, but not 1.5 or 12x. 1000000001 would fit a 32-bit int
    // and is refused all the same, so the accepted range is narrower than the type.
    const Case cases[] = {{"-7", -7, -7},         {"3.0", 3, 3},
                          {R"("12")", {}, 12},    {R"(" -4 ")", {}, -4},
                          {"1.5", {}, {}},        {R"("1.5")", {}, {}},
                          {R"("12x")", {}, {}},   {R"("")", {}, {}},
                          {"true", {}, {}},       {"null", {}, {}},
                          {"1000000001", {}, {}}, {"1e300", {}, {}},
                          {R"("nan")", {}, {}},   {"18446744073709551615", {}, {}}};
    for (const auto& [text, strict, loose] : cases) {
        const auto read = [json = Json::Parse(text)](auto reader) -> std::optional<int> {
            try {
                return (json.*reader)();
            } catch (const JsonError&) {
                return std::nullopt;
            }
        };
        EXPECT_EQ(read(&Json::Int), strict) << text;
        EXPECT_EQ(read(&Json::LooseInt), loose) << text;
    }
    // This Json is built from a C string, so it holds a text and not a boolean, and Bool answers
    // false for it instead of throwing.
    EXPECT_FALSE(Json("true").Bool());
    EXPECT_TRUE(Json("True").LooseBool());
    EXPECT_THROW(Json(1e300).Float(), JsonError);
}

TEST(Json, AnAbsentMemberThrowsOrFallsBackButAWrongOneAlwaysThrows) {
    const Json json = Json::Parse(R"({"Level":"high","Clan":null,"Id":17,"List":[]})");
    EXPECT_THROW(json["Gem"], JsonError);
    EXPECT_THROW(json["List"][0], JsonError);
    EXPECT_THROW(json["Id"].Items(), JsonError);
    EXPECT_THROW(json.IntOr("Level", 1), JsonError);
    EXPECT_EQ(json.IntOr("Gem", 5), 5);
    // A null member gets the fallback from TextOr, but makes IntOr and LooseFloatOr throw.
    EXPECT_EQ(json.TextOr("Clan", "none"), "none");
    EXPECT_THROW(json.IntOr("Clan", 0), JsonError) << "null is no number";
    EXPECT_THROW(json.LooseFloatOr("Clan", 0), JsonError);
    EXPECT_EQ(json["Id"].Text(), "17");
}

TEST(Json, CanBeAssignedOneOfItsOwnMembers) {
    Json json{{"Inner", {{"Name", "a text too long for the small-string buffer"}}}};
    // The assigned value lives inside the one it replaces, so it must be taken out before the old
    // members are destroyed. The long name needs memory of its own, which a wrong order would read
    // after its release.
    json = json["Inner"];
    EXPECT_EQ(json["Name"].Text(), "a text too long for the small-string buffer");
}

TEST(Json, RefusesMalformedAndBottomlessTexts) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
    // One level past the limit shows where the limit lies; 400'000 levels could exhaust the stack
    // if the reader descended without checking the depth.
    const std::string texts[] = {
        "", "{", "[1,]", "{} {}", "1e999", "\"\xFF\"", nested(Json::kMaxDepth + 1), nested(400'000)};
    for (const std::string& text : texts) EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
}

// What is read from each text, and what is refused (none): stored players and every message from a peer go through
// this, so it must neither take more nor less than it always has.
TEST(Json, ReadsNumbersTextsAndNestingAsItAlwaysHas) {
    using namespace std::string_literals;
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
    // Empty braces on the right mean that the text is refused, whereas Json() is a null that was
    // read. 18446744073709551615 is one less than 2^64 and needs more bits than a double's 53, so
    // it is read as 18446744073709551616. A number too small for a double, 1e-400, becomes 0, but
    // one too large, 1e400, is refused.
    const std::pair<std::string, std::optional<Json>> cases[] = {
        // Whole numbers are kept exactly while 64 bits hold them, then as the nearest double.
        {"0", 0},
        {"-0", 0},
        {"-0.0", 0},
        {"3.0", 3},
        {"1E+2", 100},
        {"100e-2", 1},
        {"-1.25e-3", -0.00125},
        {"9223372036854775807", kMost},
        {"9223372036854775808", 9223372036854775808.0},
        {"-9223372036854775808", kLeast},
        {"-9223372036854775809", -9223372036854775808.0},
        {"18446744073709551615", 18446744073709551616.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e-400", 0},
        {"5e-324", 4.9406564584124654e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1e400", {}},
        {"-1e400", {}},
        {"01", {}},
        {"-01", {}},
        {"-", {}},
        {"1.", {}},
        {".5", {}},
        {"1e", {}},
        {"+1", {}},
        {"0x10", {}},
        {"NaN", {}},
        {"-Infinity", {}},
        {"true", true},
        {"null", Json()},
        {"True", {}},
        {"nul", {}},
        {"truex", {}},
        // Escapes, and the two halves of a character past U+FFFF, which are nothing alone.
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u00e9\u00C9")", "éÉ"},
        {R"("\u0000")", "\0"s},
        {R"("\ud83d\ude00")", "😀"},
        {R"("\ud83d")", {}},
        {R"("\ude00")", {}},
        {R"("\ud83d\u0041")", {}},
        {R"("\ude00\ud83d")", {}},
        {R"("\x")", {}},
        {R"("\u12G4")", {}},
        {R"("\u12")", {}},
        // A text is UTF-8 without control characters; DEL is allowed.
        {"\"\x7F\xC2\xA9\xF4\x8F\xBF\xBF\"", "\x7F\xC2\xA9\xF4\x8F\xBF\xBF"},
        {"\"\t\"", {}},
        {"\"\xC0\x80\"", {}},
        {"\"\xED\xA0\x80\"", {}},
        {"\"\xF4\x90\x80\x80\"", {}},
        {"\"\xC2\"", {}},
        {"\"\xFF\"", {}},
        {"\"open", {}},
        // A member named twice is kept twice, in order.
        {R"({"a":1,"a":2})", Json::Parse(R"({"a":1,"a":2})")},
        {" {\n\t\r\"a\" : [ ] } ", Json{{"a", Json::Array()}}},
        {"[1,]", {}},
        {"{,}", {}},
        {R"({"a"})", {}},
        {"[1 2]", {}},
        {"{1:2}", {}},
        {"{}\f", {}},
        {"/*x*/1", {}},
        // A byte-order mark only at the very start; a NUL byte ends the text.
        {"\xEF\xBB\xBF[]", Json::Array()},
        {" \xEF\xBB\xBF[]", {}},
        {"\xEF\xBB[]", {}},
        {"[1]\0junk"s, Json::Parse("[1]")},
        {"\0"s, {}},
        {"[1\0]"s, {}},
        {std::string(Json::kMaxDepth, '[') + "{}" + std::string(Json::kMaxDepth, ']'), {}},
    };
    for (const auto& [text, read] : cases) {
        const std::optional<Json> json = Json::TryParse(text);
        EXPECT_EQ(json, read) << text;
        // Equal values of two kinds would pass the comparison above.
        if (json && read) {
            EXPECT_EQ(json->Dump(), read->Dump()) << text;
        }
    }
}

}  // namespace
