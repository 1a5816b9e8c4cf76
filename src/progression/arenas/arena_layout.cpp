/*
 * Builds the arenas dialog: a window with a horizontal pager, one page for each arena from 0 to
 * the cache's last, and a pointer on either side. A page's controller gets its number and
 * training-camp flag first, because the offer and the scenery both read them. The builders then
 * leave references to labels, pictures and animators in the controllers, which fill and play them
 * later. Islands and maps are built in their locked look, grey and under a lock. Animator states
 * are declared here and played by name from the controllers, so a name has to change in both
 * places.
 */
#include "progression/arenas/arena_layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_pager.h"
#include "garage/ammo/ammo_widgets.h"
#include "msg/pass.h"
#include "progression/arenas/arena_page.h"
#include "progression/arenas/dialog_arena.h"
#include "progression/road_layout.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/message_manager.h"

namespace {

constexpr kit::Place kPage{0, 0, 1160, 560};
// Serves both as an arena number and as a page number, which are the same because the pages are
// added from arena 0 on.
constexpr int kStormyArena = 5;
// The light behind each arena's island, from the training camp on. An arena past the end borrows one.
constexpr Color kArenaLights[] = {palette::Cream, palette::Lime,  palette::Yellow, palette::Sky,
                                  palette::Mist,  palette::Lilac, palette::Coral,  palette::Sky};
// Three maps fill the row at full size; more are drawn smaller, so that the row keeps its width.
constexpr kit::Place kMapRow{0, -210, 510, 104};
constexpr float kMapSpacing = 12;
constexpr Vec2 kMapTile{156, 104};
constexpr Vec2 kMapPicture{142, 80};

// Lays three hidden bolts over the island at x -140, 0 and 140, the middle one higher and flipped.
// The flicker lasts 0.7 s, within the 1 s for which Arena5Controller keeps a struck bolt active.
void AddStorm(Object& island, SnapPager& pager) {
    auto& storm = island.Add<Arena5Controller>();
    storm.minDelay = 1.5f;
    storm.maxDelay = 4;
    for (int i = 0; i < Count(storm.strikes); ++i) {
        Image& bolt = kit::Picture(island, "progression/lightning", {(i - 1) * 140.f, i == 1 ? 100.f : 74.f});
        bolt.flipX = i == 1;
        kit::Animate(bolt.object(), Clip(0.7f).Alpha(bolt, {{0, 1}, {0.1f, 0.2f}, {0.16f, 1}, {0.3f, 1}, {0.7f, 0}}));
        storm.strikes[i].thunder = bolt.object().Hidden();
    }
    // Its thunder is not to be heard on the other pages.
    storm.SetEnabled(false);
    // The storm runs only while its own page is the current one; it starts disabled, so it needs a
    // page change to wake it.
    pager.onPageChanged.Add(&storm, [&storm](int page) { storm.SetEnabled(page == kStormyArena); });
}

// Needs page.ArenaId to be set. Leaves the picture and its animator in the page, with the island
// grey and locked until the controller plays another state.
void AddIsland(Object& side, ArenaController& page) {
    // There are eight lights, so arena 8 takes the first one again.
    const Color light = kArenaLights[page.ArenaId % Count(kArenaLights)];
    Object& halo = kit::Box(side, "halo", {0, 26});
    kit::Rays(halo, {0, 0, 600, 600}, light.WithAlpha(0.6f));
    kit::Glow(halo, {0, 0, 520, 400}, light.WithAlpha(0.6f));
    Image& picture = kit::Picture(side, ArenaPicture(page.ArenaId), {0, 12, 483, 299});
    Object& island = picture.object();
    picture.grey = true;
    Object& lock = kit::Picture(island, "icons/lock", {0, 0, 120, 120}).object();
    lock.name = "Lock";
    Object& confetti = AddConfettiBurst(side, {0, 20}, 110, 1000).Hidden();
    Object& news = kit::Badge(side, Tone::Danger, {-150, 130, 200, 48}, msg::ArenaNew).root.Rotated(12);

    // The change from grey to colour, with the halo coming on, at `from` seconds. The light state
    // uses it at 0, the unlock at the moment the lock breaks.
    const auto lit = [&](float from) {
        return Clip(from)
            .Field(picture, &Image::grey, {{0, true}, {from, false}})
            .Active(halo, {{0, false}, {from, true}});
    };
    // The second at which the lock gives way. Colour, halo, confetti, badge and the claim sound
    // all hang on it, while the lock fades until 1.3 s. The whole clip takes 2 s, the same time
    // that UnlockNewArena waits before it turns to the maps; keep the two equal.
    constexpr float kBreak = 1;
    const Clip unlock = Clip(2)
                            .With(kit::Shake(lock, 12), 0.1f)
                            .Scale(lock, {{0.5f, 1}, {0.85f, 0.8f}, {1.3f, 2.4f, Ease::OutQuad}})
                            .Alpha(lock.Require<Image>(), {{kBreak, 1}, {1.3f, 0}})
                            .Active(lock, {{0, true}, {1.3f, false}})
                            .Active(confetti, {{0, false}, {kBreak, true}})
                            .Active(news, {{0, false}, {kBreak, true}})
                            .With(lit(kBreak))
                            .With(kit::Punch(island, 0.18f), kBreak)
                            .With(kit::Pop(halo, 0, 0.5f), kBreak)
                            .With(kit::Pop(news, 0, 0.4f), kBreak)
                            .Event(0.1f, page, [] { OverlapUiSound("gearget"); })
                            .Event(kBreak, page, [] { OverlapUiSound("EpicClaim"); });
    // ShowArena and UnlockNewArena play these states by exactly these spellings. The unlock passes
    // into the light state, so a newly won island goes on bobbing like the others.
    page.ArenaPicture = picture;
    page.arenaPictureAnimator = island.Add<Animator>();
    page.arenaPictureAnimator->State("ArenaThumbLocked")
        .State("ArenaThumbLight", kit::Bob(island, {0, 8}, 3).With(lit(0)))
        .State("ArenaThumbUnlcok", unlock)
        .Then("ArenaThumbUnlcok", "ArenaThumbLight");
    // The halo comes back with the light or the unlock state, the badge with the unlock alone, so
    // only a newly reached arena is marked as new.
    halo.Hidden();
    news.Hidden();
}

// One scale applies to tile, picture and lock, so their proportions hold however many maps share
// the row. The unlock state whitens the frame and shrinks the lock but leaves the picture grey;
// MapIconController::Unlock clears that itself.
MapIconController& AddMapIcon(Object& row, const Sprite& picture, float scale) {
    Image& frame = kit::Tile(row, Tone::Gold, {0, 0, kMapTile.x * scale, kMapTile.y * scale});
    Object& root = frame.object();
    auto& map = root.Add<MapIconController>();
    frame.color = palette::Steel;
    frame.detailScale = 0.7f;
    map.frame = frame;
    map.Icon = kit::Picture(root, picture, {0, 2 * scale, kMapPicture.x * scale, kMapPicture.y * scale});
    map.Icon->grey = true;
    map.LockObject = kit::Picture(root, "icons/lock", {0, 2 * scale, 48 * scale, 48 * scale}).object();
    map.animator = root.Add<Animator>();
    map.animator->State("ArenaMapLocked")
        .State("ArenaMapUnlock", kit::Punch(root, 0.25f)
                                     .With(kit::Shrink(*map.LockObject))
                                     .Tint(frame, {{0.2f, palette::White}})
                                     .Event(0, map, [] { OverlapUiSound("itemShow"); }));
    return map;
}

void AddScenery(Object& root, ArenaController& page) {
    const int arena = page.ArenaId;
    Object& side = kit::Box(root, "scenery", kit::Mirrored({280, 0}));
    AddIsland(side, page);
    // Names are counted from 0 and arenas from 1, so arena 1 asks for name 0. The training camp is
    // arena 0 and would ask for -1, hence its own text.
    const std::string name =
        page.isTutorialArena ? Text(msg::ArenaTrainingCamp) : MessaageManager::GetArenaName(arena - 1);
    kit::Ribbon(side, Tone::Gold, {0, 208, 440, 78}, name);
    if (!page.isTutorialArena)
        kit::Badge(side, Tone::Primary, {0, 258, 150, 36}, MessaageManager::GetArenaNumber(arena));

    // The arena's maps are pictured by the build, one for each that the arenas table lists.
    const auto picture = [arena](int index) { return fmt::format("progression/map_{}_{}", arena, index); };
    // Counts up to the first picture that does not exist, so the numbers must run from 0 without a
    // gap: with 0, 1 and 3 present, two maps are shown.
    int count = 0;
    while (Sprite::Exists(picture(count))) ++count;
    // The width left after the gaps, shared among the tiles and never above full size. Three maps
    // give (510 - 24) / 468, above 1, so they stay at 1; four give (510 - 36) / 624, about 0.76.
    // The max keeps an arena without maps from dividing by zero.
    const float scale = std::min(1.f, (kMapRow.width - kMapSpacing * (count - 1)) / (kMapTile.x * std::max(count, 1)));
    Object& row = kit::Row(side, kMapRow, kMapSpacing);
    for (int index = 0; index < count; ++index) page.maps.push_back(AddMapIcon(row, picture(index), scale));
}

// Returns the empty amount label, whose number the controller writes in Launch.
Label& AddFigure(Object& parent, float x, MessageId caption, const Sprite& icon) {
    Object& well = kit::Panel(parent, "kit/well", kit::Mirrored({x, 208, 260, 116})).object();
    kit::Title(well, {0, 30, 236, 34}, caption, 20).color = palette::Mist;
    return kit::Amount(well, icon, {0, -18, 220, 52}).text;
}

// Builds the half of the page with the figures and the ammo well. The ammo buttons themselves are
// made later by ListAmmo, from the template left here.
void AddOffer(Object& root, ArenaController& page) {
    Object& side = kit::Box(root, "offer", kit::Mirrored({-272, 0}));
    Object& figures = kit::Box(side, "figures");
    page.txtTrophy = AddFigure(figures, 136, msg::ArenaTrophies, "icons/trophy");
    page.txtMetalReward = AddFigure(figures, -136, msg::ArenaDestroyReward, "icons/metal");
    page.btnChestsInfo = kit::SignedButton(figures, "btnChestsInfo", Tone::Gold, ChestPicture(ChestType::WarPack),
                                           msg::ArenaChests, {0, -220, 340, 84});

    Object& well = kit::Panel(side, "kit/well", {0, -12, 532, 296}).object();
    kit::Title(well, {0, 118, 480, 40}, msg::ArenaAmmo, 26).color = palette::Yellow;
    // Has no height yet: ListAmmo sets it once the number of rows is known.
    page.ammoPanel = kit::Box(well, "ammo", {0, -22, 520, 0});
    // The camp lists up to 13 ammo, thus 7 in a row: with gaps of 5 they take 7 * 73 = 511 of the
    // 520 available, where buttons of 96 would take 707. Elsewhere a full single row of five takes
    // 505.
    const float size = page.isTutorialArena ? 68 : 96;
    // Captures the size by value, because the template is run after this function has returned.
    page.arenaAmmoButtonPrefab = [size](Object& button) {
        AddArenaAmmo(button.Anchored(Anchor::Top).Sized(size, size));
    };

    // Nothing is won in the training camp.
    if (!page.isTutorialArena) return;
    // The figures are hidden rather than left out, since Launch adds a click handler to
    // btnChestsInfo on every page, the camp's included.
    figures.Hidden();
    kit::Paragraph(side, {0, 208, 500, 110}, msg::ArenaTrainingStory, 24).color = palette::Mist;
}

// `side` is -1 for left and 1 for right, which puts the pointer's middle 596 from the centre, just
// inside the window's edge at 610.
Button& AddPointer(Object& root, const char* name, const Sprite& sign, float side) {
    Button& pointer = kit::RoundButton(root, name, Tone::Gold, sign, {side * 596, -20, 72, 72});
    kit::Animate(pointer.object(), kit::Pulse(pointer.object(), 0.08f));
    return pointer;
}

}  // namespace

