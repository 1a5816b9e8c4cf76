#pragma once

#include <vector>

#include "engine/scene/component.h"

// The base of what a weapon leaves on the field to act in later turns. The battle tells each of them when a phase
// begins.
class InBattleInteractableObject : public Component {
public:
    // The live ones, oldest first. It is a copy, so they may come and go while it is walked.
    static std::vector<Ref<InBattleInteractableObject>> All();

    // An override acts only when the number differs from `_trunNumber`, and then calls this.
    virtual void NextMove(int turnNumber) { _trunNumber = turnNumber; }
    virtual void NextTarget() {}
    virtual void NextShot() {}

    // Craters move it onto the new ground.
    bool AutoSetOnGround = false;

    void Destroyed() override { LeaveBattle(); }

protected:
    void JoinBattle();
    void LeaveBattle();

    int _trunNumber = 0;
};
