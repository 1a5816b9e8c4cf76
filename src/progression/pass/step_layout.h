#pragma once

class Object;

// The pieces of a season's strip.
void BuildFreePassTile(Object& root);
void BuildPremiumPassTile(Object& root);
void BuildPassBar(Object& root);
