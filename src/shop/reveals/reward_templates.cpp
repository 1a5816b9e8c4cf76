/*
 * Picks the card template for a reward by its kind, going on to the ammo's weight class for ammo,
 * the only kind that makes use of the id.
 */
#include "shop/reveals/reward_templates.h"

#include "core/state/shared_info.h"

const Template* RewardTemplates::For(ShopStuffType kind, int id) const {
    switch (kind) {
        case ShopStuffType::Metal: return &metal;
        case ShopStuffType::Gem: return &gem;
        case ShopStuffType::Tank: return &tank;
        case ShopStuffType::Avatar: return &avatar;
        case ShopStuffType::Ammo: return ForAmmo(id);
        default: return nullptr;
    }
}

const Template* RewardTemplates::ForAmmo(int ammoId) const {
    const GameBullet* ammo = SharedInfo::cache.GetBullet(ammoId);
    // An id that the cache lacks is treated as `None` and ends at null.
    switch (ammo ? ammo->type : AmmoType::None) {
        case AmmoType::Ligh: return &lightAmmo;
        case AmmoType::Medium: return &mediumAmmo;
        case AmmoType::Heavy: return &heavyAmmo;
        default: return nullptr;
    }
}
