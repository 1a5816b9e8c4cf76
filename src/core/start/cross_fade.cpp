#include "core/start/cross_fade.h"

#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/pipeline/frame.h"
#include "engine/scene/scenes.h"

Sequence SceneCrossFade::Capture() {
    co_await EndOfFrame();
    // Only from here on, or every sign-in that starts over would leave an idle one behind.
    object().KeepAcrossScenes();
    picture->sprite = Sprite(CaptureScreenTexture());
    picture->color.a = 1;
    ao->allowSceneActivation = true;
}

void SceneCrossFade::FrameStep() {
    if (!picture->sprite) return;
    picture->color.a = std::max(picture->color.a - Time::Delta() / fadeTime, 0.f);
    if (picture->color.a == 0) object().Destroy();
}
