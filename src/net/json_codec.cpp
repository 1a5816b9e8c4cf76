/*
 * Copies a `Json` tree into the library's ordered document, depth first, and has that print the
 * text.
 */
#include <nlohmann/json.hpp>

#include "net/json.h"

using Document = nlohmann::ordered_json;

// Hands `Json` to the library that writes the text.
struct JsonCodec {
    static Document ToDocument(const Json& json) {
        if (json.IsArray()) return json.Map(ToDocument);
        if (json.IsObject()) {
            Document object = Document::object();
            // `emplace` leaves a name already there untouched, so of two members with one name the
            // first is written.
            for (const auto& [name, value] : json.Members()) object.emplace(name, ToDocument(value));
            return object;
        }
        // Must come before the `Double` case: as a double, 9007199254740993 would turn into
        // 9007199254740992.
        if (const auto* whole = std::get_if<std::int64_t>(&json.value_)) return *whole;
        if (json.IsNumber()) return json.Double();
        if (json.IsString()) return json.Text();
        if (json.IsBool()) return json.Bool();
        return nullptr;
    }
};

std::string Json::Dump() const {
    return JsonCodec::ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}
