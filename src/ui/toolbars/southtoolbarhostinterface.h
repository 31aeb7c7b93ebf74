// What the south toolbar needs of the touch-screen dialog that owns it, passed down as an
// interface so that the toolbars do not depend on the shell: the host mode, whether the home
// screen is showing, the help button's action and the page changes its indicator buttons ask for.
// The dialog implements it (and emits NotificationReported(), which the toolbar connects by name).
#pragma once

#include "net/core/vxtypes.h"

class cSouthToolbarHostInterface
{
public:
    virtual ~cSouthToolbarHostInterface();

    // 0 on the console, 1 in the editor's touch-screen window.
    virtual int GetHostMode() const = 0;
    virtual bool IsHomeScreenVisible() const = 0;
    virtual void HelpButtonPressed() = 0;
    // A press and release of TFT menu key `key` (0 processing, 6 setup).
    virtual void TFTSwitchPressedFromUI(UBYTE key) = 0;
    // 0 USB audio setup, 2 diagnostics, 3 the processing page's home tab, 5 the mic mixer setup.
    virtual void SetScreenState(int state) = 0;
};
