// Scene safes and recall filters: one network object class serves both. An instance holds a
// complete set of flag records (safeflags.h) in battery-backed memory, exposes every flag as a
// one-byte parameter, loads and saves the set as a safes status block, and pushes each change to
// the audio core device manager and the surface (sceneenvironment.h), as scene safes or as recall
// filters depending on its mode:
//
//   "Scene safe manager"                   scene-safe mode: the console's scene safes
//   "Recall Filter manager"                recall-filter mode: the filter of the scene recalled
//   "Scenes Page Recall Filter manager"    neither mode, ticked: the filter the scenes page edits;
//                                          its edits are committed through the patch manager
//   "TemporaryDefaultRecallFilterManager"  neither mode: only writes DefaultSceneFilter.def
//
// Parameters (method 0x1000 + index, one UBYTE 0 or 1; an all-items parameter reads 1 only when
// every item of its record is set; the blocks are named in model/scenes/scenesafeparameters.h):
//   0-47 input N all, then 48 each: trim, HPF, insert, PEQ, dynamics, level, mute, pan, routing,
//   delay, direct out, DCA, name/colour (48-671); 672-679 FX unit N; 680-695 FX return half N
//   all, then 16 each: PEQ, level, mute, pan, routing, DCA, name/colour (696-807); 808-815 FX
//   send N all, then 8 each: level, mute, routing, DCA, name/colour (816-855); 856-875 mix bus N
//   all, then 20 each in record order (876-1115); 1116-1131 DCA N all, then 16 each: assigns,
//   level, mute, name/colour (1132-1195); 1196-1207 general byte; 1208-1221 soft key;
//   1222-1253 MIDI strip N all, then 32 each: strip, name/colour (1254-1317); 1318-1369 preamp;
//   1370 clear every flag (value ignored).
// Methods: 10 loads a status block, 11 answers the status block (1,240 bytes).
//
// SRAM: 1,234 bytes per instance, allocated at construction in this order: validity word 5058,
// inputs, FX units, FX returns, FX sends, mix buses, DCAs, general, soft keys, preamps, MIDI
// strips, validity word 4846 (native byte order). Either word wrong: every flag is cleared and
// both words written.
//
// Pairs: input N is the first of a linked pair when N is even and pair N/2 is stereo-linked; mix
// bus N is the first of a pair when it is the left bus of a stereo pair of the configuration. A
// flag set on the first of a pair is stored in the partner's record too; only the first record
// is pushed.
//
// Message pump only, except ReadFromFile (any thread: it posts the block to itself under the
// registry lock) and the default-file write during engine construction.
#pragma once

#include "model/scenes/safeflags.h"
#include "model/scenes/safesstatusblock.h"
#include "model/scenes/scenesafeparameters.h"
#include "net/core/netobject.h"

#include <memory>

class QIODevice;
class cBatteryBackedSRAMManager;
class cPatchManager;

class cSceneSafeManager : public cNetObject, public sSceneSafeManagerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 1371;
    static constexpr UWORD kFirstValidityWord = 5058;
    static constexpr UWORD kSecondValidityWord = 4846;
    static constexpr std::size_t kSRAMSize = 1234;
    // The largest block ReadFromFile takes (one message).
    static constexpr std::size_t kMaxFileSize = 15000;

    // `sram` may be null: the flags then live in memory of the object's own.
    cSceneSafeManager(const char* name, cBatteryBackedSRAMManager* sram, UBYTE sceneSafeMode, UBYTE recallFilterMode,
                      bool inTickList);
    ~cSceneSafeManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    bool IsSceneSafeManager() const { return mIsSceneSafeManager != 0; }
    bool IsRecallFilterManager() const { return mIsRecallFilterManager != 0; }

    // A null patch manager is reported and changes nothing.
    void SetPatchManager(cPatchManager* patchManager);
    cPatchManager* GetPatchManager() const { return mPatchManager; }
    // Commits the page's edits into the shown scene's filter file (through the patch manager)
    // when forced or when changes are pending.
    void CommitChanges(bool force);
    bool HasChangesPending() const { return mChangesPending; }

    // Pushes every stored flag as scene safes, whatever the mode.
    void InitialiseSafes();
    // Sets every flag of every existing channel and item and informs every parameter.
    void SetAllSafes(UBYTE value);
    // Loads a status block from an open device (at most kMaxFileSize bytes): the block is posted
    // to this object as method 10 and loaded when the pump delivers it.
    void ReadFromFile(QIODevice* device);
    // Writes the 1,240-byte status block; false when the device did not take it all.
    bool WriteToFile(QIODevice* device) const;
    // Writes the status block into `block` (kSafesStatusBlockSize bytes).
    void GetStatusBlock(UBYTE* block) const;
    // Applies a status block (method 10). False, with "Version mismatch" reported and nothing
    // changed, for an unknown version or a block too short for its version.
    bool SetStatus(const UBYTE* block, std::size_t length);

    // Clears input N (and its partner when N is the first of a linked pair).
    void ClearInputChannel(UBYTE input);
    void MixerConfigurationChanged();

    // The stored flags, for the objects that honour them (a zero record out of range).
    const sInputChannelSafeFlags& GetInputChannelFlags(UBYTE input) const;
    const sFXUnitSafeFlags& GetFXUnitFlags(UBYTE unit) const;
    const sFXReturnSafeFlags& GetFXReturnFlags(UBYTE half) const;
    const sFXSendSafeFlags& GetFXSendFlags(UBYTE send) const;
    const sMixChannelSafeFlags& GetMixChannelFlags(UBYTE bus) const;
    const sDCASafeFlags& GetDCAFlags(UBYTE dca) const;
    const sGeneralSafeFlags& GetGeneralFlags() const { return *mGeneral; }
    const sSoftKeySafeFlags& GetSoftKeyFlags() const { return *mSoftKeys; }
    UBYTE GetPreampFlag(UBYTE preamp) const { return preamp < kSafePreamps ? mPreamps[preamp] : 0; }
    const sMIDIStripSafeFlags& GetMIDIStripFlags(UBYTE strip) const;
    // The current value of a parameter index (all-items parameters: fully safe); 0 out of range.
    UBYTE GetParameterValue(UWORD index) const;

    // A set in which nothing is safe: what the mixers act on when a status must ignore safes.
    struct sUnsafedRecords
    {
        sInputMixerSafeFlags mInputs[kSafeInputs];
        sMixChannelSafeFlags mMixes[kSafeMixBuses];
        sDCASafeFlags mDCAs[kSafeDCAs];
        sFXUnitSafeFlags mFXUnits[kSafeFXUnits];
        sFXReturnSafeFlags mFXReturns[kSafeFXReturnHalves];
        sFXSendSafeFlags mFXSends[kSafeFXSends];
        sGeneralSafeFlags mGeneral;
        sSoftKeySafeFlags mSoftKeys;
        sMIDIStripSafeFlags mMIDIStrips[kSafeMIDIStrips];
    };
    const sUnsafedRecords& GetUnsafedRecords() const { return mUnsafedRecords; }

    // The record kinds that have an all-items parameter.
    enum eRecordKind : UBYTE
    {
        RECORD_INPUT = 0,
        RECORD_FX_RETURN,
        RECORD_FX_SEND,
        RECORD_MIX,
        RECORD_DCA,
        RECORD_MIDI_STRIP,
        kNumberOfRecordKinds
    };

