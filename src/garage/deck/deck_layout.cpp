/*
 * Lays out the deck screen: the dealer on the left, the scrolling rack of slots and owned ammo in
 * the middle, and arenas, payload and start button on the right. The screen component is created
 * first, and the builders then fill in its references as they add their parts. Sprites and texts
 * left blank here wait for the screen's data. Cards are built by a function that the screen keeps
 * as its template, so a change to it reaches the slots, the list and the chosen card alike.
 */
#include "garage/deck/deck_layout.h"

#include "engine/ui/scroll_view.h"
#include "garage/ammo/ammo_card_layout.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/deck_screen.h"
#include "garage/deck/detail_panel.h"
#include "garage/deck/payload_bar.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/deck.h"
#include "tutorial/speaker_layout.h"
#include "tutorial/tutorial_character.h"
#include "ui/kit/kit.h"
#include "ui/widgets/sliced_filled_image.h"

namespace {

// The page is the same in every language: the tutorial's finger expects the start button on the right.
constexpr float kRackWidth = 720;
constexpr float kRackHeight = 690;
constexpr float kCrateRim = 16;  // above the first row of slots
// The side column spans 387 to 663 from the page's centre. The rack ends at 360, which leaves a
// gap of 27.
constexpr float kSideX = 525;
constexpr float kSideWidth = 276;
constexpr Vec2 kFrameCentre{0, 13};  // the bar hangs below the frame

// Children are placed from its top edge.
Object& Shelf(Object& parent, std::string name) {
    // The shelf has no height, so its top, centre and bottom fall on one line and its children
    // hang below it at negative y.
    return kit::Box(parent, std::move(name), {0, 0, kRackWidth, 0, Anchor::Top}).Pivoted(Anchor::Top);
}

void BuildDeckCard(Object& root) {
    auto& card = root.Anchored(Anchor::Top).Sized(kDeckCardSize).Add<SelectBullet_Button>();
    root.Add<TapArea>();
    card.button = root.Add<Button>();
    // The visible parts go into a body of their own: the highlight sways the body, while the root
    // keeps the position that MoveTo sets and the tap area stays still.
    Object& body = kit::Page(root, "body");
    Image& halo = kit::Panel(body, "kit/rounded", {0, kFrameCentre.y, 125, 162});
    halo.color = palette::Lime;
    card.objHighlight = halo.object().Hidden();

    const auto parts = AddAmmoCard(body, kFrameCentre);
    card.face = parts.face;
    card.border = parts.frame;
    card.icon = parts.picture;
    card.imgElement = parts.corner;
    card.txtLevel = parts.level;
    card.txtDamage = parts.damage;
    card.EmptyCardBack = "deck/empty_slot";
    // This text stands until Disable replaces it with an arena name, which it does for an ammo
    // whose arena the player has not reached. Initial hides the label.
    card.txtAvailableArena = kit::Title(parts.face, {0, -48, 98, 30}, msg::AmmoNotFound, 15);
    Object& weight = kit::Picture(parts.face, "icons/weight", {40, 57, 48, 48}).object();
    card.txtWeight = kit::Title(weight, {0, -6, 42, 28}, {}, 18);

    // The bar and the top level mark share one place, and the card shows the mark at the top level
    // and the bar below it. Both hang from the body, not the face, so hiding the face of an empty
    // slot does not hide them: Empty and Paint must do that.
    card.upgradeBar = AddUpgradeBar(body, {0, -75, 104, 23});
    card.upgradeBar->limitValue = false;
    card.objMaxLevel = kit::Badge(body, Tone::Gold, {0, -75, 96, 24}, msg::TopLevelMark).root;
    card.animator = root.Add<Animator>();
    // The name must match the one that SelectBullet_Button::Highlight sets. The first clip turns
    // the body back to upright, the second sways it.
    card.animator->Toggle("Highlight", Clip(0.1f).Rotation(body, {{0, 0}}), kit::Sway(body, 2.5f, 0.4f));
}

void AddDetailPanel(SelectBullet& deck, Object& content) {
    // Info and upgrade share the first place, use and remove the second, so showing both of a pair
    // would stack them. The second button ends at 285 of the panel's 298 units.
    constexpr kit::Place kFirstButton{0, -198, 134, 56, Anchor::Top};
    constexpr kit::Place kSecondButton{0, -257, 134, 56, Anchor::Top};
    Object& root = kit::Box(content, "details", {0, 0, 156, 298, Anchor::Top}).Hidden();
    auto& panel = root.Add<SelectedBulletPanel>();
    auto& group = root.Add<CanvasGroup>();
    root.Add<PointerHandler>();
    // The sheet takes taps itself, so one that lands between the buttons still hits the panel.
    kit::Page(root, "sheet").Add<Image>(Sprite("kit/paper")).takesTaps = true;

    const auto card = AddAmmoCard(root, {0, -88}, 1, Anchor::Top);
    panel.imgBorder = card.frame;
    panel.imgIcon = card.picture;
    panel.imgElement = card.corner;
    panel.txtLevel = card.level;
    panel.txtDamage = card.damage;
    panel.BtnInfo = kit::Button(root, "btnInfo", Tone::Primary, msg::Info, kFirstButton);
    const auto upgrade = kit::PriceButton(root, "btnUpdate", Tone::Confirm, "icons/metal", kFirstButton);
    Object& arrow = kit::Picture(kit::FaceOf(upgrade.button), "icons/upgrade", {-70, 22, 34, 34}).object();
    kit::Animate(arrow, kit::Bob(arrow, {0, 4}, 0.7f));
    panel.btnUpdate = upgrade.button;
    panel.txtMetalReq = upgrade.amount;
    panel.btnUse = kit::Button(root, "btnUse", Tone::Gold, msg::UseAmmo, kSecondButton);
    panel.btnRemove = kit::Button(root, "btnRemove", Tone::Danger, msg::RemoveAmmo, kSecondButton);

    panel.animation = root.Add<Animator>();
    // Taps are switched at the very start of both clips: the panel answers while it is still
    // popping in, and stops answering as soon as it begins to fade out.
    panel.animation
        ->State("ShowPanel", Clip(0.15f)
                                 .With(kit::Pop(root, 0.85f, 0.15f))
                                 .Alpha(group, {{0, 0.4f}, {0.08f, 1}})
                                 .Field(group, &CanvasGroup::blocksTaps, {{0, true}}))
        .State("HidePanel", Clip(0.1f).Alpha(group, {{0.1f, 0}}).Field(group, &CanvasGroup::blocksTaps, {{0, false}}));
    deck.selectedBulletPanel = panel;
}

void AddAmmoList(SelectBullet& deck, Object& content) {
    Object& list = Shelf(content, "list");
    deck.availablePanel = list;
    deck.availablePanelCanvasGroup = list.Add<CanvasGroup>();
    deck.txtAvailableAmmoCount =
        kit::Title(list, kit::Mirrored({115, -32, 430, 44, Anchor::Top}), {}, 25, kit::Align::Start);
    deck.btnSort = kit::SignedButton(list, "btnSort", Tone::Primary, "icons/sort", msg::SortedByLevel,
                                     kit::Mirrored({-232, -32, 196, 58, Anchor::Top}));
    deck.txtSort = kit::CaptionOf(*deck.btnSort);
    // The divider is a point without size that carries the ribbon, so moving this one object moves
    // the whole heading.
    deck.rectTrasformSplit = kit::Box(list, "divider", {0, 0, 0, 0, Anchor::Top});
    kit::Ribbon(*deck.rectTrasformSplit, Tone::Neutral, {0, 20, 440, 60}, msg::AmmoNotFound);
}

void AddRack(SelectBullet& deck, Object& page) {
    // The centre lies half the height above the page's bottom, 345 units, so the lower edge of the
    // rack meets the edge of the page.
    ScrollView& view = kit::ScrollArea(page, {0, kRackHeight / 2, kRackWidth, kRackHeight, Anchor::Bottom});
    Object& content = *view.content;
    deck.scrollRect = view;
    deck.scrollContentPanel = content;
    deck.cardTemplate = BuildDeckCard;

    deck.DeckPanel = Shelf(content, "slots").At(0, -kCrateRim);
    // The slots start below the rim, and the negative inset stretches the crate back up over those
    // 16 units. Both must use kCrateRim.
    deck.DeckPanel->AddChild("crate").Stretched(4, 0, 4, -kCrateRim).Add<Image>(Sprite("deck/crate"));
    AddAmmoList(deck, content);

    deck.txtReplacingTitle = kit::Title(content, {0, 0, 600, 48, Anchor::Top}, msg::ChooseSlot, 30);
    // The chosen ammo is a full deck card inside the scrolled content, so it moves with the rows.
    // Its canvas group covers the card as a whole.
    deck.selectedBullet = Instantiate<SelectBullet_Button>(BuildDeckCard, content);
    deck.selectedBulletCanvasGroup = deck.selectedBullet->object().Add<CanvasGroup>();
    AddDetailPanel(deck, content);
    deck.tutorialTapFinger = AddTapFinger(content).Anchored(Anchor::Top);
    // The spinner belongs to the page, so scrolling the rack does not carry it away.
    deck.Loading = kit::Spinner(page, {0, -250, 80, 80});
}

void AddDealer(SelectBullet& deck, Object& page) {
    AddHangingLamp(page, {-590, 384});
    deck.forooshandehCharacter = AddSpeaker(page, Character::GunDealer, {-520, -22, 310, 400}, {0, 270, 296, 136});
    kit::Picture(page, "deck/counter", {160, 96, 0, 0, Anchor::BottomLeft});
    deck.btnAllAmmo = kit::SignedButton(page, "btnAllAmmo", Tone::Special, "icons/cards", msg::AllAmmo,
                                        {158, 70, 256, 76, Anchor::BottomLeft});
    deck.btnClose = kit::RoundButton(page, "btnClose", Tone::Danger, "kit/left", {46, -40, 66, 66, Anchor::TopLeft});
}

void AddArenaStrip(SelectBullet& deck, Object& page) {
    Object& strip = kit::Panel(page, "kit/night", {kSideX, 246, kSideWidth, 112}).object();
    // The marker is 8 units larger than a thumbnail each way, so 4 show as a border on either
    // side. It is a separate object, and its pulse leaves the pictures still.
    Image& marker = kit::Panel(strip, "kit/rounded", {0, 0, 88, 94});
    marker.color = palette::Yellow;
    kit::Animate(marker.object(), kit::Pulse(marker.object(), 0.04f, 1.4f));
    deck.arenaHighlight = marker.object();
    // The thumbnails land at -86, 0 and 86; at 80 wide they stand 6 apart.
    for (int i = 0; i < 3; ++i) deck.arenaThumbs[i] = kit::Picture(strip, {}, {(i - 1) * 86.f, 0, 80, 86});
}

void AddPayload(SelectBullet& deck, Object& page) {
    deck.btnTankPayload = kit::BareButton(page, "btnTankPayload", {kSideX, 46, kSideWidth, 268});
    Object& face = kit::FaceOf(*deck.btnTankPayload);
    face.Add<Image>(Sprite("kit/night"));
    kit::Glow(face, {0, 46, 260, 180}, palette::Sky.WithAlpha(0.5f));
    deck.imgTank = kit::Picture(face, {}, {0, 46, 220, 154});
    kit::Animate(deck.imgTank->object(), kit::Bob(deck.imgTank->object(), {0, 1.5f}, 0.35f));
    kit::Title(face, {0, -52, 200, 34}, msg::DeckPayload, 22);
    kit::Picture(face, "icons/info", {114, 110, 32, 32});

    Object& track = kit::Panel(face, "kit/track", {12, -96, 224, 38}).object();
    auto& decoration = track.Add<PayloadSlicedBar>();
    deck.barWeight = track.AddChild("fill").Stretched(4).Add<SlicedFilledImage>(Sprite("deck/bar"));
    // The gold layer has the same insets as the fill and covers it exactly. Only its alpha
    // changes, so the fill below keeps its own amount and colour.
    Image& gold = track.AddChild("gold").Stretched(4).Add<Image>(kit::Surface("bar", Tone::Gold));
    decoration.bar = deck.barWeight;
    decoration.imgLight = kit::Glow(track, {0, 0, 290, 80}, palette::Red.WithAlpha(0));
    // Red stands twice, so the gradient opens with a stretch of plain red before it blends into
    // orange.
    decoration.myGradient = {palette::Red, palette::Red, palette::Orange, palette::Lime, palette::Green};
    decoration.goldLightColor = palette::Yellow;
    decoration.animator = track.Add<Animator>();
    decoration.animator->Toggle("Gold", Clip(0.1f).Alpha(gold, {{0, 0}}),
                                Clip(0.3f).Alpha(gold, {{0.2f, 1}}).With(kit::Punch(track, 0.1f)));
    deck.txtWeight = kit::Title(track, {8, 0, 180, 40}, {}, 22);
    kit::Picture(track, "icons/weight", {-112, 3, 54, 54});
}

void AddStart(SelectBullet& deck, Object& page) {
    Object& rewards = kit::Panel(page, "kit/night", {kSideX, -148, kSideWidth, 100}).object();
    kit::Title(rewards, {0, 24, 250, 32}, msg::RewardsLeft, 19);
    deck.txtBattleMetalRewardCount = kit::Counter(rewards, "icons/metal", {6, -16, 230, 40}).text;
    deck.disableObjectInTrainMode = {rewards};

    deck.btnStartBattle = kit::SignedButton(page, "btnStartBattle", Tone::Gold, "icons/swords", msg::Battle,
                                            {kSideX, -290, kSideWidth, 124});
    kit::Animate(deck.btnStartBattle->object(), kit::Pulse(deck.btnStartBattle->object(), 0.025f, 1.4f));
}

// It waits for the doors to meet.
void AddSearchPanel(SelectBullet& deck, Object& page) {
    Object& panel = kit::Page(page, "search").Sorted(layer::AboveDoor).Hidden();
    Object& notice = kit::Panel(panel, "kit/night", {0, 296, 460, 76}).object();
    kit::Title(notice, {26, 0, 360, 56}, msg::LookingForRival, 28);
    kit::Spinner(notice, {-186, 0, 46, 46});
    deck.btnCancelJoinBattle = kit::Button(panel, "btnCancelJoinBattle", Tone::Danger, msg::Cancel, {0, -222, 230, 76});
    // Both pops start 0.7 s into the clip and have 0.25 s left, so the notice and the cancel
    // button appear together. Changing the delay means changing the clip's length too.
    kit::Animate(panel,
                 Clip(0.95f).With(kit::Pop(notice), 0.7f).With(kit::Pop(deck.btnCancelJoinBattle->object()), 0.7f));
    deck.searchPanel = panel;
}

}  // namespace

SelectBullet& BuildDeckPage(Object& page) {
    auto& deck = page.Add<SelectBullet>();
    kit::Page(page, "armoury").Add<Image>(Sprite("deck/armoury"));
    AddDealer(deck, page);
    AddRack(deck, page);
    AddArenaStrip(deck, page);
    AddPayload(deck, page);
    AddStart(deck, page);
    AddSearchPanel(deck, page);
    return deck;
}
