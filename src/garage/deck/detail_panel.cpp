/*
 * Fills the pop-up from a tapped card and turns its buttons into calls on the deck screen. Show
 * copies the looks and keeps only the ammo's id, so the panel doesn't depend on the card
 * afterwards. Use and remove go out through ClickUse and ClickRemove, while info and upgrade both
 * open DialogBuyAmmo; each of them ends in Hide. In the upgrade lesson the panel also moves the
 * tutorial finger and the lesson's moment.
 */
#include "garage/deck/detail_panel.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/ammo/ammo_look.h"
#include "garage/ammo/upgrade_dialog.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/deck_screen.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kHeight = 298;
constexpr float kHeightInDeck = 240;
// Half of the 58 by which the panel is shorter in the deck, so with a centred pivot its top edge
// stays at the same height.
constexpr float kLiftInDeck = 29;

bool RefusedInFirstLesson() {
    if (TutorialManager::StepNumber() != step::MovementBattle) return false;
    CheckButtonAccess::Scold();
    return true;
}

// Leaving the upgrade dialog by cancel takes the lesson back to choosing the card, because
// btnInfo_Click had already moved it on.
void ResumeUpgradeLesson() {
    if (TutorialManager::StepNumber() != step::AmmoUpgrade) return;
    SelectBullet::instance->PointAtLessonCard();
    TutorialManager::MoveTo(moment::ChooseUpgradeCard);
}

}  // namespace

void SelectedBulletPanel::Setup() {
    animation->keepStateWhenInactive = true;
    btnUse->onClick.Add(this, &SelectedBulletPanel::btnUse_Click);
    btnRemove->onClick.Add(this, &SelectedBulletPanel::btnRemove_Click);
    BtnInfo->onClick.Add(this, &SelectedBulletPanel::btnInfo_Click);
    btnUpdate->onClick.Add(this, &SelectedBulletPanel::btnInfo_Click);
}

void SelectedBulletPanel::Show(Vec2 position, const SelectBullet_Button& card, bool inDeck) {
    PlayUiSound("build_pickup_05");
    _ammoId = card.Id();
    imgIcon->sprite = card.icon->sprite;
    imgBorder->sprite = card.border->sprite;
    imgElement->sprite = card.imgElement->sprite;
    txtDamage->text = card.txtDamage->text;
    txtLevel->text = card.txtLevel->text;
    txtLevel->color = card.isMaxLevel ? kTopLevelColor : palette::White;

    const AmmoUpdateRequire* price = card.bulletInfo.GetUpdateRequires(card.Level);
    // Having exactly the required number of cards is enough. Without a price row the info button
    // shows instead of the upgrade one.
    const bool ready = price && OwnedCards(_ammoId) >= price->ResourceRequire;
    if (ready) txtMetalReq->text = std::to_string(price->Metal);
    btnUpdate->object().SetActive(ready);
    BtnInfo->object().SetActive(!ready);
    btnRemove->object().SetActive(false);
    btnUse->object().SetActive(!inDeck);

    object().sizeDelta.y = inDeck ? kHeightInDeck : kHeight;
    object().SetPosition(position + Vec2{0, inDeck ? kLiftInDeck : 0});
    object().SetActive(true);
    showing = true;
    animation->Play("ShowPanel");
}

void SelectedBulletPanel::Hide() {
    if (TutorialManager::IsAt(moment::ChooseUpgradeCard)) SelectBullet::instance->PointAtLessonCard();
    showing = false;
    animation->Play("HidePanel");
}

void SelectedBulletPanel::FrameStep() {
    // While the lesson waits for its card to be loaded, a tap outside can't dismiss the panel.
    if (!showing || TutorialManager::IsAt(moment::LoadLessonCard)) return;
    if (Input::IsPointerDown() && !object().WorldRect().Contains(Input::PointerPosition())) Hide();
}

void SelectedBulletPanel::btnUse_Click() {
    ClickUse(_ammoId);
    Hide();
}

void SelectedBulletPanel::btnRemove_Click() {
    if (RefusedInFirstLesson()) return;
    ClickRemove(_ammoId);
    Hide();
}

void SelectedBulletPanel::btnInfo_Click() {
    if (RefusedInFirstLesson()) return;
    // Has to come before Hide, which would still find the lesson at ChooseUpgradeCard and point
    // the finger at the card again.
    if (TutorialManager::IsAt(moment::ChooseUpgradeCard)) {
        SelectBullet::instance->tutorialTapFinger->SetActive(false);
        TutorialManager::NextSubStep();
    }
    ShowDialog<DialogBuyAmmo>("DialogBuyAmmo", {.CancelAction = DialogAction::Unowned(ResumeUpgradeLesson)})
        .Initial(SharedInfo::playerInfo.AmmoLevel(_ammoId), false, _ammoId);
    Hide();
}
