#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// Whether a text may have lines. Where it may not, a line break becomes a blank.
enum class Lines { Joined, Kept };

// What a player typed, fit to be shown to the others: without controls, direction overrides and isolates, line and
// paragraph separators, zero-width and other invisible characters, or broken UTF-8. A zero-width non-joiner stays
// between two letters of the Arabic script, which Persian needs; a zero-width joiner stays between two emoji, and an
// emoji's presentation selector and a flag's tags stay with it, which is how they join into one picture. Every blank
// becomes a plain space; then the text is trimmed and cut to a number of characters. Empty when nothing visible was
// typed: blanks alone, or marks with no letter under them. The game and its server both clean a text so, and compare
// texts only in this form.
std::string CleanText(std::string_view text, std::size_t maxCharacters, Lines lines = Lines::Joined);

// The first character of a cleaned text that no font of the game's lettering draws: a private-use character, one of
// a script that none of the fonts has, or a mark with no letter under it. Such a text is refused where it is typed,
// and by the server.
std::optional<char32_t> UndrawnCharacter(std::string_view cleaned);

// Whether a font of the game's lettering has the character. Private-use characters never count.
bool IsDrawn(char32_t character);

}  // namespace net
