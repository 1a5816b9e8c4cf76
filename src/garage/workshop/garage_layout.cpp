/*
 * Builds the garage scene and its two story dialogs out of kit parts and hands the references to
 * their controllers. The scene is stacked from back to front: the animated workshop with the tank
 * on its lift, the stat sheet, the skin switcher, the carousel, the heading and a waiting veil.
 * TankShopController gets its references during this building and uses them once it launches.
 * Numbers and names are left empty here for the controllers to write.
 */
#include "garage/workshop/garage_layout.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "garage/skins/skin_layout.h"
#include "garage/tanks/stage_layout.h"
#include "garage/tanks/swipe_input.h"
#include "garage/tanks/tank_changer.h"
#include "garage/upgrade/upgrade_layout.h"
#include "garage/workshop/carousel.h"
#include "garage/workshop/garage_dialogs.h"
#include "garage/workshop/garage_screen.h"
#include "garage/workshop/tank_card.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/garage.h"
#include "tutorial/overlay/overlay_layout.h"
#include "tutorial/speaker_layout.h"
#include "tutorial/tutorial_character.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sound_layout.h"

// The room is a picture, so it is not mirrored in any language; only what is written on its panels is.
namespace {

constexpr Vec2 kLiftTop{0, -96};

ParticleSettings Sparks() {
    return {.sprite = "fx/streak",
            .blend = Blend::Additive,
            .rate = 70,
            .duration = 1.2f,
            .lifetime = {0.3f, 0.7f},
            .speed = {90, 300},
            .size = {10, 22},
            .direction = 60,
            .spread = 220,
            .gravity = {0, -700},
            .startColors = {palette::Yellow, palette::Orange, palette::White},
            .alignToVelocity = true,
            .playOnStart = false};
}

// Three specks a second that live 3 to 5 s keep about a dozen in the air. Alpha starts and ends at
// 0, so none of them pops in or out.
ParticleSettings Dust() {
    return {.sprite = "fx/dot",
            .rate = 3,
            .loop = true,
            .lifetime = {3, 5},
            .speed = {4, 14},
            .size = {3, 6},
            .shape = EmitterShape::Box,
            .extent = {900, 320},
            .startColors = {palette::Cream},
            .alphaOverLife = {0, 0.6f, 0}};
}

void AddLamp(Object& room, float x, float period) {
    Object& lamp = room.AddChild("lamp").At(x, 284);
    lamp.AddChild("beam").At(0, -76).Add<Image>("garage/beam");
    lamp.AddChild("shade").Add<Image>("garage/lamp");
    // Beam and shade are children of the lamp, so one sway turns both. The two lamps get different
    // periods, 4.1 and 3.7 s, and so do not swing in step.
    kit::Animate(lamp, kit::Sway(lamp, 3, period));
}

// Every few seconds it leans in and welds.
void AddWelder(Object& room) {
    Object& welder = room.AddChild("welder").At(-304, -142);
    // Flips the whole figure, so the torch at x -84 ends up on its right side and the arm's
    // rotations are mirrored too.
    welder.scale.x = -1;
    Object& arm = welder.AddChild("arm").Add<Image>("garage/welder").object();
    welder.AddChild("foot").Add<Image>("garage/welder_foot");
    Object& torch = arm.AddChild("torch").At(-84, 118);
    Image& flare = kit::Glow(torch, {0, 0, 110, 110}, palette::Sky);
    auto& sparks = torch.Add<ParticleSystem>(Sparks());
    kit::Animate(flare.object(), kit::Pulse(flare.object(), 0.4f, 0.12f));
    // The arm swings in by 0.7 s, creeps from 20 to 25 degrees while it welds, is back at 2.7 s
    // and rests until the loop restarts at 4.5 s. Flare and sparks are keyed to the same 0.7 and
    // 1.9 s, so these times have to change together.
    kit::Animate(arm,
                 Clip(4.5f)
                     .Rotation(arm, {{0, -10}, {0.7f, 20, Ease::InOutSine}, {1.9f, 25}, {2.7f, -10, Ease::InOutSine}})
                     .Alpha(flare, {{0.65f, 0}, {0.7f, 1}, {1.9f, 1}, {2, 0}})
                     .Event(0.7f, sparks, &ParticleSystem::Play)
                     .Loop());
}

void AddWorkshop(TankShopController& garage, Object& screen) {
    Object& room = kit::Page(screen, "workshop");
    // The backdrop takes taps because the swipe input sits on the same object and works over the
    // whole room.
    room.Add<Image>("garage/backdrop").takesTaps = true;
    garage.touchController = room.Add<bgTouchController>();
    Object& fan = room.AddChild("fan").At(-330, 198).Add<Image>("garage/fan").object();
    kit::Animate(fan, kit::Spin(fan, 1.6f));

    Object& lift = room.AddChild("TankDisplayer").At(kLiftTop).Scaled(1.08f);
    // The tank stands on a child of the lift, so it inherits the lift's place and its scale of
    // 1.08.
    garage.TankDisplayer = lift.AddChild("stand").Add<TankChanger>();
    garage.TankDisplayer->PlayAnimation = garage.TankDisplayer->PlayTankAudio = true;
    garage.xpParticleStartLocation = lift.AddChild("xpStart").At(0, 120);

    AddWelder(room);
    AddLamp(room, -222, 4.1f);
    AddLamp(room, 222, 3.7f);
    room.AddChild("dust").At(-100, 60).Add<ParticleSystem>(Dust());
    garage.tamirkarCharacter = AddSpeaker(room, Character::Mechanic, {-525, 56, 255, 330}, {222, 110, 240, 112});
    kit::Picture(room, "garage/bench", {-520, -118, 296, 144});
}

void AddTankSheet(TankShopController& garage, Object& screen) {
    Object& sheet = kit::Panel(screen, "kit/night", {506, 96, 322, 404}).object();
    // Keeps taps on the sheet from reaching the room behind it, where they would count as taps on
    // the tank.
    sheet.Require<Image>().takesTaps = true;
    kit::Animate(sheet, kit::SlideIn(sheet, {360, 0}, 0.4f));
    const auto level = kit::Amount(sheet, "icons/upgrade", kit::Mirrored({100, 170, 96, 40}));
    garage.txtTankLevel = level.text;
    garage.txtTankType = kit::Badge(sheet, Tone::Special, kit::Mirrored({-58, 170, 170, 36})).text;
    garage.bars = AddTankStatBars(sheet, {0, 20, 290, 252});
    garage.txtDeckCount1 = AddTankFact(sheet, kit::Mirrored({75, -152, 142, 70}), "icons/cards", msg::TankDeckSlots);
    garage.txtPayload = AddTankFact(sheet, kit::Mirrored({-75, -152, 142, 70}), "icons/weight", msg::TankPayload);
    // Belongs to the screen and not to the sheet, so it is in place from the start while the sheet
    // slides in. It begins 7 below the sheet's lower edge.
    garage.btnBuyUpgrade = kit::SignedButton(screen, "btnBuyUpgrade", Tone::Confirm, "icons/upgrade", msg::UpgradeTank,
                                             {506, -150, 280, 74});
}

void AddHeading(TankShopController& garage, Object& screen) {
    garage.btnBack = kit::IconButton(screen, "btnBack", Tone::Danger, "kit/left", {56, -40, 84, 68, Anchor::TopLeft});
    kit::Title(screen, {216, -38, 210, 56, Anchor::TopLeft}, msg::Garage, 36).align = TextAlign::Left;
    // The ribbon reaches 160 to either side and the round buttons start at 166, so a wider ribbon
    // would run into them.
    garage.txtTankName = kit::Ribbon(screen, Tone::Gold, {0, 262, 320, 70});
    garage.btnDisplayTankInfo =
        kit::RoundButton(screen, "btnTankInfo", Tone::Primary, "kit/question", {194, 266, 56, 56});
    garage.btnDisplayDriverInfo =
        kit::RoundButton(screen, "btnDriverInfo", Tone::Primary, "icons/person", {-194, 266, 56, 56});
}

void AddCardLock(NewTankButton& card, Object& root) {
    card.lockObject = kit::Picture(root, "icons/lock", {0, 20, 54, 54}).object();
    const auto unlock = kit::Amount(root, "icons/xp", {0, -54, 130, 40});
    card.objLevelRequire = unlock.root;
    card.txtLevelReq = unlock.text;
    // Shares its place with the XP requirement, so the card can show just one of the two at a
    // time.
    card.objReferralFriendIcon = kit::Picture(root, "icons/share", {0, -54, 44, 44}).object();
}

void AddCardDiscount(NewTankButton& card, Object& root) {
    const auto badge = kit::Badge(root, Tone::Danger, {22, -4, 58, 28, Anchor::TopLeft});
    Object& prices = kit::Panel(root, "kit/well", {26, -4, 104, 28, Anchor::Top}).object();
    card.txtDiscount = badge.text;
    card.oldPrice = AddOldPrice(prices, {-25, 0, 46, 24}, 13);
    card.txtNewPrice = kit::Title(prices, {23, 0, 48, 26}, {}, 16);
    card.txtNewPrice->color = palette::Lime;
    // Badge and prices are listed together so that the card can switch the whole discount at once.
    card.discountObjects = {badge.root, prices};
}

// The carousel instantiates this for every card and relies on what is added here: it writes the
// CanvasGroup's alpha, listens to the Button and takes the width of 156 as the step from card to
// card.
void BuildTankCard(Object& root) {
    auto& card = root.Sized(156, 168).Add<NewTankButton>();
    root.Add<CanvasGroup>();
    root.Add<Button>();
    card.frame = root.Add<Image>(kit::Surface("tile", Tone::Primary));
    card.frame->takesTaps = true;
    card.imgCardBack = kit::Panel(root, "kit/paper", {0, 26, 138, 100});
    card.imgCardBack->detailScale = 0.6f;
    card.imgIcon = kit::Picture(root, {}, {0, 24, 130, 90});
    card.txtTankLevel = kit::Title(root, {0, -38, 140, 30}, {}, 19);
    card.upgradeBar = AddUpgradeBar(root, {2, -65, 130, 24});
    card.upgradeBar->txtValue->size = 18;
    card.upgradeBar->limitValue = false;  // cards beyond the next level's count are the player's too
    AddCardLock(card, root);
    AddCardDiscount(card, root);
}

MySnapScrolling& AddCarousel(Object& screen) {
    Object& strip = kit::Box(screen, "carousel", {0, -272, kCanvasSize.x, 0});
    // Spans the full width, so a drag can also begin in the gaps between cards.
    kit::Box(strip, "grip", {0, -18, kCanvasSize.x, 188}).Add<TapArea>();
    kit::Glow(strip, {0, -20, 340, 260}, palette::Yellow.WithAlpha(0.8f));
    auto& row = strip.AddChild("row").Add<MySnapScrolling>();
    // Initialize instantiates this prefab and spaces the cards by panOffset, so these settings
    // must be in place before the cards are made.
    row.panPrefab = BuildTankCard;
    row.panOffset = 12;
    row.snapSpeed = 13;
    row.scaleSpeed = 18;
    row.fishEyeScale = 120;
    row.sclaeOffset = 2.2f;
    row.yOffset = 34;
    row.MaxDistance = 1000;

    auto& view = strip.Add<ScrollView>();
    view.content = row.object();
    view.horizontal = true;
    // The row glides and stops by itself. Inertia or bounds in the view would move the same
    // content and work against the snapping.
    view.vertical = view.bounded = view.inertia = false;
    // Starting a drag also drops the card the row was heading for; letting go allows PhysicsStep
    // to glide again.
    view.onDragBegan.Add(&row, [&row] { row.Scrolling(true); });
    view.onDragEnded.Add(&row, [&row] { row.Scrolling(false); });
    return row;
}

// The half of a window that tells a story.
Label& AddStory(const kit::WindowParts& window) {
    Object& page = kit::Panel(window.body, "kit/paper", kit::Mirrored({-215, 0, 420, 330})).object();
    return kit::Paragraph(page, {0, 0, 376, 296}, {}, 24, kit::Align::Start);
}

}  // namespace

