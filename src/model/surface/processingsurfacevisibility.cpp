/*
 * Decides which processing controls the surface shows for a channel and passes each decision to an
 * actuator. UpdateSurfaceControls is the way in: it settles the EQ first, then asks the mapper
 * about the source and sets the preamp, HPF, gate and compressor groups by strip type and user
 * permission. The hardware actuator forwards each call to the switch driver or the rotary enables.
 * Nothing here compares with an earlier state, so each strip type must also hide the groups it
 * does not use.
 */
#include "model/surface/processingsurfacevisibility.h"

#include "model/surface/switchledusbdriver.h"
#include "net/core/errorreport.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/preampoptiondiscovery.h"

// Hardware actuator -------------------------------------------------------------------------------

cProcessingSurfaceVisibilityActuator::cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switches,
                                                                           cProcessingRotaryEnables* rotaries)
    : mSwitches(switches)
    , mRotaries(rotaries)
{
    // Every group starts hidden until the manager first shows something. Calls made in a
    // constructor reach this class's own versions, even if a derived class overrides them. The PEQ
    // width and gain are not set here; UpdateEQ sets them once the EQ is shown.
    Show48VControls(false);
    ShowPreAmpSwitches(false);
    ShowHPFSwitches(false);
    ShowGateSwitches(false);
    ShowPEQSwitches(false);
    ShowCompressorSwitches(false);
    ShowPreAmpRotary(false);
    ShowHPFRotary(false);
    ShowGateRotary(false);
    ShowPEQRotaries(false);
    ShowCompressorRotaries(false);
}

// Switches and rotaries have separate calls, each with its own null check, so either driver can be
// absent while the other still works.
void cProcessingSurfaceVisibilityActuator::ShowPEQSwitches(bool show)
{
    if (mSwitches)
        mSwitches->SetPEQControlsEnabled(show);
}

void cProcessingSurfaceVisibilityActuator::ShowPEQRotaries(bool show)
{
    if (mRotaries)
        mRotaries->EnablePEQRotaries(show);
}

// The four width and gain calls refine the PEQ group for a single band; UpdateEQ makes them only
// after enabling the whole group.
void cProcessingSurfaceVisibilityActuator::ShowPEQLFWidth(bool show)
{
    if (mRotaries)
        mRotaries->EnablePEQLFWidth(show);
}

void cProcessingSurfaceVisibilityActuator::ShowPEQLFGain(bool show)
{
    if (mRotaries)
        mRotaries->EnablePEQLFGain(show);
}

void cProcessingSurfaceVisibilityActuator::ShowPEQHFWidth(bool show)
{
    if (mRotaries)
        mRotaries->EnablePEQHFWidth(show);
}

void cProcessingSurfaceVisibilityActuator::ShowPEQHFGain(bool show)
{
    if (mRotaries)
        mRotaries->EnablePEQHFGain(show);
}

// Kept apart from the preamp switches because a channel can have a source to adjust without its
// 48V controls being shown.
void cProcessingSurfaceVisibilityActuator::Show48VControls(bool show)
{
    if (mSwitches)
        mSwitches->Set48VPadControlsEnabled(show);
}

void cProcessingSurfaceVisibilityActuator::ShowPreAmpSwitches(bool show)
{
    if (mSwitches)
        mSwitches->SetPreampControlsEnabled(show);
}

void cProcessingSurfaceVisibilityActuator::ShowPreAmpRotary(bool show)
{
    if (mRotaries)
        mRotaries->EnablePreAmpRotary(show);
}

void cProcessingSurfaceVisibilityActuator::ShowHPFSwitches(bool show)
{
    if (mSwitches)
        mSwitches->SetHPFControlsEnabled(show);
}

void cProcessingSurfaceVisibilityActuator::ShowHPFRotary(bool show)
{
    if (mRotaries)
        mRotaries->EnableHPFRotary(show);
}

void cProcessingSurfaceVisibilityActuator::ShowGateSwitches(bool show)
{
    if (mSwitches)
        mSwitches->SetGateControlsEnabled(show);
}

void cProcessingSurfaceVisibilityActuator::ShowGateRotary(bool show)
{
    if (mRotaries)
        mRotaries->EnableGateRotary(show);
}

void cProcessingSurfaceVisibilityActuator::ShowCompressorSwitches(bool show)
{
    if (mSwitches)
        mSwitches->SetCompressorControlsEnabled(show);
}

void cProcessingSurfaceVisibilityActuator::ShowCompressorRotaries(bool show)
{
    if (mRotaries)
        mRotaries->EnableCompressorRotaries(show);
}

// Manager -----------------------------------------------------------------------------------------

cProcessingSurfaceVisibilityManager::cProcessingSurfaceVisibilityManager(
    cProcessingSurfaceVisibilityActuatorInterface* actuator, const cChannelMapperDiscovery* mapper,
    const cPreAmpOptionDiscovery* options)
    : mActuator(actuator)
    , mMapper(mapper)
    , mOptions(options)
{
    // The error is only reported and construction goes on; UpdateSurfaceControls tests both
    // pointers again and then does nothing. The options pointer may be null, which counts as no
    // preamp option.
    if (!actuator || !mapper)
        VX_REPORT_ERROR("NULL pointer in ProcessingSurface Visibility Manager");
}

cProcessingSurfaceVisibilityManager::~cProcessingSurfaceVisibilityManager() = default;

