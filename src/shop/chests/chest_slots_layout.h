#pragma once

class ChestSlot;
class Object;

// The four slots along the bottom of a page that fills the screen: 186 by 136 each, from x 284 to 1076.
ChestSlot& AddChestSlots(Object& page);
