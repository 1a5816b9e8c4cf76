#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "social/clan/clan_records.h"

class Button;
class Label;

// How long ago a line was written: nothing within the first minute, the calendar date after a month.
std::string MessageAgeText(DateTime date, DateTime now);

// A row of the clan's feed. It slides up when one above it is taken away.
class ClanItem : public Component {
public:
    void MoveUp(float offset);
    virtual bool Shows(const std::string& messageId) const { return _message.MessageId == messageId; }

    ClanMessage _message;

    void FrameStep() override;

private:
    static constexpr float maxMoveTime = 0.5f;

    float _remainingTime = 0;
    Vec2 targetPosition;
};

// What one member wrote within a few minutes.
class ClanMessageItem final : public ClanItem {
public:
    void Initial(const ClanMessage& msg, const ClanMember& member);
    // Returns how much taller the row has grown.
    float AddMessage(const ClanMessage& msg);
    const ClanMessage& GetLastMessage() const { return messages.back(); }
    bool Shows(const std::string& messageId) const override;

    Ref<Button> button;
    Ref<Label> txtMessage, txtPlayerName, txtPlayerPost, txtDate;

private:
    void FrameStep() override;

    std::vector<ClanMessage> messages;
    Ref<Object> lastRectTransform;
    float updateTime = 0;
};

// A request to join, or a challenge, with the buttons that answer it.
class ClanRequestItem final : public ClanItem {
public:
    using Click = Callback<const std::string& /*playerId*/, ClanRequestProcess>;

    void Initial(const ClanMessage& msg, const ClanMember* me, Click click);
    void DisableButtons();

    Ref<Button> button;
    Ref<Label> txtTitle;
    Ref<Button> btnDecline, btnAccept, btnAcceptBattle;
};

// Tells of a member who came, went or changed rank.
class ClanEventItem final : public ClanItem {
public:
    void Initial(const ClanMessage& msg, const ClanMember& member);

    Ref<Button> btn;
    Ref<Label> txtMessage;
};
