/*
 * Opens a dialog for each of the box's three buttons, asking for all earlier dialogs to be closed.
 */
#include "ui/settings/dialog_sub_menu.h"

#include "engine/ui/button.h"
#include "tutorial/button_access.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

void OpenInstead(std::string_view dialog) {
    ShowDialog(dialog, {.closeAllBefore = true});
}

}  // namespace

void DialogBoxSubMenu::Launch() {
    btnSettings->onClick.Add(this, [] { OpenInstead("DialogSettings"); });
    btnMessages->onClick.Add(this, [] {
        // When the check refuses, `OpenInstead` doesn't run, so this click doesn't replace the
        // box.
        if (CheckButtonAccess::CheckOrScold(AccessName::other)) OpenInstead("DialogAbout");
    });
    btnAbout->onClick.Add(this, [] { OpenInstead("DialogContactUs"); });
}
