/*
 * Opens dialogs by name, asks Sight what is drawn of each and turns that into a list of faults in
 * words. Openers supplies the dialogs that need data of their own, and Plain the rest. FaultsOf
 * does the judging from the drawn items in their order, which tells what covers what. One test
 * feeds it broken windows to show that each fault is found; the other walks the catalogue in three
 * languages on one signed-in account.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/catalogue.h"
#include "core/enums.h"
#include "core/sign_in/sign_in_dialogs.h"
#include "core/sign_in/sign_up.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "garage/ammo/upgrade_dialog.h"
#include "garage/skins/dialog_buy_skin.h"
#include "garage/upgrade/dialog_upgrade_tank.h"
#include "menu/home/menu_dialogs.h"
#include "menu/main/menu_controller.h"
#include "msg/common.h"
#include "msg/dialogs.h"
#include "progression/referral/dialog_invite_code.h"
#include "server/players/player.h"
#include "shop/chests/dialog_arena_chests.h"
#include "shop/orders/dialog_ammo_chain.h"
#include "shop/orders/dialog_shop_stuff.h"
#include "social/clan/details/clan_details.h"
#include "social/clan/details/member_info.h"
#include "social/clan/details/member_row.h"
#include "social/clan/details/officer_dialogs.h"
#include "social/clan/page/clan_pickers.h"
#include "social/clan/page/clan_search.h"
#include "social/profile/dialog_profile.h"
#include "social/profile/other_profile.h"
#include "tools/harness/chests.h"
#include "tools/harness/harness.h"
#include "tools/harness/sight.h"
#include "tutorial/dialogs/dialogs.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/controls.h"
#include "ui/kit/lettering.h"
#include "ui/kit/surfaces.h"
#include "ui/text/text.h"

// Every dialog of the catalogue, opened with what it needs in each language, is held to what a player must be able to
// read and reach: no control outside its window or off the screen, no text cut, shrunk below the kit's least size or
// set over another text, and no error logged. A dialog added to the catalogue is opened here at once; one that needs
// data of its own gets an opener below.
namespace {

constexpr float kSlack = 1;  // of a pixel, for rounding

using Opener = std::function<void(Harness&)>;

// The fallback for a dialog without an opener: a short caption and a real sentence, in the
// language being tested.
void Plain(std::string_view name) {
    ShowDialog(name, {.Caption = Text(msg::Settings), .Text = Text(msg::ConfirmLanguage)});
}

// What a dialog needs beyond a caption and a text, by its name.
const std::map<std::string_view, Opener>& Openers() {
    using namespace std::chrono_literals;
    // These samples are static so that the openers below can use them without capturing them. The
    // openers also outlive this call, and a captured reference to a local would not.
    static const ClanData clan{.Id = "1",
                               .Name = "Steel Crows",
                               .Flag = 3,
                               .Banner = "Friendly battles every night",
                               .Province = "8",
                               .MinTrophyReq = 400,
                               .MemberCount = 12,
                               .Score = 5400};
    static const ClanMember member{.Id = "p2", .DisplayId = "K7M2QX9", .Name = "Arash", .Trophy = 820, .Avatar = 3};
    static const ShopStuffItem metalPack{
        .type = ShopStuffType::Metal, .value = 2500, .price = 40, .priceUnit = ResourceType::Gem, .discount = 20};
    static const ShopStuffItem ammoPack{.type = ShopStuffType::Ammo, .value = 12, .price = 300, .ammoId = 12};
    // The key has to be the catalogue's name letter for letter. With a misspelt key the dialog
    // would be opened by Plain instead, without its data.
    static const std::map<std::string_view, Opener> openers = {
        {"DialogBoxchangeLanguage",
         [](Harness&) {
             ShowDialog("DialogBoxchangeLanguage",
                        {.Text = Text(msg::ChooseLanguage), .defaultPosition = Vec2{900, 420}});
         }},
        {"DialogOpenChestSlot", [](Harness& game) { game.Tap("btnChestSlot1"); }},
        {"DialogBanned",
         [](Harness&) {
             // The end of the ban is worked out when the opener runs, not when the map is built,
             // so it lies five hours ahead in each of the languages.
             ShowDialog<DialogBanned>("DialogBanned").Initial(BanReason::TemporaryBanForSwearing, Time::Wall() + 5h);
         }},
        {"DialogRestoreAccount", [](Harness&) { ShowDialog<DialogRestoreAccount>("DialogRestoreAccount").Init(); }},
        {"DialogSignUp", [](Harness&) { ShowDialog<DialogSignUp>("DialogSignUp").Initial(1); }},
        {"DialogSignUpRefused",
         [](Harness&) { ShowDialog<DialogSignUpRefused>("DialogSignUpRefused").Initial(Time::Wall() + 3min); }},
        {"DialogNoMetalReward",
         [](Harness&) { ShowDialog<DialogNoMetalReward>("DialogNoMetalReward").Initial(Time::Wall() + 150min); }},
        {"DialogBuyAmmo", [](Harness&) { ShowDialog<DialogBuyAmmo>("DialogBuyAmmo").Initial(3, false, 12); }},
        {"DialogBuySkin",
         [](Harness&) {
             ShowDialog<DialogBuySkin>("DialogBuySkin").Initial({.tankId = 2, .skinId = "runic", .price = 450});
         }},
        {"DialogTankUpgrade", [](Harness&) { ShowDialog<DialogUpgradeTank>("DialogTankUpgrade").Initial(1, 2); }},
        {"DialogArenaChestInfo",
         [](Harness&) { ShowDialog<DialogArenaChestInfo>("DialogArenaChestInfo").Initialize(3); }},
        {"DialogBoxChestInfo",
         [](Harness&) {
             ShowDialog<DialogBoxChestInfo>("DialogBoxChestInfo")
                 .Initialize({.fromMetal = 120,
                              .toMetal = 180,
                              .resCount = 14,
                              .probabilityScarceResource = 20,
                              .absolutelyRareResource = 2,
                              .ProbabilityTankCard = 30});
         }},
        {"DialogShopStuff", [](Harness&) { ShowDialog<DialogShopStuff>("DialogShopStuff").Initial(metalPack); }},
        {"DialogHalfPriceAmmo",
         [](Harness&) {
             // Two packs, the same one twice.
             ShowDialog<DialogHalfPriceAmmo>("DialogHalfPriceAmmo").Initial({ammoPack, ammoPack}, 0, {});
         }},
        {"DialogTutorialCompleteGift",
         [](Harness&) { ShowDialog<DialogTutorialCompleteGift>("DialogTutorialCompleteGift").Initial(); }},
        {"DialogProfile",
         [](Harness&) {
             // The profile borrows displays that belong to the menu, so this opener works only
             // while the menu is up, after the sign-in.
             const UIController& menu = *UIController::instance;
             auto& profile = ShowDialog<DialogProfile>("DialogProfile");
             profile.cardDisplayer = menu.cardDisplayer;
             profile.Initial(menu.chestDisplayer, menu.gemGift, menu.metalGift, false);
         }},
        {"DialogProfileOtherPlayers",
         [](Harness& game) {
             // The signed-in player stands in for the other one, because the server is sure to
             // know that id.
             ShowDialog<DialogProfileOtherPlayers>("DialogProfileOtherPlayers").initial(game.Player().displayId, "");
         }},
        {"DialogInvitionCode",
         [](Harness&) {
             const UIController& menu = *UIController::instance;
             ShowDialog<DialogInvitionCode>("DialogInvitionCode").Initial(menu.gemGift, menu.metalGift);
         }},
        {"DialogClanSearchSettings",
         [](Harness&) { ShowDialog<DialogClanSearchSettings>("DialogClanSearchSettings").Initial({}); }},
        {"DialogClanLocation", [](Harness&) { ShowDialog<DialogClanLocation>("DialogClanLocation").Initial(true); }},
        {"DialogClanSettings", [](Harness&) { ShowDialog<DialogClanSettings>("DialogClanSettings").Initial(clan); }},
        {"DialogClanDetails", [](Harness&) { ShowDialog<DialogClanDetails>("DialogClanDetails").Initial(clan, true); }},
        {"DialogBoxClanMemberManage",
         [](Harness&) {
             // The box is placed at a point of the screen rather than left to its default, as it
             // would be beside a tapped row.
             ShowDialog<DialogBoxClanMemberManage>("DialogBoxClanMemberManage", {.defaultPosition = Vec2{680, 500}})
                 .Initial(member, clan.Id, ClanPost::Leader, false);
         }},
        {"DialogBoxMemberInfo",
         [](Harness& game) {
             ShowDialog<DialogBoxMemberInfo>("DialogBoxMemberInfo", {.defaultPosition = Vec2{680, 500}})
                 .Initial(game.Player().displayId, game.Player().id);
         }},
    };
    return openers;
}

// Each edge may stand out by the slack: 0.6 past the border is still inside, 1.5 is not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string Where(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Gives the object's name and, for a label, its words in quotes, as in txtCut "A line far too long
// for its place". The test of broken windows looks for this form, so a change here has to be made
// there too.
std::string NameOf(const Renderer& renderer) {
    const auto* label = dynamic_cast<const Label*>(&renderer);
    return renderer.object().name + (label ? " \"" + label->text + "\"" : "");
}

// Whether a picture drawn later hides all of that rectangle of the screen: a text beneath one is not seen.
bool CoveredAfter(const std::vector<Sight::Seen>& seen, size_t index, const Rect& ink) {
    // Starts after the text itself, since items are listed in drawing order and an earlier picture
    // lies beneath. One picture has to hide the text alone; two that each hide half of it do not
    // count.
    for (size_t later = index + 1; later < seen.size(); ++later) {
        const auto* image = dynamic_cast<const Image*>(seen[later].renderer);
        // A picture without a sprite or with any transparency lets the text show through, so it
        // hides nothing.
        if (!image || !image->sprite || image->color.a < 1) continue;
        // The sprite's solid part is given in fractions of its frame. With 0.1 to 0.9 across, a
        // picture from 100 to 300 hides what lies from 120 to 280; its soft border does not count.
        const Rect opaque = image->sprite.Frame().opaque;
        const Rect& whole = seen[later].whole;
        const Rect solid{whole.min + whole.Size() * opaque.min, whole.min + whole.Size() * opaque.max};
        // The solid part is cut to what is shown of the picture, as a masked picture hides nothing
        // beyond its mask.
        if (!opaque.IsEmpty() && Inside(ink, solid.Intersection(seen[later].shown))) return true;
    }
    return false;
}

// The faults of the dialog on top, one a line; none when it holds.
std::vector<std::string> FaultsOf(const Object& dialog) {
    const std::vector<Sight::Seen> seen = Sight::SeenWithin(dialog);
    // A dialog that draws nothing itself has no frame to measure, so the whole screen stands in
    // for its window.
    Rect window = kCanvasRect;
    for (const Sight::Seen& each : seen) {
        if (&each.renderer->object() == &dialog) window = each.whole;
    }
    std::vector<std::string> faults;
    std::vector<std::pair<const Label*, Rect>> texts;
    for (size_t index = 0; index < seen.size(); ++index) {
        const Sight::Seen& each = seen[index];
        // Something under a mask, such as a row of a scrolling list, is held to its visible part,
        // because the rest can be scrolled to. Anything else has to fit as a whole.
        const Rect place = each.masked ? each.shown : each.whole;
        // The close button stands over the window's corner, so a control is held to its middle.
        if (each.control && &each.renderer->object() != &dialog &&
            !(window.Contains(place.Centre()) && Inside(place, kCanvasRect)))
            faults.push_back(fmt::format("the control {} at {} lies outside the window {}", NameOf(*each.renderer),
                                         Where(place), Where(window)));
        // From here on the checks are for text. The control check above comes first because a
        // control need not be a label.
        const auto* label = dynamic_cast<const Label*>(each.renderer);
        if (!label || label->text.empty()) continue;
        // The square root of the determinant is the scale of lengths: at half size the determinant
        // is 0.25 and the scale 0.5. A rotation does not change it, and the absolute value takes
        // care of mirroring.
        const float scale = std::sqrt(std::abs(each.toScreen.Determinant()));
        if (label->IsCut()) faults.push_back(fmt::format("the text {} is cut", NameOf(*label)));
        // The size is judged as it appears on the screen, so a label of 22 in an object scaled by
        // half counts as 11. The 0.01 is there for rounding.
        if (label->ShownSize() * scale < kit::kLeastTextSize - 0.01f)
            faults.push_back(fmt::format("the text {} is set at {:.1f}", NameOf(*label), label->ShownSize() * scale));
        // The area of the letters, not of the label's box, cut to what is visible. Boxes may
        // overlap freely as long as the words do not, and text that is scrolled away or covered
        // cannot collide with any.
        const Rect ink = each.toScreen.Bounds(label->TextRect()).Intersection(each.shown);
        if (!ink.IsEmpty() && !CoveredAfter(seen, index, ink)) texts.emplace_back(label, ink);
    }
    // Each pair is looked at once, so an overlap is reported once and not again with the names
    // exchanged.
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            // The shared area has to be more than one pixel both ways; lines that merely touch are
            // no fault.
            const Rect both = texts[i].second.Intersection(texts[j].second);
            // The same words in the same place read as one, as a list's own row pinned over itself.
            if (both.Width() > kSlack && both.Height() > kSlack && texts[i].first->text != texts[j].first->text)
                faults.push_back(fmt::format("the texts {} and {} overlap at {}", NameOf(*texts[i].first),
                                             NameOf(*texts[j].first), Where(both)));
        }
    }
    return faults;
}

// Each fault kind, in a window that stands half off the screen's right edge, is found and named.
TEST(EveryDialogChecks, NameEachFaultOfABrokenDialog) {
    using Breakage = std::function<void(Object&)>;
    // The name is set here because the report identifies a label by it. The label is returned so
    // that a case can go on to spoil it.
    const auto note = [](Object& window, std::string name, kit::Place place, std::string words) -> Label& {
        Label& label = kit::Note(window, place, words);
        label.object().name = std::move(name);
        return label;
    };
    const struct {
        std::string_view who;    // named in the report; empty when there is nothing to report
        std::string_view fault;  // what the report says of it
        Breakage breakage;
    } cases[] = {
        {"", "",
         [&](Object& window) {
             // The window is 600 wide and centred on the screen's right edge, so from its middle
             // only -300 to 0 is visible. A label 240 wide at -150 reaches from -270 to -30 and is
             // sound, which shows that the checks raise no false alarm on it.
             note(window, "txtFine", {-150, 0, 240, 40}, "Fine");
         }},
        {"btnAway", "lies outside the window",
         [](Object& window) {
             // Reaches from -520 to -400, wholly to the left of the window's edge at -300.
             kit::Button(window, "btnAway", Tone::Primary, "OK", {-460, 0, 120, 60});
         }},
        {"btnOffScreen", "lies outside the window",
         [](Object& window) {
             // Reaches from -80 to 40. Its middle is within the window, so it is the 40 past the
             // edge of the screen that must be caught.
             kit::Button(window, "btnOffScreen", Tone::Primary, "OK", {-20, 0, 120, 60});
         }},
        {"txtCut", "\"A line far too long for its place\" is cut",
         [&](Object& window) {
             // A least scale of 1 keeps the label from shrinking to fit, so the words have to be
             // cut.
             note(window, "txtCut", {-150, 0, 60, 30}, "A line far too long for its place").minScale = 1;
         }},
        {"txtSmall", "\"Small\" is set at 11.0",
         [&](Object& window) {
             // Small through the object's scale and not through the type size, which a check of
             // the label alone would miss.
             note(window, "txtSmall", {-150, 0, 240, 40}, "Small").object().Scaled(0.5f);
         }},
        {"txtUnder", "\"Under\" and txtOver \"Over\" overlap",
         [&](Object& window) {
             // Both labels stand in the same place with different words and no picture between
             // them; with equal words they would pass as one.
             note(window, "txtUnder", {-150, 0, 240, 40}, "Under");
             note(window, "txtOver", {-150, 0, 240, 40}, "Over");
         }},
    };
    Harness game;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.who);
        // Filled in by the layout callback and used after it. It is valid until the next Stage, so
        // each round starts from null.
        Object* window = nullptr;
        game.Stage([&](Object& root) {
            Object& screen = kit::Screen(root, "broken");
            window = &kit::Panel(screen, "kit/paper", {kCanvasSize.x / 2, 0, 600, 400}).object();
            each.breakage(*window);
        });
        game.Wait(0.2f);
        const std::vector<std::string> faults = FaultsOf(*window);
        if (each.who.empty()) {
            EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
        } else {
            // Exactly one: a breakage that also trips another check fails here, so the checks are
            // shown to be independent of each other.
            ASSERT_EQ(faults.size(), 1u) << fmt::format("{}", fmt::join(faults, "\n"));
            EXPECT_NE(faults[0].find(each.who), std::string::npos) << faults[0];
            EXPECT_NE(faults[0].find(each.fault), std::string::npos) << faults[0];
        }
    }
}

// Adds nothing to the plain parameterised fixture; the language is the parameter.
class EveryDialog : public testing::TestWithParam<Languages> {};

TEST_P(EveryDialog, CanBeReadAndReached) {
    Harness game({.account = Account::Veteran, .game = {.language = GetParam()}});
    // Done before the sign-in, so that the menu comes up with chests. The opener of
    // DialogOpenChestSlot taps the first slot and needs one there.
    WinChests(game, 2);
    game.SignIn();
    // The list comes from the catalogue and not from the openers, so a dialog without an opener is
    // still opened and judged.
    for (const std::string_view name : DialogNames()) {
        SCOPED_TRACE(name);
        const auto opener = Openers().find(name);
        if (opener != Openers().end()) {
            opener->second(game);
        } else {
            Plain(name);
        }
        // Lets the opening movement end; positions and sizes measured during it would give false
        // faults.
        game.Wait(1.2f);
        const Dialog* top = DialogManager::instance->GetLastDialog();
        // This and the next check end the whole run for the language, since nothing after them
        // could be judged rightly. The faults themselves are added one by one and let the walk go
        // on to the next dialog.
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->object().name, name) << "the opener brought up another dialog";
        for (const std::string& fault : FaultsOf(top->object())) ADD_FAILURE() << name << ": " << fault;
        // An opener may leave more than one dialog on the stack, so all are closed. PreventExit is
        // cleared first, so that a protected dialog cannot keep this loop going for ever.
        while (DialogManager::instance->HasDialog()) {
            DialogManager::instance->GetLastDialog()->PreventExit = false;
            DialogManager::instance->CloseLastDialog();
        }
        // The next dialog should open on an empty panel, after the closing has finished.
        game.Wait(0.3f);
    }
}

// The prefix is left empty, and the generator names each run after its language. GoogleTest
// requires these names to be unique and made of letters, digits and underscores, so LanguageName
// has to keep to that for a language added here.
INSTANTIATE_TEST_SUITE_P(, EveryDialog, testing::Values(Languages::Persian, Languages::English, Languages::Arabic),
                         [](const auto& language) { return std::string(LanguageName(language.param)); });

}  // namespace
