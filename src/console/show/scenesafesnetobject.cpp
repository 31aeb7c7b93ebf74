/*
 * Keeps a local copy of the console's scene-safe flags in one flat array, where a flag's index
 * also determines its parameter method. The typed getters and setters turn a kind, type and number
 * into that index; a setter stores the flag and informs the linked manager. Values coming from the
 * manager enter through EntrypointMessage(), which stores them, turns the index back into kind,
 * type and number, and tells the listener. LinkToSceneSafeManager() has to run before those values
 * can flow. The preamp safe of an input or mix has no flag of its own: it is that of the socket
 * feeding it.
 */
#include "console/show/scenesafesnetobject.h"

#include "console/show/showdiscovery.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <algorithm>
#include "net/identity/kivsurfacehardwarediscoverybase.h"

namespace {

using cSafes = cSceneSafesNetObject;

// Each kind takes a run of indices, and inside a run the types follow one another as blocks of
// equal size. Each start builds on the one before, so changing a count moves the later kinds and
// with them their parameter methods.
constexpr int kInputStart = 0;
constexpr int kFXStart = kInputStart + cSafes::kInputs * cSafes::kInputTypes;           // 624
constexpr int kFXReturnStart = kFXStart + cSafes::kFXUnits;                                // 632
constexpr int kFXSendStart = kFXReturnStart + cSafes::kFXReturns * cSafes::kFXReturnTypes; // 744
constexpr int kMixStart = kFXSendStart + cSafes::kFXSends * cSafes::kFXSendTypes;          // 784
constexpr int kDCAStart = kMixStart + cSafes::kMixes * cSafes::kMixTypes;                  // 1024
constexpr int kOtherStart = IndexOf(cSafes::kFirstOtherSafeMethod);                        // 1088
// The start of the other safes comes from a fixed method and not from the sum, so this check is
// what ties the two halves of the layout together.
static_assert(kOtherStart == kDCAStart + cSafes::kDCAs * cSafes::kDCATypes);
constexpr int kSoftkeyStart = kOtherStart + cSafes::kOtherSafes;                           // 1100
constexpr int kMIDIStripStart = kSoftkeyStart + cSafes::kSoftKeys;                         // 1114
constexpr int kPreampStart = kMIDIStripStart + cSafes::kMIDIStrips * cSafes::kMIDIStripTypes; // 1178
static_assert(kPreampStart + cSafes::kPreampSockets == cSafes::kNumberOfSafes);
// The last flag has to be the last linked parameter, since its arrival is taken as the end of the
// set.
static_assert(MethodOf(cParameterIndex(cSafes::kNumberOfSafes)) - 1 == cSafes::kLastLinkedParameter);

// The scene-safe manager's parameter of a flag is its method here plus the kind's offset.
constexpr UWORD kInputOffset = 48;
// The offset grows where the manager has parameters between two kinds that are not mirrored here.
// From FX units to FX returns it rises from 48 to 64: neighbours in this object are 16 parameters
// further apart there.
constexpr UWORD kFXReturnOffset = 64;
constexpr UWORD kFXSendOffset = 72;
constexpr UWORD kMixOffset = 92;
constexpr UWORD kGlobalOffset = 108; // DCAs, other safes, soft keys
constexpr UWORD kStripOffset = 140;  // MIDI strips, preamp sockets

constexpr int kSurfaceAnalogueInputs = 4;

// Types count from 0 here. With start 784 and blocks of n, type 2 and number 3 give 784 + 2n + 3.
// The callers check the ranges.
int Block(int start, int count, int type, int number)
{
    return start + count * type + number;
}

} // namespace

// The listener is called without a null test, so it has to be given and has to outlive this
// object. Sources and surface may be null: type 0 safes of inputs and mixes then read false and
// ignore writes, and no soft keys are linked.
cSceneSafesNetObject::cSceneSafesNetObject(const char* name, cListener* listener,
                                           const cChannelSourceLookup* sources,
                                           const cKivSurfaceHardwareDiscoveryBase* surface)
    : cNetObject(name, kNumberOfSafes, false, false)
    , mListener(listener)
    , mSources(sources)
    , mSurface(surface)
    , mSafeMessage(1)
{
    // Every parameter is a value: one safe flag each.
    MarkParameterKinds();
}

