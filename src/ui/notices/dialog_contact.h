#pragma once

#include "ui/dialogs/dialog.h"

// Links to the support channels, and a one-time gift of gems for following the game's photo page.
class DialogContactUs final : public Dialog {
public:
    Ref<Button> btnInstagram;
    Ref<Button> btnTelegram;
    Ref<Button> btnWhatsapp;
    Ref<Object> objClaimed;
    Ref<Object> objGem;
    Ref<Label> txtDescription;
    Ref<Label> txtGemReward;

private:
    void Launch() override;

    void Follow();
    void GetInstagramGem();
    void GetInstagramGiftComplete(const std::string& status, int gem);
    void ShowGift();

    bool dataRecieved = false;
};
