/*
 * Runs the exchange of a card from the list for one in the deck. Card_ClickUse floats the chosen
 * card and lights the slots that can take it; a tap on such a slot starts BeginSwap, and
 * CompleteSwap writes the card in when it lands. StepChoosing drives this frame by frame from
 * doScroll, showAmmoes and isReplacing, with scrollTime as the one clock shared by scrolling,
 * fading and flying. Each new phase must therefore set scrollTime to 0. Reweigh follows each
 * change to the slots and feeds the weight bar and the start button.
 */
#include <fmt/format.h>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/deck_screen.h"
#include "garage/deck/detail_panel.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/widgets/sliced_filled_image.h"

namespace {

constexpr float kTransitionSeconds = 0.5f;
constexpr Vec2 kPanelOffset{0, -54};
constexpr float kLowestTappedCard = 210;  // any lower, and the panel's buttons would be off the screen
constexpr float kFloatingCardDrop = 25;
constexpr int kFirstLessonSlot = 4;  // these two count from 1
constexpr int kUpgradeLessonSlot = 3;

bool InFirstLesson() {
    return TutorialManager::StepNumber() == step::MovementBattle;
}

bool IsLoadingLessonCard() {
    return TutorialManager::IsAt(moment::LoadLessonCard);
}

bool TutorialAllowsListTap() {
    constexpr int kFixedDecks[] = {step::RageBattle, step::AmmoUpgrade, step::LastBattle};
    return !Holds(kFixedDecks, TutorialManager::StepNumber()) && !TutorialManager::IsAt(moment::DeckTour);
}

bool TutorialAllowsSlot(int index) {
    switch (TutorialManager::StepNumber()) {
        case step::RageBattle:
        case step::LastBattle: return false;
        case step::AmmoUpgrade: return index == kUpgradeLessonSlot;
        case step::MovementBattle:
            // The card goes into its slot while the finger points there, and the deck stays as it is afterwards.
            return IsLoadingLessonCard() ? index == kFirstLessonSlot : !TutorialManager::IsAt(moment::StartFirstBattle);
        default: return true;
    }
}

}  // namespace

void SelectBullet::Available_Click(const Card& card) {
    if (!TutorialAllowsListTap()) return CheckButtonAccess::Scold();
    ShowDetails(card, false);
    scrollRect->StopMovement();
    const float shortfall = kLowestTappedCard - card.object().Position().y;
    if (shortfall > 0) {
        const float travel = scrollContentPanel->Size().y - scrollRect->object().Size().y;
        // Scroll positions run from 1 at the top down to 0. A card at y = 150 is 60 short; if the
        // content is 600 longer than the view, the target lies 60 / 600 = 0.1 lower.
        scrollPos = scrollRect->NormalizedPosition().y - Ratio(shortfall, travel);
        scrollTime = 0;
        doScroll = true;
    }
    if (IsLoadingLessonCard()) PointAt(selectedBulletPanel->btnUse->object());
}

void SelectBullet::ShowDetails(const Card& card, bool inDeck) {
    selectedBulletPanel->Show(card.object().Position() + kPanelOffset, card, inDeck);
}

void SelectBullet::Card_ClickUse(int bltId) {
    const Card* chosen = FindCard(availableButtons, bltId);
    if (!chosen) return;
    // Must come before the new state is set, because CompleteSwap goes back to Normal and reads
    // the old card from selectedBullet, which is about to be refilled.
    if (isReplacing) CompleteSwap();
    state = SelectAmmoState::UseAnotherAmmo;
    doScroll = true;
    showAmmoes = false;
    scrollPos = 1;
    scrollTime = 0;

    const float deckHeight = DeckPanel->Size().y - DeckPanel->anchoredPosition.y;
    // The card hangs a little under the middle of the space left below the deck, and the title
    // sits halfway between the deck and the card. With a view of 1000 and a deck reaching down to
    // 400, below is 300 + 25 = 325.
    const float below = (scrollRect->object().Size().y - deckHeight) / 2 + kFloatingCardDrop;
    txtReplacingTitle->object().At(0, -deckHeight - (below - kDeckCardSize.y / 2) / 2);
    selectedBullet->Initial(bltId, chosen->Level);
    selectedBullet->object().SetPosition(chosen->object().Position());
    selectedBullet->MoveTo({0, -deckHeight - below});

    const int room = Payload() - usedWeight;
    // A slot qualifies if the weight gained by the exchange fits. With a payload of 100, 90 used
    // and a card of 20, it must give up at least 10.
    for (const auto& slot : bullets) slot->Highlight(room >= chosen->bulletInfo.Weight - slot->bulletInfo.Weight, true);
    // Decks of fewer than four slots have no lesson slot to point at.
    const auto* lessonSlot = ElementAt(bullets, kFirstLessonSlot - 1);
    if (IsLoadingLessonCard() && lessonSlot) PointAt((*lessonSlot)->object());
}

void SelectBullet::btnAddBullet_Click(int index) {
    if (isLoading) return;
    if (!TutorialAllowsSlot(index)) return CheckButtonAccess::Scold();
    // Slots are numbered from 1 in clicks and in the tutorial, but from 0 in bullets and
    // replacingAmmoIndex.
    const Card& slot = *bullets[index - 1];
    if (state == SelectAmmoState::UseAnotherAmmo) {
        slot.highlighted ? BeginSwap(index - 1) : PlayUiSound("cancel");
    } else if (!slot.empty) {
        ShowDetails(slot, true);
        if (TutorialManager::StepNumber() == step::AmmoUpgrade) PointAt(selectedBulletPanel->BtnInfo->object());
    }
}

