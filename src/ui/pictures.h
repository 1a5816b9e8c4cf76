#pragma once

#include <string_view>

#include <string>

#include "core/enums.h"
#include "engine/render/sprite.h"

// The pictures of the things a player owns or wins. Ids come from the server, which may be newer than the game, so an
// unknown one quietly gets a fitting stand-in.

// The picture on an ammo card, the rage card included.
Sprite AmmoPicture(int ammoId);
Sprite ElementPicture(AmmoElement element);
Sprite ResourcePicture(ResourceType resource);

// An arena as a floating island, 420 x 260. Arena 0 is the tutorial's training camp.
Sprite ArenaPicture(int arena);

// A closed chest.
Sprite ChestPicture(ChestType chest);
// The open chest and its lid. Both have the closed chest's canvas, so the lid fits when they share a position.
Sprite ChestBasePicture(ChestType chest);
Sprite ChestLidPicture(ChestType chest);

// A player's face, 128 × 128 with its own frame. The guest's when the id is unknown or the avatars are not loaded yet.
Sprite AvatarPicture(int avatarId);
Sprite GuestPicture();
// The portrait of a tank's driver, 256 × 256 with its own frame.
Sprite DriverPicture(int tankId);

// Flags are 112 × 128 and numbered from 1 to the count. Flag 0 stands for no clan.
inline constexpr int kClanFlagCount = 24;
Sprite ClanFlagPicture(int flag);

// Medals are 96 × 112. An achievement's goes by its type, such as "Wins"; tiers 1 to 3 are bronze, silver and gold.
Sprite MedalPicture(std::string_view achievementType, int tier);
// For the places 1 to 3 of a leaderboard.
Sprite LeaderboardMedalPicture(int place);

// A whole tank, 232 x 162, facing right. A skin that is not on the device gives the plain tank.
Sprite TankPicture(int tankId, const std::string& skin = {});
// The hanging flag of a tank level, 65 x 80.
Sprite TankLevelFlag(int level);
