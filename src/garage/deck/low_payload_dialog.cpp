/*
 * Both buttons lift PreventExit, which the opener sets, before handing over to Dialog's own
 * handlers.
 */
#include "garage/deck/low_payload_dialog.h"

#include "engine/ui/button.h"

void DialogLowPayload::Setup() {
    btnOk->onClick.Add(this, [this] {
        PreventExit = false;
        OkButton_Click();
    });
    btnEdit->onClick.Add(this, [this] {
        PreventExit = false;
        CloseButton_Click();
    });
    Dialog::Setup();
}
