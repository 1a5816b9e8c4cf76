#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "tests/support/protocol_fixture.h"

// The protocol client with the device's clock stopped, for reading answers that carry times.
class AnswersTest : public ProtocolTest {
protected:
    static constexpr DateTime kNow{std::chrono::seconds(1'700'000'000)};

    AnswersTest() {
        Time::SetWallSource([] { return kNow; });
    }
    ~AnswersTest() override { Time::SetWallSource({}); }

    // A JSON object's text with some members added or replaced. A null takes the member out.
    static std::string With(std::string_view object, std::string_view changes) {
        Json json = Json::Parse(object);
        const Json changed = Json::Parse(changes);
        for (const auto& [key, value] : changed.Members()) {
            if (value.IsNull()) {
                json.Erase(key);
            } else {
                json.Set(key, value);
            }
        }
        return json.Dump();
    }

    // The text of an object with one member.
    static std::string Under(std::string_view key, std::string_view value) {
        return Json{{std::string(key), Json::Parse(value)}}.Dump();
    }

    // The one argument that an event brings to a callback field.
    template <class Arg>
    auto ReadOne(Callback<Arg>& field, const std::string& event, std::string_view payload) {
        return std::get<0>(Read(field, event, payload));
    }
};
