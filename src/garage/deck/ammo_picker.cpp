/*
 * Lets the player pick an ammo from a list grouped by weight class. The dialog lays out one
 * section after another, and scrolls to the ammo chosen last. A press on an owned card places and
 * unfolds the info panel beside it, and the release folds it again; only a short press counts as a
 * choice, which goes out through the dialog's OK action. A card that is not owned leads to a
 * dialog that offers the way to the workshop.
 */
#include "garage/deck/ammo_picker.h"

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/smooth_damp.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garage/ammo/ammo_look.h"
#include "msg/common.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kFadesBeforeShowing = 1.5f;
constexpr float kLongestTap = 0.5f;  // a longer press was for reading

constexpr int kCardsInRow = 7;
constexpr Vec2 kPitch{135, 165};
constexpr Vec2 kFirstCard{-29, 45};
constexpr Vec2 kInfoOffset{120, -60};
constexpr float kScrollSeconds = 0.3f;

void GoToWorkshop() {
    if (CheckButtonAccess::Check(AccessName::other)) Scenes::Load(SceneName::AmmoShop);
}

// To the right, unless it would unfold over the edge of the screen.
void PlaceBeside(Object& panel, const Object& card) {
    const float width = panel.Size().x;
    Vec2 place = card.Position() + kInfoOffset;
    if (place.x + width * (1 - panel.pivot.x) > kCanvasSize.x) {
        // The mirror image of the place on the right, whatever the pivot. With pivot 0, a width of
        // 300 and a card at x 1000, the right side would need 1120 + 300 = 1420; if the canvas is
        // narrower, the panel goes to 1000 - 120 - 300 = 580 and ends at 880, again 120 from the
        // card.
        place.x = card.Position().x - kInfoOffset.x - width * (1 - 2 * panel.pivot.x);
    }
    panel.SetPosition(place);
}

}  // namespace

void BulletInfoPanel::Show(int ammoId, int tankDamage, int ammoLevel) {
    if (ammoId == -1) return;
    badge->sprite = AmmoBadge(ammoId);
    Header->text = MessaageManager::GetBulletName(ammoId);
    comments->text = MessaageManager::GetBulletShortDiscription(ammoId);
    if (ammoId == kRageAmmoId) {
        const C_RageLevel* rage = SharedInfo::cache.RageRowOfLevel(ammoLevel);
        // Leaves before the part that unfolds the panel, so a level without a rage row opens
        // nothing.
        if (!rage) return;
        Damage->text = std::to_string(rage->From);
    } else if (const GameBullet* ammo = SharedInfo::cache.GetBullet(ammoId)) {
        const int own = ammo->DamageAt(ammoLevel);
        // The tank's share is the difference of two totals: 40 alone and 55 with the tank read as
        // 40+15.
        Damage->text = fmt::format("{}+{}", own, ammo->DamageAt(ammoLevel, tankDamage) - own);
    }
    Unfold(0);
    object().SetActive(true);
    isFadeIn = true;
    isFadeOut = false;
    fadeStartTime = Time::Now();
}

void BulletInfoPanel::Hide() {
    isFadeIn = false;
    // A press that ends before the panel has begun to unfold finds a width of 0, and the panel is
    // switched off at once with no fade.
    isFadeOut = object().scale.x > 0;
    fadeStartTime = Time::Now();
    if (!isFadeOut) object().SetActive(false);
}

void BulletInfoPanel::FrameStep() {
    const float fades = (Time::Now() - fadeStartTime) / kFadeSeconds;
    // Holds at 0 for the first 0.15 seconds and is fully open at 0.25, so that a quick tap does
    // not make the panel flash up.
    if (isFadeIn) Unfold(Clamp01(fades - kFadesBeforeShowing));
    if (!isFadeOut) return;
    Unfold(Clamp01(1 - fades));
    // Unfold has just set the width to 0, so this second call of Hide ends the fade and switches
    // the panel off.
    if (fades >= 1) Hide();
}

void BulletInfoPanel::Unfold(float amount) {
    image->color.a = amount;
    object().scale = {amount, 1};
}

void SelectBulletButton::Launch() {
    // Needs `bulletId`, which AddCard fills in after making the card.
    const bool owned = SharedInfo::playerInfo.FindAmmo(bulletId) != nullptr;
    const int level = SharedInfo::playerInfo.AmmoLevel(bulletId);
    const GameBullet* ammo = SharedInfo::cache.GetBullet(bulletId);
    imgIcon->sprite = AmmoPicture(bulletId);
    imgIcon->grey = !owned;
    badge->sprite = AmmoBadge(bulletId);
    Border->sprite = owned ? AmmoFrame(bulletId) : DisabledAmmoFrame();
    txtLevel->text = Text(msg::LevelNumber, level);
    txtDamage->text = std::to_string(ammo ? ammo->DamageAt(level) : 0);
}

void SelectBulletButton::PointerDown(const PointerEvent&) {
    pressTime_ = Time::Now();
    OnPress();
}

