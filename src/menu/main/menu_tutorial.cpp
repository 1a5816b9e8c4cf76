/*
 * Drives the menu's side of the tutorial: a finished step is reported to the server until an
 * answer comes, and that answer decides what opens next. Gifts and scripted amounts go into the
 * shared wallet at once, without waiting for it. The reporting works through currentTutorialStep
 * and the repeating call RequestNextTutorialStep, which the handling of player records reads too,
 * so a change to either reaches both. The closing gift runs as a chain: dialog, gems, a pause, the
 * chest, then the next substep.
 */
#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "menu/home/building_view.h"
#include "menu/main/menu_controller.h"
#include "progression/referral/dialog_invite_code.h"
#include "shop/reveals/chest_displayer.h"
#include "tutorial/dialogs/dialogs.h"
#include "tutorial/gift_popup.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

constexpr int kFullGauge = 100;
constexpr int kFirstCollection = 10;
constexpr int kMetalAfterSecondChest = 600;
constexpr float kCompletionChestDelay = 3;

TutorialGift CompletionGift() {
    TutorialGift gift;
    gift.Gem = DialogTutorialCompleteGift::kGems;
    gift.Ammo = {{10, 4}, {5, 5}, {33, 2}, {3, 3}};
    return gift;
}

// Adds to the shared wallet, so the counters need no answer from the server. The gift's ammo is
// not booked here. With 20 gems held and 5 in the gift the wallet holds 25.
void Book(const TutorialGift& gift) {
    Resource& wallet = SharedInfo::resources;
    wallet.Gem = wallet.Gem.Get() + gift.Gem;
    wallet.SetMetal(wallet.Metal() + gift.Metal);
}

}  // namespace

// Sends the step after the delay and then once a second until NextTutorialStepComplete cancels it,
// so a lost request is made good by the next. Meanwhile currentTutorialStep holds the reported
// step, and getPlayerDetailsComplete drops records that still name it.
void UIController::ReportStep(int completedStep, float delay) {
    currentTutorialStep = completedStep;
    InvokeRepeating("RequestNextTutorialStep", delay, 1, [this] {
        client().nextTutorialStepComplete.Bind(this, &UIController::NextTutorialStepComplete);
        client().NextTutorialStep(currentTutorialStep);
    });
}

void UIController::NextTutorialStepComplete(int newTutorialStep) {
    CancelInvoke("RequestNextTutorialStep");
    const int reported = std::exchange(currentTutorialStep, newTutorialStep);
    // Repeats can bring several answers. When a report of step 3 is answered with 4, the field
    // becomes 4, so a late second answer of 4 stops here and opens nothing twice.
    if (reported == newTutorialStep) return;
    if (reported == step::BuildGarage) {
        TutorialManager::SetStep(newTutorialStep, 0);
        TankShop->HideUpdateComplete();
        TankShop->SetLevel(1);
    } else if (reported == step::MetalCollector && !completionShown_) {
        // A player record can have opened the completion dialog before this answer came;
        // completionShown_ keeps it to one showing.
        TutorialManager::SetStep(step::Completion, 0);
        ShowLastTutorialStep();
    } else if (reported == step::Completion) {
        // So far the script has said what the player owns. From here on the server does.
        CallDataFromServer();
        PollTanks();
        SceneSwitcher::instance->ReloadPlayerAmmoes();
    }
}

void UIController::BuildGarage() {
    TutorialManager::NextSubStep();
    tankShopUpdateTime->Show({this, [this] { ReportStep(step::BuildGarage); }});
}

