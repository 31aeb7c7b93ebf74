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