cSceneSafesNetObject::~cSceneSafesNetObject()
{
    // Leaves the registry under its lock while the members that messages use still exist.
    cRegistryLocker locker;
    Unregister();
}

// Types count from 1, because type 0 is the preamp safe, which is kept by socket. Out of range
// gives -1, which Get() answers with false and Set() ignores; the other index functions follow the
// same rule.
int cSceneSafesNetObject::InputIndex(UBYTE type, UBYTE channel)
{
    return type >= 1 && type <= kInputTypes && channel < kInputs ? Block(kInputStart, kInputs, type - 1, channel) : -1;
}

// As for inputs, type 0 belongs to the preamp sockets, so type 1 is the first block.
int cSceneSafesNetObject::MixIndex(UBYTE type, UBYTE mix)
{
    return type >= 1 && type <= kMixTypes && mix < kMixes ? Block(kMixStart, kMixes, type - 1, mix) : -1;
}

int cSceneSafesNetObject::FXIndex(UBYTE type, UBYTE unit)
{
    return type == 0 && unit < kFXUnits ? kFXStart + unit : -1;
}

int cSceneSafesNetObject::FXReturnIndex(UBYTE type, UBYTE fxReturn)
{
    return type < kFXReturnTypes && fxReturn < kFXReturns ? Block(kFXReturnStart, kFXReturns, type, fxReturn) : -1;
}

int cSceneSafesNetObject::FXSendIndex(UBYTE type, UBYTE send)
{
    return type < kFXSendTypes && send < kFXSends ? Block(kFXSendStart, kFXSends, type, send) : -1;
}

int cSceneSafesNetObject::DCAIndex(UBYTE type, UBYTE dca)
{
    return type < kDCATypes && dca < kDCAs ? Block(kDCAStart, kDCAs, type, dca) : -1;
}

int cSceneSafesNetObject::OtherIndex(int type)
{
    return type >= 0 && type < kOtherSafes ? kOtherStart + type : -1;
}

int cSceneSafesNetObject::SoftkeyIndex(UBYTE key)
{
    return key < kSoftKeys ? kSoftkeyStart + key : -1;
}

int cSceneSafesNetObject::MIDIStripIndex(UBYTE type, UBYTE strip)
{
    return type < kMIDIStripTypes && strip < kMIDIStrips ? Block(kMIDIStripStart, kMIDIStrips, type, strip) : -1;
}

int cSceneSafesNetObject::PreampIndex(UBYTE socket)
{
    return socket < kPreampSockets ? kPreampStart + socket : -1;
}

// Remote inputs keep their number and the surface's four local inputs follow them: local input 2
// becomes kInputs + 2. Sources of other kinds have no safe and give -1.
int cSceneSafesNetObject::PreampSocketOf(const sAudioSource& source)
{
    if (source.mSourceType == SOURCE_REMOTE_INPUTS && source.mSourceNumber < kInputs)
        return source.mSourceNumber;
    if (source.mSourceType == SOURCE_LOCAL_INPUTS && source.mSourceNumber < kSurfaceAnalogueInputs)
        return kInputs + source.mSourceNumber;
    return -1;
}

sMixerConfigurationSettings cSceneSafesNetObject::MixerConfiguration() const
{
    // Starts zeroed, so a field that discovery does not fill reads 0. It is asked for anew on each
    // call, so a changed configuration counts at once.
    sMixerConfigurationSettings configuration {};
    ShowDiscoveryMixerConfiguration(configuration);
    return configuration;
}

