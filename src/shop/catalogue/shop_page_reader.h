#pragma once

#include <optional>
#include <vector>

#include "engine/core/date_time.h"

class Json;
struct C_ShopAmmo;
struct C_ShopDetail;
struct ShopVideoPack;

// Reads the shop page as the server describes it. Each of these throws on a malformed description.

C_ShopDetail ConvertJsonToC_ShopDetail(const Json& json);

// From an object of packs by id, those that are not used yet.
std::vector<ShopVideoPack> ReadUnusedVideoPacks(const Json& json);

// The shop's timers travel as "hours:minutes:seconds" from now.
DateTime ReadShopTimer(const Json& json);

// None when the entry offers something other than ammo. A video offer has no price.
std::optional<C_ShopAmmo> ConvertJsonToC_ShopAmmo(const Json& json);
std::optional<C_ShopAmmo> ConvertJsonToC_ShopVideoAmmo(const Json& json);
