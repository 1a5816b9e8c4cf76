/*
 * Builds the workshop scene and two of its dialogs out of kit parts. The scene builder adds the
 * controller first, and the helpers then place their parts on the screen and store references to
 * them in that controller. Cards are not made here: the controller receives BuildWorkshopCard as a
 * template to instantiate later, so list and shelves start out empty behind a waiting panel. Chest
 * tiles likewise get their looks here but no chest and no price.
 */
#include "garage/ammo/workshop_layout.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "garage/ammo/ammo_card_layout.h"
#include "garage/ammo/ammo_look.h"
#include "garage/ammo/ammo_widgets.h"
#include "garage/ammo/upgrade_layout.h"
#include "garage/ammo/workshop.h"
#include "garage/ammo/workshop_card.h"
#include "menu/bars/bars_layout.h"
#include "msg/common.h"
#include "msg/deck.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/reveals/reveal_layout.h"
#include "tutorial/overlay/overlay_layout.h"
#include "tutorial/speaker_layout.h"
#include "tutorial/tutorial_character.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sound_layout.h"
#include "ui/text/message_manager.h"

namespace {

constexpr float kListWidth = 806;
constexpr float kListHeight = 690;
// Centre of the chest column. The list is centred on 45 and ends at 45 + 403 = 448, while the 212
// wide chest heading starts at 564 - 106 = 458, so there are only 10 units to spare between the
// two.
constexpr float kChestsX = 564;

void BuildWorkshopCard(Object& root) {
    auto& card = root.Anchored(Anchor::TopLeft).Pivoted(Anchor::Left).Sized(160, 226).Add<BuyBulletButton>();
    card.btnBuy = kit::BareButton(root, "btnBuy", {0, 0, 160, 226});
    Object& face = kit::FaceOf(*card.btnBuy);
    const auto parts = kit::Card(face, Tone::Primary, {0, 14, 156, 198});
    parts.badge.root.SetActive(false);
    parts.picture.object().At(0, 8).Scaled(0.85f);
    parts.caption.size = 21;
    card.BulletBorder = parts.frame;
    card.Icon = parts.picture;
    card.bulletName = parts.caption;
    card.txtAmmoLevel = kit::Title(face, {0, -8, 124, 30}, {}, 20);

    card.imgLevelupBorder = kit::Panel(face, "kit/track", {0, -99, 140, 34}).object();
    card.txtCount = kit::Amount(face, "icons/cards", {0, -99, 124, 32}).text;
    // Lies in the same place as the count, because Redraw shows either the count or this text and
    // never both.
    card.txtLevelReq = kit::Title(face, {0, -99, 124, 32}, {}, 20);
    card.imgLevelUp2 = kit::Picture(face, "icons/upgrade", {62, 98, 40, 40}).object();
    // The two arrows share a place as well: Redraw turns on the coloured one when a further level
    // can be had, and this grey one otherwise.
    Image& noArrow = kit::Picture(face, "icons/upgrade", {62, 98, 34, 34});
    noArrow.grey = true;
    card.imgLevelUp1 = noArrow.object();
}

AmmoShopController::Section AddSection(Object& content, Tone tone, const kit::Wording& title) {
    Object& line = kit::Box(content, "section", {0, 20, 0, 0, Anchor::Top});
    // Hung by its top edge, so that a change of height moves only the lower edge and the shelf
    // stays under its heading. The ribbon reaches down to -65 and the shelf begins at -52, so the
    // ribbon covers the shelf's edge and is added after it.
    Object& shelf = kit::Panel(line, "deck/shelf", {0, -52, kListWidth - 24, 220}).object().Pivoted(Anchor::Top);
    kit::Ribbon(line, tone, {0, -42, 380, 46}, title);
    return {line, shelf};
}

void AddShelves(AmmoShopController& shop, Object& screen) {
    // Anchored at the bottom with its centre half its height up, which makes the list end flush
    // with the lower edge of the screen.
    shop.scrollRect = kit::ScrollArea(screen, {45, kListHeight / 2, kListWidth, kListHeight, Anchor::Bottom});
    Object& content = *shop.scrollRect->content;
    int index = 0;
    for (const AmmoType weightClass : {AmmoType::Ligh, AmmoType::Medium, AmmoType::Heavy}) {
        shop.sections[index++] =
            AddSection(content, AmmoTone(weightClass), MessaageManager::GetBulletTypeName(weightClass));
    }
    // The loop leaves `index` at 3, the last of the four sections. This one gets a "coming soon"
    // line on its shelf in place of a weight class.
    shop.sections[index] = AddSection(content, Tone::Danger, msg::SpecialAmmo);
    kit::Amount(*shop.sections[index].bottom, "icons/unknown_card", {0, 0, 500, 60}, msg::ComingSoon);
    shop.btnBuyAmmoPrefab = BuildWorkshopCard;
    // A child of the scrolled content, so that it moves along with the card it points at.
    shop.TapFinger = AddTapFinger(content).Anchored(Anchor::Top);

    // Covers exactly the list's rectangle and takes the taps itself, so that nothing beneath it
    // can be pressed while it is shown. A change to the list's place has to be made here too.
    Image& waiting = kit::Panel(screen, "kit/rounded", {45, kListHeight / 2, kListWidth, kListHeight, Anchor::Bottom});
    waiting.color = palette::Ink.WithAlpha(0.6f);
    waiting.takesTaps = true;
    kit::Spinner(waiting.object(), {0, 0, 90, 90});
    shop.Loading = waiting.object();
}

void AddChests(AmmoShopController& shop, Object& screen) {
    constexpr ChestType kChests[] = {ChestType::ManoeuvrePack, ChestType::LogisticsPack, ChestType::RoyalPack};
    shop.txtChestsHeader = kit::Title(screen, {kChestsX, 280, 212, 44}, {}, 22);
    // The tiles are 200 high and 210 apart, which puts them at y 152, -58 and -268. Their order is
    // that of kChests.
    for (int i = 0; i < 3; ++i) {
        Button& button =
            kit::BareButton(screen, "chest" + std::to_string(i + 1), {kChestsX, 152 - 210.f * i, 200, 200});
        Object& face = kit::FaceOf(button);
        face.Add<Image>(Sprite("kit/night"));
        kit::Glow(face, {0, 8, 190, 170}, palette::Yellow.WithAlpha(0.5f));
        Object& chest = kit::Picture(face, ChestPicture(kChests[i]), {0, 8, 140, 124}).object();
        // Each chest gets a different last argument, 2, 2.3 and 2.6, so that the three do not bob
        // in step.
        kit::Animate(chest, kit::Bob(chest, {0, 3}, 2 + 0.3f * i));
        kit::Title(face, {0, 76, 180, 30}, MessaageManager::GetChestName(static_cast<int>(kChests[i]) - 1), 18);
        // The empty third field means that no chest is known yet; until one is, the price reads as
        // an ellipsis.
        shop.chestTiles[i] = {button, kit::Counter(face, "icons/gem", {4, -70, 140, 36}, "…").text, {}};
    }
}

void AddOldMan(AmmoShopController& shop, Object& screen) {
    AddHangingLamp(screen, {-450, 384});
    shop.forooshandehCharacter = AddSpeaker(screen, Character::OldMan, {-520, -22, 310, 400}, {0, 270, 296, 136});
    kit::Picture(screen, "deck/bench", {160, 126, 0, 0, Anchor::BottomLeft});
    // Each puff swells from 0.5 to 1.8 times its size, 20 growing from 10 to 36, while its alpha
    // falls to 0, so that it has faded out by the time its life ends.
    screen.AddChild("fumes")
        .At(-402, -140)
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/smoke",
                                              .rate = 4,
                                              .loop = true,
                                              .lifetime = {1.2f, 2},
                                              .speed = {26, 44},
                                              .size = {14, 24},
                                              .spread = 30,
                                              .startColors = {palette::Lime},
                                              .sizeOverLife = {0.5f, 1.8f},
                                              .alphaOverLife = {0.7f, 0}});
    shop.btnShowResources = kit::SignedButton(screen, "btnShowResources", Tone::Primary, "icons/info",
                                              msg::HowToUpgrade, {158, 70, 270, 76, Anchor::BottomLeft});
    shop.btnBack = kit::RoundButton(screen, "btnBack", Tone::Danger, "kit/left", {46, -40, 66, 66, Anchor::TopLeft});
    kit::Title(screen, {250, -40, 300, 56, Anchor::TopLeft}, msg::ToWorkshop, 32);
}

}  // namespace