// Inputs, groups and FX returns need the EQ permission; auxes, mains and matrices need the PEQ
// permission. Any other strip type gets no EQ.
void cProcessingSurfaceVisibilityManager::UpdateEQ(eChannelStripType type, UBYTE lfType, UBYTE hfType)
{
    bool eq = false;
    switch (type) {
    case STRIP_INPUT:
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_FX_RETURN:
        eq = Permission(PERMISSION_EQ);
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        eq = Permission(PERMISSION_PEQ);
        break;
    default:
        break;
    }
    mActuator->ShowPEQSwitches(eq);
    // The group call comes before the band calls, so the band type has the last word on width and
    // gain.
    mActuator->ShowPEQRotaries(eq);
    // With the EQ hidden, the band types are not looked at, so an unsupported one is not reported
    // either.
    if (!eq)
        return;
    // A full band shows width and gain, a shelf only gain, and an off band neither. An unsupported
    // type is reported and its width and gain are not set, but the HF band is still handled.
    if (lfType == kLFFull || lfType == kLFShelf || lfType == kLFOff) {
        mActuator->ShowPEQLFWidth(lfType == kLFFull);
        mActuator->ShowPEQLFGain(lfType != kLFOff);
    } else {
        VX_REPORT_ERROR("Unsupported EQ type");
    }
    if (hfType == kHFFull || hfType == kHFShelf || hfType == kHFOff) {
        mActuator->ShowPEQHFWidth(hfType == kHFFull);
        mActuator->ShowPEQHFGain(hfType != kHFOff);
    } else {
        VX_REPORT_ERROR("Unsupported EQ type");
    }
}

// With permission, a source but no phantom, the 48V controls are hidden while the preamp switches
// and rotary are shown.
void cProcessingSurfaceVisibilityManager::UpdatePreamp(bool allowed, bool phantom, bool source)
{
    mActuator->Show48VControls(allowed && phantom);
    mActuator->ShowPreAmpSwitches(allowed && source);
    mActuator->ShowPreAmpRotary(allowed && source);
}

// Leaves the PEQ switches alone, as UpdateEQ has already set them. The flag lets a strip that has
// an EQ keep its PEQ rotaries.
void cProcessingSurfaceVisibilityManager::HideAllProcessing(bool peqRotariesToo)
{
    mActuator->Show48VControls(false);
    mActuator->ShowPreAmpSwitches(false);
    mActuator->ShowHPFSwitches(false);
    mActuator->ShowGateSwitches(false);
    mActuator->ShowCompressorSwitches(false);
    mActuator->ShowPreAmpRotary(false);
    mActuator->ShowHPFRotary(false);
    mActuator->ShowGateRotary(false);
    if (peqRotariesToo)
        mActuator->ShowPEQRotaries(false);
    mActuator->ShowCompressorRotaries(false);
}

UBYTE cProcessingSurfaceVisibilityManager::SelectedSourceChannel(const sMixerConfigurationSettings& configuration,
                                                                 eChannelStripType type, UBYTE number,
                                                                 UBYTE channelIndex)
{
    // Mix strips take the mix channel number that the configuration gives for their type and
    // number. Other types, such as inputs, keep channelIndex, and number is not used.
    switch (type) {
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        return configuration.GetNumberOfMixChannel(type, number);
    default:
        return channelIndex;
    }
}

void cProcessingSurfaceVisibilityManager::UpdateSurfaceControls(int sourceClass, eChannelStripType type, UBYTE channel,
                                                                UBYTE lfType, UBYTE hfType)
{
    // This is the only null check for the actuator: UpdateEQ, UpdatePreamp and HideAllProcessing
    // use it unchecked and rely on being called from here.
    if (!mActuator || !mMapper)
        return;
    UpdateEQ(type, lfType, hfType);
    // Two separate answers: having a source governs the preamp switches and rotary, while a valid
    // one governs the 48V controls.
    const bool source = mMapper->HasSource(sourceClass, channel);
    const bool preampSource = mMapper->IsSourceValid(sourceClass, channel);
    switch (type) {
    case STRIP_INPUT: {
        // A fitted option hides the 48V controls even when the source is valid; the preamp
        // switches and rotary still follow the source.
        const bool option = mOptions && mOptions->GetPreAmpOption(channel);
        UpdatePreamp(Permission(PERMISSION_PREAMP), preampSource && !option, source);
        const bool eq = Permission(PERMISSION_EQ);
        // The HPF follows the EQ permission, not the preamp one.
        mActuator->ShowHPFSwitches(eq);
        mActuator->ShowHPFRotary(eq);
        const bool dynamics = Permission(PERMISSION_DYNAMICS);
        mActuator->ShowGateSwitches(dynamics);
        mActuator->ShowCompressorSwitches(dynamics);
        mActuator->ShowGateRotary(dynamics);
        mActuator->ShowCompressorRotaries(dynamics);
        break;
    }
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX: {
        // Groups use the same preamp and dynamics permissions as inputs, while auxes, mains and
        // matrices have their own for the external input and the compressor.
        const bool group = type == STRIP_MONO_GROUP || type == STRIP_STEREO_GROUP;
        UpdatePreamp(Permission(group ? PERMISSION_PREAMP : PERMISSION_EXT_IP), preampSource, source);
        const bool compressor = Permission(group ? PERMISSION_DYNAMICS : PERMISSION_COMPRESSOR);
        mActuator->ShowCompressorSwitches(compressor);
        mActuator->ShowCompressorRotaries(compressor);
        // Hidden explicitly, because an input selected before may have left the HPF and gate
        // shown.
        mActuator->ShowHPFSwitches(false);
        mActuator->ShowHPFRotary(false);
        mActuator->ShowGateSwitches(false);
        mActuator->ShowGateRotary(false);
        break;
    }
    case STRIP_FX_RETURN:
        // An FX return has only its EQ, so false keeps the PEQ rotaries as UpdateEQ just set them.
        HideAllProcessing(false);
        break;
    default:
        // An unknown type has no EQ either, so its PEQ rotaries are hidden with the rest.
        HideAllProcessing(true);
        break;
    }
}