void SelectBullet::BeginSwap(int slot) {
    tutorialTapFinger->SetActive(false);
    DisableHighlights();
    scrollTime = 0;
    showAmmoes = isReplacing = true;
    replacingAmmoIndex = slot;
    // The list gives up the new card before the old one comes in, so Card_ClickRemove sorts the
    // list once with both changes made.
    RemoveButtonFromAvailables(selectedBullet->Id());
    Card_ClickRemove(bullets[slot]->Id());
    PlayUiSound("pause");
    // Last, because the steps above ask the tutorial where it stands.
    if (IsLoadingLessonCard()) TutorialManager::NextSubStep();
}

// Can be called at any point of the flight: it skips the rest of the animation and leaves the page
// in its normal state. Saving, starting a battle and choosing another card rely on this.
void SelectBullet::CompleteSwap() {
    state = SelectAmmoState::Normal;
    doScroll = showAmmoes = isReplacing = false;
    ShowList(1);
    PlayUiSound("shotgunreload");
    const int ammoId = selectedBullet->Id();
    bullets[replacingAmmoIndex]->Initial(ammoId, SharedInfo::playerInfo.AmmoLevel(ammoId));
    Reweigh();
}

void SelectBullet::Card_ClickRemove(int bltId) {
    const int tutorialStep = TutorialManager::StepNumber();
    // BeginSwap comes through here in the first lesson too, so this returns without a scolding;
    // the old card then stays until CompleteSwap overwrites it.
    if (InFirstLesson()) return;
    if (tutorialStep < step::Completion && tutorialStep != step::None) return CheckButtonAccess::Scold();
    Card* slot = FindCard(bullets, bltId);
    if (!slot) return;
    slot->Empty();
    // The returning card starts out at its old slot, and the animated sort takes it from there to
    // its place in the list.
    if (SharedInfo::cache.GetBullet(bltId)) InsertButton(bltId).object().SetPosition(slot->object().Position());
    SortButton(lastSortMode, true);
    Reweigh();
}

void SelectBullet::DisableHighlights() {
    for (const auto& slot : bullets) slot->Highlight(false, false);
}

void SelectBullet::Reweigh() {
    usedWeight = 0;
    // Empty slots are summed as well, so their bulletInfo must weigh nothing.
    for (const auto& slot : bullets) usedWeight += slot->bulletInfo.Weight;
    btnStartBattleEnabled = std::ranges::any_of(bullets, [](const auto& slot) { return !slot->empty; });
}

void SelectBullet::StepWeightBar() {
    if (std::exchange(lastWeight, usedWeight) != usedWeight) weightBarTime = 0;
    if (weightBarTime >= kTransitionSeconds) return;
    weightBarTime += Time::Delta();
    const auto weight = static_cast<float>(usedWeight);
    // Repeated blending from the shown value only comes closer to the target, so the last step
    // sets it exactly.
    displayedWeight = weightBarTime < kTransitionSeconds ? Lerp(displayedWeight, weight, weightBarTime) : weight;
    txtWeight->text = fmt::format("{}/{}", ToInt(displayedWeight), Payload());
    barWeight->fillAmount = Ratio(displayedWeight, Payload());
}

// Tells whether the running transition has time left.
bool SelectBullet::StepTransition() {
    // The cap keeps scrollTime / kTransitionSeconds at 1 or below, so the final step of each blend
    // lands on its target.
    scrollTime = std::min(scrollTime + Time::Delta(), kTransitionSeconds);
    return scrollTime < kTransitionSeconds;
}

void SelectBullet::StepScroll() {
    doScroll = StepTransition();
    scrollRect->SetVerticalPosition(
        Lerp(scrollRect->NormalizedPosition().y, scrollPos, scrollTime / kTransitionSeconds));
}

void SelectBullet::StepChoosing() {
    // First the page scrolls up while the list fades out; then it waits for a tap; then showAmmoes
    // brings the list back, with the card flying to its slot or, after a cancelled choice, simply
    // fading.
    if (doScroll) {
        StepScroll();
        ShowList(1 - scrollTime / kTransitionSeconds);
        return;
    }
    if (!showAmmoes) return WatchForOutsideTap();

    const bool running = StepTransition();
    const float progress = scrollTime / kTransitionSeconds;
    ShowList(progress);
    if (isReplacing) {
        if (!running) return CompleteSwap();
        Object& flying = selectedBullet->object();
        flying.SetPosition(Lerp(flying.Position(), bullets[replacingAmmoIndex]->object().Position(), progress));
        // ShowList has just faded the card along with the list's return; in flight it has to stay
        // fully visible.
        selectedBulletCanvasGroup->alpha = 1;
    } else if (!running) {
        showAmmoes = false;
        state = SelectAmmoState::Normal;
    }
}

void SelectBullet::WatchForOutsideTap() {
    scrollRect->SetVerticalPosition(1);
    // A tap off the deck cancels the choice: with isReplacing still false, the list fades back and
    // no slot changes. The first lesson allows no cancelling.
    if (InFirstLesson() || !Input::IsPointerDown() || DeckPanel->WorldRect().Contains(Input::PointerPosition())) return;
    DisableHighlights();
    scrollTime = 0;
    showAmmoes = true;
}

// The list and the floating card fade into each other, and only one that is fully there takes taps.
void SelectBullet::ShowList(float alpha) {
    availablePanelCanvasGroup->alpha = alpha;
    // isLoading is read only at the moment of the call, so clearing it later doesn't by itself
    // open the list to taps.
    availablePanelCanvasGroup->blocksTaps = alpha >= 1 && !isLoading;
    selectedBulletCanvasGroup->alpha = 1 - alpha;
    selectedBulletCanvasGroup->blocksTaps = alpha <= 0;
    txtReplacingTitle->color.a = 1 - alpha;
}
