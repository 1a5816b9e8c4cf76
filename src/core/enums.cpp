/*
 * Gives the names of each enumeration as a table indexed by value. The argument only selects the
 * overload; its value is not used. Entries must stay in step with the enumerators in the header,
 * in order and in number. Since the device cache stores these names, a changed spelling would no
 * longer match what a device already holds.
 */
#include "core/enums.h"

std::span<const std::string_view> EnumNames(ResourceType) {
    // Static, because the returned span only points to the array.
    static constexpr std::string_view kNames[] = {"Metal",  "Gem",   "Toman", "Experience",      "Coin",
                                                  "Trophy", "Video", "Free",  "ReferralTankKey", "PassStar"};
    return kNames;
}

std::span<const std::string_view> EnumNames(ChestType) {
    static constexpr std::string_view kNames[] = {"NONE",          "AmmoPack",   "WarPack",     "ManoeuvrePack",
                                                  "LogisticsPack", "RoyalPack",  "MissionPack", "PassChest1",
                                                  "PassChest2",    "PassChest3", "PassChest4"};
    return kNames;
}

std::span<const std::string_view> EnumNames(AmmoType) {
    static constexpr std::string_view kNames[] = {"None", "Ligh", "Medium", "Heavy", "Hidden"};
    return kNames;
}

std::span<const std::string_view> EnumNames(AmmoElement) {
    static constexpr std::string_view kNames[] = {"Misc", "Ice",   "Explosion", "Fire",   "Poison", "Electric",
                                                  "Meca", "Magic", "Heal",      "Repair", "Shield"};
    return kNames;
}

std::span<const std::string_view> EnumNames(ShopStuffType) {
    // The values differ from those of ResourceType even where the names agree: Video is 10 here
    // and 6 there.
    static constexpr std::string_view kNames[] = {
        "Metal", "Gem",         "Ammo",        "Chest", "BoostMetalCollector", "BoostBattleMetalReward", "Avatar",
        "Tank",  "UnknownAmmo", "UnknownTank", "Video"};
    return kNames;
}

std::span<const std::string_view> EnumNames(TankType) {
    // Attacker is 1, so the first entry only fills index 0 and keeps the others in place.
    static constexpr std::string_view kNames[] = {"", "Attacker", "Defensive", "Strategic"};
    return kNames;
}
