#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "garage/deck/deck_rules.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class ScrollView;
class SelectBullet_Button;
class SelectedBulletPanel;
class SignalRConnectionController;
class SlicedFilledImage;
class TutorialCharacter;

enum class AmmoSortMode { ByArena = 1, ByWeight, ByLevel, ByElement, ByType };
enum class SelectAmmoState { Normal, UseAnotherAmmo };

// The main menu's page before every battle: the tank's deck above, the rest of the player's ammo below, and the
// button that looks for an opponent. Cards change places only by swapping, within the tank's payload.
class SelectBullet final : public Component {
public:
    using Card = SelectBullet_Button;

    static inline Ref<SelectBullet> instance;

    // Rebuilds the page. The page switcher calls it each time it has shown the page.
    void Initial();
    // Ends the dealer's small talk.
    void StopDialogs();
    void btnClose_Click();
    void ChangeAmmoLevel(int ammoId, int level);
    // Shows the tutorial's finger on the card that its upgrade lesson is about.
    void PointAtLessonCard();
    // The stored deck of the selected tank, for a friendly battle. It needs no open page.
    static bool CheckLastDeck(const std::vector<C_PlayerAmmo>& playerAmmoes, std::vector<GameBullet>& deck);

    Ref<Button> btnTankPayload, btnSort, btnStartBattle, btnCancelJoinBattle, btnClose, btnAllAmmo;
    Ref<Label> txtSort, txtReplacingTitle, txtWeight, txtAvailableAmmoCount, txtBattleMetalRewardCount;
    Ref<Object> Loading, DeckPanel, availablePanel, scrollContentPanel, rectTrasformSplit;
    Ref<ScrollView> scrollRect;
    Ref<CanvasGroup> availablePanelCanvasGroup, selectedBulletCanvasGroup;
    Ref<Card> selectedBullet;  // floats below the deck while its slot is being chosen
    Ref<SelectedBulletPanel> selectedBulletPanel;
    Template cardTemplate;
    Ref<SlicedFilledImage> barWeight;
    std::array<Ref<Image>, 3> arenaThumbs;
    Ref<Object> arenaHighlight;
    Ref<Image> imgTank;
    Ref<Object> searchPanel;  // above the closed doors, with the cancel button
    Ref<TutorialCharacter> forooshandehCharacter;
    Ref<Object> tutorialTapFinger;
    std::vector<Ref<Object>> disableObjectInTrainMode;

    std::vector<Ref<Card>> bullets;  // one for each slot
    std::vector<Ref<Card>> availableButtons;
    std::vector<Ref<Card>> notAvailableButtons;
    bool isLoading = true;
    int usedWeight = 0;

private:
    static constexpr int kCardsInRow = 5;
    static constexpr float kPanelMargin = 25;

    void Setup() override;
    void FrameStep() override;

    // Opening.
    void ClearPage();
    void OpenPicker();
    void TakePicked(int ammoId);
    void ShowArenas();
    void CreateSlots();
    void requestPlayerAmmoComplete(std::vector<C_PlayerAmmo> owned);
    void ShowRewardCounter();
    static bool RewardsSpentToday();
    void LoadLastBullets();
    void SaveDeck();
    std::vector<int> DeckIds() const;
    int Payload() const { return myTank ? myTank->Payload : 0; }
    void StartDialogs();
    void PlayForooshandehDialogs();

    // The list.
    Sequence CreateAllButtons();
    Sequence Teach();
    Card& AddListCard(int ammoId);
    Card* FindCard(const std::vector<Ref<Card>>& cards, int ammoId) const;
    Card& InsertButton(int ammoId);
    void RemoveButtonFromAvailables(int ammoId);
    void SortButton(AmmoSortMode mode, bool animated);
    void ArrangeList(bool animated);
    void PointAt(const Object& target);

    // Swapping.
    void Available_Click(const Card& card);
    void ShowDetails(const Card& card, bool inDeck);
    void Card_ClickUse(int bltId);
    void Card_ClickRemove(int bltId);
    void btnAddBullet_Click(int index);
    void BeginSwap(int slot);
    void CompleteSwap();
    void DisableHighlights();
    void Reweigh();
    void StepWeightBar();
    void StepChoosing();
    void WatchForOutsideTap();
    void StepScroll();
    bool StepTransition();
    void ShowList(float alpha);

    // Finding an opponent.
    void ListenToServer();
    void btnStartBattle_Click();
    bool WarnOfLightDeck();
    void _ContinueStartBattle0();
    bool TellOfSpentRewards();
    void _ContinueStartBattle();
    void FindEnemy();
    void btnCancelJoinBattle_Click();
    void leftSearchComplete(int status);
    void EndSearch();
    void WaitForServerUpdate();
    Sequence EnableStartBattleButton();
    void TutorialJoinBattleComplete();
    void SetSearching(bool searching);

    std::optional<C_TankInfo> myTank;
    Ref<SignalRConnectionController> socket;
    bool btnStartBattleEnabled = false;
    bool searching_ = false;
    std::uint8_t callCount = 0;
    int audioDialogId = 0;

    AmmoSortMode lastSortMode = AmmoSortMode::ByLevel;
    SelectAmmoState state = SelectAmmoState::Normal;
    bool doScroll = false;
    bool showAmmoes = false;  // the list is on its way back
    bool isReplacing = false;
    int replacingAmmoIndex = 0;
    float scrollPos = 1;
    float scrollTime = 0;
    int lastWeight = -1;
    float displayedWeight = 0;
    float weightBarTime = 0;
};
