/*
 * Builds the result screen as a hidden tree of objects, hands the parts to a
 * `BattleResultController` and sets up the clips that play on them. The screen's animator gets two
 * layers that run side by side: one waits for an outcome flag and then sets the sky, the weather
 * and the crown or smoke, the other steps through the pages from the players to the rewards. The
 * controller drives both by setting flags. The page clips reach back into it, to start the header
 * and to change the tanks' sort layer.
 */
#include "battle/flow/result/result_layout.h"

#include "battle/flow/result/header_layout.h"
#include "battle/flow/result/result_screen.h"
#include "battle/flow/result/result_sorting.h"
#include "engine/particles/particle_system.h"
#include "msg/battle_hud.h"
#include "msg/common.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Distance of a stand from the middle; multiplied by the side it gives x = -370 for the player's
// own stand and 370 for the enemy's.
constexpr float kStandX = 370;
// The stands keep the battlefield's sides in every language: the player's own is on the left.
constexpr float kOwnSide = -1;
constexpr float kStandY = -165;
// Seconds into the players' page at which the header's stars and title start.
constexpr float kHeaderMoment = 0.5f;
// Also times the players' page: its button comes up 0.3 s before this, at 1.5 s.
constexpr float kPageSeconds = 1.8f;

// One player's side of the parade ground.
struct Stand {
    // The references point into the scene's tree, so a `Stand` is a handle for use while the
    // screen is being built. The entrance travels with it because both stands' entrances are later
    // merged into one page clip.
    Object& root;
    Object& tank;
    Image& avatar;
    Label& name;
    Object& glory;  // what a winner gets
    Object& smoke;  // and a loser
    Clip entrance;
};

// Stays hidden until the loser's outcome clip switches it on. At 7 puffs a second that live about
// 2 s, some 14 are in the air at once; a puff of size 100 grows from 50 to 150 while it fades out.
Object& AddSmoke(Object& stand) {
    Object& smoke = stand.AddChild("smoke").At(0, 130).Hidden();
    smoke.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/smoke",
                                               .rate = 7,
                                               .loop = true,
                                               .lifetime = {1.6f, 2.4f},
                                               .speed = {50, 90},
                                               .size = {70, 110},
                                               .spin = {-30, 30},
                                               .shape = EmitterShape::Box,
                                               .extent = {120, 20},
                                               .spread = 30,
                                               .startColors = {palette::Ink, palette::Night},
                                               .sizeOverLife = {0.5f, 1.5f},
                                               .alphaOverLife = {0.8f, 0.5f, 0}});
    return smoke;
}

// `outward` is -1 for the left stand and 1 for the right one, whose tank faces left.
Stand AddStand(Object& screen, float outward, Tone tone) {
    Object& root = kit::Box(screen, outward < 0 ? "friend" : "enemy", {kStandX * outward, kStandY});
    Object& glory = kit::Box(root, "glory").Hidden();
    kit::Rays(glory, {0, 110, 560, 560});
    Object& smoke = AddSmoke(root);
    root.AddChild("stand").Add<Image>(Sprite("result/stand"));
    Object& tank = root.AddChild("tank");
    // The picture faces right: the left stand gets an x scale of 0.88, the right one -0.88, which
    // mirrors the tank so that the two face each other.
    tank.scale = {-0.88f * outward, 0.88f};

    Object& plate = kit::Tile(root, tone, {0, -136, 340, 72}).object();
    // The avatar sits at the plate's outer end and the name is shifted inwards to make room, so
    // both offsets change sign with the side.
    Image& avatar = kit::Picture(plate, {}, {146 * outward, 8, 104, 104});
    Label& name = kit::Title(plate, {-34 * outward, 3, 236, 56}, {}, 29);
    Object& crown = kit::Picture(glory, "icons/crown", {146 * outward, -62, 68, 68}).object().Rotated(-10 * outward);
    // Order 1 lies below the shade's 10, so the crown is dimmed with the rest of the stand when
    // the rewards come up.
    crown.Sorted(result_sorting::kLayer, 1);

    // The tank comes in from its own side of the screen, and the name plate pops up at 0.7 s,
    // shortly before the tank has arrived.
    const Clip entrance = kit::SlideIn(tank, {560 * outward, 0}, 0.9f).With(kit::Pop(plate), 0.7f);
    return {root, tank, avatar, name, glory, smoke, entrance};
}

// Gives both kinds of weather the same emitter, a wide flat box near the top edge, whatever loop,
// shape or extent the caller has put in. It starts hidden; an outcome clip switches it on.
Object& AddWeather(Object& screen, std::string name, ParticleSettings falling) {
    falling.loop = true;
    falling.shape = EmitterShape::Box;
    falling.extent = {1500, 10};
    Object& weather = screen.AddChild(std::move(name)).At(0, 410).Hidden();
    weather.Add<ParticleSystem>(std::move(falling));
    return weather;
}

