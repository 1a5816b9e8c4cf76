/*
 * Puts a picture with rays behind it on one side of a window and a paragraph on the other, passing
 * their places through kit::Mirrored.
 */
#include "ui/dialogs/notice_layout.h"

void AddEmblem(Object& body, const Sprite& emblem) {
    kit::Rays(body, kit::Mirrored({215, 0, 220, 220}));
    Object& picture = kit::Picture(body, emblem, kit::Mirrored({215, 0, 170, 170})).object();
    kit::Animate(picture, kit::Bob(picture, {0, 4}));
}

Label& AddNotice(Object& body, const Sprite& emblem, const kit::Wording& text) {
    AddEmblem(body, emblem);
    return kit::Paragraph(body, kit::Mirrored({-105, 0, 410, 200}), text, 25);
}
