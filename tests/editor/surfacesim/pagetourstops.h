// The stops of the touch-screen page tour in the running editor: the processing tabs of an input
// and of a mix (with the context menu a tab's page offers), the dynamics programs FX unit 3 runs,
// the Setup pages opened by name, every tab of the meters page and of the Scenes page. The page tour test checks every stop; the tour benchmark
// goes through the same stops again and again.
#pragma once

#include "fxpanels/dynamics/deessercontrolunit.h"
#include "fxpanels/dynamics/dynamiceq4controlunit.h"
#include "fxpanels/dynamics/transientdesignercontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorfourcontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorthreecontrolunit.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "touchscreen/forms/control/midiform.h"
#include "touchscreen/forms/control/nameandcolourform.h"
#include "touchscreen/forms/dynamics/compressorform.h"
#include "touchscreen/forms/dynamics/gateform.h"
#include "touchscreen/forms/meters/custommeteringform.h"
#include "touchscreen/forms/meters/fxmeteringform.h"
#include "touchscreen/forms/meters/inputmeteringform.h"
#include "touchscreen/forms/meters/mixmeteringform.h"
#include "touchscreen/forms/meters/rtaform.h"
#include "touchscreen/forms/processing/graphiceqform.h"
#include "touchscreen/forms/processing/inputdelayform.h"
#include "touchscreen/forms/processing/insertform.h"
#include "touchscreen/forms/processing/mixdelayform.h"
#include "touchscreen/forms/processing/parametricform.h"
#include "touchscreen/forms/overview/mixoverviewform.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/forms/routing/routingform.h"
#include "touchscreen/forms/scenes/sceneplaylistform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenesafestablemodel.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "touchscreen/forms/scenes/scenestabform.h"
#include "touchscreen/forms/setup/librarymanagerform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "ui/eqgraphs/rtawidget.h"
#include "ui/lists/listboxwidget.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui_sceneplaylistform.h"
#include "ui_scenesform.h"

#include <QByteArray>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace pagetour {

template <typename tPage>
bool Is(QWidget* page)
{
    return dynamic_cast<tPage*>(page) != nullptr;
}

// A processing tab, the class of the page it must show, its picture's name, and the context menu
// the page offers from the south toolbar (with that picture's name), if any.
struct sProcessingStop
{
    cProcessingForm::eTab mTab;
    cProcessingForm::ePage mPage;
    bool (*mIsReal)(QWidget*);
    const char* mPicture;
    cSouthToolbarContextMenu* (*mMenu)(QWidget*) = nullptr;
    const char* mMenuPicture = nullptr;
};

// Input 1's tabs, in the order a user opens them.
inline const std::vector<sProcessingStop>& InputStops()
{
    using P = cProcessingForm;
    static const std::vector<sProcessingStop> stops {
        { P::TAB_PREAMP, P::PAGE_PREAMP, &Is<cPreampForm>, "input-preamp",
          [](QWidget* page) { return dynamic_cast<cPreampForm*>(page)->GetOptionsMenu(); }, "input-preamp-options" },
        { P::TAB_GATE, P::PAGE_GATE, &Is<cGateForm>, "input-gate" },
        { P::TAB_PEQ, P::PAGE_PEQ, &Is<cParametricForm>, "input-peq",
          [](QWidget* page) { return dynamic_cast<cParametricForm*>(page)->GetOptionsMenu(); }, "input-peq-options" },
        { P::TAB_COMP, P::PAGE_COMPRESSOR, &Is<cCompressorForm>, "input-comp" },
        { P::TAB_INPUT_DELAY, P::PAGE_INPUT_DELAY, &Is<cInputDelayForm>, "input-delay",
          [](QWidget* page) { return dynamic_cast<cInputDelayForm*>(page)->GetContextMenu(); }, "input-delay-units" },
        { P::TAB_INSERT, P::PAGE_INSERT, &Is<cInsertForm>, "input-insert" },
        { P::TAB_ROUTING, P::PAGE_ROUTING, &Is<cRoutingForm>, "input-routing",
          [](QWidget* page) { return dynamic_cast<cRoutingForm*>(page)->GetDirectOutContextMenu(); },
          "input-routing-dir-out-src" },
    };
    return stops;
}

