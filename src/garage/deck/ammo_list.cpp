/*
 * Fills the deck screen's lists of owned and locked ammo, and keeps them sorted and laid out.
 * CreateAllButtons adds the cards over many frames, then sorts, shows the page and runs the
 * tutorial's part. Adding and removing change only the lists; SortButton puts them in order and
 * ends in ArrangeList, which turns a card's index into its place and sets the heights that
 * scrolling depends on. An owned ammo has its card either in the deck or in the available list, so
 * lookups by id have to consider both.
 */
#include <fmt/format.h>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/deck_screen.h"
#include "msg/deck.h"
#include "msg/speeches.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/text.h"

namespace {

using Card = SelectBullet::Card;

// Centre to centre distance of the cards, which leaves 25 units between neighbours.
constexpr Vec2 kPitch = kDeckCardSize + Vec2{25, 25};
constexpr float kFirstColumn = -273;
constexpr float kOwnedTopPadding = 75;
constexpr float kOwnedBottomPadding = 65;
constexpr float kLockedTopPadding = 25;
constexpr float kLockedBottomPadding = 50;
constexpr float kTourSeconds = 2;
constexpr int kLessonSlot = 2;

struct SortOrder {
    AmmoSortMode mode;
    MessageId caption;
    bool (*before)(const Card& a, const Card& b);
};

// What `before` answers for each mode: weight, level and class run from high to low, the element
// from low to high. The sort is stable, so equal cards keep their former order: sorting by weight
// and then by level leaves cards of one level with the heaviest first.
constexpr SortOrder kSortOrders[] = {
    {AmmoSortMode::ByArena, msg::SortedByDamage,
     [](const Card& a, const Card& b) { return a.txtDamage->text < b.txtDamage->text; }},
    {AmmoSortMode::ByWeight, msg::SortedByWeight,
     [](const Card& a, const Card& b) { return a.bulletInfo.Weight > b.bulletInfo.Weight; }},
    {AmmoSortMode::ByLevel, msg::SortedByLevel, [](const Card& a, const Card& b) { return a.Level > b.Level; }},
    {AmmoSortMode::ByElement, msg::SortedByElement,
     [](const Card& a, const Card& b) { return a.bulletInfo.elementType < b.bulletInfo.elementType; }},
    {AmmoSortMode::ByType, msg::SortedByClass,
     [](const Card& a, const Card& b) { return a.bulletInfo.type > b.bulletInfo.type; }},
};

void Say(TutorialCharacter& dealer, std::string_view voice, MessageId line) {
    dealer.FollowVoice();
    dealer.dialogText->text = Text(line);
    PlayVoice(voice);
}

}  // namespace

// One card a frame, so that the page opens at once.
Sequence SelectBullet::CreateAllButtons() {
    std::vector<int> owned;
    std::vector<int> locked;
    for (const GameBullet& row : SharedInfo::cache.AllBulletsInfo) {
        // Hidden ammo gets no card and is left out of both numbers, so 12 owned and 28 locked read
        // as 12/40.
        if (row.type == AmmoType::Hidden) continue;
        (SharedInfo::playerInfo.FindAmmo(row.bltID.Get()) ? owned : locked).push_back(row.bltID.Get());
    }
    txtAvailableAmmoCount->text =
        Text(msg::AmmoFound, fmt::format("{}/{}", owned.size(), owned.size() + locked.size()));

    for (const int id : owned) {
        // The ids were gathered before the first frame's wait, and the lists can change while this
        // runs. An ammo that already has a card, here or in the deck, must not get a second one.
        if (FindCard(availableButtons, id) || FindCard(bullets, id)) continue;
        InsertButton(id);
        co_await NextFrame();
    }
    for (const int id : locked) {
        if (FindCard(notAvailableButtons, id) || FindCard(bullets, id)) continue;
        // Unlike InsertButton, this attaches no click handler to the card.
        notAvailableButtons.emplace_back(AddListCard(id))->Disable(true);
        co_await NextFrame();
    }
    // Without animation, so that the cards stand in their final places before Teach reads one's
    // position for the finger.
    SortButton(AmmoSortMode::ByLevel, false);
    scrollRect->SetVerticalPosition(1);
    Loading->SetActive(false);
    isLoading = false;
    ShowList(1);
    co_await Teach();
}

Sequence SelectBullet::Teach() {
    if (TutorialManager::IsAt(moment::DeckTour)) {
        // The page stays at its top while he speaks: a tour down to the locked cards would take the deck out of view
        // just as the player is asked to fill it.
        Say(*forooshandehCharacter, "Gun Dealer_Tutorial_1", msg::SalesmanFillYourDeck);
        co_await Seconds(kTourSeconds);
        if (!availableButtons.empty()) PointAt(availableButtons.front()->object());
        // Advances even if there was no card to point at, so that an empty list can't hold up the
        // tutorial.
        TutorialManager::NextSubStep();
    } else if (TutorialManager::StepNumber() == step::AmmoUpgrade) {
        Say(*forooshandehCharacter, "Gun Dealer_Tutorial_2", msg::SalesmanUpgradeAmmo);
        PointAtLessonCard();
        TutorialManager::NextSubStep();
    }
}

