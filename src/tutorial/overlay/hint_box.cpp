/*
 * Shows and hides a hint box, playing each animation only when the state really changes.
 */
#include "tutorial/overlay/hint_box.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "ui/text/text.h"

namespace {

constexpr MessageId kFirstHint{2300};

}  // namespace

void TutorialDialog::Show() {
    // Runs even for a box already shown, so its text can change in place: id 5 gives message 2305.
    if (dialogId >= 0) txt->text = Text(kFirstHint + dialogId);
    if (std::exchange(shown, true)) return;
    object().SetActive(true);
    anim->Play("DialogShow");
}

void TutorialDialog::Hide() {
    if (std::exchange(shown, false)) anim->Play("DialogHide");
}
