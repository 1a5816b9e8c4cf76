#include "ui/pictures.h"

#include <fmt/format.h>

namespace {

// The sprite that a pattern such as "ammo/{}" names for a number, or for the stand-in when there is none.
template <typename Id>
Sprite Numbered(std::string_view pattern, Id id, Id standIn) {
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
    return "icons/gift";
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
