#include <algorithm>
#include <charconv>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <unordered_set>

#include "net/json.h"
#include "net/utf8.h"

// Writes the JSON text of a value straight from it, byte for byte as the text has always been written: stored files
// and peers hold it so. Strings keep everything but quotes, backslashes and control characters as they are, and each
// broken piece of UTF-8 turns into one U+FFFD.
struct JsonWriter {
    std::string& text;

    void Write(const Json& json) { std::visit(*this, json.value_); }

    void operator()(std::monostate) const { text += "null"; }
    void operator()(bool truth) const { text += truth ? "true" : "false"; }

    void operator()(std::int64_t whole) const {
        char digits[24];
        text.append(digits, std::to_chars(digits, std::end(digits), whole).ptr);
    }

    // The digits of the JSON library, which are not always the shortest: 0.000101297155 reads back from them as
    // 0.00010129715500000001.
    void operator()(double fraction) const {
        char digits[64];
        text.append(digits, nlohmann::detail::to_chars(digits, std::end(digits), fraction));
    }

    void operator()(const std::string& string) const {
        text += '"';
        std::size_t plainFrom = 0;
        for (std::size_t at = 0; at < string.size();) {
            const auto byte = static_cast<unsigned char>(string[at]);
            if (byte >= 0x80) {
                const std::string_view rest = std::string_view(string).substr(at);
                if (const std::size_t length = net::CharacterLength(rest)) {
                    at += length;
                    continue;
                }
                text.append(string, plainFrom, at - plainFrom);
                text += "\xEF\xBF\xBD";
                at += net::BrokenLength(rest);
            } else if (byte < 0x20 || byte == '"' || byte == '\\') {
                text.append(string, plainFrom, at - plainFrom);
                Escape(byte);
                ++at;
            } else {
                ++at;
                continue;
            }
            plainFrom = at;
        }
        text.append(string, plainFrom);
        text += '"';
    }

    void operator()(const std::vector<Json>& items) {
        text += '[';
        for (const Json& item : items) {
            if (&item != items.data()) text += ',';
            Write(item);
        }
        text += ']';
    }

    void operator()(const std::vector<Json::Member>& members) {
        text += '{';
        FirstNames names(members);
        bool first = true;
        for (std::size_t index = 0; index < members.size(); ++index) {
            if (!names.IsFirst(index)) continue;
            if (!std::exchange(first, false)) text += ',';
            (*this)(members[index].key);
            text += ':';
            Write(members[index].value);
        }
        text += '}';
    }

    void Escape(unsigned char byte) const {
        constexpr char kHex[] = "0123456789abcdef";
        const char shortForm = byte == '"'    ? '"'
                               : byte == '\\' ? '\\'
                               : byte == '\b' ? 'b'
                               : byte == '\t' ? 't'
                               : byte == '\n' ? 'n'
                               : byte == '\f' ? 'f'
                               : byte == '\r' ? 'r'
                                              : '\0';
        if (shortForm) {
            text += {'\\', shortForm};
        } else {
            text += {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }

    // A text read with two members of one name keeps both, and `Find` sees the first: the later ones are left out of
    // the text, as they always were. Most objects hold a few members, and comparing each with those before is quickest.
    class FirstNames {
    public:
        explicit FirstNames(const std::vector<Json::Member>& members) : members_(members) {
            if (members.size() > kFew) seen_.reserve(members.size());
        }

        bool IsFirst(std::size_t index) {
            const std::string& name = members_[index].key;
            if (members_.size() > kFew) return seen_.insert(name).second;
            return std::none_of(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(index),
                                [&name](const Json::Member& earlier) { return earlier.key == name; });
        }

    private:
        static constexpr std::size_t kFew = 16;
        const std::vector<Json::Member>& members_;
        std::unordered_set<std::string_view> seen_;
    };
};

std::string Json::Dump() const {
    std::string text;
    DumpInto(text);
    return text;
}

void Json::DumpInto(std::string& text) const {
    JsonWriter{text}.Write(*this);
}
