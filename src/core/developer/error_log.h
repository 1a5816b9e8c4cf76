#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"

class Label;

// Shows the latest logged errors on the screen, for a device without a console. It listens only while enabled.
class MyLog final : public Component {
public:
    static constexpr std::size_t kLinesKept = 11;

    Ref<Label> label;

private:
    void Enabled() override;
    void Disabled() override { listener_.reset(); }
    void Keep(const std::string& message);

    std::deque<std::string> myLogQueue;
    std::optional<Log::Listener> listener_;
};
