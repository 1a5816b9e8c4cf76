/*
 * Draws the current moment of the tutorial, a step with its sub-step, from the director's row:
 * speaker, dark panel, finger, hint and voice. The director calls Draw through the callback bound
 * in Launch. A tap on a panel or the end of a spoken line leads to btnFullBackPanel_Click, which
 * sets the next moment and tells the director. Moments already displayed are remembered, so that a
 * redraw brings back the pointers but neither speaker nor voice.
 */
#include "tutorial/overlay/overlay.h"

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "tutorial/button_access.h"
#include "tutorial/overlay/dark_panel.h"
#include "tutorial/overlay/hint_box.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/message_manager.h"

namespace {

constexpr const char* kGeneralHint = "dlgmessage";
// How long a line without a recording counts as being spoken.
constexpr float kSilentLineSeconds = 5;

// An advance to this sub-step leaves the step for another.
constexpr int kJumpSubStep = 7;
struct Jump {
    int from;
    int step;
    int subStep;
};
constexpr Jump kJumps[] = {{step::BuildGarage, step::ChooseTank, 1},
                           {step::ChooseTank, step::MovementBattle, 0},
                           {step::Completion, step::Finished, 0}};

// A missing row counts as empty too. A row with only a hint also does, since DialogName is not
// looked at.
bool ShowsNothing(const TutorialSubStep* row) {
    return !row || (row->darkPanelType == DarPanelType::none && row->characterType == TutorialCharacterType::None &&
                    row->fingerType == TutorialFingerType::None);
}

void Pin(Object& object, const TutorialSubStep& row) {
    object.Anchored(AnchorOf(row.anchorType)).At(row.position);
}

}  // namespace

void TutorialOverlay::Setup() {
    btnFullBackPanel->onClick.Add(this, &TutorialOverlay::btnFullBackPanel_Click);
    btnTransparentPanel->onClick.Add(this, &TutorialOverlay::BackPanel_Click);
    ResetAudioDialogsEvents();
}

// Not before now, or a moment that the screen leaves as it opens would flash by.
void TutorialOverlay::Launch() {
    director->Draw.Bind(this, &TutorialOverlay::Draw);
    director->Show();
}

void TutorialOverlay::ResetAudioDialogsEvents() {
    const auto& voice = AudioDialogManager::instance;
    // Without a voice manager, or once the tutorial is off, nothing is bound.
    if (!voice || !TutorialManager::IsTutorialEnabled()) return;
    voice->OnChange.Bind(this, &TutorialOverlay::Audio_ChangeStatus);
    voice->OnLipsyncChanged.Bind(this, &TutorialOverlay::Audio_OnLipsyncChanged);
}

void TutorialOverlay::Draw() {
    // Drawing the same moment again leaves its pending timers alone; only a change of moment
    // cancels them.
    const Moment now{TutorialManager::StepNumber(), TutorialManager::SubStepNumber()};
    // An advance that was due for the last moment would skip this one.
    if (std::exchange(drawn_, now) != now) CancelAllInvokes();
    const bool isNew = displayedSteps_.insert(now).second;

    const TutorialSubStep* row = director->CurrentSubStep();
    if (ShowsNothing(row)) return HideAll();

    // On a redraw None is passed, which hides the speakers. The text id wins over the dialog id
    // when the row has both.
    ShowSpeaker(isNew ? row->characterType : TutorialCharacterType::None,
                row->dialogTextId >= 0 ? row->dialogTextId : row->dialogId);
    ShowPointers(*row);
    if (isNew) Speak(*row);
}

void TutorialOverlay::HideAll() {
    for (const auto& [kind, panel] : panels) {
        // The full panel is not cut off here, but goes through ShowPanel below.
        if (kind != DarPanelType::ClickableFull) panel->object().SetActive(false);
    }
    HideSpeakers();
    ShowPointers({});
}

void TutorialOverlay::SetPointPosition(Vec2 pPos) {
    if (ShowsNothing(director->CurrentSubStep())) return;
    // Works on a copy, so the script's row keeps its position. Only the pointers are drawn again;
    // speaker and voice go on undisturbed.
    TutorialSubStep moved = *director->CurrentSubStep();
    moved.position = pPos;
    ShowPointers(moved);
}

void TutorialOverlay::ShowSpeaker(TutorialCharacterType who, int textId) {
    for (const auto& [kind, speaker] : speakers) {
        kind == who ? speaker->Show(MessaageManager::GetTutorialMessage(textId)) : speaker->Hide();
    }
}

void TutorialOverlay::ShowPointers(const TutorialSubStep& row) {
    ShowPanel(row);
    ShowFinger(row);
    ShowHint(row);
}

