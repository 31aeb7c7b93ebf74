// The editor program. The layers above the editor shell fill its seams here, before it starts:
// the remote connection, the surface window, the touch-screen window, the touch screen's
// processing and outputs pages, the analyser page's signal generator panel, the units the
// embedded recall page offers, the engine's channel mapper for the safes pages and the fader port
// of the calibration page. (They are registered by the program, not when their libraries are
// loaded, so that a program or test that loads a library for other reasons keeps the shell's own
// stand-ins.)
#include "editor/app/calibrationportregistration.h"
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteconnectionseams.h"
#include "editor/surfacesim/surfacewindowseams.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "touchscreen/forms/audio/siggensettingsform.h"
#include "touchscreen/forms/outputs/outputsform.h"
#include "touchscreen/forms/overview/overviewpages.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"

int main(int argc, char** argv)
{
    RegisterRemoteConnectionSeams();
    RegisterTouchScreenWindowSeams();
    RegisterSurfaceWindowSeams();
    RegisterProcessingPage();
    RegisterOutputsPage();
    RegisterSigGenPanelOnAnalyserPage();
    cEmbeddedPatchRecallForm::sUnitSources units;
    units.mFinder = [] {
        cKivApplication* application = cKivApplication::ExistingInstance();
        return application ? application->GetMultiUnitFinder() : nullptr;
    };
    units.mConnectedUnitAddress = [] {
        cRemoteConnectionManager* connection = cRemoteConnectionManager::ExistingInstance();
        return connection ? QString::fromStdString(connection->GetHostAddress()) : QString();
    };
    cEmbeddedPatchRecallForm::SetUnitSources(units);
    cSceneSafesForm::SetChannelMapperSource(&cKivApplication::ExistingEngineChannelMapper);
    RegisterOverviewPages();
    RegisterCalibrationFaderPort();
    return EditorMain(argc, argv);
}
