#include "net/log_text.h"

#include <fmt/core.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace net {

bool IsUnseen(char32_t character) {
    switch (u_charType(static_cast<UChar32>(character))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return true;
        default: return false;
    }
}

std::string LogText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
        if (IsUnseen(static_cast<char32_t>(character))) {
            shown += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(character));
            continue;
        }
        char bytes[U8_MAX_LENGTH];
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        shown.append(bytes, length);
    }
    return shown;
}

}  // namespace net
