#pragma once

class Object;

// "mainMenuScene": the home base and its four sister pages.
void BuildMainMenuScene(Object& scene);
