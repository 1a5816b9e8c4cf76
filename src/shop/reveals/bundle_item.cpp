/*
 * Plays one bundle item from its counter to its exit. Click counts the taps and schedules the next
 * step by timer; Hide then reports through LastClick, which lets the owner bring on the next item.
 */
#include "shop/reveals/bundle_item.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "menu/tank/menu_tank.h"
#include "menu/tank/tank_layout.h"

namespace {

constexpr float kCountSeconds = 0.7f;
constexpr float kOpenedItemSeconds = 1;
constexpr float kUncoverSeconds = 0.2f;
constexpr float kTankLeaveSeconds = 0.5f;
constexpr float kClearDelay = 0.2f;
constexpr float kTankScale = 0.5f;
constexpr Vec2 kTankPlace{0, -20};

}  // namespace

void BundleItem::Init(int value, int tankLevel, int tankId) {
    _tankId = tankId;
    _tankLevel = tankLevel;
    // A chest comes with a value of 0 and a tank with an id, so neither shows a number.
    const bool counts = tankId == 0 && value > 0;
    textMesh->object().SetActive(counts);
    if (counts) Start(CountUp(value));
}

Sequence BundleItem::CountUp(int value) {
    for (float share = 0; share < 1; share += Time::Delta() / kCountSeconds) {
        textMesh->text = std::to_string(ToInt(share * static_cast<float>(value)));
        co_await NextFrame();
    }
    // The loop ends on the first frame at or past the full time, so its last text may be short,
    // say 97 of 100.
    textMesh->text = std::to_string(value);
}

// Taps beyond those an item needs match no branch, so Hide is not scheduled twice.
void BundleItem::Click() {
    ++clickCount;
    const bool isTank = _tankId != 0;
    if (clickCount == 1) particle->SetActive(true);

    if (clickCount == 1 && isTank) {
        animator->Play("BundleItemClick2");
        // The wait lets the opening animation get under way before the cover is swapped for the
        // tank.
        Invoke("ShowTank", kUncoverSeconds, &BundleItem::ShowTank);
    } else if (clickCount == 1) {
        animator->Play("BundleItemClick");
        Invoke("Hide", kOpenedItemSeconds, &BundleItem::Hide);
    } else if (clickCount == 2 && isTank) {
        animator->Play("BundleItemHide");
        Invoke("Hide", kTankLeaveSeconds, &BundleItem::Hide);
    }
}

void BundleItem::ShowTank() {
    InMenuTankController* tank = AddMenuTank(*TankLocation, _tankId, {}, _tankLevel);
    if (!tank) return;  // the cover stands in for a tank that is not on the device
    TankRandomObject->SetActive(false);
    tank->object().Scaled(kTankScale).At(kTankPlace).Require<Animator>().SetEnabled(false);
}

void BundleItem::Hide() {
    // The next item is requested first, while this one stays for another 0.2 seconds.
    LastClick();
    DestroyAfter(kClearDelay);
}