// The sky, the weather and who gets the crown.
void AnimateOutcomes(Animator& animator, Image& ground, const Stand& own, const Stand& enemy) {
    Object& confetti = AddWeather(animator.object(), "confetti",
                                  {.sprite = "fx/confetti",
                                   .rate = 26,
                                   .lifetime = 4.5f,
                                   .speed = {130, 240},
                                   .size = {12, 22},
                                   .spin = {-320, 320},
                                   .direction = 270,
                                   .spread = 40,
                                   .startColors = {palette::Yellow, palette::Coral, palette::Lime, palette::Lilac}});
    Object& rain = AddWeather(animator.object(), "rain",
                              {.sprite = "fx/streak",
                               .rate = 70,
                               .lifetime = 0.9f,
                               .speed = {800, 1000},
                               .size = {40, 70},
                               .direction = 260,
                               .spread = 0,
                               .startColors = {palette::Mist.WithAlpha(0.4f)},
                               .alignToVelocity = true});

    // The layer rests here until one of the three flags is set. No transition leads back, so the
    // first outcome stands.
    AnimatorLayer& outcomes = animator.AddLayer().State("Undecided");
    // The flag's name doubles as the state's name, and it must match what the controller's
    // `ShowOutcome` sets. The sky changes at once, while the props wait until 0.9 s, when the
    // tanks have driven in.
    const auto addOutcome = [&](const std::string& flag, const Sprite& sky, std::vector<Object*> props) {
        Clip clip = Clip(1).Picture(ground, {{0, sky}});
        for (Object* prop : props) clip.Active(prop, {{0, false}, {0.9f, true}});
        outcomes.State(flag, clip).Transition("Undecided", flag, {when::Is(flag)});
    };
    addOutcome("Win", "result/ground_victory", {&own.glory, &enemy.smoke, &confetti});
    addOutcome("Lose", "result/ground_defeat", {&enemy.glory, &own.smoke, &rain});
    // A draw has no props: neither crown nor smoke nor weather, just its own sky.
    addOutcome("Draw", "result/ground_draw", {});
}

// Returns the empty large label, which `ShowRewards` later fills with the number; the caption is
// finished here.
Label& AddPrize(Object& card, const Sprite& icon, MessageId caption) {
    kit::Glow(card, {0, 34, 200, 200}, palette::White.WithAlpha(0.45f));
    kit::Picture(card, icon, {0, 34, 128, 116});
    kit::Title(card, {0, 104, 180, 34}, caption, 22).color = palette::Mist;
    return kit::Title(card, {0, -74, 180, 70}, {}, 48);
}

// Puts one prize per chest type on the same spot, of which `ShowRewards` leaves the matching one
// active. The loop has to start at 0 and leave no type out, because the position in `objChests` is
// taken to be the value of the type.
void AddChests(Object& card, BattleResultController& result) {
    for (int type = 0; type <= static_cast<int>(ChestType::PassChest4); ++type) {
        Object& prize = kit::Box(card, "chest" + std::to_string(type), {0, 36});
        const bool won = type != static_cast<int>(ChestType::NONE);
        if (won) kit::Rays(prize, {0, 0, 360, 360});
        Image& chest = kit::Picture(prize, ChestPicture(static_cast<ChestType>(type)), {0, 0, 234, 208});
        if (won) kit::Animate(chest.object(), kit::Bob(chest.object()));
        // Having won no chest is shown too, as a darkened picture without rays or bobbing.
        if (!won) chest.color = palette::Ink.WithAlpha(0.55f);
        result.objChests.emplace_back(prize);
    }
    result.txtChestName = kit::Title(card, {0, -108, 270, 52}, {}, 30);
    result.txtChestName->color = palette::Yellow;
}

