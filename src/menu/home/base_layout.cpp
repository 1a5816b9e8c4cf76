/*
 * Builds the home base page: the landscape with its moving clouds and birds, the buildings, and
 * the stand for the player's tank. A tappable building starts as a plot with a
 * `LevelUpController`; helpers then hang drawings, wheels, a storage bubble or a countdown on it
 * and register them with that controller, which later shows, hides or speeds them up. The finished
 * views are handed to the menu's `UIController`. The stage tables also serve the still and
 * animated building pictures used outside the page.
 */
#include "menu/home/base_layout.h"

#include <span>

#include "battle/field/scenery/shapes.h"
#include "engine/core/lists.h"
#include "engine/particles/particle_system.h"
#include "garage/skins/skin_layout.h"
#include "garage/skins/skin_switcher.h"
#include "garage/tanks/tank_changer.h"
#include "menu/building.h"
#include "menu/home/building_view.h"
#include "menu/main/menu_controller.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "ui/kit/kit.h"

namespace {

// Far beyond the tables, so that a building never vanishes when the server adds levels.
constexpr int kLevelsDrawn = 256;

// The levels at which a building gets its next drawing, "menu/<name>_<stage>". Before the first it is a building site.
struct Growth {
    const char* name;
    // In ascending order, since the stage is found by binary search and a stage ends where the
    // next one begins.
    std::span<const int> stages;
};
constexpr int kCollectorStages[] = {1, 3, 6, 10, 16, 24, 34, 46};
constexpr int kMillStages[] = {1, 3, 6, 10, 15, 22};
constexpr int kGarageStages[] = {1};
constexpr Growth kCollector{"collector", kCollectorStages};
constexpr Growth kMill{"mill", kMillStages};
constexpr Growth kGarage{"garage", kGarageStages};
// Offsets from the point the building stands on. The home base and `AddBuildingPicture` share
// them, so a change moves the wheel in both.
constexpr Vec2 kWindingWheel{-38, 176};
constexpr Vec2 kMillGear{-66, 62};

// A drawing with its pivot on a point.
Object& Put(Object& parent, const Sprite& sprite, Vec2 at = {}) {
    return parent.AddChild().At(at).Add<Image>(sprite).object();
}

int StageAt(const Growth& growth, int level) {
    // Counts the stages whose first level has been reached. A collector of level 5 has passed 1
    // and 3 but not 6, so it is at stage 2; level 0 gives stage 0, the building site.
    return static_cast<int>(std::ranges::upper_bound(growth.stages, level) - growth.stages.begin());
}

Sprite StagePicture(const Growth& growth, int stage) {
    // Stage numbers in the picture names start at 1, so a growth needs one drawing per entry in
    // its list: adding a ninth level to the collector's list calls for "menu/collector_9". The
    // site picture is shared by all growths.
    return stage == 0 ? Sprite("menu/site") : Sprite(fmt::format("menu/{}_{}", growth.name, stage));
}

void AddSmoke(Object& parent, Vec2 at, float size) {
    parent.AddChild("smoke").At(at).Add<ParticleSystem>(ParticleSettings{.sprite = "fx/smoke",
                                                                         .rate = 2.4f,
                                                                         .loop = true,
                                                                         .lifetime = {2.2f, 3},
                                                                         .speed = {30, 40},
                                                                         .size = size,
                                                                         .rotation = {0, 360},
                                                                         .spread = 16,
                                                                         .gravity = {9, 0},
                                                                         .sizeOverLife = {0.4f, 1.1f, 1.6f},
                                                                         .alphaOverLife = {0.9f, 0.6f, 0},
                                                                         .space = ParticleSpace::Local});
}

void AddFlag(Object& parent, Vec2 at, Color color, float period) {
    Object& cloth = Put(parent, "menu/flag", at);
    cloth.Require<Image>().color = color;
    // The cloth gets narrower and a little taller and then recovers, while it sways with the same
    // period, so both motions close together when the clip loops.
    kit::Animate(cloth, Clip(period)
                            .ScaleXY(cloth, {{0, {1, 1}},
                                             {period / 2, {0.78f, 1.08f}, Ease::InOutSine},
                                             {period, {1, 1}, Ease::InOutSine}})
                            .With(kit::Sway(cloth, 5, period))
                            .Loop());
}

// Crosses the sky from left to right for ever, starting part of the way.
void Drift(Object& flier, float y, float seconds, float start) {
    constexpr float kReach = 860;
    // The time left until the right edge. For a start of 0.2 and 190 seconds, the flier sets out
    // at x = -516, reaches 860 after 152 seconds, jumps to -860 through the two keys that share
    // that time, and needs the other 38 seconds to get back to -516. Both legs run at the same
    // speed, about 9 units a second, so the loop shows no seam.
    const float wrap = seconds * (1 - start);
    const Vec2 from{Lerp(-kReach, kReach, start), y};
    kit::Animate(
        flier,
        Clip(seconds).Position(flier, {{0, from}, {wrap, {kReach, y}}, {wrap, {-kReach, y}}, {seconds, from}}).Loop());
}

void AddLandscape(Object& page) {
    kit::Panel(page, "menu_land/landscape", {0, 0, page.Size().x, page.Size().y});
    // The clouds drift by a few pixels a second, so they are drawn on whole pixels and painted again only once they
    // have moved by one.
    const auto cloud = [&page](float scale) -> Object& {
        Object& cloud = Put(page, "menu/cloud").Scaled(scale);
        cloud.Add<WholePixels>();
        return cloud;
    };
    Drift(cloud(1), 270, 190, 0.2f);
    Drift(cloud(0.6f), 215, 260, 0.52f);
    Drift(cloud(0.85f), 290, 220, 0.72f);

    // The flock drifts as one object and the birds keep their places inside it, so flapping and
    // flight do not disturb each other.
    Object& flock = page.AddChild("birds");
    Drift(flock, 235, 42, 0.56f);
    float beat = 0.5f;
    for (const Vec2 at : {Vec2{0, 0}, Vec2{-38, 20}, Vec2{-52, -14}}) {
        Object& bird = Put(flock, "menu/bird", at);
        // Gives the three birds beats of 0.56, 0.62 and 0.68 seconds, so that they do not flap in
        // step.
        beat += 0.06f;
        // The negative height turns the wings over at the middle of the beat.
        kit::Animate(bird, Clip(beat).ScaleXY(bird, {{0, {1, 1}}, {beat / 2, {1, -0.4f}}, {beat, {1, 1}}}).Loop());
    }
}

void AddNamePlate(Object& parent, MessageId name, Vec2 at, Tone tone = Tone::Dark) {
    kit::Badge(parent, tone, {at.x, at.y, 132, 32}, name);
}

// A building that the player can tap, with the object that its pieces stand on.
struct Plot {
    LevelUpController& view;
    Object& ground;
};

// Makes the tappable root of a building, with its dust, its upgrade animation and its controller.
// Pieces belong on the returned ground and not on the root, because only the ground is scaled by
// the animation.
Plot AddPlot(Object& page, const char* name, Vec2 foot, Vec2 size) {
    // `foot` is the middle of the lower edge, while the box is placed by its centre: a foot at y =
    // 185 with a height of 200 puts the centre at 285.
    Object& root = kit::Box(page, name, OnScreen(foot.x, foot.y + size.y / 2, size.x, size.y));
    root.Add<TapArea>();
    // Anchored to the bottom, so that the building springs up from its foot when the ground is
    // scaled.
    Object& ground = root.AddChild("ground").Anchored(Anchor::Bottom);
    auto& dust = root.AddChild("dust").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/smoke",
                                                                            .bursts = {{0, 22}},
                                                                            .lifetime = {0.5f, 1},
                                                                            .speed = {80, 260},
                                                                            .size = {70, 120},
                                                                            .drag = 2,
                                                                            .startColors = {palette::Cream},
                                                                            .space = ParticleSpace::Local,
                                                                            .playOnStart = false});
    // Squashes the building wide and flat and lets it bounce to full size. The dust bursts at the
    // very start; it does not play on its own when the page opens.
    const Clip rise =
        Clip(0.8f).ScaleXY(ground, {{0, {1.2f, 0.2f}}, {0.8f, {1, 1}, Ease::OutElastic}}).Event(0, dust, [&dust] {
            dust.Play();
        });
    // `LevelUpController::HideUpdateComplete` plays this state by name, so the two strings must
    // stay equal. Afterwards the animator falls back to "Idle".
    root.Add<Animator>().State("Idle").State("UpgradeBuilding", rise).Then("UpgradeBuilding", "Idle");
    return {root.Add<LevelUpController>(), ground};
}

