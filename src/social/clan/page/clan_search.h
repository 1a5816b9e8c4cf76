#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "social/clan/clan_rules.h"
#include "ui/dialogs/dialog.h"

class Image;
class InputField;
class ScrollView;

// One clan in the search results or on the clans' leaderboard. A tap opens its details.
class ClanSearchRow final : public Component {
public:
    // A leaderboard knows too little of a clan, so its rows have the details fetched first.
    void Initial(const ClanData& clan, bool leaderboardRow);

    Ref<Label> txtClanName, txtClanLocation, txtClanMembers, txtClanTrophy;
    Ref<Image> imgClanFlag;
    Ref<Button> button;
};

// The filters that the search page keeps between searches.
struct ClanSearchFilters {
    enum Type { kOpenOnly, kApprovalOnly, kAnyType };

    int minClanMembers = 0;
    int maxClanMembers = kMaxClanMembers;
    int minTrophy = 0;
    int selectedLocation = 0;
    int clanAcceptRequire = kAnyType;
};

// Edits the search filters. Its opener reads them back on OK.
class DialogClanSearchSettings final : public Dialog {
public:
    void Initial(const ClanSearchFilters& current);

    Ref<Button> btnSelectLocation, btnIncMinMembers, btnDecMinMembers, btnDecMaxMembers, btnIncMaxMembers;
    Ref<Button> btnDecClanType, btnIncClanType;  // crossed: the first steps the type up
    Ref<Button> btnDecClanTrophy, btnIncClanTrophy;
    Ref<Label> txtLocation, txtMinMembers, txtMaxMembers, txtClanType, txtClanTrophy;
    ClanSearchFilters filters;

private:
    void StepMinMembers(int step);
    void StepMaxMembers(int step);
    void StepType(int step);
    void StepTrophy(int step);
    void Refresh();
};

// The page on which clans are looked for.
class ClanSearch final : public Component {
public:
    Template searchRowPrefab;
    Ref<ScrollView> scrollRect;
    Ref<Button> btnSettings, btnSearch;
    Ref<InputField> inputFieldClanName;
    Ref<Object> emptyNotice;

private:
    void Launch() override;

    void Search();
    void BtnSettings_Click();
    void SearchClanComplete(const std::vector<ClanData>& clans);

    ClanSearchFilters filters_;
};

// Replaces the content of a list by so many rows, one below the other, and scrolls to the first.
std::vector<Object*> FillClanList(ScrollView& list, const Template& row, int count);
