/*
 * Keeps a persistent set of per-channel and per-function flag bytes for scene recall and exposes
 * each flag as a numbered network parameter. A parameter message is mapped by FindParameter to a
 * place in storage, written there by a setter, pushed to the audio or surface consumer, and then
 * told to subscribers. Mode() decides whether a push is a scene-safe or a recall-filter change, or
 * is not made. Whole sets travel as a status block, which is the form used for messages and files
 * alike. Message-driven changes set mChangesPending, and a later tick hands them to the patch
 * manager, which must have been set by then.
 */
#include "model/scenes/scenesafemanager.h"

#include "model/scenes/patchmanager.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafeaudioconsumer.h"
#include "model/scenes/scenesafesurfaceconsumer.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"

#include <QIODevice>
#include <cstring>

namespace {

// Parameters of a kind are numbered in runs of mCount, one parameter per record: first the
// all-items run, then one run per item. FindParameter and ParameterMethod both rely on this
// numbering and must change together.
struct sKindLayout
{
    UWORD mFirstParameter;
    UBYTE mCount;
    // Only the first mItems entries of mItemBytes are meaningful; shorter lists are padded with 0
    // by the initialiser. Parameter order and record order differ for some kinds: item 0 of an
    // input is record byte 6, and item 5 is byte 0.
    UBYTE mItems;
    // Record byte of each item parameter, in parameter order.
    UBYTE mItemBytes[13];
    // Number of bytes FullySafe tests. It must match the record's size, or that test would miss
    // flags or read into the next record.
    UBYTE mRecordSize;
};

// Indexed by cSceneSafeManager::eRecordKind.
constexpr sKindLayout kKindLayouts[cSceneSafeManager::kNumberOfRecordKinds] = {
    { cSceneSafeManager::kInputParameters, kSafeInputs, 13, { 6, 7, 8, 9, 10, 0, 1, 2, 3, 11, 12, 4, 5 }, 13 },
    { cSceneSafeManager::kFXReturnParameters, kSafeFXReturnHalves, 7, { 6, 0, 1, 2, 3, 4, 5 }, 7 },
    { cSceneSafeManager::kFXSendParameters, kSafeFXSends, 5, { 0, 1, 2, 3, 4 }, 5 },
    { cSceneSafeManager::kMixParameters, kSafeMixBuses, 12, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, 12 },
    { cSceneSafeManager::kDCAParameters, kSafeDCAs, 4, { 0, 1, 2, 3 }, 4 },
    { cSceneSafeManager::kMIDIStripParameters, kSafeMIDIStrips, 2, { 0, 1 }, 2 },
};

// One past the last parameter of a kind. The + 1 counts the all-items run, so a kind with 4 items
// and, say, 8 records spans 8 * 5 = 40 parameters.
constexpr int LayoutEnd(const sKindLayout& layout)
{
    return layout.mFirstParameter + layout.mCount * (layout.mItems + 1);
}

// What a parameter index addresses.
struct sParameterPlace
{
    // NONE marks an index that belongs to no range, and handlers ignore it. RECORD is the one type
    // for which mKind and mItem carry meaning.
    enum eType : UBYTE
    {
        NONE = 0,
        RECORD,
        FX_UNIT,
        GENERAL,
        SOFT_KEY,
        PREAMP,
        CLEAR
    };
    eType mType = NONE;
    cSceneSafeManager::eRecordKind mKind = cSceneSafeManager::RECORD_INPUT;
    int mIndex = 0;
    int mItem = -1; // -1: the all-items parameter
};

// Searches the record kinds first, then the simple ranges, and returns a NONE place when nothing
// matches. The ranges must not overlap, since the first match wins.
sParameterPlace FindParameter(int parameter)
{
    sParameterPlace place;
    for (int k = 0; k < cSceneSafeManager::kNumberOfRecordKinds; ++k) {
        const sKindLayout& layout = kKindLayouts[k];
        if (parameter >= layout.mFirstParameter && parameter < LayoutEnd(layout)) {
            // Splits the offset into record and run. With 8 records, offset 19 gives index 19 % 8
            // = 3 and item 19 / 8 - 1 = 1, while offset 3 gives index 3 and item -1, the all-items
            // parameter.
            const int relative = parameter - layout.mFirstParameter;
            place.mType = sParameterPlace::RECORD;
            place.mKind = static_cast<cSceneSafeManager::eRecordKind>(k);
            place.mIndex = relative % layout.mCount;
            place.mItem = relative / layout.mCount - 1;
            return place;
        }
    }
    // A range with one parameter per flag, so the offset from mFirst is the flag's index and no
    // run arithmetic is needed.
    struct sSingle
    {
        int mFirst;
        int mCount;
        sParameterPlace::eType mType;
    };
    constexpr sSingle singles[] = {
        { cSceneSafeManager::kFXUnitParameters, kSafeFXUnits, sParameterPlace::FX_UNIT },
        { cSceneSafeManager::kGeneralParameters, kSafeGeneralFlags, sParameterPlace::GENERAL },
        { cSceneSafeManager::kSoftKeyParameters, kSafeSoftKeys, sParameterPlace::SOFT_KEY },
        { cSceneSafeManager::kPreampParameters, kSafePreamps, sParameterPlace::PREAMP },
        { cSceneSafeManager::kClearParameter, 1, sParameterPlace::CLEAR },
    };
    for (const sSingle& single : singles) {
        if (parameter >= single.mFirst && parameter < single.mFirst + single.mCount) {
            place.mType = single.mType;
            place.mIndex = parameter - single.mFirst;
            return place;
        }
    }
    return place;
}

// Copies through memcpy because the bytes need not be aligned for a UWORD. The word is in host
// byte order, so it only matches what WriteNativeWord stored on a machine of the same byte order.
UWORD ReadNativeWord(const UBYTE* bytes)
{
    UWORD value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void WriteNativeWord(UBYTE* bytes, UWORD value)
{
    std::memcpy(bytes, &value, sizeof value);
}


// Works on storage that was only cast to the record type, so Clear() is what gives the records
// their first defined contents.
template <typename tRecord>
void ClearEach(tRecord* records, int count)
{
    for (int i = 0; i < count; ++i)
        records[i].Clear();
}

// A cleared record for indices out of range.
template <typename tRecord>
const tRecord& NoFlags()
{
    // One shared instance per record type. It lives until the program ends, so the references the
    // accessors return to it stay valid.
    static const tRecord none;
    return none;
}

} // namespace

// Attaches to the flag storage and keeps what is already there if both validity words match, so
// flags survive a restart when the SRAM does. The two mode arguments fix for good which kind of
// change the setters push.
cSceneSafeManager::cSceneSafeManager(const char* name, cBatteryBackedSRAMManager* sram, UBYTE sceneSafeMode,
                                     UBYTE recallFilterMode, bool inTickList)
    : cNetObject(name, kNumberOfParameters, inTickList, false)
    , mIsSceneSafeManager(sceneSafeMode)
    , mIsRecallFilterManager(recallFilterMode)
{
    // Events: the clear-every-flag command; every other parameter is a flag (a value).
    MarkParameterKinds({ { cParameterIndex(kClearParameter) } });
    // Must come before the validity check, which reads through the pointers set here.
    AllocateSRAM(sram);
    // One wrong word is enough to distrust the whole set, so damage at either end of the storage
    // leads to a full clear.
    if (ReadNativeWord(mFirstValidity) != kFirstValidityWord || ReadNativeWord(mSecondValidity) != kSecondValidityWord) {
        // Every region lies between the two words; clear them region by region (they need not be
        // contiguous when the SRAM could not serve one of them).
        ClearEach(mInputs, kSafeInputs);
        ClearEach(mFXUnits, kSafeFXUnits);
        ClearEach(mFXReturns, kSafeFXReturnHalves);
        ClearEach(mFXSends, kSafeFXSends);
        ClearEach(mMixes, kSafeMixBuses);
        ClearEach(mDCAs, kSafeDCAs);
        mGeneral->Clear();
        mSoftKeys->Clear();
        std::memset(mPreamps, 0, kSafePreamps);
        ClearEach(mMIDIStrips, kSafeMIDIStrips);
        // The words are written after the clearing. If that is interrupted, at least one word is
        // still wrong and the next start clears again.
        WriteNativeWord(mFirstValidity, kFirstValidityWord);
        WriteNativeWord(mSecondValidity, kSecondValidityWord);
    }
}

cSceneSafeManager::~cSceneSafeManager()
{
    Unregister();
}

// Hands out the flag regions in a fixed order, from the SRAM manager or, without one, from a
// buffer this object owns. Reordering or resizing regions moves the stored flags while the
// validity words may still match, so old contents would be read as the wrong flags. A new region
// also needs handling in the constructor, the whole-set operations and the status block.
void cSceneSafeManager::AllocateSRAM(cBatteryBackedSRAMManager* sram)
{
    if (!sram) {
        // The buffer starts zeroed and is as long as all regions together, so kSRAMSize must cover
        // the sum of the sizes requested below.
        mOwnState = std::make_unique<UBYTE[]>(kSRAMSize);
    }
    // Running position in the own buffer. It is captured by reference so that each call starts
    // where the last one ended; with an SRAM manager it stays 0.
    std::size_t ownOffset = 0;
    auto allocate = [&](std::size_t size) -> void* {
        if (sram)
            return sram->AllocateBBSRAM(size);
        void* region = mOwnState.get() + ownOffset;
        ownOffset += size;
        return region;
    };
    mFirstValidity = static_cast<UBYTE*>(allocate(2));
    mInputs = static_cast<sInputChannelSafeFlags*>(allocate(sizeof(sInputChannelSafeFlags) * kSafeInputs));
    mFXUnits = static_cast<sFXUnitSafeFlags*>(allocate(sizeof(sFXUnitSafeFlags) * kSafeFXUnits));
    mFXReturns = static_cast<sFXReturnSafeFlags*>(allocate(sizeof(sFXReturnSafeFlags) * kSafeFXReturnHalves));
    mFXSends = static_cast<sFXSendSafeFlags*>(allocate(sizeof(sFXSendSafeFlags) * kSafeFXSends));
    mMixes = static_cast<sMixChannelSafeFlags*>(allocate(sizeof(sMixChannelSafeFlags) * kSafeMixBuses));
    mDCAs = static_cast<sDCASafeFlags*>(allocate(sizeof(sDCASafeFlags) * kSafeDCAs));
    mGeneral = static_cast<sGeneralSafeFlags*>(allocate(sizeof(sGeneralSafeFlags)));
    mSoftKeys = static_cast<sSoftKeySafeFlags*>(allocate(sizeof(sSoftKeySafeFlags)));
    mPreamps = static_cast<UBYTE*>(allocate(kSafePreamps));
    mMIDIStrips = static_cast<sMIDIStripSafeFlags*>(allocate(sizeof(sMIDIStripSafeFlags) * kSafeMIDIStrips));
    mSecondValidity = static_cast<UBYTE*>(allocate(2));
}

// --- Messages -----------------------------------------------------------------------------------

void cSceneSafeManager::EntrypointMessage(cVXNetMessage& message)
{
    // Whole-set methods are tested first, then the half-open range of this object's parameters.
    // Other methods belong to the base class.
    const UWORD method = message.GetMethod();
    if (method == M_ALL_SET_CURRENT_STORE) {
        SetStatus(message.GetPayloadPointer(0), message.GetLength());
        mChangesPending = true;
    } else if (method == M_ALL_GET_CURRENT_STORE) {
        GetStatus(message);
    } else if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters))) {
        ParameterMessage(message);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

// Handles one flag or the clear command: find the place, check the payload, store and push, then
// inform. Storing comes before informing, so a subscriber that reads back on being told finds the
// new value.
void cSceneSafeManager::ParameterMessage(cVXNetMessage& message)
{
    const int parameter = message.GetMethod() - kFirstParameterMethod;
    const sParameterPlace place = FindParameter(parameter);
    if (place.mType == sParameterPlace::NONE)
        return;
    // Every flag is one byte read as a bool: any byte but 0 is on (reported when not 1) and stored as
    // 1; a longer payload is cut before the flag is passed on, so the other subscribers see the flag
    // as stored.
    if (place.mType != sParameterPlace::CLEAR && !CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
        return;
    // Read only after the payload check, which guarantees the byte and has normalised it. The
    // clear command takes no payload, so nothing is read for it.
    const UBYTE value = place.mType == sParameterPlace::CLEAR ? 0 : message.GetUBYTE(0);

    switch (place.mType) {
    case sParameterPlace::RECORD: {
        // A linked first channel also writes its partner, so the partner's parameters have to be
        // told as well.
        const bool first = IsFirstOfPair(place.mKind, place.mIndex);
        // An all-items write changes each item flag of the record, so those are told one by one
        // before the message itself is passed on for the all-items parameter.
        if (place.mItem < 0) {
            SetRecordAll(place.mKind, place.mIndex, value);
            InformRecordItems(place.mKind, place.mIndex,
                              first && (place.mKind == RECORD_INPUT || place.mKind == RECORD_MIX));
            InformValue(message, &message);
        } else {
            // One item can flip the derived fully-safe flag, so it is compared before and after.
            // With 12 of an input's 13 flags on, switching on the last turns it from 0 to 1 and is
            // told; switching on the 11th leaves it at 0 and is not.
            const UBYTE before = FullySafe(place.mKind, place.mIndex);
            SetRecordItem(place.mKind, place.mIndex, place.mItem, value);
            InformValue(message, &message);
            const UBYTE after = FullySafe(place.mKind, place.mIndex);
            if (after != before)
                InformParameter(ParameterMethod(place.mKind, place.mIndex, -1), after,
                                place.mKind == RECORD_INPUT && first);
        }
        break;
    }
    case sParameterPlace::FX_UNIT:
        SetFXUnitFlag(place.mIndex, value);
        InformValue(message, &message);
        break;
    case sParameterPlace::GENERAL:
        SetGeneralFlag(place.mIndex, value);
        InformValue(message, &message);
        break;
    case sParameterPlace::SOFT_KEY:
        SetSoftKeyFlag(place.mIndex, value);
        InformValue(message, &message);
        break;
    case sParameterPlace::PREAMP:
        SetPreampFlag(place.mIndex, value);
        InformValue(message, &message);
        break;
    case sParameterPlace::CLEAR:
        // The command itself is not passed on as a value. ClearAll informs about each flag it
        // resets.
        ClearAll();
        break;
    case sParameterPlace::NONE:
        return;
    }
    // Reached by every accepted write, even one that stores the value already there. The commit
    // itself waits for ActionTick or CommitChanges.
    mChangesPending = true;
}

void cSceneSafeManager::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK,
                                        static_cast<UWORD>(kSafesStatusBlockSize));
    GetStatusBlock(reply.GetPayloadPointer(0));
    SendNetMessage(reply);
}

