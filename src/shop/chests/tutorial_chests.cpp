/*
 * Holds the tutorial's chests and finds the one for the current step. The table is never changed,
 * so the returned pointer stays valid.
 */
#include "shop/chests/tutorial_chests.h"

#include "engine/core/lists.h"
#include "tutorial/tutorial_manager.h"

namespace {

C_ChestDetail NewAmmo(std::initializer_list<int> ammoIds) {
    C_ChestDetail chest;
    for (const int id : ammoIds) chest.ChestNewAmmo.push_back({.AmmoId = id});
    return chest;
}

// The second number is `tapSubStep`: the second chest's 1 makes it open at sub step 4.
const std::vector<TutorialChest> kChests = {
    {step::FirstChest, 0, ChestType::LogisticsPack, NewAmmo({2, 7, 27, 3, 33, 9, 65, 66, 67})},
    {step::SecondChest, 1, ChestType::AmmoPack, {.ChestId = 2, .Metal = 500, .ChestAmmo = {{12, 4}}}},
    {step::ThirdChest,
     0,
     ChestType::WarPack,
     {.ChestAmmo = {{12, 3}, {27, 2}}, .ChestTankCards = {{6, 2}, {3, 2}, {1, 2}}}},
};

}  // namespace

const TutorialChest* CurrentTutorialChest() {
    return FindBy(kChests, &TutorialChest::step, TutorialManager::StepNumber());
}
