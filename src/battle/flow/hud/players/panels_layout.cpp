/*
 * Builds the two player panels and the fuel gauge, and fills in the references that
 * HealthBarController works with. Both panels come from the same code, mirrored by `inward`. Each
 * part stores what it creates in the panel, and later parts rely on it, so the order in AddPanel
 * matters. The star marks come last, because they tie one panel to the other's health bar.
 */
#include "battle/flow/hud/players/panels_layout.h"

#include "battle/field/controls/controls_layout.h"
#include "battle/flow/hud/chat_widgets.h"
#include "battle/flow/hud/flyouts_layout.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/flow/hud/players/profile_card.h"
#include "battle/flow/hud/players/status_card.h"
#include "engine/particles/particle_system.h"
#include "msg/battle_hud.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"

// A panel is measured from its corner of the screen; `inward` is 1 in the left corner and -1 in the right one.
namespace {

constexpr float kBarMiddle = 266;
constexpr float kBarWidth = 308;
constexpr float kBarHeight = 36;
constexpr float kBarY = -76;
constexpr float kFirstStarHealth = 0.66f;
constexpr float kSecondStarHealth = 0.33f;

// The template from which HealthBarController makes a card for each effect. The card is 52 wide
// and the slots are 65 apart, which leaves a gap of 13.
void BuildStatusCard(Object& root) {
    auto& card = root.Add<EffectiveCard>();
    kit::Panel(root, "kit/night", {0, 0, 52, 52}).detailScale = 0.6f;
    card.icon = kit::Picture(root, "icons/health", {0, 1, 40, 40});
    card.txtTurnCount = kit::Badge(root, Tone::Danger, {20, -19, 28, 28}).text;
    card.animator = root.Add<Animator>();
    card.animator->State("Show", kit::Pop(root)).Triggered("Hide", kit::Shrink(root, 0.3f));
}

// Star 1 stands at 326 from the corner, star 2 at 362 and star 3 at 398. The empty star stays
// underneath, and the full one starts hidden because HealthBarController takes an active star for
// one already awarded.
Object& AddStar(Object& corner, int number, float inward) {
    const kit::Place place{(290 + 36 * static_cast<float>(number)) * inward, -35, 38, 38};
    kit::Picture(corner, "icons/star_empty", place);
    Object& star = kit::Picture(corner, "icons/star", place).object().Hidden();
    star.name = "star" + std::to_string(number);
    // The sparks wait 0.3 seconds, the moment at which the falling star touches down in the clip
    // below. Change the two times together.
    star.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/star",
                                                                 .bursts = {{0, 10}},
                                                                 .delay = 0.3f,
                                                                 .lifetime = 0.5f,
                                                                 .speed = {60, 150},
                                                                 .size = {10, 18},
                                                                 .startColors = {palette::Yellow}});
    // The star falls from 110 above at four times its size while it turns upright, hits at 0.8 of
    // its size and springs back to 1.
    star.Add<Animator>().State("Land", Clip(0.45f)
                                           .Scale(star, {{0, 4}, {0.3f, 0.8f, Ease::InQuad}, {0.45f, 1, Ease::OutBack}})
                                           .Offset(star, {{0, {0, -110}}, {0.3f, {}, Ease::InQuad}})
                                           .Rotation(star, {{0, 140}, {0.3f, 0}}));
    return star;
}

void AddHealthBar(HealthBarController& panel, float inward) {
    const auto bar = kit::Bar(panel.object(), Tone::Confirm, {kBarMiddle * inward, kBarY, kBarWidth, kBarHeight});
    // Both bars fill from the outer edge of the screen toward the middle.
    bar.fill.fill = inward > 0 ? Image::Fill::FromLeft : Image::Fill::FromRight;
    bar.fill.fillAmount = 0;
    panel.HealthBarImage = bar.fill;
    // This sprite is only kept here; Init puts it on the bar of the player who is to be shown in
    // red.
    panel.redHealthBarImage = kit::Surface("bar", Tone::Danger);
    panel.HealthText = bar.text;
    // The star marks of the other panel are attached to this object, so the bar has to exist
    // before AddStarMarks runs.
    panel.healthCollectorPosition = bar.root;
}

void AddFace(HealthBarController& panel, float inward) {
    Object& corner = panel.object();
    // The avatar gets no handler here, because ConnectButtons decides between the chat menu and
    // the profile card. The name below opens the profile card in either case.
    panel.AvatarButton = kit::BareButton(corner, "btnAvatar", {62 * inward, -60, 96, 96});
    Object& face = kit::FaceOf(*panel.AvatarButton);
    panel.AvatarImage = kit::Picture(face, GuestPicture(), {0, 0, 96, 96});
    // The icon sits on the side of the face nearer the screen's edge, 24 from the corner.
    panel.chatIcon = kit::Picture(face, "icons/chat", {-38 * inward, -36, 38, 38}).object();

    Button& name = kit::BareButton(corner, "btnProfile", {210 * inward, -35, 180, 42});
    panel.PlayerNameText = kit::Title(kit::FaceOf(name), {0, 0, 180, 42}, {}, 24);
    panel.PlayerNameText->align = inward > 0 ? TextAlign::Left : TextAlign::Right;
    name.onClick.Add(panel.battleProfileController.get(), &Flyout::Toggle);
}

