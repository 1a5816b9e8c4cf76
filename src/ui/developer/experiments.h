#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/path.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class DialogManager;
class InputField;
class ParticleSystem;

// Plays the beginning of the effect on its object backwards, each time the object becomes active.
class testParticle_REMOVEIT final : public Component {
public:
    float startTime = 2;
    float simulationSpeedScale = 1;

    void Enabled() override;
    void FrameStep() override;

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
    float simulationTime = 0;  // runs down from 0
};

// Tries out a state machine with the keys A and B, and zigzag flights with C (start) and D (stop).
class testanim final : public Component {
public:
    Ref<Animator> anim;
    Ref<Object> tFrom, tTo;
    Template emitted;
    PathType pathType = PathType::CatmullRom;
    Ease easeType = Ease::InOutSine;
    float duration = 1;
    float tel = 100;  // how far it swerves
    int curveParts = 2;

    void FrameStep() override;

private:
    void SetBools(bool value);
    std::vector<Vec2> Zigzag(Vec2 from, Vec2 to) const;
    void emit();
};

// Logs in every frame how a point lies to the object that carries it round.
class testScript final : public Component {
public:
    // Counter-clockwise.
    static Vec2 RotatePoint(Vec2 pointToRotate, Vec2 centerPoint, float angleInDegrees);

    Ref<Object> orient, instantiatePos;

    void FrameStep() override;
};

// Logs what is drawn below its object.
class Test final : public Component {
public:
    void Launch() override;
};

// Sends the two referral requests by hand.
class TestCanvas_REMOVE_IT final : public Component {
public:
    Ref<Button> btn1, btn2;
    Ref<InputField> input1;

    void Launch() override;
};

// Makes its object outlive the scene.
class testDontDestroy final : public Component {
public:
    void Launch() override { object().KeepAcrossScenes(); }
};

// Opens a message and a question in turn, without end.
class TestDialog final : public Component {
public:
    Ref<DialogManager> dialogs;

    void Launch() override;

private:
    void OpenNext();

    int index = 0;
};
