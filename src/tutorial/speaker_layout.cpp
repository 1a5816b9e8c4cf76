/*
 * Builds the speaker and the tapping finger for layouts to place. A speaker's root holds the
 * puppet and the speech box side by side, each with its own in and out animations, and a
 * TutorialCharacter that is handed the lips, the text and the box's animator.
 */
#include "tutorial/speaker_layout.h"

#include "tutorial/tutorial_character.h"
#include "ui/characters/puppet.h"
#include "ui/kit/kit.h"

TutorialCharacter& AddSpeaker(Object& parent, Character who, kit::Place place, kit::Place speechBox, Facing facing) {
    Object& root = kit::Box(parent, "speaker", place);
    Puppet& puppet = BuildCharacter(root, who, {0, 0, place.width, place.height}, facing);
    puppet.followsVoice = false;
    // One full width towards the side behind its back, so the character enters facing the way it
    // moves.
    const Vec2 offStage{facing == Facing::Right ? -place.width : place.width, 0};
    root.Add<Animator>()
        .State("CharacterIn", kit::SlideIn(puppet.object(), offStage, 0.4f))
        .State("CharacterOut", kit::SlideOut(puppet.object(), offStage, 0.35f));

    // The bubble wants its tail measured from the box, so the box's own offset is taken off the
    // face's.
    const Vec2 face{0, place.height * 0.2f};
    Object& box = kit::Bubble(root, speechBox, face - Vec2{speechBox.x, speechBox.y});
    auto& boxAnimator = box.Add<Animator>();
    boxAnimator.State("CharacterDialogBoxIn", kit::Pop(box)).State("CharacterDialogBoxOut", kit::Shrink(box));

    auto& speaker = root.Add<TutorialCharacter>();
    speaker.lips = puppet.lips;
    speaker.lipsStop = puppet.lipsStop;
    speaker.characterDialogAnim = speaker.characterTextDialogAnim = boxAnimator;
    speaker.dialogText = kit::Paragraph(box, {0, 0, speechBox.width - 36, speechBox.height - 24});
    return speaker;
}

Object& AddTapFinger(Object& parent) {
    constexpr float kFromAbove = 205;  // most controls lie along the lower edge
    Object& finger = parent.AddChild("finger").Rotated(kFromAbove).Hidden();
    Object& ripple = kit::Picture(finger, "fx/ring", {0, 0, 110, 110}).object();
    Object& glove = finger.AddChild("glove").Add<Image>(Sprite("badges/glove")).object();
    // The glove reaches the point at 0.3, and the ripple grows from nothing at that same time.
    // Both offsets turn with the finger.
    kit::Animate(finger,
                 Clip(0.9f)
                     .Offset(glove, {{0, {14, -18}}, {0.3f, {}, Ease::InQuad}, {0.9f, {14, -18}, Ease::InOutSine}})
                     .Scale(ripple, {{0.3f, 0}, {0.9f, 1, Ease::OutQuad}})
                     .Alpha(ripple, {{0.3f, 1}, {0.9f, 0}})
                     .Loop());
    return finger;
}
