/*
 * Keeps a stack of dialogs built from templates registered by name. `Show` builds a dialog,
 * freezes the one below and pushes the new one; `Dismiss` removes one and thaws whichever is then
 * on top. The panel's own fade starts with the first dialog and ends with the last, and the
 * manager's object is switched off when that fade-out is done. Fades advance in `FrameStep`, which
 * also reads the back key.
 */
#include "ui/dialogs/dialog_manager.h"

#include <map>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/still_beneath.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/theme.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kPanelOpacity = 0.5f;

std::map<std::string, Template> templates;

std::string KeyOf(std::string_view name) {
    return Lower(Trim(name));
}

}  // namespace

void DialogManager::Register(std::string_view name, Template layout) {
    // Registering a name again replaces its template. " Shop" and "shop" share one key.
    templates[KeyOf(name)] = std::move(layout);
}

bool DialogManager::HasTemplate(std::string_view name) {
    return templates.contains(KeyOf(name));
}

void DialogManager::Setup() {
    instance = this;
    BackPanel->object().Require<Button>().onClick.Add(this, &DialogManager::backPanel_Click);
    object().SetActive(false);
}

Dialog* DialogManager::Show(std::string_view DialogName, const DialogRequest& request) {
    const bool panelWasHidden = alphaPanelMul == 0;
    alphaPanelMul = request.hideDarkPanel ? 0 : 1;
    if (!HasTemplate(DialogName)) {
        Log::Error("there is no dialog '{}'", DialogName);
        return nullptr;
    }

    object().SetActive(true);
    while (request.closeAllBefore && HasDialog() && !GetLastDialog()->PreventExit) CloseLastDialog();
    // This comes after the closing loop, so a shade is made only over a dialog that stays. It also
    // comes before the new dialog is created, which puts it earlier among the panel's children.
    Ref<Image> veil = HasDialog() && !request.hideDarkPanel ? &AddVeil() : nullptr;
    Dialog& dialog = Create(DialogName, templates.at(KeyOf(DialogName)), request);
    dialog.veil_ = veil;
    // The old top must be frozen before the push, while `GetLastDialog` still returns it.
    if (HasDialog()) GetLastDialog()->SetFrozen(true);
    dialogStack.emplace_back(dialog);
    // The panel fades in for the first dialog, or when it was hidden and must now show. Otherwise
    // it is already dark, and a new fade would start it from clear again.
    if (dialogStack.size() == 1 || (panelWasHidden && !request.hideDarkPanel)) FadeIn();
    HoldStillBeneath();
    return &dialog;
}

// A dialog over others has a shade of its own between them, so that only the one that may be answered stands out.
// It takes no taps: those beside the top dialog still reach the panel and close it.
Image& DialogManager::AddVeil() {
    Image& veil = kit::Veil(BackPanel->object(), 0);
    veil.color = palette::Black.WithAlpha(0);
    veil.takesTaps = false;
    return veil;
}

Dialog& DialogManager::Create(std::string_view name, const Template& layout, const DialogRequest& request) {
    const auto filled = [&](Object& root) {
        root.name = name;
        if (request.defaultPosition) root.SetPosition(*request.defaultPosition);
        layout(root);
        const auto& dialog = root.Require<Dialog>();
        // A layout may leave out either label, so each is filled only where it exists.
        if (dialog.Caption) dialog.Caption->text = request.Caption;
        if (dialog.Text) dialog.Text->text = request.Text;
    };
    auto& dialog = Instantiate<Dialog>(filled, BackPanel->object());
    dialog._Caption = request.Caption;
    dialog._Text = request.Text;
    dialog.FadeIn();
    dialog.OkAction = request.OKAction;
    dialog.CancelAction = request.CancelAction;
    dialog.parentDialogManager = this;
    return dialog;
}

Dialog* DialogManager::GetLastDialog() const {
    return HasDialog() ? dialogStack.back().get() : nullptr;
}

void DialogManager::CloseLastDialog() {
    if (HasDialog()) Dismiss(*GetLastDialog());
}

void DialogManager::Dismiss(Dialog& dialog) {
    // The erase doubles as the test for membership: a dialog that has already left the stack gives
    // 0, and nothing is destroyed twice.
    if (dialog.PreventExit || std::erase(dialogStack, &dialog) == 0) return;
    dialog.closing_ = true;
    dialog.object().Destroy();
    if (dialog.veil_) dialog.veil_->object().Destroy();
    if (HasDialog()) {
        // The dialog beneath takes input again. Only when the stack is empty does the panel itself
        // fade out.
        GetLastDialog()->SetFrozen(false);
    } else {
        fade_.Out();
    }
    HoldStillBeneath();
}

void DialogManager::backPanel_Click() {
    Dialog* top = GetLastDialog();
    if (disableBackPanelClick || (top && top->IsClosing())) return;
    PlayUiSound("close");
    if (!top || top->PreventExit) return;
    // Closing begins before the action runs, so an action that calls `Close` on this dialog finds
    // it closing and changes nothing.
    top->BeginClosing();
    top->CancelAction(*top);
}

void DialogManager::FadeIn() {
    BackPanel->color.a = 0;
    fade_.In();
}

void DialogManager::FrameStep() {
    if (Input::WentDown(Key::Escape) && !fade_.IsRunning() && HasDialog()) backPanel_Click();
    if (fade_.IsRunning()) {
        // Halfway through a fade-in this gives 0.5 * 1 * 0.5 = 0.25. A request that hides the
        // panel makes the multiplier 0, so the panel stays clear but its fade still runs.
        BackPanel->color.a = fade_.Step() * alphaPanelMul * kPanelOpacity;
        // A dialog shown during the fade-out starts a fade-in, so `IsIn` is true and the object is
        // not switched off under it.
        if (!fade_.IsRunning() && !fade_.IsIn()) object().SetActive(false);
    }
    FadeTopVeil();
    HoldStillBeneath();
}

// The shade comes and goes with its dialog.
void DialogManager::FadeTopVeil() {
    const Dialog* top = GetLastDialog();
    if (!top || !top->veil_) return;
    // The shade follows the dialog's own opacity: at 0.1 it is 0.05 dark. A dialog without a
    // canvas group has its shade at full strength.
    top->veil_->color.a = kPanelOpacity * (top->canvasGroup ? top->canvasGroup->alpha : 1);
}

// Only a veil at its full darkness hides what moves beneath it; while it fades, and under a dialog that left it clear,
// the screen is painted live.
void DialogManager::HoldStillBeneath() {
    if (!still) return;
    // A finished fade-in ends at exactly 1 * 1 * 0.5, so the comparison holds at the limit. With a
    // hidden panel the opacity is 0 and the screen stays live.
    still->SetEnabled(HasDialog() && !fade_.IsRunning() && BackPanel->color.a >= kPanelOpacity);
}

bool IsDialogOpen() {
    // A scene that never had a manager counts as having no dialog open.
    return DialogManager::instance && DialogManager::instance->HasDialog();
}