void BuildDialogArena(Object& root) {
    const auto window = kit::Window(root, {1220, 680}, {.title = msg::ArenasTitle, .footer = false, .dark = true});
    auto& dialog = AddDialog<DialogArena>(root, window);
    ScrollView& view = kit::ScrollArea(window.body, kPage, true);
    // The pager sits on the scroll view's own object, where DialogArena looks for the ScrollView
    // when it blocks swiping.
    dialog.arenaScroll = view.object().Add<SnapPager>();
    for (int arena = 0; arena <= SharedInfo::cache.LastArena(); ++arena) {
        auto& page = kit::Box(*view.content, fmt::format("arena{}", arena), kPage).Add<ArenaController>();
        page.ArenaId = arena;
        page.isTutorialArena = arena == 0;
        AddOffer(page.object(), page);
        AddScenery(page.object(), page);
        // Has to follow AddScenery, which sets the ArenaPicture that the bolts are hung on.
        if (arena == kStormyArena) AddStorm(page.ArenaPicture->object(), *dialog.arenaScroll);
        // Added in order of arena, so that an index into the list is the arena's number, as
        // DialogArena::scroll takes it to be.
        dialog.arenaControllers.push_back(page);
    }
    dialog.leftPointer = AddPointer(root, "btnLeft", "kit/left", -1);
    dialog.rightPointer = AddPointer(root, "btnRight", "kit/right", 1);
}
