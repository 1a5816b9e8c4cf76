/*
 * Builds the object trees of the notice dialogs and the message box. A builder makes the window,
 * adds the controller and hands it the labels and buttons that it will fill or listen to. Captions
 * left empty here, as on the message box, are written when the controller launches. The version
 * dialogs share one builder, registered once for each entry of a table.
 */
#include "ui/notices/notices_layout.h"

#include "msg/common.h"
#include "msg/dialogs.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/notices/dialog_contact.h"
#include "ui/notices/dialog_rating.h"
#include "ui/notices/dialog_whats_new.h"
#include "ui/notices/dialog_yes_no.h"
#include "ui/notices/message_box.h"

namespace {

// A version with notes: its code, and the sprite that pulses in the middle of its dialog.
struct Release {
    int code;
    const char* emblem;
};

// An entry gives a version its dialog, but the text is a separate message, found by VersionNotes;
// without that message the paragraph is empty. There is no entry for 2010, so no dialog is
// registered for it here.
constexpr Release kReleases[] = {
    {2000, "icons/garage"}, {2001, "icons/clan"},      {2002, "icons/swords"}, {2003, "icons/quest"},
    {2004, "icons/rage"},   {2005, "icons/tank_card"}, {2006, "icons/gift"},   {2007, "icons/damage"},
    {2008, "icons/shop"},   {2009, "icons/person"},    {2011, "icons/pass"},
};

void BuildWhatsNew(Object& root, const Release& release) {
    const auto window = kit::Window(root, {640, 560}, {.title = msg::WhatsNew, .tone = Tone::Special});
    auto& dialog = AddDialog<DialogUpdateFeatures>(root, window);
    Object& stage = kit::Panel(window.body, "kit/night", {0, 66, 560, 210}).object();
    // The rays are 520 high and the stage only 210, so they turn inside a mask that keeps them
    // from spilling over the window.
    kit::Rays(stage.AddChild("light").Stretched(4).Add<Mask>().object(), {0, 0, 520, 520});
    Object& emblem = kit::Picture(stage, release.emblem, {0, 0, 140, 140}).object();
    kit::Animate(emblem, kit::Pulse(emblem));
    // Thousands, then the rest in two digits: 2005 reads 2.05 and 2011 reads 2.11.
    const std::string version = fmt::format("{}.{:02}", release.code / 1000, release.code % 1000);
    kit::Badge(stage, Tone::Gold, kit::Mirrored({-70, -32, 104, 38, Anchor::TopRight}), version);
    kit::Paragraph(window.body, {0, -110, 540, 116}, VersionNotes(release.code), 26);
    dialog.btnOK = AddOkButton(dialog, window.footer, {});
    // The countdown is written on the OK button itself, which is why the button is made without a
    // caption.
    dialog.txtTimer = kit::CaptionOf(*dialog.btnOK);
}

}  // namespace

void RegisterWhatsNewDialogs() {
    for (const Release& release : kReleases) {
        // The name must match the one that DialogUpdateFeatures::Open puts together. The builder
        // runs later and holds a reference to the table entry, which lasts as long as the program;
        // a loop variable taken by value would be gone by then.
        DialogManager::Register(fmt::format("DialogUpdateFeatures{}", release.code),
                                [&release](Object& root) { BuildWhatsNew(root, release); });
    }
}

void BuildDialogYesNo(Object& root) {
    const auto window = kit::Window(root, {600, 370});
    auto& dialog = AddDialog<DialogYesNo>(root, window);
    dialog.Text = kit::Paragraph(window.body);
    dialog.YesButton = kit::Button(window.footer, "btnYes", Tone::Confirm, msg::Yes);
    dialog.NoButton = kit::Button(window.footer, "btnNo", Tone::Danger, msg::No);
}

