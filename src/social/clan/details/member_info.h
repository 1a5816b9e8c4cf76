#pragma once

#include <string>

#include "engine/core/math.h"
#include "ui/dialogs/dialog.h"

// A bubble with one button, which opens a player's profile. Either id may be empty.
class DialogBoxMemberInfo final : public Dialog {
public:
    // Opens it at a point of the screen, without darkening what lies behind.
    static void Open(Vec2 position, const std::string& displayId, const std::string& playerId);

    void Initial(const std::string& displayId, const std::string& playerId);

    Ref<Button> btnShowProfile;
};

void ShowOtherProfile(const std::string& displayId, const std::string& playerId, const DialogAction& closed = {});
