/*
 * Holds the texts that Json writes against those of nlohmann's ordered_json, byte for byte.
 * LibraryTree rebuilds a Json as a library value through its public readers, and LibraryText
 * writes that value out. The two large tests gather their values in one array and compare a single
 * pair of texts; only when these differ do they go value by value, to name the one at fault.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "net/json.h"

namespace {

// How the JSON library writes the same value: stored files and peers hold texts that it wrote.
nlohmann::ordered_json LibraryTree(const Json& json) {
    if (json.IsArray()) return json.Map(LibraryTree);
    if (json.IsObject()) {
        auto object = nlohmann::ordered_json::object();
        // The library's emplace leaves a name that is already there alone, so of a repeated member
        // the first value is written: a given as 1 and then 3 comes out as 1.
        for (const auto& [name, value] : json.Members()) object.emplace(name, LibraryTree(value));
        return object;
    }
    if (json.IsNumber()) {
        // Int64 has to be tried before Double, because a double cannot hold every whole number
        // past 2^53: 9007199254740993 would come out as 9007199254740992. A number that Int64
        // refuses, such as -2.5, falls through to Double.
        try {
            return json.Int64();
        } catch (const JsonError&) {
            return json.Double();
        }
    }
    if (json.IsString()) return json.Text();
    if (json.IsBool()) return json.Bool();
    return nullptr;
}

std::string LibraryText(const Json& json) {
    // An indent of -1 keeps everything on one line, false leaves characters beyond ASCII
    // unescaped, and replace writes U+FFFD for broken bytes, where the default handler would
    // throw.
    return LibraryTree(json).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Json Nested(int depth) {
    // Grows from the inside out, with arrays at even levels and objects at odd ones: a depth of 2
    // gives ["bottom"] first and then {"In":["bottom"],"Level":1}.
    Json json = "bottom";
    for (int level = 0; level < depth; ++level) {
        Json outer;
        level % 2 ? outer.Set("In", std::move(json)).Set("Level", level) : outer.Push(std::move(json));
        json = std::move(outer);
    }
    return json;
}

TEST(JsonWriting, WritesEveryKindOfValueAsTheLibraryDid) {
    struct Case {
        Json json;
        std::string text;
    };
    const std::string replacement = "\xEF\xBF\xBD";
    // 2.0 is written as 2, but 9007199254740994.0, past 2^53, keeps a double's form with an
    // exponent. In broken UTF-8 a cut character that began well, such as E2 82, becomes one
    // replacement, while E0 80 80 becomes three, since 80 may not follow E0.
    const Case cases[] = {
        {Json(), "null"},
        {true, "true"},
        {false, "false"},
        {0, "0"},
        {-7, "-7"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {4000000000u, "4000000000"},
        {std::uint64_t{9007199254740993}, "9007199254740993"},
        {0.1f, "0.1"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1e20, "1e+20"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {123456789012345.6, "123456789012345.6"},
        {9007199254740994.0, "9.007199254740994e+15"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {0.000101297155, "0.00010129715500000001"},
        {-0.0, "0"},
        {2.0, "2"},
        {NAN, "null"},
        {INFINITY, "null"},
        {-INFINITY, "null"},
        {Json::Parse("-0.0"), "0"},
        {Json::Parse("1.0"), "1"},
        {Json::Parse("18446744073709551615"), "1.8446744073709552e+19"},
        {"", R"("")"},
        {"\" \\ \b \f \n \r \t", R"("\" \\ \b \f \n \r \t")"},
        {std::string("\0\x01\x1F\x7F", 4), R"("\u0000\u0001\u001f)"
                                           "\x7F\""},
        {"a/b", R"("a/b")"},
        {"تانک 😀 ü", R"("تانک 😀 ü")"},
        {"cut \xD8", "\"cut " + replacement + '"'},
        {"\xE2\x82"
         "A",
         '"' + replacement + "A\""},
        {"\xF0\x9F\x98", '"' + replacement + '"'},
        {"\xE0\x80\x80", '"' + replacement + replacement + replacement + '"'},
        {"\xC0\xAF", '"' + replacement + replacement + '"'},
        {"\xED\xA0\x80", '"' + replacement + replacement + replacement + '"'},
        {"\xF4\x90\x80\x80", '"' + replacement + replacement + replacement + replacement + '"'},
        {"\x80\xBF\xFF\xF5", '"' + replacement + replacement + replacement + replacement + '"'},
        {"\xEF\xBF\xBE", "\"\xEF\xBF\xBE\""},
        {Json::Object(), "{}"},
        {Json::Array(), "[]"},
        {Json{{"Z", 1}, {"A", Json::Array()}, {"Q\"", Json::Object()}}, R"({"Z":1,"A":[],"Q\"":{}})"},
        {Json(std::vector<Json>{Json(), "x", std::vector{1, 2}}), R"([null,"x",[1,2]])"},
        {Json::Parse(R"({"a":1,"b":[2],"a":3,"c":{"b":4,"b":5}})"), R"({"a":1,"b":[2],"c":{"b":4}})"},
        {Nested(4), R"({"In":[{"In":["bottom"],"Level":1}],"Level":3})"},
    };
    for (const auto& [json, text] : cases) {
        EXPECT_EQ(json.Dump(), text);
        EXPECT_EQ(LibraryText(json), text) << "the library wrote it so";
    }

    std::string many = "{";
    // Forty members share 25 names, so m0 to m14 come twice, m0 with 0 and then 25.
    for (int member = 0; member < 40; ++member)
        many += "\"m" + std::to_string(member % 25) + "\":" + std::to_string(member) + ',';
    many.back() = '}';
    for (const Json& json : {Json::Parse(many), Nested(300)}) EXPECT_EQ(json.Dump(), LibraryText(json));

    std::string into = "42";
    Json{{"A", 1}}.DumpInto(into);
    EXPECT_EQ(into, R"(42{"A":1})");
}

// Every text of up to four of these bytes: each start, end and middle of a character, and the bytes that never belong
// to one.
TEST(JsonWriting, ReplacesBrokenUtf8AsTheLibraryDid) {
    // The length is given because the first byte is a NUL, which would otherwise end the text at
    // once.
    const std::string bytes(
        "\x00\x1F\x22\x41\x5C\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xED\xEF\xF0\xF1\xF4\xF5\xFF", 25);
    std::vector<std::string> texts{""};
    // The list grows while it is read, shorter texts first, so the loop works by index and stops
    // at the first text of four bytes. By then each shorter text has been extended by each byte.
    for (std::size_t from = 0; texts[from].size() < 4; ++from) {
        for (const char byte : bytes) texts.push_back(texts[from] + byte);
    }
    Json all = Json::Array();
    for (const std::string& text : texts) all.Push(text);
    const std::string written = all.Dump();
    const std::string library = LibraryText(all);
    if (written == library) return;
    for (const std::string& text : texts)
        ASSERT_EQ(Json(text).Dump(), LibraryText(text)) << testing::PrintToString(text);
}

TEST(JsonWriting, WritesNumbersWithTheLibrarysDigits) {
    std::mt19937_64 random(40);
    Json all = Json::Array();
    for (int round = 0; round < 20'000; ++round) {
        // The seed is fixed, so a failure repeats. The same random bits serve as a double, a float
        // and an integer, which reaches extreme exponents as well as NaN, written as null.
        const std::uint64_t bits = random();
        double wide = 0;
        float narrow = 0;
        std::memcpy(&wide, &bits, sizeof wide);
        std::memcpy(&narrow, &bits, sizeof narrow);
        all.Push(wide).Push(narrow).Push(static_cast<std::int64_t>(bits));
    }
    const std::string written = all.Dump();
    if (written == LibraryText(all)) return;
    for (const Json& number : all.Items()) ASSERT_EQ(number.Dump(), LibraryText(number));
}

}  // namespace
