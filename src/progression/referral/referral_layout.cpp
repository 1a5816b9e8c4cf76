/*
 * Builds the referral page and the invite-code dialog and hands their pieces to the components
 * that drive them. AddReferralPanel creates the panel component first and lets its helpers fill
 * the fields, while BuildFriendRow is handed over as a function from which the panel later makes
 * its rows. The gift table, the reward for a code and the player's own code are read from
 * SharedInfo during building, so they must be loaded by then.
 */
#include "progression/referral/referral_layout.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "garage/workshop/tank_card.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/referral.h"
#include "progression/referral/dialog_invite_code.h"
#include "progression/referral/friend_row.h"
#include "progression/referral/invite_code_form.h"
#include "progression/referral/referral_panel.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"

namespace {

using kit::Mirrored;

constexpr float kRowWidth = 750;
constexpr float kRoadLength = 640;
// Nine steps divide the road of 640 into eight gaps of 80, exactly the width of a step's box.
constexpr int kMostSteps = 9;
constexpr int kLongestCode = 32;

// The ready and claimed signs start hidden, and DrawStep switches them. The result is filled by
// position, so it must follow the order of the fields in Step: icon, value, level, key, ready,
// claimed.
ReferralFriendProgressButton::Step AddStep(Object& parent, float x) {
    Object& root = kit::Box(parent, "step", {x, -4, 80, 80});
    Object& ready = kit::Box(root, "ready").Hidden();
    kit::Glow(ready, {0, 0, 104, 90}, palette::Yellow);
    kit::Rays(ready, {0, 0, 92, 92}, palette::Orange);
    Image& icon = kit::Picture(root, {}, {0, 4, 62, 56});
    Label& value = kit::Title(root, {0, -19, 76, 28}, {}, 19);
    Object& key = kit::Picture(root, "icons/key", Mirrored({34, 16, 42, 42})).object();
    kit::Animate(key, kit::Sway(key, 10));
    Object& claimed = kit::Picture(root, kit::Surface("round", Tone::Confirm), {0, 8, 36, 36}).object().Hidden();
    kit::Picture(claimed, "kit/check", {0, 0, 24, 24});
    kit::Animate(claimed, kit::Pop(claimed));
    Object& star = kit::Picture(root, "icons/xp", {0, -52, 44, 44}).object();
    return {icon, value, kit::Title(star, {0, -2, 30, 28}, {}, 17), key, ready, claimed};
}

void BuildFriendRow(Object& root) {
    root.Anchored(Anchor::Top).Sized(kRowWidth, 184).name = "friend";
    auto& row = root.Add<ReferralFriendProgressButton>();
    row.button = kit::BareButton(root, "btnGift", {0, 0, kRowWidth, 176});
    Object& face = kit::FaceOf(*row.button);
    kit::Panel(face, "kit/row", {0, 0, kRowWidth, 176});
    // Flag 0 is a placeholder until SetData brings the friend's own, and it stays if that id is
    // negative.
    row.imgClanFlag = kit::Picture(face, ClanFlagPicture(0), Mirrored({340, 58, 38, 44}));
    row.txtName = kit::Note(face, Mirrored({172, 60, 280, 40}), {}, 24, kit::Align::Start);
    row.clanName = kit::Note(face, Mirrored({-90, 60, 220, 34}), {}, 19, kit::Align::Start);
    row.claimSign = kit::Badge(face, Tone::Confirm, Mirrored({-290, 60, 140, 38}), msg::Claim).root;
    kit::Animate(*row.claimSign, kit::Pulse(*row.claimSign));

    row.imgBar = kit::Bar(face, Tone::Primary, {0, -56, kRoadLength, 22}).fill;
    // The bar has to grow from the side where the first step stands.
    if (IsRightToLeft()) row.imgBar->fill = Image::Fill::FromRight;
    const int count = std::min(Count(SharedInfo::cache.referralFriendGifts), kMostSteps);
    for (int i = 0; i < count; ++i) {
        // Before mirroring, nine steps run from 320 down to -320; the third, with i = 2, gets 320
        // - 640 * 2 / 8 = 160. The max prevents a division by zero for a single step, which then
        // stands at 320.
        row.steps.push_back(AddStep(face, Mirrored(kRoadLength / 2 - kRoadLength * i / std::max(count - 1, 1))));
    }
}

// The component sits on root itself, so for the page form->object() is the whole code entry, which
// PlaceRows scales and hides. The send button is passed in because the dialog keeps its own in the
// footer, outside root.
InviteCodeForm& AddForm(Object& root, kit::Place field, Button& send) {
    auto& form = root.Add<InviteCodeForm>();
    form.inputCode = kit::Field(root, "inputCode", field, msg::InviteCodeHint);
    form.inputCode->characterLimit = kLongestCode;
    form.btnSend = send;
    return form;
}

// What entering a code pays, when that is gems or metal.
void AddCodeReward(Object& parent, kit::Place place) {
    const GameConfig& config = SharedInfo::cache.gameConfigs;
    const bool inGems = config.EnterReferIdReward_Type == ShopStuffType::Gem;
    if (!inGems && config.EnterReferIdReward_Type != ShopStuffType::Metal) return;
    kit::Amount(parent, inGems ? "icons/gem" : "icons/metal", place, std::to_string(config.EnterReferIdReward_Value));
}

void AddCodeEntry(Object& content, ReferralFriendsPanel& panel) {
    // The pivot at the top serves the collapse: PlaceRows shrinks scale.y, the top edge stays in
    // place and the rows below move up. The entry remains hidden until Build has decided whether
    // it is needed.
    Object& root = kit::Box(content, "codeEntry", {0, 0, kRowWidth, 150, Anchor::Top}).Pivoted(Anchor::Top).Hidden();
    kit::Tile(root, Tone::Special, {0, -5, kRowWidth, 140});
    kit::Title(root, Mirrored({110, 34, 490, 40}), msg::EnterInviteCode, 23, kit::Align::Start);
    panel.txtInviteAvailableTime = kit::Counter(root, "icons/clock", Mirrored({-250, 35, 200, 36})).text;
    AddCodeReward(root, Mirrored({-75, -24, 130, 42}));
    Button& send = kit::Button(root, "btnSendCode", Tone::Confirm, msg::Send, Mirrored({-255, -25, 200, 62}));
    panel.form = AddForm(root, Mirrored({180, -24, 350, 58}), send);
}

void AddFriendsList(Object& page, ReferralFriendsPanel& panel) {
    panel.txtInviteDesc = kit::Note(page, Mirrored({-182, 260, 760, 38}), {}, 22);
    Object& well = kit::Panel(page, "kit/inset", Mirrored({-182, -21, 774, 518})).object();
    Object& hint = kit::Box(well, "noFriends", {0, -74}).Hidden();
    Object& picture = kit::Picture(hint, "share/invite", {0, 44, 440, 232}).object();
    kit::Animate(picture, kit::Bob(picture, {0, 4}, 2.4f));
    kit::Paragraph(hint, {0, -124, 700, 88}, msg::NoFriendsYet, 22);
    panel.objAddFriendDescription = hint;
    panel.scrollRect = kit::ScrollArea(well, {0, 0, 766, 508});
    panel.referralButtonPrefab = BuildFriendRow;
    // The entry goes into the scrolled content, so it moves along with the rows below it.
    AddCodeEntry(*panel.scrollRect->content, panel);
}

// Builds the prize tank's corner and the animator that picks what stands under the tank. The panel
// sets the flags Initial, Ready and Claimed, and the states turn them into visible pieces.
void AddTankCorner(Object& page, ReferralFriendsPanel& panel) {
    Object& stage = kit::Panel(page, "kit/night", Mirrored({392, 88, 352, 384})).object();
    kit::Rays(stage, {0, 36, 290, 290});
    kit::Glow(stage, {0, 36, 320, 250}, palette::Yellow.WithAlpha(0.6f));
    kit::Title(stage, {0, 158, 320, 44}, msg::ReferralTankTitle, 26);
    Object& tank = kit::Picture(stage, TankPicture(kReferralTank), {0, 48, 278, 194}).object();
    kit::Animate(tank, kit::Bob(tank, {0, 4}));

    Object& keys = kit::Box(stage, "keys");
    panel.bar = AddUpgradeBar(keys, {14, -76, 250, 36}, false);
    panel.bar->ShowMax = true;
    panel.tankIconTransform = kit::Picture(keys, "icons/key", {-116, -74, 62, 62}).object();

    Label& rule = kit::Paragraph(stage, {0, -142, 320, 76}, msg::ReferralTankRule, 19);
    rule.color = palette::Mist;
    panel.btnClaim = kit::Button(stage, "btnClaimTank", Tone::Confirm, msg::Claim, {0, -142, 240, 68});
    Object& claim = panel.btnClaim->object();
    kit::Animate(claim, kit::Pulse(claim));
    Object& owned = kit::Badge(stage, Tone::Gold, {0, -130, 220, 50}, msg::Claimed).root;

    // Makes the clip for one state. It sets all four objects each time, so nothing carries over
    // from the state before: for the claim button, the rule and the badge go off while the button
    // and the key bar go on. With nullptr all four are off, and the badge stands without the key
    // bar.
    const auto look = [&](Object* shown) {
        Clip clip;
        for (Object* piece : {&rule.object(), &claim, &owned}) clip.Active(*piece, {{0, piece == shown}});
        return clip.Active(keys, {{0, shown && shown != &owned}});
    };
    for (Object* piece : {&keys, &rule.object(), &claim, &owned}) piece->Hidden();
    panel.animator = stage.Add<Animator>();
    // Waiting lasts until Build has data and sets a flag. Ready is barred while Claimed is set, so
    // a full key bar cannot bring the button back once the tank has been taken.
    panel.animator->State("Waiting", look(nullptr))
        .State("Collecting", look(&rule.object()))
        .State("Ready", look(&claim))
        .State("Claimed", look(&owned))
        .Transition(kAnyState, "Claimed", {when::Is("Claimed")})
        .Transition(kAnyState, "Ready", {when::Is("Ready"), when::Not("Claimed")})
        .Transition("Waiting", "Collecting", {when::Is("Initial")});
}

void AddOwnCode(Object& page, ReferralFriendsPanel& panel) {
    Object& card = kit::Panel(page, "kit/row", Mirrored({392, -196, 352, 168})).object();
    kit::Note(card, {0, 60, 320, 30}, msg::YourInviteCode, 20);
    kit::Title(card, {0, 24, 320, 46}, SharedInfo::playerInfo.DisplayId, 32).color = palette::Yellow;
    panel.btnShareInvite =
        kit::SignedButton(card, "btnShareInvite", Tone::Gold, "icons/share", msg::ShareInvite, {0, -38, 310, 66});
}

}  // namespace

