/*
 * Turns an FX type number into a newly allocated panel in two steps: a switch picks a maker
 * function, and the maker constructs the panel class it was instantiated for. Both maker templates
 * share one signature, so a single function pointer type covers panels whose constructors take
 * different arguments. No state is kept between calls. The function that takes a unit reads its
 * type and hands over to the one that takes a type, which also adds the permission blocker.
 */
#include "fxpanels/page/fxpanelfactory.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/delay/beatdelaycontrolunit.h"
#include "fxpanels/delay/bucketbrigadecontrolunit.h"
#include "fxpanels/delay/digitaldelaycontrolunit.h"
#include "fxpanels/delay/dimensioncontrolunit.h"
#include "fxpanels/delay/echocontrolunit.h"
#include "fxpanels/delay/subharmoniccontrolunit.h"
#include "fxpanels/delay/vocalshiftercontrolunit.h"
#include "fxpanels/dynamics/deessercontrolunit.h"
#include "fxpanels/dynamics/dynamiceq4controlunit.h"
#include "fxpanels/dynamics/transientdesignercontrolunit.h"
#include "fxpanels/modulation/flangercontrolunit.h"
#include "fxpanels/modulation/modulatorpanels.h"
#include "fxpanels/modulation/pitchdoublercontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorfourcontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorthreecontrolunit.h"
#include "fxpanels/modulation/rotaryspeakercontrolunit.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "fxpanels/reverb/gatedverbcontrolunit.h"
#include "fxpanels/reverb/smr1fxcontrolunit.h"
#include "net/records/fxunittype.h"
#include "net/records/userprofile.h"
#include "ui/framework/permissionblockingwidget.h"

namespace {

// The pictures argument is unnamed and dropped, because the constructors of these panels do not
// take it; it has to stay in the signature so that the function fits tPanelMaker.
template <typename tPanel>
cFXControlUnitBase* Make(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages*)
{
    return new tPanel(formName, parent, unit);
}

// For panel classes whose constructor also takes the pictures. The pointer is passed on as it
// came, so it can be null, the default in the header.
template <typename tPanel>
cFXControlUnitBase* MakeWithImages(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images)
{
    return new tPanel(formName, parent, unit, images);
}

using tPanelMaker = cFXControlUnitBase* (*)(const char*, QWidget*, cFXUnit*, cFXImages*);

// The panel class of each FX type; null means the generic test panel.
tPanelMaker PanelMakerOf(int fxType)
{
    // Each case returns the address of a template instantiation, so nothing is constructed yet. A
    // new case must pair the panel class with the template that matches its constructor, or it
    // does not compile.
    switch (fxType) {
    case FX_UNIT_EMPTY_RACK: return MakeWithImages<cNullFXControlUnit>;
    case FX_UNIT_SMR: return Make<cSMR1FXControlUnit>;
    case FX_UNIT_FLANGER: return Make<cModulatorFlangerControlUnit>;
    case FX_UNIT_CHORUS: return Make<cModulatorChorusControlUnit>;
    case FX_UNIT_DOUBLER: return Make<cModulatorDoublerControlUnit>;
    case FX_UNIT_TWO_TAP_DIGITAL_DELAY: return Make<cDigitalDelaySubTsControlUnit>;
    case FX_UNIT_SYMPHONIC: return Make<cModulatorSymphonicControlUnit>;
    case FX_UNIT_SUB_HARMONIC_SYNTH: return Make<cSubHarmonicFXControlUnit>;
    case FX_UNIT_GATED_VERB: return Make<cGatedVerbControlUnit>;
    case FX_UNIT_PHASER: return Make<cModulatorPhaserControlUnit>;
    case FX_UNIT_SDRAM_TEST: return MakeWithImages<cSDRAMTestFXControlUnit>;
    case FX_UNIT_SDRAM_TEST_V2: return MakeWithImages<cSDRAMTestV2FXControlUnit>;
    case FX_UNIT_SDRAM_TEST_V3: return MakeWithImages<cSDRAMTestV3FXControlUnit>;
    case FX_UNIT_SDRAM_TEST_V4: return MakeWithImages<cSDRAMTestV4FXControlUnit>;
    case FX_UNIT_VOCAL_SHIFT: return Make<cVocalShifterControlUnit>;
    case FX_UNIT_PITCH_DOUBLER: return Make<cPitchDoublerControlUnit>;
    case FX_UNIT_DE_ESSER: return Make<cDeEsserControlUnit>;
    case FX_UNIT_STEREO_DELAY: return Make<cStereoDelayControlUnit>;
    case FX_UNIT_ROTATOR: return Make<cRotarySpeakerControlUnit>;
    case FX_UNIT_TRANSIENT: return Make<cTransientDesignerControlUnit>;
    case FX_UNIT_DYNAMIC_EQ4: return Make<cDynamicEQ4ControlUnit>;
    case FX_UNIT_MULTI_BAND_COMP_FOUR: return Make<cMultiBCompressorFourControlUnit>;
    case FX_UNIT_MULTI_BAND_COMP_THREE: return Make<cMultiBCompressorThreeControlUnit>;
    case FX_UNIT_BUCKET_BRIGADE: return Make<cBucketBrigadeControlUnit>;
    case FX_UNIT_STEREO_TAP_DELAY: return Make<cStereoBeatDelayControlUnit>;
    case FX_UNIT_ECHO: return Make<cEchoControlUnit>;
    case FX_UNIT_DIMENSION_CHORUS: return Make<cDimensionControlUnit>;
    // Digital delay, tremolo, gated resonator, speaker matrix, FX V3 test, overdrive and
    // distortion have no panel of their own.
    default: return nullptr;
    }
}

} // namespace

cFXControlUnitBase* CreateFXControlUnitOfType(int fxType, const char* formName, QWidget* parent, cFXUnit* unit,
                                              cFXImages* images)
{
    const tPanelMaker maker = PanelMakerOf(fxType);
    // FX_UNIT_ECHO, for example, yields Make<cEchoControlUnit> and so an echo panel, while a
    // number without a case yields null and so a cTestFXControlUnit.
    cFXControlUnitBase* panel = maker ? maker(formName, parent, unit, images)
                                      : new cTestFXControlUnit(formName, parent, unit, images);
    // The test is on the type asked for, not on the maker found, so the fallback test panel gets a
    // blocker too.
    if (fxType != FX_UNIT_EMPTY_RACK)
        new cPermissionBlockingWidget(panel, panel, PERMISSION_FX_PARAMETERS);
    return panel;
}

// The type is read once, at this call. A panel keeps its class when the unit later loads another
// type, so its owner has to make a new one.
cFXControlUnitBase* CreateFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images)
{
    return CreateFXControlUnitOfType(unit->GetFXTypeId(), formName, parent, unit, images);
}
