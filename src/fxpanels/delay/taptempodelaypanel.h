// What the two tap-tempo delay panels (the stereo tap delay and the bucket-brigade delay) share:
// seven overlapping tap buttons (left, left shown in the right-hand place while linked, right,
// tempo, and the three that tap the console-wide tap tempo while locked), six overlapping note
// selectors (note or fraction pictures; left, left in the right-hand place, right), the four mode
// switches (BPM/ms, link, lock to the global tempo, note pictures) that decide which of them show,
// and two tap LEDs.
//
// A tap button measures the gap between two presses in milliseconds and writes it (gaps below 1.2
// times the top delay write the top delay); losing its external control disarms it. A change of a
// mode switch first asks every tap control to give its external control up. The tempo the note
// selectors judge their pictures by follows the left delay (one beat).
//
// A subclass makes its widgets, registers every bound control with AddControl in binding order and
// then calls FinishTapControls. GUI thread only.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"
#include "fxpanels/delay/delaypanelparts.h"
#include "ui/meters/meterwidget.h"

#include <QImage>
#include <array>
#include <utility>
#include <vector>

class cFXTapNoteWidget;
class cFXTapNoteWidgetImages;
class cImageWidget;
class cMeterWidget;
class cValueWidget;

class cTapTempoDelayPanel : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    // The tap buttons, delay displays and note selectors shown in turn in one place have no free
    // plate beside them for their legends: the plate's tap and channel marks name them.
    bool ReprintsLegendsForStackedControls() const override { return false; }

    enum eTap : int
    {
        TAP_LEFT,
        TAP_LEFT_LINKED,
        TAP_RIGHT,
        TAP_BPM,
        TAP_GLOBAL_LEFT,
        TAP_GLOBAL_RIGHT,
        TAP_GLOBAL_BPM,
        TAP_COUNT
    };
    enum eNote : int
    {
        NOTE_LEFT,
        NOTE_LEFT_LINKED,
        NOTE_RIGHT,
        FRACTION_LEFT,
        FRACTION_LEFT_LINKED,
        FRACTION_RIGHT,
        NOTE_COUNT
    };
    static constexpr UWORD kLeftDelaySlot = 0;
    static constexpr UWORD kRightDelaySlot = 1;
    // The tempo tap's value format: the delay shown as beats per minute.
    static constexpr int kTempoFormat = 26;

    ~cTapTempoDelayPanel() override;
    void ProgTypeChanged() override {}

    cValueWidget* GetTapButton(eTap tap) const { return mTapButtons[tap]; }
    cUserControlDriverWrapper* GetTapDriver(eTap tap) const { return mTapDrivers[tap]; }
    cFXTapNoteWidget* GetNoteWidget(eNote note) const { return mNoteWidgets[note]; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cUserControlSwitch* GetLockGlobalSwitch() const { return mLockGlobalSwitch; }
    cUserControlSwitch* GetBPMModeSwitch() const { return mBPMModeSwitch; }
    cUserControlSwitch* GetNoteModeSwitch() const { return mNoteModeSwitch; }
    cMeterWidget* GetLeftTapLED() const { return mLeftTapLED; }
    cMeterWidget* GetRightTapLED() const { return mRightTapLED; }
    const sTapState& GetTapState(eTap tap) const { return mTapStates[tap]; }
    // The labels shown in the millisecond view and those shown in the tempo view.
    const std::vector<cImageWidget*>& GetMillisecondLabels() const { return mMillisecondLabels; }
    const std::vector<cImageWidget*>& GetTempoLabels() const { return mTempoLabels; }

public slots:
    void ControlsState();
    void LeftTapPressed(long time) { TapPressed(TAP_LEFT, time); }
    void LeftLinkedTapPressed(long time) { TapPressed(TAP_LEFT_LINKED, time); }
    void RightTapPressed(long time) { TapPressed(TAP_RIGHT, time); }
    void BPMTapPressed(long time) { TapPressed(TAP_BPM, time); }
    void GlobalLeftTapPressed(long time) { TapPressed(TAP_GLOBAL_LEFT, time); }
    void GlobalRightTapPressed(long time) { TapPressed(TAP_GLOBAL_RIGHT, time); }
    void GlobalBPMTapPressed(long time) { TapPressed(TAP_GLOBAL_BPM, time); }
    void LeftTapConnectionChanged(bool connected) { TapConnectionChanged(TAP_LEFT, connected); }
    void LeftLinkedTapConnectionChanged(bool connected) { TapConnectionChanged(TAP_LEFT_LINKED, connected); }
    void RightTapConnectionChanged(bool connected) { TapConnectionChanged(TAP_RIGHT, connected); }
    void BPMTapConnectionChanged(bool connected) { TapConnectionChanged(TAP_BPM, connected); }
    void GlobalLeftTapConnectionChanged(bool connected) { TapConnectionChanged(TAP_GLOBAL_LEFT, connected); }
    void GlobalRightTapConnectionChanged(bool connected) { TapConnectionChanged(TAP_GLOBAL_RIGHT, connected); }
    void GlobalBPMTapConnectionChanged(bool connected) { TapConnectionChanged(TAP_GLOBAL_BPM, connected); }
    void BPMChanged();

protected:
    cTapTempoDelayPanel(const char* formName, QWidget* parent, cFXUnit* unit, int fxType, const char* helpLink,
                        const QImage& background);

    // A picture label stretched over its place.
    cImageWidget* AddLabel(const QImage& picture, const QRect& place);
    // Takes a tap button: fixed size, connect-only, press times, no dragging, at its place.
    void SetTapButton(eTap tap, cValueWidget* button, const QRect& place);
    // The six note selectors on the pictures, the left ones at `left`, the others at `right`.
    void CreateNoteWidgets(cFXTapNoteWidgetImages* notes, cFXTapNoteWidgetImages* fractions, const QRect& left,
                           const QRect& right);
    // Registers the four unit tap buttons (driver numbers 1, 49, 50 and 2, delta, fixed-aware).
    void AddTapButtonControls();
    // Registers the note selectors on the note slots with their driver numbers (in eNote order).
    void AddNoteControls(UWORD leftSlot, UWORD rightSlot, const std::array<int, NOTE_COUNT>& numbers);
    // Wires the seven buttons' press times and connection changes to their slots.
    void ConnectTapButtons();
    // Two LED-step tap LEDs on the unit's tap meter points, lit from -6 dB.
    void CreateTapLEDs(const std::pair<QImage, QImage>* images);
    // Binds the registered controls, shows the right driver's texts on every tap button, gives
    // the note selectors their state maps, ties the global buttons to the global tap tempo, and
    // wires the mode switches to ControlsState (queued).
    void FinishTapControls();

    std::array<cValueWidget*, TAP_COUNT> mTapButtons {};
    std::array<cUserControlDriverWrapper*, TAP_COUNT> mTapDrivers {};
    std::array<cFXTapNoteWidget*, NOTE_COUNT> mNoteWidgets {};
    cUserControlSwitch* mLinkSwitch = nullptr;
    cUserControlSwitch* mLockGlobalSwitch = nullptr;
    cUserControlSwitch* mBPMModeSwitch = nullptr;
    cUserControlSwitch* mNoteModeSwitch = nullptr;
    cMeterWidget* mLeftTapLED = nullptr;
    cMeterWidget* mRightTapLED = nullptr;
    std::vector<cImageWidget*> mMillisecondLabels;
    std::vector<cImageWidget*> mTempoLabels;

private:
    void TapPressed(eTap tap, long time);
    void TapConnectionChanged(eTap tap, bool connected);
    void ShowTextsOf(eTap tap, eTap source);

    std::array<sTapState, TAP_COUNT> mTapStates {};
    sMeterImages mLEDImages;
};
