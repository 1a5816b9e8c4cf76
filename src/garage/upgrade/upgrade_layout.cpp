/*
 * Builds the object trees for the tank upgrade dialog, its discount box and the full-screen
 * level-up reveal, along with stat bars, fact boxes and struck-out prices that other garage
 * layouts use too. Building a part also stores a reference to it in the controller, such as
 * DialogUpgradeTank or TankUpdater, so the controller can fill labels created empty here. The
 * reveal also gets its timing here: one "Show" clip is assembled from the stage's opening, the
 * level badges and three figure rows, and a "Hide" clip ends by calling Close.
 */
#include "garage/upgrade/upgrade_layout.h"

#include "engine/particles/particle_system.h"
#include "garage/tanks/stage_layout.h"
#include "garage/upgrade/dialog_upgrade_tank.h"
#include "garage/upgrade/tank_reveal.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/garage.h"
#include "ui/dialogs/dialog_layout.h"

namespace {

// In seconds from the start of the "Show" clip. The tank enters 0.35 s before it, the bar is full
// 0.2 s before it and the figure rows follow from 0.4 s after it, so a change here moves all of
// them together. It has to stay well above 0.35, or the entry would fall before the clip begins.
constexpr float kLanding = 1.0f;  // when the tank hits the podium

// The icon and both amounts sit in one "price" box, and only the box's place is mirrored. The
// amount and the metal icon therefore keep their order in every language while the group changes
// sides.
void AddPriceButton(DialogUpgradeTank& dialog, Object& footer) {
    dialog.OkButton = kit::Button(footer, "btnUpgradeTank", Tone::Confirm, {}, {0, 0, 340, 80});
    Object& face = kit::FaceOf(*dialog.OkButton);
    kit::Title(face, kit::Mirrored({84, 3, 140, 50}), msg::UpgradeTank, 28);
    Object& price = kit::Box(face, "price", kit::Mirrored({-74, 3}));
    kit::Picture(price, "icons/metal", {52, 0, 48, 48});
    dialog.txtmpvalue = kit::Title(price, {-28, 0, 104, 40}, {}, 28);
    dialog.txtmpVAlueOld = AddOldPrice(price, {-28, -16, 70, 26}, 18);
}

// Badge and question button hang under objDiscount, so switching that single object shows or hides
// both.
void AddDiscount(DialogUpgradeTank& dialog, Object& footer) {
    dialog.objDiscount = kit::Box(footer, "discount", {0, 0, 210, 60});
    dialog.txtDiscount = kit::Badge(*dialog.objDiscount, Tone::Danger, kit::Mirrored({26, 0, 156, 44})).text;
    dialog.btnDiscountInfo = kit::RoundButton(*dialog.objDiscount, "btnDiscountInfo", Tone::Primary, "kit/question",
                                              kit::Mirrored({-80, 0, 46, 46}));
}

// A row of the reveal, which slides in and counts at `start`.
FigureCounter& AddFigure(Object& screen, Clip& show, int index, const Sprite& icon, MessageId caption) {
    // Rows are 122 apart and 110 high, which leaves a gap of 12: their centres are at 90, -32 and
    // -154 for index 0, 1 and 2.
    Object& row = kit::Panel(screen, "kit/night", kit::Mirrored({-385, 90.f - 122 * index, 480, 110})).object();
    kit::Picture(row, icon, kit::Mirrored({188, 0, 76, 76}));
    kit::Title(row, kit::Mirrored({-40, 30, 350, 34}), caption, 23, kit::Align::Start).color = palette::Sky;

    // Reads from left to right as old value, plus sign, gain, arrow picture and total. Only the
    // box is mirrored, so the sum keeps its order in languages that flip the rest of the row.
    Object& sum = kit::Box(row, "sum", kit::Mirrored({-44, -16}));
    auto& counter = row.Add<FigureCounter>();
    counter.txtValue = kit::Title(sum, {-132, 0, 90, 44}, {}, 27);
    kit::Title(sum, {-72, 0, 30, 44}, "+", 27).color = palette::Lime;
    counter.txtPlus = kit::Title(sum, {-22, 0, 70, 44}, {}, 27);
    counter.txtPlus->color = palette::Lime;
    kit::Picture(sum, "kit/right", {36, 0, 28, 28});
    counter.txtSum = kit::Title(sum, {118, 0, 124, 54}, {}, 38);
    counter.txtSum->color = palette::Yellow;

    // Gives 1.4, 2.1 and 2.8 s for the three rows. A row's clip lasts 0.9 s, so the next one
    // slides in while the last 0.2 s of the previous total is still counting, and the whole show
    // ends at about 3.7 s.
    const float start = kLanding + 0.4f + 0.7f * index;
    // Key times count from the row's own start. The first row fills its gain from 1.6 to 1.95 s
    // and then its total until 2.3 s; the total begins exactly where the gain stops.
    show.With(Clip(0.9f)
                  .With(kit::SlideIn(row, {kit::Mirrored(-600), 0}))
                  .Field(counter, &FigureCounter::fill, {{0.2f, 0}, {0.55f, 1}})
                  .Field(counter, &FigureCounter::totalFill, {{0.55f, 0}, {0.9f, 1}}),
              start);
    return counter;
}

void AddLevels(TankUpdater& reveal, Object& screen, Clip& show) {
    Object& levels = kit::Box(screen, "levels", kit::Mirrored({-385, 205}));
    reveal.txtTankLevel = kit::Badge(levels, Tone::Neutral, kit::Mirrored({150, 0, 160, 50})).text;
    // The quarter turn changes sign along with the mirrored places, so the icon keeps pointing the
    // same way relative to the two badges.
    kit::Picture(levels, "icons/upgrade", kit::Mirrored({24, 0, 56, 56})).object().Rotated(kit::Mirrored(90));
    const auto next = kit::Badge(levels, Tone::Gold, kit::Mirrored({-128, 0, 210, 66}));
    reveal.txtNextTankLevel = next.text;
    show.With(kit::Pop(next.root), kLanding);
}

// The controller sits on the root, while everything visible and the animator sit on the child
// screen. The parts are made first and the clips last, because the clips refer to the controller,
// the confetti and the rows.
void BuildTankUpdater(Object& root) {
    root.name = "TankUpdater";
    auto& reveal = root.Add<TankUpdater>();
    Object& screen = kit::Screen(root, "TankReveal", layer::Reveal);
    const RevealStage stage = AddRevealStage(screen, {kit::Mirrored(270), -130}, 1.25f, palette::Yellow);
    reveal.btnBackGround = stage.background;
    reveal.tankInstantiateLocation = stage.stand;
    reveal.txtTankName = kit::Ribbon(screen, Tone::Gold, {0, 316, 560, 92});
    reveal.resourceBar = AddUpgradeBar(screen, kit::Mirrored({270, -262, 340, 42}));

    // Opening supplies the stage's own part of the clip. AddLevels and AddFigure add to this same
    // object, so it is handed to the animator only after they have all run.
    Clip show = stage.Opening(kLanding, "upgrade");
    AddLevels(reveal, screen, show);
    reveal.health = AddFigure(screen, show, 0, "icons/health", msg::Health);
    reveal.damage = AddFigure(screen, show, 1, "icons/damage", msg::Damage);
    reveal.power = AddFigure(screen, show, 2, "icons/speed", msg::TankEnginePower);
    // The bar fills from 0.1 to 0.8 s, the tank enters at 0.65 s, and confetti and EnableClick
    // come at 1 s. Clicks are thus enabled while the figure rows are still to come.
    show.Field(reveal, &TankUpdater::resBarFill, {{0.1f, 0}, {kLanding - 0.2f, 1}})
        .Event(kLanding - 0.35f, reveal, &TankUpdater::_EnterTank)
        .Event(kLanding, stage.confetti, &ParticleSystem::Play)
        .Event(kLanding, reveal, &TankUpdater::EnableClick);

    // The tank starts to go at once and the screen's fade begins at 0.25 s. Close is called at
    // 0.46 s, just inside the clip's half second, when the fade is almost over.
    Clip hide(0.5f);
    hide.With(kit::FadeOut(screen), 0.25f)
        .Event(0, reveal, &TankUpdater::_FadeoutTank)
        .Event(0.46f, reveal, &TankUpdater::Close);
    reveal.animator = screen.Add<Animator>();
    reveal.animator->Triggered("Show", show).Triggered("Hide", hide);
}

}  // namespace

