/*
 * Supplies the shell with a create and a destroy function that share one guarded window pointer.
 * Creation makes the window without showing it.
 */
#include "editor/surfacesim/touchscreenwindowseams.h"

#include "editor/app/editorseams.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/touchscreensimformwindow.h"

#include <QPointer>

namespace {

QPointer<cTouchScreenSimFormWindow>& SeamWindow()
{
    static QPointer<cTouchScreenSimFormWindow> window;
    return window;
}

void CreateWindow()
{
    cSimChannelStripWidget::Register();
    // An existing window is kept, so a second call makes no duplicate.
    if (SeamWindow())
        return;
    auto* window = new cTouchScreenSimFormWindow(nullptr);
    window->FollowTFTSwitchState();
    SeamWindow() = window;
}

void DestroyWindow()
{
    // Deleting null does nothing, so this also works when no window was made or it is already
    // gone.
    delete SeamWindow().data();
    SeamWindow() = nullptr;
}

} // namespace

void RegisterTouchScreenWindowSeams()
{
    cEditorSeams::sTouchScreenWindowHooks hooks;
    hooks.mCreate = CreateWindow;
    hooks.mDestroy = DestroyWindow;
    cEditorSeams::SetTouchScreenWindowHooks(hooks);
}

cTouchScreenSimFormWindow* GetSeamTouchScreenWindow()
{
    return SeamWindow();
}
