/*
 * Hands the lower layers the functions and makers they call later, all in one pass. The program
 * runs it before the editor starts, so what is registered here looks up the application and the
 * connection manager when called, not now.
 */
#include "editor/program/programseams.h"

#include "editor/app/calibrationportregistration.h"
#include "editor/app/kivapplication.h"
#include "editor/external/externalcontrollermanager.h"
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
#include "ui/managers/kivuimanagerholder.h"

void RegisterProgramSeams(eProgramSurfaceWindow surface)
{
    RegisterRemoteConnectionSeams();
    RegisterTouchScreenWindowSeams();
    // The other registrations are made for either choice of surface window.
    if (surface == eProgramSurfaceWindow::MAKE_SURFACE_WINDOW)
        RegisterSurfaceWindowSeams();
    RegisterProcessingPage();
    RegisterOutputsPage();
    RegisterSigGenPanelOnAnalyserPage();
    cEmbeddedPatchRecallForm::sUnitSources units;
    // Gives null as long as no application exists, so the caller must expect a missing finder.
    units.mFinder = [] {
        cKivApplication* application = cKivApplication::ExistingInstance();
        return application ? application->GetMultiUnitFinder() : nullptr;
    };
    // An empty string stands for no connection manager.
    units.mConnectedUnitAddress = [] {
        cRemoteConnectionManager* connection = cRemoteConnectionManager::ExistingInstance();
        return connection ? QString::fromStdString(connection->GetHostAddress()) : QString();
    };
    cEmbeddedPatchRecallForm::SetUnitSources(units);
    // The function itself is passed, not its result, so the mapper is looked up at each call.
    cSceneSafesForm::SetChannelMapperSource(&cKivApplication::ExistingEngineChannelMapper);
    RegisterOverviewPages();
    RegisterCalibrationFaderPort();
    // Runs once for each request to make the manager; the new object is installed as the current
    // one before it is returned.
    cKivUIManagerHolder::SetExternalControllerManagerMaker([]() -> QWidget* {
        auto* manager = new cExternalControllerManager;
        cExternalControllerManagerBase::Install(manager);
        return manager;
    });
}