// Sends a new subscriber the flag's current value as one byte. The clear command has no value to
// report, so the range stops before it and the base class deals with the rest.
void cSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kClearParameter))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(GetParameterValue(parameterMethod - kFirstParameterMethod), 0);
    SendNetMessage(reply);
}

// Reads a flag from storage, except for the all-items parameter, whose value is computed from the
// record on each call. Unknown indices and the clear command give 0.
UBYTE cSceneSafeManager::GetParameterValue(UWORD index) const
{
    const sParameterPlace place = FindParameter(index);
    switch (place.mType) {
    case sParameterPlace::RECORD:
        if (place.mItem < 0)
            return FullySafe(place.mKind, place.mIndex);
        // The item number has to go through mItemBytes, since records do not store their flags in
        // parameter order.
        return RecordBytes(place.mKind, place.mIndex)[kKindLayouts[place.mKind].mItemBytes[place.mItem]];
    case sParameterPlace::FX_UNIT:
        return mFXUnits[place.mIndex].mFXUnit;
    case sParameterPlace::GENERAL:
        return mGeneral->Bytes()[place.mIndex];
    case sParameterPlace::SOFT_KEY:
        return mSoftKeys->mKeys[place.mIndex];
    case sParameterPlace::PREAMP:
        return mPreamps[place.mIndex];
    default:
        return 0;
    }
}

