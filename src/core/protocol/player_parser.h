#pragma once

class Json;
struct C_PlayerInfo;

// Reads the player record. Throws when a mandatory key is missing or a value has the wrong form.
C_PlayerInfo ConvertJsonToC_PlayerInfo(const Json& json);
