// Fills the editor shell's remote-connection seam with this layer: each run's connection manager,
// the connect dialog that serves it (made when first opened, or by the automatic reconnect after a
// restart, which shows it), the reconnect request and the teardown. The program registers it at start
// (main.cpp); calling RegisterRemoteConnectionSeams again is harmless.
//
// While the touch screen, which owns the connect dialog on a console, is not part of the program,
// the main window gets a "Connection" menu that opens the dialog.
#pragma once

class cRemoteConnectionDialog;

void RegisterRemoteConnectionSeams();
// The connect dialog of the running run, once made (null before and outside a run).
cRemoteConnectionDialog* GetRemoteConnectionDialog();
// The connect dialog of the running run, made (hidden) on the first call; null outside a run.
cRemoteConnectionDialog* MakeRemoteConnectionDialog();
