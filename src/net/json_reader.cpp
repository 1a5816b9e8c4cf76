#include <locale.h>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <utility>

#include "net/json.h"
#include "net/utf8.h"

// Reads JSON text into `Json` in one pass: what RFC 8259 allows, after a byte-order mark if the text starts with one,
// and no container nested deeper than `Json::kMaxDepth`. Stored players are read by the thousand at the start, so each
// object or array is first gathered on a stack and then moved into a list of just its size, and a text without escapes
// is copied at once.
struct JsonReader {
    std::string_view text;
    std::size_t at = 0;
    std::vector<Json> items;            // of the arrays still open, innermost last
    std::vector<Json::Member> members;  // of the objects still open

    bool Value(Json& into, int depth) {
        SkipSpace();
        if (at == text.size()) return false;
        switch (text[at]) {
            case '{': return Object(into, depth + 1);
            case '[': return Array(into, depth + 1);
            case '"': {
                std::string string;
                if (!String(string)) return false;
                into = std::move(string);
                return true;
            }
            case 't': return Word("true", true, into);
            case 'f': return Word("false", false, into);
            case 'n': return Word("null", Json(), into);
            default: return Number(into);
        }
    }

    bool Array(Json& into, int depth) {
        if (depth > Json::kMaxDepth) return false;
        ++at;
        const std::size_t first = items.size();
        SkipSpace();
        if (!Take(']')) {
            do {
                Json item;
                if (!Value(item, depth)) return false;
                items.push_back(std::move(item));
                SkipSpace();
            } while (Take(','));
            if (!Take(']')) return false;
        }
        const auto begin = items.begin() + static_cast<std::ptrdiff_t>(first);
        into.value_.emplace<std::vector<Json>>(std::make_move_iterator(begin), std::make_move_iterator(items.end()));
        items.erase(begin, items.end());
        return true;
    }

    bool Object(Json& into, int depth) {
        if (depth > Json::kMaxDepth) return false;
        ++at;
        const std::size_t first = members.size();
        SkipSpace();
        if (!Take('}')) {
            do {
                Json::Member member;
                SkipSpace();
                if (!String(member.key)) return false;
                SkipSpace();
                if (!Take(':') || !Value(member.value, depth)) return false;
                members.push_back(std::move(member));
                SkipSpace();
            } while (Take(','));
            if (!Take('}')) return false;
        }
        const auto begin = members.begin() + static_cast<std::ptrdiff_t>(first);
        into.value_.emplace<std::vector<Json::Member>>(std::make_move_iterator(begin),
                                                       std::make_move_iterator(members.end()));
        members.erase(begin, members.end());
        return true;
    }

    bool String(std::string& into) {
        if (!Take('"')) return false;
        std::size_t run = at;  // where the bytes not yet copied start
        while (at < text.size()) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == '"' || byte == '\\') {
                into.append(text, run, at - run);
                ++at;
                if (byte == '"') return true;
                if (!Escape(into)) return false;
                run = at;
            } else if (byte < 0x20) {
                return false;
            } else if (byte < 0x80) {
                ++at;
            } else {
                const std::size_t length = net::CharacterLength(text.substr(at));
                if (length == 0) return false;
                at += length;
            }
        }
        return false;
    }

    bool Escape(std::string& into) {
        if (at == text.size()) return false;
        switch (text[at++]) {
            case '"': into += '"'; return true;
            case '\\': into += '\\'; return true;
            case '/': into += '/'; return true;
            case 'b': into += '\b'; return true;
            case 'f': into += '\f'; return true;
            case 'n': into += '\n'; return true;
            case 'r': into += '\r'; return true;
            case 't': into += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        char32_t character = 0;
        if (!Hex(character)) return false;
        // A character beyond the first 65,536 comes as two halves, high then low; either alone is no character.
        if (character >= 0xD800 && character <= 0xDBFF) {
            char32_t low = 0;
            if (!Take('\\') || !Take('u') || !Hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
            character = 0x10000 + ((character - 0xD800) << 10) + (low - 0xDC00);
        } else if (character >= 0xDC00 && character <= 0xDFFF) {
            return false;
        }
        net::AppendUtf8(into, character);
        return true;
    }

    bool Hex(char32_t& into) {
        if (text.size() - at < 4) return false;
        for (const char digit : text.substr(at, 4)) {
            const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (value < 0) return false;
            into = into * 16 + static_cast<char32_t>(value);
        }
        at += 4;
        return true;
    }

    // A whole number that 64 bits hold is kept exactly; any other number as the nearest double, and one beyond the
    // doubles is refused.
    bool Number(Json& into) {
        const std::size_t start = at;
        const bool negative = Take('-');
        if (!Take('0') && !Digits()) return false;
        const std::size_t wholeEnd = at;
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        const std::string_view number = text.substr(start, at - start);
        if (at == wholeEnd && Whole(number.substr(negative ? 1 : 0), negative, into)) return true;
        return Fraction(number, into);
    }

    static bool Whole(std::string_view digits, bool negative, Json& into) {
        constexpr auto kMost = std::numeric_limits<std::uint64_t>::max();
        constexpr std::uint64_t kLeastNegative = std::uint64_t{1} << 63;
        std::uint64_t magnitude = 0;
        for (const char digit : digits) {
            const auto value = static_cast<std::uint64_t>(digit - '0');
            if (magnitude > (kMost - value) / 10) return false;
            magnitude = magnitude * 10 + value;
        }
        if (!negative) {
            into = std::in_range<std::int64_t>(magnitude) ? Json(static_cast<std::int64_t>(magnitude))
                                                          : Json(static_cast<double>(magnitude));
        } else if (magnitude < kLeastNegative) {
            into = -static_cast<std::int64_t>(magnitude);
        } else if (magnitude == kLeastNegative) {
            into = std::numeric_limits<std::int64_t>::min();
        } else {
            return false;
        }
        return true;
    }

    // Whatever the program's locale says a decimal point is.
    static bool Fraction(std::string_view number, Json& into) {
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        const std::string terminated(number);
        const double value = strtod_l(terminated.c_str(), nullptr, plain);
        if (!std::isfinite(value)) return false;
        into = value;
        return true;
    }

    bool Digits() {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at != start;
    }

    static bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

    bool Word(std::string_view word, Json value, Json& into) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        into = std::move(value);
        return true;
    }

    bool Take(char letter) {
        if (at == text.size() || text[at] != letter) return false;
        ++at;
        return true;
    }

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }
};

std::optional<Json> Json::TryParse(std::string_view text) {
    JsonReader reader{.text = text};
    if (text.starts_with('\xEF')) {
        if (!text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
        reader.at = 3;
    }
    Json root;
    if (!reader.Value(root, 0)) return std::nullopt;
    // The text ends at its end or at a NUL byte, as in the library that used to read it, which peers may rely on.
    reader.SkipSpace();
    if (reader.at != text.size() && text[reader.at] != '\0') return std::nullopt;
    return root;
}

Json Json::Parse(std::string_view text) {
    if (auto json = TryParse(text)) return std::move(*json);
    throw JsonError("JSON: the text is malformed or nested too deeply");
}
