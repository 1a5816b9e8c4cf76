/*
 * Loads six scenes in turn after signing in and counts the music sources playing in each. Exactly
 * one is required, so silence fails, and so does a piece that plays on beside the next scene's
 * own.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tools/harness/harness.h"

TEST(SceneMusic, EverySceneOutsideBattlePlaysOnePiece) {
    Harness game;
    game.SignIn();
    for (const char* scene : {"Garage", "ShopScene", "AmmoShopScene", "AboutScene", "mainMenuScene", "SignUp"}) {
        Scenes::Load(scene);
        game.Wait(0.2f);
        const auto isMusic = [](const AudioSource* source) {
            return source->group == AudioGroup::Music && source->IsPlaying();
        };
        EXPECT_EQ(Scenes::Current(), scene);
        EXPECT_EQ(std::ranges::count_if(World::FindAll<AudioSource>(), isMusic), 1) << scene;
    }
}
