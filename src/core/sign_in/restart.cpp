/*
 * Loads the sign-in scene and clears away objects; the full clearing goes through the roots from
 * last to first and destroys their children, not the roots.
 */
#include "core/sign_in/restart.h"

#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

void RestartSignIn() {
    Scenes::Load(SceneName::SignIn);
}

void DestroyAllObjects() {
    const auto& roots = World::Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->DestroyChildren();
}

void DestroyBattleBackGrounds() {
    for (Object* background : World::FindTagged("BattleBackground")) background->Destroy();
}
