#include "ui/pictures.h"

#include <algorithm>

#include <fmt/format.h>

#include "ui/widgets/avatars.h"

#include "ui/tanks/tank_model.h"

namespace {

// The sprite that a pattern such as "ammo/{}" names for a number, or for the stand-in when there is none.
template <typename Id>
Sprite Numbered(std::string_view pattern, Id id, Id standIn) {
    // The cast lets enums serve as ids: their sprites are named by the enumerator's number. The
    // pattern is known only at run time, so fmt has to be told to skip its compile-time check.
    const auto name = [pattern](Id number) { return fmt::format(fmt::runtime(pattern), static_cast<int>(number)); };
    return Sprite(name(Sprite::Exists(name(id)) ? id : standIn));
}

}  // namespace

Sprite AmmoPicture(int ammoId) {
    // The launcher fires this shell for an id it does not know, too.
    constexpr int kFireShot = 5;
    return Numbered("ammo/{}", ammoId, kFireShot);
}

Sprite ElementPicture(AmmoElement element) {
    return Numbered("icons/element_{}", element, AmmoElement::Misc);
}

Sprite ResourcePicture(ResourceType resource) {
    switch (resource) {
        case ResourceType::Metal: return "icons/metal";
        case ResourceType::Gem: return "icons/gem";
        case ResourceType::Toman: return "icons/toman";
        case ResourceType::Experience: return "icons/xp";
        case ResourceType::Coin: return "icons/coin";
        case ResourceType::Trophy: return "icons/trophy";
        case ResourceType::Video: return "icons/video";
        case ResourceType::Free: return "icons/free";
        case ResourceType::ReferralTankKey: return "icons/key";
        case ResourceType::PassStar: return "icons/pass_star";
    }
    // Reached by a resource with no case above. As the switch has no default, a compiler can warn
    // about an enumerator left out.
    return "icons/gift";
}

Sprite ArenaPicture(int arena) {
    return Numbered("arena{}/picture", arena, 1);
}

Sprite ChestPicture(ChestType chest) {
    return Numbered("chests/{}", chest, ChestType::AmmoPack);
}

Sprite ChestBasePicture(ChestType chest) {
    return Numbered("chests/{}_base", chest, ChestType::AmmoPack);
}

Sprite ChestLidPicture(ChestType chest) {
    return Numbered("chests/{}_lid", chest, ChestType::AmmoPack);
}

Sprite AvatarPicture(int avatarId) {
    const AvatarInfo* avatar = DLA_Avatars::Find(avatarId);
    return avatar ? avatar->sprite : GuestPicture();
}

Sprite GuestPicture() {
    return "badges/guest";
}

Sprite DriverPicture(int tankId) {
    return Numbered("drivers/{}", tankId, 1);
}

Sprite ClanFlagPicture(int flag) {
    return Numbered("badges/flag_{}", flag, 0);
}

Sprite MedalPicture(std::string_view achievementType, int tier) {
    constexpr int kBronze = 1, kGold = 3;
    // Tier 0 becomes bronze and tier 7 gold. This must come before the lambda, which copies the
    // tier when it is made.
    tier = std::clamp(tier, kBronze, kGold);
    const auto name = [tier](std::string_view type) { return fmt::format("badges/medal_{}_{}", type, tier); };
    // A type without a medal borrows the Stars one of the same tier.
    return name(Sprite::Exists(name(achievementType)) ? achievementType : "Stars");
}

Sprite LeaderboardMedalPicture(int place) {
    constexpr int kLastPlace = 3;
    // A place without a sprite gets the medal for third place.
    return Numbered("badges/place_{}", place, kLastPlace);
}

Sprite TankPicture(int tankId, const std::string& skin) {
    const TankLook look{.id = tankId, .skin = skin};
    const std::string ofSkin = TankModelName(look) + "/picture";
    // A skin's picture needs a named skin, a model for it and the picture itself. If one is
    // lacking, the tank's plain card is used, and card 1 if the tank has none.
    if (!skin.empty() && HasTankModel(look) && Sprite::Exists(ofSkin)) return ofSkin;
    return Numbered("tank_cards/{}", tankId, 1);
}

Sprite TankLevelFlag(int level) {
    // Clamped, not tested: level 0 gets flag 1, and a level beyond kTopTankLevel gets the top
    // flag.
    return fmt::format("tank_cards/flag_{}", std::clamp(level, 1, kTopTankLevel));
}
