/*
 * Builds text labels in three styles on one shared helper, which makes a box, puts the label on it
 * and picks its side; each style then sets only colour, outline or wrapping on the label it gets
 * back.
 */
#include "ui/kit/lettering.h"

#include "engine/text/label.h"
#include "ui/kit/theme.h"

namespace kit {
namespace {

Label& Lettering(Object& parent, Place place, const Wording& text, float size, Align align) {
    auto& label = Box(parent, "text", place).Add<Label>(text.text, size);
    // Right comes out for Start in Persian and for End in English, where the two tests agree.
    // Centre leaves the label's own alignment as it is.
    if (align != Align::Centre)
        label.align = (align == Align::Start) == IsRightToLeft() ? TextAlign::Right : TextAlign::Left;
    return label;
}

}  // namespace

Label& Title(Object& parent, Place place, const Wording& text, float size, Align align) {
    Label& label = Lettering(parent, place, text, size, align);
    label.outlineWidth = Label::kThickOutline;
    label.outlineColor = palette::Ink;
    return label;
}

Label& Note(Object& parent, Place place, const Wording& text, float size, Align align) {
    Label& label = Lettering(parent, place, text, size, align);
    label.color = palette::Brown;
    return label;
}

Label& Paragraph(Object& parent, Place place, const Wording& text, float size, Align align) {
    Label& label = Note(parent, place, text, size, align);
    label.wrap = true;
    return label;
}

Label& Paragraph(Object& parent, const Wording& text) {
    Label& label = Paragraph(parent, Place{}, text, 24);
    // The empty Place gives the box no size, so the text gets its room only from this stretch.
    label.object().Stretched(14, 6, 14, 6);
    return label;
}

}  // namespace kit
