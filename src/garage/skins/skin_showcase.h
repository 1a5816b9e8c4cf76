#pragma once

#include <string>

class Object;

// A skin's name in the interface language; empty for one that the table lacks.
std::string SkinName(int tankId, const std::string& skinId);

// Stands a tank on `stand` in place of whatever stood there. Null when that skin is not on the device.
Object* ShowcaseTank(Object& stand, int tankId, const std::string& skinId, int level = 1);