ReferralFriendsPanel& AddReferralPanel(Object& body) {
    Object& page = kit::Page(body, "friendsPanel").Hidden();
    auto& panel = page.Add<ReferralFriendsPanel>();
    // These helpers must all run before the panel's Launch, which uses both buttons and the form
    // without checking them.
    AddTankCorner(page, panel);
    AddOwnCode(page, panel);
    AddFriendsList(page, panel);
    return panel;
}

void BuildDialogInviteCode(Object& root) {
    // The missing close button goes with the PreventExit that Initial sets.
    const auto window =
        kit::Window(root, {800, 470}, {.title = msg::InviteCodeTitle, .tone = Tone::Special, .closeButton = false});
    auto& dialog = AddDialog<DialogInvitionCode>(root, window);
    Object& stage = kit::Panel(window.body, "kit/night", Mirrored({244, 0, 240, 256})).object();
    kit::Rays(stage, {0, 20, 210, 210});
    Object& gift = kit::Picture(stage, "icons/gift", {0, 28, 128, 128}).object();
    kit::Animate(gift, kit::Sway(gift, 6));
    AddCodeReward(stage, {0, -84, 200, 52});

    kit::Paragraph(window.body, Mirrored({-125, 48, 460, 150}), msg::InviteCodeQuestion, 24);
    Button& ok = kit::Button(window.footer, "btnOK", Tone::Confirm, msg::Send);
    dialog.btnCancel = kit::Button(window.footer, "btnCancel", Tone::Neutral, msg::NoInviteCode, {0, 0, 240, 72});
    dialog.form = AddForm(window.body, Mirrored({-125, -76, 420, 66}), ok);
}
