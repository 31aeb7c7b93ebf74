// "Channel Selector": one set of processing controls for whichever channel is selected. It mirrors
// the processing values of the 48 inputs, the 8 FX returns and the 20 mix channels in channel-side
// parameters, each linked with the matching parameter of that channel's processing object, and
// offers one selected parameter per value, to which the surface's processing section and the
// processing pages link once. A value from a channel is stored in the mirror and, when that channel
// is selected, passed on the selected parameter; a value on a selected parameter is stored for the
// selected channel and sent on that channel's channel-side parameter to the processing object.
// Selecting another channel changes no link: the new channel's mirrored values are sent on the
// selected parameters. The select switches of the processing section become select-PFL requests
// for the monitor manager (0x205B); one flag (PFL on select disabled) is kept in battery-backed
// memory.
//
// Parameters are methods 0x1000-0x20FC. Channel-side families are base + channel index (the tables
// in channelselector.cpp); selected parameters 0x1FF4-0x205C:
//   0x1FF4-0x1FFC  high-pass filter, preamp gain, trim, phantom power, pad, polarity
//   0x1FFD-0x2002  gain/analogue gain/trim select switches and their notifications
//   0x2003-0x200D  gate and gate side chain (0x200B, 0x200D select switches)
//   0x200E-0x2010  insert              0x2011-0x2024  PEQ (4 bands x 4 values, in, options)
//   0x2025-0x2035  compressor          0x2036         routing select switch
//   0x2037-0x2057  GEQ (28 bands, 3 switches, curve records, trigger)
//   0x2058 channel select (strip type, strip number, channel index)   0x2059 selection changed
//   0x205A PFL on select disabled      0x205B select PFL point        0x205C GEQ select switch
//
// The channel sources come through a cChannelSourceLookup (the channel mapper) and the preamp
// options through a function the engine installs. Message pump only.
#pragma once

#include "model/selection/channelsourcelookup.h"
#include "net/core/netobject.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

#include <QByteArray>
#include <array>
#include <functional>
#include <vector>

class cBatteryBackedSRAMManager;

enum eOstraneChannelType : int
{
    OSTRANE_CHANNEL_INPUT = 0,
    OSTRANE_CHANNEL_FX_RETURN = 1,
    OSTRANE_CHANNEL_MIX = 2,
    OSTRANE_CHANNEL_NONE = 5,
};

class cChannelSelector : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Channel Selector";
    static constexpr UWORD kFirstMethod = 0x1000;
    static constexpr UWORD kLastMethod = 0x20FC;
    static constexpr UWORD kNumberOfParameters = kLastMethod - kFirstMethod + 1; // 4,349
    static constexpr UBYTE kNumberOfInputs = 48;
    static constexpr UBYTE kNumberOfFXReturns = 8;
    static constexpr UBYTE kNumberOfMixes = 20;
    static constexpr UBYTE kNumberOfGEQBands = 28;
    static constexpr UWORD kCurveRecordSize = 21;
    static constexpr UWORD kHeadMarker = 0x4342;
    static constexpr UWORD kTailMarker = 0x4345;

    // Selected parameters named elsewhere.
    static constexpr UWORD kHPFFrequency = 0x1FF4;
    static constexpr UWORD kPreAmpGain = 0x1FF8;
    static constexpr UWORD kTrim = 0x1FF9;
    static constexpr UWORD kPhantomPower = 0x1FFA;
    static constexpr UWORD kPad = 0x1FFB;
    static constexpr UWORD kGainSelectSwitch = 0x1FFD;
    static constexpr UWORD kAnalogueGainSelect = 0x1FFE;
    static constexpr UWORD kTrimSelect = 0x1FFF;
    static constexpr UWORD kInsertIn = 0x200E;
    static constexpr UWORD kPEQFirst = 0x2011;
    static constexpr UWORD kGEQCurve = 0x2056;
    static constexpr UWORD kGEQTrigger = 0x2057;
    static constexpr UWORD kChannelSelect = 0x2058;
    static constexpr UWORD kSelectionChanged = 0x2059;
    static constexpr UWORD kPFLOnSelectDisabled = 0x205A;
    static constexpr UWORD kSelectPFLPoint = 0x205B;
    // Channel-side families named elsewhere.
    static constexpr UWORD kInputHPFFrequency = 0x1000;
    static constexpr UWORD kInputPreAmpGain = 0x1090;
    static constexpr UWORD kInputPhantomPower = 0x10C0;
    static constexpr UWORD kInputPad = 0x1150;
    static constexpr UWORD kMixPreAmpGain = 0x205D;
    static constexpr UWORD kMixPhantomPower = 0x2071;
    static constexpr UWORD kMixPad = 0x20AD;
    static constexpr UWORD kMixGEQCurve = 0x1FCC;
    static constexpr UWORD kMixGEQTrigger = 0x1FE0;

    using tPreAmpOption = std::function<UBYTE(UBYTE input)>;

    cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixerConfiguration,
                     const sInputConfigurationSettings& inputConfiguration, const cChannelSourceLookup* channelMapper,
                     tPreAmpOption preAmpOptions, cBatteryBackedSRAMManager* sram);
    ~cChannelSelector() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod) override;

    // Links (made by the constructor; the configuration and source changes remake some of them).
    void CreateAllAssignments();
    void CreateInputAssignments(UBYTE unlink);
    void CreateFXReturnAssignments();
    void CreateMixAssignments();
    void CreateMixChannelAssignments(UBYTE mix);
    void CreateMixPreAmpAssignments(UBYTE unlink);
    void CreateMixBusPreAmpAssignments(UBYTE bus, UBYTE unlink);
    void CreateInputPreAmpAssignments(UBYTE input, UBYTE unlink);
    void CreateStageBoxPreAmpAssignments(eOstraneChannelType type, UBYTE channel, bool stereo, bool right, UBYTE unlink);
    void CreateStageBoxDAttenAssignments(UBYTE channel, eOstraneChannelType type, UBYTE unlink);
    void SetInputConfiguration(const sInputConfigurationSettings& configuration);
    void SetMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void RelinkMixChannels();

    void InformKT3900ControlSurfacePreAmpControls(UBYTE channel, eOstraneChannelType type);

    // State for the surface, tests and diagnostics.
    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    eOstraneChannelType GetSelectedType() const { return mSelectedType; }
    bool IsSelectedStereo() const { return mSelectedStereo; }
    bool IsPFLOnSelectDisabled() const { return *mPFLOnSelectDisabled != 0; }
    bool IsPreAmpRefreshPending() const { return mPreAmpRefreshPending; }
    // The mirrored value of a channel-side parameter (empty outside the families).
    QByteArray GetMirrorValue(UWORD method) const;

    // One family of mirrored values (defined with the tables).
    struct sFamily;

