/*
 * Builds the battle's notices and the objects around them: the damage number, the notice of a
 * card's cost, the music, the phase banners and the HUD's hider. Each builder creates the objects,
 * gives them their clips and stores them in the component that will drive them. The names of
 * states and triggers used here are the contract with those components, so they must change on
 * both sides together.
 */
#include "battle/flow/hud/notices_layout.h"

#include "battle/field/layers.h"
#include "battle/flow/hud/battle_music.h"
#include "battle/flow/hud/damage_number.h"
#include "battle/flow/hud/hud_hider.h"
#include "battle/flow/hud/phase_banner.h"
#include "battle/flow/hud/restore_card_damage.h"
#include "engine/core/random.h"
#include "msg/field.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kBannerY = 150;
constexpr float kBannerSeconds = 1.3f;

// Plays whenever the object is switched on, and switches it off again.
void ShowOnce(Object& object, Clip clip) {
    // The event has to be added before the clip is moved into the animation. It fires at the
    // clip's very end, which leaves the object ready to be switched on for the next showing.
    clip.Event(clip.length(), object, [&object] { object.SetActive(false); });
    kit::Animate(object, std::move(clip));
}

// The band unfolds from zero height in 0.15 seconds, stays open until 1.1 and folds up by 1.3. It
// shares its height on the screen and its duration with the banners, so that both appear and
// vanish as one.
Object& AddBar(Object& parent) {
    Object& bar = kit::Box(parent, "objBar", {0, kBannerY});
    kit::Picture(bar, "controls/band");
    ShowOnce(
        bar,
        Clip(kBannerSeconds)
            .ScaleXY(bar, {{0, {1, 0}}, {0.15f, {1, 1}, Ease::OutQuad}, {1.1f, {1, 1}}, {kBannerSeconds, {1, 0}}}));
    return bar;
}

// Sweeps in along the reading direction, lingers, and sweeps out.
Object& AddBanner(Object& parent, std::string name, MessageId words, const Sprite& icon, Color color) {
    Object& banner = kit::Box(parent, std::move(name), {0, kBannerY});
    const auto sign = kit::Amount(banner, icon, {0, 0, 560, 72}, words);
    sign.text.color = color;
    // Between 0.25 and 1 second the sign drifts slowly from `near` to `-near`, 32 units in all, so
    // it never stands quite still. It is out and transparent at 1.25, just before the object is
    // switched off at 1.3.
    const Vec2 far{kit::Mirrored(420), 0};
    const Vec2 near{kit::Mirrored(16), 0};
    ShowOnce(banner,
             Clip(kBannerSeconds)
                 .Offset(sign.root, {{0, far}, {0.25f, near, Ease::OutCubic}, {1, -near}, {1.25f, -far, Ease::InCubic}})
                 .Alpha(sign.root, {{0, 0}, {0.15f, 1}, {1.05f, 1}, {1.25f, 0}}));
    return banner;
}

// A caption has no closing event, unlike a banner: it stays until GameModeDisplayer switches to
// the other one.
Object& AddCaption(Object& parent, std::string name, MessageId words, Tone tone) {
    Object& caption = kit::Badge(parent, tone, {0, -122, 120, 32, Anchor::Top}, words).root;
    caption.name = std::move(name);
    kit::Animate(caption, kit::Pop(caption));
    return caption;
}

}  // namespace

// The label starts without words; the component writes `value` into it when it launches.
void BuildDamageNumber(Object& root) {
    root.name = "damageNumber";
    root.Sorted(layer::DamageNumbers).Add<textmmeshtest>().txtmesh = kit::Title(root, {}, {}, 26);
}

RestoreCardDamage& AddRestoreCardDamage(Object& root) {
    Object& notice = root.AddChild("restoreCardDamage").Sorted(layer::DamageNumbers).Hidden();
    // The sign starts at scale 0, so nothing is seen if the notice is active before "Show" is
    // triggered. The clip then brings it to full size in 0.35 seconds while it rises, and fades it
    // from 1.8 to 2.2.
    Object& sign = notice.AddChild("sign").Scaled(0);
    kit::Glow(sign, {0, 0, 150, 150}, palette::Coral);
    kit::Picture(sign, "icons/cards", {0, 10, 58, 58});

    auto& cost = notice.Add<RestoreCardDamage>();
    cost.txtDamage = kit::Title(sign, {0, -32, 110, 44}, {}, 30);
    cost.txtDamage->color = palette::Coral;
    cost.animator = notice.Add<Animator>();
    cost.animator->State("Unseen").Triggered(
        "Show", Clip(2.2f)
                    .Position(sign, {{0, {0, 40}}, {0.5f, {0, 150}, Ease::OutCubic}, {2.2f, {0, 175}}})
                    .Scale(sign, {{0, 0}, {0.35f, 1, Ease::OutBack}})
                    .Alpha(sign, {{1.8f, 1}, {2.2f, 0}}));
    return cost;
}

BattleMusicController& AddBattleMusic(Object& root) {
    auto& source = root.AddChild("Music").Add<AudioSource>();
    // The upper bound is exclusive, so this is an even choice between the two tunes.
    source.clip = Random::Range(0, 2) == 0 ? "musicBattle1" : "musicBattle2";
    source.group = AudioGroup::Music;
    source.loop = true;
    auto& music = source.object().Add<BattleMusicController>();
    music.Victory = "musicVictory";
    music.Defeat = "musicDefeat";
    return music;
}

// All seven pieces are still active when this returns, and GameModeDisplayer::Setup switches them
// off. It goes through every one of these references, so none may be left unset.
GameModeDisplayer& AddPhaseBanner(Object& canvas) {
    Object& root = kit::Page(canvas, "gameModeDisplayer");
    auto& displayer = root.Add<GameModeDisplayer>();
    displayer.txtModeMove = AddCaption(root, "txtModeMove", msg::MovePhase, Tone::Primary);
    displayer.txtModeTarget = AddCaption(root, "txtModeTarget", msg::TargetPhase, Tone::Danger);
    displayer.objBar = AddBar(root);
    displayer.objStart = AddBanner(root, "objStart", msg::BannerStart, "icons/swords", palette::Yellow);
    displayer.objMove = AddBanner(root, "objMove", msg::BannerMove, "icons/fuel", palette::Sky);
    displayer.objTarget = AddBanner(root, "objTarget", msg::BannerTarget, "tankfx/sight", palette::White);
    displayer.objLastChance = AddBanner(root, "objLastChance", msg::BannerLastChance, "icons/warning", palette::Coral);
    return displayer;
}

BattleCanvasController& AddHudHider(Object& canvas, Object& top, Object& bottom) {
    auto& hider = canvas.Add<BattleCanvasController>();
    hider.TopCanvas = top;
    hider.ButtomCanvas = bottom;
    // HideAll looks for the animator on the canvas itself, so one that is already there is shared.
    // The states get a layer of their own, apart from whatever else that animator plays, and rest
    // in the empty "CanvasShown" until asked.
    Animator& animator = canvas.Get<Animator>() ? canvas.Require<Animator>() : canvas.Add<Animator>();
    animator.AddLayer().State("CanvasShown").State("CanvasHide", kit::FadeOut(canvas, 0.4f));
    return hider;
}
