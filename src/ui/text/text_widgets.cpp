/*
 * Small components that stand between other code and a Label: one gives access to a button's
 * caption, one copies a label's text every frame, and one pushes sorting and colour to a label
 * when they change.
 */
#include "ui/text/text_widgets.h"

#include "engine/text/label.h"

void ButtonTextController::Setup() {
    const auto& children = object().children();
    // Without a labelled first child, text() gives "" and SetText does nothing.
    textObject = children.empty() ? nullptr : children.front()->Get<Label>();
}

std::string ButtonTextController::text() const {
    return textObject ? textObject->text : "";
}

void ButtonTextController::SetText(std::string caption) {
    if (textObject) textObject->text = std::move(caption);
}

void UIRTLText::Launch() {
    txt = object().Require<Label>().text = "11111111111";
}

void UIRTLText::FrameStep() {
    txt = object().Require<Label>().text;
}

void SetTextMeshSortLayer::Setup() {
    txtMesh_ = object().Get<Label>();
    ApplyChanges();
}

void SetTextMeshSortLayer::FrameStep() {
    ApplyChanges();
}

void SetTextMeshSortLayer::ApplyChanges() {
    const Sorting sorting{SortLayer, SortOrder};
    // Both optionals start empty, so the call from Setup applies everything once. Later calls
    // write only a changed value.
    if (appliedSorting_ != sorting) object().sorting = appliedSorting_ = sorting;
    if (appliedColor_ != color) txtMesh_->color = appliedColor_.emplace(color);
}
