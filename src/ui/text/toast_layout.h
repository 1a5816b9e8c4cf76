#pragma once

class Object;

// The long-lived MessaageManager with its panel for toasts. A second copy removes itself.
void BuildMessageManager(Object& root);
