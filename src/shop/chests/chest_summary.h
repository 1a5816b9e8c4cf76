#pragma once

#include "core/enums.h"
#include "engine/core/ref.h"

class Dialog;
class Image;
class Label;
struct ChestOdds;

// The part of a dialog that shows a kind of chest and what it may hold.
struct ChestSummary {
    Ref<Image> chest;
    Ref<Label> txtMetal;
    Ref<Label> txtResourceCount;
    Ref<Label> txtResType1;
    Ref<Label> txtResType2;
    Ref<Label> txtResType3;
    Ref<Label> txtResTank;  // optional

    // The chest's name and description go into the dialog's caption and text.
    void Show(Dialog& dialog, ChestType kind, const ChestOdds& odds) const;
};
