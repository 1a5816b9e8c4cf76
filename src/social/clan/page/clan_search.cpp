/*
 * Finds clans by name and filters and lists them as tappable rows. ClanSearch sends the request,
 * and SearchClanComplete() turns the answer into rows by way of FillClanList(). The settings
 * dialog works on its own copy of the filters: its buttons change the copy, Refresh() shows it,
 * and OK hands it back and searches again. ClanSearchRow and FillClanList() also serve the clans'
 * leaderboard.
 */
#include "social/clan/page/clan_search.h"

#include <fmt/core.h>

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "msg/clans.h"
#include "social/clan/details/clan_details.h"
#include "social/clan/page/clan_pickers.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

void ClanSearchRow::Initial(const ClanData& clan, bool leaderboardRow) {
    imgClanFlag->sprite = ClanFlagPicture(clan.Flag);
    txtClanName->text = clan.Name;
    txtClanLocation->text = MessaageManager::GetLocationName(LocationOf(clan));
    txtClanMembers->text = fmt::format("{}/{}", clan.MemberCount, kMaxClanMembers);
    txtClanTrophy->text = std::to_string(clan.Score);
    // The handler holds its own copy of the clan, because the list that `clan` refers into may be
    // gone by the time of the tap. Handlers add up, so a row is to be filled once.
    button->onClick.Add(this, [clan, leaderboardRow] {
        ShowDialog<DialogClanDetails>("DialogClanDetails").Initial(clan, leaderboardRow);
    });
}

void DialogClanSearchSettings::Initial(const ClanSearchFilters& current) {
    filters = current;
    // Ties a pair of buttons to one step method, the first with -1 and the second with 1. The
    // order of each pair has to match the one given to `limit` in Refresh(), or the wrong button
    // would be disabled at an end of the range.
    const auto wire = [this](Button& down, Button& up, void (DialogClanSearchSettings::*step)(int)) {
        for (const auto& [button, by] : {std::pair{&down, -1}, {&up, 1}}) {
            button->onClick.Add(this, [this, step, by = by] {
                (this->*step)(by);
                // Every pair, not only the tapped one: raising the fewest members may raise the most off zero.
                Refresh();
            });
        }
    };
    wire(*btnDecMinMembers, *btnIncMinMembers, &DialogClanSearchSettings::StepMinMembers);
    wire(*btnDecMaxMembers, *btnIncMaxMembers, &DialogClanSearchSettings::StepMaxMembers);
    wire(*btnIncClanType, *btnDecClanType, &DialogClanSearchSettings::StepType);
    wire(*btnDecClanTrophy, *btnIncClanTrophy, &DialogClanSearchSettings::StepTrophy);
    // The picker reports the chosen location here, so the label follows the choice without the
    // dialog being opened again.
    const Callback<int> takeLocation{this, [this](int location) {
                                         filters.selectedLocation = location;
                                         Refresh();
                                     }};
    btnSelectLocation->onClick.Add(this,
                                   [this, takeLocation] { PickClanLocation(filters.selectedLocation, takeLocation); });
    // Besides writing the labels, this first call disables the buttons that would step out of
    // range from the starting values.
    Refresh();
}

// Pushes the upper bound along so that the range never turns inside out: from 10 to 10, a step up
// gives 11 to 11. There is no check against the limits here; the buttons that Refresh() disables
// keep the value within them.
void DialogClanSearchSettings::StepMinMembers(int step) {
    filters.minClanMembers += step;
    filters.maxClanMembers = std::max(filters.maxClanMembers, filters.minClanMembers);
}

// The mirror case: from 10 to 10, a step down gives 9 to 9.
void DialogClanSearchSettings::StepMaxMembers(int step) {
    filters.maxClanMembers += step;
    filters.minClanMembers = std::min(filters.minClanMembers, filters.maxClanMembers);
}

void DialogClanSearchSettings::StepType(int step) {
    filters.clanAcceptRequire += step;
}

void DialogClanSearchSettings::StepTrophy(int step) {
    filters.minTrophy = SteppedTrophyMinimum(filters.minTrophy, step);
}

