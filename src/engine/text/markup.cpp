/*
 * Splits a text into characters that each carry their style and the byte they came from.
 * ReadMarkup walks the bytes and first offers each position to OpenTags, which either consumes a
 * tag and changes its state or declines, leaving the bracket to be decoded as text.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace {

std::optional<uint32_t> ParseColorTag(std::string_view tag) {
    constexpr std::string_view kOpening = "<color=#";
    if (!tag.starts_with(kOpening)) return std::nullopt;
    // The tag ends with '>', which the last 1 drops.
    const std::string_view digits = tag.substr(kOpening.size(), tag.size() - kOpening.size() - 1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    uint32_t value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
    // Without alpha the colour is opaque: ff8000 becomes ff8000ff.
    return digits.size() == 6 ? value << 8 | 0xff : value;
}

char32_t Printable(char32_t code) {
    if (code == U'\r' || code == U'\n') return U'\n';
    return code < U' ' ? U' ' : code;
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    // Applies the tag that `rest` starts with and returns its length, or 0 when there is none.
    size_t Read(std::string_view rest) {
        if (!rest.starts_with('<')) return 0;
        // Without a '>' the search gives npos, and adding 1 wraps to 0, so the tag is empty and
        // matches nothing.
        const std::string_view tag = rest.substr(0, rest.find('>') + 1);
        if (tag == "<b>" || tag == "</b>") {
            bold_ = tag == "<b>";
        } else if (tag == "</color>") {
            // A stray closing tag is still taken out of the text.
            if (!colors_.empty()) colors_.pop_back();
        } else if (const auto color = ParseColorTag(tag)) {
            colors_.push_back(*color);
        } else {
            return 0;
        }
        return tag.size();
    }

    TextEmphasis Emphasis() const { return {bold_, colors_.empty() ? std::nullopt : std::optional(colors_.back())}; }

private:
    // A flag, not a count: one </b> ends any number of <b>.
    bool bold_ = false;
    std::vector<uint32_t> colors_;
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool tags) {
    std::vector<StyledCharacter> characters;
    OpenTags open;
    for (size_t next = 0; next < text.size();) {
        const std::string_view rest = text.substr(next);
        if (const size_t tagLength = tags ? open.Read(rest) : 0) {
            next += tagLength;
            continue;
        }
        const size_t offset = next;
        const char32_t code = ReadCharacter(text, next);
        // The pair becomes one line feed at the offset of its first byte, while "\n\n" stays two.
        if (rest.starts_with("\r\n") || rest.starts_with("\n\r")) ++next;
        characters.push_back({Printable(code), offset, open.Emphasis()});
    }
    return characters;
}
