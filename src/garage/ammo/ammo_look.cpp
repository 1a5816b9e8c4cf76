/*
 * Maps an ammo's class or id to its colours, frame, badge and picture, and looks up the player's
 * cards and the catalogue in the shared data. An id that is not found falls back to a plain value
 * instead of failing.
 */
#include "garage/ammo/ammo_look.h"

#include "core/state/shared_info.h"

Tone AmmoTone(AmmoType weightClass) {
    switch (weightClass) {
        case AmmoType::Ligh: return Tone::Primary;
        case AmmoType::Medium: return Tone::Gold;
        case AmmoType::Heavy: return Tone::Special;
        default: return Tone::Dark;
    }
}

Sprite AmmoFrame(AmmoType weightClass) {
    return kit::Surface("tile", AmmoTone(weightClass));
}

Sprite AmmoFrame(int ammoId) {
    const GameBullet* ammo = SharedInfo::cache.GetBullet(ammoId);
    return AmmoFrame(ammo ? ammo->type : AmmoType::None);
}

Sprite DisabledAmmoFrame() {
    return kit::Surface("tile", Tone::Neutral);
}

Sprite AmmoBadge(int ammoId) {
    // Healing is asked first, so it wins for an ammo that also shields.
    if (C_AmmoInfo::IsHealthyAmmo(ammoId)) return "icons/health";
    return C_AmmoInfo::IsShieldAmmo(ammoId) ? "icons/shield" : "icons/damage";
}

bool HasAmmoPicture(int ammoId) {
    return Sprite::Exists("ammo/" + std::to_string(ammoId));
}

int OwnedCards(int ammoId) {
    const C_PlayerAmmo* owned = SharedInfo::playerInfo.FindAmmo(ammoId);
    return owned ? owned->ResourceCount : 0;
}

std::vector<GameBullet> AmmoByArena() {
    // Sorts a copy, which leaves the shared catalogue in its own order. Rows of the same arena
    // keep their order there.
    std::vector<GameBullet> rows = SharedInfo::cache.AllBulletsInfo;
    std::ranges::stable_sort(rows, {}, &GameBullet::LevelRequire);
    return rows;
}
