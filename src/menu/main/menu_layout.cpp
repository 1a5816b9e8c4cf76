#include "menu/main/menu_layout.h"

#include "core/about/about_layout.h"
#include "core/pages/scene_switcher.h"
#include "engine/particles/particle_system.h"
#include "garage/ammo/upgrade_layout.h"
#include "garage/deck/deck_layout.h"
#include "garage/deck/deck_screen.h"
#include "garage/skins/skin_layout.h"
#include "garage/skins/skin_reveal.h"
#include "garage/tanks/tank_changer.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/coin_motion.h"
#include "menu/home/base_layout.h"
#include "menu/main/menu_controller.h"
#include "menu/menu_avatar.h"
#include "menu/reminders.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "progression/pass/pass_layout.h"
#include "progression/pass/pass_screen.h"
#include "shop/chests/chest_slots.h"
#include "shop/chests/chest_slots_layout.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/reveals/reveal_layout.h"
#include "social/clan/clan_layout.h"
#include "tutorial/gift_popup.h"
#include "tutorial/overlay/overlay_layout.h"
#include "ui/ads/second_ad_network.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/door/door_layout.h"
#include "ui/door/door_overlay.h"
#include "ui/pictures.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sound_layout.h"
#include "ui/widgets/clock.h"

namespace {

// Puts a badge on the button's top right corner. Its middle lies 6 units inside the corner, so a
// 34-unit badge sticks out by 11 on both sides.
CountBadge AddBadge(const Button& button, const kit::Wording& text = {}) {
    const auto badge = kit::Badge(kit::FaceOf(button), Tone::Danger, {-6, -6, 34, 34, Anchor::TopRight}, text);
    // The pulse is tied to the root and not to the text, so the badge and its number swell
    // together.
    kit::Animate(badge.root, kit::Pulse(badge.root, 0.1f));
    return {badge.root.Hidden(), badge.text};
}

// A square button with a word across its foot.
Button& AddTileButton(Object& parent, const char* name, Tone tone, const Sprite& icon, MessageId caption,
                      kit::Place place) {
    Button& button = kit::IconButton(parent, name, tone, icon, place);
    // Inside the tile, so that a long word shrinks there rather than run over its neighbours or the screen's edge;
    // the caption has the tile's lower strip, and the icon the room above it.
    constexpr float kCaptionMiddle = 15, kCaptionHeight = 22;
    // The height at which the icon's room begins: 15 + 22 / 2 + 2 = 28 units above the tile's
    // foot, which leaves a gap of 2 over the caption.
    constexpr float kAbove = kCaptionMiddle + kCaptionHeight / 2 + 2;
    // The icon takes the room that is left under an 8-unit top margin, but at most 64% of the
    // tile. A 76-unit tile gets min(40, 48.6) = 40 and a 96-unit tile min(60, 61.4) = 60; the
    // second limit takes over above 100 units.
    const float side = std::min(place.height - kAbove - 8, place.height * 0.64f);
    // Positions count from the tile's middle, hence the subtraction of half the height. For a
    // 76-unit tile that is 28 + 20 - 38 = 10, so the icon spans 28 to 68 from the foot. The child
    // is looked up by name and has to be called "picture".
    Ref(kit::FaceOf(button).Find("picture"))->At(0, kAbove + side / 2 - place.height / 2).Sized(side, side);
    // The text box leaves 5 units free at either side, and the letter size grows with the tile:
    // about 15 for a width of 76 and 19 for 96.
    kit::Title(kit::FaceOf(button), {0, kCaptionMiddle, place.width - 10, kCaptionHeight, Anchor::Bottom}, caption,
               place.width / 5);
    return button;
}

void AddProfile(Object& top, UIController& menu) {
    menu.btnProfile = kit::BareButton(top, "btnProfile", OnScreen(170, 714, 316, 88));
    Object& face = kit::FaceOf(*menu.btnProfile);
    // The plate spans -98 to 158 around the button's middle and the avatar below spans -158 to
    // -70. Together they fill the 316 units of the button and overlap by 28, so move or resize
    // them as a pair.
    Object& plate = kit::Panel(face, "kit/night", {30, 14, 256, 52}).object();
    // Built without words; the name is not known while the scene is being built.
    menu.txtDisplayName = kit::Title(plate, {14, 0, 200, 44}, {}, 24);
    kit::Picture(face, GuestPicture(), {-114, 0, 88, 88}).object().Add<MainMenuAvatarController>();
}

void AddCornerButtons(Object& side, UIController& menu) {
    // A plain icon button with no caption, unlike its two neighbours. The three stand 92 units
    // apart, which leaves 16 between them.
    menu.btnMenu = kit::IconButton(side, "btnMenu", Tone::Neutral, "kit/menu", OnScreen(1306, 646, 76, 76));
    menu.MessagesNotification = AddBadge(*menu.btnMenu);
    menu.btnLeaderboard = AddTileButton(side, "btnLeaderboard", Tone::Primary, "icons/leaderboard", msg::MenuRanking,
                                        OnScreen(1214, 646, 76, 76));
    menu.btnReferralFriends = AddTileButton(side, "btnReferralFriends", Tone::Confirm, "icons/gift", msg::MenuFriends,
                                            OnScreen(1122, 646, 76, 76));
    menu.ReferralFriendNotification = AddBadge(*menu.btnReferralFriends);
}

void AddOccasionPack(Object& top, UIController& menu) {
    menu.btnOccPack = kit::BareButton(top, "btnOccPack", OnScreen(78, 594, 140, 124));
    // Stays hidden until ShowOccasionPackShortcut finds an unused pack that is still open and the
    // tutorial is over.
    menu.objOccPack = menu.btnOccPack->object().Hidden();
    Object& face = kit::FaceOf(*menu.btnOccPack);
    kit::Rays(face, {0, 16, 170, 170});
    Object& chest = kit::Picture(face, ChestPicture(ChestType::RoyalPack), {0, 22, 92, 82}).object();
    kit::Animate(chest, kit::Sway(chest, 6, 1.4f));
    kit::Title(face, {0, -18, 146, 28}, msg::MenuOffer, 18);
    // The clock gets no end time here. ShowOccasionPackShortcut sets it before it shows a
    // countdown for the first time.
    menu.clkOccPack = face.Add<Clock>();
    menu.clkOccPack->clockMode = ShowClockMode::AbbreviationTextMode;
    // The badge supplies the label that the clock writes to; its root is not kept, as it shows and
    // hides with the whole button.
    menu.clkOccPack->txtTimer = kit::Badge(face, Tone::Danger, {0, -48, 140, 30}).text;
}

void AddArena(Object& side, UIController& menu) {
    menu.btnArena = kit::BareButton(side, "btnArena", OnScreen(1251, 256, 196, 196));
    Object& face = kit::FaceOf(*menu.btnArena);
    kit::Tile(face, Tone::Primary, {0, 0, 196, 196});
    kit::Panel(face, "kit/night", {0, 24, 180, 132});
    kit::Glow(face, {0, 24, 180, 140}, palette::Sky);
    // Picture 0 fills the frame until the player's arena is known.
    menu.imgArena = kit::Picture(face, ArenaPicture(0), {0, 26, 184, 114});
    // Moves the picture alone, so the panel and the glow behind it keep still.
    kit::Animate(menu.imgArena->object(), kit::Bob(menu.imgArena->object(), {0, 5}, 3));

    const auto bar = kit::Bar(face, Tone::Gold, {8, -65, 164, 34});
    // The bar opens empty, since no trophy count is known yet.
    bar.fill.fillAmount = 0;
    menu.trophyProgressBar = bar.fill;
    menu.txtTrophy = bar.text;
    // Shares the bar with the trophy count, so the two must not be visible at once or they would
    // print over each other. The count is the one that shows at first.
    menu.txtTutorial = kit::Title(bar.root, {0, 0, 140, 40}, msg::MenuTutorial, 20);
    menu.txtTutorial->object().Hidden();
    menu.imgCup = kit::Picture(bar.root, "icons/trophy", {4, 1, 44, 44, Anchor::Left});
    Object& count = bar.text.object();
    // The idle state brings the scale back to 1 within 0.15 seconds, so a count that leaves its
    // pulse halfway does not stay enlarged.
    count.Add<Animator>()
        .State("txtTrophyIdle", Clip(0.15f).Scale(count, {{0.15f, 1}}))
        .State("txtTrophy", kit::Pulse(count, 0.3f, 0.25f));
    // Reads TankDisplayer, so AddHomeBase has to run before the controls are added.
    menu.trophyCoinMotion = AddCoinMotion(menu.TankDisplayer->object(), "icons/trophy");
    // The coins fly to the cup on the bar, which therefore has to exist by now.
    menu.trophyCoinMotion->UItarget = menu.imgCup->object();
}

// The shop glows while it has bundles, and wears a tag while one of them is new.
void AddShop(Object& bottom, UIController& menu) {
    menu.ShopButton = kit::BareButton(bottom, "btnShop", OnScreen(90, 80, 156, 144));
    Object& face = kit::FaceOf(*menu.ShopButton);
    // Hidden at first, like the tag below; from then on the animator's toggles decide whether they
    // show.
    Object& rays = kit::Rays(face, {0, 6, 250, 250}).object().Hidden();
    kit::Picture(face, "menu/stall", {0, 4});
    kit::Title(face, {0, -44, 124, 36}, msg::Shop, 24);
    Object& tag = kit::Badge(face, Tone::Confirm, {-40, 62, 74, 30}, msg::New).root.Rotated(10).Hidden();
    kit::Animate(tag, kit::Pulse(tag, 0.12f, 0.7f));
    // Only the root is kept, because the text never changes.
    menu.ShopNotification = AddBadge(*menu.ShopButton, "!").root;

    // Makes a clip with a single key at time 0, so a sign switches at once instead of fading.
    const auto shown = [](Object& sign, bool active) { return Clip().Active(sign, {{0, active}}); };
    // The animator sits on a child of its own and not on a sign, as the signs are switched off by
    // its clips.
    menu.shopButtonAnimator = face.AddChild("signs").Add<Animator>();
    // The main page is hidden while another page is open. The signs have to come back as they
    // were, without waiting for the next bundle answer.
    menu.shopButtonAnimator->keepStateWhenInactive = true;
    // The toggles are independent: the shop can glow without the tag. Whoever sets them does so by
    // these names, so a rename has to be made there too.
    menu.shopButtonAnimator->Toggle("HasBundle", shown(rays, false), shown(rays, true))
        .Toggle("NewBundle", shown(tag, false), shown(tag, true));
}

void AddBattleButton(Object& bottom, UIController& menu) {
    menu.BattleButton = kit::Button(bottom, "btnBattle", Tone::Gold, msg::Battle, OnScreen(1251, 82, 196, 136));
    // Moves the word into the lower half to make room for the swords, whose middle is 30 units
    // above the button's.
    kit::CaptionOf(*menu.BattleButton).object().At(0, -26).Sized(170, 56);
    kit::CaptionOf(*menu.BattleButton).size = 36;
    Object& swords = kit::Picture(kit::FaceOf(*menu.BattleButton), "icons/swords", {0, 30, 66, 66}).object();
    kit::Animate(swords, kit::Pulse(swords, 0.1f, 1.2f));
}

void AddPassButton(Object& top, UIController& menu) {
    menu.btnPass = AddPassMenuButton(top, OnScreen(272, 650, 244, 76));
    // Appears later, once there is a pass to show; getPlayerPassComplete enables and refreshes it.
    menu.btnPass->object().Hidden();
}

void AddRibbons(Object& screen, UIController& menu) {
    // Stands 30 units above the top edge, so the confetti comes into view from outside the screen.
    menu.ribbon = kit::Box(screen, "ribbon", {0, 30, 0, 0, Anchor::Top}).Sorted(layer::FlyingIcons).Hidden();
    // One run sends out 60 * 2.5 = 150 pieces. The last of them can live 4 seconds more, so the
    // ribbon has to stay active for about 6.5 seconds to be seen to its end. The width is read
    // from the screen here, once, so the screen must have its size by now.
    menu.ribbon->Add<ParticleSystem>(ParticleSettings{
        .sprite = "fx/confetti",
        .rate = 60,
        .duration = 2.5f,
        .lifetime = {3, 4},
        .speed = {120, 260},
        .size = {14, 24},
        .spin = {-300, 300},
        .shape = EmitterShape::Box,
        .extent = {screen.Size().x, 20},
        .direction = -90,
        .spread = 50,
        .startColors = {palette::Yellow, palette::Coral, palette::Sky, palette::Lime, palette::Lilac}});
}

// The controls slide in from the edges when the scene opens.
void AddControls(Object& page, UIController& menu) {
    // The controls are split into three page-sized groups so that each can slide as one piece.
    // Despite its name this one comes in from the left, as its controls stand along that edge.
    Object& top = kit::Page(page, "top");
    AddProfile(top, menu);
    AddOccasionPack(top, menu);
    AddPassButton(top, menu);

    Object& side = kit::Page(page, "side");
    AddCornerButtons(side, menu);
    AddArena(side, menu);

    Object& bottom = kit::Page(page, "bottom");
    AddShop(bottom, menu);
    menu.btnQuests =
        AddTileButton(bottom, "btnQuests", Tone::Primary, "icons/quest", msg::MenuQuests, OnScreen(226, 64, 96, 96));
    menu.AchivementNotification = AddBadge(*menu.btnQuests);
    menu.chestSlot = AddChestSlots(bottom);
    AddBattleButton(bottom, menu);

    // The three slides run at the same time and take 0.4 seconds. Each offset is where its group
    // starts from: 170 below, 300 to the right and 340 to the left.
    kit::Animate(menu.object(), kit::SlideIn(bottom, {0, -170}, 0.4f)
                                    .With(kit::SlideIn(side, {300, 0}, 0.4f))
                                    .With(kit::SlideIn(top, {-340, 0}, 0.4f)));
}

// The pages that are not shown at first.
void AddOtherPages(Object& screen, SceneSwitcher& switcher) {
    switcher.clanPage = kit::Page(screen, "ClanPage").Hidden();
    BuildClanPage(*switcher.clanPage);

    switcher.deckPage = kit::Page(screen, "DeckPage").Hidden();
    switcher.selectBullet = BuildDeckPage(*switcher.deckPage);

    // Left empty here. BuildMainMenuScene fills it at the very end, when the displayers that the
    // pass page needs exist.
    switcher.battlePassPage = kit::Page(screen, "BattlePassPage").Hidden();

    switcher.coffeeShopPage = kit::Page(screen, "CoffeeShopPage").Hidden();
    BuildCoffeeShopPage(*switcher.coffeeShopPage);
}

// What lies over every page.
void AddOverlays(Object& scene, Object& screen, UIController& menu, SceneSwitcher& switcher) {
    AddRibbons(screen, menu);
    // The displayers hang from the scene and not from a page, so they can be seen whichever page
    // is open.
    menu.chestDisplayer = AddChestDisplayer(scene);
    menu.cardDisplayer = AddCardDisplayer(scene);
    menu.skinDisplayer = AddSkinDisplayer(scene);
    AddAmmoReveal(scene);
    menu.gemGift = AddGiftPopup(scene, ResourceType::Gem);
    menu.metalGift = AddGiftPopup(scene, ResourceType::Metal);
    switcher.doorCanvas = AddDoorOverlay(scene);
    AddTutorialOverlay(scene);
}

}  // namespace

