#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

class Label;

// Shows an amount of gems or metal for a moment and flies its icons to the resource bar. It is only a show: whoever
// gives the gift adds it to the wallet.
class TutorialGiftController final : public Component {
public:
    Ref<Label> text;
    ResourceType resourceType = ResourceType::Gem;

    void Show(int value);
    void Disable();
};

// A popup for that resource, hidden, in the middle of the screen and above dialogs.
TutorialGiftController& AddGiftPopup(Object& scene, ResourceType resource);
