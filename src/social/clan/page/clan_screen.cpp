/*
 * Runs the clan hall: it decides which two of three tabs a player sees and which page stands
 * behind the chosen one. Enable() goes by the player's XP and clan to ShowClan() or ShowCreate();
 * both lay out the tabs through ShowTabs() and change the page through Select(). The tabs' own
 * `value` flags are the only record of the current choice. ForgetOwnClan() reaches an existing
 * screen through `Clan::instance`.
 */
#include "social/clan/page/clan_screen.h"

#include "core/pages/scene_switcher.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/clans.h"
#include "social/clan/chat/clan_chat.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/tab_button.h"

namespace {

constexpr Vec2 kFirstTab{143, -134.8f};
constexpr Vec2 kSecondTab{378, -134.8f};

bool NeedsMoreXP() {
    return SharedInfo::profileData.XP < SharedInfo::cache.gameConfigs.CreateClanMinXPRequire;
}

}  // namespace

void Clan::Setup() {
    instance = this;
    lockedNotice->SetActive(NeedsMoreXP());
    txtNeedMoreXP->text = Text(msg::ClansOpenAtLevel, LevelThatOpensClans());
    btnBack->onClick.Add(this, &Clan::BtnBack_Click);
    for (TabButton* tab : {tabBtnMyClan.get(), tabBtnSearch.get(), tabBtnCreateClan.get()}) {
        tab->button->onClick.Add(this, [this, tab] { Select(*tab); });
    }
}

void Clan::Enable() {
    // Leaves the notice up and the tabs as they are; ShowTabs() is what takes the notice away once
    // the XP suffices.
    if (NeedsMoreXP()) return;
    if (SharedInfo::playerClan.HasClan()) {
        ShowClan(false);
    } else {
        ShowCreate();
    }
}

void Clan::ShowClan(bool showClan) {
    ShowTabs(*tabBtnMyClan, *tabBtnSearch, *tabBtnCreateClan);
    // A plain return to the page keeps the open tab, but Create is no longer offered to a member,
    // so it gives way to My clan.
    if (!showClan && (tabBtnMyClan->value || tabBtnSearch->value)) return;
    Select(*tabBtnMyClan);
    if (showClan) clanChat->Reinitial();
}

void Clan::ShowCreate() {
    ShowTabs(*tabBtnSearch, *tabBtnCreateClan, *tabBtnMyClan);
    // After a clan is lost My clan is still the chosen tab, which neither test finds, so Search
    // takes over.
    if (!tabBtnSearch->value && !tabBtnCreateClan->value) Select(*tabBtnSearch);
}

void Clan::ShowTabs(TabButton& first, TabButton& second, TabButton& hidden) {
    lockedNotice->SetActive(false);
    first.object().At(kFirstTab).SetActive(true);
    second.object().At(kSecondTab).SetActive(true);
    hidden.object().SetActive(false);
}

void Clan::Select(const TabButton& tab) {
    for (const auto& [button, page] :
         {std::pair{tabBtnMyClan, tabPageClan}, {tabBtnSearch, tabPageSearch}, {tabBtnCreateClan, tabPageCreate}}) {
        button->value = button == &tab;
        page->SetActive(button->value);
    }
    host->SetActive(!tabBtnMyClan->value);
    PlayUiSound("pause");
}

void Clan::BtnBack_Click() {
    SceneSwitcher::instance->ShowMainMenu();
    PlayUiSound("close");
}

void Clan::FrameStep() {
    if (Input::WentDown(Key::Escape) && !SceneSwitcher::instance->DoorIsClosed() && !IsDialogOpen()) BtnBack_Click();
}

void ForgetOwnClan() {
    SharedInfo::playerClan.Clear();
    if (Clan::instance) Clan::instance->ShowCreate();
}

int LevelThatOpensClans() {
    const int xp = SharedInfo::cache.gameConfigs.CreateClanMinXPRequire;
    // Both ends of a row count: 500 XP lies in a row from 400 to 500.
    const C_Level* level = FindIf(SharedInfo::cache.biuldingLevels.Exp,
                                  [xp](const C_Level& row) { return row.LMinValue <= xp && xp <= row.LMaxValue; });
    return level ? static_cast<int>(level->Level) : 0;
}