TankStatBars AddTankStatBars(Object& parent, kit::Place place) {
    Object& sheet = kit::Box(parent, "stats", place);
    const auto add = [&](int index, const Sprite& icon, MessageId caption, Tone tone) -> TwoPartBarController& {
        // Four rows are centred on the sheet. With a height of 272 a row takes 68, so they lie at
        // 102, 34, -34 and -102.
        Object& row = kit::Box(sheet, "stat", {0, place.height / 4 * (1.5f - index)});
        // The icon touches the sheet's edge and the bar takes the rest less a gap of 8. In a sheet
        // 440 wide the icon spans 174 to 220 and the bar -220 to 166, before mirroring.
        kit::Picture(row, icon, kit::Mirrored({place.width / 2 - 23, -3, 46, 46}));
        kit::Title(row, kit::Mirrored({-27, 19, place.width - 62, 28}), caption, 18, kit::Align::Start);
        auto& bar = AddTwoPartBar(row, tone, kit::Mirrored({-27, -11, place.width - 54, 34}));
        bar.txtValue->size = bar.txtIncreament->size = 23;
        return bar;
    };
    // These fill TankStatBars by position, so their order must match its fields. Braced values are
    // evaluated from left to right, which also creates the rows from top to bottom.
    return {add(0, "icons/health", msg::Health, Tone::Danger), add(1, "icons/damage", msg::Damage, Tone::Gold),
            add(2, "icons/fuel", msg::TankFuel, Tone::Primary),
            add(3, "icons/speed", msg::TankEnginePower, Tone::Special)};
}