void cSceneSafeManager::ActionTick()
{
    // CommitChanges reports an error without a patch manager; the test here keeps that from
    // happening on each tick until one is set.
    if (mPatchManager)
        CommitChanges(false);
}

// --- Patch manager ------------------------------------------------------------------------------

void cSceneSafeManager::SetPatchManager(cPatchManager* patchManager)
{
    // A null is refused and leaves any earlier patch manager in place, so this call cannot be used
    // to detach one.
    if (!patchManager) {
        VX_REPORT_ERROR("PatchManager was NULL for %s", mObjectName);
        return;
    }
    mPatchManager = patchManager;
}

// Commits when something is pending, or regardless when force is set. Several changes between two
// ticks therefore end in a single commit.
void cSceneSafeManager::CommitChanges(bool force)
{
    if (!mPatchManager) {
        VX_REPORT_ERROR("PatchManager was NULL for %s", mObjectName);
        return;
    }
    if (force || mChangesPending) {
        // Reset before the call, so that a change arriving during the commit stays pending for the
        // next tick and is not lost.
        mChangesPending = false;
        mPatchManager->CommitRecallFilterPage();
    }
}

// --- Records ------------------------------------------------------------------------------------

cSceneSafeManager::ePushMode cSceneSafeManager::Mode() const
{
    // Scene safe wins if both modes are set. With neither, setters still store flags but nothing
    // is pushed.
    if (mIsSceneSafeManager)
        return PUSH_SCENE_SAFE;
    if (mIsRecallFilterManager)
        return PUSH_RECALL_FILTER;
    return PUSH_NONE;
}

