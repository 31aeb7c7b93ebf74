// The editor program. The layers above the editor shell fill its seams here, before it starts:
// the remote connection, the touch-screen window and the touch screen's processing page. (They
// are registered by the program, not when their libraries are loaded, so that a program or test
// that loads a library for other reasons keeps the shell's own stand-ins.)
#include "editor/app/editorprogram.h"
#include "editor/remote/remoteconnectionseams.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "touchscreen/forms/overview/overviewpages.h"
#include "touchscreen/forms/processing/processingform.h"

int main(int argc, char** argv)
{
    RegisterRemoteConnectionSeams();
    RegisterTouchScreenWindowSeams();
    RegisterProcessingPage();
    RegisterOverviewPages();
    return EditorMain(argc, argv);
}
