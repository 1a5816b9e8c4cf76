/*
 * Shows chat phrases as bubbles that fold away by themselves, and offers the menu to pick one. The
 * menu passes on the number of the button; the controller finds the bubble with that number and
 * hides the one before it.
 */
#include "battle/flow/hud/chat_widgets.h"

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/battle_hud.h"
#include "ui/text/text.h"

namespace {

constexpr float kMessageSeconds = 2;
constexpr float kFoldSeconds = 0.25f;

}  // namespace

// Relies on the phrases' message ids following one another without gaps.
std::string ChatPhrase(int number) {
    return Text(msg::FirstChatPhrase + number);
}

void InBattleMessage::Show() {
    // Filled in on first use; a text that is already set stays.
    if (text->text.empty()) text->text = ChatPhrase(MessageId);
    StopAllSequences();  // the same phrase twice: the bubble was just told to fold away
    object().SetActive(true);
    anim->Play("InBattleMessageShow");
    tm = 0;
    active = true;
}

void InBattleMessage::FrameStep() {
    tm += Time::Delta();
    if (tm > kMessageSeconds) Hide();
}

void InBattleMessage::Hide() {
    // `FrameStep` calls this on each frame past 2 s, also during the fold, but only the first call
    // starts it.
    if (std::exchange(active, false)) Start(FoldAway());
}

Sequence InBattleMessage::FoldAway() {
    anim->Play("InBattleMessageHide");
    // The object stays active for 0.25 s so that the fold can be seen.
    co_await Seconds(kFoldSeconds);
    object().SetActive(false);
}

void InBattleMessageController::Show(int msgId) {
    for (const auto& bubble : messages) {
        if (bubble->MessageId != msgId) continue;
        // Hidden before the new one is shown; the other way round, a repeated phrase would fold
        // away at once.
        if (lastMsg) lastMsg->Hide();
        bubble->Show();
        lastMsg = bubble;
    }
}

void ChatDialogController::Setup() {
    for (int i = 0; i < Count(buttons); ++i) buttons[i]->onClick.Add(this, [this, i] { Button_Click(i); });
}

void ChatDialogController::Button_Click(int index) {
    Hide();
    Click(index);
}
