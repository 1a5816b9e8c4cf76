/*
 * Builds the objects for the skin switcher, the reveal, the shop tiles and the purchase dialog,
 * and hands their parts to the components that run them. Names, prices and posters are left blank
 * here and filled in by those components. The animator names are shared with them as plain
 * strings: "Loaded", "Available" and "Claimed" are set by the tiles, "Show", "Skip" and "Hide" by
 * SkinDisplayer. Renaming one here means renaming it there too.
 */
#include "garage/skins/skin_layout.h"

#include "engine/particles/particle_system.h"
#include "garage/skins/dialog_buy_skin.h"
#include "garage/skins/skin_reveal.h"
#include "garage/skins/skin_switcher.h"
#include "garage/skins/skin_tiles.h"
#include "garage/tanks/stage_layout.h"
#include "garage/tanks/tank_changer.h"
#include "msg/common.h"
#include "msg/garage.h"
#include "ui/dialogs/dialog_layout.h"

namespace {

// A clip of no length with one key at 0, so the change happens at once.
Clip Showing(Object& object, bool shown) {
    return Clip(0).Active(object, {{0, shown}});
}

// Each pose sets both objects, the off pose first and the on pose second. Exactly one of the pair
// shows, and nothing is left over from the other pose.
void FollowBool(Animator& animator, const std::string& name, Object& whileOff, Object& whileOn) {
    animator.Toggle(name, Showing(whileOff, true).With(Showing(whileOn, false)),
                    Showing(whileOff, false).With(Showing(whileOn, true)));
}

// Gives the part of the tile that shows only while there is an offer.
Object& DressTile(SkinTile& tile, Button& button, Vec2 size) {
    Object& face = kit::FaceOf(button);
    // The backing is larger than the poster, so a rim shows round it: a 530 by 300 poster gets 542
    // by 318.
    kit::Tile(face, Tone::Special, {0, -3, size.x + 12, size.y + 18});
    Object& loading = kit::Spinner(face, {0, 0, 64, 64});
    Object& loaded = kit::Page(face, "loaded").Hidden();
    Object& empty = kit::Title(loaded, {0, 0, size.x - 40, 50}, msg::ComingSoon, 30).object();
    Object& offer = kit::Box(loaded, "offer", {0, 0, size.x, size.y});
    Object& window = kit::Page(offer, "poster");
    // The mask rounds the poster's corners. The labels hang on the offer and not on this window,
    // so it does not clip them.
    window.Add<Mask>("kit/rounded");
    tile.tankImage = kit::Panel(window, {}, {0, 0, size.x, size.y});
    tile.txtSkinName = kit::Title(offer, {0, -28, size.x - 40, 42, Anchor::Top}, {}, 28);
    tile.txtTankName =
        kit::Title(offer, kit::Mirrored({-92, 32, 160, 36, Anchor::BottomRight}), {}, 22, kit::Align::Start);
    tile.txtTankName->color = palette::Yellow;

    // The price and the claimed badge share one place, because only one of them shows at a time.
    const kit::Place corner = kit::Mirrored({84, 32, 144, 44, Anchor::BottomLeft});
    const auto price = kit::Counter(offer, "icons/gem", corner);
    tile.txtPrice = price.text;
    Object& claimed = kit::Badge(offer, Tone::Confirm, corner, msg::Claimed).root;

    tile.button = button;
    tile.animator = button.object().AddChild("states").Add<Animator>();
    // The flags are set only when an offer is filled in, its poster arrives or it is claimed. They
    // must outlast the tile being switched off and on, or it would come back with its spinner.
    tile.animator->keepStateWhenInactive = true;
    // The three choices are nested. Loaded picks the spinner or the page, Available picks "coming
    // soon" or the offer inside that page, and Claimed picks the price or the badge inside the
    // offer. Claimed therefore has no visible effect until the other two are true.
    FollowBool(*tile.animator, "Loaded", loading, loaded);
    FollowBool(*tile.animator, "Available", empty, offer);
    FollowBool(*tile.animator, "Claimed", price.root, claimed);
    return offer;
}

// Returns the whole row, so that the dialog can switch its icon and words on and off together.
Object& AddChange(Object& list, const Sprite& icon, MessageId words) {
    Object& row = kit::Panel(list, "kit/well", {0, 0, 260, 52}).object();
    kit::Picture(row, icon, kit::Mirrored({100, 0, 40, 40}));
    kit::Title(row, kit::Mirrored({-24, 0, 188, 40}), words, 21, kit::Align::Start);
    return row;
}

// The root starts hidden; SkinDisplayer::Show activates it and _Exit hides it again.
void BuildSkinDisplayer(Object& root) {
    Canvas::Make(root.Sorted(layer::Reveal).Hidden());
    auto& reveal = root.Add<SkinDisplayer>();
    const RevealStage stage = AddRevealStage(root, {0, -130}, 1.45f, palette::Lilac);
    reveal.btnBackground = stage.background;
    reveal.spawnPosition = stage.stand;
    reveal.DisplayerStartPs = stage.confetti;

    // The heading and the names each have a box of their own, so that everything in one pops as a
    // unit.
    Object& heading = kit::Box(root, "heading", {0, 310});
    kit::Title(heading, {0, 0, 800, 80}, msg::NewSkin, 54).color = palette::Yellow;
    Object& names = kit::Box(root, "names", {0, -250});
    reveal.txtSkinNames = {kit::Ribbon(names, Tone::Special, {0, 0, 560, 92})};
    reveal.txtTankName = kit::Title(names, {0, -58, 500, 40}, {}, 28);

    constexpr float kUnveil = 0.9f;
    Clip show = stage.Opening(kUnveil, "fanfareWin");
    // The stand stays at scale 0 until 0.9 seconds, when the confetti starts, and reaches full
    // size at 1.35. The heading pops at 1.2 and the names at 1.5.
    show.Scale(stage.stand, {{0, 0}, {kUnveil, 0}, {kUnveil + 0.45f, 1, Ease::OutBack}})
        .With(kit::Pop(heading), kUnveil + 0.3f)
        .With(kit::Pop(names), kUnveil + 0.6f)
        .Event(kUnveil, reveal, &SkinDisplayer::PlayDisplayerStartPs);
    // Holds the final pose of Show, so a skipped reveal looks the same as one played to its end.
    // Both ways lead through this state, which makes it the one place that has to enable the exit.
    const Clip shown = Clip(0.1f).With(show.LastPose()).Event(0, reveal, &SkinDisplayer::_EnableExit);
    reveal.animator = root.Add<Animator>();
    reveal.animator->State("Show", show)
        .State("Shown", shown)
        .State("Hide", kit::FadeOut(root, 0.25f).Event(0.24f, reveal, &SkinDisplayer::_Exit))
        .Then("Show", "Shown")
        .Transition("Show", "Shown", {when::Is("Skip")})
        .Transition("Shown", "Hide", {when::Is("Hide")});
}

}  // namespace

