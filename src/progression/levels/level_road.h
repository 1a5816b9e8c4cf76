#pragma once

#include "progression/levels/unlock_card.h"
#include "ui/dialogs/dialog.h"

class ScrollView;

// The stretch of the XP road that belongs to one level.
class XPLevelBar final : public Component {
public:
    void Initial(int level, int xp);

    Ref<Label> txtXPLevel, txtLevelMax;
    Ref<Image> bar, imgLight;
    Ref<Object> objEnabledXPIcon, objDisabledXPIcon;
};

// What one level unlocks, under its place on the road.
class XPLevelPanel final : public Component {
public:
    void Initial(int xpLevel);

    UnlockCards cards;
};

// The road of all XP levels, opened where the player stands.
class DialogXPLevels final : public Dialog {
public:
    void SetValue(int xp);

    Ref<Object> xpPointerRectTransform;
    Ref<Label> txtXP;
    Ref<Object> barLocation, levelPanelLocation;
    Template xpLevelBarPrefab, xpLevelPanelPrefab;
    Ref<ScrollView> scrollRect;  // its content is laid out as wide as one level

private:
    void Launch() override;

    std::vector<Ref<XPLevelBar>> list;
    float levelWidth_ = 0;
};
