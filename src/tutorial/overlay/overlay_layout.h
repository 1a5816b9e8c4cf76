#pragma once

class Object;
class TutorialOverlay;

// Gives a scene the tutorial's director and all that it shows. Add it last, so that it draws its first moment after the
// screen has had its say.
TutorialOverlay& AddTutorialOverlay(Object& scene);