bool cSceneSafesNetObject::HasNoPanSafe(const sMixerConfigurationSettings& configuration, UBYTE mix)
{
    const eChannelStripType type = configuration.GetChannelStripTypeForBus(mix);
    if (type == STRIP_MONO_AUX || type == STRIP_MONO_MATRIX)
        return true;
    // The bus after groups, auxes and the first two main channels. With 4 mono groups, 6 mono
    // auxes, 2 stereo groups and 3 stereo auxes that is 4 + 6 + 2 * 5 + 2 = 22.
    const int thirdMain = configuration.mNumberOfMonoGroups + configuration.mNumberOfMonoAuxes
        + 2 * (configuration.mNumberOfStereoGroups + configuration.mNumberOfStereoAuxes) + 2;
    // With two main channels or fewer there is no third one, and the same number may belong to
    // another bus.
    return configuration.GetNumberOfMainMixChannels() > 2 && mix == thirdMain;
}

bool cSceneSafesNetObject::IsSecondHalfOfPair(const sMixerConfigurationSettings& configuration, UBYTE mix)
{
    // Pairs need not start on an even bus (one mono group puts the stereo groups on 1 and 2): walk
    // the buses as the links do.
    int bus = 0;
    // With bus 0 mono and pairs from bus 1 on, the walk visits 0, 1, 3. Bus 2 is stepped over, so
    // it is a second half; bus 3 is met exactly, so it is a first.
    while (bus < mix)
        bus += configuration.IsBusStereo(static_cast<UBYTE>(bus)) ? 2 : 1;
    return bus != mix;
}

bool cSceneSafesNetObject::Get(int index) const
{
    // There is no upper check: the index functions give either -1 or a place inside the array.
    return index >= 0 && mSafes[index].load() != 0;
}

void cSceneSafesNetObject::Set(int index, bool safe)
{
    if (index < 0)
        return;
    // Stored before informing, so a read straight after the call gives the new flag. The listener
    // is not told of flags set here, just of those received.
    mSafes[index] = BoolToUBYTE(safe);
    SetSafeAndInform(MethodOf(cParameterIndex(index)), BoolToUBYTE(safe));
}

void cSceneSafesNetObject::SetSafeAndInform(cParameterMethod method, UBYTE value)
{
    // One message object serves all the flags, so the lock is held from filling it until it has
    // been sent.
    cRegistryLocker locker;
    PrepareInform(mSafeMessage, method, 1).SetUBYTE(value, 0);
    // Told unchanged too: most of the manager's flags reach this copy without being passed on, so
    // the value told last is no guide to what the manager holds.
    RetellValue(mSafeMessage);
}

// For type 0 the answer follows the patching: two channels fed from the same socket share one
// flag, and a channel without a preamp source reads false.
bool cSceneSafesNetObject::GetInputSafe(UBYTE type, UBYTE channel) const
{
    if (type == 0) {
        if (!mSources || channel >= kInputs)
            return false;
        const int socket = PreampSocketOf(mSources->GetInputChannelSource(channel));
        return socket >= 0 && Get(PreampIndex(static_cast<UBYTE>(socket)));
    }
    return Get(InputIndex(type, channel));
}

void cSceneSafesNetObject::SetInputSafe(UBYTE type, UBYTE channel, bool safe)
{
    if (type == 0) {
        if (!mSources || channel >= kInputs)
            return;
        const int socket = PreampSocketOf(mSources->GetInputChannelSource(channel));
        // A channel whose source has no preamp socket has nothing to store, and the call does
        // nothing.
        if (socket >= 0)
            Set(PreampIndex(static_cast<UBYTE>(socket)), safe);
        return;
    }
    Set(InputIndex(type, channel), safe);
}

bool cSceneSafesNetObject::GetMixSafe(UBYTE type, UBYTE mix) const
{
    const sMixerConfigurationSettings configuration = MixerConfiguration();
    if (mix >= configuration.GetNumberOfMixOutputs())
        return false;
    // A stereo pair is linked through its first bus alone, so the second half reads false whatever
    // its own flag holds.
    if (IsSecondHalfOfPair(configuration, mix))
        return false;
    if (type == 0) {
        if (!mSources)
            return false;
        const int socket = PreampSocketOf(mSources->GetExternalAudioSourceFromMixNumber(mix));
        return socket >= 0 && Get(PreampIndex(static_cast<UBYTE>(socket)));
    }
    // Mono auxes, mono matrices and the third main channel have no pan safe, so a flag stored for
    // one is hidden.
    if (type == kMixPanType && HasNoPanSafe(configuration, mix))
        return false;
    return Get(MixIndex(type, mix));
}

