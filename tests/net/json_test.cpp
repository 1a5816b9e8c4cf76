#include "net/json.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

TEST(Json, WritesMembersInOrderAndNumbersInTheirShortForm) {
    Json json{{"Z", 1}, {"A", std::vector{0.1f, 2.0f}}, {"M", {{"Name", "تانک \"1\""}}}, {"Crc", 4000000000u}};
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
    EXPECT_EQ(json.TextOr("Clan", "none"), "none");
    EXPECT_THROW(json.IntOr("Clan", 0), JsonError) << "null is no number";
    EXPECT_THROW(json.LooseFloatOr("Clan", 0), JsonError);
    EXPECT_EQ(json["Id"].Text(), "17");
}

TEST(Json, CanBeAssignedOneOfItsOwnMembers) {
    Json json{{"Inner", {{"Name", "a text too long for the small-string buffer"}}}};
    json = json["Inner"];
    EXPECT_EQ(json["Name"].Text(), "a text too long for the small-string buffer");
}

TEST(Json, RefusesMalformedAndBottomlessTexts) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
    const std::string texts[] = {
        "", "{", "[1,]", "{} {}", "1e999", "\"\xFF\"", nested(Json::kMaxDepth + 1), nested(400'000)};
    for (const std::string& text : texts) EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
}

}  // namespace
