/*
 * Opens, resets and closes the deck page, and steps it each frame. Setup wires the buttons;
 * Initial then rebuilds the page in a fixed order: clear, arenas, empty slots, server callbacks,
 * and last the ammo, which fills the slots and starts the sequence for the list below. FrameStep
 * advances whichever transition is under way, told apart by state and doScroll. Both closing the
 * page and opening the picker save the deck before anything else is shown. The dealer's lines run
 * beside all this on a named repeating timer.
 */
#include "garage/deck/deck_screen.h"

#include <fmt/format.h>

#include "core/pages/scene_switcher.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garage/ammo/ammo_look.h"
#include "garage/deck/ammo_picker.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/detail_panel.h"
#include "garage/deck/tutorial_decks.h"
#include "msg/deck.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kSlotPitch = 130;
constexpr float kSlotRowHeight = kDeckCardSize.y + 15;
constexpr float kDeckBottomPadding = 45;
constexpr Color kOtherArenaColor{0.5f, 0.5f, 0.5f, 1};

constexpr int kDealerLines = 12;
constexpr int kUnusedDealerLines[] = {5, 11};
constexpr float kFirstLineDelay = 2;
constexpr float kLinePeriod = 45;

AmmoSortMode After(AmmoSortMode mode) {
    // Stepping by one relies on the modes being numbered without gaps and on ByType staying last:
    // ByArena (1) gives ByWeight (2), and ByType (5) goes back to ByArena.
    return mode == AmmoSortMode::ByType ? AmmoSortMode::ByArena : static_cast<AmmoSortMode>(static_cast<int>(mode) + 1);
}

}  // namespace

void SelectBullet::Setup() {
    btnTankPayload->onClick.Add(this, [this] {
        ShowDialog("DialogBoxTankPayloadBar",
                   {.defaultPosition = btnTankPayload->object().Position(), .hideDarkPanel = true});
    });
    btnSort->onClick.Add(this, [this] { SortButton(After(lastSortMode), true); });
    btnStartBattle->onClick.Add(this, &SelectBullet::btnStartBattle_Click);
    btnCancelJoinBattle->onClick.Add(this, &SelectBullet::btnCancelJoinBattle_Click);
    btnClose->onClick.Add(this, &SelectBullet::btnClose_Click);
    btnAllAmmo->onClick.Add(this, &SelectBullet::OpenPicker);
    selectedBulletPanel->ClickUse.Bind(this, &SelectBullet::Card_ClickUse);
    selectedBulletPanel->ClickRemove.Bind(this, &SelectBullet::Card_ClickRemove);
}

void SelectBullet::Initial() {
    instance = this;
    ClearPage();
    ShowArenas();
    CreateSlots();
    ListenToServer();
    if (SharedInfo::battleData.TrainMode) {
        for (const auto& unwanted : disableObjectInTrainMode) unwanted->SetActive(false);
    }
    if (TutorialManager::instance) TutorialManager::instance->Click.Clear();
    // Lessons may bring their own ammo, which then replaces the player's list in SharedInfo;
    // otherwise the list is handed back to itself. The slots must exist by now, because this call
    // also fills them.
    requestPlayerAmmoComplete(
        TutorialAmmo(TutorialManager::StepNumber()).value_or(SharedInfo::playerInfo.PlayerAmmoes));
    if (TutorialManager::IsOver()) StartDialogs();
}

void SelectBullet::FrameStep() {
    // Until Initial has run there is no tank, no slot and nothing to animate.
    if (instance != this) return;
    // A new player must not be able to scroll the lesson out of sight.
    scrollRect->SetEnabled(!tutorialTapFinger->IsActive());
    StepWeightBar();
    if (state == SelectAmmoState::UseAnotherAmmo) {
        StepChoosing();
    } else if (doScroll) {
        StepScroll();
    }
    ShowRewardCounter();
}

