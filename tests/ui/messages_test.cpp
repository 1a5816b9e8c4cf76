/*
 * Checks how numbered texts are found, filled in and shown. The first tests go straight to the
 * message table, whose texts depend on a language shared by the whole program, so a test that
 * expects particular words sets that language first or relies on the one in force at the start.
 * The later ones build small object trees with toasts, aligners and labels, and let frames or
 * seconds pass where a component needs time to react.
 */
#include <gtest/gtest.h>

#include "core/enums.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "msg/common.h"
#include "social/clan/clan_records.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"
#include "ui/text/line_breaking_label.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"
#include "ui/text/text_widgets.h"
#include "ui/text/toast.h"
#include "ui/text/toast_layout.h"
#include "ui/text/translators.h"

namespace {

using Table = MessaageManager;

TEST(Messages, FollowTheLanguageAndFillPlaceholders) {
    // This runs before the first SetLanguage, so it holds only while Persian is the language in
    // force at the start.
    EXPECT_EQ(Text(msg::LevelNumber, 7), "سطح 7");
    SetLanguage(Languages::Arabic);
    EXPECT_EQ(Text(msg::Yes), "نعم");
    SetLanguage(Languages::English);
    // A message number given as an argument is itself looked up: msg::No turns into "No" ahead of
    // the "h". The float prints without trailing zeros.
    EXPECT_EQ(Text(msg::DaysAndHoursShort, 1.5f, msg::No), "1.5d Noh");
    SetLanguage(Languages::Korean);  // only server texts come in it
    // The refused choice leaves the previous language in force, so the texts below are still
    // English.
    EXPECT_EQ(CurrentLanguage(), Languages::English);
    EXPECT_EQ(Text(msg::No), "No");
    // Filling is a single pass. Argument 0 is the text "{1}", and once inserted it isn't filled
    // again with "b". An index without an argument, a name that is no number and an unclosed brace
    // stay as written.
    EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {", {"{1}", "b"}), "b{1} {2} {x} {");
}

TEST(Messages, AMissingNumberIsEmptyAndReported) {
    ExpectedErrors errors;
    EXPECT_FALSE(HasText(29999));
    // HasText is the quiet way to ask. Only the Text call below adds a line to the errors, and
    // exactly one.
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(Text(29999), "");
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(Messages, TypedLookupsReachTheirNumbers) {
    // Each entry becomes its own number in decimal, so the result of a lookup tells which number
    // it reached. The table is static, so the real texts below 21000 are overwritten.
    for (int number = 0; number < 21000; ++number) Table::Messages[number] = std::to_string(number);
    // Most ids are an offset into a block of numbers, and an id past the block stops at its edge:
    // bullet 12 reads 1900 + 12 = 1912, while bullet 1000 reads 2099 and not 2900. Arena names
    // stop at both ends, -4 at 470 and 40 at 489. Some blocks are split, so chest 4 reads 49 but
    // chest 5 reads 150, and arena numbers 5, 6 and 7 lie in three separate places.
    const std::pair<std::string, const char*> cases[] = {
        {Table::GetBulletName(12), "1912"},
        {Table::GetBulletName(1000), "2099"},
        {Table::GetBulletDiscription(1000), "2799"},
        {Table::GetBulletShortDiscription(1), "2401"},
        {Table::GetBulletTypeName(AmmoType::Heavy), "80"},
        {Table::GetBulletTypeName(AmmoType::Hidden), ""},
        {Table::GetChestName(4), "49"},
        {Table::GetChestName(5), "150"},
        {Table::GetChestDescription(2), "52"},
        {Table::GetTankName(1), "2100"},
        {Table::GetTankStory(3), "10003"},
        {Table::GetTankType(TankType::Strategic), "492"},
        {Table::GetArenaNumber(0), ""},
        {Table::GetArenaNumber(5), "224"},
        {Table::GetArenaNumber(6), "318"},
        {Table::GetArenaNumber(7), "20069"},
        {Table::GetArenaNumber(25), ""},
        {Table::GetArenaName(-4), "470"},
        {Table::GetArenaName(40), "489"},
        {Table::GetInboxMessage(0), "3000"},
        {Table::GetInboxMessage(500), "3099"},
        {Table::GetInboxMessageTitle(2), "3101"},
        {Table::GetUpdateDescription(2011), "3299"},
        {Table::GetAmmoResourceName(99), "3549"},
        {Table::GetTutorialMessage(600), "5500"},
        {Table::GetBanReason(BanReason::PermanentBanForSwearing), "20040"},
        {Table::GetBanReason(BanReason::NotBan), ""},
        {Table::GetLocationName(-7), "6500"},
        {Table::GetLocationName(31), "6531"},
        {Table::GetclanPostName(ClanPost::CoLeader), "347"},
        {Table::GetclanPostName(static_cast<ClanPost>(9)), "345"},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
}

TEST(Messages, TheInboxGreetsThePlayerByName) {
    SetLanguage(Languages::English);
    // The name is set after the language, so the greeting passes only if the name is filled in at
    // lookup and not while the language is being set.
    SharedInfo::playerInfo.Name = "Sam";
    EXPECT_TRUE(Table::GetInboxMessage(1).starts_with("Welcome to the base, Sam!"));
}

TEST(Toasts, RiseFadeAndOutliveTheScene) {
    // No manager exists yet, so this toast has nowhere to go. It must neither fail nor turn up
    // later as the first controller found below.
    Toast("Nobody shows this");
    Scenes::Register("WithManager", [](Object& root) { Instantiate(BuildMessageManager, root); });
    Scenes::Load("WithManager");
    RunFrames(3);
    Toast(msg::NoConnection);
    const Ref<MessageTextController> toast = World::FindAll<MessageTextController>().at(0);
    EXPECT_EQ(toast->txtmesh->text, Text(msg::NoConnection));
    EXPECT_EQ(toast->object().anchoredPosition, (Vec2{0, -100}));

    // Loading the scene again builds a second manager, of which only one may remain, while the
    // toast already on its way keeps running.
    Scenes::Load("WithManager");
    RunSeconds(0.45f);
    EXPECT_EQ(World::FindAll<MessaageManager>().size(), 1u);
    EXPECT_EQ(toast->txtmesh->color.a, 1);
    // The waits add up: the toast is opaque at 0.45 s, half transparent at 1 s after rising from
    // -100 to 50, and destroyed by 1.55 s, when the Ref turns false.
    RunSeconds(0.55f);
    EXPECT_NEAR(toast->txtmesh->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(toast->shadow->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(toast->object().anchoredPosition.y, 50, 0.1f);
    RunSeconds(0.55f);
    EXPECT_FALSE(toast);
}

TEST(Translators, MirrorForEnglishOnly) {
    for (const Languages language : {Languages::Persian, Languages::English, Languages::Arabic}) {
        // The language must be set before the objects are made, because the results are checked
        // right after Instantiate with no frame in between.
        SetLanguage(language);
        const Object& made = Instantiate(
            [](Object& root) {
                root.At(120, 30).Sized(200, 50).Add<Label>().align = TextAlign::Right;
                root.Add<TextAligner>();
                root.Add<UIAligner>();
                auto& translator = root.Add<ImageTranslator>();
                translator.image = root.Add<Image>();
                translator.spritePersian = "fx/star";
                translator.spriteOther = "fx/ring";
            },
            World::Scene());
        const bool english = language == Languages::English;
        EXPECT_EQ(made.Require<Label>().align, english ? TextAlign::Left : TextAlign::Right);
        // Only the sign of x changes, so 120 becomes -120 and the height stays. The sprite is
        // split differently: Arabic shares the right-to-left layout with Persian but the picture
        // with English.
        EXPECT_EQ(made.anchoredPosition, (Vec2{english ? -120.f : 120.f, 30}));
        EXPECT_EQ(made.Require<Image>().sprite.Name(), language == Languages::Persian ? "fx/star" : "fx/ring");
    }
}

TEST(Translators, TextManagerShowsANewNumberOnce) {
    auto& manager =
        Instantiate<TextManager>([](Object& root) { root.Add<TextManager>().text = root.Add<Label>("As designed"); });
    RunFrames();
    EXPECT_EQ(manager.text->text, "As designed");
    manager.messageId = msg::Buy;
    RunFrames();
    // The exchange reads the text and plants another in one step. If the manager wrote on every
    // frame and not just on a change of number, the planted text would be gone after the next one.
    EXPECT_EQ(std::exchange(manager.text->text, "Overwritten"), Text(msg::Buy));
    RunFrames();
    EXPECT_EQ(manager.text->text, "Overwritten");
}

TEST(TextWidgets, RtlText2BreaksLinesAndKeepsPunctuation) {
    auto& label = World::Scene().AddChild().Sized(190, 200).Add<RtlText2>();
    // Angle brackets come in mirrored and are swapped back, so ">b<" turns into "<b>" and ">/b<"
    // into "</b>".
    EXPECT_EQ(label.Fix("a, >b<b>/b<."), "a, <b>b</b>.");
    EXPECT_EQ(label.Fix("یک\r\nدو"), "یک\nدو\n");

    const std::string sentence = "ضریب آسیب این گلوله 1.5 است, نه بیشتر و نه کمتر.";
    label.SetText(sentence);
    // Breaks take the place of spaces, and one more ends the last line. Turning them all into
    // spaces must therefore give the sentence plus one space, with "1.5", the comma and the full
    // stop where they were.
    EXPECT_EQ(ReplaceAll(label.FixedText(), "\n", " "), sentence + " ");
    EXPECT_GT(label.LineCount(), 2);
    EXPECT_LE(label.PreferredWidth(), 190);
}

TEST(TextWidgets, AButtonWithoutACaptionReadsEmpty) {
    auto& button = Instantiate<ButtonTextController>([](Object& root) { root.Add<ButtonTextController>(); });
    // There is no label to receive this text, so the call must pass without effect.
    button.SetText("Lost");
    EXPECT_EQ(button.text(), "");
}

}  // namespace
