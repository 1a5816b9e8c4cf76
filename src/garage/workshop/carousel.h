#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class NewTankButton;
struct C_PlayerTank;
struct C_TankInfo;

// The garage's row of tank cards, on the content of a scroll view. Let go, it glides until a card is in the middle;
// the others shrink, sink and fade with their distance from there.
class MySnapScrolling final : public Component {
public:
    float snapSpeed = 8;
    float panOffset = 0;  // the gap between cards
    float fishEyeScale = 100;
    float sclaeOffset = 1;
    float scaleSpeed = 10;
    float yOffset = 0;
    float MaxDistance = 100;  // where a card has faded away
    Template panPrefab;
    Callback<int /*tankId*/, bool /*toRight*/> OnChange;
    Callback<int /*tankId*/> OnTap;  // on the middle card; a tap on another brings that one to the middle

    // One card for each row, in place of any that are there.
    void Initialize(const std::vector<C_TankInfo>& firstLevels, const std::vector<C_PlayerTank>& owned);
    // A negative index gives up the card that it was heading for.
    void DoScroll(int index);
    void Scrolling(bool dragged);
    // The index of that tank's card, or -1.
    int GetTankId(int tankId) const;
    void BuyTank(int tankId);
    // Only writes the level on that tank's card.
    void BuyTank(int tankId, int level);
    // Redraws every card: the discounts depend on the best levels.
    void UpgradeTank(int tankId, int level);

private:
    struct Pan {
        Ref<NewTankButton> card;
        float centredAt;  // the row's x that puts it in the middle
    };

    void PhysicsStep() override;
    float DistanceOf(int index) const;
    int NearestPan() const;
    void FishEye(int index) const;
    void ReportOnceSettled();

    std::vector<Pan> pans_;
    int selectedPanId = 0;
    int _index = -1;
    int lastSelectedId = -1000;
    float lastChanged = 0;
    bool isScrolling = false;
    bool animToRight = false;
};