void TutorialOverlay::ShowPanel(const TutorialSubStep& row) {
    using enum DarPanelType;
    const DarPanelType wanted = row.darkPanelType;
    // Not needed beneath the clickable full panel, which takes the taps itself.
    btnTransparentPanel->object().SetActive(row.TransparentPanel && wanted != ClickableFull && wanted != Timer);
    // Leaves the dark panels exactly as the previous moment had them.
    if (wanted == Timer) return;

    for (const auto& [kind, panel] : panels) {
        if (kind != wanted) {
            panel->Hide();
        } else if (kind == Circle || kind == Square) {
            panel->Set(row.position, row.anchorType, row.Size);
        } else {
            panel->Show();
        }
    }
}

void TutorialOverlay::ShowFinger(const TutorialSubStep& row) {
    using enum TutorialFingerType;
    for (const auto& [kind, finger] : fingers) {
        finger->SetActive(kind == row.fingerType);
        if (kind != row.fingerType) continue;
        // TapUp always goes to the row's position, Tap only if the row gives one. Otherwise the
        // finger stays where it is.
        if (kind == TapUp || (kind == Tap && row.position != Vec2{})) Pin(*finger, row);
    }
}

void TutorialOverlay::ShowHint(const TutorialSubStep& row) {
    // Names are compared without regard to case or outer spaces, so " DlgMessage" finds the
    // general hint.
    const std::string wanted = Lower(Trim(row.DialogName));
    for (const auto& box : dialogs) {
        if (Lower(Trim(box->dialogName)) != wanted) {
            box->Hide();
            continue;
        }
        // The general box takes its text from the row, while a named box has its own and can only
        // be moved.
        if (wanted == kGeneralHint) {
            box->dialogId = row.dialogId;
        } else if (row.translateDialog) {
            Pin(box->object(), row);
        }
        box->Show();
    }
}

void TutorialOverlay::Speak(const TutorialSubStep& row) {
    const auto& voice = AudioDialogManager::instance;
    if (row.dialogId >= 0) ResetAudioDialogsEvents();
    if (voice) voice->Play(row.dialogId);
    // With a recording, the voice manager's OnChange reports the start and end; without one, the
    // code below plays that part.
    if (row.dialogId < 0 || (voice && voice->HasLine(row.dialogId))) return;

    // A line without its recording is still shown, and still ends.
    if (voice) voice->playing = false;
    Audio_ChangeStatus(true);
    Invoke("EndSilentLine", kSilentLineSeconds, [this] { Audio_ChangeStatus(false); });
}

void TutorialOverlay::btnFullBackPanel_Click() {
    const int current = TutorialManager::StepNumber();
    const int next = TutorialManager::SubStepNumber() + 1;
    // In BuildGarage at sub-step 6 the next would be 7, so the player lands in ChooseTank at
    // sub-step 1. A step that is not in the table simply goes on to 7.
    const Jump* jump = next == kJumpSubStep ? FindBy(kJumps, &Jump::from, current) : nullptr;
    // Set before the click is passed on, so the director already finds the new moment.
    TutorialManager::SetStep(jump ? jump->step : current, jump ? jump->subStep : next);
    director->Click();
}

// While someone speaks the panel holds every tap back, and says so as a refused control would: the menu beneath looks
// as open as ever.
void TutorialOverlay::BackPanel_Click() {
    const TutorialSubStep* row = director->CurrentSubStep();
    if (!row) return;
    // With no character in the row, a tap advances just as on the full panel.
    row->characterType == TutorialCharacterType::None ? btnFullBackPanel_Click() : CheckButtonAccess::Scold();
}

// True while a panel waits for the player to go on. The lookup needs an entry for ClickableFull
// among the panels.
bool TutorialOverlay::HoldsPlayer() const {
    return !panels.at(DarPanelType::ClickableFull)->disabled || btnTransparentPanel->object().IsActive();
}

void TutorialOverlay::Audio_ChangeStatus(bool state) {
    for (const auto& [kind, speaker] : speakers) {
        if (speaker->object().IsActiveInScene()) state ? speaker->StartLipsync() : speaker->StopLipsync();
    }
    if (state) return;
    // When the line ends under a panel, the tutorial advances by itself after a delay. With the
    // screen free the player has something to do, so the speakers just leave and the moment stays.
    if (HoldsPlayer()) {
        Invoke("btnFullBackPanel_Click", delayAfterEndDialog, &TutorialOverlay::btnFullBackPanel_Click);
    } else {
        HideSpeakers();
    }
}

void TutorialOverlay::Audio_OnLipsyncChanged(bool state) {
    // Reaches all the speakers, hidden ones too, unlike the change of status above.
    for (const auto& [kind, speaker] : speakers) state ? speaker->StartOnlyLips() : speaker->StopOnlyLips();
}
