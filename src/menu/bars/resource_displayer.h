#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

class Image;
class Label;

// A counter on its own that follows one kind of resource in the wallet.
class ResourceDisplayer final : public Component {
public:
    ResourceType resourceType = ResourceType::Metal;
    int Min = 0;
    int Max = 100;
    int Value = 27;
    bool ShowMax = false;
    bool minusMijn = false;  // the text counts from `Min`
    bool hasLimit = true;
    Ref<Image> Bar;
    Ref<Label> text;

    // Shows the value without gliding to it.
    void SetValue(int value);
    void FrameStep() override;

private:
    void ReadWallet();
    void WriteText(int origin);

    float displayedValue = -1;
};

enum class BuildingType { None, MetalCollector, Storage, AmmoShop, Tank };

// Keeps an object hidden for the first second, while the counters settle.
class UpdateResourceBarController final : public Component {
public:
    BuildingType type = BuildingType::None;
    Ref<Object> baseObject;

    void FrameStep() override;

private:
    static constexpr float interval = 0.5f;

    float t = 1.5f;
};
