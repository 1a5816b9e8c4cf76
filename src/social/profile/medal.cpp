/*
 * Shows one medal in colour or in grey: Init goes by a count, Init2 by the id of a tier.
 */
#include "social/profile/medal.h"

#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"

void ProfileMedalController::Init(int count, bool displayValue) {
    if (count < 1) return Disable();
    Enable();
    txtCount->text = "x" + std::to_string(count);
    txtCount->object().SetActive(displayValue);
}

// May be called for a player's medals in any order, as the search starts above the tier already
// shown. After "W_100" lastIndex is 1, so a later "W_10" changes nothing.
void ProfileMedalController::Init2(const std::string& medalId) {
    for (int tier = lastIndex + 1; tier < Count(subAchivementsId); ++tier) {
        if (subAchivementsId[tier] != medalId) continue;
        Enable();
        lastIndex = tier;
        imgMedal->sprite = sprites.at(tier);
    }
}

void ProfileMedalController::Enable() {
    imgMedal->grey = false;
    imgMedal->color = {1, 1, 1, 1};
}

void ProfileMedalController::Disable() {
    imgMedal->grey = true;
    imgMedal->color = {0.8f, 0.8f, 0.8f, 1};
    txtCount->object().SetActive(false);
}