// The count of turns that may still pass without a shot comes up when it is down to the last one.
void AddSurrender(HealthBarController& panel, float inward) {
    Object& corner = panel.object();
    panel.btnSurrender =
        kit::IconButton(corner, "btnSurrender", Tone::Neutral, "icons/flag_white", {42 * inward, -146, 56, 58});
    const auto warning = kit::Counter(corner, "icons/warning", {122 * inward, -142, 72, 34});
    warning.root.name = "surrenderCount";
    // The counter starts hidden, as in the state "Calm".
    warning.root.SetActive(false);
    panel.txtSurrenderCount = warning.text;
    warning.text.size = 22;

    // The animator belongs to the corner and not to the counter, which it switches on and off
    // itself.
    panel.animator = corner.Add<Animator>();
    // HealthBarController sets the integer. With a threshold of 5 and 4 turns passed it is 1, and
    // the counter appears and pulses; a shot that lifts it above 1 hides the counter again. At 0
    // neither transition applies, so the state stays as it is.
    panel.animator->State("Calm", Clip().Active(warning.root, {{0, false}}))
        .State("LastTurn", kit::Pulse(warning.root, 0.14f, 0.7f).Active(warning.root, {{0, true}}))
        .Transition("Calm", "LastTurn", {when::Equals("SurrenderRemainingTurns", 1)})
        .Transition("LastTurn", "Calm", {when::Above("SurrenderRemainingTurns", 1)});
}

HealthBarController& AddPanel(Object& top, std::string name, float inward) {
    Object& corner = top.AddChild(std::move(name)).Anchored(inward > 0 ? Anchor::TopLeft : Anchor::TopRight);
    auto& panel = corner.Add<HealthBarController>();
    // The profile card must be there before AddFace, which connects the name's button to it.
    panel.messageController = AddChatBubbles(corner, inward);
    panel.battleProfileController = AddProfileCard(corner, inward);
    panel.chatDialogController = AddChatMenu(corner, inward);
    AddHealthBar(panel, inward);
    AddFace(panel, inward);
    AddSurrender(panel, inward);
    panel.Star1 = AddStar(corner, 1, inward);
    panel.Star2 = AddStar(corner, 2, inward);
    panel.Star3 = AddStar(corner, 3, inward);
    // The cards line up to the right on both sides.
    panel.effectsLocation = corner.AddChild("effects").At(inward > 0 ? 200 : -390, -138);
    // New cards line up from `effects` in steps of 65: at 200, 265 and 330 in the left corner, and
    // at -390, -325 and -260 in the right one.
    panel.effectCardPrefab = BuildStatusCard;
    return panel;
}

// Little stars under the victim's bar, at the health to which the attacker has to bring it.
void AddStarMarks(HealthBarController& attacker, const HealthBarController& victim, float inward) {
    // `inward` is the victim's, so the mark follows the direction in which that bar fills. On the
    // left bar a health of 0.66 gives 0.16 * 290 = 46.4 to the right of the middle, and 0 gives
    // -145, near the empty end.
    const auto mark = [&](const Sprite& star, float health) -> Object& {
        const float x = (health - 0.5f) * (kBarWidth - kBarHeight / 2) * inward;
        return kit::Picture(*victim.healthCollectorPosition, star, {x, -kBarHeight / 2, 20, 20}).object();
    };
    // The marks lie on the victim's bar but are kept by the attacker, whose panel swaps them as it
    // earns its stars. The third has no empty version: it simply disappears.
    attacker.opponentStar1On = mark("icons/star", kFirstStarHealth);
    attacker.opponentStar1Off = mark("icons/star_empty", kFirstStarHealth).Hidden();
    attacker.opponentStar2On = mark("icons/star", kSecondStarHealth);
    attacker.opponentStar2Off = mark("icons/star_empty", kSecondStarHealth).Hidden();
    attacker.opponentStar3On = mark("icons/star", 0);
}

}  // namespace

PlayerPanels AddPlayerPanels(Object& top) {
    // Both panels must be complete before the marks are added, as each set is drawn on the other
    // panel's bar. The last argument is the side of the victim.
    const PlayerPanels panels{AddPanel(top, "panel1", 1), AddPanel(top, "panel2", -1)};
    AddStarMarks(panels.team1, panels.team2, -1);
    AddStarMarks(panels.team2, panels.team1, 1);
    return panels;
}

FuelGauge AddFuelGauge(Object& bottom) {
    Object& root = kit::Box(bottom, "fuel", {kJoystickPlace.x, kJoystickPlace.y - 66, 0, 0, Anchor::BottomLeft});
    const auto gauge = kit::Bar(root, Tone::Gold, {12, 0, 240, 30});
    gauge.root.name = "fuelBar";
    kit::Picture(gauge.root, "icons/fuel", {-128, 3, 48, 48});
    // The gauge borrows the health bar's easing and its text, shown as a plain number. It has only
    // the parts that FrameStep uses, so Init and SetSurrenderValue, which need buttons, labels and
    // an animator, are not for it.
    auto& bar = root.Add<HealthBarController>();
    bar.ShowPercentage = false;
    bar.HealthBarImage = gauge.fill;
    bar.HealthText = gauge.text;

    auto& animator = root.Add<Animator>();
    // The first clip shrinks the bar and switches it off at the end; the second switches it on at
    // once and pops it up. Both act on the bar below `root`, so the object with the animator stays
    // active.
    animator.Toggle("Show",
                    Clip(0.15f).Scale(gauge.root, {{0, 1}, {0.15f, 0}}).Active(gauge.root, {{0, true}, {0.15f, false}}),
                    kit::Pop(gauge.root).Active(gauge.root, {{0, true}}));

    // The warning hangs from `root` and not from the bar, so it can show while the bar is hidden.
    Object& warning = kit::Badge(root, Tone::Danger, {12, -40, 200, 36}, msg::FuelRunOut).root.Hidden();
    warning.name = "fuelWarning";
    kit::Animate(warning, kit::Pulse(warning, 0.1f, 0.5f));
    return {bar, animator, warning};
}