// Shows a piece from level `first` up to, but not including, level `end`.
Object& ShownAtLevels(const Plot& plot, Object& piece, int first, int end = kLevelsDrawn) {
    auto& part = piece.Add<LevelupPartController>();
    // The first `first` entries become false and the rest up to `end` true. With 3 and 6 the list
    // is false for levels 0 to 2 and true for 3 to 5; `ReDraw` hides the piece at any level past
    // the list. `end` must not be below `first`, or the resize would cut the list short.
    part.showLevels.assign(first, false);
    part.showLevels.resize(end, true);
    plot.view.parts.emplace_back(part);
    return piece;
}

// Gives the holder of whatever the building has once it stands.
Object& AddStages(const Plot& plot, const Growth& growth) {
    // Runs once more than there are stages, because stage 0 is the building site, shown at level 0
    // only. The ranges meet without gap or overlap, so one drawing is visible at a time, and the
    // last stage stays up to `kLevelsDrawn`.
    for (int stage = 0; stage <= Count(growth.stages); ++stage) {
        ShownAtLevels(plot, Put(plot.ground, StagePicture(growth, stage)), stage == 0 ? 0 : growth.stages[stage - 1],
                      stage < Count(growth.stages) ? growth.stages[stage] : kLevelsDrawn);
    }
    // Wheels, smoke and the storage bubble go in here, so they stay hidden together while the
    // building is still a site.
    return ShownAtLevels(plot, plot.ground.AddChild("works"), 1);
}

