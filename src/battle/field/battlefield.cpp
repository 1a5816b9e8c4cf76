/*
 * Loads the battle's map, then hands out gifts, fits the camera and flash and builds the ground.
 * The map comes first because the later steps read TerrainManager's objects and width.
 */
#include "battle/field/battlefield.h"

#include "battle/field/battle_camera.h"
#include "battle/field/objects/battle_object.h"
#include "battle/field/objects/gift_layout.h"
#include "battle/field/objects/object_layout.h"
#include "battle/field/terrain/ground.h"
#include "core/state/shared_info.h"

void LoadBattlefield(const Battlefield& field) {
    const BattleDatas& battle = SharedInfo::battleData;
    TerrainManager::vertices = TerrainManager::LoadMap(std::to_string(battle.MapId), BattleObjectTemplates(),
                                                       *field.wall1, *field.wall2, battle.battleObjectGifts);
    for (const BattleObjectGift& gift : battle.battleObjectGifts) {
        const Template body = GiftTemplate(gift);
        for (const auto& holder : TerrainManager::battleObjects) {
            // An empty template is never assigned, and the scan runs on after a match.
            if (body && holder->hasGift && holder->Id == gift.ObjectId) holder->giftTemplate = body;
        }
    }

    const auto width = static_cast<float>(TerrainManager::mapWidth);
    field.camera->Require<PerfectPixelCamera>().SetCameraWidth(TerrainManager::mapWidth);
    // Keeps the canvas's proportions: a map twice the canvas's width gets a flash twice its
    // height.
    field.cameraShock->SetSize(width, width * kCanvasSize.y / kCanvasSize.x);
    field.terrain->Init();
}
