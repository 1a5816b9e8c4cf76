/*
 * Redraws three kinds of bar every frame from their public fields, so an owner only has to set
 * values. Labels may be missing; the first fill may not.
 */
#include "menu/bars/progress_bars.h"

#include <fmt/core.h>

#include "engine/render/image.h"
#include "engine/text/label.h"

namespace {

constexpr float kDefaultMax = 100;

void Write(const Ref<Label>& label, float value, float max, bool showMax) {
    if (label) label->text = showMax ? fmt::format("{}/{}", ToInt(value), ToInt(max)) : std::to_string(ToInt(value));
}

void Fill(Image& partial, Image* full, float ratio) {
    // One fill shows at a time: 3 of 10 gives 0.3 and 0, 10 of 10 gives 0 and 1. Without a second
    // image the first simply fills up.
    const bool swapped = full && ratio >= 1;
    partial.fillAmount = swapped ? 0 : Clamp01(ratio);
    if (full) full->fillAmount = swapped ? 1 : 0;
}

}  // namespace

void TwoPartBarController::FrameStep() {
    Value = std::min(Value, Max);
    NextLevelValue = std::min(NextLevelValue, Max);
    // Keeps the divisions below from dividing by zero.
    if (Max == 0) Max = kDefaultMax;

    // Taken after the limits, so it is what still fits: 400 going to 520 of 500 adds 100.
    const float increment = NextLevelValue - Value;
    const bool grows = increment >= 1;
    if (splitRT) PlaceSplitter(grows);
    Bar1->fillAmount = Value / Max;
    Bar2->fillAmount = NextLevelValue / Max;
    Write(txtValue, Value, Max, ShowMax);
    if (txtIncreament) txtIncreament->text = grows ? std::to_string(ToInt(increment)) : "";
}

void TwoPartBarController::PlaceSplitter(bool grows) {
    splitRT->SetActive(grows);
    if (grows) {
        // At 400 of 1000 in a bar 300 wide the value ends at 120, and the splitter goes there
        // unless the minimum is larger.
        const float endOfValue = Value / Max * Bar1->object().Size().x;
        splitRT->anchoredPosition.x = centerText ? 0 : std::max(endOfValue, minimumSplitterPosition);
    }
    if (!centerText || !txtValue) return;
    // With an increment the value ends just left of the plus; alone, it is centred.
    txtValue->object().pivot = grows ? Anchor::Right : Anchor::Centre;
    txtValue->object().anchoredPosition.x = grows ? -textCenterAnchore : 0;
    txtValue->align = grows ? TextAlign::Right : TextAlign::Center;
}

void TwoColorBar::FrameStep() {
    if (limitValue) Value = std::min(Value, Max);
    if (Max == 0) Max = kDefaultMax;
    Fill(*Bar1, Bar2.get(), Value / Max);
    Write(txtValue, Value, Max, ShowMax);
}

void UpgradeBar::Initialize(float value, float max) {
    Value = value;
    Max = max;
    // Drawn at once, so the new numbers do not wait for the next frame.
    Draw();
}

// Drawn every frame, not only when the ratio moves: 3 of 10 that becomes 6 of 20 must not go on reading 3/10.
void UpgradeBar::FrameStep() {
    if (limitValue) Value = std::min(Value, Max);
    Draw();
}

void UpgradeBar::Draw() {
    // A maximum of zero asks for nothing, so the bar counts as full.
    const float ratio = Max == 0 ? 1 : Value / Max;
    Fill(*Bar1, Bar2.get(), ratio);
    if (objLevelupOff) objLevelupOff->SetActive(ratio < 1);
    if (objLevelupOn) objLevelupOn->SetActive(ratio >= 1);
    Write(txtValue, Value, Max, ShowMax);
}
