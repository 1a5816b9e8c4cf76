/*
 * Builds the object that holds MessaageManager, with its canvas, its panel and the template for
 * toasts. BuildToast is only stored here; MessaageManager::Show runs it through Instantiate for
 * each toast.
 */
#include "ui/text/toast_layout.h"

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "ui/kit/theme.h"
#include "ui/text/message_manager.h"
#include "ui/text/toast.h"

namespace {

void BuildToast(Object& root) {
    root.name = "Toast";
    root.Sized(1240, 64);
    root.Add<MessageTextController>().shadow = root.Add<Image>(Sprite("fx/pill"));
    // The label has to be below the root, where MessageTextController looks for it when it is
    // shown.
    root.AddChild("txtToast").Stretched(36, 4, 36, 4).Add<Label>("", 27);
}

}  // namespace

void BuildMessageManager(Object& root) {
    root.name = "MessageManager";
    root.Sorted(layer::Toast).Add<Canvas>();
    auto& manager = root.Add<MessaageManager>();
    manager.panel = root.AddChild("Toasts").At(0, 90);
    manager.messageTextController = BuildToast;
}
