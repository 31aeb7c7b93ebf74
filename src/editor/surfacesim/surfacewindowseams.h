// Registers the surface window with the editor shell (cEditorSeams::SetSurfaceWindowHooks),
// called by the program at start (main.cpp): the application makes the window in the main window
// at start-up, the window makes its own touch-screen window when the start-up enquiries end, the
// connection steps take that window down and bring it back through the window, its TFT keys show
// it, and the application deletes the window and the surface images at the end of a run. Calling the registration again is harmless.
#pragma once

void RegisterSurfaceWindowSeams();
