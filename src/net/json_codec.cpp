#include <nlohmann/json.hpp>
#include <utility>

#include "net/json.h"

using Document = nlohmann::ordered_json;

// Carries values between `Json` and the library that reads and writes the text. Reading listens to the parser's
// events, so that neither deep nesting nor a huge object costs more than its length.
struct JsonCodec final : Document::json_sax_t {
    Json root;
    std::vector<Json*> open;
    std::string nextKey;

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Shut(); }
    bool end_array() override { return Shut(); }
    bool parse_error(std::size_t, const std::string&, const Document::exception&) override { return false; }

    bool key(std::string& name) override {
        nextKey = std::move(name);
        return true;
    }

    Json& Place(Json&& value) {
        if (open.empty()) return root = std::move(value);
        auto& parent = open.back()->value_;
        if (auto* items = std::get_if<std::vector<Json>>(&parent)) return items->emplace_back(std::move(value));
        auto& members = std::get<std::vector<Json::Member>>(parent);
        return members.emplace_back(std::move(nextKey), std::move(value)).value;
    }

    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }

    // Room for a few members or items from the start: most stored objects hold three to six, and growing one by
    // one costs an allocation and a move of everything held each time.
    bool Open(Json&& container) {
        Json& placed = Place(std::move(container));
        if (auto* items = std::get_if<std::vector<Json>>(&placed.value_)) items->reserve(kFirstRoom);
        if (auto* members = std::get_if<std::vector<Json::Member>>(&placed.value_)) members->reserve(kFirstRoom);
        open.push_back(&placed);
        return open.size() <= Json::kMaxDepth;
    }

    static constexpr std::size_t kFirstRoom = 4;

    bool Shut() {
        open.pop_back();
        return true;
    }

    static Document ToDocument(const Json& json) {
        if (json.IsArray()) return json.Map(ToDocument);
        if (json.IsObject()) {
            Document object = Document::object();
            for (const auto& [name, value] : json.Members()) object.emplace(name, ToDocument(value));
            return object;
        }
        if (const auto* whole = std::get_if<std::int64_t>(&json.value_)) return *whole;
        if (json.IsNumber()) return json.Double();
        if (json.IsString()) return json.Text();
        if (json.IsBool()) return json.Bool();
        return nullptr;
    }
};

std::optional<Json> Json::TryParse(std::string_view text) {
    JsonCodec codec;
    if (!Document::sax_parse(text, &codec)) return std::nullopt;
    return std::move(codec.root);
}

Json Json::Parse(std::string_view text) {
    if (auto json = TryParse(text)) return std::move(*json);
    throw JsonError("JSON: the text is malformed or nested too deeply");
}

std::string Json::Dump() const {
    return JsonCodec::ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}
