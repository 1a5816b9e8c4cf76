/*
 * Builds a sideways road and two kinds of confetti as children of the given parent. The road is a
 * masked frame, an inset window that scrolls, and a content object for the caller to fill; both
 * emitters start from one shared look and add their own timing and motion.
 */
#include "progression/road_layout.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/kit.h"

namespace {

ParticleSettings Confetti() {
    return {.sprite = "fx/confetti",
            .size = {12, 22},
            .spin = {-300, 300},
            .startColors = {palette::Yellow, palette::Coral, palette::Sky, palette::Lime, palette::Lilac},
            .space = ParticleSpace::Local};
}

}  // namespace

ScrollView& AddRoad(Object& parent, kit::Place place, float left, float right) {
    Object& frame = kit::Box(parent, "road", place);
    // The mask sits on the frame, not on the inset window, so content in the left and right
    // margins stays visible.
    frame.Add<Mask>();
    Object& window = frame.AddChild("scroll").Stretched(left, 0, right, 0);
    // The negative insets undo the window's own: with a left of 40 the grip starts 40 before the
    // window, back at the frame's edge.
    window.AddChild("grip").Stretched(-left, 0, -right, 0).Add<TapArea>();
    auto& view = window.Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = window.AddChild("content").Anchored(Anchor::Left).Pivoted(Anchor::Left).Sized(window.Size());
    return view;
}

Object& AddConfettiBurst(Object& parent, Vec2 at, int count, float speed) {
    ParticleSettings burst = Confetti();
    burst.bursts = {{0, count}};
    burst.lifetime = {1.2f, 2.2f};
    // The slowest pieces get a third of the given speed: 300 yields a range of 100 to 300.
    burst.speed = {speed / 3, speed};
    burst.gravity = {0, -420};
    burst.drag = 1.6f;
    return parent.AddChild("confetti").At(at).Add<ParticleSystem>(burst).object();
}

Object& AddConfettiFall(Object& parent, kit::Place line, float rate) {
    ParticleSettings fall = Confetti();
    fall.rate = rate;
    fall.loop = true;
    fall.lifetime = {4, 6};
    fall.speed = {70, 150};
    fall.shape = EmitterShape::Box;
    fall.extent = {line.width, line.height};
    fall.direction = -90;
    fall.spread = 40;
    return kit::Box(parent, "confetti", line).Add<ParticleSystem>(fall).object();
}