// The order matters: the workshop creates the TankDisplayer that the skin switcher is given, and
// the veil has to come after all that it covers.
void BuildGarageScene(Object& scene) {
    AddSoundManagers(scene);
    AddMusic(scene, "musicGarage");
    Object& screen = kit::Screen(scene, "TankShop");
    auto& garage = screen.Add<TankShopController>();
    AddWorkshop(garage, screen);
    AddTankSheet(garage, screen);
    AddSkinSwitcher(screen, {0, -152}, *garage.TankDisplayer);
    garage.snapScroll = AddCarousel(screen);
    AddHeading(garage, screen);

    garage.Waiting = kit::Veil(screen).object();
    garage.Waiting->name = "Waiting";
    kit::Spinner(*garage.Waiting, {0, 0, 96, 96});
    // Lifts the back button above the veil, so the player can leave while the tanks are still
    // loading.
    garage.btnBack->object().BringToFront();

    AddDialogManager(scene);
    AddIconFlights(scene);
    // The garage's Escape handling uses TankUpdater::instance, so the reveal has to exist in this
    // scene.
    AddTankUpdater(scene);
    AddTutorialOverlay(scene);
}

void BuildDialogTankInfo(Object& root) {
    const auto window = kit::Window(root, {920, 460}, {.footer = false, .dark = true});
    auto& dialog = root.Add<DialogTankInfo>();
    dialog.CloseButton = window.close;
    // The window's own title serves as the tank's name, so no caption is given to the window.
    dialog.txtTankName = window.title;
    dialog.stand = AddPodium(window.body, {kit::Mirrored(215), -90}, 0.74f, palette::Sky);
    dialog.txtTankComments = AddStory(window);
}

void BuildDialogCharacterInfo(Object& root) {
    // Here the title is fixed, and the driver's name goes on a ribbon under the portrait.
    const auto window = kit::Window(root, {920, 460}, {.title = msg::TankDriver, .footer = false, .dark = true});
    auto& dialog = AddDialog<DialogCharacterInfo>(root, window);
    kit::Rays(window.body, kit::Mirrored({215, 10, 340, 340}));
    dialog.portrait = kit::Picture(window.body, {}, kit::Mirrored({215, 28, 256, 256}));
    dialog.txtTankName = kit::Ribbon(window.body, Tone::Gold, kit::Mirrored({215, -126, 380, 70}));
    dialog.txtTankComments = AddStory(window);
}
