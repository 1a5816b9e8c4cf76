/*
 * Keeps the player's inbox and takes letters. The inbox goes out as part of the player's record,
 * in its stored order, and OpenGift relies on that order, since the client names a gift by its
 * place. Letters go the other way, into a table of their own.
 */
#include "server/inbox/inbox.h"

#include "server/core/family.h"
#include "server/core/text.h"
#include "server/players/economy.h"

namespace server {
namespace {

constexpr int kLetterLength = 2000;
constexpr int kLettersKept = 20;  // of each sender

Json ContentJson(const InboxEntry& entry) {
    switch (entry.kind) {
        case InboxEntry::Kind::GemGift: return {{"Type", "ResetTrophyGift"}, {"Unit", "Gem"}, {"Value", entry.number}};
        case InboxEntry::Kind::NumberedText: return {{"Type", "Client"}, {"Message", entry.number}};
        case InboxEntry::Kind::VersionNotes: return {{"Type", "UpdateDialog"}, {"Message", entry.number}};
        // Leaves the switch for the code below, which nests the text and its sender in a message
        // object.
        case InboxEntry::Kind::ClanMessage: break;
    }
    const Json message{{"Message", entry.text}, {"SenderId", entry.senderId}, {"DisplayName", entry.senderName}};
    return {{"Type", "ClanMessage"}, {"Message", message}};
}

Json EntryJson(const InboxEntry& entry) {
    Json json = ContentJson(entry);
    json.Set("EventDate", IsoText(entry.date));
    return json;
}

void WriteInbox(World&, const RecordWritten& event) {
    event.record.Set("Inbox", Json::Array(event.player.inbox, EntryJson));
    event.record.Set("InstagramGiftRecieved", event.player.followGiftTaken);
}

void OpenGift(const Request& request) {
    auto& inbox = request.player.inbox;
    const int index = request.payload["index"].Int();
    // Only a gem gift can be opened; the other kinds keep a number or text that is not a gift.
    if (index < 0 || index >= std::ssize(inbox) || inbox[index].kind != InboxEntry::Kind::GemGift) {
        throw Refusal("no gift at that place");
    }
    // Granted before the erase, which destroys the entry. The later entries move up: after place 1
    // is opened, the old place 2 is the new 1.
    GrantGems(request.player, inbox[index].number);
    inbox.erase(inbox.begin() + index);
}

void TakeFollowGift(const Request& request) {
    Player& player = request.player;
    // A repeat grants nothing, but gets the same "ok" with the present gems.
    if (!player.followGiftTaken) GrantGems(player, request.world.tables.config.followGiftGems);
    player.followGiftTaken = true;
    request.Reply("getInstagramGiftComplete", {{"Status", "ok"}, {"Gem", player.gems}});
}

void KeepLetter(const Request& request) {
    const std::string text = TypedText(request.payload["msg"], kLetterLength, Lines::Kept);
    request.world.db.Run("INSERT INTO letters (sender, sent, text) VALUES (?, ?, ?)",
                         {request.player.displayId, request.world.Now(), text});
    // Runs after the insert, so the new letter counts: a sender's 21st pushes out the oldest.
    // SQLite takes OFFSET only with a LIMIT, and -1 sets none.
    request.world.db.Run(
        "DELETE FROM letters WHERE rowid IN "
        "(SELECT rowid FROM letters WHERE sender = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {request.player.displayId, kLettersKept});
}

}  // namespace

void AddInbox(Family& family) {
    // The column has the same length limit as KeepLetter applies to the typed text, so the two
    // change together.
    family.Table({"letters", {{"sender", kText}, {"sent", kMoment}, {"text", Text(kLetterLength)}}});
    family.On("OpenGift", OpenGift);
    family.On("GetInstagramGift", TakeFollowGift);
    family.On("OnContactUS", KeepLetter);
    family.When<RecordWritten>(WriteInbox);
}

}  // namespace server
