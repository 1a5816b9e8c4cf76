#pragma once

#include <vector>

#include "battle/flow/hud/flyout.h"

class Button;
class Label;

// The phrases that players can say to each other are numbered from 0.
inline constexpr int kChatPhraseCount = 8;
std::string ChatPhrase(int number);

// The speech bubble of one phrase.
class InBattleMessage final : public Component {
public:
    void Show();
    void Hide();

    void FrameStep() override;

    int MessageId = 0;
    Ref<Label> text;
    Ref<Animator> anim;

private:
    Sequence FoldAway();

    bool active = false;
    float tm = 0;  // how long it has been showing
};

// A player's bubbles, of which one shows at a time.
class InBattleMessageController final : public Component {
public:
    void Show(int msgId);

    std::vector<Ref<InBattleMessage>> messages;

private:
    Ref<InBattleMessage> lastMsg;
};

// The menu of phrases.
class ChatDialogController final : public Flyout {
public:
    ChatDialogController() : Flyout("ChatDialog") {}

    void Button_Click(int index);

    void Setup() override;

    std::vector<Ref<Button>> buttons;  // by phrase
    Callback<int> Click;
};
