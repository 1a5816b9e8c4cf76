#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "ui/dialogs/dialog.h"

class ScrollView;

// The list of provinces, or of countries in the foreign version.
class DialogClanLocation final : public Dialog {
public:
    void Initial(bool hasEveryWhere);

    Template btnPrefab;
    Ref<ScrollView> scrollRect;
    int selectedId = 0;
};

// Every flag that a clan can fly.
class DialogSelectClanFlag final : public Dialog {
public:
    std::vector<Ref<Button>> buttons;  // from flag 1
    int SelectedFlag = 0;

private:
    void Launch() override;
};

// Each opens its dialog and reports the choice.
void PickClanLocation(int current, Callback<int> picked);
void PickClanFlag(Callback<int> picked);
