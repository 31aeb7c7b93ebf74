// The pages' view of one channel. A channel object stands for a fixed slot of the mixer (input
// slot 7, mix bus slot 3, ...); what the slot carries at any time (a mono group, one side of a
// stereo aux, nothing) follows from the local unit's current mixer and input configurations and
// is worked out again by UpdateConfiguration whenever they change.
//
// It gives the slot's channel strip key, its stereo state and partner, the user name, colour and
// number text (through the UI name and colour manager, following the key), the mixer object and
// mute parameter that carry it, its meter points, the names of its processing objects, and its
// routing points: the channel claims the send and receive points of its strip, patches its own
// input and insert through task lists run by the point manager, keeps the right side of a stereo
// input or mix following the left side, and turns the point manager's change reports into Qt
// signals.
//
// | slot type      | slots | mixer object (unit prefix + name)          | key                         |
// | SLOT_INPUT     | 48    | "Input Mixer"                              | {1, slot}                   |
// | SLOT_MIX       | 20    | "Mix Mixer"                                | the bus's mix, or {0, 0}    |
// | SLOT_FX_SEND   | 16    | "FX Send Mixer %02d" (slot / 4 + 1)        | {6, c} / {7, c - mono}      |
// | SLOT_FX_RETURN | 16    | "FX Return Mixer %02d" (slot / 4 + 1)      | {12, slot / 2}              |
// | SLOT_DCA       | 16    | "DCA Levels and Mutes"                     | {13, slot}                  |
// | SLOT_MONITOR   | 2     | "Monitor Mixer"                            | {14, 0} wedge, {15, 0} IEM  |
// | SLOT_MIDI      | 32    | none                                       | {16, slot}                  |
// (FX sends: c = slot / 2; a mono FX send holds only the even slot of its pair.)
//
// Stereo pairs are slots 2k and 2k + 1 of inputs, FX sends and FX returns, the even slot being
// the left side. Mix slots pair by their buses: the left side is the first bus of the stereo mix,
// which also holds for a stereo mix that starts on an odd bus (an odd count of mono buses before
// it); the channel manager pairs them.
//
// Threads: the channel manager configures channels on the thread of the UI manager holder's
// configuration handlers (the message pump) while pages read them on the GUI thread: the key,
// the stereo state, the bus number and the partner are atomic, the cached intermediate names are
// guarded. The point-manager callbacks (RecievePointsChanged, SendPointsChanged, RepatchPoints)
// run on the thread of the transaction; the signals are emitted there.
#pragma once

#include "console/managers/colourchangelistener.h"
#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpointparent.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/namechangelistener.h"
#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"
#include "net/records/lcdbacklightcolours.h"
#include "net/records/metertype.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>

class cAudioRecievePoint;
class cAudioSendPoint;
class cUINameColourManager;

enum eChannelSlotType : int
{
    SLOT_INPUT = 0,
    SLOT_MIX = 1,
    SLOT_FX_SEND = 2,
    SLOT_FX_RETURN = 3,
    SLOT_DCA = 4,
    SLOT_MONITOR = 5,
    SLOT_MIDI = 6,
};

// The points a channel's insert is patched to (SetInserts).
struct sChannelInsertTargetAndSourcePoints
{
    cAudioRecievePoint* mLeftInsertSendTarget = nullptr;
    cAudioRecievePoint* mRightInsertSendTarget = nullptr;
    cAudioSendPoint* mLeftInsertReturnSource = nullptr;
    cAudioSendPoint* mRightInsertReturnSource = nullptr;
};

