/*
 * Builds the versus screen as a hidden tree and joins its movements in one clip. Each half adds
 * its cloth and player card, keeps in its Side the widgets to be filled in later, and returns its
 * own movement; the clash adds the emblem in the middle and returns its movement too. Both are
 * timed from the same moments: the halves meet at 0.4 s, part at 3.1 s and are away at 3.55 s.
 */
#include "battle/flow/hud/players/medal_row_layout.h"
#include "battle/flow/hud/players/panels_layout.h"
#include "battle/flow/hud/versus_screen.h"
#include "engine/particles/particle_system.h"
#include "msg/battle_hud.h"
#include "ui/kit/kit.h"

namespace {

using Side = StartBattleCanvas1vs1::Side;

constexpr float kShowSeconds = StartBattleCanvas1vs1::kShowSeconds;
constexpr float kClashMoment = 0.4f;
// The halves part just before the health bars behind them fill up.
constexpr float kPartingMoment = 3.1f;
constexpr float kPartingSeconds = 0.45f;

// Only the emitter's place and heading depend on the side: the left one sits at -420 and sends its
// streaks at 180 degrees, the right one at 420 and 0.
void AddSpeedLines(Object& half, float outward) {
    half.AddChild("speedLines")
        .At(420 * outward, 0)
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/streak",
                                              .rate = 16,
                                              .loop = true,
                                              .lifetime = 0.4f,
                                              .speed = {400, 600},
                                              .size = {120, 240},
                                              .shape = EmitterShape::Box,
                                              .extent = {400, 620},
                                              .direction = outward > 0 ? 0.f : 180.f,
                                              .spread = 0,
                                              .alphaOverLife = {0, 0.35f, 0},
                                              .alignToVelocity = true,
                                              .space = ParticleSpace::Local});
}

// Gives the side's entrance and exit. `outward` is -1 for the left half and 1 for the right one.
Clip AddSide(Object& screen, Side& side, float outward) {
    Object& half = kit::Box(screen, outward < 0 ? "left" : "right");
    // At 770 wide and 295 off centre, the left cloth spans -680 to 90 and the right one -90 to
    // 680, so they overlap by 180 when closed.
    Image& cloth = kit::Panel(half, "versus/half_blue", {295 * outward, 0, 770, 768});
    // Flipping both ways turns the right cloth by half a circle, so one picture serves both
    // halves.
    cloth.flipX = cloth.flipY = outward > 0;
    cloth.takesTaps = true;
    AddSpeedLines(half, outward);

    Object& player = kit::Box(half, "player", {385 * outward, 0});
    Image& frame = kit::Tile(player, Tone::Primary, {0, 150, 232, 240});
    side.avatar = kit::Picture(frame.object(), {}, {0, 4, 204, 204});
    side.txtName = kit::Ribbon(player, Tone::Primary, {0, -8, 440, 88});
    // The label lies inside the ribbon, and it is the ribbon's picture that has to change colour.
    Object& ribbon = *side.txtName->object().parent();
    const auto trophies = kit::Counter(player, "icons/trophy", {6, -90, 190, 52});
    side.txtTrophy = trophies.text;
    Image& clan = kit::Panel(player, kit::Surface("tag", Tone::Primary), {14, -168, 300, 48});
    side.txtClanName = kit::Title(clan.object(), {16, 0, 230, 44}, {}, 23);
    side.imgClan = kit::Picture(clan.object(), {}, {-146, 0, 70, 80});
    Object& shelf = kit::Box(player, "shelf", {0, -262});
    side.medals = AddMedalRow(shelf, {0, 0, 48, 56});
    // The order must match `redSprites` (half, tile, ribbon, tag), since the two arrays are paired
    // by index.
    side.coloured = {cloth, frame, ribbon.Require<Image>(), clan};

    const Vec2 away{860 * outward, 0};
    Clip clip = Clip(kShowSeconds)
                    .Offset(half, {{0, away},
                                   {kClashMoment, {}, Ease::InCubic},
                                   {kPartingMoment, {}},
                                   {kPartingMoment + kPartingSeconds, away, Ease::InCubic}});
    // This comes on top of the half's own movement: the player starts 60 further out, is in place
    // at the clash, then drifts 20 towards the middle until the halves part.
    clip.Offset(player, {{0, {60 * outward, 0}}, {kClashMoment, {}}, {kPartingMoment, {-20 * outward, 0}}});
    float delay = kClashMoment;
    // The delay grows before it is used, so trophies, clan and medals pop at 0.55, 0.70 and 0.85
    // s.
    for (Object* piece : {&trophies.root, &clan.object(), &shelf}) clip.With(kit::Pop(*piece), delay += 0.15f);
    return clip;
}

