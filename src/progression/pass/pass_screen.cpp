/*
 * Builds the pass screen from the cached seasons and keeps its countdowns and badge up to date.
 * Launch copies both seasons into their pages, and BuildStrip then lays out each page's tiles and
 * bars from left to right, noting where the first shut step lies and where the strip should open.
 * The tiles and bars point into those copies, so a page's reward lists must not be replaced or
 * resized once its strip stands. FrameStep reads the cache for the badge and the stored times for
 * the countdowns.
 */
#include "progression/pass/pass_screen.h"

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "msg/pass.h"
#include "progression/pass/pass_bar.h"
#include "progression/pass/pass_rules.h"
#include "progression/pass/pass_tile.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/downloads/image_download_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kFreeTrackY = -155;
constexpr float kPremiumTrackY = 145;
// Odd and even steps take up different widths, so a step's position has to be summed up rather
// than multiplied.
constexpr float kOddStepWidth = 235;
constexpr float kEvenStepWidth = 322;
constexpr Vec2 kDescriptionOffset{0, -15};

float StepWidth(int step) {
    return step % 2 == 1 ? kOddStepWidth : kEvenStepWidth;
}

// The highest step of the free track, or 0 when that track is empty. The list need not be sorted.
int LastStep(const BattlePass& season) {
    int last = 0;
    for (const PassReward& reward : season.FreeRewareds) last = std::max(last, reward.id);
    return last;
}

// The strip opens at the first reached step that has something left, or else at the last one reached.
bool DrawsTheEye(const PassStep& step, int reached) {
    const bool somethingLeft = !step.free->claimed || (step.premium && !step.premium->claimed);
    // BuildStrip asks in ascending order and keeps the first hit. With step 5 reached and only
    // step 3 unclaimed, the strip opens at 3; with everything claimed, it opens at 5.
    return step.free->id == reached || (step.free->id < reached && somethingLeft);
}

template <class Piece>
Piece* OfStep(const std::vector<Ref<Piece>>& pieces, int step) {
    const auto* found = FindIf(pieces, [step](const Ref<Piece>& piece) { return piece->GetStepId() == step; });
    return found ? found->get() : nullptr;
}

std::string TimeUntil(DateTime time) {
    return TovLibrary::TimeSpanToTextFullAbbreviate(time - Time::Wall());
}

}  // namespace

BattlePassButton* SeasonPage::Tile(int step, bool premium) const {
    return OfStep(premium ? premiumTiles : freeTiles, step);
}

BattlePassBar* SeasonPage::Bar(int step) const {
    return OfStep(bars, step);
}

void BattlePassController::Launch() {
    const cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    // The id -1 keeps a season that is not cached from being shown as a previous one.
    BattlePass none;
    none.id = -1;
    // The page gets its own copy, which is why a claim has to be marked both here and in the
    // cache.
    current.pass = known.currentPass.value_or(none);
    current.stars = known.currentPassStars;
    previous.pass = known.prevPass.value_or(none);
    previous.stars = known.prevPassStars;
    nextSeasonTime = known.nextSeasonDateTime;
    inited = true;

    // The marks are hidden before the strips are built, since MarkNextUnlock may switch two of
    // them on again.
    for (const auto& mark : {spliterTransform, unlockTimerTransform, objPrevPassNotification}) mark->SetActive(false);
    objCurrentPassActivated->SetActive(current.pass.PremiumActivated);
    ShowHeader(current, known.currentPassMetaData);
    BuildStrip(current);
    // This has to follow BuildStrip, or the tiles added there could cover the timer.
    unlockTimerTransform->BringToFront();
    txtUnlockNextStepTime->text = "";  // the countdown fills it while a step is still shut
    ShowHeader(previous, known.prevPassmetaData);
    if (previous.pass.id >= 0) BuildStrip(previous);
    ShowCurrentPassPage();

    client().claimBattlePassComplete.Bind(this, &BattlePassController::ClaimBattlePassComplete);
    btnClose->onClick.Add(this, [] { SceneSwitcher::instance->ShowLastScene(); });
    btnPassDescription->onClick.Add(this, &BattlePassController::ShowDescription);
    btnCurrentPass->onClick.Add(this, &BattlePassController::ShowCurrentPassPage);
    btnPrevPass->onClick.Add(this, [this] { ShowPage(previous); });
}

void BattlePassController::ShowCurrentPassPage() {
    // A call that arrives before Launch has filled the pages does nothing; Launch shows the
    // current page itself.
    if (inited) ShowPage(current);
}

void BattlePassController::ShowPage(const SeasonPage& page) {
    // The page is recognised by its address, so the argument must be one of the two members and
    // not a copy.
    const bool isCurrent = &page == &current;
    current.root->SetActive(isCurrent);
    previous.root->SetActive(!isCurrent);
    btnCurrentPass->object().SetActive(!isCurrent);
    btnPrevPass->object().SetActive(isCurrent && previous.pass.id >= 0);
}

void BattlePassController::ShowDescription() {
    ShowDialog(
        "DialogBoxBattlePassDescription",
        {.defaultPosition = btnPassDescription->object().Position() + kDescriptionOffset, .hideDarkPanel = true});
}

