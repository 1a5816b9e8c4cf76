#pragma once

// How progress follows time. "In" starts gently, "Out" ends gently, "InOut" does both.
enum class Ease {
    Linear,
    Step,  // holds, then jumps at the very end
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

// The progress at the time fraction `t`: exactly 0 up to 0 and exactly 1 from 1 on. Back and
// Elastic leave that range on the way.
float Eased(Ease ease, float t);

// Like `Lerp`, but lets an overshooting ease overshoot.
template <class T>
T LerpUnclamped(const T& from, const T& to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}
