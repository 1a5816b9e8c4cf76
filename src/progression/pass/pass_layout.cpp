/*
 * Builds the pass page, its button for the main menu and two dialogs about the pass. The page is a
 * controller and two seasons of the same layout, each with its own root and scrolling strip; the
 * previous one starts hidden. Parts that change later are stored in the controller or the season
 * as they are made. BuildPassPage must create the seasons before the unlock mark and the controls,
 * which attach to the current one. The controller gets templates for tiles and bars, and no steps
 * are made here.
 */
#include "progression/pass/pass_layout.h"

#include "engine/ui/scroll_view.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "msg/pass.h"
#include "progression/pass/pass_menu_button.h"
#include "progression/pass/pass_screen.h"
#include "progression/pass/step_layout.h"
#include "progression/road_layout.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/kit/kit.h"

// The strip runs from left to right in every language, so the page is not mirrored.
namespace {

// The strip's left edge is at 178 - 968 / 2 = -306. The poster's ribbon, 356 wide around -494,
// ends at -316. That leaves a gap of 10, so move or widen either with the other in mind.
constexpr kit::Place kStrip{178, -66, 968, 580};
constexpr float kPosterX = -494;

void AddPoster(SeasonPage& season, MessageId countdown) {
    Object& poster = kit::Box(*season.root, "poster", {kPosterX, 50});
    kit::Rays(poster, {0, 20, 640, 640}, palette::Yellow.WithAlpha(0.5f));
    kit::Tile(poster, Tone::Gold, {0, -3, 330, 436});
    kit::Panel(poster, "kit/night", {0, 0, 308, 408});
    kit::Picture(poster, "icons/pass", {0, 30, 160, 160});
    season.imgPoster = kit::Picture(poster, {}, {0, 0, 297, 396});
    season.txtSeasonName = kit::Ribbon(poster, Tone::Danger, {0, -166, 356, 76}, msg::MenuPass);
    season.txtSeasonNumber = kit::Badge(poster, Tone::Special, {0, 208, 170, 44}).text;
    // Only the poster box slides in; the countdown plate below hangs on the season's root and
    // stays put.
    kit::Animate(poster, kit::SlideIn(poster, {-380, 0}, 0.35f));

    Object& plate = kit::Panel(*season.root, "kit/night", {kPosterX, -238, 320, 104}).object();
    kit::Title(plate, {0, 24, 290, 36}, countdown, 21);
    season.txtNextSeasonTime = kit::Amount(plate, "icons/clock", {0, -19, 280, 42}).text;
    season.txtNextSeasonTime->color = palette::Yellow;
}

void AddSeason(Object& page, const char* name, SeasonPage& season, MessageId countdown) {
    // The root comes first, as the poster and the board are built inside it.
    season.root = kit::Page(page, name);
    AddPoster(season, countdown);
    Object& board = kit::Panel(*season.root, "progression/tracks", kStrip).object();
    // The road is 20 smaller than the board each way, 948 by 560, and the barrier in AddUnlockMark
    // has the same height of 560.
    season.scroll = AddRoad(board, {0, 0, kStrip.width - 20, kStrip.height - 20}, 130, 0);
    Object& premium = kit::Ribbon(board, Tone::Gold, {0, 294, 370, 62}, msg::PassPremiumTrack).object();
    // The crown goes on the parent of the ribbon's text, beside the text and not inside it.
    kit::Picture(*premium.parent(), "icons/crown", {-172, 20, 56, 56}).object().Rotated(14);
    kit::Ribbon(board, Tone::Primary, {0, -286, 300, 54}, msg::PassFreeTrack);
}

void AddUnlockMark(Object& strip, BattlePassController& pass) {
    // The barrier and the timer hang in the scrolled content, so they travel with the steps.
    pass.spliterTransform = kit::Picture(strip, "progression/barrier", {0, 0, 22, 560, Anchor::Left}).object();
    Object& timer = kit::Panel(strip, "kit/night", {0, 0, 128, 84, Anchor::Left}).object();
    pass.unlockTimerTransform = timer;
    kit::Picture(timer, "icons/clock", {0, 50, 44, 44});
    kit::Title(timer, {0, 15, 112, 26}, msg::PassOpensIn, 17);
    pass.txtUnlockNextStepTime = kit::Title(timer, {0, -15, 112, 34}, {}, 23);
    pass.txtUnlockNextStepTime->color = palette::Yellow;
}

void AddControls(Object& page, BattlePassController& pass) {
    pass.btnClose = kit::IconButton(page, "btnClose", Tone::Danger, "kit/left", {-626, 334, 76, 76});
    kit::Title(page, {-420, 338, 310, 64}, msg::MenuPass, 42).color = palette::Yellow;
    pass.btnPassDescription =
        kit::RoundButton(page, "btnPassDescription", Tone::Primary, "kit/question", {-262, 262, 60, 60});

    // Both season buttons lie in this one place, so showing them together would put one over the
    // other.
    const kit::Place switcher{530, 264, 250, 62};
    pass.btnCurrentPass =
        kit::SignedButton(page, "btnCurrentPass", Tone::Confirm, "icons/pass", msg::PassCurrentSeason, switcher);
    pass.btnPrevPass =
        kit::SignedButton(page, "btnPrevPass", Tone::Primary, "icons/clock", msg::PassPreviousSeason, switcher);
    const auto badge = kit::Badge(kit::FaceOf(*pass.btnPrevPass), Tone::Danger, {4, -4, 36, 36, Anchor::TopLeft});
    kit::Animate(badge.root, kit::Pulse(badge.root, 0.1f));
    pass.objPrevPassNotification = badge.root;
    pass.txtPrevPassNotification = badge.text;

    // Hanging on the current season's root, this badge is hidden together with that season.
    const auto active =
        kit::Badge(*pass.current.root, Tone::Gold, {kPosterX + 10, -328, 290, 46}, msg::PassPremiumActive);
    // The text is 224 wide and moved 12 to the right inside the 290 badge. This leaves 45 free on
    // the left, where the crown sits, and 21 on the right.
    active.text.object().At(12, 0).Sized(224, 44);
    kit::Picture(active.root, "icons/crown", {6, 4, 60, 60, Anchor::Left});
    pass.objCurrentPassActivated = active.root;
}

}  // namespace

