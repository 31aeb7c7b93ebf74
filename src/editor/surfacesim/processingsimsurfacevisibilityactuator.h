// The processing section's side of the surface's processing visibility: each show or hide of a
// rotary group becomes the visibility of one widget of the simulated section (the widget's
// children go with it, so hiding the PEQ group hides the band groups inside it and hiding the
// preamp group hides the 48V group). The five key-and-LED operations change nothing here: the
// keys live inside the rotary groups.
//
// The show operations run on the message pump (inside the visibility manager's message
// handling) and only emit; the widgets follow on the GUI thread over queued connections. The
// setters run on the GUI thread.
#pragma once

#include "model/surface/processingsurfacevisibility.h"
#include "ui/controls/visibilitymanagers.h"

#include <array>

class QWidget;
class cWidgetVisibilityManager;

class cProcessingSimSurfaceVisibilityActuator : public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    enum eGroup : int
    {
        GROUP_PEQ = 0,
        GROUP_PEQ_LF_GAIN,
        GROUP_PEQ_LF_WIDTH,
        GROUP_PEQ_HF_GAIN,
        GROUP_PEQ_HF_WIDTH,
        GROUP_48V,
        GROUP_PREAMP,
        GROUP_HPF,
        GROUP_GATE,
        GROUP_COMPRESSOR,
        NUMBER_OF_GROUPS
    };

    cProcessingSimSurfaceVisibilityActuator();
    ~cProcessingSimSurfaceVisibilityActuator() override;

    cProcessingSimSurfaceVisibilityActuator(const cProcessingSimSurfaceVisibilityActuator&) = delete;
    cProcessingSimSurfaceVisibilityActuator& operator=(const cProcessingSimSurfaceVisibilityActuator&) = delete;

    void SetRotaryPEQControls(QWidget* widget);
    void SetRotaryPEQLFGainControls(QWidget* widget);
    void SetRotaryPEQLFWidthControls(QWidget* widget);
    void SetRotaryPEQHFGainControls(QWidget* widget);
    void SetRotaryPEQHFWidthControls(QWidget* widget);
    void Set48VControls(QWidget* widget);
    void SetRotaryPreAmpControls(QWidget* widget);
    void SetRotaryHPFControls(QWidget* widget);
    void SetRotaryGateControls(QWidget* widget);
    void SetRotaryCompressorControls(QWidget* widget);

    void ShowPEQSwitches(bool show) override;
    void ShowPEQRotaries(bool show) override;
    void ShowPEQLFWidth(bool show) override;
    void ShowPEQLFGain(bool show) override;
    void ShowPEQHFWidth(bool show) override;
    void ShowPEQHFGain(bool show) override;
    void Show48VControls(bool show) override;
    void ShowPreAmpSwitches(bool show) override;
    void ShowPreAmpRotary(bool show) override;
    void ShowHPFSwitches(bool show) override;
    void ShowHPFRotary(bool show) override;
    void ShowGateSwitches(bool show) override;
    void ShowGateRotary(bool show) override;
    void ShowCompressorSwitches(bool show) override;
    void ShowCompressorRotaries(bool show) override;

    cWidgetVisibilityManager* GetGroupManager(eGroup group) const { return mManagers[std::size_t(group)]; }

protected:
    // For tests of a failed construction: the group's manager is deleted and forgotten.
    void DropGroupManager(eGroup group);

private:
    void SetGroupWidget(eGroup group, QWidget* widget, const char* function);
    void ShowGroup(eGroup group, bool show);

    std::array<cWidgetVisibilityManager*, NUMBER_OF_GROUPS> mManagers {};
};

// The surface model's processing visibility as the section's visibility manager calls it. The
// manager hands over the strip type of the selected channel (byte 0 of the selection) and the
// family it works out from it (0 input, 1 FX return, 2 mix, 4 monitor, 5 none), which the model's
// logic takes in the other order: the family, whose sources it asks the mapper about, then the
// strip type, by which it shows the groups.
class cSurfaceProcessingVisibilityLogic : public cProcessingSurfaceVisibilityLogic
{
public:
    // The mapper and the preamp options are not owned; a null permission check grants everything.
    cSurfaceProcessingVisibilityLogic(cProcessingSurfaceVisibilityActuatorInterface* actuator,
                                      const cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* options,
                                      cProcessingSurfaceVisibilityManager::tPermissionCheck permissions);

    // A mix is handed over by its mix channel, worked out from its strip type and number (an aux's
    // channel index is its send bus).
    void UpdateSurfaceControls(UBYTE stripType, UBYTE family, UBYTE stripNumber, UBYTE channelNumber,
                               UBYTE firstEQType, UBYTE secondEQType) override;

private:
    const cChannelMapperDiscovery* mMapper;
    cProcessingSurfaceVisibilityManager mManager;
};
