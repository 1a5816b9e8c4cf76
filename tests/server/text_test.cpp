#include "server/core/text.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

using testing::IsEmpty;

TEST(TypedText, KeepsOnlyWhatShows) {
    struct Case {
        std::string typed;
        std::string shown;
        Lines lines = Lines::Joined;
        std::size_t most = 24;
    };
    const Case cases[] = {
        {"  Sam  ", "Sam"},
        {"\u202Enimda\u202C", "nimda"},                             // an override and its end
        {"a\u2066b\u2069c\u2067d\u2068e", "abcde"},                 // isolates
        {"\u200Fa\u200Eb\u061C", "ab"},                             // direction marks
        {std::string("A\0B\aC\x7F", 6) + "\u0085D\u009F", "ABCD"},  // NUL, C0, DEL and C1
        {"one\u2028two\u2029three", "onetwothree"},                 // line and paragraph separators
        {"Tex\u200Bters\uFEFF\u2060\u200D", "Texters"},             // zero-width characters
        {"\u3164\u115F\u00AD", ""},                                 // fillers that show as nothing
        {"\u200B\u200C\u200D\u202E", ""},
        {"\u2800\u2800", ""},         // a blank that is no space
        {"\u0301\u064E \u0301", ""},  // marks with no letter to sit on
        {"a\u2800b", "a b"},
        {"می\u200Cخواهم", "می\u200Cخواهم"},  // the non-joiner between letters stays
        {"\u200Cمی\u200C", "می"},
        {"a\u200C b\u200C1", "a b1"},
        {"م\u200C\u200Cی", "م\u200Cی"},
        {"مَ\u200Cی", "مَ\u200Cی"},      // after a letter's mark too
        {"Tex\u200Cters", "Texters"},  // but not between letters that never join
        {"م\u200Ca", "مa"},
        {"a\u00A0b\u3000c\td\ne", "a b c d e"},  // every blank a space, and one line
        {"one\r\ntwo\rthree\n\n", "one\ntwo\nthree", Lines::Kept},
        {"ab\xC3(\xFF\xD8", "ab("},                              // broken UTF-8
        {"\u200B\u200B\u200B abcdef", "abc", Lines::Joined, 3},  // cut after the cleaning
        {"مم\u200Cمم", "مم", Lines::Joined, 3},                  // and no non-joiner left at the end
        {"ab cd", "ab", Lines::Joined, 3},
        {"👨\u200D👩\u200D👧 ❤\uFE0F 👍🏽\u200D",
         "👨\u200D👩\u200D👧 ❤\uFE0F 👍🏽"},  // joined emoji stay one
        {"🏳\uFE0F\u200D🌈", "🏳\uFE0F\u200D🌈"},
        {"a\u200Db\uFE0F 😀\u200Dx", "ab 😀x"},  // a joiner or selector elsewhere shows nothing
        {"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
         "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
        {"a\U000E0067b", "ab"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(net::CleanText(each.typed, each.most, each.lines), each.shown) << each.typed;
}

TEST(TypedText, FindsWhatNoFontDraws) {
    const std::pair<std::string, char32_t> undrawn[] = {
        {"Sam\uE000", U'\uE000'},                         // private use
        {"\U000F0001", U'\U000F0001'},                    // and its planes
        {"\u0301abc", U'\u0301'},                         // a mark with no letter under it
        {"ab \u064Ecd", U'\u064E'},     {"名前", U'名'},  // a script that none of the fonts has
        {"a\U0001FAE9", U'\U0001FAE9'},                   // an emoji newer than the emoji font
    };
    for (const auto& [text, character] : undrawn) EXPECT_EQ(net::UndrawnCharacter(text), character) << text;
    for (const char* drawn : {"Sam", "سامان", "مَن", "e\u0301", "한글",
                              "😀🚀 🇮🇷 👨\u200D👩\u200D👧 👍🏽", "Ω ж", "Two\nlines"}) {
        EXPECT_EQ(net::UndrawnCharacter(drawn), std::nullopt) << drawn;
    }
}

class TextFields : public ServerTest {};

// A name that the game could not draw is refused, and the player told; one of emoji is kept as it was typed.
TEST_F(TextFields, ASignUpWithAnUndrawnCharacterIsAnsweredWithTheReason) {
    const auto request = [](const std::string& name) {
        return Json{{"GMail", ""}, {"displayName", name}, {"Avatar", 1}, {"Version", 2011}};
    };
    FakeClient& guest = Connect();
    for (int repeat = 0; repeat < 3; ++repeat)
        EXPECT_EQ(guest.Ask("SignUp", request("Sam\uE000"), "signUpRefused"), (Json{{"Name", "Undrawn"}}));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("not drawn"))) << "once, not per repeat";
    const std::string family = "Sam 👨\u200D👩\u200D👧 🇮🇷";
    guest.Ask("SignUp", request(family), "signUpComplete");
    EXPECT_EQ(guest.Details()["DisplayName"], family);
}

// The address is the device's, not typed: a character that no font draws does not leave the sign-up unanswered.
TEST_F(TextFields, AnAddressWithAnUndrawnCharacterStillSignsUp) {
    FakeClient& guest = Connect();
    const Json request{
        {"GMail", "Sam\uE000@Example.com\u200B"}, {"displayName", "Sam"}, {"Avatar", 1}, {"Version", 2011}};
    EXPECT_EQ(guest.Ask("SignUp", request, "signUpComplete")["Gmail"], "sam\uE000@example.com");
    EXPECT_EQ(Connect().Ask("CheckGmail", {{"GMail", "sam\uE000@example.com"}}, "checkGmailComplete")["DisplayName"],
              "Sam");
}

// Invisible characters alone are no name, no line and no message.
TEST_F(TextFields, WhatIsEmptyOnceCleanedIsRefusedAsEmpty) {
    constexpr const char* kNothing = "\u200B\u202E\u2066\u200C";
    FakeClient& guest = Connect();
    const Json request{{"GMail", ""}, {"displayName", kNothing}, {"Avatar", 1}, {"Version", 2011}};
    EXPECT_EQ(guest.Ask("SignUp", request, "signUpRefused"), (Json{{"Name", "Empty"}}));
    EXPECT_THAT(guest.TakeNames(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("the name is empty")));

    FakeClient& leader = Veteran("Leader");
    const Json charter{{"Name", std::string("T") + kNothing},
                       {"Flag", 1},
                       {"Banner", ""},
                       {"Province", "1"},
                       {"AcceptRequire", false},
                       {"MinTrophyReq", 0}};
    EXPECT_EQ(leader.Ask("CreateClan", charter, "newClanComplete")["status"], 2) << "a name of one letter";
    leader.Ask("CreateClan", Json(charter).Set("Name", "Texters"), "newClanComplete");
    leader.Send("ClanMessage", {{"Message", kNothing}, {"Id", "1"}});
    leader.Send("ClanPushMessage", {{"Message", kNothing}});
    EXPECT_THAT(leader.TakeNames(), IsEmpty()) << "no line and no letter";
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no text")));
    EXPECT_THAT(leader.Details()["Inbox"].Dump(), testing::Not(testing::HasSubstr("ClanMessage")));
}

// A name with an invisible character in it is the name without, wherever it is compared.
TEST_F(TextFields, NamesAreTheSameOnceCleaned) {
    FakeClient& founder = Veteran();
    const Json charter{{"Name", "Texters\u200B"}, {"Flag", 1},        {"Banner", "Two\nlines\u2029"}, {"Province", "1"},
                       {"AcceptRequire", false},  {"MinTrophyReq", 0}};
    founder.Ask("CreateClan", charter, "newClanComplete");
    const Json clan = founder.Ask("GetClan", {}, "getClanComplete")["Clan"];
    EXPECT_EQ(clan["Name"], "Texters");
    EXPECT_EQ(clan["Banner"], "Two\nlines");
    for (const char* name : {"Texters", "texters\u2060", "\u202Etex"}) {
        EXPECT_EQ(founder.Ask("SearchClan", {{"Name", name}}, "searchClanComplete")["Clans"].Size(), 1U) << name;
    }

    FakeClient& guest = Connect();
    guest.Ask("SignUp", {{"GMail", "sam@example.org"}, {"displayName", "Sam"}, {"Avatar", 1}, {"Version", 2011}},
              "signUpComplete");
    const Json owner = Connect().Ask("CheckGmail", {{"GMail", "sam@exa\u200Bmple.org\u202C"}}, "checkGmailComplete");
    EXPECT_EQ(owner["DisplayName"], "Sam");
}

}  // namespace
}  // namespace server
