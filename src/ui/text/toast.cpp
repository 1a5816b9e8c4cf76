#include "ui/text/toast.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"

namespace {

constexpr float kStartY = -100;
constexpr float kEndY = 50;
// Above 1, so that a toast stays solid for the first third of its life.
constexpr float kStartOpacity = 1.5f;

}  // namespace

void MessageTextController::Show(std::string_view text, Color color) {
    txtmesh = object().GetInChildren<Label>();
    y_ = kStartY;
    object().At(0, y_);
    if (!txtmesh) return;
    txtmesh->text = text;
    txtmesh->color = color;
    FitAroundText();
}

// The template has the largest size; a shorter text takes off what it does not need.
void MessageTextController::FitAroundText() {
    object().sizeDelta.x -= std::max(txtmesh->object().Size().x - txtmesh->PreferredWidth(), 0.f);
}

void MessageTextController::FrameStep() {
    age_ += Time::Delta();
    if (!txtmesh) return;
    if (time <= 0) time = 1;
    alpha_ -= Time::Delta() / time;
    y_ = Lerp(y_, kEndY, age_ / time);
    if (alpha_ <= 0) object().Destroy();

    const float opacity = Clamp01(kStartOpacity * alpha_);
    txtmesh->color.a = opacity;
    if (shadow) shadow->color = {0, 0, 0, opacity};
    object().At(0, y_);
}