void cSceneSafesNetObject::SetMixSafe(UBYTE type, UBYTE mix, bool safe)
{
    if (type == 0) {
        if (!mSources)
            return;
        const int socket = PreampSocketOf(mSources->GetExternalAudioSourceFromMixNumber(mix));
        if (socket >= 0)
            Set(PreampIndex(static_cast<UBYTE>(socket)), safe);
        return;
    }
    // The configuration is fetched just for the pan type; the other types go straight to their
    // flag.
    if (type == kMixPanType && HasNoPanSafe(MixerConfiguration(), mix))
        return;
    Set(MixIndex(type, mix), safe);
}

bool cSceneSafesNetObject::GetFXSafe(UBYTE type, UBYTE unit) const
{
    return Get(FXIndex(type, unit));
}

void cSceneSafesNetObject::SetFXSafe(UBYTE type, UBYTE unit, bool safe)
{
    Set(FXIndex(type, unit), safe);
}

bool cSceneSafesNetObject::GetFXReturnSafe(UBYTE type, UBYTE fxReturn) const
{
    return Get(FXReturnIndex(type, fxReturn));
}

void cSceneSafesNetObject::SetFXReturnSafe(UBYTE type, UBYTE fxReturn, bool safe)
{
    Set(FXReturnIndex(type, fxReturn), safe);
}

bool cSceneSafesNetObject::GetFXSendSafe(UBYTE type, UBYTE send) const
{
    const sMixerConfigurationSettings configuration = MixerConfiguration();
    // Sends the configuration does not have read false. The stored flag is not cleared, so it
    // shows again if a later configuration has that send.
    if (send >= configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends)
        return false;
    return Get(FXSendIndex(type, send));
}

void cSceneSafesNetObject::SetFXSendSafe(UBYTE type, UBYTE send, bool safe)
{
    Set(FXSendIndex(type, send), safe);
}

bool cSceneSafesNetObject::GetDCASafe(UBYTE type, UBYTE dca) const
{
    return Get(DCAIndex(type, dca));
}

void cSceneSafesNetObject::SetDCASafe(UBYTE type, UBYTE dca, bool safe)
{
    Set(DCAIndex(type, dca), safe);
}

bool cSceneSafesNetObject::GetOtherSafe(eOtherSafeType type) const
{
    const int index = OtherIndex(type);
    if (index < 0)
        VX_REPORT_ERROR("Unknown Other safe type %d", static_cast<int>(type));
    // After the report the index is still -1, which Get() answers with false.
    return Get(index);
}

void cSceneSafesNetObject::SetOtherSafe(eOtherSafeType type, bool safe)
{
    const int index = OtherIndex(type);
    if (index < 0) {
        VX_REPORT_ERROR("Unknown Other safe type %d", static_cast<int>(type));
        return;
    }
    Set(index, safe);
}

bool cSceneSafesNetObject::GetSoftkeySafe(UBYTE key) const
{
    return Get(SoftkeyIndex(key));
}

void cSceneSafesNetObject::SetSoftkeySafe(UBYTE key, bool safe)
{
    Set(SoftkeyIndex(key), safe);
}

bool cSceneSafesNetObject::GetMIDIStripSafe(UBYTE type, UBYTE strip) const
{
    return Get(MIDIStripIndex(type, strip));
}

void cSceneSafesNetObject::SetMIDIStripSafe(UBYTE type, UBYTE strip, bool safe)
{
    Set(MIDIStripIndex(type, strip), safe);
}

bool cSceneSafesNetObject::GetPreampSafe(UBYTE socket) const
{
    return Get(PreampIndex(socket));
}

