/*
 * Measures the active children, resizes the object to them if asked, then sets their centres.
 * Sizing comes first because the positions are taken from the object's resulting rectangle. Here y
 * grows upwards, so lines and rows start at `max.y`.
 */
#include "engine/ui/arrangement.h"

#include "engine/core/lists.h"
#include "engine/scene/object.h"

void Arrangement::Arrange() {
    std::vector<Object*> items;
    for (Object* child : object().children()) {
        if (!child->IsActive()) continue;
        // An inner arrangement that fits its content must have its new size before `Place`
        // measures it here.
        if (auto* inner = child->Get<Arrangement>(); inner && inner->fitsContent) inner->Arrange();
        items.push_back(child);
    }
    Place(items);
}

void Arrangement::CentreAt(Object& item, Vec2 centre) {
    item.SetLocalPosition(centre - item.LocalRect().Centre());
}

void Stack::Place(const std::vector<Object*>& items) {
    const auto along = horizontal ? &Vec2::x : &Vec2::y;
    // Cancels the one spacing too many: three items of 10 with spacing 2 give -2 + 36 = 34.
    float length = items.empty() ? 0 : -spacing;
    for (const Object* item : items) length += item->Size().*along + spacing;
    // Adds only what the present size lacks, so a fitting object stays as it is.
    if (fitsContent) object().sizeDelta.*along += length + 2 * padding - object().Size().*along;

    const Rect area = object().LocalRect();
    const float sense = horizontal && !rightToLeft ? 1 : -1;
    const float room = area.Size().*along - 2 * padding - length;
    float cursor = (sense > 0 ? area.min : area.max).*along + sense * (padding + room * justify);
    for (Object* item : items) {
        const float size = item->Size().*along;
        Vec2 centre = area.Centre();
        centre.*along = cursor + sense * size / 2;
        CentreAt(*item, centre);
        cursor += sense * (size + spacing);
    }
}

void Grid::Place(const std::vector<Object*>& items) {
    const Vec2 pitch = cell + Vec2{spacing, spacing};
    // Rounds up: 7 items in 3 columns make 3 rows. `columns` must not be 0.
    const int rows = (Count(items) + columns - 1) / columns;
    if (fitsContent) object().sizeDelta.y += std::max(rows * pitch.y - spacing, 0.f) + 2 * padding - object().Size().y;

    const Rect area = object().LocalRect();
    for (int i = 0; i < Count(items); ++i) {
        const int row = i / columns;
        // Three columns lie at -1, 0 and 1 pitches from the middle, two at -0.5 and 0.5.
        const float fromMiddle = (i % columns - (columns - 1) / 2.f) * pitch.x;
        CentreAt(*items[i], {area.Centre().x + (rightToLeft ? -fromMiddle : fromMiddle),
                             area.max.y - padding - cell.y / 2 - row * pitch.y});
    }
}
