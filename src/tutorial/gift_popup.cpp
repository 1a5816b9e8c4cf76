/*
 * Builds a hidden popup for one resource and shows it with an amount for a fixed time.
 */
#include "tutorial/gift_popup.h"

#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/rewards/icon_flight.h"

namespace {

// Serves both the clip and the timer in Show, so the popup has shrunk to nothing just as it is
// switched off.
constexpr float kShownSeconds = 2.5f;

}  // namespace

void TutorialGiftController::Show(int value) {
    object().SetActive(true);
    text->text = std::to_string(value);
    // Only these two resources send icons flying; another kind would just show its number.
    if (resourceType == ResourceType::Gem || resourceType == ResourceType::Metal) FlyToCounter(object(), resourceType);
    Invoke("Disable", kShownSeconds, &TutorialGiftController::Disable);
}

void TutorialGiftController::Disable() {
    object().SetActive(false);
}

TutorialGiftController& AddGiftPopup(Object& scene, ResourceType resource) {
    Object& root = kit::Box(kit::Screen(scene, "Gift", layer::Reveal), "giftPopup").Hidden();
    const Color light = resource == ResourceType::Gem ? palette::Lilac : palette::Sky;
    kit::Glow(root, {0, 0, 520, 520}, palette::Ink);
    kit::Rays(root, {0, 20, 420, 420}, light);
    kit::Picture(root, ResourcePicture(resource), {0, 30, 128, 128});

    auto& popup = root.Add<TutorialGiftController>();
    popup.resourceType = resource;
    popup.text = kit::Title(root, {0, -76, 260, 80}, {}, 60);
    // Grows to full size by 0.3, holds it until 2.25 and shrinks to 0 at 2.5.
    kit::Animate(root,
                 Clip(kShownSeconds)
                     .Scale(root, {{0, 0}, {0.3f, 1, Ease::OutBack}, {2.25f, 1}, {kShownSeconds, 0, Ease::InBack}}));
    return popup;
}
