/*
 * Builds the tutorial's screen: dark panels, speakers, hint boxes and fingers, below one root that
 * also carries the director and the overlay component. AddTutorialOverlay runs the builders and
 * files their results in the overlay under the types and names that the step table's rows use, so
 * that a row can be matched to its pieces. The pieces start hidden, since a row shows only what it
 * names.
 */
#include "tutorial/overlay/overlay_layout.h"

#include "battle/field/controls/controls_layout.h"
#include "msg/common.h"
#include "msg/tutorial.h"
#include "tutorial/overlay/dark_panel.h"
#include "tutorial/overlay/hint_box.h"
#include "tutorial/overlay/overlay.h"
#include "tutorial/speaker_layout.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/kit/kit.h"

// Nothing here is mirrored: the script's positions hold in every language.

namespace {

const Color kShade = palette::Ink.WithAlpha(0.62f);
constexpr float kPointingUpLeft = 25;
// The first lesson waits behind the dialog that explains aiming, until that has been read.
constexpr int kFirstLessonLayer = layer::Dialog - 1;

DarkPanel& AddDarkPanel(Object& screen, const char* name) {
    constexpr float kFadeSeconds = 0.15f;
    Object& root = kit::Page(screen, name).Hidden();
    auto& panel = root.Add<DarkPanel>();
    panel.anim = root.Add<Animator>();
    panel.anim->State("DarkPaneldFadeIn", kit::FadeIn(root, kFadeSeconds))
        .State("DarkPaneldFadeOut", kit::FadeOut(root, kFadeSeconds));
    return panel;
}

// The darkness is a shaped sprite with four plain pieces around it. Each piece is tied to an edge
// of the hole by its own opposite side: the left one is anchored at the hole's left and pivoted at
// its right, so it spreads outwards. The pieces are children of the hole, so they travel with it,
// and they take the taps that land on them.
DarkPanel& AddSpotlight(Object& screen, const char* name, const std::string& shape, Vec2 size, Vec2 at = {}) {
    DarkPanel& panel = AddDarkPanel(screen, name);
    Object& hole = panel.object().AddChild("hole");
    hole.Add<Image>(Sprite("tutorial/hole_" + shape)).color = kShade;
    const auto piece = [&](Vec2 edge, Vec2 pivot) -> Object& {
        Object& dark = hole.AddChild("dark").Anchored(edge).Pivoted(pivot);
        dark.Add<Image>(kShade).takesTaps = true;
        return dark;
    };
    panel.Center = hole;
    panel.left = piece(Anchor::Left, Anchor::Right);
    panel.right = piece(Anchor::Right, Anchor::Left);
    panel.top = piece(Anchor::Top, Anchor::BottomLeft);
    panel.bottom = piece(Anchor::Bottom, Anchor::TopLeft);
    panel.PlaceHole(at, AnchorType::Bottom, size);

    Object& rim = kit::Page(hole, "rim");
    rim.Add<Image>(Sprite("tutorial/rim_" + shape));
    // Only the rim pulses. A pulse on the hole would carry its children, the dark pieces, along.
    kit::Animate(rim, kit::Pulse(rim, 0.03f));
    return panel;
}

void AddContinuePrompt(Object& parent, kit::Place place, float size) {
    Label& prompt = kit::Title(parent, place, msg::TapToContinue, size);
    prompt.color = palette::Yellow;
    prompt.object().name = "tapToContinue";
    kit::Animate(prompt.object(), kit::Pulse(prompt.object()));
}

void AddPanels(Object& screen, TutorialOverlay& overlay) {
    using enum DarPanelType;
    DarkPanel& full = AddDarkPanel(screen, "btnFullBackPanel");
    full.object().Add<Image>(kShade).takesTaps = true;
    AddContinuePrompt(full.object(), {0, 170, 420, 44, Anchor::Bottom}, 26);
    overlay.btnFullBackPanel = full.object().Add<Button>();

    overlay.panels[ClickableFull] = full;
    overlay.panels[Circle] = AddSpotlight(screen, "circle", "round", {230, 230});
    overlay.panels[Square] = AddSpotlight(screen, "square", "square", {300, 160});
    overlay.panels[BulletBar] = AddSpotlight(screen, "bullets", "square", {370, 210}, {717, 88});
    overlay.panels[BulletBar]->object().Sorted(kFirstLessonLayer);
    overlay.panels[HealthBar] = AddSpotlight(screen, "healthes", "square", {1360, 130}, {680, 703});

    // A tap area without an image catches taps unseen. It stays out of the panel map because a row
    // asks for it by a separate flag, and so can combine it with a spotlight, as the timer lesson
    // does.
    Object& transparent = kit::Page(screen, "btnTransparentPanel").Hidden();
    transparent.Add<TapArea>();
    overlay.btnTransparentPanel = transparent.Add<Button>();
}

struct Role {
    TutorialCharacterType type;
    Character who;
    Facing facing;
    MessageId name;
    Tone tone;
};

const Role kRoles[] = {
    {TutorialCharacterType::Left, Character::Captain, Facing::Right, msg::CaptainName, Tone::Primary},
    {TutorialCharacterType::Right, Character::Engineer, Facing::Left, msg::EngineerName, Tone::Gold},
    {TutorialCharacterType::DepLeft, Character::Private, Facing::Right, msg::PrivateName, Tone::Confirm},
    {TutorialCharacterType::Enemy, Character::General, Facing::Left, msg::GeneralName, Tone::Danger},
    {TutorialCharacterType::EnemyDep, Character::Adjutant, Facing::Left, msg::AdjutantName, Tone::Danger},
};

// The facing also picks the side: whoever faces right stands in the left corner. `inward` turns
// each sideways offset, so the Captain stands 170 in from the left with the speech box 400 further
// right, and the Engineer 170 in from the right with the box 400 further left.
TutorialCharacter& AddRole(Object& screen, const Role& role) {
    const float inward = role.facing == Facing::Right ? 1 : -1;
    const Vec2 corner = role.facing == Facing::Right ? Anchor::BottomLeft : Anchor::BottomRight;
    const kit::Place place{inward * 170, kCharacterSize.y / 2 - 8, kCharacterSize.x, kCharacterSize.y, corner};
    TutorialCharacter& speaker = AddSpeaker(screen, role.who, place, {inward * 400, 170, 480, 180}, role.facing);
    speaker.dialogText->size = 27;
    // Makes room for the name badge, which is centred at 94, is 42 high and so reaches down to 73.
    // The text now ends at -6 + 70 = 64; the height of 156 that AddSpeaker gives it would reach
    // 78.
    speaker.dialogText->object().At(0, -6).Sized(436, 140);
    kit::Badge(speaker.characterDialogAnim->object(), role.tone, {-inward * 120, 94, 190, 42}, role.name);
    speaker.object().Hidden();
    return speaker;
}

// A glove that draws a stroke again and again, along a row of arrows.
Object& AddStroke(Object& screen, Vec2 from, Vec2 to, float holdSeconds = 0.2f) {
    constexpr float kArrowGap = 34, kPress = 0.3f, kArrive = 1.2f;
    const float lift = kArrive + holdSeconds, end = lift + 0.3f;
    Object& root = kit::Box(screen, "stroke", {0, 0, 0, 0, Anchor::BottomLeft}).Hidden();
    const Vec2 way = to - from;
    // Arrows start one gap in and stop half a gap short of the end. From 900 to 680 the way is 220
    // long and the limit 203, which gives arrows at 34, 68, 102, 136 and 170.
    for (float along = kArrowGap; along < way.Length() - kArrowGap / 2; along += kArrowGap) {
        kit::Picture(root, "tutorial/arrow").object().At(MoveTowards(from, to, along)).Rotated(way.Degrees());
    }
    kit::Picture(root, "fx/ring", {from.x, from.y, 48, 48}).object().name = "from";
    kit::Picture(root, "fx/ring", {to.x, to.y, 64, 64}).object().name = "to";

    Object& glove = root.AddChild("glove").Add<Image>(Sprite("badges/glove")).object().Rotated(kPointingUpLeft);
    // With the default hold the glove presses at 0.3, arrives at 1.2, lifts at 1.4 and is gone at
    // 1.7. Its alpha is 0 at both ends of the loop, which hides the jump back to the start.
    kit::Animate(root, Clip(end)
                           .Position(glove, {{kPress, from}, {kArrive, to, Ease::InOutSine}})
                           .Scale(glove, {{0, 1.15f}, {kPress, 0.9f}, {lift, 0.9f}, {end, 1.15f}})
                           .Alpha(glove, {{0, 0}, {kPress / 2, 1}, {lift, 1}, {end, 0}})
                           .Loop());
    return root;
}

void AddFingers(Object& screen, TutorialOverlay& overlay) {
    using enum TutorialFingerType;
    constexpr Vec2 kPush{104, 0};
    overlay.fingers[Tap] = AddTapFinger(screen);
    overlay.fingers[TapUp] = AddTapFinger(screen).Rotated(kPointingUpLeft);
    overlay.fingers[ChangeTank] = AddStroke(screen, {900, 110}, {680, 110});
    overlay.fingers[Target] = AddStroke(screen, {470, 330}, {620, 480}).Sorted(kFirstLessonLayer);
    overlay.fingers[HoldLeft] = AddStroke(screen, kJoystickPlace, kJoystickPlace - kPush, 1);
    overlay.fingers[HoldRight] = AddStroke(screen, kJoystickPlace, kJoystickPlace + kPush, 1);
}

struct Hint {
    const char* name;
    int dialogId;
    const char* icon;
    Vec2 at;           // from the bottom left of the screen, or from the spot where the script puts the box
    Vec2 tail;         // zero for a box that points at nothing
    bool waitsForTap;  // the game stands still until then
};

// The general box must stay first, because AddTutorialOverlay lowers the front one. The last entry
// is an offset from its row's spot: the blue tank at {213, 319} puts the box at {623, 359}, and
// the tail leads back to {223, 329}, close to the tank. `waitsForTap` has to agree with CatchTaps
// in the script's rows.
constexpr Hint kHints[] = {
    {"dlgMessage", -1, "icons/info", {680, 624}, {}, false},
    {"DlgSelectTank", 29, "icons/garage", {680, 262}, {0, -200}, false},
    {"dlgTimerInfo", 30, "icons/clock", {680, 566}, {0, 200}, true},
    {"dlgMoveJoystick", 31, "icons/fuel", {330, 386}, {-65, -200}, true},
    {"dlgTimerInfoShot", 32, "icons/clock", {680, 566}, {0, 200}, true},
    {"DlgBlueTank", 33, "icons/shield", {410, 40}, {-400, -30}, true},
};

// A box that waits for a tap says so on its own last line, where no tail and nothing that it points at can cross it.
TutorialDialog& AddHint(Object& screen, const Hint& hint) {
    constexpr float kPromptHeight = 30;
    const float promptRoom = hint.waitsForTap ? kPromptHeight + 8 : 0;
    const kit::Place place{hint.at.x, hint.at.y, 560, 112 + promptRoom};
    // The root is an empty point in the corner. Moving it shifts box and tail together, while the
    // pop and shrink act on the box alone.
    Object& root = kit::Box(screen, hint.name, {0, 0, 0, 0, Anchor::BottomLeft}).Hidden();
    Object& box =
        hint.tail == Vec2{} ? kit::Panel(root, "kit/bubble", place).object() : kit::Bubble(root, place, hint.tail);
    kit::Picture(box, hint.icon, kit::Mirrored({226, promptRoom / 2, 68, 68}));
    if (hint.waitsForTap) {
        // A waiting box is 150 high, so the prompt is centred at -75 + 15 + 10 = -50 and reaches
        // up to -35. The text keeps its height of 90 but moves up by 19, so it ends at -26.
        AddContinuePrompt(box, kit::Mirrored({-38, -place.height / 2 + kPromptHeight / 2 + 10, 290, kPromptHeight}),
                          21);
    }

    auto& dialog = root.Add<TutorialDialog>();
    dialog.dialogName = hint.name;
    dialog.dialogId = hint.dialogId;
    dialog.txt = kit::Paragraph(box, kit::Mirrored({-38, promptRoom / 2, 440, place.height - 22 - promptRoom}), {}, 25);
    dialog.anim = root.Add<Animator>();
    dialog.anim->State("DialogShow", kit::Pop(box)).State("DialogHide", kit::Shrink(box));
    return dialog;
}

}  // namespace

TutorialOverlay& AddTutorialOverlay(Object& scene) {
    Object& screen = kit::Screen(scene, "Tutorial", layer::Tutorial);
    auto& director = screen.Add<TutorialManager>();
    auto& overlay = screen.Add<TutorialOverlay>();
    overlay.director = director;
    AddPanels(screen, overlay);
    for (const Role& role : kRoles) overlay.speakers[role.type] = AddRole(screen, role);
    for (const Hint& hint : kHints) overlay.dialogs.push_back(AddHint(screen, hint));
    // This is the general box. The script uses it only in the aiming and card lessons, so the
    // lower layer affects no other moment.
    overlay.dialogs.front()->object().Sorted(kFirstLessonLayer);
    AddFingers(screen, overlay);
    return overlay;
}
