#pragma once

// The seconds of game time by which this frame is past the last physics step: at most one step.
double SincePhysicsStep();
