/*
 * Builds the quests window and connects its parts to the `DialogQuest` component.
 * `BuildDialogQuest` makes the frame and the dialog first, because the other builders store their
 * references in it. The chest follows, since it returns the coin icon that the quest rows and the
 * daily gifts need as the target of their flying coins. The achievements page comes last and
 * starts hidden, in step with the daily tab being selected. Positions passed through `Mirrored`
 * follow the reading direction.
 */
#include "progression/quests/quest_layout.h"

#include "engine/core/lists.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/menu.h"
#include "msg/quests.h"
#include "progression/quests/achievements.h"
#include "progression/quests/daily_gift_button.h"
#include "progression/quests/dialog_quest.h"
#include "progression/quests/quest_button.h"
#include "progression/quests/row_layouts.h"
#include "ui/characters/character_layout.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/widgets/tab_button.h"

using kit::Align;
using kit::Mirrored;

namespace {

constexpr Vec2 kWindowSize{1140, 676};
constexpr float kWindowDrop = 40;  // leaves the counters that the rewards fly to in view
constexpr float kListX = 176;
constexpr kit::Place kAlcove{-368, 0, 336, 552};

void AddTabs(DialogQuest& dialog, Object& root) {
    dialog.tabDailyQuests =
        kit::Tab(root, "tabDailyQuests", msg::DailyQuests, Mirrored({160, -41, 304, 58, Anchor::Top}));
    dialog.tabAchivements =
        kit::Tab(root, "tabAchivements", msg::Achievements, Mirrored({-160, -41, 304, 58, Anchor::Top}));
    // Must agree with the pages: `panelDailyQuests` is built visible and `panelAchivements`
    // hidden.
    dialog.tabDailyQuests->value = true;
    const auto badge = kit::Badge(dialog.tabAchivements->object(), Tone::Danger, Mirrored({-140, 20, 38, 38}));
    // Hidden from the start, so the badge shows nothing until the dialog has a count for it.
    dialog.AchivementNotification = badge.root.Hidden();
    dialog.AchivementNotificationText = badge.text;
}

// Builds the three states of the chest: waiting for data, filling, and ready to open. It reads
// `btnOpenChest`, so the button has to exist before this is called.
void AnimateCoinChest(DialogQuest& dialog, Object& alcove, Object& contents, Object& meter, Object& chest,
                      Object& rays) {
    Object& button = dialog.btnOpenChest->object();
    Object& spinner = kit::Spinner(alcove, {0, 20, 72, 72});
    // Both looks set the same properties, so moving between them in either direction leaves
    // nothing of the other behind. With `full` true the button and rays show and the meter hides.
    // The rotation key puts the chest upright again in case a shake was cut short.
    const auto look = [&](bool full) {
        return Clip()
            .Active(spinner, {{0, false}})
            .Active(contents, {{0, true}})
            .Active(meter, {{0, !full}})
            .Active(button, {{0, full}})
            .Active(rays, {{0, full}})
            .Rotation(chest, {{0, 0}});
    };
    auto& animator = alcove.Add<Animator>();
    // Keeps the state while the alcove is inactive, as when its page is hidden, so the chest need
    // not be set up again on return.
    animator.keepStateWhenInactive = true;
    // This state has no clip, so the spinner stays visible and the contents stay hidden as they
    // were built. No transition leads back here; "Initialed" is what lets the animator leave.
    animator.State("Waiting")
        .State(DialogQuest::kShowBar, look(false))
        .State(DialogQuest::kShowButton, look(true)
                                             .With(kit::Pop(button))
                                             .With(kit::Shake(chest))
                                             .Event(0, dialog, &DialogQuest::_PlayChestReady_SFX))
        .Transition(kAnyState, DialogQuest::kShowBar, {when::Is("Initialed"), when::Not("Full")})
        .Transition(kAnyState, DialogQuest::kShowButton, {when::Is("Initialed"), when::Is("Full")});
    dialog.chestBarDisplayerAnimator = animator;
}

// Gives the place that coins fly to.
Object& AddCoinChest(DialogQuest& dialog, Object& page) {
    Object& alcove = kit::Picture(page, "quests/vault", Mirrored(kAlcove)).object();
    Object& contents = kit::Page(alcove, "coinChest").Hidden();
    Object& rays = kit::Rays(contents, {0, 24, 320, 320}).object();
    Object& chest = kit::Box(contents, "chest", {0, 12});
    kit::Animate(chest, kit::Bob(chest, {0, 7}, 2.2f));
    // Every icon is stacked at the same spot and hidden, so the dialog has to show the one that
    // matches the chest type.
    for (int type = 1; type <= static_cast<int>(ChestType::MissionPack); ++type) {
        dialog.chestIcons.emplace_back(
            kit::Picture(chest, ChestPicture(ChestType(type)), {0, 0, 210, 200}).object().Hidden());
    }
    dialog.txtChestName = kit::Ribbon(contents, Tone::Danger, {0, 216, 320, 62});

    Object& meter = kit::Box(contents, "meter", {0, -190});
    dialog.coinChestBar = AddUpgradeBar(meter, {16, 0, 250, 40}, false);
    Object& coin = kit::Picture(meter, "icons/coin", {-116, 0, 58, 58}).object();
    kit::Paragraph(meter, {0, -50, 250, 52}, msg::CoinChestHint, 17).color = palette::Mist;
    dialog.btnOpenChest = kit::Button(contents, "btnOpenChest", Tone::Gold, msg::OpenCoinChest, {0, -214, 250, 78});
    AnimateCoinChest(dialog, alcove, contents, meter, chest, rays);
    // The coin beside the meter is the landing place, so flying coins end at the bar that they
    // fill.
    return coin;
}

void AddQuests(DialogQuest& dialog, Object& page, Object& coinTarget) {
    Object& list = kit::Box(page, "quests", Mirrored({kListX, 0}));
    kit::Note(list, Mirrored({170, 255, 370, 38}), msg::NewQuestsIn, 22, Align::Start);
    dialog.txtQuestEndTime = kit::Counter(list, "icons/clock", Mirrored({-206, 255, 300, 38})).text;
    for (int i = 0; i < Count(dialog.dQuests); ++i) {
        // Rows lie 148 apart and are 140 high, which leaves a gap of 8: the first is centred at
        // 158, the second at 10. Names count from 1, the array from 0.
        dialog.dQuests[i] = AddQuestRow(list, i + 1, {0, 158 - 148.f * i});
        dialog.dQuests[i]->CoinPosition = coinTarget;
    }
}

void AddGiftTrack(DialogQuest& dialog, Object& page, Object& coinTarget) {
    constexpr float kPitch = 242;
    Object& track = kit::Panel(page, "kit/night", Mirrored({kListX, -172, kQuestRowWidth, 208})).object();
    kit::Title(track, {0, 82, 300, 36}, msg::DailyGifts, 23);
    Clip sway;
    // The two gift icons at either side of the title sway in one clip, so they stay in step. The
    // arrows at 121 and -121 fall halfway between neighbouring gifts and point along the reading
    // direction.
    for (const float side : {-1.f, 1.f}) {
        sway.With(kit::Sway(kit::Picture(track, "icons/gift", {side * 150, 82, 36, 36}).object(), 8));
        kit::Picture(track, IsRightToLeft() ? "kit/left" : "kit/right", {side * kPitch / 2, -14, 32, 32});
    }
    dialog.dailyGiftsPanelAnimator = kit::Animate(track, sway.Loop());
    for (int i = 0; i < Count(dialog.btnDailyGifts); ++i) {
        // Before mirroring, the offsets are 242, 0 and -242 for steps 1, 2 and 3. `Mirrored` swaps
        // the ends, and must go on agreeing with the direction of the arrows above.
        dialog.btnDailyGifts[i] = AddDailyGift(track, i + 1, {Mirrored(kPitch * (1 - i)), -16});
        dialog.btnDailyGifts[i]->CoinPosition = coinTarget;
    }
}

void AddAchievementsPage(DialogQuest& dialog, Object& page) {
    Object& wall = kit::Picture(page, "quests/honour_wall", Mirrored(kAlcove)).object();
    // The wall changes sides with the reading direction, so the captain turns as well and keeps
    // facing the list.
    BuildCharacter(wall, Character::Captain, {0, -98, 269, 348}, IsRightToLeft() ? Facing::Right : Facing::Left);
    Object& bubble = kit::Bubble(wall, {0, 196, 296, 112}, {0, -120});
    kit::Paragraph(bubble, {0, 2, 264, 92}, msg::AchievementsHint, 20);
    dialog.achivementsPanel = AddAchievementList(page, Mirrored({kListX, 0, kQuestRowWidth + 12, 566}));
}

}  // namespace

void BuildDialogQuest(Object& root) {
    // Moves the pivot up by 40 / 676, about 0.06 of the height, so the window hangs 40 units below
    // the centre.
    root.Pivoted({0.5f, 0.5f + kWindowDrop / kWindowSize.y});
    const auto window = kit::Window(root, kWindowSize, {.footer = false, .tabs = true});
    auto& dialog = AddDialog<DialogQuest>(root, window);
    AddTabs(dialog, root);

    Object& daily = kit::Page(window.body, "panelDailyQuests");
    Object& coinTarget = AddCoinChest(dialog, daily);
    AddQuests(dialog, daily, coinTarget);
    AddGiftTrack(dialog, daily, coinTarget);
    dialog.panelDailyQuests = daily;

    dialog.panelAchivements = kit::Page(window.body, "panelAchivements").Hidden();
    AddAchievementsPage(dialog, *dialog.panelAchivements);
}
