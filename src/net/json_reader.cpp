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
    // What the objects and arrays still open hold so far, innermost last. Kept from one text to the next, as long as
    // they stay small.
    struct Open {
        std::vector<Json> items;
        std::vector<Json::Member> members;
    };
    Open& open;

    static constexpr std::size_t kKeptRoom = 256;

    bool Read(Json& root) {
        if (text.starts_with('\xEF')) {
            if (!text.starts_with("\xEF\xBB\xBF")) return false;
            at = 3;
        }
        if (!Value(root, 0)) return false;
        // The text ends at its end or at a NUL byte, as with the library that used to read it, which peers may rely on.
        SkipSpace();
        return at == text.size() || text[at] == '\0';
    }

    // Leaves the stacks empty for the next text, and gives their room back if a large one took much.
    void Close() {
        const auto empty = [](auto& stack) {
            stack.clear();
            if (stack.capacity() > kKeptRoom) stack = {};
        };
        empty(open.items);
        empty(open.members);
    }

    bool Value(Json& into, int depth) {
        SkipSpace();
        if (at == text.size()) return false;
        switch (text[at]) {
            case '{': return Object(into, depth + 1);
            case '[': return Array(into, depth + 1);
            case '"': return String(into.value_.emplace<std::string>());
            case 't': return Word("true", true, into);
            case 'f': return Word("false", false, into);
            case 'n': return Word("null", std::monostate(), into);
            default: return Number(into);
        }
    }

    // An item or a member's value is read into its place on the stack. An object or an array takes room on the
    // stacks itself while it is read, so it is read aside and moved there.
    template <typename Place>
    bool ValueInPlace(Place place, int depth) {
        SkipSpace();
        if (at == text.size() || (text[at] != '{' && text[at] != '[')) return Value(place(), depth);
        Json nested;
        if (!Value(nested, depth)) return false;
        place() = std::move(nested);
        return true;
    }

    bool Array(Json& into, int depth) {
        auto& items = open.items;
        return Container(into, depth, ']', items, [&] {
            items.emplace_back();
            return ValueInPlace([&]() -> Json& { return items.back(); }, depth);
        });
    }

    bool Object(Json& into, int depth) {
        auto& members = open.members;
        return Container(into, depth, '}', members, [&] {
            SkipSpace();
            if (!String(members.emplace_back().key)) return false;
            SkipSpace();
            return Take(':') && ValueInPlace([&]() -> Json& { return members.back().value; }, depth);
        });
    }

    // An array or an object: its entries, each read by `readEntry` onto the top of `stack` and separated by commas,
    // up to `close`; then moved off the stack into a list of just their number.
    template <typename Entry, typename ReadEntry>
    bool Container(Json& into, int depth, char close, std::vector<Entry>& stack, ReadEntry readEntry) {
        if (depth > Json::kMaxDepth) return false;
        ++at;
        const std::size_t first = stack.size();
        SkipSpace();
        if (!Take(close)) {
            do {
                if (!readEntry()) return false;
                SkipSpace();
            } while (Take(','));
            if (!Take(close)) return false;
        }
        const auto begin = stack.begin() + static_cast<std::ptrdiff_t>(first);
        into.value_.emplace<std::vector<Entry>>(std::make_move_iterator(begin), std::make_move_iterator(stack.end()));
        stack.erase(begin, stack.end());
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
        const std::size_t first = at;
        constexpr auto kMost = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t magnitude = 0;
        bool fits = true;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            const auto digit = static_cast<std::uint64_t>(text[at] - '0');
            fits = fits && magnitude <= (kMost - digit) / 10;
            magnitude = magnitude * 10 + digit;
        }
        // No digit may follow a leading zero, wherever the number stands.
        if (at == first || (text[first] == '0' && at - first > 1)) return false;
        bool whole = true;
        if (Take('.')) {
            if (!Digits()) return false;
            whole = false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
            whole = false;
        }
        if (whole && fits && WholeNumber(magnitude, negative, into)) return true;
        return Fraction(text.substr(start, at - start), into);
    }

    static bool WholeNumber(std::uint64_t magnitude, bool negative, Json& into) {
        constexpr std::uint64_t kLeastNegative = std::uint64_t{1} << 63;
        if (!negative) {
            if (!std::in_range<std::int64_t>(magnitude)) return false;
            into.value_.emplace<std::int64_t>(static_cast<std::int64_t>(magnitude));
        } else if (magnitude < kLeastNegative) {
            into.value_.emplace<std::int64_t>(-static_cast<std::int64_t>(magnitude));
        } else if (magnitude == kLeastNegative) {
            into.value_.emplace<std::int64_t>(std::numeric_limits<std::int64_t>::min());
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

    template <typename T>
    bool Word(std::string_view word, T value, Json& into) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        into.value_ = value;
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
    thread_local JsonReader::Open open;
    JsonReader reader{.text = text, .open = open};
    Json root;
    const bool read = reader.Read(root);
    reader.Close();
    if (!read) return std::nullopt;
    return root;
}

Json Json::Parse(std::string_view text) {
    if (auto json = TryParse(text)) return std::move(*json);
    throw JsonError("JSON: the text is malformed or nested too deeply");
}
