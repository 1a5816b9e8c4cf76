#pragma once

#include <array>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;

// The small picture of one of an arena's battlefields, grey and locked until the arena is reached.
class MapIconController final : public Component {
public:
    void HideLock();
    void Unlock();

    Ref<Object> LockObject;
    Ref<Image> Icon, frame;
    Ref<Animator> animator;
};

// One arena in the carousel: its island and battlefields, the ammo it unlocks, and what it takes and pays.
class ArenaController final : public Component {
public:
    // For an arena that the player has got to, one that lies ahead, and one just reached.
    void ShowArena();
    void Dark();
    void Lock() { Dark(); }
    Sequence UnlockNewArena(Callback<> callback);

    // Where an ammo lies among so many, from the middle of the panel's top edge: one row, or two from six on.
    static Vec2 AmmoPosition(int index, int count, Vec2 cell);

    int ArenaId = 0;
    bool isTutorialArena = false;
    Template arenaAmmoButtonPrefab;
    Ref<Object> ammoPanel;
    Ref<Button> btnChestsInfo;
    Ref<Image> ArenaPicture;
    Ref<Animator> arenaPictureAnimator;
    std::vector<Ref<MapIconController>> maps;
    Ref<Label> txtMetalReward, txtTrophy;

private:
    void Launch() override;

    void ListAmmo();
    void btnChestsInfo_Click();
};

// The thunderstorm over the fifth arena's island.
class Arena5Controller final : public Component {
public:
    struct Strike {
        Ref<Object> thunder;
        float life = 0;
    };

    float minDelay = 0;
    float maxDelay = 0;
    std::array<Strike, 3> strikes;

private:
    void Launch() override;
    void FrameStep() override;

    float remainingTime = 0;
};
