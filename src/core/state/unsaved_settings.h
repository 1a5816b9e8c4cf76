#pragma once

#include "engine/scene/object.h"

// The settings that the device refused to write, for want of room or otherwise. The game goes on with the values it
// holds; this writes them again every few seconds, and tells the player once a run that they are not being saved.
// One long-lived object.
class UnsavedSettings final : public Component {
public:
    static constexpr float kRetrySeconds = 5;
    static constexpr float kNoticeSeconds = 6;

    static inline Ref<UnsavedSettings> instance;

private:
    void Setup() override;
    void FrameStep() override;
};