void AddWheel(const Plot& plot, Object& works, const Sprite& sprite, Vec2 at, float period) {
    Object& wheel = Put(works, sprite, at);
    // Registered with the view so that `ShowBoost` can turn the wheel faster by changing the
    // animator's speed.
    plot.view.boostAnimators.emplace_back(kit::Animate(wheel, kit::Spin(wheel, period)));
}

// The bubble over a producing building, which fills up with its metal.
void AddStorage(const Plot& plot, Object& works, Vec2 at) {
    Object& bubble = kit::Box(works, "storage", {at.x, at.y, 88, 96});
    // The bubble has a tap area of its own, apart from the one that covers the whole plot.
    bubble.Add<TapArea>();
    // The bobbing happens on this inner object, so the bubble's tap area stays where it is.
    Object& floating = bubble.AddChild("floating");
    kit::Animate(floating, kit::Bob(floating, {0, 4}));
    // Stays hidden until `SetCollector` reports a full storage.
    plot.view.collectorLight = kit::Rays(floating, {0, 0, 190, 190}).object().Hidden();
    Put(floating, "menu/bubble");
    Image& fill = kit::Picture(floating, "menu/bubble_fill");
    fill.fill = Image::Fill::FromBottom;
    fill.fillAmount = 0;
    // Setting `CollectorFill` is also what marks the view as a producing building: `SetCollector`
    // and `Collect` do nothing without it.
    plot.view.CollectorFill = fill.object().Add<WaveController>();
    kit::Picture(floating, "icons/metal", {0, 2, 50, 50});

    const auto boost = kit::Counter(works, "icons/boost_collector", {0, 14, 200, 34});
    plot.view.txtBoostTime = boost.text;
    // Hidden from the start, because `ShowBoost` is called only when the boost state changes.
    plot.view.boostObjects.emplace_back(boost.root.Hidden());
}

// Builds the hidden upgrade countdown over a building. `UpdateTime::Show` makes it visible and
// starts the clock for its text, while the animation here fills the bar and ends the countdown.
UpdateTime& AddCountdown(const Plot& plot) {
    // The moment of hiding, a tenth of a second after the bar is full, so that the full bar can be
    // seen. The clip below lasts another tenth, which keeps the event inside it.
    constexpr float kSeconds = UpdateTime::kSeconds + 0.1f;
    Object& root = kit::Box(plot.view.object(), "countdown", {0, 20, 0, 0, Anchor::Top}).Hidden();
    const auto bar = kit::Bar(root, Tone::Confirm, {0, 0, 190, 36});
    Object& hammer = Put(root, "menu/hammer", {40, -90});
    // The hammer takes 0.38 seconds for the swing from 60 to -20 degrees and 0.12 seconds to
    // return.
    kit::Animate(hammer, Clip(0.5f).Rotation(hammer, {{0, 60}, {0.38f, -20, Ease::OutQuad}, {0.5f, 60}}).Loop());

    auto& countdown = root.Add<UpdateTime>();
    countdown.txtTimer = bar.text;
    kit::Animate(root, Clip(kSeconds + 0.1f)
                           .Field(bar.fill, &Image::fillAmount, {{0, 0}, {UpdateTime::kSeconds, 1}})
                           .Event(kSeconds, countdown, &UpdateTime::_HideEvent));
    return countdown;
}

void AddCollector(Object& page, UIController& menu) {
    const Plot plot = AddPlot(page, "MetalCollector", {140, 185}, {230, 200});
    Object& works = AddStages(plot, kCollector);
    AddWheel(plot, works, "menu/winding_wheel", kWindingWheel, 5);
    AddStorage(plot, works, {30, 260});
    menu.MetalCollector = plot.view;
    menu.metalMineUpdateTime = AddCountdown(plot);
}

