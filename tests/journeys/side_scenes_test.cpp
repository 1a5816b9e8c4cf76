/*
 * Brings up one minor scene or small component per test through a harness of its own, then checks
 * what is shown, logged or stored after set waits. Scenes are loaded by name or reached through
 * the game's own controls, while single components are added to a staged or new object. Where a
 * screen depends on the server, the test loses or holds messages on the wire so that the waiting
 * state can be seen before the answer comes.
 */
#include <gtest/gtest.h>

#include "core/connection/ping_meter.h"
#include "core/developer/developer_layout.h"
#include "core/developer/error_log.h"
#include "core/pages/scene_switcher.h"
#include "core/start/splash.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stored.h"
#include "tools/harness/harness.h"
#include "ui/kit/kit.h"

namespace {

TEST(Credits, EndByThemselvesOrAtATouch) {
    Harness game;
    game.SignIn();
    Scenes::Load("AboutScene");
    game.Wait(0.15f);
    EXPECT_EQ(Sight::FindVisible("credits/panel").size(), 2u);
    game.Wait(22.5f);
    EXPECT_EQ(Scenes::Current(), "AboutScene");
    // The credits are still up after 0.15 + 22.5 seconds and must give way within one more, which
    // pins their length between 22.65 and 23.65 seconds.
    game.Until("mainMenuScene", 1);

    Scenes::Load("AboutScene");
    game.Wait(1);
    game.Tap(Vec2{100, 100});
    EXPECT_EQ(Scenes::Current(), "mainMenuScene");
}

TEST(CoffeeShopPage, WaitsForTheAvatarsAndLeadsBack) {
    Harness game;
    game.SignIn();
    // The lost request leaves the page without an answer, so the gear stays until the test pushes
    // one itself. An empty avatar list is enough to end the wait.
    game.wire().lose = [](const WireMessage& message) { return message.name == "RequestPlayerAvatar"; };
    SceneSwitcher::instance->ShowCoffeeShop();
    game.Wait(1);
    EXPECT_TRUE(game.Sees("CoffeeShopPage/loadingGear"));
    game.wire().Push("requestPlayerAvatarComplete", {{"PlayerAvatar", Json::Array()}});
    game.UntilGone("CoffeeShopPage/loadingGear", 1);
    game.Tap("CoffeeShopPage/btnBack");
    EXPECT_TRUE(game.Sees("btnBattle"));
}

TEST(DeveloperScene, OpensOnceForTheMarkerAndSetsPlayerAndServer) {
    Harness game;
    // Read before the stored values are wiped, because the test types it back in later.
    const std::string id = game.PlayerId();
    Stored().DeleteAll();
    WriteFile(game.DataFolder() / "selvaract.txt", "");
    game.Launch();
    game.Until("ChangeIPScene");
    game.Tap("ClearButton");
    EXPECT_FALSE(Stored().HasKey(PlayerPrefKeys::Language));
    game.Tap("btnNotification");
    EXPECT_EQ(platform::Device().notifications.Scheduled().size(), 1u);

    // The id is stored as the chosen server's.
    game.Tap("locationPickerPort");
    game.Tap("option 8080");
    game.Tap("txtPid");
    // Typed in lower case with a space on either side, yet the last check expects the original id,
    // so the page has to tidy its input.
    game.Type(" " + Lower(id) + " ");
    game.Tap("btnPid");
    EXPECT_EQ(game.PlayerId(), "");
    game.Tap("btnApply");
    game.Until("mainMenuScene");
    EXPECT_EQ(SharedInfo::IP, "127.0.0.1:8080");
    EXPECT_EQ(game.PlayerId(), id);
}

TEST(ErrorLog, KeepsTheLastElevenErrorsHeardWhileEnabled) {
    Harness game;
    Ref<MyLog> log;
    game.Stage([&](Object& scene) { log = AddErrorLog(scene); });
    ExpectedErrors errors;
    std::string expected;
    for (int i = 0; i < 12; ++i) {
        Log::Error("fault {}", i);
        // Twelve errors are logged and eleven are kept, so fault 0 drops out and faults 1 to 11
        // remain. The warning and the error logged after disabling must not show up either.
        if (i > 0) expected += fmt::format("\n [Error] : fault {}", i);
    }
    Log::Warning("no fault");
    log->SetEnabled(false);
    Log::Error("unheard");
    EXPECT_EQ(log->label->text, expected);
}

TEST(PingMeter, CountsUntilTheAnswer) {
    Harness game;
    game.SignIn();
    Ref<Label> shown;
    Instantiate([&](Object& root) {
        Button& button = kit::Button(kit::Screen(root, "Meter", layer::Video), "btnPing", Tone::Primary, "0");
        shown = button.object().Add<CheckConnectionSpeed>().textBox = kit::CaptionOf(button);
    });
    game.wire().holdAnswers = true;
    game.Tap("btnPing");
    game.Wait(2);
    // The answer is held back for two seconds, and two more pass after its release. A meter that
    // went on counting would read about 4 and not 2.
    game.wire().holdAnswers = false;
    game.Wait(2);
    EXPECT_NEAR(ParseFloat(shown->text).value(), 2, 0.1);
}

TEST(LogoOpening, LeadsToSignInAfterTwoSeconds) {
    Harness game;
    game.Stage([](Object& scene) { scene.AddChild("Logo").Add<LogoScene>(); });
    game.Wait(1.9f);
    EXPECT_NE(Scenes::Current(), "SignUp");
    game.Until("SignUp", 0.3f);
}

}  // namespace