// Gives writable access to a record as plain bytes, which lets one set of methods serve all kinds.
// The index is not checked here, so callers must keep it below the kind's count.
UBYTE* cSceneSafeManager::RecordBytes(eRecordKind kind, int index) const
{
    switch (kind) {
    case RECORD_INPUT:
        return mInputs[index].Bytes();
    case RECORD_FX_RETURN:
        return mFXReturns[index].Bytes();
    case RECORD_FX_SEND:
        return mFXSends[index].Bytes();
    case RECORD_MIX:
        return mMixes[index].Bytes();
    case RECORD_DCA:
        return mDCAs[index].Bytes();
    case RECORD_MIDI_STRIP:
        return mMIDIStrips[index].Bytes();
    default:
        return nullptr;
    }
}

// Derived, not stored: 1 only if each byte of the record is non-zero. MIDI strips answer through
// their own IsFullySafe.
UBYTE cSceneSafeManager::FullySafe(eRecordKind kind, int index) const
{
    if (kind == RECORD_MIDI_STRIP)
        return mMIDIStrips[index].IsFullySafe();
    const UBYTE* bytes = RecordBytes(kind, index);
    for (int b = 0; b < kKindLayouts[kind].mRecordSize; ++b) {
        if (!bytes[b])
            return 0;
    }
    return 1;
}

// Tells whether writes to this channel must also go to index + 1. Both kinds require that index +
// 1 exists, which is what lets SetRecordItem write there unchecked. Kinds other than inputs and
// mixes have no pairs here.
bool cSceneSafeManager::IsFirstOfPair(eRecordKind kind, int index) const
{
    // Input links are kept per pair: input 6 asks for pair 3, while input 7 is odd and so is never
    // a first channel.
    if (kind == RECORD_INPUT)
        return index % 2 == 0 && index + 1 < kSafeInputs && IsSceneInputPairLinked(static_cast<UBYTE>(index / 2));
    if (kind == RECORD_MIX) {
        if (index + 1 >= kSafeMixBuses)
            return false;
        const sMixerConfigurationSettings configuration = SceneMixerConfiguration();
        const UBYTE bus = static_cast<UBYTE>(index);
        const char* side = configuration.GetBusSideName(bus);
        // The side name can be null, so it is tested before strcmp, which would otherwise
        // dereference it.
        return configuration.IsBusStereo(bus) && side && std::strcmp(side, "Left") == 0;
    }
    return false;
}

// Inverse of FindParameter. Item -1 makes the run factor 0 and so gives the all-items parameter;
// item 1 of record 3 among 8 gives offset 8 * 2 + 3 = 19.
cParameterMethod cSceneSafeManager::ParameterMethod(eRecordKind kind, int index, int item) const
{
    const sKindLayout& layout = kKindLayouts[kind];
    return MethodOf(cParameterIndex(layout.mFirstParameter + layout.mCount * (item + 1) + index));
}

// The one place where record flags are written after start-up, so that pairing and pushing hold
// for all paths. The item is a parameter item, not a record byte.
void cSceneSafeManager::SetRecordItem(eRecordKind kind, int index, int item, UBYTE value)
{
    const UBYTE byte = kKindLayouts[kind].mItemBytes[item];
    RecordBytes(kind, index)[byte] = value;
    if (IsFirstOfPair(kind, index))
        RecordBytes(kind, index + 1)[byte] = value;
    PushRecord(kind, index, Mode());
}

// Goes through SetRecordItem, so the consumer gets one push per item, 13 for an input, and sees
// the partly changed record in between.
void cSceneSafeManager::SetRecordAll(eRecordKind kind, int index, UBYTE value)
{
    for (int item = 0; item < kKindLayouts[kind].mItems; ++item)
        SetRecordItem(kind, index, item, value);
}

// Takes a source laid out in record order. Walking the items and mapping each to its byte reads
// and writes the same position. For a linked first channel the flags land in the partner too.
void cSceneSafeManager::AssignRecord(eRecordKind kind, int index, const UBYTE* bytes)
{
    const sKindLayout& layout = kKindLayouts[kind];
    for (int item = 0; item < layout.mItems; ++item)
        SetRecordItem(kind, index, item, bytes[layout.mItemBytes[item]]);
}

void cSceneSafeManager::SetFXUnitFlag(int unit, UBYTE value)
{
    mFXUnits[unit].mFXUnit = value;
    PushFXUnit(unit, Mode());
}

void cSceneSafeManager::SetGeneralFlag(int byte, UBYTE value)
{
    mGeneral->Bytes()[byte] = value;
    // The byte number decides which consumer is told; the push then carries the whole general
    // record.
    PushGeneral(byte, Mode());
}

void cSceneSafeManager::SetSoftKeyFlag(int key, UBYTE value)
{
    mSoftKeys->mKeys[key] = value;
    PushSoftKey(key, Mode());
}

void cSceneSafeManager::SetPreampFlag(int preamp, UBYTE value)
{
    mPreamps[preamp] = value;
    PushPreamp(preamp, Mode());
}

// --- Pushes -------------------------------------------------------------------------------------