// Returns the number's label, which lies inside the hollow. A caller that needs the hollow itself
// has to fetch it from the parent, as BuildDialogTankUpgrade does.
Label& AddTankFact(Object& parent, kit::Place place, const char* icon, MessageId caption) {
    Object& hollow = kit::Panel(parent, "kit/well", place).object();
    kit::Title(hollow, {0, 17, place.width - 16, 26}, caption, 16).color = palette::Mist;
    return kit::Amount(hollow, icon, {0, -12, place.width - 16, 32}).text;
}

Label& AddOldPrice(Object& parent, kit::Place place, float size) {
    Label& price = kit::Title(parent, place, {}, size);
    price.color = palette::Mist;
    // The stroke is a child of the label, so it moves and disappears with the price. Its length
    // comes from the place and not from the text: a place 70 wide gets a stroke of 58.
    kit::Box(price.object(), "strike", {0, 0, place.width - 12, 2.5f}).Rotated(8).Add<Image>(palette::Red);
    return price;
}

void AddTankUpdater(Object& scene) {
    if (!TankUpdater::instance) Instantiate(BuildTankUpdater, scene);
}

void BuildDialogTankUpgrade(Object& root) {
    const auto window = kit::Window(root, {900, 590}, {.dark = true});
    auto& dialog = AddDialog<DialogUpgradeTank>(root, window);

    Object& portrait = kit::Panel(window.body, "kit/well", kit::Mirrored({240, 4, 350, 368})).object();
    kit::Rays(portrait, {0, 20, 290, 290}, palette::Sky.WithAlpha(0.45f));
    dialog.imgIcon = kit::Picture(portrait, {}, {0, 26, 300, 210});
    dialog.txtTankType = kit::Badge(portrait, Tone::Special, {0, 152, 170, 38}).text;
    dialog.txtTankLevel = kit::Title(portrait, {0, -102, 300, 44}, {}, 30);
    dialog.upgradeBar = AddUpgradeBar(portrait, {0, -148, 280, 38});
    dialog.upgradeBar->limitValue = false;

    dialog.bars = AddTankStatBars(window.body, kit::Mirrored({-186, 52, 440, 272}));
    // Three facts of 144 and two gaps of 9 make exactly 450, so a fourth fact needs new widths.
    Object& facts = kit::Row(window.body, kit::Mirrored({-186, -142, 450, 72}), 9);
    dialog.txtDeck = AddTankFact(facts, {0, 0, 144, 72}, "icons/cards", msg::TankDeckSlots);
    dialog.txtPayload = AddTankFact(facts, {0, 0, 144, 72}, "icons/weight", msg::TankPayload);
    dialog.txtXP = AddTankFact(facts, {0, 0, 144, 72}, "icons/xp", msg::TankUpgradeReward);
    // Takes the hollow that was added last, so this has to come straight after the XP fact and
    // before anything else joins the row.
    dialog.objReward = facts.children().back();

    AddPriceButton(dialog, window.footer);
    AddDiscount(dialog, window.footer);
    // The caption is fixed, so the dialog keeps the badge's root to show or hide and has no need
    // of its label.
    dialog.objMaxLevel = kit::Badge(window.footer, Tone::Gold, {0, 0, 280, 56}, msg::MaxLevel).root;
}

// A plain Dialog is enough, since the text is fixed and nothing has to be filled in later.
void BuildDialogBoxTankUpgradeDiscount(Object& root) {
    kit::HangingBox(root, {440, 150}, 24);
    root.Add<Dialog>();
    kit::Paragraph(root, {0, 0, 400, 120}, msg::CatchUpDiscount);
}