// Mix 1's tabs.
inline const std::vector<sProcessingStop>& MixStops()
{
    using P = cProcessingForm;
    static const std::vector<sProcessingStop> stops {
        { P::TAB_MIX_OVERVIEW, P::PAGE_MIX_OVERVIEW, &Is<cMixOverviewForm>, "mix-overview" },
        { P::TAB_EXT_IN, P::PAGE_PREAMP, &Is<cPreampForm>, "mix-ext-in" },
        { P::TAB_GEQ, P::PAGE_GEQ, &Is<cGraphicEQForm>, "mix-geq" },
        { P::TAB_PEQ, P::PAGE_PEQ, &Is<cParametricForm>, "mix-peq" },
        { P::TAB_COMP, P::PAGE_COMPRESSOR, &Is<cCompressorForm>, "mix-comp" },
        { P::TAB_MIX_DELAY, P::PAGE_MIX_DELAY, &Is<cMixDelayForm>, "mix-delay",
          [](QWidget* page) { return dynamic_cast<cMixDelayForm*>(page)->GetContextMenu(); }, "mix-delay-units" },
        { P::TAB_INSERT, P::PAGE_INSERT, &Is<cInsertForm>, "mix-insert" },
    };
    return stops;
}

// The FX unit the tour loads its programs into (unit 3).
constexpr int kFXUnit = 2;

// A program and the class of the front panel it brings.
struct sFXStop
{
    UWORD mProgram;
    bool (*mIsPanel)(QWidget*);
    const char* mPicture;
};

inline const std::vector<sFXStop>& FXStops()
{
    static const std::vector<sFXStop> stops {
        { 21, &Is<cDeEsserControlUnit>, "fx-deesser" },
        { 31, &Is<cTransientDesignerControlUnit>, "fx-transient" },
        { 28, &Is<cDynamicEQ4ControlUnit>, "fx-dynamiceq" },
        { 29, &Is<cMultiBCompressorFourControlUnit>, "fx-multiband4" },
        { 30, &Is<cMultiBCompressorThreeControlUnit>, "fx-multiband3" },
        { 24, &Is<cSDRAMTestV4FXControlUnit>, "fx-memorytest4" },
        { 32, &Is<cTestFXControlUnit>, "fx-testpanel" },
    };
    return stops;
}

// Loads `program` into FX unit `unit` as a library recall does: a version-2 status with the
// program, a name, the 24 first-page values (each clamped into its parameter's range by the
// manager) and the mix. False when the unit's FX manager is not there.
inline bool LoadProgram(int unit, UWORD program)
{
    char name[32];
    std::snprintf(name, sizeof name, "FX Manager %02d", unit + 1);
    UWORD handle = 0;
    {
        cRegistryLocker locker;
        cNetObject* manager = GetRegistryRouter()->FindObject(name);
        if (!manager)
            return false;
        handle = manager->GetHandle();
    }
    cVXNetMessage message(72);
    message.SetDestination(handle);
    message.SetMethod(0x1064);
    message.SetUBYTE(2, 0);
    message.SetUWORD(program, 1);
    const char label[] = "Tour";
    for (UWORD i = 0; i < sizeof label; ++i)
        message.SetUBYTE(UBYTE(label[i]), UWORD(3 + i));
    message.SetUWORD(22, 70);
    GetRegistryRouter()->PostNetMessage(message);
    return true;
}

// The Setup groups' names, in the order of the groups.
inline const char* const kSetupGroups[] = { "audio", "control", "memory", "config", "utility" };

// A Setup page opened by its group and tab, and the class it must be.
struct sSetupStop
{
    int mGroup;
    int mTab;
    bool (*mIsReal)(QWidget*);
    const char* mPicture;
};

inline const std::vector<sSetupStop>& SetupStops()
{
    static const std::vector<sSetupStop> stops {
        { cSetupForm::GROUP_MEMORY, cSetupForm::TAB_SHOW_MANAGER, &Is<cShowManagerForm>, "setup-shows" },
        { cSetupForm::GROUP_MEMORY, cSetupForm::TAB_LIBRARY_MANAGER, &Is<cLibraryManagerForm>, "setup-libraries" },
        { cSetupForm::GROUP_CONTROL, cSetupForm::TAB_NAME_AND_COLOUR, &Is<cNameAndColourForm>, "setup-namecolour" },
        { cSetupForm::GROUP_CONTROL, cSetupForm::TAB_MIDI, &Is<cMIDIForm>, "setup-midi" },
        { cSetupForm::GROUP_CONTROL, cSetupForm::TAB_SOFTKEYS,
          [](QWidget* page) { return QByteArray(page->metaObject()->className()) == "cSoftkeySetupForm"; },
          "setup-softkeys" },
    };
    return stops;
}

