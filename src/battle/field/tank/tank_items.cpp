/*
 * Shows or hides a status marker, keeping `enable` in step with its object's active state.
 */
#include "battle/field/tank/tank_items.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

void TankLock::Show() {
    object().SetActive(true);
    if (particle) particle->Play();
    enable = true;
}

void TankLock::Hide() {
    object().SetActive(false);
    enable = false;
}