void cSceneSafeManager::PushRecord(eRecordKind kind, int index, ePushMode mode) const
{
    // The mode is a parameter, not read from Mode(), so that start-up can push scene safes
    // explicitly.
    if (mode == PUSH_NONE)
        return;
    const bool safe = mode == PUSH_SCENE_SAFE;
    const UBYTE n = static_cast<UBYTE>(index);
    // MIDI strips belong to the surface, all other records to the audio side. A missing consumer
    // means the push is skipped and the flag merely stays stored.
    if (kind == RECORD_MIDI_STRIP) {
        if (cSceneSafeSurfaceConsumer* surface = GetSceneSafeSurfaceConsumer()) {
            if (safe)
                surface->MIDIStripSceneSafeChanged(n, mMIDIStrips[index]);
            else
                surface->MIDIStripRecallFilterChanged(n, mMIDIStrips[index]);
        }
        return;
    }
    cSceneSafeAudioConsumer* audio = GetSceneSafeAudioConsumer();
    if (!audio)
        return;
    switch (kind) {
    case RECORD_INPUT:
        safe ? audio->InputChannelSceneSafeChanged(n, mInputs[index])
             : audio->InputChannelRecallFilterChanged(n, mInputs[index]);
        break;
    case RECORD_FX_RETURN:
        safe ? audio->FXReturnSceneSafeChanged(n, mFXReturns[index])
             : audio->FXReturnRecallFilterChanged(n, mFXReturns[index]);
        break;
    case RECORD_FX_SEND:
        safe ? audio->FXSendSceneSafeChanged(n, mFXSends[index]) : audio->FXSendRecallFilterChanged(n, mFXSends[index]);
        break;
    case RECORD_MIX:
        safe ? audio->MixChannelSceneSafeChanged(n, mMixes[index])
             : audio->MixChannelRecallFilterChanged(n, mMixes[index]);
        break;
    case RECORD_DCA:
        safe ? audio->DCASceneSafeChanged(n, mDCAs[index]) : audio->DCARecallFilterChanged(n, mDCAs[index]);
        break;
    default:
        break;
    }
}

void cSceneSafeManager::PushFXUnit(int unit, ePushMode mode) const
{
    cSceneSafeAudioConsumer* audio = GetSceneSafeAudioConsumer();
    if (!audio || mode == PUSH_NONE)
        return;
    if (mode == PUSH_SCENE_SAFE)
        audio->FXUnitSceneSafeChanged(static_cast<UBYTE>(unit), mFXUnits[unit]);
    else
        audio->FXUnitRecallFilterChanged(static_cast<UBYTE>(unit), mFXUnits[unit]);
}

void cSceneSafeManager::PushGeneral(int byte, ePushMode mode) const
{
    // General bytes 4 to 6 are the ones the surface handles as bank flags; the remaining bytes go
    // to the audio side. A changed order of the general record must be matched here.
    if (byte >= 4 && byte <= 6)
        PushGeneralToSurface(mode);
    else
        PushGeneralToAudio(mode);
}

void cSceneSafeManager::PushGeneralToAudio(ePushMode mode) const
{
    cSceneSafeAudioConsumer* audio = GetSceneSafeAudioConsumer();
    if (!audio || mode == PUSH_NONE)
        return;
    if (mode == PUSH_SCENE_SAFE)
        audio->GeneralSceneSafeChanged(*mGeneral);
    else
        audio->GeneralRecallFilterChanged(*mGeneral);
}

void cSceneSafeManager::PushGeneralToSurface(ePushMode mode) const
{
    cSceneSafeSurfaceConsumer* surface = GetSceneSafeSurfaceConsumer();
    if (!surface || mode == PUSH_NONE)
        return;
    if (mode == PUSH_SCENE_SAFE)
        surface->BankSceneSafeChanged(*mGeneral);
    else
        surface->BankRecallFilterChanged(*mGeneral);
}

void cSceneSafeManager::PushSoftKey(int key, ePushMode mode) const
{
    cSceneSafeSurfaceConsumer* surface = GetSceneSafeSurfaceConsumer();
    if (!surface || mode == PUSH_NONE)
        return;
    if (mode == PUSH_SCENE_SAFE)
        surface->SoftKeySceneSafeChanged(static_cast<UBYTE>(key), mSoftKeys->mKeys[key]);
    else
        surface->SoftKeyRecallFilterChanged(static_cast<UBYTE>(key), mSoftKeys->mKeys[key]);
}

void cSceneSafeManager::PushPreamp(int preamp, ePushMode mode) const
{
    cSceneSafeAudioConsumer* audio = GetSceneSafeAudioConsumer();
    if (!audio || mode == PUSH_NONE)
        return;
    // The consumer takes a bool, so any non-zero byte counts as on.
    if (mode == PUSH_SCENE_SAFE)
        audio->PreampSceneSafeChanged(static_cast<UBYTE>(preamp), mPreamps[preamp] != 0);
    else
        audio->PreampRecallFilterChanged(static_cast<UBYTE>(preamp), mPreamps[preamp] != 0);
}

// Sends the complete stored set to the consumers as scene safes, whatever Mode() says. Needed
// because flags kept in SRAM are loaded by the constructor without a push. It changes no flags and
// informs no subscribers.
void cSceneSafeManager::InitialiseSafes()
{
    // Pushes reach the audio core when the engine has one; without an engine there is nothing.
    if (GetSceneEngine()) {
        for (int i = 0; i < kSafeInputs; ++i)
            PushRecord(RECORD_INPUT, i, PUSH_SCENE_SAFE);
        for (int u = 0; u < kSafeFXUnits; ++u)
            PushFXUnit(u, PUSH_SCENE_SAFE);
        for (int h = 0; h < kSafeFXReturnHalves; ++h)
            PushRecord(RECORD_FX_RETURN, h, PUSH_SCENE_SAFE);
        for (int s = 0; s < kSafeFXSends; ++s)
            PushRecord(RECORD_FX_SEND, s, PUSH_SCENE_SAFE);
        for (int b = 0; b < kSafeMixBuses; ++b)
            PushRecord(RECORD_MIX, b, PUSH_SCENE_SAFE);
        for (int d = 0; d < kSafeDCAs; ++d)
            PushRecord(RECORD_DCA, d, PUSH_SCENE_SAFE);
        // The general flags are pushed in two halves: this one here, and the surface's share below
        // if a surface exists.
        PushGeneralToAudio(PUSH_SCENE_SAFE);
        for (int p = 0; p < kSafePreamps; ++p)
            PushPreamp(p, PUSH_SCENE_SAFE);
    } else {
        VX_REPORT_ERROR("TorvBox doesn't exist");
    }
    if (cSceneSafeSurfaceConsumer* surface = GetSceneSafeSurfaceConsumer()) {
        for (int s = 0; s < kSafeMIDIStrips; ++s)
            PushRecord(RECORD_MIDI_STRIP, s, PUSH_SCENE_SAFE);
        // The surface may have fewer switches than there are stored keys. With 10 switches and
        // more flags than that, only keys 0 to 9 are pushed.
        const int keys = std::min<int>(surface->GetNumberOfUserSwitches(), kSafeSoftKeys);
        for (int k = 0; k < keys; ++k)
            PushSoftKey(k, PUSH_SCENE_SAFE);
        PushGeneralToSurface(PUSH_SCENE_SAFE);
    } else {
        VX_REPORT_ERROR("Surface doesn't exist");
    }
}