void SelectBulletButton::Click(const PointerEvent&) {
    if (!SharedInfo::playerInfo.FindAmmo(bulletId)) return btn_NoWeaponClick();
    // The press that opens the info panel also ends in a click, so the time since PointerDown
    // tells reading from choosing. Ammo that is not owned skips this test.
    if (Time::Now() - pressTime_ <= kLongestTap) OnClick(bulletId);
}

void SelectBulletButton::btn_NoWeaponClick() {
    // Until the tutorial is finished, a tap on a missing ammo does nothing, so that it can't lead
    // the player away.
    if (TutorialManager::StepNumber() < step::Finished) return;
    SharedInfo::AmmoShopScrollToBulletId = bulletId;
    ShowDialog("DialogNoAmmo");
}

void DialogSelectBullet::Launch() {
    btnWorkshop->onClick.Add(this, GoToWorkshop);
    scrollRect->onDragBegan.Add(this, [this] { playAnimation = false; });
    // Handed from section to section by reference, so the order of the calls is the order on
    // screen. What remains at the end is the whole list's height, as a negative number.
    float y = 0;
    AddSection(*sections[0], AmmoType::Ligh, y);
    AddSection(*sections[1], AmmoType::Medium, y);
    AddSection(*sections[2], AmmoType::Heavy, y);
    scrollRect->content->sizeDelta.y = -y;
    // Until here scrollPos is an offset in the list, and from here on a scroll position where 1 is
    // the top. An offset of -250 in a list of -1000 becomes 1 - 0.25 = 0.75. This has to wait for
    // the final `y`.
    if (scrollPos != 0) scrollPos = 1 - Ratio(scrollPos, y);
    playAnimation = true;
}

// `y` runs down the list.
void DialogSelectBullet::AddSection(Object& section, AmmoType weightClass, float& y) {
    std::vector<int> ids;
    for (const GameBullet& ammo : allBullets) {
        if (ammo.type == weightClass) ids.push_back(ammo.bltID.Get());
    }
    // A class without ammo takes up no height, and its section is not switched on.
    if (ids.empty()) return;
    const int fullRows = Count(ids) / kCardsInRow;
    section.At(0, y - 80).Sized(section.Size().x, fullRows * kPitch.y + 170).SetActive(true);
    y -= 90;
    for (int k = 0; k < Count(ids); ++k) {
        // Steps down before the first card of each further row, so the last row's height is still
        // to be taken off after the loop. Ten cards use 90 + 165 + 165 = 420 in all.
        if (k > 0 && k % kCardsInRow == 0) y -= kPitch.y;
        AddCard(ids[k], kFirstCard + Vec2{k % kCardsInRow * kPitch.x, y});
        if (ids[k] == lastSelectedBulletId) scrollPos = y - 65;
    }
    y -= kPitch.y;
}

void DialogSelectBullet::AddCard(int ammoId, Vec2 place) {
    auto& card = Instantiate<SelectBulletButton>(SelectBulletButtonPrefab, *scrollRect->content);
    card.object().At(place).name = fmt::format("pick{}", ammoId);
    card.bulletId = ammoId;
    card.OnClick.Bind(this, &DialogSelectBullet::SelectBulletButton_Click);
    card.OnPress.Bind(this, [this, &card] { btnTir_OnPointerDown(card); });
    card.OnRelease.Bind(bulletInfoPanel.get(), &BulletInfoPanel::Hide);
}

void DialogSelectBullet::PhysicsStep() {
    constexpr float kCloseEnough = 0.02f;
    if (!playAnimation) return;
    const float position = SmoothDamp(scrollRect->NormalizedPosition().y, scrollPos, yVelocity, kScrollSeconds);
    scrollRect->SetVerticalPosition(position);
    // Ends the scroll once it is no more than 0.02 above its target. A drag by the player ends it
    // sooner, so that the list does not pull against the finger.
    playAnimation = position - scrollPos > kCloseEnough;
}

void DialogSelectBullet::SelectBulletButton_Click(int ammoId) {
    SelectedBulletId = ammoId;
    OkButton_Click();
}

void DialogSelectBullet::btnTir_OnPointerDown(const SelectBulletButton& card) {
    const C_PlayerAmmo* owned = SharedInfo::playerInfo.FindAmmo(card.bulletId);
    // A missing ammo has no level to show damage for, so its press opens no panel.
    if (!owned) return;
    const ProfileData& profile = SharedInfo::profileData;
    const C_TankInfo* myTank = SharedInfo::cache.NearestTank(profile.SelectedTankId, profile.SelectedTankLevel);
    PlaceBeside(bulletInfoPanel->object(), card.object());
    bulletInfoPanel->Show(card.bulletId, myTank ? myTank->Damage : 0, owned->Level);
}

void DialogNoAmmo::Launch() {
    // Leaves OK as the button with an effect of its own; it passes the same access check as the
    // picker's workshop button.
    CancelAction.Clear();
    OkButton->onClick.Add(this, GoToWorkshop);
}
