#pragma once

#include "ui/kit/displays.h"

class SceneCrossFade;

// "SplashScene"
void BuildSplashScene(Object& scene);

// These fill a screen: a tank firing at sunset, and the same with its rival and the game's logo.
void AddSunset(Object& screen);
void AddKeyArt(Object& screen);
// The emblem with the game's name, about 620 by 250.
Object& AddLogo(Object& parent, Vec2 position);
// An empty bar along the bottom of a screen.
kit::BarParts AddLoadingBar(Object& screen);

SceneCrossFade& AddCrossFade(Object& scene);
