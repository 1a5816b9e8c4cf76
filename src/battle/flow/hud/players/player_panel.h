#pragma once

#include <string>
#include <vector>

#include "battle/flow/battle_records.h"
#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class BattleProfileController;
class Button;
class ChatDialogController;
class EffectiveCard;
class Image;
class InBattleMessageController;
class Label;
class SFXManager;
struct TankItems;

// A player's corner of the HUD: face, name, health, stars, chat and status cards. It only shows what the battle writes
// into it. The fuel bar is one too, with nothing but the bar and its text.
class HealthBarController final : public Component {
public:
    // `avatar` counts from 0. `isBot` and `redBar` are both true for the opponent, whoever plays it.
    void Init(const std::string& DisplayName, int MaxHealth, int avatar, bool isBot, const std::string& _PlayerId,
              bool redBar, const C_PlayerState& plyState);

    int Health() const { return _health; }
    // A value outside 0 to `maxHealth` is ignored.
    void SetHealth(int value);
    void SetSurrenderValue(int surrender);
    void ShowStar(bool _50, bool _win, bool _perfect, bool playSound);
    void ShowMessage(int msgId);
    void SetEffectiveBullets(const std::vector<TankItems>& tankItems);

    void chat_Click(int index) { ClickChat(index); }
    void Chat_Click();

    void FrameStep() override;

    std::string PlayerId;
    C_PlayerState playerState;
    int maxHealth = 0;
    int notShootedTurnsCount = 0;
    bool ShowPercentage = true;
    float LerpTime = 0.05f;  // the share of its gap that the bar closes in a frame
    Callback<int> ClickChat;
    Ref<SFXManager> sfxManager;  // without one the stars are silent
    std::vector<Ref<EffectiveCard>> effectObjects;

    Ref<Animator> animator;
    Ref<Button> btnSurrender, AvatarButton;
    Ref<Image> AvatarImage, HealthBarImage;
    Sprite redHealthBarImage;
    Ref<Label> HealthText, PlayerNameText, txtSurrenderCount;
    Ref<Object> healthCollectorPosition;  // where health gifts and costs fly to
    Ref<Object> Star1, Star2, Star3;
    // The marks on the other player's bar that show where this one's stars are won.
    Ref<Object> opponentStar1On, opponentStar1Off, opponentStar2On, opponentStar2Off, opponentStar3On;
    Ref<InBattleMessageController> messageController;
    Ref<ChatDialogController> chatDialogController;
    Ref<Object> chatIcon;
    Ref<BattleProfileController> battleProfileController;
    Ref<Object> effectsLocation;
    Template effectCardPrefab;

private:
    void ConnectButtons(bool isOpponent);
    Object& Star(int number) const;
    Sequence ShowStarAfter(int number, float delay, bool playSound);
    void InserNewEffect(const TankItems& efxItem);
    Sequence ReArrangeEffectButtons();

    int _health = 0;
    float displayedValue = -1;
    float fa = -1;  // the fill last shown
};
