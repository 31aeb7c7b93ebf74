// The pitch doubler's front panel (FX type 20, program "PitchDoubler"): per voice, left and right,
// a delay fader, a detune fader in cents, LFO speed and depth, a level rotary over the fader law
// up to 0 dB and a modulation switch; one stereo width rotary. A readout under a fader or level
// rotary shows its value and, touched, hands the control to the external controller or takes it
// back. While a voice's modulation is off a shade lies over its modulation controls (touches pass
// through it).
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"

#include <array>

class cFaderWidget;
class cImageWidget;
class cRotaryWidget;
class cTextDisplay;
class cTwinTextWidget;

class cPitchDoublerControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 20;
    static constexpr ULONG kProgram = 26;
    enum eSide : int
    {
        LEFT = 0,
        RIGHT = 1
    };
    struct sVoice
    {
        cFaderWidget* mDelayFader = nullptr;
        cTwinTextWidget* mDelayReadout = nullptr;
        cFaderWidget* mCentsFader = nullptr;
        cTwinTextWidget* mCentsReadout = nullptr;
        cRotaryWidget* mSpeed = nullptr;
        cRotaryWidget* mDepth = nullptr;
        cRotaryWidget* mLevel = nullptr;
        cTwinTextWidget* mLevelReadout = nullptr;
        cUserControlSwitch* mModulation = nullptr;
        cImageWidget* mShade = nullptr;
        cTextDisplay* mActiveLabel = nullptr;
    };

    cPitchDoublerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    ~cPitchDoublerControlUnit() override;
    // The LFO knobs stand in their voice's box: their legends leave out the side ("LFO Speed").
    QString LegendText(UWORD slot, const QString& parameterName) const override;
    void ProgTypeChanged() override {}

    const sVoice& GetVoice(eSide side) const { return mVoices[side]; }
    cRotaryWidget* GetWidthRotary() const { return mWidth; }

public slots:
    void BlockLeft();
    void BlockRight();

private:
    void CreateVoiceFaders(sVoice& voice);
    void CreateVoiceRotaries(sVoice& voice);
    void ConnectReadouts();

    std::array<sVoice, 2> mVoices {};
    cRotaryWidget* mWidth = nullptr;
};
