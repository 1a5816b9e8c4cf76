#pragma once

#include "engine/scene/object.h"

class CameraShock;
class PolygonTester;

// The fixed parts of the battle scene.
struct Battlefield {
    Ref<Object> camera;  // with `Camera`, `CameraEffects` and `PerfectPixelCamera`
    Ref<CameraShock> cameraShock;
    Ref<PolygonTester> terrain;
    Ref<Object> wall1;
    Ref<Object> wall2;
};

// Builds the camera, the flash, "Terrain" the two walls and the gifts' icon flights, and sets the rules of collision.
Battlefield BuildBattlefield(Object& root);

// Makes the field that `SharedInfo::battleData` names, once the scene is set up: loads its map with the objects and
// their gifts, fits the camera and the flash to it and builds the ground. Throws when the map cannot be loaded.
void LoadBattlefield(const Battlefield& field);
