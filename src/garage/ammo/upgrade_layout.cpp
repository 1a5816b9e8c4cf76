/*
 * Builds the upgrade dialog and the full-screen level-up reveal, and wires their parts into
 * DialogBuyAmmo and CardUpdaterController. The reveal is one clip of 3.4 seconds that two helpers
 * extend in turn: one adds the card and its flip, the other the sheet of figures. The clip moves
 * objects directly but writes numbers as fills from 0 to 1, which the controller turns into text.
 * Both helpers time their tracks from the same constants, so a change to one moment shifts what
 * follows it.
 */
#include "garage/ammo/upgrade_layout.h"

#include "engine/particles/particle_system.h"
#include "garage/ammo/ammo_card_layout.h"
#include "garage/ammo/upgrade_dialog.h"
#include "garage/ammo/upgrade_reveal.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/deck.h"
#include "ui/dialogs/dialog_layout.h"

namespace {

// The tutorial's finger points here in every language.
constexpr kit::Place kUpgradeButton{142, -158, 300, 84};

// The moment when the card is edge-on and changes from the old level to the new one. Tracks
// written relative to it move along when it changes; those with plain times, such as the damage
// count from 2 s, do not.
constexpr float kFlip = 1.2f;
// The controller skips to 0.9 of this length, 3.06 s, just after the last count ends at 3.05 s.
// Shortening it would make a skip land in the middle of the count.
constexpr float kRevealSeconds = 3.4f;

kit::AmountParts AddStatistic(Object& parent, MessageId name, const Sprite& icon, float x) {
    Object& box = kit::Panel(parent, "kit/night", {x, -50, 232, 96}).object();
    kit::Title(box, {0, 26, 200, 30}, name, 19).color = palette::Mist;
    return kit::Amount(box, icon, {0, -14, 210, 42});
}

ParticleSettings StarBurst() {
    return {.sprite = "fx/star",
            .bursts = {{0, 44}},
            .lifetime = {0.7f, 1.4f},
            .speed = {260, 720},
            .size = {18, 46},
            .spin = {-200, 200},
            .gravity = {0, -420},
            .startColors = {palette::Yellow, palette::White, palette::Lime},
            .playOnStart = false};
}

void AddRevealCard(CardUpdaterController& reveal, Object& stage, Clip& show) {
    constexpr float kScale = 2.3f;
    // Three nested objects keep the motions apart: "place" slides aside with everything on it,
    // while "turning" shakes and flips the card alone, leaving the rays and the bar steady.
    Object& place = kit::Box(stage, "place", {0, 0});
    Object& rays = kit::Box(place, "light");
    kit::Rays(rays, {0, 0, 760, 760});
    Object& turning = kit::Box(place, "turning");
    const auto card = AddAmmoCard(turning, {}, kScale);
    reveal.border = card.frame;
    reveal.imgAmmoIcon = card.picture;
    reveal.txtMeshThisLevel = card.level;
    reveal.txtMeshThisLevelDamage = card.damage;
    // A child of the card's face, so the new figures flip and shake with the card. They lie apart
    // from the old labels, and the two sets are swapped at the flip.
    Object& after = kit::Page(card.face, "after");
    // Positions are in the units of an unscaled card and must be multiplied by the card's scale:
    // -19 becomes -43.7.
    reveal.txtMeshNextLevel = kit::Title(after, {0, -19 * kScale, 88 * kScale, 24 * kScale}, {}, card.level.size);
    reveal.txtMeshNextLevel->color = palette::Lime;
    reveal.txtMeshNextLevelDamage =
        kit::Title(after, {0, -47 * kScale, 98 * kScale, 32 * kScale}, {}, card.damage.size);
    reveal.upgradeBar = AddUpgradeBar(place, {0, -205, 240, 42});

    auto& stars = place.AddChild("stars").Add<ParticleSystem>(StarBurst());
    const Vec2 aside{kit::Mirrored(270.f), 0};
    // The width reaches 0 at 1.2 s and is back at 1.5 s. The tracks below swap the old level,
    // damage and bar for the new figures at that zero, where the change is hidden.
    show.ScaleXY(turning, {{0, {0, 0}},
                           {0.35f, {1, 1}, Ease::OutBack},
                           {kFlip - 0.15f, {1.12f, 1.12f}},
                           {kFlip, {0, 1.2f}, Ease::InQuad},
                           {kFlip + 0.3f, {1, 1}, Ease::OutBack}})
        .Rotation(turning, {{0.5f, 0}, {0.6f, 2}, {0.7f, -3}, {0.8f, 4}, {0.9f, -5}, {1, 6}, {1.1f, 0}})
        .Field(reveal, &CardUpdaterController::barFill, {{0.3f, 0}, {kFlip - 0.15f, 1}})
        .Active(reveal.upgradeBar->object(), {{0, true}, {kFlip, false}})
        .Active(card.level.object(), {{0, true}, {kFlip, false}})
        .Active(card.damage.object(), {{0, true}, {kFlip, false}})
        .Active(after, {{0, false}, {kFlip, true}})
        .Scale(rays, {{kFlip, 0}, {kFlip + 0.3f, 1, Ease::OutQuad}})
        .Position(place, {{kFlip + 0.3f, {}}, {kFlip + 0.6f, aside, Ease::InOutSine}})
        .Event(0.3f, reveal, [] { PlayUiSound("fillBar"); })
        .Event(kFlip, stars, [&stars] {
            // The burst does not play on start, so this call is what releases its 44 stars.
            stars.Play();
            PlayUiSound("upgrade");
        });
}

void AddRevealFigures(CardUpdaterController& reveal, Object& stage, Clip& show) {
    // The card moves to 270 and the sheet stands at -220, both through kit::Mirrored, so they keep
    // to opposite sides; mirroring one alone would put them on top of each other.
    Object& sheet = kit::Panel(stage, "kit/night", kit::Mirrored({-220, -10, 500, 380})).object();
    kit::Ribbon(sheet, Tone::Confirm, {0, 186, 420, 76}, msg::AmmoUpgraded);
    reveal.txtAmmoName = kit::Title(sheet, {0, 104, 450, 60}, {}, 40);
    reveal.txtAmmoLevel = kit::Title(sheet, kit::Mirrored({125, 36, 180, 48}), {}, 30);
    // The old and new level swap sides in right-to-left languages, so the arrow between them has
    // to turn as well.
    kit::Picture(sheet, IsRightToLeft() ? "kit/left" : "kit/right", {0, 36, 40, 40});
    reveal.txtAmmoNextLevel = kit::Title(sheet, kit::Mirrored({-125, 36, 180, 48}), {}, 34);
    reveal.txtAmmoNextLevel->color = palette::Yellow;

    Object& well = kit::Panel(sheet, "kit/well", {0, -90, 440, 156}).object();
    reveal.txtDamage1 = kit::Title(well, {-90, 42, 140, 44}, {}, 30);
    kit::Title(well, {0, 42, 40, 44}, "+", 30).color = palette::Lime;
    reveal.txtDamage2 = kit::Title(well, {90, 42, 140, 44}, {}, 30);
    reveal.txtDamage2->color = palette::Lime;
    const auto total = kit::Amount(well, "icons/damage", {0, -26, 380, 76});
    reveal.txtDamage3 = total.text;

    Object& hint = kit::Title(stage, {0, -320, 600, 44}, msg::TapToContinue).object();
    // The sheet opens from 1.65 s, when the card is halfway through its slide. The gain then
    // counts from 2 to 2.5 s and the total from 2.5 to 3.05 s, so the second count begins where
    // the first ends.
    show.Scale(sheet, {{kFlip + 0.45f, 0}, {kFlip + 0.7f, 1, Ease::OutBack}})
        .Field(reveal, &CardUpdaterController::damageFill, {{2, 0}, {2.5f, 1}})
        .Scale(total.root, {{2.5f, 0}, {2.7f, 1, Ease::OutBack}})
        .Field(reveal, &CardUpdaterController::totalFill, {{2.5f, 0}, {3.05f, 1}})
        .Alpha(hint, {{3, 0}, {kRevealSeconds, 1}});
}

}  // namespace

