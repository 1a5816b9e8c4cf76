#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "tutorial/step_table.h"

class Button;
class DarkPanel;
class TutorialCharacter;
class TutorialDialog;
class TutorialManager;

// Presents the director's current moment over the scene: a speaker with a voice, a dark panel, a finger and a hint. It
// moves the tutorial on when a back panel is tapped, or a line that holds the player has been spoken.
class TutorialOverlay final : public Component {
public:
    Ref<TutorialManager> director;
    std::map<TutorialCharacterType, Ref<TutorialCharacter>> speakers;
    std::map<DarPanelType, Ref<DarkPanel>> panels;
    std::map<TutorialFingerType, Ref<Object>> fingers;
    std::vector<Ref<TutorialDialog>> dialogs;
    Ref<Button> btnFullBackPanel, btnTransparentPanel;
    float delayAfterEndDialog = 0.5f;

    void HideAll();
    // Advances by one sub-step, and lets the screen react.
    void btnFullBackPanel_Click();
    void BackPanel_Click();
    // Moves the current moment's hole, finger and hint to a place that is known only while playing.
    void SetPointPosition(Vec2 pPos);
    // Takes the voice back from a screen's own speaker.
    void ResetAudioDialogsEvents();

private:
    using Moment = std::pair<int, int>;

    void Setup() override;
    void Launch() override;

    void Draw();
    void ShowSpeaker(TutorialCharacterType who, int textId);
    void HideSpeakers() { ShowSpeaker(TutorialCharacterType::None, 0); }
    void ShowPointers(const TutorialSubStep& row);
    void ShowPanel(const TutorialSubStep& row);
    void ShowFinger(const TutorialSubStep& row);
    void ShowHint(const TutorialSubStep& row);
    void Speak(const TutorialSubStep& row);
    void Audio_ChangeStatus(bool state);
    void Audio_OnLipsyncChanged(bool state);
    bool HoldsPlayer() const;

    std::set<Moment> displayedSteps_;  // each is spoken once in a scene
    Moment drawn_;
};
