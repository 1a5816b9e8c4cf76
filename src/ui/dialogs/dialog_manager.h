#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "ui/dialogs/dialog.h"

class Image;
class StillBeneath;

// All that an opener can say about a dialog, each part optional.
struct DialogRequest {
    std::string Caption = {};
    std::string Text = {};
    DialogAction OKAction = {};
    DialogAction CancelAction = {};
    std::optional<Vec2> defaultPosition = {};  // in the world; the middle of the screen otherwise
    bool hideDarkPanel = false;                // the panel still catches taps
    bool closeAllBefore = false;
};

// A scene's stack of open dialogs, over a dimming panel. Only the top one is alive to taps.
class DialogManager final : public Component {
public:
    static inline Ref<DialogManager> instance;

    // Template names are matched whatever their case and the blanks around them.
    static void Register(std::string_view name, Template layout);
    static bool HasTemplate(std::string_view name);

    Ref<Image> BackPanel;
    // Once the panel is fully dark, this shows the screen beneath as one picture; none where that screen stays live.
    Ref<StillBeneath> still;
    // While set, the panel and the back key do nothing at all. Whoever sets it clears it.
    bool disableBackPanelClick = false;

    // Null when there is no such template.
    Dialog* Show(std::string_view DialogName, const DialogRequest& request = {});
    // These close at once, without a fade, unless the dialog has `PreventExit` set.
    void CloseLastDialog();
    void Dismiss(Dialog& dialog);
    Dialog* GetLastDialog() const;
    bool HasDialog() const { return !dialogStack.empty(); }
    void backPanel_Click();

private:
    void Setup() override;
    void FrameStep() override;

    void FadeIn();
    Image& AddVeil();
    void FadeTopVeil();
    void HoldStillBeneath();
    Dialog& Create(std::string_view name, const Template& layout, const DialogRequest& request);

    std::vector<Ref<Dialog>> dialogStack;
    Fade fade_;
    float alphaPanelMul = 1;
};

// Opens a dialog of the current scene and gives it as its kind, for its own set-up:
//
//     ShowDialog<DialogBuyAmmo>("DialogBuyAmmo", {.OKAction = {this, &AmmoShop::Refresh}}).Initial(ammo);
template <class Kind = Dialog>
Kind& ShowDialog(std::string_view name, const DialogRequest& request = {}) {
    return Ref<Dialog>(DialogManager::instance->Show(name, request))->object().Require<Kind>();
}

// Screens react to the back key only while this is false.
bool IsDialogOpen();