void SelectBullet::ClearPage() {
    // Comes first, so that a list still being built for the previous opening can't go on adding
    // cards to the emptied page.
    StopAllSequences();
    for (auto* cards : {&bullets, &availableButtons, &notAvailableButtons}) {
        for (const auto& card : *cards) card->object().Hidden().Destroy();
        cards->clear();
    }
    // EnableStartBattleButton hides the button for a second; if its sequence was stopped just
    // above, nothing else would bring the button back.
    btnStartBattle->object().SetActive(true);
    btnStartBattleEnabled = false;
    scrollRect->SetVerticalPosition(1);
    Loading->SetActive(true);
    isLoading = true;

    state = SelectAmmoState::Normal;
    doScroll = showAmmoes = isReplacing = false;
    // Must follow isLoading = true: ShowList reads the flag, and so leaves the list deaf to taps
    // even at full alpha.
    ShowList(1);
    availablePanelCanvasGroup->alpha = 0;  // until its cards are in order
    selectedBulletPanel->showing = false;
    selectedBulletPanel->object().SetActive(false);
    tutorialTapFinger->SetActive(false);
}

void SelectBullet::ShowArenas() {
    const int last = SharedInfo::cache.LastArena();
    const int arena = TutorialManager::IsOver() ? std::clamp(SharedInfo::profileData.Arena, 0, last) : 0;
    // Puts the player's arena in the middle thumb where it can. With arenas 0 to 9, arena 5 shows
    // 4, 5, 6; at the ends the window stops, so arena 0 shows 0, 1, 2 and arena 9 shows 7, 8, 9
    // with the last one lit.
    const int first = std::clamp(arena - 1, 0, std::max(last + 1 - Count(arenaThumbs), 0));
    for (int i = 0; i < Count(arenaThumbs); ++i) {
        Image& thumb = *arenaThumbs[i];
        thumb.sprite = fmt::format("deck/arena_{}", first + i);
        thumb.grey = first + i != arena;
        thumb.color = thumb.grey ? kOtherArenaColor : palette::White;
        if (!thumb.grey) arenaHighlight->SetPosition(thumb.object().Position());
    }
}

void SelectBullet::CreateSlots() {
    const ProfileData& profile = SharedInfo::profileData;
    const C_TankInfo* row = SharedInfo::cache.FindTank(profile.SelectedTankId);
    // An unknown tank leaves myTank empty, which means no slots and a payload of 0.
    myTank = row ? std::optional(*row) : std::nullopt;
    imgTank->sprite = TankPicture(profile.SelectedTankId, profile.SelectedTankSkin);

    const int count = row ? row->DeckCount.Get() : 0;
    for (int i = 0; i < count; ++i) {
        const int line = i / kCardsInRow;
        const int inLine = std::min(count - line * kCardsInRow, kCardsInRow);
        Card& card = Instantiate<Card>(cardTemplate, *DeckPanel);
        card.object().name = fmt::format("slot{}", i + 1);
        // Centres each row on its own number of cards. With 8 slots, the second row holds 3, so
        // slot 6 (i = 5) stands at 130 * (0 - 1) = -130 and the next two at 0 and 130.
        card.object().At(kSlotPitch * (i % kCardsInRow - (inLine - 1) / 2.f), -kSlotRowHeight * (line + 0.5f));
        card.Empty();
        card.button->onClick.Add(this, [this, i] { btnAddBullet_Click(i + 1); });
        bullets.emplace_back(card);
    }
    DeckPanel->sizeDelta.y = kSlotRowHeight * CeilToInt(Ratio(count, kCardsInRow)) + kDeckBottomPadding;
    availablePanel->At(DeckPanel->anchoredPosition - Vec2{0, DeckPanel->sizeDelta.y + kPanelMargin});
}

// The owned ammo has to be stored before LoadLastBullets, which reads it back from SharedInfo to
// decide what the deck may hold.
void SelectBullet::requestPlayerAmmoComplete(std::vector<C_PlayerAmmo> owned) {
    ShowRewardCounter();
    SharedInfo::playerInfo.PlayerAmmoes = std::move(owned);
    ClAllBulletes::AllBulletes = AmmoByArena();
    for (GameBullet& row : ClAllBulletes::AllBulletes) row.Enabled = true;
    LoadLastBullets();
    Start(CreateAllButtons());
}

