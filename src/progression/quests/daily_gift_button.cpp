/*
 * Takes one daily gift from its countdown to its claim. Init and SetStep compare its Id with the
 * current step: earlier gifts are switched off, later ones wait, and the current one is checked by
 * the frame step until it opens. Clicks are passed on only once it is open.
 */
#include "progression/quests/daily_gift_button.h"

#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/quests.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

std::optional<ResourceType> ResourceOf(DailyGiftType gift) {
    switch (gift) {
        case DailyGiftType::Gem: return ResourceType::Gem;
        case DailyGiftType::Metal: return ResourceType::Metal;
        case DailyGiftType::Coin: return ResourceType::Coin;
        default: return std::nullopt;
    }
}

}  // namespace

void DailyGiftButton::Setup() {
    btn->onClick.Add(this, &DailyGiftButton::btn_Click);
}

void DailyGiftButton::Init(const std::optional<C_DailyGift>& data, int currentStep, DateTime openTime) {
    object().SetActive(data.has_value());
    if (!data) return;
    _data = *data;
    giftOpenTime = openTime;
    ShowStep(currentStep, Text(msg::GiftComesLater));
    txtValue->text = std::to_string(_data.value);
    // The gift type is used as an index, so the triggers must stay in the order of the enum.
    animator->SetTrigger(kIconTriggers.at(static_cast<std::size_t>(_data.giftType)));
}

void DailyGiftButton::SetStep(int currentStep) {
    giftOpenTime = Time::Wall() + kWait;
    ShowStep(currentStep, "");
}

void DailyGiftButton::ShowStep(int currentStep, const std::string& laterText) {
    _currentStep = currentStep;
    // The current gift gets its look from CheckOpenTime in the frame step instead.
    if (Id == currentStep) return;
    isCollecting = false;
    animator->SetTrigger(Id < currentStep ? "Deactive" : "Active");
    if (Id > currentStep) ShowTimer(laterText);
}

void DailyGiftButton::ShowTimer(std::string text) {
    timerPlate->SetEnabled(!text.empty());
    txtTimer->text = std::move(text);
}

void DailyGiftButton::FrameStep() {
    if (Id != _currentStep) return;
    timerValue += Time::Delta();
    // The timer starts out full, so the first check comes at once and later ones a second apart.
    if (timerValue < kCheckSeconds) return;
    timerValue = 0;
    if (!isCollecting) CheckOpenTime();
}

void DailyGiftButton::CheckOpenTime() {
    isCollecting = giftOpenTime <= Time::Wall();
    // Complete fires when the gift opens. Active fires only if the last check was not the same,
    // and as lastIsCollecting starts as true, the first check of a closed gift fires it too.
    if (isCollecting || lastIsCollecting) animator->SetTrigger(isCollecting ? "Complete" : "Active");
    ShowTimer(isCollecting ? Text(msg::TakeGift) : TovLibrary::TimeSpanToText(giftOpenTime - Time::Wall()));
    lastIsCollecting = isCollecting;
}

void DailyGiftButton::btn_Click() {
    if (isCollecting) Click(Id);
}

std::optional<OwedReward> DailyGiftButton::CollectResources() {
    _Claim_SFX();
    const std::optional<ResourceType> resource = ResourceOf(_data.giftType);
    if (!resource) return std::nullopt;

    const Swarm swarm{.count = 5, .eachDelay = 0.1f};
    if (*resource == ResourceType::Coin) {
        TovTweener::instance->Collect(object(), CoinPosition, *resource, swarm);
    } else {
        FlyToCounter(object(), *resource, swarm);
    }
    // Made at the moment of the claim, so any total that arrives later counts as overtaking it.
    // The returned copy remembers the same moment, which lets the caller ask about it afterwards.
    const OwedReward reward(*resource, _data.value);
    reward.CreditOnLanding();
    return reward;
}

void DailyGiftButton::_Claim_SFX() {
    OverlapUiSound("Claim_SFX");
}
