// "Metering Repeater": the one network object from which every meter of the user interface takes
// its level. While a unit is connected, the unit's "Metering Sources" sends eleven frames of levels
// (big-endian signed 16-bit, 1/256 dB) on parameters 0x1000 to 0x100A; the repeater sends each
// level on to the subscribers of its metering point (cMeteringUtility), copies the selected
// channel's levels onto fifteen mirror points, keeps the signal indicators with their hold time,
// and keeps a history of the gain-reduction points for the histogram display.
//
// The parameters (named in net/records/meteringrepeaterparameters.h):
// | parameters        | use                                                                  |
// | 0x1000 - 0x100A   | source frames: 96, 96, 96, 96, 96, 88, 80, 80, 56, 80 levels; 254   |
// |                   | bytes of banded levels on 0x100A                                     |
// | 0x100D - 0x13ED   | metering points (3-byte level: level, state byte 0; 2 bytes for the  |
// |                   | points of types 41 to 51 and the bands)                              |
// | 0x136D, 0x13AC    | banded summary (31 band maxima and the loudest band), loudest band   |
// | 0x13EE - 0x13FC   | mirrors of the selected channel                                      |
// | 0x13FD            | the selected channel (from "Bank Switcher Manager" 0x1005)           |
// | 0x13FE - 0x1457   | 90 signal indicators: inputs 0-47, mixes 0-19, selected A-F, FX send |
// |                   | 0-7, FX return 0-7 (one byte, on or off, sent only on change)        |
// | 0x1458, 0x1459    | end of a banded frame                                                |
//
// An indicator lights when a level reaches -767 (about -3 dB) and goes out after ten banded
// frames without one. A frame that arrives while more than 1,000 messages wait in the router's
// buffer is dropped whole and counted, so that a backed-up pump never falls further behind.
//
// Everything runs on the message pump (metering arrives over UDP at 25 frames a second); the
// history rings are written there under a small lock and copied out by the GUI thread.
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/meteringrepeaterparameters.h"

#include <QMutex>
#include <array>
#include <atomic>
#include <vector>

class cOstraneMeteringRepeater : public cNetObject, public sMeteringRepeaterParameters
{
public:
    static constexpr auto& kMeteringSourcesName = sAudioCoreObjectNames::kMeteringSources;
    static constexpr UWORD kNumberOfParameters = 1114;

    static constexpr UWORD kBandedFrameLength = 254;

    // Frames are dropped while more messages than this wait in the router's buffer.
    static constexpr UWORD kMaxBufferedMessages = 1000;
    // A level at or above this lights an indicator; an indicator stays lit for this many passes.
    static constexpr GAIN kIndicatorThreshold = -767;
    static constexpr UBYTE kIndicatorHold = 10;
    static constexpr GAIN kResetLevel = static_cast<GAIN>(0xA000);
    static constexpr GAIN kLowestLevel = -32767;


    // The history of one gain-reduction point: the newest `mCount` of up to 300 levels, from
    // `mFirst` to `mLast` (wrapping). Empty: first 1, last 0, count 0.
    struct sMeteringHistory
    {
        static constexpr UWORD kCapacity = 300;
        std::array<GAIN, kCapacity> mValues {};
        UWORD mFirst = 1;
        UWORD mLast = 0;
        UWORD mCount = 0;

        void Push(GAIN value);
        // The held levels, oldest first.
        std::vector<GAIN> Values() const;
    };
    static constexpr UWORD kNumberOfHistories = 116;

    explicit cOstraneMeteringRepeater(const char* name = kObjectName);
    ~cOstraneMeteringRepeater() override;

    // Queues the eleven links from "<prefix>Metering Sources" 0x1000 + i to this object's 0x1000 + i
    // (one way, no current value; `unlink` undoes them; over UDP when asked). A unit or build
    // without that object gives the links up with one report.
    void LinkToMeteringSources(const char* prefix, UBYTE unlink, bool overUDP);

    // The history ring of a gain-reduction point: input gate (type 9) 0-47, input compressor
    // (type 10) 48-95, mix compressor (type 22) 96-115. Another point is reported and gives 0.
    static UWORD GetMeteringCacheIndex(UWORD point);
    // A copy of that ring, taken under the history lock (any thread).
    sMeteringHistory GetMeteringCache(UWORD point) const;

    ULONG GetDroppedFrameCount() const { return mDroppedFrames.load(); }
    // Whether the indicator at that offset (0 to 89) is lit.
    bool IsIndicatorOn(UWORD indicator) const;

    void EntrypointMessage(cVXNetMessage& message) override;
    // A new subscriber of an indicator gets its state at once.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

private:
    struct sIndicator
    {
        UBYTE mCountdown = 0;
        bool mSendPending = false;
    };
    // What one frame method carries.
    struct sFrameLayout
    {
        UWORD mValues;
        UWORD mFirstPoint; // 0: the values have no points of their own
    };

    void HandleFrame(const cVXNetMessage& message, UWORD frame);
    void HandleLevels(const cVXNetMessage& message, UWORD frame);
    void HandleBandedFrame(const cVXNetMessage& message);
    void HandleSelection(const cVXNetMessage& message);
    // A mirrored channel's level at position `i`: the first side of the pair (the only side of a
    // mono channel) at `first` goes to `firstPoint`; in a stereo pair it is kept in `kept` and the
    // second side goes to `secondPoint`, feeding `indicator` with the louder side; a mono channel
    // feeds it at once.
    void MirrorPair(int i, int first, GAIN v, cParameterMethod firstPoint, cParameterMethod secondPoint, GAIN& kept,
                    UWORD indicator);
    // The post-fader mirrors (left, right and the louder side) and indicator C.
    void MirrorPostFader(int i, int first, GAIN v);
    void MirrorInputLevel(UWORD frame, int i, GAIN v, GAIN& left, GAIN& right);
    void MirrorMixLevel(UWORD frame, int i, GAIN v, GAIN& left);
    void FeedEffectIndicators(int i, GAIN v);
    void IndicatorPass();
    void PassIndicator(UWORD indicator);

    void Trigger(UWORD indicator);
    void TriggerAt(UWORD indicator, GAIN v)
    {
        if (v >= kIndicatorThreshold)
            Trigger(indicator);
    }
    void SendLevel(cParameterMethod method, GAIN level, UBYTE state = 0);
    void SendShortLevel(cParameterMethod method, GAIN level);
    // Meter levels and frame marks are live: each is told as it comes.
    void SendByte(cParameterMethod method, UBYTE value);
    // An indicator is a value (answered to a new subscriber), told by the bus's rule.
    void TellIndicator(UWORD indicator, bool on);

    static const sFrameLayout kFrameLayouts[kNumberOfFrames - 1];

    std::atomic<ULONG> mDroppedFrames { 0 };
    std::array<bool, kNumberOfFrames> mShortFrameReported {};
    UBYTE mSelectedIndex = 0;
    bool mInputSelected = false;
    bool mMixSelected = false;
    bool mEffectReturnSelected = false;
    bool mStereo = false;
    // Whether a selection has come since the start (the first one always resets the mirrors).
    bool mSelectionKnown = false;
    GAIN mRememberedLevel = kResetLevel;
    std::array<sIndicator, kNumberOfIndicators> mIndicators {};

    mutable QMutex mHistoryLock; // guards mHistories
    std::array<sMeteringHistory, kNumberOfHistories> mHistories {};

    cVXNetMessage mLevelMessage;
    cVXNetMessage mSummaryMessage;
};
