/*
 * Plays a speaking figure's entrance, speech and exit. `Show` brings in the figure with its box
 * hidden, `StartLipsync` and `StopLipsync` slide the box in and out, and `Hide` plays the exit
 * before switching the object off. `FollowVoice` lets the voice manager drive the speaking calls.
 */
#include "tutorial/tutorial_character.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "ui/sound/sfx_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/language.h"

void TutorialCharacter::Setup() {
    anim = object().Get<Animator>();
    MoveLips(false);
    for (const auto& box : {characterDialogAnim, characterTextDialogAnim}) {
        box->keepStateWhenInactive = true;
        box->object().SetActive(false);
    }
}

void TutorialCharacter::Show(std::string txtDialog) {
    if (dialogText) dialogText->text = std::move(txtDialog);
    object().SetActive(true);
    anim->Play("CharacterIn");
    // An exit still pending from `Hide` would otherwise switch the figure off moments after it
    // came back.
    CancelInvoke("Disable");
    SpeechBox().object().SetActive(false);
}

void TutorialCharacter::Hide() {
    constexpr float kExitSeconds = 0.4f;
    // A second call during the exit would restart the animation and schedule another `Disable`.
    if (!object().IsActive() || IsInvoking("Disable")) return;
    anim->Play("CharacterOut");
    Invoke("Disable", kExitSeconds, &TutorialCharacter::Disable);
}

void TutorialCharacter::Disable() {
    object().SetActive(false);
}

void TutorialCharacter::StartLipsync() {
    MoveLips(true);
    Animator& box = SpeechBox();
    box.object().SetActive(true);
    PlayUiSound("Whoosh 1");
    // The box can be active itself under an inactive parent, and then nothing is played.
    if (box.object().IsActiveInScene()) box.Play("CharacterDialogBoxIn");
}

void TutorialCharacter::StopLipsync() {
    MoveLips(false);
    PlayGameSound("Whoosh 2");
    if (SpeechBox().object().IsActiveInScene()) SpeechBox().Play("CharacterDialogBoxOut");
}

void TutorialCharacter::FollowVoice() {
    const auto& voice = AudioDialogManager::instance;
    if (!voice) return;
    // Speech start and end move lips and box together, while the lipsync signal below moves only
    // the lips.
    voice->OnChange.Bind(this, [this](bool speaking) { speaking ? StartLipsync() : StopLipsync(); });
    voice->OnLipsyncChanged.Bind(this, &TutorialCharacter::MoveLips);
}

void TutorialCharacter::MoveLips(bool moving) {
    lips->SetActive(moving);
    lipsStop->SetActive(!moving);
}

Animator& TutorialCharacter::SpeechBox() const {
    return CurrentLanguage() == Languages::Persian ? *characterDialogAnim : *characterTextDialogAnim;
}
