#pragma once

#include <map>
#include <vector>

#include "core/enums.h"
#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Label;
struct C_GameResult;

// A plain panel of a battle's figures and medals. The battle opens the result screen instead of these.
class OutcomePanel : public Component {
public:
    Ref<Label> txtTotalTrophy, txtTrophy, txtMetal;
    std::vector<Ref<Object>> medalObjects;
    Callback<> action;

protected:
    void Open(int medals, const C_GameResult& result, std::string_view sign);

private:
    Sequence RevealMedals(int medals);
};

// The winner's panel, which can be left once its chest has appeared.
class WinnerController final : public OutcomePanel {
public:
    void Show(int medals, const C_GameResult& result);
    void Click();

    Ref<Object> emptyChest, rightToLeftHeader, leftToRightHeader, chestStand;
    std::map<ChestType, Template> chestTemplates;

private:
    Sequence PlaceChest(Template chest);

    bool chestSettled = false;
};

// The loser's panel, which is left at the second tap.
class DefeatController final : public OutcomePanel {
public:
    void Show(int medals, const C_GameResult& result) { Open(medals, result, ""); }
    void Click();

private:
    bool tapped = false;
};
