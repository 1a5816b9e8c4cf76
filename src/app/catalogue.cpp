#include "app/catalogue.h"

#include "engine/scene/scenes.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

struct Entry {
    const char* name;
    Template layout;
};

const Entry kScenes[] = {
    {"SplashScene", [](Object&) {}},
};

const Entry kDialogs[] = {
    // General
    {"Dialog", BuildDialog},
    {"DialogBox", BuildDialogBox},

    // Signing in

    // Battle

    // Main menu and home base

    // Deck and ammo

    // Garage

    // Chests

    // Shop

    // Tutorial

    // Clans and profiles

    // Pass, quests, referral, levels and arenas
};

}  // namespace

void RegisterCatalogue() {
    for (const auto& [name, layout] : kScenes) Scenes::Register(name, layout);
    for (const auto& [name, layout] : kDialogs) DialogManager::Register(name, layout);
}