void BuildDialogBuyAmmo(Object& root) {
    const auto window = kit::Window(root, {860, 510}, {.footer = false});
    auto& dialog = root.Add<DialogBuyAmmo>();
    dialog.CloseButton = window.close;
    dialog.txtBulletName = window.title;
    dialog.imgHeader = root.Find("frame")->Require<Image>();

    Object& showcase = kit::Box(root, "showcase", {-262, 4});
    // The rays serve as the sign of the top level: CheckUpgradeResources shows them when there is
    // no next price.
    dialog.objMaxLevel = kit::Rays(showcase, {0, 0, 330, 330}, palette::Orange).object();
    const auto card = AddAmmoCard(showcase, {}, 1.9f);
    kit::Animate(card.picture.object(), kit::Bob(card.picture.object(), {0, 4}, 2.4f));
    dialog.Border = card.frame;
    dialog.imgIcon = card.picture;
    dialog.imgElements = {card.corner};
    dialog.txtAmmoLevel = card.level;
    dialog.txtDamage2 = card.damage;
    dialog.upgradeBar = AddUpgradeBar(showcase, {0, -176, 206, 40});
    // The owned cards may outnumber the price, and the dialog passes both numbers on as they are.
    dialog.upgradeBar->limitValue = false;

    kit::Panel(root, "kit/inset", {kUpgradeButton.x, 88, 480, 148});
    dialog.txtComments = kit::Paragraph(root, {kUpgradeButton.x, 86, 446, 128});
    // The two boxes are 232 wide with centres 248 apart, at 18 and 266, which leaves a gap of 16
    // around the button's centre line.
    dialog.txtDamage = AddStatistic(root, msg::Damage, "icons/damage", kUpgradeButton.x - 124).text;
    // ShowDamage puts a colour tag into this text.
    dialog.txtDamage->tags = true;
    const auto experience = AddStatistic(root, msg::AmmoExperience, "icons/xp", kUpgradeButton.x + 124);
    dialog.txtXP = experience.text;
    dialog.xpIcon = experience.icon;
    // The whole box with its heading, not just the amount, so that nothing of it remains at the
    // top level.
    dialog.experienceRow = experience.root.parent();

    const auto upgrade = kit::PriceButton(root, "btnUpgrade", Tone::Confirm, "icons/metal", kUpgradeButton);
    upgrade.amount.object().parent()->At(0, -9).Scaled(0.8f);
    kit::Title(kit::FaceOf(upgrade.button), {0, 22, 260, 32}, msg::Upgrade, 22);
    dialog.btnUpgrade = upgrade.button;
    dialog.txtUpgradeMetal = upgrade.amount;
    // Shares its place with the button. CheckUpgradeResources shows this label without a price and
    // the button with one, so they never appear together; a locked ammo that still has a price
    // shows neither.
    dialog.txtMaxLevel = kit::Title(root, {kUpgradeButton.x, kUpgradeButton.y, 460, 60}, msg::FullyUpgraded, 30);
    dialog.txtMaxLevel->color = palette::Yellow;
}

