#pragma once

class Window;

// Plays the world in a window, paced to the target frame rate, until the window is closed or the game asks to quit.
void RunInWindow(Window& window);