BattlePassController& BuildPassPage(Object& page) {
    auto& pass = page.Add<BattlePassController>();
    pass.passButtonPrefabFree = BuildFreePassTile;
    pass.passButtonPrefabPremium = BuildPremiumPassTile;
    pass.passBarPrefab = BuildPassBar;
    pass.sprPremiumCard = kit::Surface("tile", Tone::Gold);
    pass.sprPremiumAvatarCard = kit::Surface("tile", Tone::Danger);

    kit::Page(page, "backdrop").Add<Image>(Sprite("progression/festival"));
    AddConfettiFall(page, {0, 20, 1360, 10, Anchor::Top}, 7);
    AddSeason(page, "CurrentSeason", pass.current, msg::PassNextSeasonIn);
    AddSeason(page, "PreviousSeason", pass.previous, msg::PassLastChance);
    pass.previous.root->Hidden();
    AddUnlockMark(*pass.current.scroll->content, pass);
    AddControls(page, pass);
    return pass;
}

Button& AddPassMenuButton(Object& parent, kit::Place place) {
    Button& button = kit::Button(parent, "btnPass", Tone::Special, msg::MenuPass, place);
    auto& display = button.object().Add<BattlePassMenuButton>();
    Object& face = kit::FaceOf(button);
    kit::CaptionOf(button).object().At(28, 18).Sized(160, 32);
    kit::CaptionOf(button).size = 21;
    Object& rays = kit::Rays(face, {-84, 4, 130, 130}).object();
    Object& ticket = kit::Picture(face, "icons/pass", {-84, 4, 64, 64}).object();

    // The bar and the countdown share this place; the IsEnded toggle below shows one and hides the
    // other.
    const kit::Place line{30, -12, 156, 26};
    const auto bar = kit::Bar(face, Tone::Gold, line);
    bar.fill.fillAmount = 0;
    kit::Picture(bar.root, "icons/pass_star", {6, 1, 32, 32, Anchor::Left});
    display.bar = bar.fill;
    display.txtBarValue = bar.text;
    const auto countdown = kit::Counter(face, "icons/clock", line);
    countdown.text.size = 17;
    display.txtUnlockTime = countdown.text;
    const auto badge = kit::Badge(face, Tone::Danger, {-6, -6, 34, 34, Anchor::TopRight});
    display.txtNotificationCount = badge.text;

    // Each helper builds one side of a toggle. Both sides set the same objects at time 0, so none
    // keeps its state from the other side.
    const auto waiting = [&](bool any) { return Clip().Active(badge.root, {{0, any}}).Active(rays, {{0, any}}); };
    const auto ended = [&](bool is) { return Clip().Active(bar.root, {{0, !is}}).Active(countdown.root, {{0, is}}); };
    display.animator = face.AddChild("signs").Add<Animator>();
    // The toggle names must match the bools that BattlePassMenuButton sets. The idle side of Ready
    // also turns the ticket back to 0, or it could stay tilted where the sway stopped.
    display.animator
        ->Toggle("Ready", waiting(false).Rotation(ticket, {{0, 0}}),
                 kit::Sway(ticket, 10, 1).With(kit::Pulse(badge.root, 0.1f)).With(waiting(true)))
        .Toggle("IsEnded", ended(false), ended(true));
    return button;
}

void BuildDialogHasNotPremium(Object& root) {
    const auto window = kit::Window(root, {600, 430}, {.title = msg::PassPremiumTrack});
    kit::Picture(window.body, "icons/crown", {0, 50, 110, 110});
    kit::Paragraph(window.body, {0, -55, 500, 90}, msg::PassHadNoPremium);
    AddOkButton(AddDialog(root, window), window.footer, msg::Ok);
}

void BuildDialogPassDescription(Object& root) {
    const std::pair<const char*, MessageId> rules[] = {{"icons/pass_star", msg::PassRuleStars},
                                                       {"icons/crown", msg::PassRuleTracks},
                                                       {"icons/gem", msg::PassRuleBuying},
                                                       {"icons/clock", msg::PassRuleSeasons}};
    kit::HangingBox(root, {640, 370}, 16);
    root.Add<Dialog>();
    // Four rows, 84 apart, fall at 126, 42, -42 and -126, centred on 0. Paragraphs are 78 high,
    // which leaves 6 between them. A fifth rule would need a higher start and a taller box.
    float y = 126;
    for (const auto& [icon, text] : rules) {
        // Icon and text both pass through Mirrored, so they change sides together.
        kit::Picture(root, icon, kit::Mirrored({264, y, 58, 58}));
        kit::Paragraph(root, kit::Mirrored({-38, y, 510, 78}), text, 21, kit::Align::Start);
        y -= 84;
    }
}
