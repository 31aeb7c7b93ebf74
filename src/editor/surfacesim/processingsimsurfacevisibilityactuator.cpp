/*
 * Turns decisions about which processing controls apply to the selected channel into showing and
 * hiding widget groups. A selection enters at
 * cSurfaceProcessingVisibilityLogic::UpdateSurfaceControls, which works out the channel and passes
 * it to mManager; that manager was given the actuator and drives its Show operations. Each of
 * these with an effect goes through ShowGroup to one entry of mManagers, indexed by eGroup. The
 * setters fill the same entries with widgets, so both sides depend on the group numbering.
 */
#include "editor/surfacesim/processingsimsurfacevisibilityactuator.h"

#include "net/identity/channelmapperdiscovery.h"
#include "net/core/errorreport.h"
#include "ui/controls/visibilitymanagers.h"

cProcessingSimSurfaceVisibilityActuator::cProcessingSimSurfaceVisibilityActuator()
{
    // The loop variable is a reference to the pointer, so the new manager lands in the array. Each
    // one starts without a widget; the matching setter supplies it later.
    for (cWidgetVisibilityManager*& manager : mManagers)
        manager = new cWidgetVisibilityManager(nullptr);
}

cProcessingSimSurfaceVisibilityActuator::~cProcessingSimSurfaceVisibilityActuator()
{
    // The managers go in the reverse of the order in which they were made. An entry already
    // emptied by DropGroupManager is null, and deleting null does nothing.
    for (auto it = mManagers.rbegin(); it != mManagers.rend(); ++it) {
        delete *it;
        *it = nullptr;
    }
}

void cProcessingSimSurfaceVisibilityActuator::DropGroupManager(eGroup group)
{
    delete mManagers[std::size_t(group)];
    // Nulling the entry keeps the destructor from deleting it twice, and it is the state for which
    // SetGroupWidget and ShowGroup test.
    mManagers[std::size_t(group)] = nullptr;
}

// The function text names the public setter that was called, so an error report points to that
// setter and not to this shared helper. With no manager the widget is reported and dropped.
void cProcessingSimSurfaceVisibilityActuator::SetGroupWidget(eGroup group, QWidget* widget, const char* function)
{
    cWidgetVisibilityManager* manager = mManagers[std::size_t(group)];
    if (!manager) {
        ReportError(__FILE__, __LINE__, function, "NULL pointer");
        return;
    }
    manager->SetWidget(widget);
}

// A group without a manager is skipped silently here, whereas SetGroupWidget reports it.
void cProcessingSimSurfaceVisibilityActuator::ShowGroup(eGroup group, bool show)
{
    if (cWidgetVisibilityManager* manager = mManagers[std::size_t(group)])
        manager->SetWidgetVisible(show);
}