CardUpdaterController& AddAmmoReveal(Object& scene) {
    Object& root = kit::Screen(scene, "AmmoReveal", layer::Reveal).Hidden();
    auto& reveal = root.Add<CardUpdaterController>();
    // DialogBuyAmmo reaches the reveal through this reference, without a null check, so it must be
    // set before a dialog can be tapped.
    CardUpdaterController::instance = reveal;
    root.Add<TapArea>();
    reveal.btnBackGround = root.Add<Button>();
    Object& stage = kit::Page(root, "stage");
    kit::Backdrop(stage);

    Clip show(kRevealSeconds);
    // Taps count from 0.5 s on, so the tap that started the upgrade can't skip the reveal at once.
    show.Alpha(stage, {{0, 0}, {0.2f, 1}}).Event(0.5f, reveal, &CardUpdaterController::EnabledClick);
    AddRevealCard(reveal, stage, show);
    AddRevealFigures(reveal, stage, show);
    reveal.animator = root.Add<Animator>();
    // Both helpers must have added their tracks before the clip is handed over. The fade of "End"
    // takes 0.9 s and has to finish before the controller hides the object after 1 s.
    reveal.animator->State("Show", show).Triggered("End", Clip(0.9f).Alpha(stage, {{0.9f, 0, Ease::InQuad}}));
    return reveal;
}
