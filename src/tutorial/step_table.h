#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

// Which dark overlay covers the screen. All but the full one leave a hole over one control.
enum class DarPanelType { none, ClickableFull, Circle, Square, BulletBar, HealthBar, Timer };

enum class TutorialFingerType { None, Tap, ChangeTank, Target, TapUp, HoldLeft, HoldRight };

// Who speaks: an ally on either side of the screen, or the enemy.
enum class TutorialCharacterType { None = 0, Left = 1, Right = 3, DepLeft = 4, Enemy = 5, EnemyDep = 6 };

// The height on the screen's left edge from which a position is measured.
enum class AnchorType { Top, Bottom, Center };

// What the tutorial shows at one moment. With no speaker, panel or finger it shows nothing, and the player acts in
// the screen itself until that screen moves the tutorial on.
struct TutorialSubStep {
    bool TransparentPanel = false;  // catches every tap
    DarPanelType darkPanelType = DarPanelType::none;
    TutorialFingerType fingerType = TutorialFingerType::None;
    Vec2 position;  // of the finger, the hole and a moved hint box
    TutorialCharacterType characterType = TutorialCharacterType::None;
    AnchorType anchorType = AnchorType::Bottom;
    int dialogId = -1;             // the voice line, and the text of the general hint box
    int dialogTextId = -1;         // the speaker's text; when negative, the voice line's number
    std::string DialogName;        // the hint box
    bool translateDialog = false;  // moves the hint box to `position`
    Vec2 Size;                     // of the hole; zero keeps the panel's own
};

// One step of the tutorial, with its moments by sub-step number.
struct TutorialStep {
    int stepId = 0;
    std::map<int, TutorialSubStep> subSteps;

    // Refuses, and gives false for, a number that is already there.
    bool AddSubStep(int subStepId, TutorialSubStep subStep);

    // Null past the table's end: some screens count on for their own script.
    const TutorialSubStep* GetSubStep(int substepId) const;
};

// The whole script, in playing order.
std::vector<TutorialStep> BuildStepTable();
