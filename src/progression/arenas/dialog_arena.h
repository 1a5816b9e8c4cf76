#pragma once

#include <vector>

#include "ui/dialogs/dialog.h"

class ArenaController;
class SnapPager;

// The carousel of arenas. It turns to the player's own and, when that one is new, unlocks it before their eyes.
class DialogArena final : public Dialog {
public:
    Ref<Button> leftPointer, rightPointer;
    Ref<SnapPager> arenaScroll;
    std::vector<Ref<ArenaController>> arenaControllers;  // by arena number
    bool isAnimating = false;

private:
    void Launch() override;
    void FrameStep() override;

    void scroll();
    void Turn(int pages);
    void DisableScroll();
    void EnableScroll();
    Sequence UnlockArena(Ref<ArenaController> arenaController);
};
