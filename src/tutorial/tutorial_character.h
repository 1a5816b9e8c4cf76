#pragma once

#include <string>

#include "engine/scene/component.h"

class Animator;
class Label;

// A speaking figure with moving lips and a speech box: the tutorial's speakers, and those who keep the shops.
class TutorialCharacter final : public Component {
public:
    Ref<Animator> anim;  // "CharacterIn", "CharacterOut"
    Ref<Object> lips;
    Ref<Object> lipsStop;
    Ref<Animator> characterDialogAnim;      // the speech box in Persian
    Ref<Animator> characterTextDialogAnim;  // and in the other languages
    Ref<Label> dialogText;

    // Walks on. The speech box waits for the voice.
    void Show(std::string txtDialog);
    void Hide();
    void Disable();

    void StartLipsync();
    void StopLipsync();
    void StartOnlyLips() { MoveLips(true); }
    void StopOnlyLips() { MoveLips(false); }
    // Takes over the voice manager's callbacks, so that this figure mouths every line from now on.
    void FollowVoice();

private:
    void Setup() override;
    void MoveLips(bool moving);
    Animator& SpeechBox() const;
};
