/*
 * Reads one language's column of messages.xml into a static table, answers lookups from it, and
 * creates toasts from a template. Language has to be set before the table is loaded, because
 * DefaultMessages picks the column and the text locale from it; a later change needs another load.
 */
#include "ui/text/message_manager.h"

#include <pugixml.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/restart.h"
#include "engine/scene/sole_instance.h"
#include "engine/text/text_locale.h"
#include "ui/text/toast.h"

namespace {

// Static values outlive the scene. Clearing the table also makes the next GetMessage load it
// again.
const ResetOnRestart reset([] {
    MessaageManager::Language = MessaageManager::DefaultLanguage;
    MessaageManager::Messages.clear();
    TextLocale::Current() = {};
});

struct LanguageTraits {
    const char* column;
    TextLocale locale;
};

LanguageTraits TraitsOf(Languages language) {
    switch (language) {
        case Languages::Persian: return {"FA", {true, U'۰'}};
        case Languages::Arabic: return {"AR", {true, U'٠'}};
        case Languages::English: return {"EN", {false, U'0'}};
        // A null column tells DefaultMessages that there is nothing to read for this language.
        default: return {nullptr, {false, U'0'}};
    }
}

// The player sees nothing for a missing text; the error is for whoever forgot to write it.
std::string LookUp(MessageId id) {
    const auto found = MessaageManager::Messages.find(id);
    if (found != MessaageManager::Messages.end()) return found->second;
    Log::Error("Message {} has no text", id.number);
    return "";
}

}  // namespace

void MessaageManager::DefaultMessages() {
    Log::Info("LOAD MESSAGES");
    pugi::xml_document table;
    // A failed read returns before anything is changed, so the previous table and locale stay in
    // use.
    if (const auto parsed = table.load_file(AssetPath("messages.xml").c_str()); !parsed) {
        Log::Error("The message table cannot be read: {}", parsed.description());
        return;
    }
    const auto [column, locale] = TraitsOf(Language);
    TextLocale::Current() = locale;
    Messages.clear();
    if (!column) return;
    for (const pugi::xml_node record : table.child("ArrayOfLang").children("lang")) {
        // The first record wins when an Id occurs twice. A record without this language's column
        // is stored as "", so looking it up logs no error.
        Messages.emplace(record.child("Id").text().as_int(), record.child_value(column));
    }
}

bool MessaageManager::IsRightToLeft() {
    return TraitsOf(Language).locale.rightToLeft;
}

std::string MessaageManager::GetMessage(MessageId id) {
    if (Messages.empty()) DefaultMessages();
    return LookUp(id);
}

void MessaageManager::Setup() {
    BecomeSoleInstance(*this);
}

// The toast destroys itself once it has faded, so the returned reference is for use right after
// the call and not for keeping.
MessageTextController& MessaageManager::Show(std::string_view text, Color color) {
    auto& toast = Instantiate<MessageTextController>(messageTextController, *panel);
    toast.Show(text, color);
    toast.object().scale = {1, 1};
    return toast;
}

void MessaageManager::Show(MessageId id, Color color) {
    Show(LookUp(id), color);
}
