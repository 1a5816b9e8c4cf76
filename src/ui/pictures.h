#pragma once

#include "core/enums.h"
#include "engine/render/sprite.h"

// The pictures of the things a player owns or wins. Ids come from the server, which may be newer than the game, so an
// unknown one quietly gets a fitting stand-in.

// The picture on an ammo card, the rage card included.
Sprite AmmoPicture(int ammoId);
Sprite ElementPicture(AmmoElement element);
Sprite ResourcePicture(ResourceType resource);

// A closed chest.
Sprite ChestPicture(ChestType chest);
// The open chest and its lid. Both have the closed chest's canvas, so the lid fits when they share a position.
Sprite ChestBasePicture(ChestType chest);
Sprite ChestLidPicture(ChestType chest);
