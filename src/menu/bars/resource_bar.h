#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class Label;
class StorageBarController;

// The strip of counters over every menu scene. It mirrors the wallet, and is where a new XP level is noticed. The main
// menu brings it; it then outlives every scene until the next sign-in.
class ResourceBarController final : public Component {
public:
    static inline Ref<ResourceBarController> instance;

    Ref<StorageBarController> barGem;
    Ref<StorageBarController> barMetal;
    Ref<StorageBarController> barXP;
    Ref<StorageBarController> barTrophy;
    Ref<Label> txtLevel;
    Ref<Button> btnXP;
    Ref<Button> btnGemShop;
    Ref<Button> btnMetalShop;
    Ref<Animator> anim;
    Callback<int /*old*/, int /*new*/> showLevelUp;

    void Initialize(int xp);
    void Show();
    void Hide();

private:
    void Setup() override;
    void FrameStep() override;

    void ShowLevelOf(int xp);
    void OpenLevelRoad();

    int lastGem = 0;
    int lastMetal = 0;
    int lastXP = -1;
    int lastTrophy = 0;
    bool initialized = false;
};

// Goes to a section of the shop, "Gem" or "Metal", unless the tutorial is still running.
void OpenShopAt(const char* section);
