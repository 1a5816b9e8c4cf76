/*
 * Builds the dialog stack's dimming panel and the two plain dialogs. Parts are only created and
 * joined here; showing and closing belong to the manager.
 */
#include "ui/dialogs/dialog_layout.h"

#include "engine/render/still_beneath.h"
#include "msg/common.h"
#include "ui/dialogs/dialog_manager.h"

DialogManager& AddDialogManager(Object& scene, Beneath beneath) {
    Object& root = kit::Page(kit::Screen(scene, "Dialogs"), "DialogManager").Sorted(layer::Dialog);
    auto& manager = root.Add<DialogManager>();
    manager.BackPanel = kit::Veil(root, 0);
    manager.BackPanel->color = palette::Black.WithAlpha(0);
    manager.BackPanel->object().name = "BackPanel";
    // The manager's `Setup` requires a button on this object, to hear taps beside the dialog.
    manager.BackPanel->object().Add<Button>();
    if (beneath == Beneath::Still) {
        manager.still = manager.BackPanel->object().Add<StillBeneath>();
        // It starts switched off, and the manager switches it on once the panel is fully dark.
        manager.still->SetEnabled(false);
    }
    return manager;
}

Button& AddOkButton(Dialog& dialog, Object& footer, const kit::Wording& caption, Tone tone) {
    Button& button = kit::Button(footer, "btnOK", tone, caption);
    button.onClick.Add(&dialog, &Dialog::OkButton_Click);
    return button;
}

void BuildDialog(Object& root) {
    const auto window = kit::Window(root, {620, 400});
    auto& dialog = AddDialog(root, window);
    dialog.Text = kit::Paragraph(window.body);
    AddOkButton(dialog, window.footer, msg::Ok);
}

void BuildDialogBox(Object& root) {
    kit::HangingBox(root, {400, 150}, 20);
    // The box has no caption or close button; those references stay null, and the dialog code
    // checks for that.
    root.Add<Dialog>().Text = kit::Paragraph(root);
}