// Gives the page's entrance.
Clip AddRewardsPage(Object& front, BattleResultController& result) {
    Object& page = kit::Box(front, "rewards", {0, -66}).Hidden();
    // The trophies are won or lost by the tank beneath them.
    Object& trophies = kit::Panel(page, "kit/night", {286 * kOwnSide, 0, 220, 260}).object();
    Object& metal = kit::Panel(page, "kit/night", {-286 * kOwnSide, 0, 220, 260}).object();
    Object& chest = kit::Panel(page, "kit/night", {0, 0, 304, 316}).object();
    result.txtTrophy = AddPrize(trophies, "icons/trophy", msg::Trophies);
    result.txtMetal = AddPrize(metal, "goods/metal_1", msg::Metal);
    AddChests(chest, result);
    result.btnExit = kit::Button(page, "btnExit", Tone::Confirm, msg::ResultToBase, {0, -240, 304, 84});

    Clip entrance = Clip(kPageSeconds).Active(page, {{0, true}});
    float moment = 0.2f;
    // The pieces come one after another, at 0.2, 0.55, 0.9 and 1.25 s, all within the page's 1.8
    // s. Each is switched off at 0, or it would be seen at full size before its pop.
    for (Object* piece : {&trophies, &metal, &chest, &result.btnExit->object()}) {
        entrance.Active(piece, {{0, false}, {moment, true}})
            .With(kit::Pop(*piece, 0, 0.35f), moment)
            .Event(moment, result, [] { OverlapUiSound("itemShow"); });
        moment += 0.35f;
    }
    return entrance;
}

// Takes the two entrances by value, because it adds the button, the header's start and the sort
// layer to them before they become states.
void AnimatePages(BattleResultController& result, Clip players, Clip rewards) {
    const auto startHeader = &BattleResultController::_StartHeaderAnimation_;
    Object& skip = result.btnSkip->object();
    players.Active(skip, {{0, false}, {kPageSeconds - 0.3f, true}})
        .With(kit::Pop(skip), kPageSeconds - 0.3f)
        .Event(kHeaderMoment, result, startHeader);
    // The button has done its work once the rewards open. The sort layer changes in the same
    // moment, and the controller's `FrameStep` then moves the tanks behind the shade.
    rewards.Active(skip, {{0, false}})
        .Field(result, &BattleResultController::sortLayerName, {{0, result_sorting::kTanksBehind}});

    // A "Shown" state holds the last pose of its page, so a tap can jump there. `PlayersShown`
    // starts the header again, since a jump before 0.5 s would miss the event in the clip.
    // `Result` leads out of both player states, so one press during the entrance passes through
    // `PlayersShown` and on to the rewards.
    result.animator->AddLayer()
        .State("Closed")
        .State("Players", players)
        .State("PlayersShown", players.LastPose().Event(0, result, startHeader))
        .State("Rewards", rewards)
        .State("RewardsShown", rewards.LastPose())
        .Transition("Closed", "Players", {when::Is("Init")})
        .Transition("Players", "PlayersShown", {when::Is("SKipMenu")})
        .Transition("Players", "PlayersShown", {when::Is("Result")})
        .Transition("PlayersShown", "Rewards", {when::Is("Result")})
        .Transition("Rewards", "RewardsShown", {when::Is("SkipResult")});
}

}  // namespace

// The ground is made first, then the stands, the shade and the front, and the clips come last
// because they refer to the finished objects. The screen stays hidden until `ShowResult`.
BattleResultController& AddResultScreen(Object& root) {
    Object& screen = kit::Screen(root, "result", result_sorting::kLayer).Hidden();
    auto& result = screen.Add<BattleResultController>();
    result.animator = screen.Add<Animator>();
    auto& ground = kit::Page(screen, "btnBack").Add<Image>();
    // The full-page picture is also the back button, so a tap that hits no other button ends up in
    // `BtnBack_Click`.
    ground.takesTaps = true;
    result.btnBack = ground.object().Add<Button>();

    const Stand own = AddStand(screen, kOwnSide, Tone::Primary);
    const Stand enemy = AddStand(screen, -kOwnSide, Tone::Danger);
    result.MyTankPoses = {own.tank};
    result.imgFriendAvatar1 = own.avatar;
    result.txtFriendName1 = own.name;
    result.EnemyTankPoses = {enemy.tank};
    result.imgEnemyAvatar1 = enemy.avatar;
    result.txtEnemyName1 = enemy.name;
    AnimateOutcomes(*result.animator, ground, own, enemy);

    auto& shade = kit::Page(screen, "shade").Hidden().Add<Image>(palette::Ink);
    shade.object().sorting = result_sorting::kShade;
    Object& front = kit::Page(screen, "front");
    // Order 20 keeps the header and the buttons above the shade at 10 and above the tanks, which
    // reach 16 at most.
    front.sorting = result_sorting::kFront;
    result.headerAnimator = AddResultHeader(front);
    result.btnSkip = kit::Button(front, "btnSkip", Tone::Gold, msg::Continue, {0, -302, 250, 84});

    // Both stands enter together while the screen fades in. With the rewards, the shade darkens
    // from 0 to 0.6 within 0.3 s.
    AnimatePages(result, kit::FadeIn(screen, 0.3f).With(own.entrance).With(enemy.entrance),
                 AddRewardsPage(front, result).Active(shade, {{0, true}}).Alpha(shade, {{0, 0}, {0.3f, 0.6f}}));
    return result;
}
