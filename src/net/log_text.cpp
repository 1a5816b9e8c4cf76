/*
 * Decodes a text to characters, then writes each back as UTF-8 or, if `IsUnseen` picks it, as a
 * visible escape.
 */
#include "net/log_text.h"

#include <fmt/core.h>
#include <unicode/uchar.h>

#include "net/utf8.h"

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
    for (const char32_t character : DecodeUtf8(text, BrokenBytes::Replaced)) {
        if (IsUnseen(character)) {
            // Four digits at least; U+E0001 gets five.
            shown += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(character));
        } else {
            shown += EncodeUtf8({&character, 1});
        }
    }
    return shown;
}

}  // namespace net
