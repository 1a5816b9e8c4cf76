#pragma once

#include <vector>

#include "engine/scene/object.h"

class Animator;
class Image;
class Label;
class Sprite;

enum class DialogXPLevelCardType { Tank, MetalCollector, IronFoundry };

// One thing that an XP level unlocks: a tank, or a level of a building.
class DialogXPLevelsCard final : public Component {
public:
    // A hidden card waits for `Show`.
    void Initial(int tankId, int level, bool enabled, bool hide);
    void Show();

    DialogXPLevelCardType type = DialogXPLevelCardType::Tank;
    Sprite (*buildingPicture)(int level) = nullptr;
    Ref<Animator> animator;
    Ref<Image> imgIcon, imgCard;
    Ref<Label> txtName, txtLevel;
};

// The three kinds of card, and the laying out of a level's.
struct UnlockCards {
    // Puts the cards of what that XP level unlocks in a centred row.
    std::vector<Ref<DialogXPLevelsCard>> Deal(Object& panel, int xpLevel, bool enabled, bool hide) const;

    Template tankPrefab, metalCollectorPrefab, ironFoundryPrefab;
};
