/*
 * Builds the rows of the quests window: daily quests, daily gifts and achievements. Each builder
 * creates the widgets, stores them in the row's component and then adds an animator that shows or
 * hides them. The components later drive these animators by name, so the bool, trigger and state
 * names here are a contract with their code. Parts that take turns, such as a progress bar, claim
 * button and done mark, lie over one another, and the animator decides which is seen.
 */
#include "progression/quests/row_layouts.h"

#include "engine/core/lists.h"
#include "engine/ui/scroll_view.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/quests.h"
#include "progression/quests/achievements.h"
#include "progression/quests/daily_gift_button.h"
#include "progression/quests/quest_button.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"

using kit::Align;
using kit::Mirrored;

namespace {

// Each achievement gets this many goal texts and medal pictures, at index tier minus one.
constexpr int kTiers = 3;

struct Achievement {
    const char* type;  // as in assets/tables/achievements.json
    MessageId title;
    MessageId goal;
    std::optional<MessageId> firstGoal = {};  // where the first tier asks for just one
};

// The order here is the order of the rows in the list and of `allButtons` in the panel.
constexpr Achievement kAchievements[] = {
    {"Wins", msg::WinsMedal, msg::WinsGoal},
    {"Stars", msg::StarsMedal, msg::StarsGoal},
    {"DestroyedTanks", msg::WrecksMedal, msg::WrecksGoal},
    {"Arena", msg::ArenaMedal, msg::ArenaGoal},
    {"TankLevel", msg::TankLevelMedal, msg::TankLevelGoal},
    {"BuyedAmmo", msg::AmmoMedal, msg::AmmoGoal},
    {"BuyedTank", msg::TanksMedal, msg::TanksGoal},
    {"MetalCollected", msg::MetalMedal, msg::MetalGoal},
    {"Building", msg::BuildingMedal, msg::BuildingGoal},
    {"BuyedAvatar", msg::AvatarsMedal, msg::AvatarsGoal, msg::FirstAvatarGoal},
    {"Used", msg::ShotsMedal, msg::ShotsGoal},
    {"Install", msg::YearsMedal, msg::YearsGoal, msg::FirstYearGoal},
};

// By `DailyGiftType`.
constexpr std::array kGiftPictures{"quests/cards_1", "quests/cards_2", "quests/cards_3",
                                   "goods/gems_2",   "goods/metal_1",  "quests/coins"};

// Sets the state with a single key at time 0, so it acts at once and can be joined to other clips.
Clip Shown(Object& object, bool shown) {
    return Clip().Active(object, {{0, shown}});
}

Animator& AddLastingAnimator(Object& root) {
    auto& animator = root.Add<Animator>();
    // Lets a row keep its look while it is inactive, as when the other tab is open.
    animator.keepStateWhenInactive = true;
    return animator;
}

// The golden edge of a row whose reward waits.
Object& AddHighlight(Object& card, Vec2 size) {
    // The outline is slightly larger than the card, 6 wider and 4 higher, so that its edge shows
    // around it: a height of 140 gives 144.
    Image& edge = kit::Panel(card, "kit/outline", {0, 1, size.x + 6, size.y + 4});
    edge.color = palette::Orange;
    // The fade starts and ends at full alpha, so the loop has no visible jump.
    kit::Animate(edge.object(), Clip(1.2f).Alpha(edge, {{0, 1}, {0.6f, 0.35f}, {1.2f, 1}}).Loop());
    return edge.object().Hidden();
}

Button& AddClaimButton(Object& card, kit::Place place) {
    Button& button = kit::Button(card, "btnCollect", Tone::Confirm, msg::Claim, place);
    button.object().Hidden();
    return button;
}

Object& AddDoneMark(Object& parent, kit::Place place, MessageId text) {
    Object& mark = kit::Box(parent, "done", place).Hidden();
    // The tick sits at one end and the text fills the rest. For a width of 352 the tick is centred
    // at 156 and covers 136 to 176, while the text is 304 wide and covers -176 to 128, which
    // leaves 8 between them.
    Object& tick =
        kit::Picture(mark, kit::Surface("round", Tone::Confirm), Mirrored({place.width / 2 - 20, 0, 40, 40})).object();
    kit::Picture(tick, "kit/check", {0, 1, 26, 26});
    kit::Note(mark, Mirrored({-24, 0, place.width - 48, 36}), text, 22, Align::Start).color = palette::Green;
    return mark;
}

// Both members are references to scene objects, so a `Prize` is just a way to return two results.
struct Prize {
    Object& root;
    Label& amount;
};

Prize AddPrize(Object& card, const Sprite& icon, float x) {
    Object& root = kit::Panel(card, "kit/inset", Mirrored({x, 2, 96, 110})).object();
    kit::Picture(root, icon, {0, 16, 62, 62});
    return {root, kit::Title(root, {0, -33, 86, 34}, {}, 26)};
}

void AddQuestRewards(QuestButton& row, Object& card) {
    const Prize metal = AddPrize(card, "icons/metal", -192);
    // Shares its place with the metal prize; `QuestButton::Init` activates one of the two.
    const Prize gems = AddPrize(card, "icons/gem", -192);
    const Prize coins = AddPrize(card, "icons/coin", -296);
    row.objMetal = metal.root;
    row.txtMetal = metal.amount;
    row.objGem = gems.root;
    row.txtGem = gems.amount;
    row.objCoin = coins.root;
    row.txtXp = coins.amount;
}

// Turns the three bools of `QuestButton::SetLook` into states. A row that is already claimed when
// it is filled goes from "Empty" straight to "Claimed", quietly. A row claimed by the player goes
// from "Completed" to "Claiming", with the pop and the sound. `row.bar` and `row.btnCollect` must
// be set before the call.
void AnimateQuestRow(QuestButton& row, Object& card, Object& highlight, Object& done) {
    Object& claim = row.btnCollect->object();
    Object& bar = row.bar->object();
    auto& animator = AddLastingAnimator(row.object());
    animator.State("Empty", Shown(card, false))
        .State("InProgress", Shown(card, true).With(Shown(bar, true)))
        .State("Completed", Shown(card, true)
                                .With(Shown(bar, false))
                                .With(Shown(claim, true))
                                .With(Shown(highlight, true))
                                .With(kit::Pop(claim)))
        .State("Claimed", Shown(card, true).With(Shown(bar, false)).With(Shown(done, true)))
        .State("Claiming", Shown(claim, false)
                               .With(Shown(highlight, false))
                               .With(Shown(done, true))
                               .With(kit::Pop(done))
                               .With(kit::Punch(card, 0.03f))
                               .Event(0, row, &QuestButton::_Claim_SFX))
        .Transition("Empty", "InProgress", {when::Is("InProgress")})
        .Transition("Empty", "Claimed", {when::Is("Claimed")})
        .Transition("Completed", "Claiming", {when::Is("Claimed")})
        .Transition(kAnyState, "Completed", {when::Is("Completed")});
    // The entrance is separate from the states above, so it looks the same whatever the quest's
    // progress is.
    kit::Animate(row.object(), kit::SlideIn(card, {Mirrored(90), 0}).With(kit::FadeIn(card)));
    row.animator = animator;
}

// One picture for each kind of gift; its trigger shows it.
void AddGiftPictures(Object& holder, AnimatorLayer& layer) {
    Image& picture = kit::Picture(holder, "icons/gift", {0, 0, 104, 88});
    // One image changes its sprite, so the trigger names and `kGiftPictures` must both follow the
    // order of `DailyGiftType`: kind 3 is `Gem` and shows "goods/gems_2".
    for (int kind = 0; kind < Count(kGiftPictures); ++kind) {
        layer.Triggered(DailyGiftButton::kIconTriggers[kind],
                        Clip().Picture(picture, {{0, Sprite(kGiftPictures[kind])}}));
    }
}

void AnimateAchievement(AchivementButton& row, Object& card, Object& highlight, Object& rays) {
    // The card is squeezed to zero height by 0.1667 s and springs back by 0.4 s, which looks like
    // a flip. The sound starts with it.
    const Clip flip = Clip(0.4f)
                          .ScaleXY(card, {{0, {1, 1}}, {0.1667f, {1, 0}, Ease::InQuad}, {0.4f, {1, 1}, Ease::OutBack}})
                          .Event(0, row, &AchivementButton::_Claim_SFX);
    auto& animator = AddLastingAnimator(row.object());
    animator.Triggered("Claim", flip);
    // Each toggle controls a property of its own, the highlight, the rays or the card's offset, so
    // they can be combined freely. With "FirstAnimEnabled" off the card is put at its resting
    // place; with it on the card slides in.
    animator.Toggle("Full", Shown(highlight, false), Shown(highlight, true))
        .Toggle("End", Shown(rays, false), Shown(rays, true))
        .Toggle("FirstAnimEnabled", Clip().Offset(card, {{0, {}}}), kit::SlideIn(card, {Mirrored(120), 0}));
    row.anim = animator;
}

void AddAchievementReward(AchivementButton& row, Object& card) {
    Object& well = kit::Panel(card, "kit/inset", Mirrored({-280, 2, 124, 126})).object();
    row.objreward = well;
    row.objGem = kit::Picture(well, "goods/gems_2", {0, 18, 100, 80}).object();
    // Lies exactly over the gem picture and starts hidden, so switching the reward means changing
    // both objects.
    row.objMetal = kit::Picture(well, "goods/metal_1", {0, 18, 100, 80}).object().Hidden();
    row.txtReward = kit::Title(well, {0, -40, 110, 36}, {}, 28);
}

AchivementButton& AddAchievementRow(Object& list, const Achievement& achievement) {
    constexpr Vec2 kSize{kQuestRowWidth, 158};
    Object& root =
        kit::Box(list, std::string("achievement") + achievement.type, {0, 0, kSize.x, kSize.y, Anchor::Top}).Hidden();
    auto& row = root.Add<AchivementButton>();
    row.achivementType = achievement.type;
    row.messagedIdes.assign(kTiers, achievement.goal);
    // Only the first tier can have a text of its own. "BuyedAvatar" gets `FirstAvatarGoal`
    // followed by `AvatarsGoal` twice, while "Wins" uses `WinsGoal` for all three.
    row.messagedIdes[0] = achievement.firstGoal.value_or(achievement.goal);
    // Has to run before the medal picture is made below, which starts with `sprMedals[0]`.
    for (int tier = 1; tier <= kTiers; ++tier) row.sprMedals.push_back(MedalPicture(achievement.type, tier));

    Object& card = kit::Panel(root, "kit/row", {0, 0, kSize.x, kSize.y}).object();
    Object& highlight = AddHighlight(card, kSize);
    Object& stand = kit::Tile(card, Tone::Dark, Mirrored({282, 0, 124, 132})).object();
    Object& rays = kit::Rays(stand, {0, 4, 118, 118}).object().Hidden();
    row.imgMedal = kit::Picture(stand, row.sprMedals[0], {0, 4, 92, 108});
    row.objMedal = row.imgMedal->object();

    kit::Note(card, Mirrored({2, 48, 400, 44}), achievement.title, 28, Align::Start).color = palette::Blue;
    row.txtDescriptions = kit::Note(card, Mirrored({2, 10, 400, 36}), {}, 22, Align::Start);
    row.bar = AddTwoPartBar(card, Tone::Primary, Mirrored({2, -38, 400, 36}));
    row.bar->ShowMax = row.achivementType != "Building";  // that bar is longer than its goal
    row.btnCollect = AddClaimButton(card, Mirrored({97, -40, 210, 58}));
    row.objCollected = AddDoneMark(card, Mirrored({2, -38, 400, 44}), msg::AllTiersClaimed);
    AddAchievementReward(row, card);
    AnimateAchievement(row, card, highlight, rays);
    return row;
}

}  // namespace