// Each use expands to a complete setter definition, which is why the uses below carry no
// semicolon. The setter's name is also turned into text: Set48VControls passes "void
// cProcessingSimSurfaceVisibilityActuator::Set48VControls(QWidget*)" to SetGroupWidget.
#define VX_ACTUATOR_SETTER(setter, group)                                                                              \
    void cProcessingSimSurfaceVisibilityActuator::setter(QWidget* widget)                                             \
    {                                                                                                                  \
        SetGroupWidget(group, widget, "void cProcessingSimSurfaceVisibilityActuator::" #setter "(QWidget*)");        \
    }

VX_ACTUATOR_SETTER(SetRotaryPEQControls, GROUP_PEQ)
VX_ACTUATOR_SETTER(SetRotaryPEQLFGainControls, GROUP_PEQ_LF_GAIN)
VX_ACTUATOR_SETTER(SetRotaryPEQLFWidthControls, GROUP_PEQ_LF_WIDTH)
VX_ACTUATOR_SETTER(SetRotaryPEQHFGainControls, GROUP_PEQ_HF_GAIN)
VX_ACTUATOR_SETTER(SetRotaryPEQHFWidthControls, GROUP_PEQ_HF_WIDTH)
VX_ACTUATOR_SETTER(Set48VControls, GROUP_48V)
VX_ACTUATOR_SETTER(SetRotaryPreAmpControls, GROUP_PREAMP)
VX_ACTUATOR_SETTER(SetRotaryHPFControls, GROUP_HPF)
VX_ACTUATOR_SETTER(SetRotaryGateControls, GROUP_GATE)
VX_ACTUATOR_SETTER(SetRotaryCompressorControls, GROUP_COMPRESSOR)

#undef VX_ACTUATOR_SETTER

// The keys and LEDs sit inside the rotary groups of the simulated section.
void cProcessingSimSurfaceVisibilityActuator::ShowPEQSwitches(bool) {}
void cProcessingSimSurfaceVisibilityActuator::ShowPreAmpSwitches(bool) {}
void cProcessingSimSurfaceVisibilityActuator::ShowHPFSwitches(bool) {}
void cProcessingSimSurfaceVisibilityActuator::ShowGateSwitches(bool) {}
void cProcessingSimSurfaceVisibilityActuator::ShowCompressorSwitches(bool) {}

// Each of these calls changes one group and does not look at the others; that a band group
// disappears with the PEQ group comes from the widget nesting.
void cProcessingSimSurfaceVisibilityActuator::ShowPEQRotaries(bool show) { ShowGroup(GROUP_PEQ, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowPEQLFWidth(bool show) { ShowGroup(GROUP_PEQ_LF_WIDTH, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowPEQLFGain(bool show) { ShowGroup(GROUP_PEQ_LF_GAIN, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowPEQHFWidth(bool show) { ShowGroup(GROUP_PEQ_HF_WIDTH, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowPEQHFGain(bool show) { ShowGroup(GROUP_PEQ_HF_GAIN, show); }
void cProcessingSimSurfaceVisibilityActuator::Show48VControls(bool show) { ShowGroup(GROUP_48V, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowPreAmpRotary(bool show) { ShowGroup(GROUP_PREAMP, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowHPFRotary(bool show) { ShowGroup(GROUP_HPF, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowGateRotary(bool show) { ShowGroup(GROUP_GATE, show); }
void cProcessingSimSurfaceVisibilityActuator::ShowCompressorRotaries(bool show) { ShowGroup(GROUP_COMPRESSOR, show); }

cSurfaceProcessingVisibilityLogic::cSurfaceProcessingVisibilityLogic(
    cProcessingSurfaceVisibilityActuatorInterface* actuator, const cChannelMapperDiscovery* mapper,
    const cPreAmpOptionDiscovery* options, cProcessingSurfaceVisibilityManager::tPermissionCheck permissions)
    : mMapper(mapper)
    , mManager(actuator, mapper, options)
{
    // The check was taken by value, so it is moved on; permissions must not be used after this
    // line.
    mManager.SetPermissionCheck(std::move(permissions));
}

void cSurfaceProcessingVisibilityLogic::UpdateSurfaceControls(UBYTE stripType, UBYTE family, UBYTE stripNumber,
                                                              UBYTE channelNumber, UBYTE firstEQType,
                                                              UBYTE secondEQType)
{
    // The kNoChannel marker is tested first, so it is passed on as it is and not translated as if
    // it were a channel number. Without a mapper there is no mixer configuration to ask, and the
    // number is also passed on unchanged.
    const UBYTE channel = channelNumber == cProcessingSimSurfaceVisibilityManager::kNoChannel || !mMapper
        ? channelNumber
        : cProcessingSurfaceVisibilityManager::SelectedSourceChannel(mMapper->GetMixerConfiguration(),
                                                                      eChannelStripType(stripType), stripNumber,
                                                                      channelNumber);
    // The order of family and strip type changes here. Both arrive as UBYTE, so the compiler would
    // not notice a caller that swapped them.
    mManager.UpdateSurfaceControls(int(family), eChannelStripType(stripType), channel, firstEQType, secondEQType);
}