void BuildMainMenuScene(Object& scene) {
    scene.AddChild("NotificationManager").Add<NotificationManager>();
    AddResourceBar(scene);
    AddIconFlights(scene);
    AddDialogManager(scene);

    Object& screen = kit::Screen(scene, "MainMenu");
    // Hangs from the scene beside the screen, so hiding the main page does not switch the
    // controller off.
    auto& menu = scene.AddChild("UIController").Add<UIController>();
    auto& switcher = scene.AddChild("SceneSwitcher").Add<SceneSwitcher>();
    menu.object().Add<SecondAdNetwork>();
    // Stores how to make the music; nothing is added to the scene at this point.
    menu.Music1Prefab = [](Object& root) { AddMusic(root, "musicMenu"); };

    switcher.mainMenuPage = kit::Page(screen, "MainPage");
    // Goes before AddControls, which needs the TankDisplayer that is set here.
    AddHomeBase(*switcher.mainMenuPage, menu);
    AddControls(*switcher.mainMenuPage, menu);
    AddOtherPages(screen, switcher);
    AddOverlays(scene, screen, menu, switcher);

    // Has to follow AddOtherPages, which makes the page, and AddOverlays, which makes the two
    // displayers handed over below.
    auto& pass = BuildPassPage(*switcher.battlePassPage);
    pass.cardDisplayer = menu.cardDisplayer;
    pass.shopChestDisplayer = menu.chestDisplayer;
}
