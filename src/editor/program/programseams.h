// The seams the editor program fills before it starts, in one place so that the program and the
// tests that run it in-process register the same: the remote connection, the touch-screen window,
// optionally the surface window, the touch screen's processing, outputs and overview pages, the
// analyser page's signal generator panel, the units the embedded recall page offers, the engine's
// channel mapper for the safes pages, the calibration page's fader port and the external
// controller manager each run's UI managers make. (They are registered by the program, not when
// their libraries are loaded, so that a test that loads a library for other reasons keeps the
// shell's own defaults; tst_programseams checks that each is filled.)
#pragma once

enum class eProgramSurfaceWindow
{
    MAKE_SURFACE_WINDOW,
    NO_SURFACE_WINDOW, // the application makes the touch-screen window itself
};

void RegisterProgramSeams(eProgramSurfaceWindow surface = eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
