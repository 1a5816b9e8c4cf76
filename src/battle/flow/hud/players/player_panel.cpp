/*
 * Drives one player's panel: health, stars, chat, surrender count and effect cards. Init fills it
 * in for a player and connects the buttons. Afterwards the setters mostly record a target or start
 * a sequence, and the visible change follows over the next frames: FrameStep eases the bar,
 * ShowStarAfter lands the stars one by one, and ReArrangeEffectButtons closes gaps between the
 * cards.
 */
#include "battle/flow/hud/players/player_panel.h"

#include "battle/field/tank/tank_items.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hud/chat_widgets.h"
#include "battle/flow/hud/players/profile_card.h"
#include "battle/flow/hud/players/status_card.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kSnapDistance = 2;
constexpr float kStarSeconds = 0.3f;
constexpr float kEffectCardWidth = 65;
constexpr float kCloseUpDelay = 0.25f;
constexpr float kCloseUpSeconds = 0.5f;

Vec2 EffectSlot(int index) {
    return {kEffectCardWidth * static_cast<float>(index), 0};
}

// Either mark may be absent, as the empty one is for the third star.
void SwitchMark(const Ref<Object>& on, const Ref<Object>& off) {
    if (on) on->SetActive(false);
    if (off) off->SetActive(true);
}

}  // namespace

// An exception from any step is logged and goes no further, so the steps after it are skipped and
// the panel stays partly filled.
void HealthBarController::Init(const std::string& DisplayName, int MaxHealth, int avatar, bool isBot,
                               const std::string& _PlayerId, bool redBar, const C_PlayerState& plyState) try {
    SetSurrenderValue(0);
    btnSurrender->object().SetActive(!isBot);
    chatIcon->SetActive(!isBot);

    // `avatar` counts from 0 and the pictures from 1. The sprite has to be set before the profile
    // card is initialised with it.
    AvatarImage->sprite = AvatarPicture(avatar + 1);
    battleProfileController->Init(plyState, AvatarImage->sprite);
    playerState = plyState;
    PlayerId = _PlayerId;
    PlayerNameText->text = Trim(DisplayName);

    maxHealth = MaxHealth;
    // Health starts at zero, so the bar is seen filling up after the first SetHealth.
    _health = 0;
    if (redBar) HealthBarImage->sprite = redHealthBarImage;
    HealthBarImage->fillAmount = 0;
    HealthText->text = "000.0%";
    ConnectButtons(isBot);
} catch (const std::exception& error) {
    Log::Error("Error in HealthbarController: {}", error.what());
}

void HealthBarController::ConnectButtons(bool isOpponent) {
    chatDialogController->Click.Bind(this, &HealthBarController::chat_Click);
    // Init passes its `isBot` here. A bot's avatar opens the profile card instead of the chat
    // menu, and its surrender button, already hidden, gets no handler.
    if (isOpponent) return AvatarButton->onClick.Add(battleProfileController.get(), &Flyout::Toggle);
    AvatarButton->onClick.Add(this, &HealthBarController::Chat_Click);
    btnSurrender->onClick.Add(this, [] { InputManager::instance->Surrender(); });
}

// A value outside the range is ignored, not cut to fit: with a maximum of 1000, a call with 1200
// keeps the old health.
void HealthBarController::SetHealth(int value) {
    if (value >= 0 && value <= maxHealth) _health = value;
}

void HealthBarController::FrameStep() {
    const auto goal = static_cast<float>(std::max(std::min(_health, maxHealth), 0));
    // Each frame covers a share of the remaining distance, which alone would only creep up on the
    // goal. Within 2 points it jumps: from 998.5 straight to 1000.
    displayedValue = Lerp(displayedValue, goal, LerpTime);
    if (std::abs(displayedValue - goal) < kSnapDistance) displayedValue = goal;

    const float fill = Ratio(displayedValue, static_cast<float>(maxHealth));
    // Stores the new fill and leaves if nothing moved, so the text is not formatted anew in every
    // frame.
    if (std::exchange(fa, fill) == fill) return;
    HealthBarImage->fillAmount = fill;
    HealthText->text = ShowPercentage ? fmt::format("{:.1f}%", fill * 100) : std::to_string(ToInt(displayedValue));
}

