/*
 * Fills one ammo card of the workshop and keeps it up to date. Initial sets the picture, frame and
 * name and ends in Redraw, which settles whatever depends on level, count and arena; a level
 * change and the greying end there too. After an upgrade the dialog calls back into Initial, so
 * that method must bear being run again on the same card.
 */
#include "garage/ammo/workshop_card.h"

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/ammo/ammo_look.h"
#include "garage/ammo/upgrade_dialog.h"
#include "msg/common.h"
#include "msg/deck.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

void BuyBulletButton::Launch() {
    btnBuy->onClick.Add(this, &BuyBulletButton::btnBuy_Click);
}

void BuyBulletButton::Initial(const C_PlayerAmmo* owned) {
    if (owned) {
        ammoLevel = owned->Level;
        Count = owned->ResourceCount;
    }
    // Nothing in this class clears this flag or `disabled`, so both outlast a second Initial.
    if (!HasAmmoPicture(BulletId)) CommingSoon = true;
    Icon->sprite = AmmoPicture(BulletId);
    BulletBorder->sprite = AmmoFrame(BulletId);
    bulletName->text = CommingSoon ? Text(msg::UnnamedAmmo) : MessaageManager::GetBulletName(BulletId);
    // Must follow the setting of the frame, because Disable swaps that frame for the grey one. The
    // other way round, a second Initial would give a greyed card its coloured frame back.
    if (disabled || SharedInfo::profileData.Arena < LevelRequire) Disable();
    Redraw();
}

void BuyBulletButton::ChangeAmmoLevel(int level) {
    ammoLevel = level;
    Redraw();
}

void BuyBulletButton::Disable() {
    disabled = true;
    Icon->grey = true;
    Icon->color = kGreyedColor;
    BulletBorder->sprite = DisabledAmmoFrame();
    Redraw();
}

void BuyBulletButton::Redraw() {
    const bool beyondReach = SharedInfo::profileData.Arena < LevelRequire;
    txtCount->text = std::to_string(Count);
    txtCount->object().parent()->SetActive(!beyondReach && !CommingSoon);
    txtLevelReq->object().SetActive(beyondReach || CommingSoon);
    // An arena that is still too low wins over "coming soon" when both hold.
    txtLevelReq->text = beyondReach ? Text(msg::NeedsArena, LevelRequire) : Text(msg::ComingSoon);

    const GameBullet* ammo = SharedInfo::cache.GetBullet(BulletId);
    const bool canRise = !disabled && !CommingSoon && ammo && ammo->GetUpdateRequires(ammoLevel);
    txtAmmoLevel->text = Text(msg::LevelNumber, ammoLevel);
    txtAmmoLevel->color = canRise ? palette::Lime : palette::White;
    imgLevelUp1->SetActive(!canRise);
    imgLevelUp2->SetActive(canRise);
}

void BuyBulletButton::btnBuy_Click() {
    if (CommingSoon) return;
    auto& dialog = ShowDialog<DialogBuyAmmo>("DialogBuyAmmo");
    dialog.Initial(ammoLevel, disabled, BulletId);
    dialog.Upgraded.Bind(this, [this] { Initial(SharedInfo::playerInfo.FindAmmo(BulletId)); });
    if (TutorialManager::IsAt(moment::AmmoShopCard)) TutorialManager::NextSubStep();
}

void BuyBulletButton::BatchingStep1() {
    Lift({&BulletBorder->object(), &Icon->object()});
}

void BuyBulletButton::BatchingStep2() {
    Lift({imgLevelupBorder.get(), imgLevelUp1.get(), imgLevelUp2.get()});
}

// The count goes up together with its parent group, not as a bare label. Redraw shows and hides
// that group through parent(); if the label were lifted alone, its parent would be the object that
// holds the cards, and Redraw would switch off all of them.
void BuyBulletButton::BatchingStep3() {
    Lift({txtCount->object().parent(), &txtLevelReq->object(), &txtAmmoLevel->object(), &bulletName->object()});
}

void BuyBulletButton::Lift(std::initializer_list<Object*> parts) {
    for (Object* part : parts) part->SetParent(*object().parent(), Object::Keep::WorldPlace);
}