void SelectBullet::ShowRewardCounter() {
    const SceneSwitcher& switcher = *SceneSwitcher::instance;
    const int perDay = SharedInfo::cache.gameConfigs.BattleMetalRewardsPerDay;
    if (RewardsSpentToday()) {
        txtBattleMetalRewardCount->text =
            TovLibrary::TimeSpanToText(switcher.battleMetalRewardResetTime - Time::Wall());
        return;
    }
    const int got = switcher.recievedBattleMetalRewardCount;
    // The counter shows what is left to win: with 10 a day and 3 received it reads 7/10. Getting
    // here with 10 received means that the reset time has passed, so the full 10/10 is shown.
    txtBattleMetalRewardCount->text = fmt::format("{}/{}", got < perDay ? perDay - got : perDay, perDay);
}

// The count is the server's from when the page switcher last asked; once its reset time has passed, the day's rewards
// are back, whatever it says.
bool SelectBullet::RewardsSpentToday() {
    const SceneSwitcher& switcher = *SceneSwitcher::instance;
    // Under a second to go already counts as reset, so the countdown ends at one second.
    return switcher.recievedBattleMetalRewardCount >= SharedInfo::cache.gameConfigs.BattleMetalRewardsPerDay &&
           switcher.battleMetalRewardResetTime - Time::Wall() >= std::chrono::seconds(1);
}

void SelectBullet::btnClose_Click() {
    if (searching_ || !CheckButtonAccess::CheckOrScold(AccessName::ammoSelectBack)) return;
    PlayUiSound("close");
    StopVoice();
    StopDialogs();
    // Also lands a card that is still flying to its slot, so the stored deck has no gap there.
    SaveDeck();
    forooshandehCharacter->StopLipsync();
    SceneSwitcher::instance->ShowLastScene();
}

void SelectBullet::OpenPicker() {
    if (isLoading || !CheckButtonAccess::CheckOrScold(AccessName::other)) return;
    SaveDeck();  // the picker may lead away to the workshop
    const auto take = [this](Dialog& picker) {
        TakePicked(picker.object().Require<DialogSelectBullet>().SelectedBulletId);
    };
    ShowDialog<DialogSelectBullet>("DialogSelectBullet", {.OKAction = {this, take}}).allBullets =
        ClAllBulletes::AllBulletes;
}

// Ammo in the deck gets its detail panel, and ammo in the list goes straight to choosing a slot.
// An id found in neither place does nothing.
void SelectBullet::TakePicked(int ammoId) {
    if (const Card* slot = FindCard(bullets, ammoId)) {
        scrollRect->SetVerticalPosition(1);
        ShowDetails(*slot, true);
    } else if (FindCard(availableButtons, ammoId)) {
        Card_ClickUse(ammoId);
    }
}

void SelectBullet::StartDialogs() {
    // Drops the timer of an earlier opening before a new one is set under the same name.
    StopDialogs();
    audioDialogId = Random::Range(1, kDealerLines + 1);
    forooshandehCharacter->FollowVoice();
    if (CurrentLanguage() != Languages::Persian) return;
    InvokeRepeating("PlayForooshandehDialogs", kFirstLineDelay, kLinePeriod, &SelectBullet::PlayForooshandehDialogs);
}

void SelectBullet::StopDialogs() {
    CancelInvoke("PlayForooshandehDialogs");
}

void SelectBullet::PlayForooshandehDialogs() {
    if (Holds(kUnusedDealerLines, audioDialogId)) ++audioDialogId;
    if (audioDialogId > kDealerLines) audioDialogId = 1;
    forooshandehCharacter->dialogText->text = Text(msg::FirstDealerLine + (audioDialogId - 1));
    PlayVoice(fmt::format("Gun Dealer_{}", audioDialogId++));
}
