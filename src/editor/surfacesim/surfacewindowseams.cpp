#include "editor/surfacesim/surfacewindowseams.h"

#include "editor/app/editorseams.h"
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/rotaryfunctionselectform.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/switches/switchwidget.h"

#include <QWidget>

namespace {

cEditorGUIDialog* CreateSurfaceWindow(QWidget* parent)
{
    auto* window = new cEditorGUIDialog(parent);
    // The keys read their pictures when first drawn: their styles' files are read on workers while
    // the window is laid out and shown.
    cSwitchWidget::ReadPicturesAhead(window);
    window->show();
    return window;
}

} // namespace

void RegisterSurfaceWindowSeams()
{
    // The touch-screen entry of the main window shows the surface window's window when there is one.
    RegisterTouchScreenWindowSeams();
    cEditorSeams::sSurfaceWindowHooks hooks;
    hooks.mCreate = CreateSurfaceWindow;
    hooks.mClose = [](cEditorGUIDialog* window) { window->close(); };
    hooks.mDelete = [](cEditorGUIDialog* window) { delete window; };
    hooks.mDestroyTouchScreenWindow = [](cEditorGUIDialog* window) { window->DestroyTouchScreenWindow(); };
    hooks.mCreateTouchScreenWindow = [](cEditorGUIDialog* window) { window->CreateTouchScreenWindow(); };
    hooks.mDestroyImages = [] { cSimSurfaceImages::DestroyInstance(); };
    hooks.mReadPicturesAhead = [] {
        sharedpixmaps::ReadAhead(cSimSurfaceImages::PictureFiles() + cRotaryFunctionSelectForm::PictureFiles());
    };
    cEditorSeams::SetSurfaceWindowHooks(hooks);
}
