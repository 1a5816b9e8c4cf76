#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
enum class GameStatus;

// The dial at the top of the battle. It blinks and beeps through a phase's last seconds, and says so when the phase
// is long over but the other side has not answered.
class PhaseClock final : public Component {
public:
    Ref<Label> txtTimer;
    Ref<Image> timerImage;
    Ref<Object> objOpponentAnswer;

    void Show(GameStatus phase, float secondsLeft, int phaseSeconds);
};
