#pragma once

#include "engine/scene/object.h"

class BattleCanvasController;
class BattleMusicController;
class GameModeDisplayer;
class RestoreCardDamage;

// The template of a floating damage number (`textmmeshtest`).
void BuildDamageNumber(Object& root);

// In the world, below the scene's root.
RestoreCardDamage& AddRestoreCardDamage(Object& root);
// The object "Music", whose source holds the battle's music and is not playing yet.
BattleMusicController& AddBattleMusic(Object& root);

// On the HUD's canvas.
GameModeDisplayer& AddPhaseBanner(Object& canvas);
// Puts the hider on the HUD's canvas, and the state "CanvasHide" on that object's animator, which it adds if need be.
// `top` and `bottom` are the groups along the two edges of the screen.
BattleCanvasController& AddHudHider(Object& canvas, Object& top, Object& bottom);
