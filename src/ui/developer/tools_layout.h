#pragma once

class Object;

// The scenes that the developer's settings lead to.
void BuildWeaponBenchScene(Object& scene);
void BuildAvatarViewerScene(Object& scene);
void BuildExperimentsScene(Object& scene);
void BuildDialogTestScene(Object& scene);

// For a battle on a developer's device.
void AddTankTester(Object& scene);
void AddFrameRateDisplay(Object& scene);
