// The user interface's copy of every scene safe: one network object whose 1230 one-byte parameters
// each hold one flag (0 not safe, 1 safe), linked both ways to the console's "Scene safe manager",
// so that the manager's flags arrive here and every flag set here goes back to the manager. Typed
// getters and setters per kind of safe; every received flag is told to one listener (the page that
// shows them). A scene-safe page makes one, named "Scene Safes Net Object", links it, and makes it
// anew (and links it again) when the mixer configuration changes, since the FX-send and mix links
// depend on it.
//
// | kind          | numbers | types | index                      | methods         | manager offset |
// | input channel | 0-47    | 1-13  | 48 (type - 1) + channel    | 0x1000-0x126F   | +48            |
// | FX unit       | 0-7     | 0     | 624 + unit                 | 0x1270-0x1277   | +48            |
// | FX return     | 0-15    | 0-6   | 632 + 16 type + return     | 0x1278-0x12E7   | +64            |
// | FX send       | 0-7     | 0-4   | 744 + 8 type + send        | 0x12E8-0x130F   | +72            |
// | mix           | 0-19    | 1-12  | 784 + 20 (type - 1) + mix  | 0x1310-0x13FF   | +92            |
// | DCA           | 0-15    | 0-3   | 1024 + 16 type + DCA       | 0x1400-0x143F   | +108           |
// | other         | 0-11    | -     | 1088 + type                | 0x1440-0x144B   | +108           |
// | soft key      | 0-13    | -     | 1100 + key                 | 0x144C-0x1459   | +108           |
// | MIDI strip    | 0-31    | 0-1   | 1114 + 32 type + strip     | 0x145A-0x1499   | +140           |
// | preamp socket | 0-51    | -     | 1178 + socket              | 0x149A-0x14CD   | +140           |
//
// Type 0 of an input or a mix is the preamp safe of the socket that feeds it: stage-box analogue
// input n is socket n, surface analogue input n (0-3) socket 48 + n; any other source has none.
// Mix numbers are output-bus numbers of the mixer configuration; a stereo bus keeps its safes on
// its first number.
//
// The pump delivers the messages (listener calls on the pump, registry lock held); the setters run
// on the GUI thread and take the registry lock to inform. Numbers outside the table are refused.
#pragma once

#include "net/core/parameteraddress.h"
#include "model/scenes/scenesafeparameters.h"
#include "model/selection/channelsourcelookup.h"
#include "net/core/netobject.h"
#include "net/records/audiosource.h"
#include "net/records/mixerconfigurationsettings.h"

#include <atomic>

class cKivSurfaceHardwareDiscoveryBase;

class cSceneSafesNetObject : public cNetObject
{
public:
    enum eOtherSafeType : UBYTE {
        OTHER_PATCHBAY = 0,
        OTHER_IO_PORT = 1,
        OTHER_OUTPUT_POLARITY = 2,
        OTHER_TALKBACK_HPF = 3,
        OTHER_BANK_1_ASSIGNMENTS = 4,
        OTHER_BANK_2_ASSIGNMENTS = 5,
        OTHER_BANK_3_ASSIGNMENTS = 6,
        OTHER_CHANNEL_GANGING = 7,
        OTHER_STAGE_BOX_MONITOR_MODE = 8,
        OTHER_GLOBAL_DIRECT_OUTPUT_SOURCE = 9,
        OTHER_AUTOMATIC_MIC_MIXER = 10,
        OTHER_FX_TAP_TEMPO = 11,
    };

    static constexpr char kObjectName[] = "Scene Safes Net Object";
    static constexpr const char* kSceneSafeManagerName = sSceneSafeManagerParameters::kSceneSafeManagerName;
    static constexpr UWORD kNumberOfSafes = 1230;
    static constexpr cParameterMethod kLastLinkedParameter = MethodOf(cParameterIndex(1229));

    static constexpr int kInputs = 48, kInputTypes = 13;
    static constexpr int kFXUnits = 8;
    static constexpr int kFXReturns = 16, kFXReturnTypes = 7;
    static constexpr int kFXSends = 8, kFXSendTypes = 5;
    static constexpr int kMixes = 20, kMixTypes = 12;
    static constexpr int kDCAs = 16, kDCATypes = 4;
    static constexpr int kOtherSafes = 12;
    static constexpr int kSoftKeys = 14;
    static constexpr int kMIDIStrips = 32, kMIDIStripTypes = 2;
    static constexpr int kPreampSockets = 52;
    static constexpr int kMixPanType = 8;

    // The method of each Others flag (0x1440-0x144B): the Others follow the DCAs' flags.
    static constexpr cParameterMethod kFirstOtherSafeMethod =
        MethodOf(cParameterIndex(kInputs * kInputTypes + kFXUnits + kFXReturns * kFXReturnTypes
                                 + kFXSends * kFXSendTypes + kMixes * kMixTypes + kDCAs * kDCATypes));
    static constexpr cParameterMethod OtherSafeMethod(eOtherSafeType type) { return kFirstOtherSafeMethod + type; }

