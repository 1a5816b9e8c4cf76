#pragma once

#include <string>

#include "core/enums.h"
#include "ui/dialogs/dialog.h"

class Image;

// Asks before metal or gems are spent. It only warns of a short wallet; checking and paying are the opener's business.
class DialogAcceptBuy final : public Dialog {
public:
    Ref<Button> OkButton;
    Ref<Button> CancelButton;
    Ref<Label> txtResourceValue;
    Ref<Image> Icon;
    ResourceType resourceType = ResourceType::Gem;
    int value = 0;

private:
    void Launch() override;
    void FrameStep() override;
    void Answer(const DialogAction& action);
};

// Opens it with that question and price.
DialogAcceptBuy& AskToSpend(std::string question, ResourceType resource, int amount, DialogAction onYes);

void BuildDialogAcceptBuy(Object& root);