// A tab of the meters page, by its place in the page's tab group: the page it must make, told by
// what it shows (its own strips, the RTA's analyser, the custom screen of its number).
struct sMeterStop
{
    int mTab;
    bool (*mIsReal)(QWidget*);
    const char* mPicture;
};

template <int tScreen>
bool IsCustomMeterScreen(QWidget* page)
{
    auto* custom = dynamic_cast<cCustomMeteringForm*>(page);
    return custom && custom->GetScreenIndex() == tScreen && custom->GetStripRows() != nullptr;
}

inline const std::vector<sMeterStop>& MeterStops()
{
    static const std::vector<sMeterStop> stops {
        { 0,
          [](QWidget* page) {
              auto* inputs = dynamic_cast<cInputMeteringForm*>(page);
              return inputs && !inputs->GetStrips().isEmpty();
          },
          "meters-inputs" },
        { 1,
          [](QWidget* page) {
              auto* fx = dynamic_cast<cFXMeteringForm*>(page);
              return fx && fx->HasAllStrips() && !fx->GetFXSendStrips().isEmpty() && !fx->GetFXReturnStrips().isEmpty();
          },
          "meters-fx" },
        { 2,
          [](QWidget* page) {
              auto* mixes = dynamic_cast<cMixMeteringForm*>(page);
              return mixes && mixes->GetStripLayoutManager() && !mixes->GetStripLayoutManager()->GetStripKeys().isEmpty();
          },
          "meters-mix" },
        { 3, &IsCustomMeterScreen<0>, "meters-custom1" },
        { 4, &IsCustomMeterScreen<1>, "meters-custom2" },
        { 5, &IsCustomMeterScreen<2>, "meters-custom3" },
        { 6, &IsCustomMeterScreen<3>, "meters-custom4" },
        { 7,
          [](QWidget* page) {
              auto* rta = dynamic_cast<cRTAForm*>(page);
              return rta && rta->GetRTAWidget() && rta->GetRTAWidget()->isVisible();
          },
          "meters-rta" },
    };
    return stops;
}

// A tab of the Scenes page, the page it makes, and whether that page shows what it must: the
// Scene Manager and the Cue List Editor list every scene, the safes table has a row per channel.
struct sSceneStop
{
    cTab* (cScenesTabForm::*mTab)() const;
    QWidget* (*mPage)(cScenesTabForm*);
    bool (*mShowsContent)(QWidget*);
    const char* mPicture;
};

inline const std::vector<sSceneStop>& SceneStops()
{
    static const std::vector<sSceneStop> stops {
        { &cScenesTabForm::GetSceneManagerTab,
          [](cScenesTabForm* form) -> QWidget* { return form->GetScenesForm(); },
          [](QWidget* page) {
              return dynamic_cast<cScenesForm*>(page)->GetLayout()->mSceneList->GetItemCount()
                     == cScenesForm::kNumberOfScenes;
          },
          "scenes-manager" },
        { &cScenesTabForm::GetCueListEditorTab,
          [](cScenesTabForm* form) -> QWidget* { return form->GetPlaylistForm(); },
          [](QWidget* page) {
              return dynamic_cast<cScenePlaylistForm*>(page)->GetLayout()->mAllScenesListBox->GetItemCount()
                     == cScenesForm::kNumberOfScenes;
          },
          "scenes-cuelist" },
        { &cScenesTabForm::GetSceneSafesTab,
          [](cScenesTabForm* form) -> QWidget* { return form->GetSceneSafesForm(); },
          [](QWidget* page) {
              const auto* model = dynamic_cast<cSceneSafesForm*>(page)->GetTableModel();
              return model && model->rowCount() > 0;
          },
          "scene-safes" },
    };
    return stops;
}

} // namespace pagetour