void BuildAmmoShopScene(Object& scene) {
    AddSoundManagers(scene);
    AddMusic(scene, "musicShop");
    Object& screen = kit::Screen(scene, "Workshop");
    // Has to exist before the helpers below run, since they write their references into it.
    auto& shop = screen.Add<AmmoShopController>();
    kit::Page(screen, "room").Add<Image>(Sprite("deck/workshop"));
    AddOldMan(shop, screen);
    AddShelves(shop, screen);
    AddChests(shop, screen);
    AddResourceBar(scene);
    AddDialogManager(scene);
    AddAmmoReveal(scene);
    AddIconFlights(scene);
    shop.shopChestDisplayer = AddChestDisplayer(scene);
    AddTutorialOverlay(scene);
}

void BuildDialogUpdateResources(Object& root) {
    const auto window = kit::Window(root, {720, 450}, {.title = msg::HowToUpgrade, .footer = false});
    AddDialog(root, window);
    const std::pair<const char*, MessageId> kSteps[] = {{"icons/cards", msg::UpgradeNeedsCards},
                                                        {"icons/metal", msg::UpgradeNeedsMetal},
                                                        {"icons/upgrade", msg::UpgradeGives}};
    // Three rows of 100 with two gaps of 8 take 316 of the 320 units, so a fourth step would need
    // a taller window.
    Object& column = kit::Column(window.body, {0, 0, 640, 320}, 8);
    for (const auto& [icon, text] : kSteps) {
        Object& row = kit::Panel(column, "kit/row", {0, 0, 640, 100}).object();
        // Icon and text both go through Mirrored, which keeps them on opposite sides. Before
        // mirroring the icon spans 230 to 300 and the text -300 to 210.
        kit::Picture(row, icon, kit::Mirrored({265, 2, 70, 70}));
        kit::Paragraph(row, kit::Mirrored({-45, 2, 510, 80}), text, 24, kit::Align::Start);
    }
}

void BuildDialogAcceptBuyAmmo(Object& root) {
    const auto window = kit::Window(root, {560, 380});
    auto& dialog = AddDialog<DialogAcceptBuyAmmo>(root, window);
    // Built without wording, as is the price below; both are reached through the dialog's fields.
    // The metal icon is only the starting picture and can be replaced through `Icon`.
    dialog.Text = kit::Paragraph(window.body, {0, 36, 480, 90});
    const auto price = kit::Amount(window.body, "icons/metal", {0, -48, 300, 52});
    dialog.txtValue = price.text;
    dialog.Icon = price.icon;
    AddOkButton(dialog, window.footer, msg::Buy);
}
