/*
 * Draws one ammo card from a copy of its catalogue row. Filling a card runs on into setting its
 * level, which writes the labels and then paints; painting derives tint, frame and upgrade bar
 * from the stored flags. A move only records a target, and the frames that follow carry the card
 * there.
 */
#include "garage/deck/deck_card.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "garage/ammo/ammo_look.h"
#include "garage/deck/deck_rules.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/deck.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kMoveSeconds = 0.5f;

GameBullet BareRecord(int ammoId) {
    GameBullet record;
    record.bltID = ammoId;
    return record;
}

}  // namespace

SelectBullet_Button::SelectBullet_Button() : bulletInfo(BareRecord(kEmptySlot)) {}

// An ammo missing from the catalogue keeps its id in a bare record, so Id() still answers, but
// weight and damage stay blank and the upgrade bar hidden.
void SelectBullet_Button::Initial(int ammoId, int level) {
    const GameBullet* row = SharedInfo::cache.GetBullet(ammoId);
    known_ = row != nullptr;
    bulletInfo = row ? *row : BareRecord(ammoId);
    empty = false;
    face->SetActive(true);
    txtAvailableArena->object().SetActive(false);
    icon->sprite = AmmoPicture(ammoId);
    imgElement->sprite = ElementPicture(bulletInfo.elementType);
    ChangeLevel(level);
}

void SelectBullet_Button::ChangeLevel(int level) {
    Level = level;
    isMaxLevel = known_ && level >= bulletInfo.GetMaxLevel();
    txtLevel->text = isMaxLevel ? Text(msg::MaxLevel) : Text(msg::LevelNumber, level);
    txtWeight->text = known_ ? std::to_string(bulletInfo.Weight) : "";
    txtDamage->text = known_ ? std::to_string(bulletInfo.DamageAt(level)) : "";
    objMaxLevel->SetActive(isMaxLevel);
    // Paint reads isMaxLevel, so it has to come after that flag is set.
    Paint(disabled);
    if (const auto* price = bulletInfo.GetUpdateRequires(level)) {
        upgradeBar->Initialize(OwnedCards(Id()), price->ResourceRequire);
    }
}

void SelectBullet_Button::Empty() {
    empty = true;
    known_ = false;
    bulletInfo = BareRecord(kEmptySlot);
    face->SetActive(false);
    objMaxLevel->SetActive(false);
    Paint(false);
}

// With `enb` set, `highlight` chooses between lit and grey; with `enb` clear, a disabled card
// still stays grey.
void SelectBullet_Button::Highlight(bool highlight, bool enb) {
    highlighted = highlight && enb;
    animator->SetBool("Highlight", highlighted);
    objHighlight->SetActive(highlighted);
    if (!highlighted) Paint(enb || disabled);
}

void SelectBullet_Button::Disable(bool notAvailable) {
    disabled = true;
    Paint(true);
    if (!notAvailable) return;
    imgElement->object().SetActive(false);
    txtDamage->object().SetActive(false);
    txtAvailableArena->object().SetActive(true);
    const bool beyondReach = SharedInfo::profileData.Arena < bulletInfo.LevelRequire;
    txtLevel->text = beyondReach ? Text(msg::UnlocksIn) : "";
    // With Arena 2 and LevelRequire 4 the ammo is beyond reach, and the name is asked for with 3.
    if (beyondReach) txtAvailableArena->text = MessaageManager::GetArenaName(bulletInfo.LevelRequire - 1);
}

void SelectBullet_Button::Enable() {
    disabled = false;
    Paint(false);
}

void SelectBullet_Button::Paint(bool grey) {
    const Color tint = grey ? kGreyedColor : palette::White;
    icon->grey = imgElement->grey = grey;
    icon->color = imgElement->color = txtWeight->color = txtDamage->color = tint;
    txtLevel->color = isMaxLevel && !grey ? kTopLevelColor : tint;
    border->sprite = empty ? EmptyCardBack : grey ? DisabledAmmoFrame() : AmmoFrame(bulletInfo.type);
    upgradeBar->object().SetActive(known_ && !isMaxLevel && !grey);
}

void SelectBullet_Button::MoveTo(Vec2 position) {
    // A new target during a glide restarts the clock from wherever the card is now.
    isMoving = object().anchoredPosition != position;
    target_ = position;
    moveTime = 0;
}

void SelectBullet_Button::FrameStep() {
    if (!isMoving) return;
    moveTime += Time::Delta();
    isMoving = moveTime <= kMoveSeconds;
    // The step starts from the present position, not from where the glide began, so the card
    // gathers pace: frames of 0.05 s cover 0.1 of the gap, then 0.2 of the rest, 0.28 in all. The
    // last step lands exactly on the target.
    object().At(isMoving ? Lerp(object().anchoredPosition, target_, moveTime / kMoveSeconds) : target_);
}
