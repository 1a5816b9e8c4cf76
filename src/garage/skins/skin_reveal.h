#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Label;
class ParticleSystem;

// The full-screen unveiling of a skin that the player has just got. `AddSkinDisplayer` makes one.
class SkinDisplayer final : public Component {
public:
    Ref<Object> spawnPosition;
    Ref<Button> btnBackground;
    Ref<Animator> animator;
    Ref<Label> txtTankName;
    std::vector<Ref<Label>> txtSkinNames;
    Ref<ParticleSystem> DisplayerStartPs;

    void Show(int tankId, const std::string& skinId, Callback<> onExit = {});
    // Skips ahead, or leaves once everything has been shown.
    void Click();
    bool HasDialog() const { return object().IsActive(); }

    // The clips' events.
    void PlayDisplayerStartPs();
    void _EnableExit() { _enableExit = true; }
    void _Exit();

private:
    bool _enableExit = false;
    Callback<> exitAction;
};
