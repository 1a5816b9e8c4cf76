/*
 * Checks that what Serialize writes comes back through Deserialize, and how far a text may stray
 * before it is refused. Sample lists its fields in XML_FIELDS, and a field that the text leaves
 * out keeps the value Sample starts with.
 */
#include "core/util/xml.h"

#include <gmock/gmock.h>

#include "core/state/cache.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using TovLibrary::Deserialize;
using TovLibrary::Serialize;

struct Sample {
    std::string text = "default";
    SafeInt masked;
    float fraction = 0;
    AmmoType kind = AmmoType::None;
    DateTime time;
    // Not empty by default, so a list read as empty can be told from one that was never read.
    std::vector<int> numbers{9};
    std::optional<std::vector<std::string>> words;

    XML_FIELDS(Sample, text, masked, fraction, kind, time, numbers, words)
};

TEST(Xml, EveryKindOfFieldSurvives) {
    // The string needs escaping and holds letters outside ASCII, the empty list must not turn back
    // into {9}, and the lone space must not be trimmed away.
    const Sample sample{"<تانک> & co", 7, 1.06f, AmmoType::Ligh, DateTime(1'700'000'000'250ms), {}, {{" ", "b"}}};
    const std::string text = Serialize(std::vector{sample});
    for (const char* part : {"encoding=\"utf-16\"", "<ArrayOfSample ", "<Value>7</Value>", "<fraction>1.06<",
                             "<kind>Ligh<", "<time>2023-11-14T22:13:20.250Z<", "<string>b<"}) {
        EXPECT_THAT(text, HasSubstr(part));
    }
    const Sample back = Deserialize<std::vector<Sample>>(text).value().at(0);
    EXPECT_THAT(back,
                testing::FieldsAre(sample.text, 7, 1.06f, sample.kind, sample.time, sample.numbers, sample.words));
}

TEST(Xml, TheTankTableSurvives) {
    // A fresh Cache, so rows changed in the shared one by other tests do not matter here.
    const std::string text = Serialize(Cache().AllTanks);
    EXPECT_EQ(Serialize(Deserialize<std::vector<C_TankInfo>>(text).value()), text);
    EXPECT_TRUE(Deserialize<std::vector<C_TankInfo>>(Serialize(std::vector<C_TankInfo>())).value().empty());
}

TEST(Xml, FieldsMayBeMissingUnknownOrOutOfOrder) {
    // 01:43:20 at +03:30 is 22:13:20 UTC on the day before, which is 1'700'000'000 s. The unknown
    // x is passed over.
    const Sample sample =
        Deserialize<Sample>("<Sample><time>2023-11-15T01:43:20+03:30</time><x/><kind>Heavy</kind></Sample>").value();
    EXPECT_THAT(sample, testing::FieldsAre("default", 0, 0, AmmoType::Heavy, DateTime(1'700'000'000s), std::vector{9},
                                           std::nullopt));
    // A nil root is no error: the result is empty and nothing is thrown.
    EXPECT_FALSE(Deserialize<Sample>(R"(<Sample xsi:nil="true"/>)"));
}

TEST(Xml, DamagedTextIsRefused) {
    // An empty number is refused rather than read as 0, and so is 4294967296, which would wrap to
    // 0 in an int.
    for (const char* text :
         {"", "<Sample>", "<Other/>", "<Sample><kind>Huge</kind></Sample>", "<Sample><fraction/></Sample>",
          "<Sample><numbers><int>4294967296</int></numbers></Sample>"}) {
        EXPECT_THROW(Deserialize<Sample>(text), std::invalid_argument) << text;
    }
}

}  // namespace
