#pragma once

class CardDisplayer;
class Object;
class ShopBundleDisplayer;
class ShopChestDisplayer;

// The overlays that show what the player has won. Each is a screen of its own above the dialogs, hidden until its
// `Show`, and takes every tap while it is up.
ShopChestDisplayer& AddChestDisplayer(Object& scene);
CardDisplayer& AddCardDisplayer(Object& scene);
ShopBundleDisplayer& AddBundleDisplayer(Object& scene, ShopChestDisplayer& chestDisplayer);