void HealthBarController::SetSurrenderValue(int surrender) {
    notShootedTurnsCount = surrender;
    // The label and the animator get the same number; at 1 the animator brings up the warning.
    const int remaining = SharedInfo::cache.gameConfigs.NoFireThreshold - surrender;
    txtSurrenderCount->text = std::to_string(remaining);
    animator->SetInteger("SurrenderRemainingTurns", remaining);
}

void HealthBarController::ShowStar(bool _50, bool _win, bool _perfect, bool playSound) {
    const std::array earned{_50, _win, _perfect};
    float delay = 0;
    for (int number = 1; number <= Count(earned); ++number) {
        // Stars already on the panel take up no time. If the first is showing, the second lands at
        // once and the third 0.3 seconds later.
        if (!earned[number - 1] || Star(number).IsActive()) continue;
        Start(ShowStarAfter(number, delay, playSound));
        delay += kStarSeconds;
    }
}

Object& HealthBarController::Star(int number) const {
    return *(number == 1 ? Star1 : number == 2 ? Star2 : Star3);
}

Sequence HealthBarController::ShowStarAfter(int number, float delay, bool playSound) {
    co_await Seconds(delay);
    Object& star = Star(number);
    // Checked again after the wait, because a star stays inactive until then and a second ShowStar
    // may have started it too.
    if (star.IsActive()) co_return;
    if (playSound && sfxManager) sfxManager->Play("gearget", SFXType::UI);
    star.SetActive(true);
    star.Require<Animator>().SetInteger("StarNumber", number);
    if (number == 1) SwitchMark(opponentStar1On, opponentStar1Off);
    if (number == 2) SwitchMark(opponentStar2On, opponentStar2Off);
    if (number == 3) SwitchMark(opponentStar3On, nullptr);
}

void HealthBarController::ShowMessage(int msgId) {
    messageController->Show(msgId);
}

void HealthBarController::Chat_Click() {
    if (ClickChat) chatDialogController->Toggle();
}

// Brings the cards in line with the list: known ids get their new turn count, new ids get a card,
// and cards whose id is gone are hidden and dropped. Shields get no card.
void HealthBarController::SetEffectiveBullets(const std::vector<TankItems>& tankItems) {
    for (const TankItems& item : tankItems) {
        if (item.type == LockType::Shield) continue;
        const auto* card = FindIf(effectObjects, [&item](const auto& each) { return each->id == item.id; });
        card ? (*card)->SetText(item.turnCount) : InserNewEffect(item);
    }

    const auto expired = [&tankItems](const auto& card) { return !FindBy(tankItems, &TankItems::id, card->id); };
    for (const auto& card : effectObjects) {
        // Hide has to be called before the erasing below, which drops the panel's reference to the
        // card.
        if (expired(card)) card->Hide();
    }
    if (std::erase_if(effectObjects, expired) > 0) Start(ReArrangeEffectButtons());
}

void HealthBarController::InserNewEffect(const TankItems& efxItem) {
    auto& card = Instantiate<EffectiveCard>(effectCardPrefab, *effectsLocation);
    // The count is taken before the card joins the list, so it is the card's own index: the third
    // card goes to slot 2, at x = 130.
    card.object().SetLocalPosition(EffectSlot(Count(effectObjects)));
    card.Initial(efxItem);
    effectObjects.emplace_back(card);
}

Sequence HealthBarController::ReArrangeEffectButtons() {
    // Gives the hidden card most of its 0.3 seconds of shrinking before the others move into its
    // place.
    co_await Seconds(kCloseUpDelay);
    for (float elapsed = 0; elapsed < kCloseUpSeconds; elapsed += Time::Delta()) {
        // The list is read afresh in each frame, so cards that come or go during the half second
        // do not upset the indices.
        for (int i = 0; i < Count(effectObjects); ++i) {
            Object& card = effectObjects[i]->object();
            card.SetLocalPosition(Lerp(card.LocalPosition(), EffectSlot(i), elapsed / kCloseUpSeconds));
        }
        co_await NextFrame();
    }
}
