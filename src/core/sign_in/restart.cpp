#include "core/sign_in/restart.h"

#include <ranges>

#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

void RestartSignIn() {
    Scenes::Load(SceneName::SignIn);
}

void DestroyAllObjects() {
    for (Object* root : World::Roots() | std::views::reverse) root->DestroyChildren();
}

void DestroyBattleBackGrounds() {
    for (Object* background : World::FindTagged("BattleBackground")) background->Destroy();
}