void cSceneSafesNetObject::SetPreampSafe(UBYTE socket, bool safe)
{
    Set(PreampIndex(socket), safe);
}

// Issues one linking command for each flag, or with unlink set the command that takes the link
// away. The configuration and surface of the moment decide how many sends, buses and keys are
// covered, so an unlink matches the earlier links as long as these are unchanged.
void cSceneSafesNetObject::LinkToSceneSafeManager(const char* path, bool unlink)
{
    const sMixerConfigurationSettings configuration = MixerConfiguration();
    auto link = [&](int index, UWORD offset) {
        // The first FX unit has index 624: with M as its method here, its link runs from M + 48 at
        // the manager to M in this object.
        const UWORD method = MethodOf(cParameterIndex(index));
        AddParameterLinkingCommand(path, cParameterMethod(method + offset), GetObjectName(), cParameterMethod(method),
                                   true, unlink ? 1 : 0, 0xFF);
    };
    // Types start at 1 here and for the mixes, matching their index functions; a 0 would give -1,
    // which link() does not test for.
    for (int channel = 0; channel < kInputs; ++channel)
        for (int type = 1; type <= kInputTypes; ++type)
            link(InputIndex(static_cast<UBYTE>(type), static_cast<UBYTE>(channel)), kInputOffset);
    for (int unit = 0; unit < kFXUnits; ++unit)
        link(FXIndex(0, static_cast<UBYTE>(unit)), kInputOffset);
    for (int fxReturn = 0; fxReturn < kFXReturns; ++fxReturn)
        for (int type = 0; type < kFXReturnTypes; ++type)
            link(FXReturnIndex(static_cast<UBYTE>(type), static_cast<UBYTE>(fxReturn)), kFXReturnOffset);
    // Capped at kFXSends, so a larger configuration does not lead to an index of -1.
    const int sends = std::min(kFXSends, configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends);
    for (int send = 0; send < sends; ++send)
        for (int type = 0; type < kFXSendTypes; ++type)
            link(FXSendIndex(static_cast<UBYTE>(type), static_cast<UBYTE>(send)), kFXSendOffset);
    const int buses = std::min<int>(kMixes, configuration.GetNumberOfMixOutputs());
    // Steps over the second bus of each pair: with bus 0 mono and buses 1 and 2 a pair, links are
    // made for 0, 1 and 3 but not for 2.
    for (int bus = 0; bus < buses; bus += configuration.IsBusStereo(static_cast<UBYTE>(bus)) ? 2 : 1)
        for (int type = 1; type <= kMixTypes; ++type)
            link(MixIndex(static_cast<UBYTE>(type), static_cast<UBYTE>(bus)), kMixOffset);
    for (int dca = 0; dca < kDCAs; ++dca)
        for (int type = 0; type < kDCATypes; ++type)
            link(DCAIndex(static_cast<UBYTE>(type), static_cast<UBYTE>(dca)), kGlobalOffset);
    for (int other = 0; other < kOtherSafes; ++other)
        link(OtherIndex(other), kGlobalOffset);
    // Limited to the switches the surface has; the flags of the remaining keys stay unlinked.
    const int keys = mSurface ? std::min<int>(kSoftKeys, mSurface->GetNumberOfUserSwitches()) : 0;
    for (int key = 0; key < keys; ++key)
        link(SoftkeyIndex(static_cast<UBYTE>(key)), kGlobalOffset);
    for (int strip = 0; strip < kMIDIStrips; ++strip)
        for (int type = 0; type < kMIDIStripTypes; ++type)
            link(MIDIStripIndex(static_cast<UBYTE>(type), static_cast<UBYTE>(strip)), kStripOffset);
    for (int socket = 0; socket < kPreampSockets; ++socket)
        link(PreampIndex(static_cast<UBYTE>(socket)), kStripOffset);
    // Arms the announcement again: the next arrival of the last preamp socket's flag, which is
    // also the last link made above, counts as the whole set having come in.
    mAllSafesReceived = false;
    mLastLinkedParameter = kLastLinkedParameter;
}

