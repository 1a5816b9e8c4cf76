/*
 * Lays out the XP road, one bar segment and one panel of unlocks per level, then places the
 * pointer and scrolls to the player's XP. Launch builds everything before calling SetValue, which
 * can be called again to show another amount.
 */
#include "progression/levels/level_road.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/theme.h"

namespace {

constexpr float kPointerDrop = 25;

const BuildingLevels& Levels() {
    return SharedInfo::cache.biuldingLevels;
}

// How far the XP is through the row, held to 0..1: 150 XP in a row from 100 to 200 gives 0.5.
float ShareOf(const C_Level& row, int xp) {
    return Clamp01(Ratio(xp - row.LMinValue, row.LMaxValue - row.LMinValue));
}

}  // namespace

void XPLevelBar::Initial(int level, int xp) {
    txtXPLevel->text = std::to_string(level);
    const C_Level* levelData = Levels().FindExpLevel(level);
    if (!levelData) return;

    const bool passed = xp >= levelData->LMaxValue;
    const bool reached = xp >= levelData->LMinValue;
    // Both ends count from level 2 on: a row from 101 to 250 shows 150, while a first row from 0
    // to 100 shows 100.
    txtLevelMax->text = std::to_string(levelData->LMaxValue - levelData->LMinValue + (level == 1 ? 0 : 1));
    if (passed) txtLevelMax->color = palette::White;
    bar->fillAmount = imgLight->fillAmount = passed ? 1 : ShareOf(*levelData, xp);
    objEnabledXPIcon->SetActive(reached);
    objDisabledXPIcon->SetActive(!reached);
}

void XPLevelPanel::Initial(int xpLevel) {
    cards.Deal(object(), xpLevel, Levels().XPLevelOf(SharedInfo::resources.XP.Get()) >= xpLevel, false);
}

void DialogXPLevels::Launch() {
    const int count = Count(Levels().Exp);
    // Read before the next line widens the content, which arrives one level wide.
    levelWidth_ = scrollRect->content->sizeDelta.x;
    scrollRect->content->sizeDelta.x = levelWidth_ * count;
    for (int level = 1; level <= count; ++level) {
        const float x = levelWidth_ * (level - 1);
        auto& segment = Instantiate<XPLevelBar>(xpLevelBarPrefab, *barLocation);
        // The last segment is drawn at half width; SetValue halves its stretch to match, or the
        // pointer would run past the bar.
        segment.object().At(x, 0).sizeDelta.x = level == count ? levelWidth_ / 2 : levelWidth_;
        list.push_back(segment);

        auto& panel = Instantiate<XPLevelPanel>(xpLevelPanelPrefab, *levelPanelLocation);
        panel.object().At(x, 0).sizeDelta.x = levelWidth_;
        panel.Initial(level);
    }
    SetValue(SharedInfo::resources.XP.Get());
}

void DialogXPLevels::SetValue(int xp) {
    if (list.empty()) return;
    for (int i = 0; i < Count(list); ++i) list[i]->Initial(i + 1, xp);

    const C_Level row = Levels().ExpRowOf(xp);
    const float stretch = row.Level == Count(list) ? levelWidth_ / 2 : levelWidth_;
    const float x = levelWidth_ * (row.Level - 1) + ShareOf(row, xp) * stretch;
    // With levels 400 wide and ten of them, halfway through level 3 x is 1000, and the position
    // 1000 / 3600, about 0.28.
    scrollRect->SetHorizontalPosition(Ratio(x, scrollRect->content->sizeDelta.x - levelWidth_));
    // Measured from the first segment, whose left end is where x is 0.
    xpPointerRectTransform->SetLocalPosition(list[0]->object().LocalPosition() + Vec2{x, -kPointerDrop});
    txtXP->text = std::to_string(xp - row.LMinValue);
}
