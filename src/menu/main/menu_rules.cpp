/*
 * Works out the numbers behind the menu without touching any widget: the standing shown during the
 * tutorial, the fill of the arena and storage bars, the referral count and the time of the storage
 * reminder. The functions keep no state and work from their arguments alone, apart from the fixed
 * tutorial table. ApplyTutorialScript is the one that changes what it is given.
 */
#include "menu/main/menu_rules.h"

#include "core/state/player_record.h"
#include "core/state/table_records.h"
#include "engine/core/lists.h"
#include "engine/core/math.h"
#include "menu/building.h"
#include "progression/referral/referral_rules.h"
#include "tutorial/steps.h"

namespace {

struct ScriptedStanding {
    int step;
    int metal;
    int xp;
    ChestType chest = ChestType::NONE;  // in the first slot
};

// One row for a step, found by its number and not by its place. A step without a row keeps the
// record it came with.
constexpr ScriptedStanding kScript[] = {
    {step::BuildGarage, 100, 1},
    {step::ChooseTank, 100, 1},
    {step::MovementBattle, 100, 1},
    {step::FirstChest, 100, 1, ChestType::LogisticsPack},
    {step::RageBattle, 100, 1},
    {step::SecondChest, 100, 1, ChestType::AmmoPack},
    {step::AmmoUpgrade, 600, 1},
    {step::LastBattle, 580, 3},
    {step::ThirdChest, 580, 3, ChestType::WarPack},
    {step::MetalCollector, 580, 3},
    {step::Completion, 620, 3},
};

}  // namespace

// Returns false and leaves the record untouched when the step has no row.
bool ApplyTutorialScript(C_PlayerInfo& record) {
    const ScriptedStanding* standing = FindBy(kScript, &ScriptedStanding::step, record.TutorialStep);
    if (!standing) return false;
    record.Metal = standing->metal;
    record.Exp = standing->xp;
    record.Gem = record.MetalCollectorLevel = record.CollectedMetal1 = 0;
    record.Level = 1;
    // A row with a chest empties the slots and fills the first; a row without one leaves the slots
    // as they came.
    if (standing->chest != ChestType::NONE) {
        record.chestSlot = {};
        record.chestSlot[0].chestType = standing->chest;
    }
    return true;
}

float ArenaProgress(const std::vector<C_Arena>& arenas, int arena, int trophies) {
    const C_Arena* previous = FindBy(arenas, &C_Arena::Id, arena - 1);
    const C_Arena* current = FindBy(arenas, &C_Arena::Id, arena);
    const int lower = previous ? previous->Max : 0;
    // The top of an arena is one below its Max. With a previous Max of 100 and a current Max of
    // 201 the range is 100 to 200, so 150 trophies give 0.5. The first arena has no previous one
    // and starts at 0.
    const int upper = current ? current->Max - 1 : 0;
    const int held = std::min(std::max(trophies, lower), upper);
    return Ratio(static_cast<float>(held - lower), static_cast<float>(upper - lower));
}

int CountReferralRewards(const ReferralFriendsData& data, const std::vector<ReferralFriendGift>& gifts,
                         int keysForTank) {
    int count = !data.referralTankRecieved && data.referralTankKeys >= keysForTank ? 1 : 0;
    for (const ReferralFriend& invited : data.friends) {
        // A friend counts once, however many gifts are waiting. An unclaimed tank with enough keys
        // and two such friends make 3.
        if (LastGiftReached(gifts, invited.xpLevel) > LastGiftReached(gifts, invited.claimedStep)) ++count;
    }
    return count;
}

float StorageFill(const Building& building, int amount) {
    return InverseLerp(0, static_cast<float>(building.CollectorCapacity()), static_cast<float>(amount));
}

std::optional<int> SecondsUntilFullReminder(const Building& building) {
    constexpr float kHour = 3600;
    // Without production the storage never fills, and the division below would be by zero.
    if (building.CollectRate() == 0) return std::nullopt;
    // Subtracts in 64 bits so that extreme values cannot overflow an int.
    const auto room = static_cast<float>(std::int64_t{building.CollectorCapacity()} - building.CollectorValue);
    // The reminder comes two hours after the storage is full. With room for 300 at 100 an hour
    // that is 3 + 2 hours, or 18000 seconds; a full storage gives 7200.
    return ToInt(room / static_cast<float>(building.CollectRate()) * kHour + 2 * kHour);
}
