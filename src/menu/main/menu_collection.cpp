/*
 * Moves metal from the buildings into the player's wallet and hands out the tutorial's gifts. A
 * tap either collects or, when little is stored, opens the building's dialog. Collecting does not
 * wait for the server: the request goes out, the wallet and the view change at once, and the total
 * in the answer is taken over later.
 */
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "menu/bars/counter_bar.h"
#include "menu/bars/resource_bar.h"
#include "menu/home/building_view.h"
#include "menu/main/menu_controller.h"
#include "menu/main/menu_rules.h"
#include "menu/reminders.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "tutorial/button_access.h"
#include "tutorial/gift_popup.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/credits.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

constexpr int kCollectorNumber = 1;
constexpr int kIronMillNumber = 2;
constexpr int kStorageReminder = 1;  // the two buildings share it
constexpr float kWorthCollecting = 0.1f;

}  // namespace

void UIController::MetalCollector_OnCLick() {
    if (!CheckButtonAccess::CheckOrScold(AccessName::menuMetal)) return;
    // In this tutorial step the tap belongs to the lesson, so the usual choice between collecting
    // and describing is skipped.
    if (TutorialManager::StepNumber() == step::MetalCollector) return BuildOrEmptyCollector();
    CollectOrDescribe(kCollectorNumber, SharedInfo::menuData.MetalCollector, *MetalCollector, "DialogMetalCollector");
}

void UIController::IronMill_OnClick() {
    if (!CheckButtonAccess::CheckOrScold(AccessName::menuMetal)) return;
    CollectOrDescribe(kIronMillNumber, SharedInfo::menuData.IronMill, *IronMill, "DialogIronMill");
}

// Collects however little is stored, and sets no reminder.
void UIController::MetalMine_Collect() {
    Collect(kCollectorNumber, SharedInfo::menuData.MetalCollector, *MetalCollector);
}

void UIController::CollectOrDescribe(int number, Building& building, LevelUpController& view, const char* dialog) {
    // With room for 500, a store of 40 is a share of 0.08 and opens the dialog, while 60 is 0.12
    // and is collected.
    if (StorageFill(building, building.CollectorValue) > kWorthCollecting) {
        Collect(number, building, view);
        // Comes after Collect, which sets the store to 0, so that the delay is worked out for an
        // emptied building.
        RemindWhenFull(building);
    } else {
        ShowDialog(dialog);
    }
}

void UIController::Collect(int number, Building& building, LevelUpController& view) {
    client().RequestMetalCollect(number);
    Resource& wallet = SharedInfo::resources;
    OwedReward(ResourceType::Metal, building.CollectorValue).CreditOnLanding();
    // Holds the wallet to the limit of the metal bar: 1070 metal with a Max of 1000 becomes 1000.
    wallet.SetMetal(std::min(wallet.Metal(), ResourceBarController::instance->barMetal->Max));

    // The share must be taken before the next line clears the value, or the icons would fly as if
    // from an empty store.
    view.Collect(StorageFill(building, building.CollectorValue), ResourceType::Metal);
    building.CollectorValue = 0;
    view.SetCollector(0, building.CollectorCapacity());
    PlayGameSound("MetalCollect");
}

// The building's number is not needed, because the total is for the whole wallet.
void UIController::requestMetalColectComplete(int, int total) {
    TakeServerTotalOnLanding(ResourceType::Metal, total);
}

void UIController::RemindWhenFull(const Building& building) {
    const std::optional<int> delay = SecondsUntilFullReminder(building);
    // Without a delay, a reminder set earlier is left as it is.
    if (!delay) return;
    NotificationManager::instance->SetNotification(kStorageReminder, *delay, Text(msg::MetalCollector),
                                                   Text(msg::StorageIsFull, msg::MetalCollector));
}

// A gift below 1 is skipped, so a step may give gems, metal, both or nothing. With collect set,
// icons also fly from the metal collector, as many as suit the gift's share of its storage; the
// metal stored there is not touched.
void UIController::GetTutorialGift(int stepId, bool collect) {
    const TutorialGift gift = SharedInfo::GetTutorialGift(stepId);
    if (gift.Gem >= 1) {
        gemGift->Show(gift.Gem);
        OwedReward(ResourceType::Gem, gift.Gem).CreditOnLanding();
    }
    if (gift.Metal >= 1) {
        metalGift->Show(gift.Metal);
        OwedReward(ResourceType::Metal, gift.Metal).CreditOnLanding();
        if (collect)
            MetalCollector->Collect(StorageFill(SharedInfo::menuData.MetalCollector, gift.Metal), ResourceType::Metal);
    }
}
