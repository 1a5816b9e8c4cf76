/*
 * Draws a single counter that glides towards a wallet figure, and holds back an object until a
 * short delay has passed. On each frame the displayer reads the wallet, clamps the value, moves
 * the displayed number closer and then draws the bar and text from that number. The clamp needs
 * the limits that the wallet step has just refreshed.
 */
#include "menu/bars/resource_displayer.h"

#include <fmt/core.h>

#include "core/state/shared_info.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"

namespace {

constexpr float kGlide = 0.1f;
constexpr float kSnapDistance = 2;

}  // namespace

void ResourceDisplayer::SetValue(int value) {
    Value = value;
    displayedValue = static_cast<float>(value);
    WriteText(0);
}

void ResourceDisplayer::FrameStep() {
    ReadWallet();
    if (Value < Min) {
        Value = Min;
    } else if (hasLimit) {
        Value = std::min(Value, Max);
    }
    const auto goal = static_cast<float>(Value);
    displayedValue = Lerp(displayedValue, goal, kGlide);
    // Going a tenth of the remaining way per frame never quite arrives, so the last stretch below
    // 2 is jumped.
    if (std::abs(displayedValue - goal) < kSnapDistance) displayedValue = goal;

    if (Bar) Bar->fillAmount = InverseLerp(static_cast<float>(Min), static_cast<float>(Max), displayedValue);
    WriteText(minusMijn ? Min : 0);
}

void ResourceDisplayer::ReadWallet() {
    const Resource& wallet = SharedInfo::resources;
    if (resourceType == ResourceType::Metal || resourceType == ResourceType::Gem) {
        Value = resourceType == ResourceType::Metal ? wallet.Metal() : wallet.Gem.Get();
        Max = Building::Capacity();
    } else if (resourceType == ResourceType::Experience) {
        Value = wallet.XP.Get();
        const C_Level row = SharedInfo::cache.biuldingLevels.ExpRowOf(Value);
        Min = row.LMinValue;
        Max = row.LMaxValue;
    }
}

void ResourceDisplayer::WriteText(int origin) {
    // With an XP row of 126 to 220 and 150 displayed, an origin of 126 gives "24/94", and an
    // origin of 0 gives "150/220".
    const int shown = ToInt(displayedValue) - origin;
    if (text) text->text = ShowMax ? fmt::format("{}/{}", shown, Max - origin) : std::to_string(shown);
}

void UpdateResourceBarController::FrameStep() {
    t -= Time::Delta();
    // True only during the first second, while `t` falls from 1.5 to 0.5. Later resets put it at
    // exactly `interval`, so the object is not hidden here again.
    if (t > interval) baseObject->SetActive(false);
    if (t > 0) return;
    t = interval;
    if (type != BuildingType::None) baseObject->SetActive(SharedInfo::resources.Metal() >= 0);
}