void AddIronMill(Object& page, UIController& menu) {
    const Plot plot = AddPlot(page, "IronMill", {1000, 190}, {240, 200});
    Object& works = AddStages(plot, kMill);
    AddSmoke(works, {76, 208}, 54);
    AddWheel(plot, works, "menu/gear", kMillGear, 6);
    AddStorage(plot, works, {-30, 250});
    // Unlike the collector and the garage, the mill gets no countdown here.
    menu.IronMill = plot.view;
}

void AddGarage(Object& page, UIController& menu) {
    const Plot plot = AddPlot(page, "TankShop", {395, 228}, {256, 190});
    // The garage has a single stage, so it is a site at level 0 and looks the same from level 1
    // on. It has no storage, which leaves `CollectorFill` unset.
    Object& works = AddStages(plot, kGarage);
    AddFlag(works, {108, 196}, palette::Orange, 1.3f);
    AddNamePlate(works, msg::Garage, {0, -12});
    menu.TankShop = plot.view;
    menu.tankShopUpdateTime = AddCountdown(plot);
}

Button& AddBuildingButton(Object& page, const char* name, const Sprite& picture, kit::Place place) {
    Button& button = kit::BareButton(page, name, place);
    // The picture hangs on the button's face, as do the name plates and flags added later, so they
    // belong to the same object.
    Put(kit::FaceOf(button), picture).Anchored(Anchor::Bottom).At(0, 20);
    return button;
}

void AddHillside(Object& page, UIController& menu) {
    menu.btnTrain = AddBuildingButton(page, "btnTrain", "menu/range", OnScreen(370, 520, 170, 120));
    AddNamePlate(kit::FaceOf(*menu.btnTrain), msg::MenuFiringRange, {0, -52});

    menu.btnClan = AddBuildingButton(page, "btnClan", "menu/clan_hall", OnScreen(610, 535, 220, 200));
    Object& hall = kit::FaceOf(*menu.btnClan);
    // The two flags have different periods, so they do not wave in unison.
    AddFlag(hall, {-78, 90}, palette::Coral, 1.1f);
    AddFlag(hall, {82, 90}, palette::Sky, 1.25f);
    AddNamePlate(hall, msg::Clan, {0, -90}, Tone::Special);

    // The café is a plot for its tap area and view only. Its pieces stand directly on the ground
    // without `ShownAtLevels`, so they do not depend on a level.
    const Plot cafe = AddPlot(page, "CoffeeShop", {830, 452}, {150, 120});
    Put(cafe.ground, "menu/cafe");
    AddSmoke(cafe.ground, {-4, 138}, 20);
    AddNamePlate(cafe.ground, msg::MenuCafe, {0, -12});
    menu.CoffeeShop = cafe.view;
}

void AddTank(Object& page, UIController& menu) {
    Object& stand = kit::Box(page, "TankDisplayer", OnScreen(690, 192)).Scaled(0.84f);
    kit::Box(stand, "tank", {0, 110, 340, 220}).Add<TapArea>();
    menu.TankDisplayer = stand.Add<TankChanger>();
    // The switcher works on the tank changer, so `TankDisplayer` has to be set before this call.
    AddSkinSwitcher(page, OnScreen(690, 182), *menu.TankDisplayer).object().Scaled(0.8f);
}

}  // namespace

void AddHomeBase(Object& page, UIController& menu) {
    // The landscape spans the whole page and goes in before the things that stand on it.
    AddLandscape(page);
    AddHillside(page, menu);
    AddGarage(page, menu);
    AddCollector(page, menu);
    AddIronMill(page, menu);
    AddTank(page, menu);
}

// Picks the drawing once, from the building's level at the time of the call; nothing here follows
// later level changes.
void AddBuildingPicture(Object& parent, const Building& building) {
    const bool isMill = building.Name() == Building::kIronMill;
    const Growth& growth = isMill ? kMill : kCollector;
    const int stage = StageAt(growth, building.Level);
    Put(parent, StagePicture(growth, stage));
    // A building site has no wheel.
    if (stage == 0) return;
    Object& wheel = isMill ? Put(parent, "menu/gear", kMillGear) : Put(parent, "menu/winding_wheel", kWindingWheel);
    kit::Animate(wheel, kit::Spin(wheel, 5));
}

Sprite CollectorPicture(int level) {
    return StagePicture(kCollector, StageAt(kCollector, level));
}

Sprite MillPicture(int level) {
    return StagePicture(kMill, StageAt(kMill, level));
}
