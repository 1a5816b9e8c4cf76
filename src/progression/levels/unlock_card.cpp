/*
 * Fills the unlock cards and deals them in a row. Deal scans the cached tank and building tables
 * for rows whose required XP level equals the given one, makes a card for each match and calls
 * Initial on it at once. Tanks come first, then the metal collector, then the iron foundry. A
 * level that unlocks nothing gives an empty list.
 */
#include "progression/levels/unlock_card.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "msg/common.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kCardPitch = 125;
constexpr int kNoTank = -1;

}  // namespace

void DialogXPLevelsCard::Initial(int tankId, int level, bool enabled, bool hide) {
    imgIcon->grey = imgCard->grey = !enabled;
    // Without this trigger the card stays in its Hidden state until Show.
    if (!hide) animator->SetTrigger("ShowNormal");
    txtLevel->text = Text(msg::LevelNumber, level);
    if (type == DialogXPLevelCardType::Tank) {
        imgIcon->sprite = TankPicture(tankId);
        txtName->text = MessaageManager::GetTankName(tankId);
    } else {
        imgIcon->sprite = buildingPicture(level);
        txtName->text = Text(type == DialogXPLevelCardType::MetalCollector ? msg::MetalCollector : msg::IronMill);
    }
}

void DialogXPLevelsCard::Show() {
    animator->SetTrigger("ShowAnimation");
}

std::vector<Ref<DialogXPLevelsCard>> UnlockCards::Deal(Object& panel, int xpLevel, bool enabled, bool hide) const {
    std::vector<Ref<DialogXPLevelsCard>> cards;
    const auto add = [&](const Template& kind, int tankId, int level) {
        cards.emplace_back(Instantiate<DialogXPLevelsCard>(kind, panel))->Initial(tankId, level, enabled, hide);
    };
    const auto addBuilding = [&](const Template& kind, const std::vector<C_Level>& levels) {
        for (const C_Level& row : levels) {
            if (row.XPLevelRequire == xpLevel) add(kind, kNoTank, row.Level);
        }
    };
    for (const C_TankInfo& tank : SharedInfo::cache.AllTanks) {
        // Only rows at tank level 1 count, so a tank's higher levels add no card.
        if (tank.Level == 1 && tank.LevelRequire == xpLevel) add(tankPrefab, tank.Id, tank.Level);
    }
    addBuilding(metalCollectorPrefab, SharedInfo::cache.biuldingLevels.MetalColector);
    addBuilding(ironFoundryPrefab, SharedInfo::cache.biuldingLevels.IronMill);

    // The row is centred on 0: two cards stand at -62.5 and 62.5, three at -125, 0 and 125.
    // Dividing by 2.f keeps the half for even counts.
    for (int i = 0; i < Count(cards); ++i) cards[i]->object().At(kCardPitch * (i - (Count(cards) - 1) / 2.f), 0);
    return cards;
}