// --- Informing ----------------------------------------------------------------------------------

void cSceneSafeManager::InformParameter(cParameterMethod method, UBYTE value, bool alsoNext)
{
    for (int step = 0; step < (alsoNext ? 2 : 1); ++step) {
        const cParameterMethod target = method + step;
        // Without subscribers the message is not even built, which matters because whole-set
        // operations call this for every flag they touch.
        if (GetNumberOfInformListItems(target) == 0)
            continue;
        mParameterMessage.SetConnectionId(kNoConnection);
        mParameterMessage.SetDestination(kNoHandle);
        mParameterMessage.SetSource(GetHandle());
        mParameterMessage.SetMethod(target);
        mParameterMessage.SetLength(1);
        mParameterMessage.SetUBYTE(value, 0);
        // A flag that follows from another (a record's items, its fully-safe flag, a pair's second
        // channel) or from a recall: told by the bus's rule, so a flag told already (by the
        // linked copy that wrote the same record) is not told again.
        InformValue(mParameterMessage, nullptr);
    }
}

void cSceneSafeManager::InformRecordItems(eRecordKind kind, int index, bool alsoNext)
{
    const sKindLayout& layout = kKindLayouts[kind];
    // The first record's values also serve for the second when alsoNext is set, since a linked
    // write has given both the same flags.
    const UBYTE* bytes = RecordBytes(kind, index);
    for (int item = 0; item < layout.mItems; ++item)
        InformParameter(ParameterMethod(kind, index, item), bytes[layout.mItemBytes[item]], alsoNext);
}

// Use after the record is stored: both the item values and the fully-safe flag are read back from
// storage.
void cSceneSafeManager::InformRecord(eRecordKind kind, int index, bool alsoNext)
{
    InformRecordItems(kind, index, alsoNext);
    InformParameter(ParameterMethod(kind, index, -1), FullySafe(kind, index), alsoNext);
}

// --- Whole-set operations -----------------------------------------------------------------------

void cSceneSafeManager::SetAllSafes(UBYTE value)
{
    const sMixerConfigurationSettings configuration = SceneMixerConfiguration();
    for (int p = 0; p < kSafePreamps; ++p) {
        SetPreampFlag(p, value);
        InformParameter(MethodOf(cParameterIndex(kPreampParameters)) + p, value, false);
    }
    for (int i = 0; i < kSafeInputs;) {
        const bool first = IsFirstOfPair(RECORD_INPUT, i);
        SetRecordAll(RECORD_INPUT, i, value);
        InformRecord(RECORD_INPUT, i, first);
        // The partner was written and told with the first channel, so it is stepped over. With
        // inputs 0 and 1 linked and 2 unlinked, i runs 0, 2, 3.
        i += first ? 2 : 1;
    }
    for (int u = 0; u < kSafeFXUnits; ++u) {
        SetFXUnitFlag(u, value);
        InformParameter(MethodOf(cParameterIndex(kFXUnitParameters)) + u, value, false);
    }
    for (int h = 0; h < kSafeFXReturnHalves; ++h) {
        SetRecordAll(RECORD_FX_RETURN, h, value);
        InformRecord(RECORD_FX_RETURN, h, false);
    }
    const int mono = configuration.mNumberOfMonoFXSends;
    // Mono sends come first, then the stereo ones. With 4 mono and 2 stereo, sends 0 to 5 are set
    // and the rest keep their flags.
    const int sends = std::min<int>(mono + configuration.mNumberOfStereoFXSends, kSafeFXSends);
    for (int s = 0; s < sends; ++s) {
        SetRecordAll(RECORD_FX_SEND, s, value);
        InformRecord(RECORD_FX_SEND, s, s >= mono);
    }
    // Likewise limited to buses that exist in this configuration, and capped so that a larger
    // count cannot run past the storage.
    const int buses = std::min<int>(configuration.GetNumberOfMixOutputs(), kSafeMixBuses);
    for (int b = 0; b < buses;) {
        const bool first = IsFirstOfPair(RECORD_MIX, b);
        SetRecordAll(RECORD_MIX, b, value);
        InformRecord(RECORD_MIX, b, first);
        b += first ? 2 : 1;
    }
    for (int d = 0; d < kSafeDCAs; ++d) {
        SetRecordAll(RECORD_DCA, d, value);
        InformRecord(RECORD_DCA, d, false);
    }
    for (int k = 0; k < kSafeSoftKeys; ++k) {
        SetSoftKeyFlag(k, value);
        InformParameter(MethodOf(cParameterIndex(kSoftKeyParameters)) + k, value, false);
    }
    for (int g = 0; g < kSafeGeneralFlags; ++g) {
        SetGeneralFlag(g, value);
        InformParameter(MethodOf(cParameterIndex(kGeneralParameters)) + g, value, false);
    }
    for (int s = 0; s < kSafeMIDIStrips; ++s) {
        SetRecordAll(RECORD_MIDI_STRIP, s, value);
        InformRecord(RECORD_MIDI_STRIP, s, false);
    }
}

// Visits each index, partners included, so informing about a next channel is not needed. Clearing
// a partner twice gives the same result.
void cSceneSafeManager::ClearRecords(eRecordKind kind, int count)
{
    for (int index = 0; index < count; ++index) {
        SetRecordAll(kind, index, 0);
        InformRecord(kind, index, false);
    }
}

