#include "tools/tours/tour.h"

namespace {

const Tour signIn("sign-in", [](Tourist& game) {
    game.Launch();
    game.Until("LoadingCanvas");
    game.Shot("loading", 0.9f);
    game.Until("mainMenuScene");
});

}  // namespace
