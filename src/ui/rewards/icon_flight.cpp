/*
 * Flies swarms of reward icons from one object to another. A collect call picks an icon template
 * and starts a sequence that spawns the icons one by one; each icon then follows its own path,
 * sounds, shrinks and destroys itself. The counters that icons aim at are shared statics, filled
 * when `CollectorPositions` launches, and a missing one means that nothing flies.
 */
#include "ui/rewards/icon_flight.h"

#include "engine/animation/tween.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "ui/kit/theme.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kShrinkSeconds = 0.5f;
constexpr Vec2 kIconSize{52, 52};

// The axes are drawn separately, so a bound of 50 spreads points over a square that reaches 50 to
// each side, not over a circle.
Vec2 Scattered(Vec2 point, int bound) {
    const int x = Random::Range(-bound, bound);
    const int y = Random::Range(-bound, bound);
    return point + Vec2{static_cast<float>(x), static_cast<float>(y)};
}

Template ResourceIcon(ResourceType resource) {
    using enum ResourceType;
    // A null template ends the loop in `Fly` before its first icon.
    return resource == Toman || resource == Video || resource == Free ? nullptr : IconLayout(ResourcePicture(resource));
}

Ref<Object> CounterOf(ResourceType resource) {
    switch (resource) {
        case ResourceType::Gem: return CollectorPositions::gemRectTransform;
        case ResourceType::Metal: return CollectorPositions::metalRectTransform;
        case ResourceType::Experience: return CollectorPositions::XPRectTransform;
        // Coins and the rest have no counter here, and `Collect` ignores a null goal.
        default: return nullptr;
    }
}

}  // namespace

Template IconLayout(Sprite picture) {
    return [picture](Object& root) {
        root.name = "flying icon";
        root.Sized(kIconSize).Sorted(layer::FlyingIcons).Add<Image>(picture, Image::Fit::KeepAspect);
    };
}

void SendIcon(Object& icon, Vec2 to, const IconPath& path, std::string sound) {
    // The exact goal comes last, so scatter bends the path but never changes where the icon ends.
    const std::vector<Vec2> waypoints{Scattered(icon.Position(), path.startScatter), Scattered(to, path.endScatter),
                                      to};
    Tween::Follow(icon, waypoints, path.seconds, path.type)
        .Easing(path.ease)
        .OnComplete([&icon, sound = std::move(sound)] {
            if (!sound.empty()) OverlapUiSound(sound);
            Tween::Scale(icon, 0, kShrinkSeconds).OnComplete([&icon] { icon.Destroy(); });
        });
}

void TovTweener::Collect(Ref<Object> from, Ref<Object> to, ResourceType resType, const Swarm& swarm) {
    if (from && to) Start(Fly(iconOf(resType), from->Position(), to->Position(), swarm));
}

void TovTweener::CollectCustom(Ref<Object> from, Ref<Object> to, int customIcon, const Swarm& swarm) {
    const Template* icon = ElementAt(customIcons, customIcon);
    // An index without an entry gives null, and nothing flies.
    if (from && to && icon) Start(Fly(*icon, from->Position(), to->Position(), swarm));
}

// Takes everything by value, because the sequence runs on after the caller has returned. Both
// positions are fixed at the start, so icons don't follow an object that moves. With the default
// swarm of 10 icons 0.05 s apart, the last leaves about 0.45 s after the first.
Sequence TovTweener::Fly(Template icon, Vec2 from, Vec2 to, Swarm swarm) {
    if (swarm.delay > 0) co_await Seconds(swarm.delay);
    for (int i = 0; icon && i < swarm.count; ++i) {
        SendIcon(Instantiate(icon, from), to, {startTelorence, endTelorence, swarm.duration, pathType, easeType},
                 swarm.sfxName);
        co_await Seconds(swarm.eachDelay);
    }
}

void CollectorPositions::Launch() {
    gemRectTransform = _gemRectTransform;
    metalRectTransform = _metalRectTransform;
    XPRectTransform = _XPRectTransform;
}

TovTweener& AddIconFlights(Object& scene) {
    auto& flights = scene.AddChild("TovTweener").Add<TovTweener>();
    flights.iconOf = ResourceIcon;
    // The order must match `CustomIcon`, whose values index this list: `kRage` is 0.
    flights.customIcons = {IconLayout("icons/rage"), IconLayout("icons/health"), IconLayout("icons/gem")};
    return flights;
}

void FlyToCounter(Ref<Object> from, ResourceType resource, const Swarm& swarm) {
    if (TovTweener::instance) TovTweener::instance->Collect(std::move(from), CounterOf(resource), resource, swarm);
}