// Same task for ranges with one parameter per flag. The setter must belong to the range starting
// at firstParameter, or the wrong flags would be told.
void cSceneSafeManager::ClearSingles(UWORD firstParameter, int count, void (cSceneSafeManager::*setter)(int, UBYTE))
{
    for (int index = 0; index < count; ++index) {
        (this->*setter)(index, 0);
        InformParameter(MethodOf(cParameterIndex(firstParameter)) + index, 0, false);
    }
}

// Covers the whole storage and not just the configured buses and sends, so no flag is left behind
// on one that a later configuration brings back.
void cSceneSafeManager::ResetMixSafes()
{
    ClearRecords(RECORD_MIX, kSafeMixBuses);
    ClearSingles(kFXUnitParameters, kSafeFXUnits, &cSceneSafeManager::SetFXUnitFlag);
    ClearRecords(RECORD_FX_SEND, kSafeFXSends);
}

// Clears one input, and its partner as well if it is the first of a linked pair. An input out of
// range is reported and changes nothing.
void cSceneSafeManager::ClearInputChannel(UBYTE input)
{
    if (input >= kSafeInputs) {
        VX_REPORT_ERROR("Input %d out of range", input);
        return;
    }
    SetRecordAll(RECORD_INPUT, input, 0);
    InformRecord(RECORD_INPUT, input, IsFirstOfPair(RECORD_INPUT, input));
    if (Mode() == PUSH_SCENE_SAFE)
        PushRecord(RECORD_INPUT, input, PUSH_SCENE_SAFE);
}

void cSceneSafeManager::ClearInputsAndFXReturns()
{
    for (int i = 0; i < kSafeInputs; ++i)
        ClearInputChannel(static_cast<UBYTE>(i));
    for (int h = 0; h < kSafeFXReturnHalves; ++h) {
        SetRecordAll(RECORD_FX_RETURN, h, 0);
        InformRecord(RECORD_FX_RETURN, h, false);
        if (Mode() == PUSH_SCENE_SAFE)
            PushRecord(RECORD_FX_RETURN, h, PUSH_SCENE_SAFE);
    }
}

// The action behind the clear parameter. Between them the calls cover all ten flag regions; a new
// region needs its own call here.
void cSceneSafeManager::ClearAll()
{
    ResetMixSafes();
    ClearInputsAndFXReturns();
    ClearRecords(RECORD_DCA, kSafeDCAs);
    ClearSingles(kGeneralParameters, kSafeGeneralFlags, &cSceneSafeManager::SetGeneralFlag);
    ClearSingles(kPreampParameters, kSafePreamps, &cSceneSafeManager::SetPreampFlag);
    ClearSingles(kSoftKeyParameters, kSafeSoftKeys, &cSceneSafeManager::SetSoftKeyFlag);
    ClearRecords(RECORD_MIDI_STRIP, kSafeMIDIStrips);
}

// Mix, FX unit and send flags are dropped when the configuration changes. Input and FX return
// flags are kept and, in scene-safe mode, pushed again so the audio side has them for the new
// configuration.
void cSceneSafeManager::MixerConfigurationChanged()
{
    ResetMixSafes();
    if (Mode() != PUSH_SCENE_SAFE)
        return;
    for (int i = 0; i < kSafeInputs; ++i)
        PushRecord(RECORD_INPUT, i, PUSH_SCENE_SAFE);
    for (int h = 0; h < kSafeFXReturnHalves; ++h)
        PushRecord(RECORD_FX_RETURN, h, PUSH_SCENE_SAFE);
}

// --- Status block -------------------------------------------------------------------------------

void cSceneSafeManager::GetStatusBlock(UBYTE* block) const
{
    sSceneSafeFlagSet flags;
    std::copy_n(mInputs, kSafeInputs, flags.mInputs);
    std::copy_n(mFXUnits, kSafeFXUnits, flags.mFXUnits);
    std::copy_n(mFXReturns, kSafeFXReturnHalves, flags.mFXReturns);
    std::copy_n(mFXSends, kSafeFXSends, flags.mFXSends);
    std::copy_n(mMixes, kSafeMixBuses, flags.mMixes);
    std::copy_n(mDCAs, kSafeDCAs, flags.mDCAs);
    flags.mGeneral = *mGeneral;
    flags.mSoftKeys = *mSoftKeys;
    std::copy_n(mPreamps, kSafePreamps, flags.mPreamps);
    std::copy_n(mMIDIStrips, kSafeMIDIStrips, flags.mMIDIStrips);
    WriteSafesStatusBlock(flags, SceneMixerConfiguration(), block);
}

bool cSceneSafeManager::WriteToFile(QIODevice* device) const
{
    if (!device)
        return false;
    UBYTE block[kSafesStatusBlockSize];
    GetStatusBlock(block);
    // A short write counts as failure, so true means the complete block was accepted by the
    // device.
    return device->write(reinterpret_cast<const char*>(block), kSafesStatusBlockSize)
        == static_cast<qint64>(kSafesStatusBlockSize);
}

