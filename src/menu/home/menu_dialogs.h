#pragma once

#include "social/leaderboard/leaderboard_records.h"
#include "ui/dialogs/dialog.h"

class Building;
class TwoPartBarController;

// What a producing building makes and stores now, and what its next level adds.
class BuildingDialog : public Dialog {
public:
    Ref<Label> txtLevel;
    Ref<Label> txtNextLevel;
    Ref<TwoPartBarController> Bar;
    Ref<TwoPartBarController> BarCollectorStorage;

protected:
    void Describe(const Building& building);
};

class DialogMetalCollector final : public BuildingDialog {
    void Launch() override;
};

class DialogIronMill final : public BuildingDialog {
    void Launch() override;
};

// Tells the player that they are short of gems, and offers the way to the shop.
class DialogNotEnoughtResources final : public Dialog {
public:
    Ref<Button> OkButton;

private:
    void Launch() override;
};

// Warns before a search that today's battles bring no more metal.
class DialogNoMetalReward final : public Dialog {
public:
    Ref<Button> btnOk;
    Ref<Label> txtDescription;

    void Initial(DateTime resetTime);

private:
    void Launch() override;
};

// The gems that each place on the leaderboard wins when the season ends.
class DialogResetGifts final : public Dialog {
public:
    Ref<Label> txt1stGem;
    Ref<Label> txt2ndGem;
    Ref<Label> txt3thGem;
    Ref<Label> txt4to10Gem;
    Ref<Label> txt10to100Gem;
    Ref<Label> txtOtherGem;
    Ref<Label> txtOtherText;
    C_ResetGift gifts;

private:
    void Launch() override;
};