void SelectBullet::PointAt(const Object& target) {
    tutorialTapFinger->SetPosition(target.Position());
    tutorialTapFinger->SetActive(true);
}

void SelectBullet::PointAtLessonCard() {
    // A deck too short for this slot simply gets no finger.
    if (const auto* slot = ElementAt(bullets, kLessonSlot)) PointAt((*slot)->object());
}

Card* SelectBullet::FindCard(const std::vector<Ref<Card>>& cards, int ammoId) const {
    const auto* found = FindIf(cards, [&](const Ref<Card>& card) { return card->Id() == ammoId; });
    return found ? found->get() : nullptr;
}

Card& SelectBullet::AddListCard(int ammoId) {
    Card& card = Instantiate<Card>(cardTemplate, *availablePanel);
    card.object().name = fmt::format("ammo{}", ammoId);
    card.Initial(ammoId, SharedInfo::playerInfo.AmmoLevel(ammoId));
    return card;
}

// Appends the card at the end of the list without placing it. The caller has to sort or arrange
// the list afterwards.
Card& SelectBullet::InsertButton(int ammoId) {
    Card& card = AddListCard(ammoId);
    card.button->onClick.Add(this, [this, &card] { Available_Click(card); });
    availableButtons.emplace_back(card);
    return card;
}

void SelectBullet::RemoveButtonFromAvailables(int ammoId) {
    Card* card = FindCard(availableButtons, ammoId);
    if (!card) return;
    // Taken off the list before it is destroyed, so that no later sort or layout touches a dead
    // card. The gap in the grid stays until ArrangeList runs.
    std::erase(availableButtons, card);
    card->object().Destroy();
}

void SelectBullet::ChangeAmmoLevel(int ammoId, int level) {
    // The card may be in the deck or in either list, and one that is in none of them is no error.
    for (const auto* cards : {&bullets, &availableButtons, &notAvailableButtons}) {
        if (Card* card = FindCard(*cards, ammoId)) card->ChangeLevel(level);
    }
}

void SelectBullet::SortButton(AmmoSortMode mode, bool animated) {
    lastSortMode = mode;
    // Dereferenced unchecked: a new AmmoSortMode needs its row in kSortOrders before it can be
    // used here.
    const SortOrder& order = *FindBy(kSortOrders, &SortOrder::mode, mode);
    txtSort->text = Text(order.caption);
    std::ranges::stable_sort(availableButtons, [&](const auto& a, const auto& b) { return order.before(*a, *b); });
    // Locked cards ignore the chosen mode and always go by the arena that opens them, lowest
    // first.
    std::ranges::stable_sort(notAvailableButtons, {}, [](const auto& card) { return card->bulletInfo.LevelRequire; });
    ArrangeList(animated);
}

void SelectBullet::ArrangeList(bool animated) {
    const auto cell = [](int index, float firstRow) {
        const int row = index / kCardsInRow;
        return Vec2{kFirstColumn + kPitch.x * (index % kCardsInRow), firstRow - kPitch.y * row};
    };
    // A row that is only partly filled counts as a whole one, and no cards give a height of 0.
    const auto heightOf = [](const auto& cards) { return kPitch.y * CeilToInt(Ratio(Count(cards), kCardsInRow)); };

    float lastRow = 0;
    for (int i = 0; i < Count(availableButtons); ++i) {
        const Vec2 place = cell(i, -kPitch.y / 2 - kOwnedTopPadding);
        // A card that is not to glide is put in place first, which leaves MoveTo no distance to
        // cover.
        if (!animated) availableButtons[i]->object().At(place);
        availableButtons[i]->MoveTo(place);
        lastRow = place.y;
    }
    const float ownedHeight = heightOf(availableButtons) + kOwnedTopPadding + kOwnedBottomPadding;
    rectTrasformSplit->At(0, -ownedHeight).SetActive(!notAvailableButtons.empty());
    for (int i = 0; i < Count(notAvailableButtons); ++i) {
        // Continues from the centre of the last owned row. With two owned rows that centre is 1.5
        // pitches + 75 down, the divider is at 2 pitches + 140, and the locked cells begin at 2
        // pitches + 165, which is kLockedTopPadding below the divider.
        notAvailableButtons[i]->object().At(cell(i, lastRow - kPitch.y - kLockedTopPadding - kOwnedBottomPadding));
    }
    availablePanel->sizeDelta.y =
        ownedHeight + heightOf(notAvailableButtons) + kLockedTopPadding + kLockedBottomPadding;
    // The deck and the list scroll as one page, so the scrolled height has to follow each change
    // of the list's height.
    scrollContentPanel->sizeDelta.y = DeckPanel->sizeDelta.y + availablePanel->sizeDelta.y + 2 * kPanelMargin;
}