QuestButton& AddQuestRow(Object& parent, int number, Vec2 position) {
    constexpr Vec2 kSize{kQuestRowWidth, 140};
    // Both this root and the card inside it start hidden. Activating the root is not enough to
    // show the row: the card appears once the animator leaves "Empty".
    Object& root =
        kit::Box(parent, "dQuest" + std::to_string(number), {position.x, position.y, kSize.x, kSize.y}).Hidden();
    auto& row = root.Add<QuestButton>();
    Object& card = kit::Panel(root, "kit/row", {0, 0, kSize.x, kSize.y}).object().Hidden();
    Object& highlight = AddHighlight(card, kSize);
    Object& stand = kit::Tile(card, Tone::Primary, Mirrored({292, 0, 108, 114})).object();
    kit::Glow(stand, {0, 4, 100, 100});
    row.imgQuest = kit::Picture(stand, "icons/quest", {0, 4, 76, 76});

    row.txtTitle = kit::Note(card, Mirrored({46, 45, 352, 40}), {}, 26, Align::Start);
    row.txtTitle->color = palette::Blue;
    row.txtComment = kit::Note(card, Mirrored({46, 12, 352, 32}), {}, 21, Align::Start);
    // The bar, the claim button and the done mark use the same strip of the card; the animator's
    // states keep them from showing together.
    row.bar = AddUpgradeBar(card, Mirrored({46, -32, 352, 34}), false);
    row.btnCollect = AddClaimButton(card, Mirrored({122, -34, 200, 54}));
    Object& done = AddDoneMark(card, Mirrored({46, -32, 352, 44}), msg::Claimed);
    AddQuestRewards(row, card);
    // Comes last because it reads the bar and the button from the row.
    AnimateQuestRow(row, card, highlight, done);
    return row;
}

