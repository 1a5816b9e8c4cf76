#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

class Label;

// Reads and writes a button's caption: the label of its first child.
class ButtonTextController : public Component {
public:
    void Setup() override;

    std::string text() const;
    void SetText(std::string caption);

    Ref<Label> textObject;
};

// Follows what code writes into its object's label, which starts as a row of ones. The label does the shaping.
class UIRTLText : public Component {
public:
    void Launch() override;
    void FrameStep() override;

    std::string txt;
};

// Holds the sorting and the colour of a label in the world, and passes on each change, so a clip can drive them.
class SetTextMeshSortLayer : public Component {
public:
    void Setup() override;
    void FrameStep() override;

    int SortLayer = 0;
    int SortOrder = 0;
    Color color;

private:
    void ApplyChanges();

    Ref<Label> txtMesh_;
    std::optional<Sorting> appliedSorting_;
    std::optional<Color> appliedColor_;
};