void BattlePassController::ShowHeader(SeasonPage& page, const std::optional<BattlePassMetaData>& metaData) {
    page.txtSeasonNumber->text = Text(msg::PassSeasonNumber, page.pass.id);
    // Without complete pictures only the season number is set; the name and the poster stay as
    // they are.
    if (!metaData || metaData->IsEmpty()) return;
    page.txtSeasonName->text = metaData->GetTitle();
    // The lambda holds a reference to the page for as long as the download takes, so the page has
    // to be a member of this controller and not a local.
    const auto showPoster = [&page](TexturePtr poster) { page.imgPoster->sprite = Sprite(std::move(poster)); };
    ImageDownloadManager::instance->DownloadImage(metaData->GetPoster(), {this, showPoster});
}

// Steps 1, 2 and 3 land at x = 0, 235 and 557. A number without a free reward is skipped and
// leaves no gap, even if the premium track has it.
void BattlePassController::BuildStrip(SeasonPage& page) {
    const int last = LastStep(page.pass);
    std::optional<float> target;
    float x = 0;
    float width = 0;
    for (int number = 1; number <= last; ++number) {
        const PassStep step{&page.pass, FindBy(page.pass.FreeRewareds, &PassReward::id, number),
                            FindBy(page.pass.PremiumRewards, &PassReward::id, number)};
        if (!step.free) continue;
        PlaceStep(page, step, x, number == last);
        // Here width still belongs to the step before, because it is updated only further down.
        // There is one set of marks, and the current season owns it.
        if (&page == &current) MarkNextUnlock(*step.free, x, width);
        if (!target && DrawsTheEye(step, ReachedPassStep(page.stars))) target = x;
        width = StepWidth(number);
        x += width;
    }
    // The strip ends half a step past the last position: for three steps, x is 792 and the length
    // 792 - 117.5 = 674.5.
    const float length = x - width / 2;
    page.scroll->content->sizeDelta.x = length;
    page.scroll->SetHorizontalPosition(Ratio(target.value_or(0), length));
}

void BattlePassController::PlaceStep(SeasonPage& page, const PassStep& step, float x, bool last) {
    Object& strip = *page.scroll->content;
    const bool isCurrent = &page == &current;
    const int number = step.free->id;
    const bool reached = number <= ReachedPassStep(page.stars);

    auto& free = Instantiate<BattlePassButton>(passButtonPrefabFree, strip);
    free.object().At(x, kFreeTrackY).name = "free" + std::to_string(number);
    free.Initial(page.pass.id, *step.free, reached, false, false);
    page.freeTiles.push_back(free);

    auto& bar = Instantiate<BattlePassBar>(passBarPrefab, strip);
    bar.object().At(x, 0).name = "step" + std::to_string(number);
    bar.Initial(step, StepWidth(number), last, page.stars,
                isCurrent ? Callback<int>(this, &BattlePassController::BarBuyButton_Click) : Callback<int>());
    page.bars.push_back(bar);

    // A step without a premium reward ends here with a free tile and a bar, and Tile() gives null
    // for its premium side.
    if (!step.premium) return;
    // The previous season uses the free prefab on both tracks; the premium sprites passed below
    // set its upper-track cards apart.
    auto& premium = Instantiate<BattlePassButton>(isCurrent ? passButtonPrefabPremium : passButtonPrefabFree, strip);
    premium.object().At(x, kPremiumTrackY).name = "premium" + std::to_string(number);
    premium.Initial(page.pass.id, *step.premium, reached, true, !page.pass.PremiumActivated, sprPremiumCard,
                    sprPremiumAvatarCard);
    page.premiumTiles.push_back(premium);
}

void BattlePassController::MarkNextUnlock(const PassReward& reward, float x, float previousWidth) {
    // Steps arrive in ascending order, so the first shut one sets the time and later ones leave it
    // alone.
    if (unlockNextStepTime || IsUnlocked(reward)) return;
    unlockNextStepTime = reward.unlockTime;
    for (const auto& mark : {spliterTransform, unlockTimerTransform}) {
        // The mark sits on the border between two steps: with step 3 at 557 and step 2 being 322
        // wide, it stands at 396. Before the very first step there is no border, so the marks stay
        // hidden while the time is still kept.
        mark->At(x - previousWidth / 2, 0).SetActive(previousWidth > 0);
    }
}

void BattlePassController::FrameStep() {
    const cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    t -= Time::Delta();
    // The count is repeated because a claim or a passing unlock time can change it while the
    // screen is open. Without a cached previous season t stays below zero, so the badge is filled
    // in the first frame that has one.
    if (t <= 0 && known.prevPass) {
        t = kBadgeRefreshSeconds;
        const int waiting = known.prevPass->GetUnclaimedCount(known.prevPassStars);
        txtPrevPassNotification->text = std::to_string(waiting);
        objPrevPassNotification->SetActive(waiting > 0);
    }
    if (unlockNextStepTime) txtUnlockNextStepTime->text = TimeUntil(*unlockNextStepTime);
    current.txtNextSeasonTime->text = previous.txtNextSeasonTime->text = TimeUntil(nextSeasonTime);
}
