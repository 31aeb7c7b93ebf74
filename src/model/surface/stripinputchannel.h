// The strip control of one input channel, or of an input pair when the pair is stereo-linked
// (only the pair's first input has one): "Surface Strip, Input Channel %02d". Its parameters are
// linked to the input mixer's parameters of the channel, the scene safe manager, the name and
// colour manager, the metering repeater and the channel's direct output, compressor and high-pass
// filter; the gain is linked to the channel's preamp or digital attenuator from the source the
// channel mapper reports.
//
// | index | meaning (above the send-bus block)  |
// | 184   | direct output level                 |
// | 185   | preamp option                       |
// | 186   | compressor threshold                |
// | 187   | high-pass frequency code            |
#pragma once

#include "model/surface/sendbusstrip.h"
#include "net/records/audiosource.h"

class cChannelMapperDiscovery;

class cStripInputChannel : public cSendBusStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 188;
    static constexpr UWORD P_DIRECT_OUTPUT = 184;
    static constexpr UWORD P_PREAMP_OPTION = 185;
    static constexpr UWORD P_THRESHOLD = 186;
    static constexpr UWORD P_HIGH_PASS = 187;
    // The high-pass frequency codes of 20 Hz and 2 kHz.
    static constexpr UWORD kHighPassLower = 10699;
    static constexpr UWORD kHighPassUpper = 41314;

    cStripInputChannel(const char* name, UBYTE number, cBankSwitcherManager* manager,
                       cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cStripInputChannel() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // A new subscriber is answered with what the strip holds (the bus then knows what was last
    // told, and a value the surface sets back unchanged is told nobody); the meters, peaks, name
    // and colour are not answered.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                         cParameterMethod parameterMethod) override;
    void GainRotaryMoved(UWORD gain, cChannelListener* from) override;
    // The short text of the input's source ("L-41", "S-3/", "Gp2", "NotAs" ...).
    void UpdateSourceLabel() override;

    void CreateAssignments(bool unlink);
    void CreatePreAmpAssignments(bool unlink);
    // The channel mapper reports a new source: the gain links are made again.
    void ReassignPreAmp();
    // The channel mapper is about to change (true: the gain links go) or has changed (false: they
    // are made from the new source) the channel's source.
    void SourceChanged(bool aboutToChange);
    // The input configuration changed: the stereo state of the pair is read again.
    void InputConfigurationChanged();
    bool HasAnaloguePreamp() const { return mHasPreamp; }
    bool HasNoSource() const { return mNoGainControl; }

protected:
    bool GetOwnCustomValue(eCustomRotaryMode mode, sCustomValue& value) const override;
    void StoreOwnValue(UWORD index, UWORD value) override;

private:
    void UpdateStereoNumberText();
    void ShowGainDisplay(cChannelListener* only) override;
    sAudioSource Source() const;

    cChannelMapperDiscovery* mMapper;
    UBYTE mPreampOption = 0;
    UWORD mDirectOutput = 0;
    UWORD mThreshold = 0;
    UWORD mHighPass = 0;
    bool mPreampLinked = false;
    // The source the gain links were made for (the one an unlink undoes).
    sAudioSource mLinkedSource;
};