// Undoes the index functions. The ranges are tested in rising order, so an upper bound is enough
// for each branch.
void cSceneSafesNetObject::TellListener(int index, bool safe)
{
    // Dividing by the block size gives the type and the remainder gives the number: with blocks of
    // n, offset 3n + 5 is type 3, number 5.
    auto type = [](int offset, int count) { return static_cast<UBYTE>(offset / count); };
    auto number = [](int offset, int count) { return static_cast<UBYTE>(offset % count); };
    if (index < kFXStart) {
        // Input types count from 1 outside, so the 1 taken off by InputIndex() is put back: index
        // 0 is type 1, channel 0. The mixes below do the same.
        mListener->InputSafeReceived(type(index, kInputs) + 1, number(index, kInputs), safe);
    } else if (index < kFXReturnStart) {
        mListener->FXSafeReceived(0, static_cast<UBYTE>(index - kFXStart), safe);
    } else if (index < kFXSendStart) {
        const int offset = index - kFXReturnStart;
        mListener->FXReturnSafeReceived(type(offset, kFXReturns), number(offset, kFXReturns), safe);
    } else if (index < kMixStart) {
        const int offset = index - kFXSendStart;
        mListener->FXSendSafeReceived(type(offset, kFXSends), number(offset, kFXSends), safe);
    } else if (index < kDCAStart) {
        const int offset = index - kMixStart;
        mListener->MixSafeReceived(type(offset, kMixes) + 1, number(offset, kMixes), safe);
    } else if (index < kOtherStart) {
        const int offset = index - kDCAStart;
        mListener->DCASafeReceived(type(offset, kDCAs), number(offset, kDCAs), safe);
    } else if (index < kSoftkeyStart) {
        mListener->OtherSafeReceived(static_cast<eOtherSafeType>(index - kOtherStart), safe);
    } else if (index < kMIDIStripStart) {
        mListener->SoftkeySafeReceived(static_cast<UBYTE>(index - kSoftkeyStart), safe);
    } else if (index < kPreampStart) {
        const int offset = index - kMIDIStripStart;
        mListener->MIDIStripSafeReceived(type(offset, kMIDIStrips), number(offset, kMIDIStrips), safe);
    } else {
        mListener->PreampSafeReceived(static_cast<UBYTE>(index - kPreampStart), safe);
    }
}

void cSceneSafesNetObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstParameterMethod && method <= kLastLinkedParameter) {
        // An empty message changes nothing, and because of the return it does not count as the
        // last flag of the set either.
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("%s: safe %X without a value ignored", GetObjectName(), method);
            return;
        }
        const int index = IndexOf(cParameterMethod(method));
        const bool safe = UBYTEToBool(message.GetUBYTE(0));
        // Stored directly and not through Set(), which would send the received value out again.
        mSafes[index] = BoolToUBYTE(safe);
        TellListener(index, safe);
        // Just the other safes, indices 1088 to 1099, are passed on to subscribers; the remaining
        // kinds end at the listener. UpdateNewObject() uses the same bounds.
        if (index >= kOtherStart && index < kSoftkeyStart) {
            // Subscribers get the flag as stored, not the byte that was written.
            message.SetUBYTE(mSafes[index], 0);
            message.SetLength(1);
            InformValue(message, &message);
        }
    } else {
        cNetObject::EntrypointMessage(message);
    }
    // Tested after the flag has been stored and told, so the listener has the last value before it
    // hears that the set is complete. Later changes of that flag do not announce again until the
    // links are renewed.
    if (!mAllSafesReceived.load() && method == mLastLinkedParameter.load()) {
        mAllSafesReceived = true;
        mListener->AllSafesReceived();
    }
}

void cSceneSafesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const int index = IndexOf(cParameterMethod(parameterMethod));
    // A new subscriber gets a first value for the other safes alone, the same flags whose changes
    // are passed on; for the rest no reply is sent.
    if (index < kOtherStart || index >= kSoftkeyStart)
        return;
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(mSafes[index].load(), 0);
    SendNetMessage(reply);
}