private:
    struct sCurve
    {
        std::array<SLONG, 5> mCoefficients {};
    };

    void ChannelSelectPressed(const cVXNetMessage& message);
    void InformSelectedChannelValues(UBYTE channel, eOstraneChannelType type);
    void SetSelectPFLPoint(UBYTE touched, int point);
    void GainSelect(const cVXNetMessage& message);
    sAudioSource GetSelectedChannelSource() const;
    bool IsSelectedGainAnalogue() const;

    void ChannelValue(const sFamily& family, int type, UBYTE index, int sub, const cVXNetMessage& message);
    void SelectedValue(const sFamily& family, int sub, cVXNetMessage& message);
    void CurveRecord(UBYTE mix, const cVXNetMessage& message);
    void ShareSocketValue(const sFamily& family, const QByteArray& value);
    // Sends the mirrored value of `selected` for (type, channel) on `selected`.
    void InformSelected(UWORD selected, int type, UBYTE channel);
    void InformCurve(UBYTE mix, UBYTE band, cVXNetMessage* reply);
    void InformBytes(UWORD method, const QByteArray& bytes);
    bool SwitchMessage(cVXNetMessage& message);

    static UBYTE ChannelCount(int type);
    static const sFamily* FindChannelFamily(UWORD method, int& type, UBYTE& index, int& sub);
    static const sFamily* FindSelectedFamily(UWORD method, int& sub);
    static UBYTE ValueWidth(const sFamily& family, int sub);
    static UWORD ChannelMethod(const sFamily& family, int type, UBYTE index, int sub);

    void Link(const char* source, UWORD sourceMethod, const char* destination, UWORD destinationMethod,
              bool bothDirections, UBYTE unlink, UBYTE sendCurrent);
    void LinkFromObject(const char* object, UWORD objectMethod, UWORD selectorMethod, bool bothDirections = true,
                        UBYTE sendCurrent = 0xFF);
    void CreateHPFAssignments(UBYTE input);
    void CreateGateAssignments(UBYTE input);
    void CreatePEQAssignments(eOstraneChannelType type, UBYTE index);
    void CreateCompressorAssignments(eOstraneChannelType type, UBYTE index);
    void CreateGEQAssignments(UBYTE mix);
    void CreateInsertAssignments(eOstraneChannelType type, UBYTE index);

    char mPrefix[64] {};
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    const cChannelSourceLookup* mChannelMapper;
    tPreAmpOption mPreAmpOptions;

    UBYTE mSelectedChannel = 0;
    eOstraneChannelType mSelectedType = OSTRANE_CHANNEL_NONE;
    bool mSelectedStereo = false;
    std::array<UBYTE, 3> mLastChannelSelect {};
    bool mProcessingControlTouched = false;
    int mLastSelectPFLPoint = 0;
    bool mSelectPFLNotAllowed = false;
    bool mPreAmpRefreshPending = false;

    UBYTE* mHeadMarker = nullptr;
    UBYTE* mPFLOnSelectDisabled = nullptr;
    UBYTE* mTailMarker = nullptr;
    std::array<UBYTE, 5> mOwnRecord {};

    std::vector<QByteArray> mMirror; // by parameter index
    std::vector<std::array<sCurve, kNumberOfGEQBands>> mCurves; // by mix
    cVXNetMessage mScratch;
};
