/*
 * Joins eight of an offer's fields into one text; used is left out, so taking an offer keeps its
 * signature.
 */
#include "shop/catalogue/shop_records.h"

#include <fmt/format.h>

std::string ShopStuffItem::ToString() const {
    return fmt::format("{}{}{}{}{}{}{}{}", EnumNames(type)[static_cast<std::size_t>(type)], value, resourceId, price,
                       ammoId, chestId, avatarId, discount);
}