Clip AddClash(Object& screen) {
    Object& bolt = kit::Picture(screen, "versus/bolt", {0, 0, 260, 800}).object();
    Object& emblem = kit::Box(screen, "emblem");
    kit::Rays(emblem, {0, 0, 520, 520});
    kit::Picture(emblem, "versus/emblem", {0, 0, 320, 320});
    Label& letters = kit::Title(emblem, {0, 4, 134, 120}, msg::Versus, 76);
    letters.color = palette::Yellow;
    kit::Animate(letters.object(), kit::Pulse(letters.object(), 0.08f, 0.6f));
    // The burst has its own delay instead of a key in the clip, so it has to repeat the emblem's
    // landing time, 0.4 + 0.2 = 0.6 s.
    screen.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                                                   .bursts = {{0, 60}},
                                                                   .delay = kClashMoment + 0.2f,
                                                                   .lifetime = {0.5f, 1.1f},
                                                                   .speed = {300, 1100},
                                                                   .size = {24, 56},
                                                                   .gravity = {0, -300},
                                                                   .drag = 2,
                                                                   .startColors = {palette::Yellow, palette::White}});
    auto& flash = kit::Page(screen, "flash").Add<Image>(palette::White);

    const float landed = kClashMoment + 0.2f;
    const float gone = kPartingMoment + 0.25f;
    // The keys at 0 keep the flash, bolt and emblem hidden until the clash. The emblem appears at
    // three times its size, shrinks to 0.9 by 0.6 s and springs to 1 by 0.8 s; from 3.1 to 3.35 s
    // it shrinks to nothing while the halves part.
    return Clip(kShowSeconds)
        .Active(flash, {{0, false}, {kClashMoment, true}, {kClashMoment + 0.3f, false}})
        .Alpha(flash, {{kClashMoment, 0.8f}, {kClashMoment + 0.3f, 0}})
        .Active(bolt, {{0, false}, {kClashMoment, true}, {kPartingMoment + 0.1f, false}})
        .Active(emblem, {{0, false}, {kClashMoment, true}, {gone, false}})
        .Scale(emblem, {{kClashMoment, 3},
                        {landed, 0.9f, Ease::InQuad},
                        {landed + 0.2f, 1, Ease::OutBack},
                        {kPartingMoment, 1},
                        {gone, 0, Ease::InBack}});
}

}  // namespace

StartBattleCanvas1vs1& AddVersusScreen(Object& root) {
    Object& screen = kit::Screen(root, "versus", layer::Screen + 50).Hidden();
    auto& versus = screen.Add<StartBattleCanvas1vs1>();
    versus.redSprites = {Sprite("versus/half_red"), kit::Surface("tile", Tone::Danger),
                         kit::Surface("ribbon", Tone::Danger), kit::Surface("tag", Tone::Danger)};
    Clip show;
    show.With(AddSide(screen, versus.left, -1));
    show.With(AddSide(screen, versus.right, 1));
    // `Show` plays this state by name, so the two strings must stay equal.
    screen.Add<Animator>().State("StartBattle1vs1", show.With(AddClash(screen)));
    return versus;
}
