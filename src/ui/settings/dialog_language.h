#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/text/language.h"

// Offers Persian and English. A choice is confirmed, stored, and takes effect by signing in anew.
class DialogBoxchangeLanguage final : public Dialog {
public:
    Ref<Button> btnFA;
    Ref<Button> btnEN;

private:
    void Launch() override;
    void Offer(Button& button, Languages language);
    void AskToSwitch(Languages language);
};