// Starts hidden. TankSkinSwitcher::Refresh shows it once a tank turns out to have skins.
TankSkinSwitcher& AddSkinSwitcher(Object& parent, kit::Place place, TankChanger& displayer) {
    Object& root = kit::Box(parent, "skinSwitcher", place).Hidden();
    auto& switcher = root.Add<TankSkinSwitcher>();
    kit::Panel(root, "kit/well", {0, 0, 210, 40});
    switcher.btnPrev = kit::RoundButton(root, "btnPrevSkin", Tone::Special, "kit/left", {-102, 0, 56, 56});
    switcher.btnNext = kit::RoundButton(root, "btnNextSkin", Tone::Special, "kit/right", {102, 0, 56, 56});
    // With kDots at 5 this runs from -2 to 2, giving sizes 14, 20, 26, 20, 14 at x -54 to 54. The
    // circles are stored in that order, which _Refresh relies on to put the current look in the
    // middle. kDots must stay odd, since an even count would make one circle too many.
    for (int dot = -TankSkinSwitcher::kDots / 2; dot <= TankSkinSwitcher::kDots / 2; ++dot) {
        const float size = 26.f - 6 * std::abs(dot);
        const Sprite bead = kit::Surface("round", dot == 0 ? Tone::Gold : Tone::Neutral);
        switcher.circles.emplace_back(kit::Picture(root, bead, {27.f * dot, 0, size, size}).object());
    }
    displayer.ShowSkinSwitcher = true;
    switcher.Initial(displayer);
    return switcher;
}

SkinDisplayer& AddSkinDisplayer(Object& scene) {
    Object& root = scene.AddChild("SkinDisplayer");
    BuildSkinDisplayer(root);
    return root.Require<SkinDisplayer>();
}

NewSkinButton& AddNewSkinButton(Object& parent, std::string name, kit::Place place) {
    Button& button = kit::BareButton(parent, std::move(name), place);
    auto& tile = button.object().Add<NewSkinButton>();
    Object& offer = DressTile(tile, button, {place.width, place.height});
    // Hung on the offer, so a tile that says "coming soon" has no "new" badge.
    kit::Badge(offer, Tone::Danger, {40, -4, 92, 36, Anchor::TopLeft}, msg::New).root.Rotated(10);
    return tile;
}

WeeklySkinButton& AddWeeklySkinButton(Object& parent, std::string name, kit::Place place) {
    Button& button = kit::BareButton(parent, std::move(name), place);
    auto& tile = button.object().Add<WeeklySkinButton>();
    Object& offer = DressTile(tile, button, {place.width, place.height});
    // Also part of the offer. WeeklySkinButton switches it separately, since an offer may have no
    // discount.
    const auto discount = kit::Badge(offer, Tone::Danger, {52, 0, 124, 36, Anchor::TopLeft});
    tile.objDiscount = discount.root.Rotated(10);
    tile.txtDiscountValue = discount.text;
    return tile;
}

void BuildDialogBuySkin(Object& root) {
    const auto window = kit::Window(root, {900, 570}, {.tone = Tone::Special, .dark = true});
    auto& dialog = root.Add<DialogBuySkin>();
    dialog.CloseButton = window.close;
    // The window's own title serves as the skin's name, so Initial writes straight into it.
    dialog.txtSkinName = window.title;
    dialog.transformSkinLocation = AddPodium(window.body, {kit::Mirrored(140), -105}, 0.92f, palette::Lilac);
    dialog.txtTankName = kit::Title(window.body, kit::Mirrored({-275, 158, 260, 44}), {}, 30);
    dialog.txtTankName->color = palette::Yellow;

    // Five rows of 52 with four gaps of 8 take 292 of the 300 in height; a sixth would not fit.
    Object& list = kit::Column(window.body, kit::Mirrored({-275, -25, 260, 300}), 8);
    dialog.objChangeColor = AddChange(list, "icons/edit", msg::SkinChangesColor);
    dialog.objChangeAnimation = AddChange(list, "icons/speed", msg::SkinChangesAnimation);
    dialog.objChangeModel = AddChange(list, "icons/shield", msg::SkinChangesModel);
    dialog.objChangeVFX = AddChange(list, "icons/star", msg::SkinChangesEffects);
    dialog.objChangeSFX = AddChange(list, "icons/sound", msg::SkinChangesSounds);

    const auto buy = kit::PriceButton(window.footer, "btnBuy", Tone::Confirm, "icons/gem", {0, 0, 240, 72});
    dialog.btnBuy = buy.button;
    dialog.txtPrice = buy.amount;
}
