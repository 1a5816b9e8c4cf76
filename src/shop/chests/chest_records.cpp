/*
 * Lays a chest's content out as an ordered list of reveal steps, and prints the ammo figures of a
 * preview as text.
 */
#include "shop/chests/chest_records.h"

#include <fmt/format.h>

// Metal and gems give a step only above 0. With 50 metal, no gems, two ammo kinds and one new
// kind, the list is Metal, Bullet, Bullet and a Bullet with IsNew set.
std::vector<ChestDetailItem> RevealItems(const C_ChestDetail& chest) {
    using Type = ChestDetailItemType;
    std::vector<ChestDetailItem> items;
    if (chest.Metal > 0) items.push_back({.type = Type::Metal, .Value = chest.Metal});
    if (chest.Gem > 0) items.push_back({.type = Type::Gem, .Value = chest.Gem});
    for (const C_ChestAmmo& ammo : chest.ChestAmmo) {
        items.push_back({.type = Type::Bullet, .BulletId = ammo.AmmoId, .Value = ammo.Count});
    }
    for (const ChestTankCard& card : chest.ChestTankCards) {
        if (card.TankId > 0) items.push_back({.type = Type::Tank, .BulletId = card.TankId, .Value = card.Count});
    }
    for (const C_ChestAmmo& ammo : chest.ChestNewAmmo) {
        items.push_back({.type = Type::Bullet, .BulletId = ammo.AmmoId, .Value = ammo.Count, .IsNew = true});
    }
    return items;
}

std::string C_ChestPreview::ToString() const {
    // The arguments follow the order of the placeholders, where each count comes before its
    // probability, so the two lists must be changed together.
    return fmt::format(
        "AbsolutelyGoodAmmo: {}\nAbsolutelyBestAmmo: {}\nAmmoCount: {}\nProbabilityGoodAmmoCount: {}\n"
        "ProbabilityGoodAmmo: {}\nProbabilityBestAmmoCount: {}\nProbabilityBestAmmo: {}",
        AbsolutelyGoodAmmo, AbsolutelyBestAmmo, AmmoCount, ProbabilityGoodAmmoCount, ProbabilityGoodAmmo,
        ProbabilityBestAmmoCount, ProbabilityBestAmmo);
}
