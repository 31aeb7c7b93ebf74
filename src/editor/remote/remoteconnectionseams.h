// Fills the editor shell's remote-connection seam with this layer: each run's connection manager,
// the connect dialog that serves it (made when first opened, or by the automatic reconnect after a
// restart, which shows it), the reconnect request and the teardown. The program registers it at start
// (main.cpp); calling RegisterRemoteConnectionSeams again is harmless. The user opens the dialog with
// the "Connection" key of the surface window's mini home screen.
#pragma once

class cRemoteConnectionDialog;

void RegisterRemoteConnectionSeams();
// The connect dialog of the running run, once made (null before and outside a run).
cRemoteConnectionDialog* GetRemoteConnectionDialog();
// The connect dialog of the running run, made (hidden) on the first call; null outside a run.
cRemoteConnectionDialog* MakeRemoteConnectionDialog();
