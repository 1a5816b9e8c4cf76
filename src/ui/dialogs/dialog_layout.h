#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/kit/kit.h"

class DialogManager;

// What a dark veil does to the screen beneath it: a menu holds still as one picture, while a battle goes on.
enum class Beneath { Still, Live };

// The dialog stack of a scene, over the whole screen.
DialogManager& AddDialogManager(Object& scene, Beneath beneath = Beneath::Still);

// Adds the dialog to its window and joins the two. A window that has no title of its own shows the opener's caption.
template <class Kind = Dialog>
Kind& AddDialog(Object& root, const kit::WindowParts& window) {
    auto& dialog = root.Add<Kind>();
    if (window.title.text.empty()) dialog.Caption = window.title;
    dialog.CloseButton = window.close;
    return dialog;
}

// A footer button that runs the dialog's OK action and closes it.
Button& AddOkButton(Dialog& dialog, Object& footer, const kit::Wording& caption, Tone tone = Tone::Confirm);

// "Dialog": the opener's caption and text, and an OK button.
void BuildDialog(Object& root);
// "DialogBox": the opener's text in a small box.
void BuildDialogBox(Object& root);
