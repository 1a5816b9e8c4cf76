/*
 * Lets the player pick a clan's location or flag in a dialog and reports the number chosen. A tap
 * writes the number into the dialog's public field and then raises OK, whose handler, bound by
 * ShowPicker, reads the field and passes it on. That order matters, because the handler would
 * otherwise report the earlier value.
 */
#include "social/clan/page/clan_pickers.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/controls.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"

namespace {

constexpr int kEverywhere = 0;
constexpr std::pair kProvinces{1, 31};
constexpr std::pair kCountries{301, 496};
constexpr float kGap = 5;

std::vector<int> LocationIds(bool hasEveryWhere) {
    std::vector<int> ids;
    if (hasEveryWhere) ids.push_back(kEverywhere);
    // Both ends belong to the range: 1 to 31 gives 31 ids and 301 to 496 gives 196, with one more
    // when everywhere is offered.
    const auto [first, last] = SharedInfo::settings.ForeignVersion ? kCountries : kProvinces;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The pointer to member tells the helper which field holds the choice, so one function serves both
// dialogs.
template <class Picker>
Picker& ShowPicker(std::string_view name, int Picker::*choice, const Callback<int>& picked) {
    auto& picker = ShowDialog<Picker>(name);
    picker.OkAction.Bind(&picker, [&picker, choice, picked] { picked(picker.*choice); });
    return picker;
}

}  // namespace

void DialogClanLocation::Initial(bool hasEveryWhere) {
    const std::vector<int> ids = LocationIds(hasEveryWhere);
    Object& scrollPanel = *scrollRect->content;
    float y = -kGap;
    // Stays 0 when no id matches, so the list then opens at its top with no entry in gold.
    int selectedIndex = 0;
    for (int index = 0; index < Count(ids); ++index) {
        Object& entry = Instantiate(btnPrefab, scrollPanel).At(0, y);
        Button& button = *Ref(entry.GetInChildren<Button>());
        kit::CaptionOf(button).text = MessaageManager::GetLocationName(ids[index]);
        button.onClick.Add(this, [this, id = ids[index]] {
            selectedId = id;
            OkButton_Click();
        });
        // y runs downwards from -5. Three entries of height 60 would sit at -5, -70 and -135 and
        // leave y at -200, so the content becomes 200 high, gaps included.
        y -= entry.Size().y + kGap;
        if (ids[index] != selectedId) continue;
        selectedIndex = index;
        kit::SetTone(button, Tone::Gold);
    }
    scrollPanel.sizeDelta.y = -y;
    // Position 1 is the top: the first entry gives 1, and index 16 of 32 gives 0.5. The casts
    // prevent a whole-number division, which would yield 0 for every index.
    scrollRect->SetVerticalPosition(1 - static_cast<float>(selectedIndex) / static_cast<float>(ids.size()));
}

void DialogSelectClanFlag::Launch() {
    // The list counts from 0 and flags from 1, hence the shift when a button is fetched.
    for (int flag = 1; flag <= Count(buttons); ++flag) {
        Button& button = *buttons[flag - 1];
        kit::FaceOf(button).Require<Image>().sprite = ClanFlagPicture(flag);
        button.onClick.Add(this, [this, flag] {
            SelectedFlag = flag;
            OkButton_Click();
        });
    }
}

void PickClanLocation(int current, Callback<int> picked) {
    auto& dialog = ShowPicker("DialogClanLocation", &DialogClanLocation::selectedId, picked);
    // Set before Initial, which reads it to colour the current entry and scroll to it.
    dialog.selectedId = current;
    dialog.Initial(true);
}

void PickClanFlag(Callback<int> picked) {
    ShowPicker("DialogSelectClanFlag", &DialogSelectClanFlag::SelectedFlag, picked);
}