// Serves two different taps. The one on the circled site starts the building timer, and the later
// one empties the collector. For that one the gauge reads 100 of 100, while the amount left for
// MetalMine_Collect is 10.
void UIController::BuildOrEmptyCollector() {
    Building& collector = SharedInfo::menuData.MetalCollector;
    if (TutorialManager::IsAt(moment::CollectorCircled)) {
        TutorialManager::MoveTo(moment::CollectorBuilt);
        metalMineUpdateTime->Show({this, [this, &collector] {
                                       TutorialManager::NextSubStep();
                                       MetalCollector->HideUpdateComplete();
                                       MetalCollector->SetLevel(1);
                                       MetalCollector->SetCollector(kFullGauge, kFullGauge);
                                       collector.Level = 1;
                                       collector.CollectorValue = collector.CollectorMax;
                                   }});
        return;
    }
    if (IsInvoking("RequestNextTutorialStep")) return;  // a second tap would collect twice
    MetalCollector->SetCollector(kFullGauge, kFullGauge);
    collector.Level = 1;
    collector.CollectorValue = collector.CollectorMax = kFirstCollection;
    MetalMine_Collect();
    ReportStep(step::MetalCollector, 1);
}

void UIController::ChestDisplayer_Close() {
    const auto moveOnTo = [this](int next) {
        // StepNumber has to be read before SetStep changes it, or the next step would be reported
        // as done. The menu moves on without waiting for the answer.
        ReportStep(TutorialManager::StepNumber());
        TutorialManager::SetStep(next, 0);
    };
    switch (TutorialManager::StepNumber()) {
        case step::FirstChest: moveOnTo(step::RageBattle); break;
        case step::SecondChest:
            SharedInfo::resources.SetMetal(kMetalAfterSecondChest);
            moveOnTo(step::AmmoUpgrade);
            break;
        case step::ThirdChest: moveOnTo(step::MetalCollector); break;
        case step::Completion: {
            // This gift comes from the server's list, not from CompletionGift. Without an entry
            // nothing is booked and the substep stays where it is.
            const TutorialGift* gift = FindBy(SharedInfo::TutorialGifts, &TutorialGift::StepId, step::Completion);
            if (!gift) return Log::Error("the server's tutorial gifts have none for the last step");
            Book(*gift);
            TutorialManager::NextSubStep();
            break;
        }
        default: break;
    }
}

void UIController::GotoStep80() {
    TutorialManager::SetStep(moment::LastBattleButton);
}

void UIController::TutorialManager_Click() {
    // The farewell click sets the step to Finished, so the block below runs within the same click
    // and the tutorial is switched off about a second later.
    if (TutorialManager::IsAt(moment::Farewell)) {
        ReportStep(step::Completion);
        TutorialManager::SetStepNumber(step::Finished);
        ShowDialog<DialogInvitionCode>("DialogInvitionCode").Initial(gemGift, metalGift);
    }
    if (TutorialManager::StepNumber() == step::Finished) {
        TutorialManager::SetSubStepNumber(0);
        Start(DisableTutorial());
    }
    if (TutorialManager::StepNumber() <= step::Finished) ShowTutorialProgress();
}

void UIController::ShowTutorialProgress() {
    trophyProgressBar->fillAmount = InverseLerp(0, step::Finished, static_cast<float>(TutorialManager::StepNumber()));
}

Sequence UIController::DisableTutorial() {
    client().GetBundles();
    co_await Seconds(1);
    TutorialManager::Disable();
}

void UIController::ShowLastTutorialStep() {
    completionShown_ = true;
    ShowTrophiesOrTutorial(true);
    ShowDialog<DialogTutorialCompleteGift>("DialogTutorialCompleteGift",
                                           {.OKAction = {this, &UIController::GiveCompletionGift}})
        .Initial();
    Celebrate();
    btnPass->interactable = false;
    PollPass();
}

void UIController::GiveCompletionGift() {
    const TutorialGift gift = CompletionGift();
    gemGift->Show(gift.Gem);
    Book(gift);
    Start(ShowTutorialCompleteChest(gift));
}

// The gift is taken by value because the coroutine resumes after the pause, when the caller's
// local one is gone. The chest gets no gems, since gemGift has already shown them.
Sequence UIController::ShowTutorialCompleteChest(TutorialGift gift) {
    co_await Seconds(kCompletionChestDelay);
    C_ChestDetail chest;
    chest.ChestId = static_cast<int>(ChestType::RoyalPack);
    chest.Metal = gift.Metal;
    chest.ChestAmmo = gift.Ammo;
    chestDisplayer->Show(chest.ChestId, chest, true);
    chestDisplayer->LastClick.Bind(this, TutorialManager::NextSubStep);
}
