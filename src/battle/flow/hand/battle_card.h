#pragma once

#include "battle/shot/game_bullet.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

class Animator;
class Image;
class Label;
class ParticleSystem;

// Where a card lies, in the hand's own space.
struct CardPositionRotation {
    Vec2 position;
    float rotation = 0;
};

// One card of the battle hand. The hand tells it where to go; its clips set the pace, by running a `bar_` from 0 to 1.
class BattleCard final : public Button {
public:
    enum class BattleCardState { Hidden, Available, Used };

    void Initial(const GameBullet& info, int level, int tankDamage, Callback<int> click);
    void ShowDamage(int damage);
    void ShowLevel(int level);

    // Into the hand, or for the rage card: ready at its rest place.
    void Available(CardPositionRotation place);
    void UseAmmo(CardPositionRotation place);
    void MoveRageToDeck(CardPositionRotation place);
    // A short slide with no clip.
    void MoveTo(CardPositionRotation place);

    void Enable() { SetTappable(true); }
    void Disable() { SetTappable(false); }
    void Select();
    void Deselect();
    int AmmoId() const { return ammoInfo.bltID.Get(); }

    // For the clips.
    void _PlaySelectRagePS();
    void _PlayReadyRagePS();
    void _PlaySelectToUsedPS();
    void _SFXMove();
    void _SFXFlip();
    void _SFXSelect();
    void _SFXReady();
    void _SFXRageReady();

    void Click(const PointerEvent&) override;
    void FrameStep() override;

    float bar_InitToReady = 0;
    float bar_ReadyToUsed = 0;
    float bar_RageToReady = 0;
    BattleCardState state = BattleCardState::Hidden;
    GameBullet ammoInfo;

    Ref<Animator> animator;
    Ref<Image> srBorder, srIcon, srElement;
    Sprite sprLight, sprMedium, sprHeavy;
    Ref<Label> txtDamage, txtLevel;
    Ref<ParticleSystem> psSelectRage, psReadyRage, psSelectToUsed;

private:
    static constexpr float maxMoveTime = 0.25f;

    void SetTappable(bool tappable);
    void ShowWeightClass();
    CardPositionRotation BeginMove(CardPositionRotation target);
    void Blend(Vec2 from, const CardPositionRotation& to, float progress);

    Callback<int> _click;
    bool _enabled = false;
    bool isMovingRageToDeck = false;
    float lastBar_InitToReady = 0;
    float lastBar_ReadyToUsed = 0;
    float lastBar_RageToReady = 0;
    Vec2 startPos;
    float startRot = 0;
    CardPositionRotation ready_, used_, move_;
    float moveTime = 0;
};

// Passes an event of a clip on to whoever listens.
class CardAnimationEvent final : public Component {
public:
    Callback<> animationEvent;

    void AnimationEvent() { animationEvent(); }
};
