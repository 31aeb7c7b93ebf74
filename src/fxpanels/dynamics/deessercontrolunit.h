// The de-esser's front panel: per channel a reduction, a low-pass frequency and a response knob, a
// momentary listen button and a meter; and the link button. While linked, mirrors of the left
// knobs stand in for the right ones, so both sides of the panel set the left channel.
#pragma once

#include "fxpanels/framework/fxcontrolunitbase.h"
#include "ui/meters/meterwidget.h"

#include <array>

class cFXLibraryScroller;
class cMeterWidget;
class cRotaryValueWidget;
class cRotaryWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cDeEsserControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // The program the panel edits (its parameter slots) and the LED thresholds of its meters.
    static constexpr ULONG kProgram = 21;
    static constexpr std::array<GAIN, 9> kMeterThresholds = { -9702, -8422, -7142, -6630, -6118,
                                                              -5606, -5094, -4838, -4583 };

    cDeEsserControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit);
    ~cDeEsserControlUnit() override;

    void ProgTypeChanged() override {}
    // While linked, the left channel's controls (and their mirrors on the right) stand for both
    // channels: their legends drop the channel.
    QString LegendText(UWORD slot, const QString& parameterName) const override;

    // Knob k of a side: 0 reduction, 1 frequency, 2 response.
    cRotaryValueWidget* GetLeftKnob(int k) const { return mLeftKnobs[k]; }
    cRotaryWidget* GetRightKnob(int k) const { return mRightKnobs[k]; }
    cRotaryValueWidget* GetMirrorKnob(int k) const { return mMirrorKnobs[k]; }
    cTwinTextWidget* GetLeftFrequencyValue() const { return mLeftFrequencyValue; }
    cTwinTextWidget* GetRightFrequencyValue() const { return mRightFrequencyValue; }
    cTwinTextWidget* GetMirrorFrequencyValue() const { return mMirrorFrequencyValue; }
    cUserControlSwitch* GetLinkButton() const { return mLinkButton; }
    cUserControlSwitch* GetListenButton(int side) const { return mListenButtons[side]; }
    cMeterWidget* GetMeter(int side) const { return mMeters[side]; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cTextDisplay* GetInputName() const { return mInputName; }

public slots:
    void LinkPressed();

private:
    void BuildLayout();
    void PlaceWidgets();
    void BindParameters();

    cTextDisplay* mInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    std::array<cRotaryValueWidget*, 3> mLeftKnobs {};
    std::array<cRotaryWidget*, 3> mRightKnobs {};
    std::array<cRotaryValueWidget*, 3> mMirrorKnobs {};
    cTwinTextWidget* mLeftFrequencyValue = nullptr;
    cTwinTextWidget* mRightFrequencyValue = nullptr;
    cTwinTextWidget* mMirrorFrequencyValue = nullptr;
    std::array<cUserControlDriverWrapper*, 9> mWrappers {};
    cUserControlSwitch* mLinkButton = nullptr;
    std::array<cUserControlSwitch*, 2> mListenButtons {};
    std::array<cMeterWidget*, 2> mMeters {};
    sMeterImages mMeterImages;
};
