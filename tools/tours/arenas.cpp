/*
 * Sets up battlefields for screenshots: one picture of each arena, and a series in which one
 * arena's ground and objects are broken. Both tours go through StageArena, which writes the
 * battle's data into the shared state before the battlefield is loaded from it. The wreckage tour
 * then changes the terrain through TerrainManager, and its pictures depend on the order of those
 * steps.
 */
#include "battle/field/battlefield.h"
#include "battle/field/objects/battle_object.h"
#include "battle/field/scenery/background.h"
#include "battle/field/terrain/crater_mark.h"
#include "battle/field/terrain/ground.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "engine/scene/scenes.h"
#include "net/json.h"
#include "tools/tours/tour.h"
#include "tutorial/tutorial_manager.h"

namespace {

// The map that shows each arena at its best; another arena shows its first.
constexpr int kShowcaseMaps[] = {0, 12, 3, 9, 13, 14, 18, 20};

// An arena beyond the table needs a list with at least one map; one within it never looks at the
// list, so callers may pass an empty one. Arena 3 gives map 9.
int ShowcaseMap(int arena, const Json& maps) {
    return arena < Count(kShowcaseMaps) ? kShowcaseMaps[arena] : maps.Items().front()["id"].Int();
}

Battlefield StageArena(Tourist& game, int arena, int map, std::vector<BattleObjectGift> gifts = {}) {
    Battlefield field;
    game.Stage([&field](Object& root) { field = BuildBattlefield(root); });
    // The step and the battle's data are set before LoadBattlefield and ShownArena are called, so
    // that both work from this arena and not from the one staged before.
    TutorialManager::SetStep(arena == kTutorialArena ? step::FirstBattle : step::Finished, 0);
    SharedInfo::battleData.MapId = map;
    SharedInfo::battleData.BackgroundId = arena;
    SharedInfo::battleData.battleObjectGifts = std::move(gifts);
    LoadBattlefield(field);
    Scenes::LoadAdditive(BackgroundSceneName(ShownArena()));
    return field;
}

void VisitArenas(Tourist& game) {
    StageArena(game, kTutorialArena, ShowcaseMap(kTutorialArena, {}));
    game.Shot("arena" + std::to_string(kTutorialArena), 6.4f);
    const Json table = Json::Parse(ReadFile(AssetPath("tables/arenas.json")).value());
    for (const Json& row : table.Items()) {
        const int arena = row["id"].Int();
        StageArena(game, arena, ShowcaseMap(arena, row["maps"]));
        game.Shot("arena" + std::to_string(arena), 6.4f);
    }
}

void WreckTheCoast(Tourist& game) {
    const Battlefield field = StageArena(game, 3, ShowcaseMap(3, {}),
                                         {{0, "Damage", 1.5f}, {1, "Gem", 3}, {3, "Health", 300}, {4, "Rage", 200}});
    for (const auto& [x, radius] : {std::pair{220.f, 60}, {1130.f, 35}, {1260.f, -40}}) {
        // The height is looked up anew for each crater, so it follows ground that an earlier
        // explosion has changed.
        const Vec2 point{x, *HeightAt(TerrainManager::vertices, x)};
        TerrainManager::Explode(TerrainManager::vertices, point, radius);
        Instantiate<TerrainTrack>(BuildCraterMark, point).Initialize(static_cast<float>(radius));
    }
    field.terrain->Refresh();
    TerrainManager::battleObjects[2]->DecreaseHealth(60, "");
    game.Shot("craters");
    // These are the objects that were given gifts above. Object 2 has none and was only damaged,
    // so it is left out.
    for (const int index : {0, 1, 3, 4}) TerrainManager::battleObjects[index]->Explode("");
    game.Shot("objects_breaking", 0.3f);
    game.Shot("gifts", 3);
}

const Tour arenas("arenas", VisitArenas, Account::Veteran, Tour::Takes::OneLanguage);
const Tour wreckage("wreckage", WreckTheCoast, Account::Veteran, Tour::Takes::OneLanguage);

}  // namespace
