#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;

// One medal of a player: a leaderboard medal with how often it was won, or the highest tier of an achievement.
class ProfileMedalController final : public Component {
public:
    void Init(int count, bool displayValue);
    void Init2(const std::string& medalId);
    void Enable();
    void Disable();

    Ref<Label> txtCount;
    Ref<Image> imgMedal;
    std::string achivementType;
    // By tier, the lowest first.
    std::vector<std::string> subAchivementsId;
    std::vector<Sprite> sprites;

private:
    int lastIndex = -1;
};
