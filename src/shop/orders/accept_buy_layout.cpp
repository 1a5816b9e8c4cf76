/*
 * Builds the window that asks before a purchase and hands its parts to `DialogAcceptBuy`. The text
 * and the amount are left blank here.
 */
#include "msg/common.h"
#include "shop/orders/dialog_accept_buy.h"
#include "ui/dialogs/dialog_layout.h"

void BuildDialogAcceptBuy(Object& root) {
    const auto window = kit::Window(root, {600, 410}, {.title = msg::Confirm, .tone = Tone::Gold});
    auto& dialog = AddDialog<DialogAcceptBuy>(root, window);
    dialog.Text = kit::Paragraph(window.body, {0, 50, 520, 90}, {}, 24);
    Object& hollow = kit::Panel(window.body, "kit/inset", {0, -48, 260, 80}).object();
    const auto price = kit::Amount(hollow, "icons/gem", {0, 0, 230, 56});
    dialog.txtResourceValue = price.text;
    // The icon is handed over too, so the gem can be replaced for another currency.
    dialog.Icon = price.icon;
    dialog.OkButton = kit::Button(window.footer, "btnAccept", Tone::Confirm, msg::Yes);
    dialog.CancelButton = kit::Button(window.footer, "btnCancel", Tone::Danger, msg::No);
}
