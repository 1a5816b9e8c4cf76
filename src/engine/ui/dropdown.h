/*
 * Keeps the index of the chosen option, opens and closes the list, and copies the chosen text to
 * the caption each frame, so a change to `options` or `value` shows without a call.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/lists.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"

// One choice out of a list that opens beneath it.
class Dropdown final : public Component {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    Ref<Object> list;
    Signal<int> onChanged;

    std::string Chosen() const { return ElementAt(options, value) ? options[value] : ""; }
    void ToggleList() { list->SetActive(!list->IsActive()); }
    void Choose(int index) {
        list->SetActive(false);
        // `value` is already new when listeners run. Choosing the same option again only closes
        // the list.
        if (std::exchange(value, index) != index) onChanged(index);
    }

private:
    void LateFrameStep() override { caption->text = Chosen(); }
};
