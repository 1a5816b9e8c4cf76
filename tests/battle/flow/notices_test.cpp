/*
 * Checks three short-lived parts of the battle HUD: the phase banner, the cost of a returned card
 * and the hiding of the whole HUD. Each is staged alone in a Harness, triggered by one call and
 * then looked at twice, once while it should show and once after enough time for it to be gone.
 */
#include <gtest/gtest.h>

#include "battle/flow/battle_records.h"
#include "battle/flow/hud/hud_hider.h"
#include "battle/flow/hud/notices_layout.h"
#include "battle/flow/hud/phase_banner.h"
#include "battle/flow/hud/restore_card_damage.h"
#include "net/battle_terms.h"
#include "tools/harness/harness.h"
#include "ui/kit/kit.h"

namespace {

TEST(Notices, EachPhaseShowsItsBannerWhichLeavesByItself) {
    Harness game;
    Ref<GameModeDisplayer> banner;
    game.Stage([&](Object& root) { banner = AddPhaseBanner(kit::Screen(root, "hud")); });

    // Turn 1 has its own banner for moving, and the last turn has its own for aiming only. Shot
    // has none, so its empty name matches no object and all four must be inactive.
    const struct {
        GameStatus phase;
        int turn;
        std::string banner;
    } cases[] = {{GameStatus::Move, 1, "objStart"},
                 {GameStatus::Target, 1, "objTarget"},
                 {GameStatus::Shot, 1, ""},
                 {GameStatus::Move, terms::kLastTurn, "objMove"},
                 {GameStatus::Target, 2, "objTarget"},
                 {GameStatus::Target, terms::kLastTurn, "objLastChance"}};
    for (const auto& moment : cases) {
        banner->SetMode(moment.phase, moment.turn);
        game.Wait(0.6f);
        for (const char* name : {"objStart", "objMove", "objTarget", "objLastChance"}) {
            EXPECT_EQ(banner->object().Find(name)->IsActive(), name == moment.banner) << name;
        }
        // This text belongs to the whole Move phase, so it is on under objStart as well as under
        // objMove.
        EXPECT_EQ(banner->txtModeMove->IsActive(), moment.phase == GameStatus::Move);
        game.Wait(1);
        EXPECT_FALSE(banner->objBar->IsActive());
    }
}

TEST(Notices, ACardsCostShowsEachTimeButNeverAsZero) {
    Harness game;
    Ref<RestoreCardDamage> cost;
    game.Stage([&](Object& root) { cost = AddRestoreCardDamage(root); });
    // The zero stands between two real costs, so the last pass also shows that an ignored call
    // does not block the next one.
    for (int percent : {20, 0, 25}) {
        cost->Show(600, 300, percent);
        game.Wait(0.5f);
        EXPECT_EQ(game.Reads("%" + std::to_string(percent)), percent > 0);
        game.Wait(2);
        EXPECT_FALSE(game.Reads("%"));
    }
}

TEST(Notices, TheHudLeavesAtTheEnd) {
    Harness game;
    Ref<BattleCanvasController> hider;
    game.Stage([&](Object& root) {
        Object& hud = kit::Screen(root, "hud");
        Object& top = kit::Box(hud, "top", {0, 0, 0, 0, Anchor::Top});
        kit::Title(top, {0, -50, 200, 50}, "timer");
        hider = AddHudHider(hud, top, kit::Box(hud, "bottom", {0, 0, 0, 0, Anchor::Bottom}));
    });
    game.Wait(1);
    // Seeing the timer first makes its absence below the work of HideAll.
    EXPECT_TRUE(game.Reads("timer"));
    hider->HideAll();
    game.Wait(1);
    EXPECT_FALSE(game.Reads("timer"));
    EXPECT_NEAR(hider->ButtomCanvas->Position().y, -135, 5);
}

}  // namespace
