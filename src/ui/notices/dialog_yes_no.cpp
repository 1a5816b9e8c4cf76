/*
 * Wires the two answers: a no just closes the dialog, a yes closes it and then runs OkAction.
 */
#include "ui/notices/dialog_yes_no.h"

#include "engine/ui/button.h"

void DialogYesNo::Launch() {
    CancelAction.Clear();
    YesButton->onClick.Add(this, &DialogYesNo::YesButton_Click);
    NoButton->onClick.Add(this, &DialogYesNo::Close);
}

void DialogYesNo::YesButton_Click() {
    Close();
    OkAction(*this);
}
