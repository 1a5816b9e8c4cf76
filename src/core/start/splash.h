#pragma once

#include "engine/scene/component.h"

class Image;

// The game's first scene: a picture and a bar, for as long as sign-in takes to load.
class SplashScreen final : public Component {
public:
    Ref<Image> LoadingBar;

private:
    void Launch() override { Start(LoadSignIn()); }
    Sequence LoadSignIn();
};

// The other way to open: a logo that stays for two seconds.
class LogoScene final : public Component {
public:
    void NextScene();

private:
    void Launch() override;
};
