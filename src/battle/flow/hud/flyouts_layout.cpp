/*
 * Builds the three things that open under a player's panel: the chat bubbles, the chat menu and
 * the profile card. Each hangs from a hidden hinge near the avatar, and its pop and shrink clips
 * act on that hinge, so everything below it unfolds together. Horizontal offsets are multiplied by
 * `inward`, which lets one set of numbers serve both corners. The builders only create and connect
 * objects; the returned controllers open and close them later.
 */
#include "battle/flow/hud/flyouts_layout.h"

#include "battle/flow/hud/chat_widgets.h"
#include "battle/flow/hud/players/medal_row_layout.h"
#include "battle/flow/hud/players/profile_card.h"
#include "msg/battle_hud.h"
#include "msg/common.h"
#include "ui/kit/kit.h"

namespace {

constexpr Sorting kAboveHud{layer::Screen + 20};

// A hidden point that its children grow out of.
Object& AddHinge(Object& corner, std::string name, Vec2 at) {
    Object& hinge = corner.AddChild(std::move(name)).At(at).Hidden();
    hinge.sorting = kAboveHud;
    return hinge;
}

// `Kind` has to be a Flyout that can be made without arguments. The state names are taken from the
// flyout itself, so they match what Show and Hide play. The shrinking takes 0.2 seconds and must
// stay shorter than the half second after which Hide switches the object off.
template <class Kind>
Kind& AddFlyout(Object& corner, std::string name, float inward) {
    Object& hinge = AddHinge(corner, std::move(name), {62 * inward, -108});
    auto& flyout = hinge.Add<Kind>();
    flyout.animator = hinge.Add<Animator>();
    flyout.animator->State(flyout.OpenState(), kit::Pop(hinge)).State(flyout.CloseState(), kit::Shrink(hinge, 0.2f));
    return flyout;
}

// Returns the label of the number, which is still to be filled in; the caption above it is final.
Label& AddFigure(Object& row, const Sprite& icon, MessageId caption) {
    Object& cell = kit::Panel(row, "kit/well", {0, 0, 180, 76}).object();
    kit::Title(cell, {0, 20, 160, 28}, caption, 17).color = palette::Mist;
    return kit::Amount(cell, icon, {0, -13, 160, 36}).text;
}

}  // namespace

InBattleMessageController& AddChatBubbles(Object& corner, float inward) {
    auto& controller = corner.AddChild("bubbles").Add<InBattleMessageController>();
    for (int phrase = 0; phrase < kChatPhraseCount; ++phrase) {
        Object& hinge = AddHinge(controller.object(), "bubble" + std::to_string(phrase), {92 * inward, -108});
        Object& bubble = kit::Bubble(hinge, {104 * inward, -52, 240, 68}, {-104 * inward, 100});
        auto& message = hinge.Add<InBattleMessage>();
        // The id of a message is also its index in `controller.messages`, because the bubbles are
        // added in the order of the phrases.
        message.MessageId = phrase;
        message.text = kit::Note(bubble, {0, 0, 208, 52}, {}, 26);
        message.anim = hinge.Add<Animator>();
        message.anim->State("InBattleMessageShow", kit::Pop(hinge))
            .State("InBattleMessageHide", kit::Shrink(hinge, 0.22f));
        controller.messages.emplace_back(message);
    }
    return controller;
}

ChatDialogController& AddChatMenu(Object& corner, float inward) {
    auto& menu = AddFlyout<ChatDialogController>(corner, "chatMenu", inward);
    Object& sheet = kit::Bubble(menu.object(), {160 * inward, -152, 424, 268}, {-160 * inward, 400});
    sheet.Add<TapArea>();
    // Two columns of 192 with a gap of 8 fill the width of 392, and four rows of 54 with three
    // gaps fill the height of 240, so the sheet has room for eight phrases.
    Object& grid = kit::Grid(sheet, {0, 0, 392, 240}, 2, {192, 54}, 8);
    for (int phrase = 0; phrase < kChatPhraseCount; ++phrase) {
        menu.buttons.emplace_back(
            kit::Button(grid, "btnChat" + std::to_string(phrase), Tone::Primary, ChatPhrase(phrase), {0, 0, 192, 54}));
    }
    return menu;
}

BattleProfileController& AddProfileCard(Object& corner, float inward) {
    auto& card = AddFlyout<BattleProfileController>(corner, "profileCard", inward);
    // The whole card is one button, so a tap anywhere on its face closes it.
    Button& whole = kit::BareButton(card.object(), "btnCloseProfile", {254 * inward, -150, 612, 290});
    whole.onClick.Add(&card, &Flyout::Hide);
    Object& sheet = kit::FaceOf(whole);
    sheet.Add<Image>(Sprite("kit/night"));

    // Nothing on the sheet depends on `inward`: the card has the same arrangement in both corners,
    // and only its place on the screen changes.
    card.AvatarIcon = kit::Picture(sheet, {}, kit::Mirrored({236, 80, 96, 96}));
    card.txtName = kit::Title(sheet, kit::Mirrored({-50, 100, 440, 48}), {}, 32, kit::Align::Start);
    card.txtClan = kit::Title(sheet, kit::Mirrored({-50, 58, 440, 34}), {}, 22, kit::Align::Start);
    card.txtClan->color = palette::Yellow;
    // Three cells of 180 and two gaps of 12 take 564 of the 570.
    Object& figures = kit::Row(sheet, {0, -16, 570, 76}, 12);
    card.txtTrophy = AddFigure(figures, "icons/trophy", msg::Trophies);
    card.txtWins = AddFigure(figures, "icons/swords", msg::ProfileCardWins);
    card.txtWinSeries = AddFigure(figures, "icons/crown", msg::ProfileCardStreak);
    card.medals = AddMedalRow(kit::Box(sheet, "shelf", {0, -94}).Scaled(0.86f), {0, 0, 52, 60});
    return card;
}
