#pragma once

class DoorCanvaseController;
class Object;

// "DoorCanvas", hidden and open. The tip takes the bottom 110 units of the closed doors and the emblem their middle.
DoorCanvaseController& AddDoorOverlay(Object& scene);