DailyGiftButton& AddDailyGift(Object& parent, int step, Vec2 position) {
    constexpr Vec2 kSize{196, 156};
    Button& button =
        kit::BareButton(parent, "btnDailyGift" + std::to_string(step), {position.x, position.y, kSize.x, kSize.y});
    auto& gift = button.object().Hidden().Add<DailyGiftButton>();
    // Counts from 1, like the steps in the server's gift track.
    gift.Id = step;
    gift.btn = button;

    Image& tile = kit::Tile(kit::FaceOf(button), Tone::Primary, {0, 0, kSize.x, kSize.y});
    Object& card = tile.object();
    Object& rays = kit::Rays(card, {0, 20, 150, 150}, palette::White).object().Hidden();
    Object& picture = kit::Box(card, "gift", Mirrored({28, 26}));
    gift.txtValue = kit::Title(card, Mirrored({-54, 24, 68, 44}), {}, 30);
    gift.timerPlate = kit::Panel(card, "kit/well", {0, -43, 172, 40});
    Object& plate = gift.timerPlate->object();
    gift.txtTimer = kit::Title(plate, {0, 0, 158, 36}, {}, 21);
    Object& lock = kit::Picture(card, "icons/lock", Mirrored({-80, 62, 40, 40})).object();
    Object& done = AddDoneMark(card, {0, -43, 164, 40}, msg::Claimed);
    // The mark's text is green by default; this repaints it white for the coloured tile.
    done.GetInChildren<Label>()->color = palette::White;

    // Each look sets every part, so the triggers may come in any order. The lock shows when a gift
    // is neither ready nor claimed, and the timer plate stays until the gift is claimed. The scale
    // key removes what is left of the pulse.
    const auto look = [&](Tone tone, bool ready, bool claimed) {
        return Clip()
            .Picture(tile, {{0, kit::Surface("tile", tone)}})
            .Active(rays, {{0, ready}})
            .Active(lock, {{0, !ready && !claimed}})
            .Active(plate, {{0, !claimed}})
            .Active(done, {{0, claimed}})
            .Scale(card, {{0, 1}});
    };
    auto& animator = button.object().AddChild("look").Add<Animator>();
    animator.keepStateWhenInactive = true;
    // The names need care: "Active" is the locked look with the timer, "Complete" is ready to be
    // claimed, and "Deactive" is already claimed.
    animator.Triggered("Active", look(Tone::Primary, false, false))
        .Triggered("Complete", look(Tone::Gold, true, false).With(kit::Pulse(card, 0.05f)).Loop())
        .Triggered("Deactive", look(Tone::Neutral, false, true).With(kit::Pop(done)));
    // The picture has a layer of its own, so choosing the kind of gift and changing its look don't
    // interrupt each other.
    AddGiftPictures(picture, animator.AddLayer());
    gift.animator = animator;
    return gift;
}

AchivementsPanel& AddAchievementList(Object& parent, kit::Place place) {
    Object& list = *kit::ScrollArea(parent, place).content;
    // The panel sits on the scroll area's content, the same object that holds the rows, so it
    // moves with them.
    auto& panel = list.Add<AchivementsPanel>();
    for (const Achievement& achievement : kAchievements)
        panel.allButtons.emplace_back(AddAchievementRow(list, achievement));
    return panel;
}
