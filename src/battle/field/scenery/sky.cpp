/*
 * Moves the clouds, light rays and lightning of a background. Each component reads its starting
 * state in Launch and then advances by elapsed time, starting over when its path or its countdown
 * ends.
 */
#include "battle/field/scenery/sky.h"

#include <utility>

#include "battle/field/layers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"

void ClaudController::Launch() {
    imageWidth = object().Require<Image>().sprite.Size().x;
}

void ClaudController::PhysicsStep() {
    float& x = object().anchoredPosition.x;
    x += speed * Time::Delta();
    // Wraps only when wholly out of sight: a picture 300 wide with a deltaX of 200 restarts at
    // -500.
    if (x > deltaX + kCanvasSize.x) x = -imageWidth - deltaX;
}

void RayController::Launch() {
    sp = object().Get<Image>();
    // Starting from the object's own rotation keeps rays that were built at different angles
    // spread out.
    deg = object().LocalRotation();
}

void RayController::FrameStep() {
    deg -= (BeginDeg >= EndDeg ? speed : -speed) * Time::Delta();
    const float half = (EndDeg - BeginDeg) / 2;
    // From 60 down to 20 degrees, half is -20, so the ratio is 0 at 40 degrees and the alpha peaks
    // there. A p of 1.5 is cut to 1, which holds full brightness over the middle third.
    sp->color = Color{}.WithAlpha(Clamp01(p * (1 - std::abs(Ratio(deg - BeginDeg - half, half)))));
    if (deg < EndDeg) deg = BeginDeg;
    object().SetLocalRotation(deg);
}

void Lightning::Launch() {
    CreateBolt(Object1->Position(), Object2->Position());
    object().Sorted(layer::BackGround, 100);
}

void Lightning::CreateBolt(Vec2 source, Vec2 dest) {
    constexpr float kUnitsPerKink = 4;
    constexpr float kSway = 80;
    constexpr float kTaperFrom = 0.95f;

    object().SetPosition(source);
    const Vec2 tangent = dest - source;
    const Vec2 normal = Vec2{tangent.y, -tangent.x}.Normalized();
    // The first fraction stays 0 for the source. A bolt 400 long gets 101 of them, sorted so that
    // the path never doubles back along its length.
    std::vector<float> fractions(1 + CeilToInt(tangent.Length() / kUnitsPerKink));
    std::generate(fractions.begin() + 1, fractions.end(), Random::Value);
    std::ranges::sort(fractions);

    results.assign(fractions.size(), {});
    Vec2 previous;
    float aside = 0;
    for (std::size_t i = 1; i < fractions.size(); ++i) {
        // Close kinks stay close together, and the last stretch homes in on the target.
        const float pull = tangent.Length() / kSway * (fractions[i] - fractions[i - 1]);
        const float envelope = fractions[i] > kTaperFrom ? 20 * (1 - fractions[i]) : 1;
        const float wanted = Random::Range(-kSway * range, kSway * range);
        // Moves aside by the share pull towards wanted, then narrows it: at fraction 0.975 the
        // envelope is 0.5.
        aside = envelope * (wanted - (wanted - aside) * (1 - pull));
        results[i] = std::exchange(previous, tangent * fractions[i] + normal * aside);
    }
    results.back() = previous;
    lr->SetWidth(Random::Range(1.5f, 5.5f));
    lr->points = results;
}

void Lightning::FrameStep() {
    if (alpha <= 0) {
        CreateBolt(Object1->Position(), Object2->Position());
        alpha = Random::Range(1.f, 2.f);
        return;
    }
    object().scale = {Ratio(1, object().parent()->WorldScale().x), 1};
    // Both ends stay put, and the jitter starts from results each frame, so it cannot add up.
    for (std::size_t i = 1; i + 1 < results.size(); ++i) {
        lr->points[i] =
            results[i] + Vec2{Random::Range(-shakePower, shakePower), Random::Range(-shakePower, shakePower)};
    }
    alpha -= Time::Delta();
}
