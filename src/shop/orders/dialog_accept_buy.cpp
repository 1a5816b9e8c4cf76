/*
 * Opens a spending question, refreshes its icon and price on each frame step, and ends it by
 * running the action of the pressed button.
 */
#include "shop/orders/dialog_accept_buy.h"

#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "shop/orders/prices.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"

DialogAcceptBuy& AskToSpend(std::string question, ResourceType resource, int amount, DialogAction onYes) {
    auto& dialog =
        ShowDialog<DialogAcceptBuy>("DialogAcceptBuy", {.Text = std::move(question), .OKAction = std::move(onYes)});
    dialog.resourceType = resource;
    dialog.value = amount;
    return dialog;
}

void DialogAcceptBuy::Launch() {
    OkButton->onClick.Add(this, [this] { Answer(OkAction); });
    CancelButton->onClick.Add(this, [this] { Answer(CancelAction); });
}

void DialogAcceptBuy::FrameStep() {
    Icon->sprite = ResourcePicture(resourceType);
    // An amount of 0 is shown as free, while the icon still follows resourceType.
    ShowPrice(*txtResourceValue, value == 0 ? ResourceType::Free : resourceType, value);
}

void DialogAcceptBuy::Answer(const DialogAction& action) {
    // A second tap during closing is dropped, so one answer runs one action.
    if (IsClosing()) return;
    Close();
    action(*this);
}