void DialogClanSearchSettings::Refresh() {
    // Indexed by `clanAcceptRequire`, so the order has to follow ClanSearchFilters::Type, with a
    // name for each of its values.
    constexpr MessageId kTypeNames[] = {msg::ClanOpen, msg::ClanByApproval, msg::ClanAnyType};
    const auto limit = [](Button& down, Button& up, int value, int highest) {
        down.interactable = value > 0;
        up.interactable = value < highest;
    };
    limit(*btnDecMinMembers, *btnIncMinMembers, filters.minClanMembers, kMaxClanMembers);
    limit(*btnDecMaxMembers, *btnIncMaxMembers, filters.maxClanMembers, kMaxClanMembers);
    limit(*btnIncClanType, *btnDecClanType, filters.clanAcceptRequire, ClanSearchFilters::kAnyType);
    limit(*btnDecClanTrophy, *btnIncClanTrophy, filters.minTrophy, kMaxClanTrophyMinimum);
    txtMinMembers->text = std::to_string(filters.minClanMembers);
    txtMaxMembers->text = std::to_string(filters.maxClanMembers);
    txtClanType->text = ::Text(kTypeNames[filters.clanAcceptRequire]);
    txtClanTrophy->text = std::to_string(filters.minTrophy);
    txtLocation->text = MessaageManager::GetLocationName(filters.selectedLocation);
}

void ClanSearch::Launch() {
    btnSettings->onClick.Add(this, &ClanSearch::BtnSettings_Click);
    btnSearch->onClick.Add(this, &ClanSearch::Search);
    inputFieldClanName->onSubmit.Add(this, &ClanSearch::Search);
    client().searchClanComplete.Bind(this, &ClanSearch::SearchClanComplete);
    // Only a player without a clan gets a list straight away, from a request with no filters set.
    // A member's list waits for the first search.
    if (!SharedInfo::playerClan.HasClan()) client().SearchClan({});
}

void ClanSearch::Search() {
    client().SearchClan({.name = Trim(inputFieldClanName->Text()),
                         .memberCountFrom = filters_.minClanMembers,
                         .memberCountTo = filters_.maxClanMembers,
                         .province = filters_.selectedLocation,
                         .acceptRequire = filters_.clanAcceptRequire,
                         .minTrophyRequire = filters_.minTrophy});
}

void ClanSearch::BtnSettings_Click() {
    auto& dialog = ShowDialog<DialogClanSearchSettings>("DialogClanSearchSettings");
    dialog.Initial(filters_);
    dialog.OkAction.Bind(this, [this, &dialog] {
        // The only place where the page's filters change, so leaving the dialog without OK keeps
        // the old ones.
        filters_ = dialog.filters;
        Search();
    });
}

void ClanSearch::SearchClanComplete(const std::vector<ClanData>& clans) {
    const auto rows = FillClanList(*scrollRect, searchRowPrefab, Count(clans));
    // Row i belongs to clan i, as FillClanList() returns the rows in the order in which it made
    // them.
    for (int i = 0; i < Count(clans); ++i) rows[i]->Require<ClanSearchRow>().Initial(clans[i], false);
    emptyNotice->SetActive(clans.empty());
}

std::vector<Object*> FillClanList(ScrollView& list, const Template& row, int count) {
    constexpr float kGap = 5;
    // The old rows go first, so pointers from an earlier call must not be kept across this one.
    list.content->DestroyChildren();
    std::vector<Object*> rows;
    float filled = 0;
    for (int i = 0; i < count; ++i) {
        rows.push_back(&Instantiate(row, *list.content));
        const float pitch = rows.back()->Size().y + kGap;
        // Rows 86 high have a pitch of 91, which puts the first at -50.5 and the second at -141.5.
        rows.back()->Anchored(Anchor::Top).At(0, -filled - pitch / 2 - kGap);
        filled += pitch;
    }
    // The content is at least as high as the list: in a list 472 high, five rows of pitch 91 need
    // 455 and get 472, six get 546.
    list.content->sizeDelta.y = std::max(filled, list.object().Size().y);
    list.SetVerticalPosition(1);
    return rows;
}