private:
    enum ePushMode : UBYTE
    {
        PUSH_NONE = 0,
        PUSH_SCENE_SAFE,
        PUSH_RECALL_FILTER
    };

    void AllocateSRAM(cBatteryBackedSRAMManager* sram);
    void GetStatus(const cVXNetMessage& request);
    void ParameterMessage(cVXNetMessage& message);
    ePushMode Mode() const;

    UBYTE* RecordBytes(eRecordKind kind, int index) const;
    UBYTE FullySafe(eRecordKind kind, int index) const;
    bool IsFirstOfPair(eRecordKind kind, int index) const;
    cParameterMethod ParameterMethod(eRecordKind kind, int index, int item) const;

    // Setters: store (the partner's too), then push the record of `index`.
    void SetRecordItem(eRecordKind kind, int index, int item, UBYTE value);
    void SetRecordAll(eRecordKind kind, int index, UBYTE value);
    void AssignRecord(eRecordKind kind, int index, const UBYTE* bytes);
    void SetFXUnitFlag(int unit, UBYTE value);
    void SetGeneralFlag(int byte, UBYTE value);
    void SetSoftKeyFlag(int key, UBYTE value);
    void SetPreampFlag(int preamp, UBYTE value);

    void PushRecord(eRecordKind kind, int index, ePushMode mode) const;
    void PushFXUnit(int unit, ePushMode mode) const;
    void PushGeneral(int byte, ePushMode mode) const;
    void PushGeneralToAudio(ePushMode mode) const;
    void PushGeneralToSurface(ePushMode mode) const;
    void PushSoftKey(int key, ePushMode mode) const;
    void PushPreamp(int preamp, ePushMode mode) const;

    void InformParameter(cParameterMethod method, UBYTE value, bool alsoNext);
    // Every item parameter and the all-items parameter of the record.
    void InformRecord(eRecordKind kind, int index, bool alsoNext);
    void InformRecordItems(eRecordKind kind, int index, bool alsoNext);

    void ClearAll();
    void ResetMixSafes();
    void ClearInputsAndFXReturns();
    void ClearRecords(eRecordKind kind, int count);
    void ClearSingles(UWORD firstParameter, int count, void (cSceneSafeManager::*setter)(int, UBYTE));

    UBYTE mIsSceneSafeManager;
    UBYTE mIsRecallFilterManager;
    UBYTE* mFirstValidity = nullptr;
    sInputChannelSafeFlags* mInputs = nullptr;
    sFXUnitSafeFlags* mFXUnits = nullptr;
    sFXReturnSafeFlags* mFXReturns = nullptr;
    sFXSendSafeFlags* mFXSends = nullptr;
    sMixChannelSafeFlags* mMixes = nullptr;
    sDCASafeFlags* mDCAs = nullptr;
    sGeneralSafeFlags* mGeneral = nullptr;
    sSoftKeySafeFlags* mSoftKeys = nullptr;
    UBYTE* mPreamps = nullptr;
    sMIDIStripSafeFlags* mMIDIStrips = nullptr;
    UBYTE* mSecondValidity = nullptr;
    std::unique_ptr<UBYTE[]> mOwnState;

    cPatchManager* mPatchManager = nullptr;
    bool mChangesPending = false;
    sUnsafedRecords mUnsafedRecords;
    cVXNetMessage mParameterMessage;
    cVXNetMessage mStatusMessage;
};
