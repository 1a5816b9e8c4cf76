#include "net/typed_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "net/log_text.h"
#include "net/utf8.h"

namespace net {
namespace {

constexpr char32_t kNonJoiner = U'\u200C';
constexpr char32_t kJoiner = U'\u200D';

// The ranges of characters that the fonts have, first and last.
constexpr std::pair<char32_t, char32_t> kDrawn[] = {
#include "net/drawn_characters.inc"
};

bool IsMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

// Persian and Arabic writing join their letters, and a non-joiner between two of them keeps them apart; between the
// letters of a script that does not join, it shows nothing and only tells two names apart that look the same.
bool JoinsItsLetters(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return u_isalpha(static_cast<UChar32>(character)) &&
           uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_ARABIC;
}

// The letter that the last kept character belongs to, past the marks on it.
bool EndsInJoiningLetter(std::u32string_view kept) {
    while (!kept.empty() && IsMark(kept.back())) kept.remove_suffix(1);
    return !kept.empty() && JoinsItsLetters(kept.back());
}

bool Has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

// A picture, past the selector and skin tone that may follow it: what a joiner may join to the next.
bool EndsInEmoji(std::u32string_view kept) {
    while (!kept.empty() && (kept.back() == U'\uFE0F' || Has(kept.back(), UCHAR_EMOJI_MODIFIER))) kept.remove_suffix(1);
    return !kept.empty() && Has(kept.back(), UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool IsPresentationSelector(char32_t character) {
    return character == U'\uFE0E' || character == U'\uFE0F';
}

// The tags that spell out a flag after the black flag, up to the one that ends it.
bool IsTag(char32_t character) {
    return character >= U'\U000E0020' && character <= U'\U000E007F';
}

bool IsInvisible(char32_t character) {
    return IsUnseen(character) || Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == kNonJoiner;
}

// Shows as a blank, though it is not a space to the character tables.
bool LooksBlank(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character)) || character == U'\u2800';
}

// Something besides blanks and marks with no letter to sit on.
bool ShowsAnything(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t character) { return !IsBlank(character) && !IsMark(character); });
}

// Without the blanks at either end, and without a non-joiner left there by the cut.
std::u32string_view Trimmed(std::u32string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string CleanText(std::string_view text, std::size_t maxCharacters, Lines lines) {
    const std::u32string typed = DecodeUtf8(text, BrokenBytes::Dropped);
    std::u32string kept;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        char32_t character = typed[i];
        if (character == U'\r') {
            if (i + 1 < typed.size() && typed[i + 1] == U'\n') continue;
            character = U'\n';
        }
        if (character == U'\n' || character == U'\t') {
            kept += character == U'\n' && lines == Lines::Kept ? U'\n' : U' ';
        } else if (character == kNonJoiner) {
            const bool betweenLetters =
                EndsInJoiningLetter(kept) && i + 1 < typed.size() && JoinsItsLetters(typed[i + 1]);
            if (betweenLetters) kept += character;
        } else if (character == kJoiner) {
            if (EndsInEmoji(kept) && i + 1 < typed.size() && Has(typed[i + 1], UCHAR_EXTENDED_PICTOGRAPHIC)) {
                kept += character;
            }
        } else if (IsPresentationSelector(character)) {
            if (!kept.empty() && Has(kept.back(), UCHAR_EMOJI)) kept += character;
        } else if (IsTag(character)) {
            if (!kept.empty() && (kept.back() == U'\U0001F3F4' || IsTag(kept.back()))) kept += character;
        } else if (!IsInvisible(character)) {
            kept += LooksBlank(character) ? U' ' : character;
        }
    }
    const std::u32string_view trimmed = Trimmed(kept);
    const std::u32string_view cut = Trimmed(trimmed.substr(0, maxCharacters));
    return ShowsAnything(cut) ? EncodeUtf8(cut) : std::string();
}

bool IsDrawn(char32_t character) {
    if (u_charType(static_cast<UChar32>(character)) == U_PRIVATE_USE_CHAR) return false;
    const auto range = std::ranges::upper_bound(kDrawn, character, {}, &std::pair<char32_t, char32_t>::first);
    return range != std::begin(kDrawn) && character <= std::prev(range)->second;
}

std::optional<char32_t> UndrawnCharacter(std::string_view cleaned) {
    const std::u32string characters = DecodeUtf8(cleaned, BrokenBytes::Dropped);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const bool lone = IsMark(character) && (i == 0 || IsBlank(characters[i - 1]));
        const bool joins =
            character == U'\n' || character == kJoiner || IsPresentationSelector(character) || IsTag(character);
        if (lone || (!joins && !IsDrawn(character))) return character;
    }
    return std::nullopt;
}

}  // namespace net
