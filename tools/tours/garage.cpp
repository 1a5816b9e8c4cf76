/*
 * Pictures the garage in three tours: a tank's upgrade from start to finish, a beginner's locked
 * tank, and the skin tiles with their offer and reveal. The first two change shared state or the
 * server's player before they open the garage through EnterGarage. The third builds its own shelf
 * over the menu and never enters the garage.
 */
#include "core/state/shared_info.h"
#include "garage/skins/dialog_buy_skin.h"
#include "garage/skins/skin_layout.h"
#include "garage/skins/skin_reveal.h"
#include "garage/skins/skin_tiles.h"
#include "server/players/player.h"
#include "tools/tours/tour.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"

namespace {

// Awaits the garage before it waits for "Waiting" to go. The other way round, the second check
// could pass before the notice had even appeared.
void EnterGarage(Tourist& game) {
    game.Tap("TankShop");
    game.Until("Garage");
    game.UntilGone("Waiting");
}

void Upgrade(Tourist& game) {
    game.SignIn();
    // Prepares both ends of the upgrade: tank 1 at level 4 with cards to spare, and tank 3 at
    // level 15 for the top level picture at the end. The account must already own both tanks.
    game.EditPlayer([](server::Player& player) {
        server::OwnedTank& tank = player.tanks.at(1);
        tank.level = 4;
        tank.cards = 500;
        tank.skins = {"melon"};
        player.tanks.at(3).level = 15;
        player.selectedTank = 1;
    });
    // Has to be set before the garage opens; once inside, the walk picks its tanks by tapping
    // their cards.
    SharedInfo::TankShopScrollToTankId = 3;
    EnterGarage(game);
    game.Wait(1.5f);
    game.Tap("tankCard1");
    game.Shot("garage", 1.6f);
    // Naming the type std::string makes the comparison below go by text; two plain literals would
    // be compared by address.
    for (const std::string button : {"btnTankInfo", "btnDriverInfo"}) {
        game.Tap(button);
        game.Shot(button == "btnTankInfo" ? "story" : "driver");
        game.Back();
    }
    game.Tap("btnBack");
    game.Until("mainMenuScene");
    game.Shot("skins-in-menu", 2);
    EnterGarage(game);
    game.Tap("btnBuyUpgrade");
    game.Shot("upgrade");
    game.Tap("btnDiscountInfo");
    game.Shot("discount");
    game.Back();
    // With no metal left, the tap below brings up the shortfall question instead of the upgrade.
    // Accepting that question carries the upgrade through.
    SharedInfo::resources.SetMetal(0);
    game.Tap("btnUpgradeTank");
    game.Shot("shortfall");
    game.Tap("btnAccept");
    game.Shot("tank-level-up-landing", 1.3f);
    game.Shot("tank-level-up", 3);
    game.Tap("btnReveal");
    game.Wait(0.2f);
    game.Tap("btnReveal");
    game.UntilGone("btnReveal", 1);
    game.Wait(1.5f);  // the experience lands
    game.Tap("tankCard3");
    game.Wait(1.5f);
    game.Tap("btnBuyUpgrade");
    game.Shot("upgrade-top-level");
}

void Browse(Tourist& game) {
    game.SignIn();
    SharedInfo::TankShopScrollToTankId = 2;
    EnterGarage(game);
    game.Shot("tank-locked", 3);
}

// The tiles get their values directly, so new, sale, owned and empty can stand side by side
// whatever the account owns. The shelf lies one layer above the resource bar, which would
// otherwise cover it.
void ShowSkins(Tourist& game) {
    game.SignIn();
    Object& page = *DialogManager::instance->object().parent();
    Object& shelf = kit::Screen(*page.parent(), "shelf", layer::ResourceBar + 1);
    kit::Backdrop(shelf);
    const C_ShopSkin runic{.tankId = 2, .skinId = "runic", .price = 450};
    AddNewSkinButton(shelf, "new", {0, 170, 1080, 300}).Initial(runic, 1, {});
    // Filled by position: tank, skin and price, then the two values that set this sale tile
    // (false, 30) apart from the owned one below (true, 0).
    AddWeeklySkinButton(shelf, "sale", {-370, -170, 340, 260}).Initial(C_ShopSkin{4, "glacier", 168, false, 30}, {});
    AddWeeklySkinButton(shelf, "owned", {0, -170, 340, 260}).Initial(C_ShopSkin{1, "melon", 120, true, 0}, {});
    AddWeeklySkinButton(shelf, "empty", {370, -170, 340, 260}).Initial({}, {});
    // A tile with a spinner is still loading its picture, so the shelf is pictured once no spinner
    // is left.
    game.WaitFor([&] { return !game.Sees("spinner"); });
    game.Shot("tiles");
    ShowDialog<DialogBuySkin>("DialogBuySkin").Initial(runic);
    game.Shot("offer");
    AddSkinDisplayer(*page.parent()).Show(runic.tankId, runic.skinId);
    game.Shot("reveal", 2.3f);
}

const Tour veteran("garage", Upgrade);
const Tour beginner("garage-beginner", Browse, Account::Beginner);
const Tour skins("garage-skins", ShowSkins);

}  // namespace
