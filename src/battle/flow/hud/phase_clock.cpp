#include "battle/flow/hud/phase_clock.h"

#include <fmt/core.h>

#include "battle/flow/battle_records.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "net/battle_terms.h"
#include "ui/kit/theme.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr int kLastSeconds = 5;
constexpr int kEntranceCount = 3;

}  // namespace

void PhaseClock::Show(GameStatus phase, float secondsLeft, int phaseSeconds) {
    objOpponentAnswer->SetActive(secondsLeft < -terms::kOverdueSeconds);
    timerImage->fillAmount = std::max(Ratio(secondsLeft, phaseSeconds), 0.f);

    const int whole = ToInt(secondsLeft);
    const int shown = phase == GameStatus::Starting ? kEntranceCount - whole : whole;
    if (shown < 0) {
        txtTimer->text = "--";  // in whatever colour the count left it
        return;
    }

    const std::string text = fmt::format("{:02}", shown);
    if (shown > kLastSeconds) {
        txtTimer->color = palette::White;
    } else {
        txtTimer->color = palette::Red.WithAlpha(secondsLeft - whole >= 0.5f ? 1 : 0);
        const bool playerMayAct = phase == GameStatus::Move || phase == GameStatus::Target;
        if (playerMayAct && text != txtTimer->text) OverlapUiSound("timerBeep");
    }
    txtTimer->text = text;
}
