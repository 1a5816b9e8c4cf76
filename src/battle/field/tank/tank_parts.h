#pragma once

#include <array>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Animator;
class Image;

enum class TankColor { Blue, Yellow, Red };

// A destroyed tank loses its pieces in this many bursts.
inline constexpr int kDestructionStages = 5;

// One drawn piece of a tank, which may have a picture for each colour.
class InBattleTankPart final : public Component {
public:
    Sprite BlueColor;
    Sprite YellowColor;
    Sprite RedColor;
    TankColor color = TankColor::Blue;

    void Setup() override;
    void FrameStep() override;

private:
    Ref<Image> renderer_;
    TankColor lastColor_ = TankColor::Blue;
};

// The drawn pieces of a tank under one animator, which has the bools "MoveForward" and "MoveBackward" and the
// triggers "Fire" and "Destroy".
class InBattleTankPartController final : public Component {
public:
    using Stages = std::array<Callback<>, kDestructionStages>;

    int level = 0;
    TankColor color = TankColor::Blue;
    Ref<Animator> animator;

    void Initial(Stages stages);
    void ReDraw(int newLevel) { level = newLevel; }
    void Gray();

    // The events of the "Destroy" clip.
    void _Destroy_1() { stages_[0](); }
    void _Destroy_2() { stages_[1](); }
    void _Destroy_3() { stages_[2](); }
    void _Destroy_4() { stages_[3](); }
    void _Destroy_5() { stages_[4](); }

    void FrameStep() override;

private:
    std::vector<Ref<InBattleTankPart>> parts_;
    Stages stages_;
    int shownLevel_ = -1;
};
