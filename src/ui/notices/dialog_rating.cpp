/*
 * Writes the texts of the rating dialog and passes a press of its button on to OkButton_Click only
 * if CheckButtonAccess lets it through.
 */
#include "ui/notices/dialog_rating.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/dialogs.h"
#include "tutorial/button_access.h"
#include "ui/text/text.h"

void DialogRateCafeBazaar::Launch() {
    // A cancel action set before Launch is dropped here.
    CancelAction.Clear();
    txtDescription->text = ::Text(msg::RatingPlea);
    txtButton->text = ::Text(msg::RateTheGame);
    OkButton->onClick.Add(this, &DialogRateCafeBazaar::YesButton_Click);
}

void DialogRateCafeBazaar::YesButton_Click() {
    if (CheckButtonAccess::Check(AccessName::other)) OkButton_Click();
}
