#pragma once

#include "ui/kit/place.h"
#include "ui/kit/theme.h"

class CoinMotion;
class TwoColorBar;
class TwoPartBarController;
class UpgradeBar;

// The resource bar takes this much of the top of the screen, from 430 to the right edge, in every language. The top
// left corner is the scene's own, for its back button and title.
inline constexpr float kResourceBarHeight = 72;

// Brings the long-lived resource bar, unless it is there already.
void AddResourceBar(Object& scene);

// "400 + 100", with the increment in green.
TwoPartBarController& AddTwoPartBar(Object& parent, Tone tone, kit::Place place);
// Blue, and green when full.
TwoColorBar& AddTwoColorBar(Object& parent, kit::Place place);
// "3/10" in blue, and green when reached; with `arrow`, an arrow over its left end then hops.
UpgradeBar& AddUpgradeBar(Object& parent, kit::Place place, bool arrow = true);

// Its icons start from `parent`. The owner sets `UItarget`.
CoinMotion& AddCoinMotion(Object& parent, const Sprite& icon);
