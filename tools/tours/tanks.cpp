/*
 * Photographs sheets of tanks laid out in grids: the fleet, skins, battle models and levels.
 * ShowSheet stages a canvas, hands it to a fill function and takes the picture. The fill functions
 * pass a running index to Cell, which does not check it, so it must stay below columns times rows
 * to land on the screen.
 */
#include "engine/core/files.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "menu/tank/tank_layout.h"
#include "net/json.h"
#include "tools/harness/stages/bundles.h"
#include "tools/tours/tour.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/tanks/tank_model.h"
#include "ui/text/message_manager.h"

namespace {

// Twelve ids fill the 4 by 3 fleet sheet and one row of the battle sheet, so another id needs both
// grids changed.
constexpr int kTanks[]{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, 51};

void ShowSheet(Tourist& game, const std::string& name, const Template& fill) {
    game.Stage([&fill](Object& scene) {
        InstallBundles("tank_");
        Object& sheet = Canvas::Make(scene.AddChild("sheet").Sorted(layer::Screen));
        sheet.AddChild("paper").Stretched().Add<Image>(palette::Steel);
        fill(sheet);
    });
    game.Shot(name);
}

// The place where a tank stands in a grid that fills the screen.
Object& Cell(Object& sheet, int index, int columns, int rows) {
    // In a 4 by 3 grid a cell is 340 by 256. Index 5 is column 1, row 1, so its corner is (340,
    // -256) and the tank stands at (510, -471.04): centred, and low in the cell to leave room
    // above. Y is negative because it runs down from the top left.
    const Vec2 size{1360.f / columns, 768.f / rows};
    const Vec2 corner{size.x * (index % columns), -size.y * (index / columns)};
    return sheet.AddChild("cell").Anchored(Anchor::TopLeft).At(corner + Vec2{size.x / 2, -size.y * 0.84f});
}

void AddFleet(Object& sheet) {
    for (int index = 0; const int id : kTanks) {
        Object& cell = Cell(sheet, index++, 4, 3);
        AddMenuTank(cell.AddChild().Scaled(0.76f), id);
        kit::Title(cell, {0, -24, 300, 34}, MessaageManager::GetTankName(id));
    }
}

void AddLevels(Object& sheet, int tankId) {
    for (int level = 1; level <= kTopTankLevel; ++level) {
        // Levels start at 1 and cells at 0. Five by three holds fifteen levels.
        Object& cell = Cell(sheet, level - 1, 5, 3);
        AddMenuTank(cell.AddChild().Scaled(0.6f), tankId, "", level);
        cell.AddChild("flag").At(100, 178).Scaled(0.7f).Add<Image>(TankLevelFlag(level));
    }
}

void AddSkins(Object& sheet) {
    const Json skins = Json::Parse(ReadFile(AssetPath("tables/skins.json")).value());
    // A new row in the table appears here by itself, as long as the twelve cells suffice.
    for (int index = 0; const Json& skin : skins.Items()) {
        Object& cell = Cell(sheet, index++, 4, 3);
        AddMenuTank(cell.AddChild().Scaled(0.74f), skin["tank"].Int(), skin["id"].Text(), 2);
    }
}

void AddBattleModels(Object& sheet) {
    // The index runs on through both loops, so each level fills one row of twelve: level 1 takes
    // cells 0 to 11, level 4 takes 12 to 23. The barrel's rotation grows with the level, from 4 to
    // 60.
    for (int index = 0; const int level : {1, 4, 7, 10, 13, 15}) {
        for (const int id : kTanks) {
            const TankLook look{.id = id, .level = level, .view = TankView::Battle};
            BuildTankModel(Cell(sheet, index++, 12, 6), look).barrel->Rotated(4.f * level);
        }
    }
}

const Tour fleet("tanks", [](Tourist& game) { ShowSheet(game, "fleet", AddFleet); });

const Tour looks(
    "tank-looks",
    [](Tourist& game) {
        ShowSheet(game, "skins", AddSkins);
        ShowSheet(game, "in-battle", AddBattleModels);
        for (int id = 1; id <= 10; ++id) {
            // The id in the name keeps the ten pictures apart, as Shot refuses a repeated name.
            // Tanks 50 and 51 get no level sheet.
            ShowSheet(game, "levels-" + std::to_string(id), [id](Object& sheet) { AddLevels(sheet, id); });
        }
    },
    Account::Veteran, Tour::Takes::OneLanguage);

}  // namespace
