// "Channel Selector": one set of processing controls for whichever channel is selected. It mirrors
// the processing values of the 48 inputs, the 8 FX returns and the 20 mix channels in channel-side
// parameters, each linked with the matching parameter of that channel's processing object, and
// offers one selected parameter per value, to which the surface's processing section and the
// processing pages link once. A value from a channel is stored in the mirror and, when that channel
// is selected, passed on the selected parameter; a value on a selected parameter is stored for the
// selected channel and sent on that channel's channel-side parameter to the processing object.
// Both sides check a written value against the range of what it stands for (flags 0 or 1, the
// preamp, trim, gate and compressor ranges) before it is kept or passed on.
// Selecting another channel changes no link: the new channel's mirrored values are sent on the
// selected parameters. The select switches of the processing section become select-PFL requests
// for the monitor manager (0x205B); one flag (PFL on select disabled) is kept in battery-backed
// memory.
//
// Parameters are methods 0x1000-0x20FC. Channel-side families are base + channel index (the tables
// in channelselector.cpp); the selected parameters 0x1FF4-0x205C are named in
// model/selection/channelselectorparameters.h.
//
// The channel sources come through a cChannelSourceLookup (the channel mapper) and the preamp
// options through a function the engine installs. Message pump only.
#pragma once

#include "model/selection/channelselectorparameters.h"
#include "model/selection/channelsourcelookup.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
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

class cChannelSelector : public cNetObject, public sChannelSelectorParameters
{
public:
    static constexpr cParameterMethod kFirstMethod = MethodOf(cParameterIndex(0));
    static constexpr UWORD kNumberOfParameters = kLastMethod - kFirstMethod + 1; // 4,349
    static constexpr UBYTE kNumberOfInputs = 48;
    static constexpr UBYTE kNumberOfFXReturns = 8;
    static constexpr UBYTE kNumberOfMixes = 20;
    static constexpr UBYTE kNumberOfGEQBands = 28;
    static constexpr UWORD kCurveRecordSize = 21;
    static constexpr UWORD kHeadMarker = 0x4342;
    static constexpr UWORD kTailMarker = 0x4345;

    // The families of mirrored values: for each, its channel-side base per channel type (0: none)
    // and the selected parameter of its first value (the dispatch, held against the declared
    // parameters by the tests).
    struct sFamilyExtent
    {
        UWORD mBase[3];
        UWORD mSelected;
        UBYTE mValues;
    };
    static std::vector<sFamilyExtent> FamilyExtents();

    using tPreAmpOption = std::function<UBYTE(UBYTE input)>;

    cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixerConfiguration,
                     const sInputConfigurationSettings& inputConfiguration, const cChannelSourceLookup* channelMapper,
                     tPreAmpOption preAmpOptions, cBatteryBackedSRAMManager* sram);
    ~cChannelSelector() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Links (made by the constructor; the configuration and source changes remake some of them).
    // The links to the mix channels' objects are queued in this linking group: a new mixer
    // configuration drops those still queued, since their objects may not be built again.
    static constexpr UWORD kMixLinkGroup = 0x4103;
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

    void ChannelValue(const sFamily& family, int type, UBYTE index, int sub, cVXNetMessage& message);
    void SelectedValue(const sFamily& family, int sub, cVXNetMessage& message);
    void CurveRecord(UBYTE mix, const cVXNetMessage& message);
    void ShareSocketValue(const sFamily& family, const QByteArray& value);
    // Sends the mirrored value of `selected` for (type, channel) on `selected`.
    void InformSelected(cParameterMethod selected, int type, UBYTE channel);
    void InformCurve(UBYTE mix, UBYTE band, cVXNetMessage* reply);
    // Events, requests and the selection passed on: told each time.
    void InformBytes(UWORD method, const QByteArray& bytes);
    // A value of the selected channel (cNetObject::InformValue): an unchanged one tells nobody.
    void InformSelectedValue(cParameterMethod method, const QByteArray& bytes);
    bool SwitchMessage(cVXNetMessage& message);
    // What selected parameter `method` holds for the channel selected, as a new subscriber is
    // answered; false when the selection has no such value.
    bool SelectedAnswer(cParameterMethod method, QByteArray& bytes) const;

    static UBYTE ChannelCount(int type);
    static const sFamily* FindChannelFamily(UWORD method, int& type, UBYTE& index, int& sub);
    static const sFamily* FindSelectedFamily(UWORD method, int& sub);
    static UBYTE ValueWidth(const sFamily& family, int sub);
    static UWORD ChannelMethod(const sFamily& family, int type, UBYTE index, int sub);

    void Link(const char* source, cParameterMethod sourceMethod, const char* destination,
              cParameterMethod destinationMethod, bool bothDirections, UBYTE unlink, UBYTE sendCurrent);
    void LinkFromObject(const char* object, cParameterMethod objectMethod, cParameterMethod selectorMethod,
                        bool bothDirections = true, UBYTE sendCurrent = 0xFF);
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