    class cListener
    {
    public:
        virtual ~cListener() = default;
        virtual void AllSafesReceived() = 0;
        virtual void InputSafeReceived(UBYTE type, UBYTE channel, bool safe) = 0;
        virtual void FXSafeReceived(UBYTE type, UBYTE unit, bool safe) = 0;
        virtual void FXReturnSafeReceived(UBYTE type, UBYTE fxReturn, bool safe) = 0;
        virtual void FXSendSafeReceived(UBYTE type, UBYTE send, bool safe) = 0;
        virtual void MixSafeReceived(UBYTE type, UBYTE mix, bool safe) = 0;
        virtual void DCASafeReceived(UBYTE type, UBYTE dca, bool safe) = 0;
        virtual void OtherSafeReceived(eOtherSafeType type, bool safe) = 0;
        virtual void SoftkeySafeReceived(UBYTE key, bool safe) = 0;
        virtual void MIDIStripSafeReceived(UBYTE type, UBYTE strip, bool safe) = 0;
        virtual void PreampSafeReceived(UBYTE socket, bool safe) = 0;
    };

    // `listener` is told of every received flag (not owned, never null); `sources` gives the
    // sources of inputs and mixes (not owned; none: no preamp safes of inputs and mixes);
    // `surface` gives the number of soft keys (not owned; none: no soft keys are linked).
    cSceneSafesNetObject(const char* name, cListener* listener, const cChannelSourceLookup* sources,
                         const cKivSurfaceHardwareDiscoveryBase* surface = nullptr);
    ~cSceneSafesNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Queues the links to (or, with `unlink`, from) the scene-safe manager at `path`, in parameter
    // order, the manager's present values sent at once; the listener hears AllSafesReceived once
    // the last of them (preamp socket 51) has arrived.
    void LinkToSceneSafeManager(const char* path, bool unlink);

    bool GetInputSafe(UBYTE type, UBYTE channel) const;
    bool GetMixSafe(UBYTE type, UBYTE mix) const;
    bool GetFXSafe(UBYTE type, UBYTE unit) const;
    bool GetFXReturnSafe(UBYTE type, UBYTE fxReturn) const;
    bool GetFXSendSafe(UBYTE type, UBYTE send) const;
    bool GetDCASafe(UBYTE type, UBYTE dca) const;
    bool GetOtherSafe(eOtherSafeType type) const;
    bool GetSoftkeySafe(UBYTE key) const;
    bool GetMIDIStripSafe(UBYTE type, UBYTE strip) const;
    bool GetPreampSafe(UBYTE socket) const;

    void SetInputSafe(UBYTE type, UBYTE channel, bool safe);
    void SetMixSafe(UBYTE type, UBYTE mix, bool safe);
    void SetFXSafe(UBYTE type, UBYTE unit, bool safe);
    void SetFXReturnSafe(UBYTE type, UBYTE fxReturn, bool safe);
    void SetFXSendSafe(UBYTE type, UBYTE send, bool safe);
    void SetDCASafe(UBYTE type, UBYTE dca, bool safe);
    void SetOtherSafe(eOtherSafeType type, bool safe);
    void SetSoftkeySafe(UBYTE key, bool safe);
    void SetMIDIStripSafe(UBYTE type, UBYTE strip, bool safe);
    void SetPreampSafe(UBYTE socket, bool safe);

    bool HaveAllSafesArrived() const { return mAllSafesReceived.load(); }

private:
    // The parameter index of a flag; -1 when the address is outside the table.
    static int InputIndex(UBYTE type, UBYTE channel);
    static int MixIndex(UBYTE type, UBYTE mix);
    static int FXIndex(UBYTE type, UBYTE unit);
    static int FXReturnIndex(UBYTE type, UBYTE fxReturn);
    static int FXSendIndex(UBYTE type, UBYTE send);
    static int DCAIndex(UBYTE type, UBYTE dca);
    static int OtherIndex(int type);
    static int SoftkeyIndex(UBYTE key);
    static int MIDIStripIndex(UBYTE type, UBYTE strip);
    static int PreampIndex(UBYTE socket);

    // The socket whose preamp safe belongs to the source; -1 when none.
    static int PreampSocketOf(const sAudioSource& source);
    sMixerConfigurationSettings MixerConfiguration() const;
    // Whether the bus is the second of a stereo pair (its safes live on the first).
    static bool IsSecondHalfOfPair(const sMixerConfigurationSettings& configuration, UBYTE mix);
    // Whether "Pan" cannot be a safe of that bus.
    static bool HasNoPanSafe(const sMixerConfigurationSettings& configuration, UBYTE mix);
    bool Get(int index) const;
    void Set(int index, bool safe);
    void SetSafeAndInform(cParameterMethod method, UBYTE value);
    void TellListener(int index, bool safe);

    cListener* mListener;
    const cChannelSourceLookup* mSources;
    const cKivSurfaceHardwareDiscoveryBase* mSurface;
    std::atomic<UBYTE> mSafes[kNumberOfSafes] {};
    std::atomic<bool> mAllSafesReceived { false };
    std::atomic<UWORD> mLastLinkedParameter { 0 };
    cVXNetMessage mSafeMessage;
};
