/*
 * A tap drops all step-complete listeners before sending `level`, so none of them hears it.
 */
#include "tutorial/test_tutorial.h"

#include "core/protocol/client.h"
#include "engine/ui/button.h"

void TestTutorial::Launch() {
    btnOK->onClick.Add(this, [this] {
        client().nextTutorialStepComplete.Clear();
        client().NextTutorialStep(level);
    });
}
