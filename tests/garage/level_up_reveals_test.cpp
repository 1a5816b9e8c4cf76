#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "garage/ammo/upgrade_reveal.h"
#include "garage/upgrade/tank_reveal.h"
#include "tools/harness/harness.h"

namespace {

// The moments a player may tap a reveal at: not at all, as soon as it skips ahead, twice in a row from then, once
// after it has played. After each the reveal stands on its last figures, which must be the new level's.
enum class Taps { None, Early, TwoFast, AtTheEnd };

std::string_view NameOf(Taps taps) {
    constexpr std::string_view names[] = {"no tap", "an early tap", "two fast taps", "a tap at the end"};
    return names[static_cast<int>(taps)];
}

// Plays the reveal that `show` opens once for each moment, tapping it at `where`, and says what it stands on once it
// stands still: its show played out, or, where the taps close it, closed. The early tap is the first that skips ahead,
// which takes its animation to at least `skipsTo`.
template <class Read>
auto Watch(Harness& game, Vec2 where, Animator& animator, float skipsTo, const std::function<void()>& show,
           const std::function<bool()>& open, Read read) {
    std::vector<std::pair<Taps, decltype(read())>> seen;
    for (const Taps taps : {Taps::None, Taps::Early, Taps::TwoFast, Taps::AtTheEnd}) {
        show();
        game.Step();
        EXPECT_LT(animator.NormalisedTime(), skipsTo) << "the reveal did not start again for " << NameOf(taps);
        if (taps == Taps::Early || taps == Taps::TwoFast) {
            while (animator.NormalisedTime() < skipsTo) game.Tap(where);
        }
        if (taps == Taps::TwoFast) game.Tap(where);
        const bool closes = taps == Taps::TwoFast || taps == Taps::AtTheEnd;
        if (taps == Taps::AtTheEnd) {
            EXPECT_TRUE(game.WaitFor([&] { return animator.NormalisedTime() >= 1; }));
            game.Tap(where);
        }
        EXPECT_TRUE(game.WaitFor([&] { return closes ? !open() : animator.NormalisedTime() >= 1; }))
            << NameOf(taps) << " leaves the reveal moving";
        seen.emplace_back(taps, read());
    }
    return seen;
}

// The gain and the sum.
std::string Figure(int before, int after) {
    return fmt::format("+{} = {}", after - before, after);
}

std::string Shown(const FigureCounter& counter) {
    return fmt::format("+{} = {}", counter.txtPlus->text, counter.txtSum->text);
}

TEST(LevelUpReveals, ATankEndsOnItsNextLevelsFiguresHoweverItIsTapped) {
    Harness game;
    game.SignIn();
    game.Tap("TankShop");
    game.Until("Garage");
    game.UntilGone("Waiting");
    TankUpdater& reveal = *TankUpdater::instance;
    reveal.Show(1, 1, {});
    const Vec2 backdrop = game.Reach("btnReveal");
    for (const C_TankInfo& row : SharedInfo::cache.AllTanks) {
        const C_TankInfo* next = SharedInfo::cache.FindTank(row.Id, row.Level + 1);
        if (!next) continue;
        const std::array expected{Figure(row.MaxHealth, next->MaxHealth), Figure(row.Damage, next->Damage),
                                  Figure(row.Degree.Get(), next->Degree.Get())};
        const auto show = [&] {
            if (reveal.isEnabled) reveal.Close();
            reveal.Show(row.Id, row.Level, {});
        };
        const auto read = [&] {
            return std::array{Shown(*reveal.health), Shown(*reveal.damage), Shown(*reveal.power)};
        };
        const auto open = [&] { return reveal.isEnabled; };
        for (const auto& [taps, shown] : Watch(game, backdrop, *reveal.animator, 1, show, open, read)) {
            ASSERT_EQ(shown, expected) << fmt::format("tank {} from level {} with {}", row.Id, row.Level, NameOf(taps));
        }
    }
}

TEST(LevelUpReveals, AnAmmoEndsOnItsNextLevelsDamageHoweverItIsTapped) {
    Harness game;
    game.SignIn();
    CardUpdaterController& reveal = *CardUpdaterController::instance;
    reveal.Show(1, 2, {});
    const Vec2 backdrop = game.Reach("AmmoReveal");
    for (const GameBullet& ammo : SharedInfo::cache.AllBulletsInfo) {
        for (int level = 2; ammo.GetUpdateRequires(level - 1); ++level) {
            const int id = ammo.bltID.Get();
            const auto show = [&] { reveal.Show(id, level, {}); };
            const auto read = [&] { return fmt::format("+{} = {}", reveal.txtDamage2->text, reveal.txtDamage3->text); };
            const auto open = [&] { return reveal.IsShowing(); };
            for (const auto& [taps, shown] : Watch(game, backdrop, *reveal.animator, 0.9f, show, open, read)) {
                ASSERT_EQ(shown, Figure(ammo.DamageAt(level - 1), ammo.DamageAt(level)))
                    << fmt::format("ammo {} to level {} with {}", id, level, NameOf(taps));
            }
        }
    }
}

}  // namespace