void BuildDialogRating(Object& root) {
    constexpr int kStars = 5;
    const auto window = kit::Window(root, {620, 460}, {.title = msg::EnjoyingTheGame});
    auto& dialog = AddDialog<DialogRateCafeBazaar>(root, window);
    for (int i = 0; i < kStars; ++i) {
        // Runs from -2 to 2 and shapes an arch: the middle star is 104 wide at y 66, while the
        // outermost are 80 wide at y 46, 196 to the side and turned by 16 degrees in opposite
        // directions.
        const float fromMiddle = static_cast<float>(i - kStars / 2);
        const float size = 104 - 12 * std::abs(fromMiddle);
        const kit::Place place{fromMiddle * 98, 66 - 5 * fromMiddle * fromMiddle, size, size};
        Object& star = kit::Picture(window.body, "icons/star", place).object().Rotated(-8 * fromMiddle);
        // Each star starts 0.06 after the one before it, so they pop in turn, the fifth at 0.24.
        kit::Animate(star, Clip().With(kit::Pop(star), 0.06f * i));
    }
    dialog.txtDescription = kit::Paragraph(window.body, {0, -62, 530, 112}, {}, 24);
    dialog.OkButton = kit::Button(window.footer, "btnOK", Tone::Confirm, {}, {0, 0, 260, 72});
    dialog.txtButton = kit::CaptionOf(*dialog.OkButton);
}

void BuildDialogContactUs(Object& root) {
    const auto window = kit::Window(root, {700, 520}, {.title = msg::ContactUs});
    auto& dialog = AddDialog<DialogContactUs>(root, window);
    Object& gift = kit::Panel(window.body, "kit/inset", {0, 36, 630, 236}).object();
    kit::Rays(gift, kit::Mirrored({195, 6, 220, 220}));
    // The gems and the claimed gift share one spot, and DialogContactUs::ShowGift leaves one of
    // them active. The amount and the badge are their children, so they show and hide with them,
    // and need no mirroring of their own because they are centred in a mirrored parent.
    dialog.objGem = kit::Picture(gift, "goods/gems_2", kit::Mirrored({195, 20, 180, 146})).object();
    dialog.txtGemReward = kit::Amount(*dialog.objGem, "icons/gem", {0, -92, 160, 46}).text;
    dialog.objClaimed = kit::Picture(gift, "icons/gift", kit::Mirrored({195, 20, 124, 124})).object();
    kit::Badge(*dialog.objClaimed, Tone::Confirm, {0, -92, 170, 42}, msg::Claimed);
    dialog.txtDescription = kit::Paragraph(gift, kit::Mirrored({-105, 44, 380, 120}), {}, 23);
    dialog.btnInstagram = kit::SignedButton(gift, "btnInstagram", Tone::Special, "icons/camera", msg::PhotoPage,
                                            kit::Mirrored({-105, -66, 290, 72}));

    kit::Note(window.body, {0, -128, 600, 40}, msg::NeedHelp);
    dialog.btnTelegram =
        kit::SignedButton(window.footer, "btnTelegram", Tone::Primary, "icons/mail", msg::Support, {0, 0, 290, 72});
    dialog.btnWhatsapp =
        kit::SignedButton(window.footer, "btnWhatsapp", Tone::Confirm, "icons/chat", msg::SupportChat, {0, 0, 290, 72});
}

void BuildMessageBox(Object& root) {
    Object& screen = kit::Screen(root, "MessageBox", layer::Dialog);
    kit::Veil(screen);
    const auto window = kit::Window(screen.AddChild("window"), {600, 370}, {.title = msg::Info, .closeButton = false});
    // The controller sits on the root, not on the window, because an answer destroys the
    // controller's object and has to take the screen and its veil along.
    auto& box = root.Add<MessageBoxController>();
    box.TextObject = kit::Paragraph(window.body);
    box.OKButton = kit::Button(window.footer, "btnOK", Tone::Confirm, {});
    box.CancleButton = kit::Button(window.footer, "btnCancel", Tone::Danger, {});
}
