#pragma once

class Object;

// The long-lived `VideoAdManager` with the screen that its videos play on.
void BuildVideoAds(Object& root);