class cChannel : public QObject,
                 public cAudioRecievePointParent,
                 public cAudioSendPointParent,
                 public cNameChangeListener,
                 public cColourChangeListener
{
    Q_OBJECT
public:
    using sASRPMTask = cAudioSendRecievePointManager::sASRPMTask;

    static constexpr int kMixerNameSize = 128;
    static constexpr int kIntermediateNameSize = 64;

    // Configures itself at once from the current configurations (no name or colour signal).
    // `names` gives names and colours; without it names are empty and colours off.
    cChannel(eChannelSlotType slotType, UBYTE slotIndex, cAudioSendRecievePointManager* manager,
             cUINameColourManager* names);
    ~cChannel() override;

    // Configuration -------------------------------------------------------------------------
    // Works out the key, bus number and stereo state from the current configurations, claims the
    // points of the strip again and emits the change signals (with `initial` no name or colour
    // signal).
    void UpdateConfiguration(bool initial);
    void SetStereoPartner(cChannel* partner) { mStereoPartner.store(partner); }
    // The partner while the channel is stereo, else null.
    cChannel* GetStereoPartner() const { return mStereo.load() ? mStereoPartner.load() : nullptr; }

    eChannelSlotType GetSlotType() const { return mSlotType; }
    UBYTE GetSlotIndex() const { return mSlotIndex; }
    cAudioSendRecievePointManager* GetPointManager() const { return mPointManager; }
    sChannelStripKey GetChannelStripKey() const { return mChannelStripKey.load(); }
    eChannelStripType GetChannelStripType() const { return GetChannelStripKey().mStripType; }
    UBYTE GetChannelStripNumber() const { return GetChannelStripKey().mStripNumber; }
    bool IsStereo() const { return mStereo.load(); }
    bool IsFirstOfPair() const { return mFirstOfPair.load(); }
    // The send bus of a group, aux, FX send or main channel; 0 for every other channel.
    UBYTE GetBusNumber() const { return mBusNumber.load(); }
    // The slot index of a mix slot, 255 for other slots.
    UBYTE GetMixNumber() const { return mMixNumber; }
    const char* GetMixerName() const { return mMixerName; }

    // Names and colour of the key --------------------------------------------------------------
    QString GetName() const;
    void SetName(const QString& name);
    void ResetName();
    eLCDBacklightColours GetLCDBacklightColour() const;
    QColor GetColour() const;
    void SetLCDBacklightColour(eLCDBacklightColours colour);
    // "5/6" for both inputs of a linked pair (translated "%1/%2"), else the number + 1.
    QString GetNumberString() const;
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    // "Input" ("St Input" when linked), "Mono Group", ...; null with a report for type 0.
    const char* GetChannelTypeName() const;
    // "Ip" ("St Ip"), "Grp", ...; "" for type 0.
    const char* GetChannelTypeShortName() const;
    static const char* GetChannelTypeName(eChannelStripType type, bool stereo);
    // Groups, auxes, mains and matrices: the strip types the mix slots carry.
    static constexpr bool IsMixStripType(eChannelStripType type)
    {
        return (type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_AUX)
            || (type >= STRIP_MAIN_MC && type <= STRIP_STEREO_MATRIX);
    }
    static const char* GetChannelTypeShortName(eChannelStripType type, bool stereo);

    // The method of the mute parameter on the mixer object; 0 with a report where there is none.
    UWORD GetMuteParam() const;

    // Meter points ({0, 0}, reported, where the strip type has none) --------------------------
    sMeterPoint GetPAFLMeterPoint() const;
    sMeterPoint GetFXReturnPreFadePostEQMeterPoint() const;
    sMeterPoint GetFXReturnPreFadePreEQMeterPoint() const;
    sMeterPoint GetFXSendMeterPoint() const;
    sMeterPoint GetMixPostInsertMeterPoint() const;
    sMeterPoint GetMixPostFaderMuteMeterPoint() const;
    sMeterPoint GetPostMixMatrixMeterPoint() const;
    sMeterPoint GetCompGRMeterPoint() const;
    sMeterPoint GetGateGRMeterPoint() const;
    sMeterPoint GetPostCompSCMeterPoint() const;
    sMeterPoint GetPostGateSCMeterPoint() const;
    sMeterPoint GetPostDelayMeterPoint() const;
    sMeterPoint GetPostCompMeterPoint() const;
    sMeterPoint GetPostGEQMeterPoint() const;
    sMeterPoint GetPostPEQMeterPoint() const;
    sMeterPoint GetPostDigitalAttenMeterPoint() const;
    sMeterPoint GetMainMeterPoint() const;

    // Processing object names (unit prefix + name; empty with a report where the strip type has
    // no such object) --------------------------------------------------------------------------
    QString GetGateAudioObjectName() const;
    QString GetHPFAudioObjectName() const;
    QString GetGateSCFAudioObjectName() const;
    QString GetPEQAudioObjectName() const;
    QString GetGEQAudioObjectName() const;
    QString GetDelayAudioObjectName() const;
    QString GetCompSCFAudioObjectName() const;
    QString GetCompAudioObjectName() const;
    QString GetDigitalAttenuatorName() const;
    // Without prefix, owned by the channel (valid for its life); null with a report for slots
    // other than input (and mix for the compressor).
    const char* GetGateIntermediateName();
    const char* GetCompIntermediateName();

    // Routing points ---------------------------------------------------------------------------
    void ClaimAudioParentage();
    void ReleaseAudioParentage();
    // Never null: a missing point is reported and answered with the no-target / no-source point.
    cAudioRecievePoint* GetChannelStart() const;
    cAudioRecievePoint* GetInsertReturnPoint() const;
    cAudioSendPoint* GetInsertSendPoint() const;
    cAudioSendPoint* GetInputSource() const;
    QList<sASRPMTask> CreateSetInputTask(cAudioSendPoint* source) const;
    QList<sASRPMTask> CreateSetInsertReturnSourceTask(cAudioSendPoint* source) const;
    QList<sASRPMTask> CreateSetInsertSendTargetTask(cAudioRecievePoint* target) const;
    // Patches the channel's input (and, when stereo, the partner's with `right`).
    void SetInputSources(cAudioSendPoint* left, cAudioSendPoint* right);
    // Patches the insert of the channel (and partner). An FX unit is inserted in one place only:
    // the inserts it fed before are unpatched, and a mono channel feeds both of its inputs.
    void SetInserts(sChannelInsertTargetAndSourcePoints points);
    // The tasks that make the right side of a stereo input or mix follow the left (0 to 2).
    QList<sASRPMTask> CreateStereoLinkTasks() const;

    void RecievePointsChanged() override;
    void SendPointsChanged() override;
    void RepatchPoints() override;

    // The key, the user name and the points, one report a line.
    void PrintSendRecievePoints() const;

signals:
    void ChannelNameChanged(QString name, cChannel* channel);
    void ChannelColourChanged(eLCDBacklightColours colour, QColor qcolour, cChannel* channel);
    void ChannelNumberStringChanged(QString number);
    void RecievePointUpdated(cChannel* channel);
    void SendPointUpdated(cChannel* channel);
    void ChannelStartRecievePointUpdated(cChannel* channel);
    void InsertReturnRecievePointUpdated(cChannel* channel);
    void InsertSendPointUpdated(cChannel* channel);

private:
    void CreateMixerName();
    sMeterPoint ReportNoMeter(const char* kind) const;
    sMeterPoint MeterOfInputOrMix(const char* kind, eMeterType inputType, eMeterType mixType) const;
    QString PrefixedName(const char* name) const;
    // The name of the format for the strip type: `input` (input number), `mix` (type text, number,
    // side) or `fxReturn` (number, side); a null format, or another strip type, reports `report`.
    QString FormatObjectName(const char* input, const char* mix, const char* fxReturn, const char* report) const;
    // The stereo side word of a mix or main channel: "" (mono), "Left" or "Right".
    const char* SideText() const;
    QList<sASRPMTask> CreateStereoLinkTasksAsLeft() const;
    cAudioRecievePoint* FirstRecievePoint(bool (*isOfGroup)(eAudioTargetType)) const;
    cAudioSendPoint* PatchedSendPoint(cAudioSendPoint* current, eAudioSourceType type, UBYTE number) const;

    const eChannelSlotType mSlotType;
    const UBYTE mSlotIndex;
    cAudioSendRecievePointManager* const mPointManager;
    cUINameColourManager* const mNames;
    std::atomic<sChannelStripKey> mChannelStripKey { sChannelStripKey {} };
    std::atomic<bool> mStereo { false };
    std::atomic<bool> mFirstOfPair { true };
    std::atomic<UBYTE> mBusNumber { 0 };
    const UBYTE mMixNumber;
    std::atomic<cChannel*> mStereoPartner { nullptr };
    // Guards the two cached names below.
    mutable QMutex mIntermediateNameLock;
    bool mGateIntermediateNameSet = false;
    bool mCompIntermediateNameSet = false;
    char mGateIntermediateName[kIntermediateNameSize] = {};
    char mCompIntermediateName[kIntermediateNameSize] = {};
    char mMixerName[kMixerNameSize] = {};
};
