#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/xml_fields.h"

enum class SkinRarity { Common, Rare, Epic };

inline std::span<const std::string_view> EnumNames(SkinRarity) {
    static constexpr std::string_view kNames[] = {"Common", "Rare", "Epic"};
    return kNames;
}

// One skin of one tank, and what wearing it changes.
struct SkinDetail {
    std::string skinId;  // unique within its tank
    std::string name_FA;
    std::string name_EN;  // shown in every language but Persian
    SkinRarity rarity = SkinRarity::Common;
    bool changed_color = false;
    bool changed_animation = false;
    bool changed_model = false;
    bool changed_vfx = false;
    bool changed_sfx = false;

    XML_FIELDS(SkinDetail, skinId, name_FA, name_EN, rarity, changed_color, changed_animation, changed_model,
               changed_vfx, changed_sfx)
};

// Every skin that exists for one tank.
struct TankSkins {
    int tankId = 0;
    std::vector<SkinDetail> skins;

    XML_FIELDS(TankSkins, tankId, skins)
};
