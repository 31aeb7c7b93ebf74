// Registers the touch-screen window with the editor shell (cEditorSeams::SetTouchScreenWindowHooks),
// called by the program at start (main.cpp): the window is made hidden, on the TFT state of the UI managers, with
// the simulated strips registered for the bank widgets, and deleted before the UI managers go (a
// program without the surface window has no key that shows it). Calling the registration again is harmless.
#pragma once

class cTouchScreenSimFormWindow;

void RegisterTouchScreenWindowSeams();
// The window the seams made, or null.
cTouchScreenSimFormWindow* GetSeamTouchScreenWindow();
