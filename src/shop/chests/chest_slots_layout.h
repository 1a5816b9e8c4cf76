#pragma once

class ChestSlot;
class Object;

// The four slots along the bottom of a page that fills the screen, 202 apart. The tutorial points at the first.
ChestSlot& AddChestSlots(Object& page);
