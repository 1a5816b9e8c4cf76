#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/protocol/client.h"
#include "net/json.h"
#include "tests/support/expected_errors.h"

// The real protocol client on a link whose other end is the test.
class ProtocolTest : public testing::Test, public Tracked {
protected:
    ProtocolTest();
    ~ProtocolTest() override;

    // Gives the client a new socket, as a sign-in does.
    void Reconnect();

    // The server sends an event, and a frame passes.
    void Push(const std::string& event, const Json& payload = {});

    // The arguments that an event brings to a callback field; none when it is dropped.
    template <class... Args>
    auto Answer(Callback<Args...>& field, const std::string& event, const Json& payload) {
        std::optional<std::tuple<std::decay_t<Args>...>> received;
        field.Bind(this, [&received](Args... args) { received.emplace(args...); });
        Push(event, payload);
        field.Clear();
        return received;
    }

    // The same for an event that has to arrive, its payload written as JSON text.
    template <class... Args>
    auto Read(Callback<Args...>& field, const std::string& event, std::string_view payload) {
        return Answer(field, event, Json::Parse(payload)).value();
    }

    // Whether an event is dropped, with one line in the log.
    template <class... Args>
    bool Drops(Callback<Args...>& field, const std::string& event, const Json& payload) {
        const ExpectedErrors errors;
        return !Answer(field, event, payload) && errors.lines.size() == 1;
    }

    bool connected = true;
    std::vector<std::string> sent;  // each as `Name` or `Name {"the":"payload"}`

private:
    class Link;

    std::vector<std::pair<std::string, Json>> arriving_;
};