// Loads a file by sending its bytes to this object as a set-store message, so a file takes the
// same path as a block from the network and is marked for commit the same way.
void cSceneSafeManager::ReadFromFile(QIODevice* device)
{
    if (!device)
        return;
    // Asks for one byte more than allowed. Without it, a file that is too long would look the same
    // as one of exactly the maximum size.
    QByteArray bytes = device->read(static_cast<qint64>(kMaxFileSize) + 1);
    if (bytes.size() > static_cast<qsizetype>(kMaxFileSize)) {
        VX_REPORT_ERROR("Safes file longer than %d bytes, only the first %d read", int(kMaxFileSize),
                        int(kMaxFileSize));
        bytes.truncate(static_cast<qsizetype>(kMaxFileSize));
    }
    // Held while the shared mStatusMessage is filled and sent, so the steps belong together under
    // the lock.
    cRegistryLocker locker;
    mStatusMessage.SetConnectionId(kLocalConnection);
    mStatusMessage.SetDestination(GetHandle());
    mStatusMessage.SetSource(GetHandle());
    mStatusMessage.SetMethod(M_ALL_SET_CURRENT_STORE);
    mStatusMessage.SetLength(static_cast<UWORD>(bytes.size()));
    // An empty or unreadable file gives a message of length 0 and no copy.
    if (!bytes.isEmpty())
        std::memcpy(mStatusMessage.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    SendNetMessage(mStatusMessage);
}

// Replaces the stored flags with those of a status block, pushing and informing as it goes. The
// block is decoded completely first, so a rejected one returns false with no flag touched.
bool cSceneSafeManager::SetStatus(const UBYTE* block, std::size_t length)
{
    const sMixerConfigurationSettings configuration = SceneMixerConfiguration();
    auto read = std::make_unique<sSafesStatusBlockRead>();
    if (!ReadSafesStatusBlock(block, length, configuration, *read)) {
        VX_REPORT_ERROR("Version mismatch");
        return false;
    }
    const sSceneSafeFlagSet& flags = read->mFlags;

    // Ascending order matters for linked pairs: the first channel's flags are copied to the
    // partner, and the partner's own turn then stores its own flags. In reverse order the first
    // would overwrite them.
    for (int i = 0; i < kSafeInputs; ++i) {
        AssignRecord(RECORD_INPUT, i, flags.mInputs[i].Bytes());
        InformRecord(RECORD_INPUT, i, IsFirstOfPair(RECORD_INPUT, i));
    }
    for (int u = 0; u < kSafeFXUnits; ++u) {
        SetFXUnitFlag(u, flags.mFXUnits[u].mFXUnit);
        InformParameter(MethodOf(cParameterIndex(kFXUnitParameters)) + u, flags.mFXUnits[u].mFXUnit, false);
    }
    for (int h = 0; h < kSafeFXReturnHalves; ++h) {
        AssignRecord(RECORD_FX_RETURN, h, flags.mFXReturns[h].Bytes());
        InformRecord(RECORD_FX_RETURN, h, false);
    }
    for (int s = 0; s < kSafeFXSends; ++s) {
        // Sends, mixes and preamps that the block does not assign keep their present flags;
        // writing them would replace those with values the block never gave.
        if (!read->mFXSendAssigned[s])
            continue;
        AssignRecord(RECORD_FX_SEND, s, flags.mFXSends[s].Bytes());
        InformRecord(RECORD_FX_SEND, s, s >= configuration.mNumberOfMonoFXSends);
    }
    for (int b = 0; b < kSafeMixBuses; ++b) {
        if (!read->mMixAssigned[b])
            continue;
        AssignRecord(RECORD_MIX, b, flags.mMixes[b].Bytes());
        // For blocks older than version 2 a stereo bus is told for itself alone, without its
        // partner.
        InformRecord(RECORD_MIX, b, read->mVersion >= 2 && IsFirstOfPair(RECORD_MIX, b));
    }
    for (int d = 0; d < kSafeDCAs; ++d) {
        AssignRecord(RECORD_DCA, d, flags.mDCAs[d].Bytes());
        InformRecord(RECORD_DCA, d, false);
    }
    for (int g = 0; g < kSafeGeneralFlags; ++g) {
        SetGeneralFlag(g, flags.mGeneral.Bytes()[g]);
        InformParameter(MethodOf(cParameterIndex(kGeneralParameters)) + g, flags.mGeneral.Bytes()[g], false);
    }
    for (int k = 0; k < kSafeSoftKeys; ++k) {
        SetSoftKeyFlag(k, flags.mSoftKeys.mKeys[k]);
        InformParameter(MethodOf(cParameterIndex(kSoftKeyParameters)) + k, flags.mSoftKeys.mKeys[k], false);
    }
    for (int p = 0; p < kSafePreamps; ++p) {
        if (!read->mPreampAssigned[p])
            continue;
        SetPreampFlag(p, flags.mPreamps[p]);
        InformParameter(MethodOf(cParameterIndex(kPreampParameters)) + p, flags.mPreamps[p], false);
    }
    for (int s = 0; s < kSafeMIDIStrips; ++s) {
        AssignRecord(RECORD_MIDI_STRIP, s, flags.mMIDIStrips[s].Bytes());
        InformRecord(RECORD_MIDI_STRIP, s, false);
    }
    return true;
}

// --- Accessors ----------------------------------------------------------------------------------

const sInputChannelSafeFlags& cSceneSafeManager::GetInputChannelFlags(UBYTE input) const
{
    // The reference is to live storage and follows later changes, so copy the record to keep a
    // snapshot. An index out of range gives a record from NoFlags. The accessors below work the
    // same way.
    return input < kSafeInputs ? mInputs[input] : NoFlags<sInputChannelSafeFlags>();
}

const sFXUnitSafeFlags& cSceneSafeManager::GetFXUnitFlags(UBYTE unit) const
{
    return unit < kSafeFXUnits ? mFXUnits[unit] : NoFlags<sFXUnitSafeFlags>();
}

const sFXReturnSafeFlags& cSceneSafeManager::GetFXReturnFlags(UBYTE half) const
{
    return half < kSafeFXReturnHalves ? mFXReturns[half] : NoFlags<sFXReturnSafeFlags>();
}

const sFXSendSafeFlags& cSceneSafeManager::GetFXSendFlags(UBYTE send) const
{
    return send < kSafeFXSends ? mFXSends[send] : NoFlags<sFXSendSafeFlags>();
}

const sMixChannelSafeFlags& cSceneSafeManager::GetMixChannelFlags(UBYTE bus) const
{
    return bus < kSafeMixBuses ? mMixes[bus] : NoFlags<sMixChannelSafeFlags>();
}

const sDCASafeFlags& cSceneSafeManager::GetDCAFlags(UBYTE dca) const
{
    return dca < kSafeDCAs ? mDCAs[dca] : NoFlags<sDCASafeFlags>();
}

const sMIDIStripSafeFlags& cSceneSafeManager::GetMIDIStripFlags(UBYTE strip) const
{
    return strip < kSafeMIDIStrips ? mMIDIStrips[strip] : NoFlags<sMIDIStripSafeFlags>();
}
