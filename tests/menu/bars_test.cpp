/*
 * Tests the menu's bars and counters by building each in an otherwise bare scene, setting its
 * values and letting frames or seconds run before reading its labels, fills and active objects.
 * The progress bars are expected to settle within two frames. The counters move over time, so
 * their tests look once on the way and once after arrival.
 */
#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/coin_motion.h"
#include "menu/bars/counter_bar.h"
#include "menu/bars/progress_bars.h"
#include "menu/bars/resource_displayer.h"
#include "tests/support/frames.h"
#include "ui/kit/kit.h"

namespace {

constexpr kit::Place kPlace{0, 0, 300, 36};

TEST(ProgressBars, TheTwoPartBarShowsWhatTheNextLevelAdds) {
    auto& bar = AddTwoPartBar(World::Scene(), Tone::Primary, kPlace);
    bar.Max = 750;
    bar.Value = 400;
    // With Value 400 of 750, a next level of 500 adds 100. At 900 the gain is cut off at the
    // maximum, 750 - 400 = 350, and the fill stops at 1. At 0 there is no next level, so neither
    // text nor divider shows.
    for (const auto& [next, increment] : {std::pair{500.f, "100"}, {900.f, "350"}, {0.f, ""}}) {
        bar.NextLevelValue = next;
        RunFrames(2);
        EXPECT_EQ(bar.txtIncreament->text, increment);
        EXPECT_EQ(bar.splitRT->IsActive(), next > 0);
        EXPECT_FLOAT_EQ(bar.Bar2->fillAmount, std::min(next / 750, 1.f));
    }
}

TEST(ProgressBars, TheCardBarIsReadyAtItsTarget) {
    auto& bar = AddUpgradeBar(World::Scene(), kPlace);
    // Without this limit the value may pass the target, as the row "12/10" needs.
    bar.limitValue = false;
    // Ready means that the value has reached the target, so 0 of 0 counts as ready too. Bar2 is
    // either full or empty and shows no share in between.
    for (const auto& [value, max, text, ready] : {std::tuple{0.f, 2.f, "0/2", false},
                                                  {0.f, 10.f, "0/10", false},
                                                  {3.f, 10.f, "3/10", false},
                                                  {6.f, 20.f, "6/20", false},  // the same share, other numbers
                                                  {12.f, 10.f, "12/10", true},
                                                  {0.f, 0.f, "0/0", true}}) {
        bar.Value = value;
        bar.Max = max;
        RunFrames(2);
        EXPECT_EQ(bar.txtValue->text, text);
        EXPECT_EQ(bar.objLevelupOn->IsActive(), ready) << text;
        EXPECT_EQ(bar.Bar2->fillAmount, ready ? 1 : 0) << text;
    }
}

TEST(ProgressBars, TheTwoColourBarChangesColourWhenFull) {
    auto& bar = AddTwoColorBar(World::Scene(), kPlace);
    bar.Max = 100;
    // 150 of 100 is shown as 100, and the fill moves from the first bar to the second.
    for (const auto& [value, first, second, text] : {std::tuple{50.f, 0.5f, 0.f, "50"}, {150.f, 0.f, 1.f, "100"}}) {
        bar.Value = value;
        RunFrames(2);
        EXPECT_EQ(std::tuple(bar.Bar1->fillAmount, bar.Bar2->fillAmount, bar.txtValue->text),
                  std::tuple(first, second, text));
    }
}

TEST(Counters, ACounterBarReachesItsValueAndBlinksWhileFullInEitherManner) {
    // One pass per manner of counting; both have to keep the same promises.
    for (const bool glides : {false, true}) {
        SCOPED_TRACE(glides);
        auto& bar = World::Scene().AddChild().Add<StorageBarController>();
        bar.text = kit::Title(bar.object(), kPlace);
        const Animator& blink = kit::Animate(bar.text->object(), kit::Pulse(bar.text->object()));
        bar.TextBlink = bar.checkLimit = true;
        bar.differentBarAnimation = glides;
        bar.lerpTime = glides ? 0.2f : 0;
        for (const auto& [value, text, blinks] : {std::tuple{40, "40/100", false}, {250, "100/100", true}}) {
            bar.Value = value;
            RunFrames(2);
            // After two frames the text must still be on its way, which proves that it counts
            // instead of jumping. The second value, 250, ends at "100/100", and the label blinks
            // only then.
            EXPECT_NE(bar.text->text, text);
            RunSeconds(1);
            EXPECT_EQ(bar.text->text, text);
            EXPECT_EQ(blink.IsEnabled(), blinks);
        }
    }
}

TEST(Counters, ADelayedCounterStaysHiddenAtFirst) {
    auto& delay = World::Scene().AddChild().Add<UpdateResourceBarController>();
    delay.type = BuildingType::Tank;
    delay.baseObject = World::Scene().AddChild();
    // The two looks, at 1.3 and 1.7 seconds, enclose the moment of appearing.
    RunSeconds(1.3f);
    EXPECT_FALSE(delay.baseObject->IsActive());
    RunSeconds(0.4f);
    EXPECT_TRUE(delay.baseObject->IsActive());
}

TEST(Counters, AResourceCounterGlidesToTheWallet) {
    auto& counter = World::Scene().AddChild().Add<ResourceDisplayer>();
    counter.text = kit::Title(counter.object(), kPlace);
    counter.resourceType = ResourceType::Experience;
    // 80 is read as 29 of 74, so 51 is taken off the experience before it is shown.
    counter.ShowMax = counter.minusMijn = true;
    SharedInfo::resources.XP = 80;
    RunFrames(3);
    EXPECT_NE(counter.text->text, "29/74");
    RunSeconds(1);
    EXPECT_EQ(counter.text->text, "29/74");
}

TEST(Counters, FlyingIconsLandAndGo) {
    CoinMotion& motion = AddCoinMotion(World::Scene(), "icons/gem");
    motion.UItarget = World::Scene().AddChild().At(500, 400);
    // Counted after the target was added, so that the target is not mistaken for an icon.
    const int before = World::CountObjects();
    motion.Collect(5);
    // By now the icons have reached the target but still exist; a second later they are gone.
    RunSeconds(1.25f);
    EXPECT_EQ(World::CountObjects(), before + 5);
    EXPECT_EQ(World::Find("flying icon")->Position(), motion.UItarget->Position());
    RunSeconds(1);
    EXPECT_EQ(World::CountObjects(), before);
}

}  // namespace
