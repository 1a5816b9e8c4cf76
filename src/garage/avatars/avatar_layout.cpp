/*
 * Builds the avatar purchase dialog: a window around a sideways scrolling row, and the template
 * for the tiles that the dialog puts into it when it launches.
 */
#include "engine/ui/scroll_view.h"
#include "garage/avatars/dialog_buy_avatar.h"
#include "msg/garage.h"
#include "ui/dialogs/dialog_layout.h"

namespace {

void BuildAvatarTile(Object& root) {
    auto& tile = root.Anchored(Anchor::TopLeft).Pivoted(Anchor::Left).Sized(226, 230).Add<ButAvatarButton>();
    tile.btn = kit::Button(root, "btnAvatar", Tone::Primary, {}, {0, 0, 214, 230});
    Object& face = kit::FaceOf(*tile.btn);
    tile.img = kit::Picture(face, {}, {0, 28, 144, 144});
    const auto price = kit::Amount(face, "icons/gem", {0, -72, 180, 42});
    tile.txtvalue = price.text;
    tile.priceIcon = price.icon;
}

}  // namespace

void BuildDialogBuyAvatar(Object& root) {
    const auto window = kit::Window(root, {920, 400}, {.title = msg::BuyAvatarTitle, .footer = false});
    auto& dialog = AddDialog<DialogBuyAvatar>(root, window);
    dialog.BuyAvatarButtonPrefab = BuildAvatarTile;
    dialog.panel = kit::ScrollArea(window.body, {0, -10, 850, 260}, true).content;
    // Held by its top left corner, so that the row grows to the right when the dialog sets its
    // width from the number of tiles.
    dialog.panel->Anchored(Anchor::TopLeft).Pivoted(Anchor::TopLeft);
}
