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
    // The shells fly in a time that nobody can use, so the dial neither counts it nor fills for it.
    if (phase == GameStatus::Shot) {
        timerImage->fillAmount = 0;
        txtTimer->text = "--";
        txtTimer->color = palette::White;
        return;
    }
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
        // The last seconds blink, but a time that is up stays lit: a blank dial would look broken while the phase
        // waits for its end.
        const bool lit = secondsLeft <= 0 || secondsLeft - whole >= 0.5f;
        txtTimer->color = palette::Red.WithAlpha(lit ? 1 : 0);
        const bool playerMayAct = phase == GameStatus::Move || phase == GameStatus::Target;
        if (playerMayAct && text != txtTimer->text) OverlapUiSound("timerBeep");
    }
    txtTimer->text = text;
}
