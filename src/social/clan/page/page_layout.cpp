/*
 * Builds the object trees of the clan hall, of a clan's row and of the clan dialogs, and hands the
 * controls to the components that run them. BuildClanPage() puts up the scenery, the tabs and the
 * board, then fills the board's pages through the helpers above it. Those helpers write into the
 * components' Ref fields, and the behaviour is attached elsewhere, for instance in Clan::Setup()
 * or ClanSearch::Launch(). The form and the location row are shared, so a change to one shows in
 * the hall as well as in a dialog.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "msg/clans.h"
#include "msg/common.h"
#include "social/clan/chat/clan_chat.h"
#include "social/clan/clan_layout.h"
#include "social/clan/details/officer_dialogs.h"
#include "social/clan/page/clan_form.h"
#include "social/clan/page/clan_pickers.h"
#include "social/clan/page/clan_screen.h"
#include "social/clan/page/clan_search.h"
#include "ui/characters/character_layout.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/widgets/tab_button.h"

namespace {

using kit::Align;
using kit::Mirrored;

// The board stands under the tabs, which are on the left in every language.
constexpr kit::Place kBoard{-180, -74, 964, 596};
// Limits the name in the form and in the search box alike, so that any name the form accepts can
// also be typed in full as a search.
constexpr int kNameLength = 20;
constexpr int kDescriptionLength = 120;
// Rows are 70 high, which leaves 6 between them.
constexpr float kFormPitch = 76;

// A row of a form: its caption, and a place for the control.
Object& AddFormRow(Object& parent, const char* name, MessageId caption, float y) {
    Object& row = kit::Panel(parent, "kit/row", {0, y, 760, 70}).object();
    kit::Note(row, Mirrored({200, 2, 300, 50}), caption, 25, Align::Start);
    // Callers place their control relative to this box and not to the row. The caption covers 50
    // to 350 and the box -365 to 25, before mirroring, so the two don't meet.
    return kit::Box(row, name, Mirrored({-170, 2, 390, 56}));
}

// `left` and `right` are sides and not directions of counting; what a tap does is up to the
// component that owns the buttons. The places aren't mirrored, so the first Ref is on the left in
// every language. The value starts empty and is written by the owner.
void AddStepper(Object& place, Ref<Button>& left, Ref<Label>& value, Ref<Button>& right) {
    kit::Panel(place, "kit/well", {0, 0, 330, 46});
    value = kit::Title(place, {0, 0, 260, 44}, {}, 24);
    left = kit::RoundButton(place, "btnLeft", Tone::Primary, "kit/left", {-166, 0, 54, 54});
    right = kit::RoundButton(place, "btnRight", Tone::Primary, "kit/right", {166, 0, 54, 54});
}

void AddLocationRow(Object& parent, float y, Ref<Button>& button, Ref<Label>& name) {
    Object& place = AddFormRow(parent, "location", msg::ClanLocation, y);
    button = kit::SignedButton(place, "btnSelectLocation", Tone::Primary, "icons/globe", {}, {0, 0, 386, 58});
    // The button's own caption serves as the label, so writing the location's name changes the
    // text on the button.
    name = kit::CaptionOf(*button);
}

// 760 by 430.
ClanForm& AddClanForm(Object& parent, float y) {
    // Places below are relative to the middle of this box, so the 430 of height run from 215 to
    // -215. The flag and the name field both end at 215 on top; the last row ends at -207.
    Object& root = kit::Box(parent, "form", {0, y});
    auto& form = root.Add<ClanForm>();
    // The flag is a button as a whole: its frame, rays, picture and pencil hang on the face and
    // not on the root.
    form.btnFlag = kit::BareButton(root, "btnFlag", Mirrored({290, 122, 180, 186}));
    Object& face = kit::FaceOf(*form.btnFlag);
    kit::Panel(face, "kit/inset", {0, 0, 180, 186});
    kit::Rays(face, {0, 0, 176, 176});
    form.imgFlag = kit::Picture(face, {}, {0, 0, 126, 144});
    kit::Picture(face, "icons/edit", {60, -62, 48, 48});

    form.inputClanName = kit::Field(root, "inputClanName", Mirrored({-98, 184, 564, 62}), msg::ClanNameHint);
    form.inputClanName->characterLimit = kNameLength;
    form.inputClanDescription =
        kit::Field(root, "inputClanDescription", Mirrored({-98, 86, 564, 114}), msg::ClanDescriptionHint);
    form.inputClanDescription->characterLimit = kDescriptionLength;

    // The three rows stand at -20, -96 and -172. Another row would leave the form's height and run
    // into what the callers put beneath it.
    constexpr float kFirst = -20;
    AddStepper(AddFormRow(root, "type", msg::ClanTypeLabel, kFirst), form.btnDecclanType, form.txtClanType,
               form.btnIncClanType);
    AddStepper(AddFormRow(root, "trophies", msg::ClanMinTrophies, kFirst - kFormPitch), form.btnDecMinTrophy,
               form.txtMinTrophy, form.btnIncMinTrophy);
    AddLocationRow(root, kFirst - 2 * kFormPitch, form.btnSelectLocation, form.txtLocation);
    return form;
}

void BuildCreateTab(Object& tab) {
    // Leaves a margin of 14 on each side of the board.
    kit::Panel(tab, "kit/paper", {0, 0, kBoard.width - 28, kBoard.height - 28});
    auto& create = tab.Add<ClanCreate>();
    // Lifted by 46 to make room for the button: the form's last row ends at -161 and the button
    // begins at -182.
    create.form = AddClanForm(tab, 46);
    create.btnCreate = kit::Button(tab, "btnCreate", Tone::Confirm, msg::FoundClan, {0, -222, 420, 80});
    // The caption moves aside and narrows for the price. Before mirroring it covers -59 to 191 and
    // the price -195 to -65, so a longer caption has no more than this width to use.
    kit::CaptionOf(*create.btnCreate).object().At(Mirrored(66), 3).Sized(250, 64);
    create.txtClanMetalRequire =
        kit::Amount(kit::FaceOf(*create.btnCreate), "icons/metal", Mirrored({-130, 3, 130, 42})).text;
}

void BuildSearchTab(Object& tab) {
    auto& search = tab.Add<ClanSearch>();
    // The field, the search button and the filter button share one line from 462 to -462, with
    // gaps of 10, which is also the width of the list below. Widening one means narrowing another.
    search.inputFieldClanName = kit::Field(tab, "inputSearch", Mirrored({200, 246, 524, 62}), msg::ClanNameHint);
    search.inputFieldClanName->characterLimit = kNameLength;
    search.btnSearch =
        kit::SignedButton(tab, "btnSearch", Tone::Confirm, "icons/search", msg::Search, Mirrored({-168, 246, 192, 64}));
    search.btnSettings = kit::SignedButton(tab, "btnFilters", Tone::Primary, "icons/sort", msg::ClanFilters,
                                           Mirrored({-368, 246, 188, 64}));

    kit::Panel(tab, "kit/well", {0, -38, 932, 484});
    search.scrollRect = kit::ScrollArea(tab, {0, -38, 924, 472});
    // A template is a function that builds the row into an empty object; FillClanList() uses it
    // for each clan found. The rows are 16 narrower than the list.
    search.searchRowPrefab = [](Object& root) { BuildClanRow(root, {908, 86}); };
    // ClanSearch::SearchClanComplete() switches the whole box, so picture and text come and go
    // together.
    search.emptyNotice = kit::Box(tab, "emptyNotice", {0, -38});
    kit::Picture(*search.emptyNotice, "icons/search", {0, 60, 110, 110});
    kit::Paragraph(*search.emptyNotice, {0, -50, 620, 90}, msg::NoClansToShow, 25).color = palette::Mist;
}

void AddTorch(Object& page, Vec2 at) {
    // The glow sits 16 above the foot of the flame, around its body, and pulses apart from the
    // particles.
    Object& light = kit::Glow(page, {at.x, at.y + 16, 220, 220}, palette::Orange.WithAlpha(0.5f)).object();
    kit::Animate(light, kit::Pulse(light, 0.1f, 0.7f));
    // Each particle shrinks and fades to nothing, so none vanishes abruptly at the end of its
    // life. Local space makes the flames move along with the page.
    page.AddChild("flame").At(at).Add<ParticleSystem>(ParticleSettings{.sprite = "fx/flame",
                                                                       .rate = 14,
                                                                       .loop = true,
                                                                       .lifetime = {0.45f, 0.7f},
                                                                       .speed = {40, 70},
                                                                       .size = {34, 48},
                                                                       .spread = 20,
                                                                       .sizeOverLife = {0.9f, 1, 0.2f},
                                                                       .alphaOverLife = {1, 0.9f, 0},
                                                                       .space = ParticleSpace::Local});
}

Object& AddHost(Object& page) {
    // The board ends at 302 on the right, and the host with a bubble 300 wide takes 346 to 646
    // beside it. Like the board, the host isn't mirrored, and so always faces it. Clan::Select()
    // hides the whole object, bubble included, while My clan is open.
    Object& host = kit::Box(page, "host", {496, -164});
    BuildCharacter(host, Character::Captain, {}, Facing::Left);
    Object& bubble = kit::Bubble(host, {0, 296, 300, 116}, {0, -100});
    kit::Paragraph(bubble, msg::ClanHallGreeting);
    kit::Animate(bubble, kit::Bob(bubble));
    return host;
}

void AddLockedNotice(Object& board, Clan& clan) {
    // Not hidden here, unlike the tabs' pages: Clan::Setup() decides whether it shows and writes
    // the level into the empty title.
    clan.lockedNotice = kit::Page(board, "lockedNotice");
    kit::Rays(*clan.lockedNotice, {0, 70, 420, 420}, palette::Lilac);
    kit::Picture(*clan.lockedNotice, "icons/clan", {0, 80, 180, 180});
    kit::Picture(*clan.lockedNotice, "icons/lock", {70, 14, 96, 96});
    clan.txtNeedMoreXP = kit::Title(*clan.lockedNotice, {0, -150, 820, 70}, {}, 32);
}

TabButton& AddTab(Object& page, const char* name, MessageId caption) {
    // The position is only a start, as Clan::ShowTabs() moves a tab to one of its two places
    // before showing it. Those places count from the top left, so the anchor has to stay. At 143
    // and 378, tabs 226 wide leave a gap of 9.
    TabButton& tab = kit::Tab(page, name, caption, {0, 0, 226, 60, Anchor::TopLeft});
    tab.object().Hidden();
    return tab;
}

}  // namespace

void BuildClanPage(Object& page) {
    kit::Page(page, "hall").Add<Image>(Sprite("clan/hall"));
    for (const float x : {324.f, 666.f}) AddTorch(page, {x, 98});

    // Clan::Setup() uses the buttons, tabs and notice without testing them, so all of these Refs
    // must be filled before it runs.
    auto& clan = page.Add<Clan>();
    clan.host = AddHost(page);
    clan.btnBack = kit::RoundButton(page, "btnBack", Tone::Danger, "kit/left", {52, -46, 72, 72, Anchor::TopLeft});
    kit::Ribbon(page, Tone::Special, {256, -48, 310, 70, Anchor::TopLeft}, msg::ClanHall);
    clan.tabBtnMyClan = AddTab(page, "tabMyClan", msg::MyClan);
    clan.tabBtnSearch = AddTab(page, "tabSearch", msg::Search);
    clan.tabBtnCreateClan = AddTab(page, "tabCreate", msg::CreateClan);

    Object& board = kit::Panel(page, "kit/night", kBoard).object();
    AddLockedNotice(board, clan);
    // All three pages start hidden and fill the same board; Clan::Select() shows the one that
    // belongs to the chosen tab.
    clan.tabPageClan = kit::Page(board, "ClanChat").Hidden();
    // The chat is also given the page's parent, so the page must already hang in one when it is
    // built.
    clan.clanChat = BuildClanChat(*clan.tabPageClan, *page.parent());
    clan.tabPageSearch = kit::Page(board, "ClanSearch").Hidden();
    BuildSearchTab(*clan.tabPageSearch);
    clan.tabPageCreate = kit::Page(board, "ClanCreate").Hidden();
    BuildCreateTab(*clan.tabPageCreate);
}

void BuildClanRow(Object& root, Vec2 size) {
    root.name = "clanRow";
    // The root carries both the image that takes the taps and the button, so a tap anywhere on the
    // row counts.
    root.Sized(size).Add<Image>(Sprite("kit/row")).takesTaps = true;
    auto& row = root.Add<ClanSearchRow>();
    row.button = root.Add<Button>();
    // Only the texts stretch with the row; flag and counters keep their widths. A row 908 wide has
    // texts of 478, from 96 to 574 off the right edge, which ends 15 short of the members'
    // counter. A row must therefore be well over 430 wide.
    const float textWidth = size.x - 430;
    const float textX = -96 - textWidth / 2;
    row.imgClanFlag = kit::Picture(root, {}, Mirrored({-50, 1, 64, size.y - 14, Anchor::Right}));
    row.txtClanName = kit::Note(root, Mirrored({textX, 15, textWidth, 42, Anchor::Right}), {}, 26, Align::Start);
    row.txtClanLocation = kit::Note(root, Mirrored({textX, -17, textWidth, 30, Anchor::Right}), {}, 18, Align::Start);
    row.txtClanLocation->color = palette::Tan;
    row.txtClanMembers = kit::Counter(root, "icons/person", Mirrored({254, 2, 130, 40, Anchor::Left})).text;
    row.txtClanTrophy = kit::Counter(root, "icons/trophy", Mirrored({98, 2, 140, 40, Anchor::Left})).text;
}

void BuildDialogClanSearchSettings(Object& root) {
    const auto window = kit::Window(root, {840, 600}, {.title = msg::ClanFilters});
    auto& dialog = AddDialog<DialogClanSearchSettings>(root, window);
    Object& body = window.body;
    // Five rows from 152 down to -152, centred on the window's body.
    AddLocationRow(body, 2 * kFormPitch, dialog.btnSelectLocation, dialog.txtLocation);
    AddStepper(AddFormRow(body, "minMembers", msg::ClanFewestMembers, kFormPitch), dialog.btnDecMinMembers,
               dialog.txtMinMembers, dialog.btnIncMinMembers);
    AddStepper(AddFormRow(body, "maxMembers", msg::ClanMostMembers, 0), dialog.btnDecMaxMembers, dialog.txtMaxMembers,
               dialog.btnIncMaxMembers);
    // ClanSearchSettings crosses this pair, so the left button steps the type up and the right one
    // down.
    AddStepper(AddFormRow(body, "type", msg::ClanTypeLabel, -kFormPitch), dialog.btnDecClanType, dialog.txtClanType,
               dialog.btnIncClanType);
    AddStepper(AddFormRow(body, "trophies", msg::ClanMinTrophies, -2 * kFormPitch), dialog.btnDecClanTrophy,
               dialog.txtClanTrophy, dialog.btnIncClanTrophy);
    // Says Search and not OK, because the opener searches as soon as the filters are handed back.
    AddOkButton(dialog, window.footer, msg::Search);
}

void BuildDialogClanLocation(Object& root) {
    const auto window = kit::Window(root, {500, 660}, {.title = msg::ClanLocation, .footer = false});
    auto& dialog = AddDialog<DialogClanLocation>(root, window);
    dialog.scrollRect = kit::ScrollArea(window.body, {0, 0, 440, 540});
    dialog.btnPrefab = [](Object& holder) {
        holder.name = "entry";
        // Hung and pivoted at the top, so an entry's y is its upper edge, and entries can be
        // stacked by their height alone.
        holder.Anchored(Anchor::Top).Pivoted(Anchor::Top).Sized(410, 62);
        kit::Button(holder, "btnLocation", Tone::Primary, {}, {0, 0, 410, 62});
    };
}

void BuildDialogSelectClanFlag(Object& root) {
    constexpr Vec2 kCell{105, 120};
    const auto window = kit::Window(root, {1020, 540}, {.title = msg::ClanFlagTitle, .footer = false, .dark = true});
    auto& dialog = AddDialog<DialogSelectClanFlag>(root, window);
    // Eight cells of 105 with seven gaps of 14 make exactly the 938 of width. The height of 388
    // holds three rows of 120 with two gaps, so 24 flags fit; more need a larger grid or smaller
    // cells.
    Object& grid = kit::Grid(window.body, {0, 0, 938, 388}, 8, kCell, 14);
    for (int i = 0; i < kClanFlagCount; ++i) {
        // The buttons are kept in the order of the grid, so the index of a button is the number of
        // its cell. Each face gets an Image that has no sprite yet.
        dialog.buttons.emplace_back(kit::BareButton(grid, "flag", {0, 0, kCell.x, kCell.y}));
        kit::FaceOf(*dialog.buttons.back()).Add<Image>();
    }
}

void BuildDialogClanSettings(Object& root) {
    const auto window = kit::Window(root, {850, 650}, {.title = msg::ClanSettingsTitle});
    auto& dialog = AddDialog<DialogClanSettings>(root, window);
    dialog.form = AddClanForm(window.body, -4);
    // The button that saves goes into the field named `btnCreate`.
    dialog.btnCreate = kit::Button(window.footer, "btnSave", Tone::Confirm, msg::Save);
}
