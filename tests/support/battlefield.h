#pragma once

#include <gtest/gtest.h>

#include "battle/field/battlefield.h"
#include "battle/field/terrain/ground.h"
#include "core/state/shared_info.h"
#include "engine/core/time.h"
#include "tools/harness/harness.h"
#include "tutorial/tutorial_manager.h"

// A battlefield on its own: camera, ground, walls and objects, but no tanks and no turns.
class BattlefieldTest : public testing::Test {
protected:
    // Level at `kFlatHeight` from edge to edge, and empty.
    static constexpr int kFlatMap = 41;
    static constexpr float kFlatHeight = 300;

    // `extras` builds whatever else the scene needs.
    void StageBattlefield(int mapId = kFlatMap, std::vector<BattleObjectGift> gifts = {}, int arena = 1,
                          const Template& extras = {}) {
        game.Stage([this, extras](Object& root) {
            field = BuildBattlefield(root);
            if (extras) extras(root);
        });
        Time::SetTargetFrameRate(40);
        TutorialManager::SetStep(step::Finished, 0);
        SharedInfo::battleData.MapId = mapId;
        SharedInfo::battleData.BackgroundId = arena;
        SharedInfo::battleData.battleObjectGifts = std::move(gifts);
        LoadBattlefield(field);
        game.Step();
    }

    static float GroundAt(float x) { return HeightAt(TerrainManager::vertices, x).value(); }

    Harness game;
    Battlefield field;
};
