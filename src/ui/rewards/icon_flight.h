#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/animation/ease.h"
#include "engine/animation/path.h"
#include "engine/scene/object.h"

class Sprite;

// How a swarm of icons flies. The defaults suit most rewards.
struct Swarm {
    int count = 10;
    float eachDelay = 0.05f;
    float delay = 0;
    std::string sfxName = "fuix_(23)";  // played by each icon as it arrives
    float duration = 1;
};

// The way of one icon: past a point scattered around its start and one around its goal.
struct IconPath {
    int startScatter;
    int endScatter;
    float seconds;
    PathType type;
    Ease ease;
};

// An icon that shows above dialogs and reveals.
Template IconLayout(Sprite picture);
// Flies it to a point, where it plays the sound, shrinks and goes.
void SendIcon(Object& icon, Vec2 to, const IconPath& path, std::string sound = {});

// Flies a reward's icons, one after another, from where it was granted to its counter. It is only a show: the wallet
// is the caller's business.
class TovTweener final : public Component {
public:
    enum CustomIcon { kRage, kHealth, kGem };

    static inline Ref<TovTweener> instance;

    std::function<Template(ResourceType)> iconOf;  // empty for a resource that has none
    std::vector<Template> customIcons;
    PathType pathType = PathType::CatmullRom;
    Ease easeType = Ease::InExpo;
    int startTelorence = 50;
    int endTelorence = 0;

    // Nothing flies when either end is missing.
    void Collect(Ref<Object> from, Ref<Object> to, ResourceType resType, const Swarm& swarm = {});
    void CollectCustom(Ref<Object> from, Ref<Object> to, int customIcon, const Swarm& swarm = {});

private:
    void Launch() override { instance = this; }

    Sequence Fly(Template icon, Vec2 from, Vec2 to, Swarm swarm);
};

// Publishes where the resource bar's counters are, so that any screen can aim at them.
class CollectorPositions final : public Component {
public:
    static inline Ref<Object> gemRectTransform;
    static inline Ref<Object> metalRectTransform;
    static inline Ref<Object> XPRectTransform;

    Ref<Object> _gemRectTransform;
    Ref<Object> _metalRectTransform;
    Ref<Object> _XPRectTransform;

private:
    void Launch() override;
};

// Gives a scene its `TovTweener`.
TovTweener& AddIconFlights(Object& scene);

// Flies gems, metal or experience to their counter on the resource bar, if the scene has icon flights.
void FlyToCounter(Ref<Object> from, ResourceType resource, const Swarm& swarm = {});
