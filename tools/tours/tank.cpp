/*
 * Photographs tanks on a proving ground as they drive, aim, suffer effects and break. OpenField
 * stages the battlefield, adds the walk's own extras to the same scene and fills in the shared
 * battle data before loading the field. The walks then set phases or call tank controllers
 * directly, and settling times choose the moment of each picture.
 */
#include "battle/field/battlefield.h"
#include "battle/field/scenery/background_layout.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/hud/damage_number.h"
#include "battle/flow/hud/notices_layout.h"
#include "battle/flow/hud/phase_banner.h"
#include "battle/flow/hud/restore_card_damage.h"
#include "core/state/shared_info.h"
#include "tools/harness/stages/proving_ground.h"
#include "tools/tours/tour.h"
#include "tutorial/tutorial_manager.h"
#include "ui/kit/surfaces.h"

namespace {

ProvingGround& OpenField(Tourist& game, const Template& extras) {
    Battlefield field;
    game.Stage([&](Object& root) {
        field = BuildBattlefield(root);
        BuildBackground(root, 1);
        extras(root);
    });
    TutorialManager::SetStep(step::Finished, 0);
    SharedInfo::battleData.MapId = 7;
    // Matches the 1 given to BuildBackground above; change both together. These values are shared
    // state, so they are set before the field loads.
    SharedInfo::battleData.BackgroundId = 1;
    LoadBattlefield(field);
    return ProvingGround::Open();
}

void DriveAndAim(Tourist& game) {
    Ref<GameModeDisplayer> banner;
    ProvingGround& ground = OpenField(game, [&](Object& root) { banner = AddPhaseBanner(kit::Screen(root, "hud")); });
    ground.AddTank(1, 240);
    ground.AddTank(2, 1100, 6);

    ground.Begin(GameStatus::Move);
    banner->SetMode(GameStatus::Move, 1);
    game.Wait(0.2f);
    // The pointer is held 90 to the right of the joystick's place through the picture, and
    // released only afterwards.
    game.PointerDown(kJoystickPlace + Vec2{90, 0});
    game.Shot("driving");
    game.PointerUp();
    game.Wait(1);

    ground.Begin(GameStatus::Target);
    banner->SetMode(GameStatus::Target, 12);
    game.PointerDown({800, 320});
    // A step between press and move lets the game see the press where it began, before the pointer
    // is dragged on.
    game.Step();
    game.PointerMove({860, 500});
    game.Shot("aiming");
}

void SufferAndBreak(Tourist& game) {
    Ref<RestoreCardDamage> cost;
    ProvingGround& ground = OpenField(game, [&](Object& root) { cost = AddRestoreCardDamage(root); });
    std::vector<TankController*> tanks;
    for (int id : {1, 2, 3, 5, 7, 9, 50, kDravokTankId}) {
        // The row's size is read before the new tank joins it, so the first stands at 110 and the
        // eighth at 110 + 162 * 7 = 1244. Only the first gets 1 as its leading argument.
        tanks.push_back(&ground.AddTank(tanks.empty() ? 1 : 2, 110 + 162.f * tanks.size(), id, 6));
    }
    game.Step();

    tanks[0]->AddTankItem(LockType::Shield, 1, 0);
    tanks[0]->damageMultiply = 1.5f;
    tanks[1]->AddTankItem(LockType::MoveAndTarget, 1, 0);
    tanks[2]->AddTankItem(LockType::Shot, 1, 0);
    tanks[3]->AddTankItem(LockType::Poison, 1, 0);
    tanks[4]->AddTankItem(LockType::ResetTarget, 1, 0);
    tanks[5]->ShowEffector(TankEffector::Healthup);
    tanks[6]->ShowEffector(TankEffector::Target);
    cost->Show(tanks[7]->Position().x, tanks[7]->Position().y, 20);
    game.Shot("status", 0.9f);

    // Teleporting to its own position keeps the tank in its place in the row.
    tanks[4]->Teleport(tanks[4]->Position());
    Instantiate<textmmeshtest>(BuildDamageNumber, tanks[5]->Position()).value = 900;
    for (int i : {0, 2, 7}) tanks[i]->Explode();
    // The three pictures follow one set of explosions, at about 0.72, 1.12 and 4.12 seconds.
    game.Shot("breaking", 0.72f);
    game.Shot("bursting", 0.4f);
    game.Shot("wrecks", 3);
}

const Tour controls("tank-controls", DriveAndAim);
const Tour effects("tank-effects", SufferAndBreak, Account::Veteran, Tour::Takes::OneLanguage);

}  // namespace
