#include "ui/text/text.h"

#include <fmt/core.h>

#include "ui/text/message_manager.h"

std::string Text(MessageId id) {
    return MessaageManager::GetMessage(id);
}

bool HasText(MessageId id) {
    if (MessaageManager::Messages.empty()) MessaageManager::DefaultMessages();
    return MessaageManager::Messages.contains(id);
}

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string filled;
    for (size_t i = 0; i < format.size(); ++i) {
        const bool braced = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
        const auto index = static_cast<size_t>(braced ? format[i + 1] - '0' : -1);
        if (index < arguments.size()) {
            filled += arguments.begin()[index];
            i += 2;
        } else {
            filled += format[i];
        }
    }
    return filled;
}

std::string DecimalText(float number) {
    return fmt::format("{}", number);
}

void Toast(MessageId id) {
    Toast(Text(id));
}

void Toast(std::string_view text) {
    if (MessaageManager::instance) MessaageManager::instance->Show(text);
}
