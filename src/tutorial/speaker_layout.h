#pragma once

#include "ui/characters/character_layout.h"

class TutorialCharacter;

// A character with a speech box, which is placed from the character's middle and points at its face.
TutorialCharacter& AddSpeaker(Object& parent, Character who, kit::Place place, kit::Place speechBox,
                              Facing facing = Facing::Right);

// A gloved hand, hidden, that taps the point where it is put.
Object& AddTapFinger(Object& parent);
