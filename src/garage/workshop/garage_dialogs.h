#pragma once

#include "ui/dialogs/dialog.h"

class Image;
class Object;

// A tank's model and its story.
class DialogTankInfo final : public Dialog {
public:
    int TankId = 1;
    int TankLevel = 0;
    Ref<Object> stand;
    Ref<Label> txtTankName;
    Ref<Label> txtTankComments;

private:
    void Launch() override;
};

// The portrait and the story of a tank's driver.
class DialogCharacterInfo final : public Dialog {
public:
    int TankId = 1;
    Ref<Image> portrait;
    Ref<Label> txtTankName;
    Ref<Label> txtTankComments;

private:
    void Launch() override;
};

// An invitation into the garage.
class DialogTankShop final : public Dialog {
public:
    Ref<Button> btnEnterTankShop;

private:
    void Launch() override;
};
