/*
 * Builds the parts that only show something: bars, amounts, counters, badges, cards and a spinner.
 * Sizes are derived from the given place, so one drawing serves many sizes. Most builders return
 * the pieces that the caller will keep changing, such as the label and the icon.
 */
#include "ui/kit/displays.h"

#include "engine/ui/text_fitter.h"
#include "ui/kit/kit.h"

namespace kit {
namespace {

// Pills are drawn for one height; their ends are scaled so that they stay round at any other.
Image& Pill(Object& object, const Sprite& sprite) {
    // The object must have its size by now, because the scale is worked out once from its height.
    auto& pill = object.Add<Image>(sprite);
    pill.detailScale = object.Size().y / sprite.Size().y;
    return pill;
}

}  // namespace

BarParts Bar(Object& parent, Tone tone, Place place) {
    Object& root = Pill(Box(parent, "bar", place), "kit/track").object();
    // The rim is a seventh of the height, but at most 4.5: 2 for a bar of 14, and 4.5 for one of
    // 40.
    Image& fill = Pill(root.AddChild("fill").Stretched(std::min(place.height / 7, 4.5f)), Surface("bar", tone));
    return {root, fill,
            Title(root, {0, 0, place.width - 12, place.height + 8}, {}, std::max(place.height * 0.58f, 14.f))};
}

AmountParts Amount(Object& parent, const Sprite& icon, Place place, const Wording& text) {
    Object& root = Row(parent, place, place.height / 8);
    // Undoes what Row has set, so the number stands left of its icon in every language.
    root.Require<Stack>().rightToLeft = false;
    Label& label = Title(root, {0, 0, 0, place.height}, text, place.height * 0.68f);
    // The label starts with no width and is limited to what the square icon leaves.
    label.object().Add<TextFitter>().maxWidth = place.width - place.height;
    return {root, label, Picture(root, icon, {0, 0, place.height, place.height})};
}

AmountParts Counter(Object& parent, const Sprite& icon, Place place, const Wording& text) {
    const float height = place.height;
    Object& root = Pill(Box(parent, "counter", place), "kit/track").object();
    // At a height of 40 the icon runs from 15 outside the left end to 35 inside. The label starts
    // at 38 and stops 14 before the right end.
    Label& label = Title(root, {height * 0.3f, 0, place.width - height * 1.3f, height}, text, height * 0.5f);
    return {root, label, Picture(root, icon, {height * 0.25f, 0, height * 1.25f, height * 1.25f, Anchor::Left})};
}

BadgeParts Badge(Object& parent, Tone tone, Place place, const Wording& text) {
    Object& root = Box(parent, "badge", place);
    // Equal sides choose the round drawing, which leaves the text more room: 30.6 of 36, against
    // 48 for a tag of 60 by 30.
    const bool round = place.width == place.height;
    Pill(root, Surface(round ? "round" : "tag", tone));
    const float room = place.width - place.height * (round ? 0.15f : 0.4f);
    return {root, Title(root, {0, 0, room, place.height}, text, place.height * 0.54f)};
}

CardParts Card(Object& parent, Tone tone, Place place) {
    // The card is designed 108 wide and its details scale by width alone; at 162 a unit is 1.5.
    const float unit = place.width / 108;
    Object& root = Box(parent, "card", place);
    auto& frame = root.Add<Image>(Surface("tile", tone));
    frame.detailScale = unit;

    // The 42 units left free at the bottom hold the title, which covers 10 to 42.
    Object& face = root.AddChild("face").Stretched(8 * unit, 42 * unit, 8 * unit, 8 * unit);
    face.Add<Image>(Sprite("kit/night")).detailScale = 0.65f * unit;
    Glow(face, {0, 0, 88 * unit, 88 * unit}, palette::White.WithAlpha(0.4f));
    // The picture starts without a sprite, for the caller to set.
    return {root, frame, Picture(face, {}, {0, 0, 82 * unit, 82 * unit}),
            Title(root, {0, 26 * unit, 98 * unit, 32 * unit, Anchor::Bottom}, {}, 20 * unit),
            Badge(root, Tone::Gold, {9 * unit, -9 * unit, 36 * unit, 36 * unit, Anchor::TopLeft})};
}

Object& Spinner(Object& parent, Place place) {
    Object& spinner = Picture(parent, "kit/spinner", place).object();
    spinner.name = "spinner";
    Animate(spinner, Spin(spinner, 0.9f));
    return spinner;
}

}  // namespace kit
