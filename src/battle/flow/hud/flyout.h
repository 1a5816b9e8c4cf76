#pragma once

#include <string>

#include "engine/animation/animator.h"

// A small box that unfolds from a player's panel. Its animator has the states "<name>Open" and "<name>Close".
class Flyout : public Component {
public:
    explicit Flyout(std::string name) : name_(std::move(name)) {}

    void Show() {
        CancelInvoke("disable");
        object().SetActive(true);
        animator->Play(OpenState());
    }
    void Hide() {
        animator->Play(CloseState());
        Invoke("disable", kCloseSeconds, [this] { object().SetActive(false); });
    }
    void Toggle() { object().IsActive() ? Hide() : Show(); }

    std::string OpenState() const { return name_ + "Open"; }
    std::string CloseState() const { return name_ + "Close"; }

    Ref<Animator> animator;

private:
    static constexpr float kCloseSeconds = 0.5f;

    std::string name_;
};
