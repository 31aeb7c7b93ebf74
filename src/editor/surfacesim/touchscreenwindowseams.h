// Registers the touch-screen window with the editor shell (cEditorSeams::SetTouchScreenWindowHooks),
// called by the program at start (main.cpp): the window is made hidden, on the TFT state of the UI managers, with
// the simulated strips registered for the bank widgets; shown from the main window's menu (the
// surface window's own touch-screen window when there is one); and
// deleted before the UI managers go. Calling the registration again is harmless.
#pragma once

class cTouchScreenSimFormWindow;

void RegisterTouchScreenWindowSeams();
// The window the seams made, or null.
cTouchScreenSimFormWindow* GetSeamTouchScreenWindow();
