#include "shop/orders/dialog_accept_buy.h"

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/theme.h"
#include "ui/pictures.h"
#include "ui/text/text.h"

DialogAcceptBuy& AskToSpend(std::string question, ResourceType resource, int amount, DialogAction onYes) {
    auto& dialog =
        ShowDialog<DialogAcceptBuy>("DialogAcceptBuy", {.Text = std::move(question), .OKAction = std::move(onYes)});
    dialog.resourceType = resource;
    dialog.value = amount;
    return dialog;
}

void DialogAcceptBuy::Launch() {
    OkButton->onClick.Add(this, [this] { Answer(OkAction); });
    CancelButton->onClick.Add(this, [this] { Answer(CancelAction); });
}

void DialogAcceptBuy::FrameStep() {
    const bool inMetal = resourceType == ResourceType::Metal;
    if (inMetal || resourceType == ResourceType::Gem) {
        IsRed = value > (inMetal ? SharedInfo::resources.Metal() : SharedInfo::resources.Gem.Get());
        Icon->sprite = ResourcePicture(resourceType);
    }
    txtResourceValue->text = value == 0 ? ::Text(msg::Free) : std::to_string(value);
    txtResourceValue->color = IsRed ? palette::Red : palette::White;
}

void DialogAcceptBuy::Answer(const DialogAction& action) {
    if (IsClosing()) return;
    Close();
    action(*this);
}
