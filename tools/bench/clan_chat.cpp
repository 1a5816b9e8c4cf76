#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/pipeline/frame.h"
#include "tests/support/clan_steps.h"

namespace {

// The draw list of a clan chat that has been talking for a while, in which all but a screenful of its lines lie
// outside the chat's view: with the renderers outside their masks skipped (1), and drawn (0).
void ClanChatDrawList(benchmark::State& state) {
    Harness game;
    SecondPlayer other{game, "Mina"};
    game.SignIn();
    JoinOpenClan(game, other);
    game.Wait(1);  // the clan's own feed comes first
    for (int line = 0; line < state.range(0); ++line) other.Say(fmt::format("Line {} of the evening's talk", line));
    game.Wait(2);
    SetCulling(state.range(1) != 0);
    BuildDrawList();  // the lines in view are laid out and their glyphs drawn only once
    for ([[maybe_unused]] const auto frame : state) benchmark::DoNotOptimize(BuildDrawList());
    SetCulling(true);
}
BENCHMARK(ClanChatDrawList)->Args({600, 0})->Args({600, 1})->Unit(benchmark::kMillisecond);

}  // namespace
