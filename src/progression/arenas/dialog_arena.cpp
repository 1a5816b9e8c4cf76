/*
 * Turns the carousel to the player's arena just after opening and gives each page its look. While
 * a new arena unlocks, swiping is blocked through the scroll view and the pointers through
 * isAnimating; EnableScroll and DisableScroll keep the two in step.
 */
#include "progression/arenas/dialog_arena.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_pager.h"
#include "progression/arenas/arena_page.h"

namespace {

constexpr float kScrollDelay = 0.01f;  // the pager lays its pages out first
constexpr float kUnlockDelay = 0.5f;

}  // namespace

void DialogArena::Launch() {
    arenaScroll->startingPage = 0;
    Invoke("scroll", kScrollDelay, &DialogArena::scroll);
    // Keeps the pointers dead from the start when an unlock is due, before `scroll` has run.
    isAnimating = SharedInfo::profileData.NewArena;
    leftPointer->onClick.Add(this, [this] { Turn(-1); });
    rightPointer->onClick.Add(this, [this] { Turn(1); });
}

void DialogArena::scroll() {
    const int arena = SharedInfo::profileData.Arena;
    // Reads and clears the flag in one step, so the unlock plays once and the next opening shows
    // the arena as reached.
    const bool isNew = std::exchange(SharedInfo::profileData.NewArena, false);
    arenaScroll->GoToPage(arena);
    // Comes before the loop, since a new arena's page blocks scrolling again there.
    EnableScroll();
    for (int page = 0; page < Count(arenaControllers); ++page) {
        if (page > arena) {
            arenaControllers[page]->Dark();
        } else if (page == arena && isNew) {
            DisableScroll();
            Start(UnlockArena(arenaControllers[page]));
        } else {
            arenaControllers[page]->ShowArena();
        }
    }
}

void DialogArena::Turn(int pages) {
    if (!isAnimating) arenaScroll->GoToPage(arenaScroll->CurrentPage() + pages);
}

void DialogArena::DisableScroll() {
    arenaScroll->object().Require<ScrollView>().horizontal = false;
    isAnimating = true;
}

void DialogArena::EnableScroll() {
    arenaScroll->object().Require<ScrollView>().horizontal = true;
    isAnimating = false;
}

Sequence DialogArena::UnlockArena(Ref<ArenaController> arenaController) {
    co_await Seconds(kUnlockDelay);
    // EnableScroll is handed on as the callback, so paging stays blocked until the last map is
    // open.
    arenaController->Start(arenaController->UnlockNewArena({this, &DialogArena::EnableScroll}));
}

void DialogArena::FrameStep() {
    leftPointer->object().SetActive(arenaScroll->CurrentPage() > 0);
    rightPointer->object().SetActive(arenaScroll->CurrentPage() < Count(arenaControllers) - 1);
}
