#include "editor/surfacesim/touchscreenwindowseams.h"

#include "editor/app/editorseams.h"
#include "editor/surfacesim/editorguidialog.h"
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
    if (SeamWindow())
        return;
    auto* window = new cTouchScreenSimFormWindow(nullptr);
    window->FollowTFTSwitchState();
    SeamWindow() = window;
}

void ShowWindow()
{
    cTouchScreenSimFormWindow* window = SeamWindow();
    if (const cEditorGUIDialog* surface = cEditorGUIDialog::Current(); surface && surface->GetTouchScreenWindow())
        window = surface->GetTouchScreenWindow();
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void DestroyWindow()
{
    delete SeamWindow().data();
    SeamWindow() = nullptr;
}

} // namespace

void RegisterTouchScreenWindowSeams()
{
    cEditorSeams::sTouchScreenWindowHooks hooks;
    hooks.mCreate = CreateWindow;
    hooks.mShow = ShowWindow;
    hooks.mDestroy = DestroyWindow;
    cEditorSeams::SetTouchScreenWindowHooks(hooks);
}

cTouchScreenSimFormWindow* GetSeamTouchScreenWindow()
{
    return SeamWindow();
}
