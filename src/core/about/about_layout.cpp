/*
 * Builds the credits scene and the main menu's coffee-shop page out of kit widgets, then leaves
 * their behaviour to components. In the credits, each row made by AddCredit goes into the list of
 * a CastTitle, which reveals the rows in that same order. AboutScene, on the screen object,
 * handles leaving. The shop page hands its gear and back button to CoffeeShop, whose Launch uses
 * the button at once, so the references must be filled in before it runs.
 */
#include "core/about/about_layout.h"

#include "core/about/about_scene.h"
#include "core/about/coffee_shop.h"
#include "core/start/start_layout.h"
#include "msg/common.h"
#include "msg/sign_in.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_layout.h"

namespace {

struct Credit {
    const char* icon;
    MessageId role;
    // Either a message id, for wording that is translated, or literal text, for names that are
    // shown as they stand.
    kit::Wording names;
};

Object& AddCredit(Object& list, const Credit& credit, float y) {
    Object& title = kit::Panel(list, "kit/night", {0, y, 560, 94}).object();
    kit::Picture(title, credit.icon, kit::Mirrored({228, 0, 64, 64}));
    kit::Title(title, kit::Mirrored({-38, 20, 440, 34}), credit.role, 21, kit::Align::Start).color = palette::Yellow;
    kit::Title(title, kit::Mirrored({-38, -16, 440, 40}), credit.names, 25, kit::Align::Start);
    kit::Animate(title, kit::SlideIn(title, {500, 0}).With(kit::FadeIn(title)));
    return title;
}

void AddCredits(Object& screen) {
    // Rows are 94 high, so this leaves a gap of 10 between them.
    constexpr float kPitch = 104;
    const Credit credits[] = {
        {"icons/garage", msg::CreditsGame, msg::TheTeam},
        {"icons/music", msg::CreditsArtAndSound, msg::TheTeam},
        {"icons/settings", msg::CreditsLibraries, "SDL, Box2D, SQLite, Boost, curl"},
        {"icons/globe", msg::CreditsText, "HarfBuzz, FreeType, ICU"},
        {"icons/edit", msg::CreditsFonts, "Noto Sans Arabic, Lemonada, Nanum"},
        {"icons/trophy", msg::CreditsThanks, msg::ThanksToPlayer},
    };
    Object& list = kit::Box(screen, "credits", {350, 280});
    auto& cast = list.Add<CastTitle>();
    for (const Credit& credit : credits) {
        // The size is read before the row is added, so the first row lands at 0, the second at
        // -104 and the sixth at -520.
        cast.casts.emplace_back(AddCredit(list, credit, -kPitch * static_cast<float>(cast.casts.size())));
    }
}

}  // namespace

void BuildAboutScene(Object& scene) {
    AddSoundManagers(scene);
    AddMusic(scene, "musicMenu");
    Object& screen = kit::Screen(scene, "About");
    screen.Add<AboutScene>();
    AddSunset(screen);
    AddLogo(screen, {-330, 270}).Scaled(0.8f);
    AddCredits(screen);
    Object& hint = kit::Title(screen, {0, 50, 600, 44, Anchor::Bottom}, msg::TapToContinue).object();
    kit::Animate(hint, kit::Pulse(hint));
}

void BuildCoffeeShopPage(Object& page) {
    auto& shop = page.Add<CoffeeShop>();
    kit::Backdrop(page);
    kit::Ribbon(page, Tone::Gold, {0, 230, 480, 84}, msg::CoffeeShopTitle);
    kit::Rays(page, {0, 10, 520, 520});
    kit::Picture(page, "notices/coffee", {0, 20, 300, 300});
    kit::Title(page, {0, -170, 800, 50}, msg::CoffeeShopGreeting, 30);
    shop.loadingGear = kit::Spinner(page, {0, -260, 72, 72});
    shop.loadingGear->name = "loadingGear";
    shop.btnBack = kit::RoundButton(page, "btnBack", Tone::Danger, "kit/left", {70, 70, 84, 84, Anchor::BottomLeft});
}
