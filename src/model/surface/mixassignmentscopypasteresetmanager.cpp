/*
 * Serves copy, paste and reset of one strip's mix assignments: a copy writes the strip's state
 * into a byte payload, a paste feeds such a payload back through the strip setters, and a reset
 * sets defaults without a payload. The layout arises from the order of the loops in GetStatus and
 * SetStatus and from the sums in DataLength, so the three have to change together. They walk the
 * same lists, built by Strips, SendMixes and mInputChannels from the present configuration. Copy
 * answers its sender on refusal too, while paste and reset only log a refusal and refresh the
 * banks on success.
 */
#include "model/surface/mixassignmentscopypasteresetmanager.h"

#include "model/surface/bankswitchermanager.h"
#include "model/surface/channelstripcontrol.h"
#include "model/surface/surfacechannelsinterface.h"
#include "net/core/errorreport.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

namespace {

// A copy starts with version, strip type and strip number, one byte each.
constexpr int kHeaderLength = 3;
// A paste holds version, target type, target number and copied type in bytes 0 to 3; its data
// start at byte 5, not at byte 3 as in a copy.
constexpr int kPasteHeaderLength = 5;
// One flag byte plus two words, 1 + 2 + 2, as cPayloadWriter::Send writes them.
constexpr int kSendEntryLength = 5;
// Upper limit for the copied type that a paste names, tested before the pair rule.
constexpr int kMaxStripType = 16;

// Writes the payload of the reply in order.
class cPayloadWriter
{
public:
    // Holds only a reference and starts at offset 0. The writer does not check its offset against
    // the message, so GetStatus sets the reply's length before it writes the first byte.
    explicit cPayloadWriter(cVXNetMessage& message)
        : mMessage(message)
    {
    }
    void Byte(UBYTE value) { mMessage.SetUBYTE(value, mOffset++); }
    void Flag(bool value) { Byte(value ? 1 : 0); }
    // The sum with 2 is an int in C++, hence the cast back to the UWORD offset.
    void Word(UWORD value)
    {
        mMessage.SetUWORD(value, mOffset);
        mOffset = static_cast<UWORD>(mOffset + 2);
    }
    // The field order on, level, pan is the one cPayloadReader::Send expects; a change here needs
    // the same change there.
    void Send(const cMixAssignmentsStripAccess::sSend& send)
    {
        Flag(send.mOn);
        Word(send.mLevel);
        Word(send.mPan);
    }

private:
    cVXNetMessage& mMessage;
    UWORD mOffset = 0;
};

// Reads a paste's data in order; the caller has checked the length. Levels and pans are taken as
// they come: the strips pass them on to the mixers, which take what a copy carries.
class cPayloadReader
{
public:
    // The offset lets the caller skip the header: SetStatus starts at kPasteHeaderLength.
    cPayloadReader(const cVXNetMessage& message, UWORD offset)
        : mMessage(message)
        , mOffset(offset)
    {
    }
    UBYTE Byte() { return mMessage.GetUBYTE(mOffset++); }
    // Any nonzero byte counts as on, although the writer produces only 0 and 1.
    bool Flag() { return Byte() != 0; }
    UWORD Word()
    {
        const UWORD value = mMessage.GetUWORD(mOffset);
        mOffset = static_cast<UWORD>(mOffset + 2);
        return value;
    }
    // Each field is read in a statement of its own because every read moves the offset. As
    // arguments of one function call the reads could run in any order and swap level and pan.
    cMixAssignmentsStripAccess::sSend Send()
    {
        cMixAssignmentsStripAccess::sSend send;
        send.mOn = Flag();
        send.mLevel = Word();
        send.mPan = Word();
        return send;
    }

private:
    const cVXNetMessage& mMessage;
    UWORD mOffset;
};

// These two types share one layout and the fixed reply length kInputCopyLength.
bool IsInputLike(int type)
{
    return type == STRIP_INPUT || type == STRIP_FX_RETURN;
}

// Tests two ranges of the strip type enum, so it depends on the order of the enumerators: a type
// inserted inside a range becomes copyable without a case in DataLength, GetStatus or SetStatus.
bool IsCopyable(int type)
{
    return (type >= STRIP_INPUT && type <= STRIP_STEREO_FX_SEND) || (type >= STRIP_MONO_MATRIX && type <= STRIP_DCA);
}

// The pair of a type (the mono and stereo form, or input and FX return); the type itself otherwise.
int PairOf(int type)
{
    switch (type) {
    case STRIP_INPUT: return STRIP_FX_RETURN;
    case STRIP_FX_RETURN: return STRIP_INPUT;
    case STRIP_MONO_GROUP: return STRIP_STEREO_GROUP;
    case STRIP_STEREO_GROUP: return STRIP_MONO_GROUP;
    case STRIP_MONO_AUX: return STRIP_STEREO_AUX;
    case STRIP_STEREO_AUX: return STRIP_MONO_AUX;
    case STRIP_MONO_FX_SEND: return STRIP_STEREO_FX_SEND;
    case STRIP_STEREO_FX_SEND: return STRIP_MONO_FX_SEND;
    case STRIP_MAIN_MC: return STRIP_MAIN_LR;
    case STRIP_MAIN_LR: return STRIP_MAIN_MC;
    case STRIP_MONO_MATRIX: return STRIP_STEREO_MATRIX;
    case STRIP_STEREO_MATRIX: return STRIP_MONO_MATRIX;
    default: return type;
    }
}

// Only the flag varies; level is 0 and pan is the centre. Pasting onto a group uses this too,
// since a group's data hold a flag per source and no level or pan.
cMixAssignmentsStripAccess::sSend DefaultSend(bool on)
{
    return { on, 0, cMixAssignmentsCopyPasteResetManager::kPanCentre };
}

} // namespace

// Registers no strip and owns none: strips are looked up anew through mChannels at each request.
// The input channel list is built here, so requests find it ready even if SetInputConfiguration is
// not called again.
cMixAssignmentsCopyPasteResetManager::cMixAssignmentsCopyPasteResetManager(
    cBankSwitcherManager* bankSwitcherManager, cSurfaceChannelsInterface* channels,
    const sInputConfigurationSettings* inputConfiguration, cMixAssignmentsStripAccess* access,
    const cStageBoxDiscoveryObjectBase* discovery)
    : cNetObject(kObjectName, 0, false, false)
    , mBankSwitcherManager(bankSwitcherManager)
    , mChannels(channels)
    , mAccess(access)
    , mDiscovery(discovery)
    , mReply(kInputCopyLength)
{
    // No parameters: copy, paste and reset come as requests answered one by one.
    MarkParameterKinds();
    SetInputConfiguration(inputConfiguration);
}

// The body runs before the members are destroyed, so the object is unregistered while mReply and
// mInputChannels still exist.
cMixAssignmentsCopyPasteResetManager::~cMixAssignmentsCopyPasteResetManager()
{
    Unregister();
}

// Copies the settings, so the caller's record need not outlive the call; null gives a default
// record. The channel list is rebuilt from scratch and decides how many source entries a group,
// aux or FX send copy has.
void cMixAssignmentsCopyPasteResetManager::SetInputConfiguration(const sInputConfigurationSettings* configuration)
{
    mInputConfiguration = configuration ? *configuration : sInputConfigurationSettings {};
    mInputChannels.clear();
    // A linked pair is entered at its even input and steps over the odd one. With only the second
    // pair linked (inputs 2 and 3) the list runs 0, 1, 2, 4, 5 and so on. An unlinked pair is
    // tested twice, once for each of its inputs, and steps by 1 both times.
    for (int input = 0; input < 2 * sInputConfigurationSettings::kNumberOfInputPairs;) {
        mInputChannels.push_back(static_cast<UBYTE>(input));
        input += mInputConfiguration.mStereoLinks[input / 2] != 0 ? 2 : 1;
    }
}

// Both types must lie strictly between STRIP_NONE and STRIP_MONO_WEDGE, which also keeps PairOf to
// types it can judge. Pairs work in both directions, and the types of a pair share one data
// layout, so a paste can be read by the target's type alone.
bool cMixAssignmentsCopyPasteResetManager::IsCompatible(int target, int copied)
{
    if (target <= STRIP_NONE || target >= STRIP_MONO_WEDGE || copied <= STRIP_NONE || copied >= STRIP_MONO_WEDGE)
        return false;
    return copied == target || copied == PairOf(target);
}

// Collects the strips that exist, in number order and with mono strips before stereo ones. Numbers
// without a strip leave no gap, so an entry's place in a payload is its place in this list and not
// the strip number. The counts are upper limits for the lookup. Without mChannels the list is
// empty.
std::vector<cChannelStripControl*> cMixAssignmentsCopyPasteResetManager::Strips(eList list) const
{
    std::vector<cChannelStripControl*> strips;
    auto add = [&](eChannelStripType type, int count) {
        for (int number = 0; number < count; ++number) {
            if (cChannelStripControl* strip = mChannels ? mChannels->GetChannel(type, static_cast<UBYTE>(number)) : nullptr)
                strips.push_back(strip);
        }
    };
    switch (list) {
    case LIST_INPUTS: add(STRIP_INPUT, 48); break;
    case LIST_FX_RETURNS: add(STRIP_FX_RETURN, 8); break;
    case LIST_GROUPS: add(STRIP_MONO_GROUP, 30); add(STRIP_STEREO_GROUP, 30); break;
    case LIST_AUXES: add(STRIP_MONO_AUX, 30); add(STRIP_STEREO_AUX, 30); break;
    case LIST_FX_SENDS: add(STRIP_MONO_FX_SEND, 8); add(STRIP_STEREO_FX_SEND, 8); break;
    case LIST_MAINS: add(STRIP_MAIN_MC, 1); add(STRIP_MAIN_LR, 1); break;
    case LIST_MATRICES: add(STRIP_MONO_MATRIX, 20); add(STRIP_STEREO_MATRIX, 10); break;
    }
    return strips;
}

// Joins the lists in a fixed order, which is also the order of the flags in a DCA copy. DCA and
// monitor strips are in none of them. Reordering the lists would assign the flags of an earlier
// copy to other strips.
std::vector<cChannelStripControl*> cMixAssignmentsCopyPasteResetManager::AllStrips() const
{
    std::vector<cChannelStripControl*> strips;
    for (const eList list : { LIST_INPUTS, LIST_FX_RETURNS, LIST_GROUPS, LIST_AUXES, LIST_FX_SENDS, LIST_MAINS,
                              LIST_MATRICES }) {
        const std::vector<cChannelStripControl*> part = Strips(list);
        strips.insert(strips.end(), part.begin(), part.end());
    }
    return strips;
}

std::vector<UBYTE> cMixAssignmentsCopyPasteResetManager::SendMixes(cChannelStripControl& strip) const
{
    // Only the configured auxes and FX sends count: the send type of a group's mix or of a mix
    // beyond the configuration is no send.
    const sMixerConfigurationSettings configuration =
        mDiscovery ? mDiscovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    // Groups take the lowest mixes, a stereo group two of them. With 4 mono and 2 stereo groups
    // the first possible send is mix 8; 2 mono FX sends, 4 mono auxes, 1 stereo FX send and 2
    // stereo auxes then add 2 + 4 + 2 * 3 = 12, so the end is 20.
    const int first = configuration.mNumberOfMonoGroups + 2 * configuration.mNumberOfStereoGroups;
    const int end = first + configuration.mNumberOfMonoFXSends + configuration.mNumberOfMonoAuxes
        + 2 * (configuration.mNumberOfStereoFXSends + configuration.mNumberOfStereoAuxes);
    std::vector<UBYTE> mixes;
    // Capped at kMixes, so an input copy never holds more than 30 send entries. Both mixes of a
    // stereo send are listed if the strip gives a send type for both.
    for (int mix = first; mix < std::min(end, kMixes); ++mix) {
        const eChannelStripType type = strip.GetSendType(static_cast<UBYTE>(mix));
        if (type >= STRIP_MONO_AUX && type <= STRIP_STEREO_FX_SEND)
            mixes.push_back(static_cast<UBYTE>(mix));
    }
    return mixes;
}

// Counts mono FX sends first and stereo ones after them. With 2 mono FX sends, stereo strip 1 is
// unit 3 and mono strip 1 is unit 1.
int cMixAssignmentsCopyPasteResetManager::FXUnitOfSendStrip(const cChannelStripControl& strip) const
{
    const int mono = mDiscovery ? mDiscovery->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
    return strip.GetStripType() == STRIP_STEREO_FX_SEND ? mono + strip.GetStripNumber() : strip.GetStripNumber();
}

// Gives the same unit numbers as FXUnitOfSendStrip, but from a mix, or -1 if the mix is no FX
// send. The sends after the groups are taken to run mono FX sends, mono auxes, stereo FX sends.
// With 8 group mixes, 2 mono FX sends and 4 mono auxes, mix 15 has offset 7 and gives 2 + (7 - 2 -
// 4) / 2 = 2, the same unit as mix 14.
int cMixAssignmentsCopyPasteResetManager::FXUnitOfSendMix(cChannelStripControl& strip, UBYTE mix) const
{
    const sMixerConfigurationSettings configuration =
        mDiscovery ? mDiscovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    const int offset = mix - configuration.mNumberOfMonoGroups - 2 * configuration.mNumberOfStereoGroups;
    const eChannelStripType type = strip.GetSendType(mix);
    if (type == STRIP_MONO_FX_SEND)
        return offset;
    if (type == STRIP_STEREO_FX_SEND)
        return configuration.mNumberOfMonoFXSends
            + (offset - configuration.mNumberOfMonoFXSends - configuration.mNumberOfMonoAuxes) / 2;
    return -1;
}

// Counts the bytes after the header by the same lists that the read and write loops walk; a
// difference would let a paste read past its message. With 40 input channels and 6 groups, an aux
// needs 5 * (40 + 16 + 6) = 310 bytes and an FX send 5 * (40 + 16) = 280. Types without a layout
// give 0.
int cMixAssignmentsCopyPasteResetManager::DataLength(int type, cChannelStripControl& strip) const
{
    const int inputs = static_cast<int>(mInputChannels.size());
    switch (type) {
    case STRIP_INPUT:
    case STRIP_FX_RETURN:
        // The 3 stands for the main flag and the pan word. With all 30 mixes as sends this is 30 +
        // 150 + 3 + 16 = 199, or 202 with a copy's header, which fits into kInputCopyLength.
        return kMixes + kSendEntryLength * static_cast<int>(SendMixes(strip).size()) + 3 + kDCAs;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        return inputs + kFXReturns;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        return kSendEntryLength * (inputs + kFXReturns + static_cast<int>(Strips(LIST_GROUPS).size()));
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        return kSendEntryLength * (inputs + kFXReturns);
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        return kSendEntryLength
            * static_cast<int>(Strips(LIST_GROUPS).size() + Strips(LIST_AUXES).size() + Strips(LIST_MAINS).size());
    case STRIP_DCA:
        return static_cast<int>(AllStrips().size());
    default:
        return 0;
    }
}

// The three store methods carry the requests; any other method goes to the base class.
void cMixAssignmentsCopyPasteResetManager::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); break;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: ResetStatus(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

// Answers one copy request with mReply, which is reused, so its address, method and length are set
// anew each time. The method starts as OK and is changed to FAIL if the request is too short, the
// type cannot be copied, or no strip or access exists.
void cMixAssignmentsCopyPasteResetManager::GetStatus(const cVXNetMessage& message)
{
    mReply.SetConnectionId(message.GetConnectionId());
    mReply.SetDestination(message.GetSource());
    mReply.SetSource(GetHandle());
    mReply.SetMethod(M_REPLY_OK);
    const int type = message.GetLength() >= 2 ? message.GetUBYTE(0) : 0;
    const UBYTE number = message.GetLength() >= 2 ? message.GetUBYTE(1) : 0;
    mLastCopiedType = type;
    mLastCopiedNumber = number;
    cChannelStripControl* strip =
        IsCopyable(type) && mChannels ? mChannels->GetChannel(static_cast<eChannelStripType>(type), number) : nullptr;
    const int length = strip && mAccess ? kHeaderLength + DataLength(type, *strip) : 0;
    // The length is kept as an int up to here because the message length is a UWORD, and a larger
    // value would be cut off by the cast further down.
    if (!strip || !mAccess || length > 0xFFFF) {
        if (message.GetLength() < 2)
            VX_REPORT_ERROR("%s: copy request of %d bytes refused", GetObjectName(), message.GetLength());
        else if (!IsCopyable(type))
            VX_REPORT_ERROR("Cannot Copy mix assignments for channel type %d", type);
        else
            VX_REPORT_ERROR("%s: no strip of channel type %d number %d to copy", GetObjectName(), type, number);
        // A refused request still gets an answer, with an empty payload, so the sender can tell it
        // from a missing reply.
        mReply.SetMethod(M_REPLY_FAIL);
        mReply.SetLength(0);
        SendNetMessage(mReply);
        return;
    }
    // Input and FX return copies have a fixed length whatever the number of sends. With 12 sends,
    // 3 + 30 + 60 + 3 + 16 = 112 bytes are written and the other 91 stay zero.
    mReply.SetLength(static_cast<UWORD>(IsInputLike(type) ? kInputCopyLength : length));
    // The buffer may still hold the previous copy; without the fill its bytes would show in the
    // unwritten tail of an input copy.
    std::fill_n(mReply.GetPayloadPointer(0), mReply.GetLength(), UBYTE(0));
    cPayloadWriter out(mReply);
    out.Byte(kVersion);
    out.Byte(static_cast<UBYTE>(type));
    out.Byte(number);
    cChannelStripControl& mix = *strip;
    switch (type) {
    case STRIP_INPUT:
    case STRIP_FX_RETURN:
        for (int m = 0; m < kMixes; ++m)
            out.Flag(mAccess->GetMixFlag(mix, static_cast<UBYTE>(m)));
        // Entries carry no mix number. They are matched by position alone when SetStatus walks
        // SendMixes of the target strip.
        for (const UBYTE m : SendMixes(mix))
            out.Send(mAccess->GetMixSend(mix, m));
        out.Flag(mix.GetMainAssign());
        out.Word(mix.GetPan());
        for (int dca = 0; dca < kDCAs; ++dca)
            out.Flag(mix.GetDCAAssignment(static_cast<UBYTE>(dca)));
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        // A group takes only the flag of each source send; level and pan are not copied.
        for (const UBYTE input : mInputChannels)
            out.Flag(mAccess->GetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_INPUT_CHANNEL, input).mOn);
        for (int r = 0; r < kFXReturns; ++r)
            out.Flag(mAccess->GetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_FX_RETURN, static_cast<UBYTE>(r)).mOn);
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        for (const UBYTE input : mInputChannels)
            out.Send(mAccess->GetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_INPUT_CHANNEL, input));
        for (int r = 0; r < kFXReturns; ++r)
            out.Send(mAccess->GetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_FX_RETURN, static_cast<UBYTE>(r)));
        // FX sends share the source entries with auxes but have no group entries, as DataLength
        // counts.
        if (type == STRIP_MONO_AUX || type == STRIP_STEREO_AUX) {
            for (cChannelStripControl* group : Strips(LIST_GROUPS))
                out.Send(mAccess->GetStripSend(*group, mix));
        }
        break;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        for (const eList list : { LIST_GROUPS, LIST_AUXES, LIST_MAINS }) {
            for (cChannelStripControl* source : Strips(list)) {
                sSend send = mAccess->GetStripSend(*source, mix);
                if (!mix.IsStereo())
                    send.mPan = kPanCentre;
                out.Send(send);
            }
        }
        break;
    case STRIP_DCA:
        // Here the strip copied is the DCA and the flags belong to the other strips, so its number
        // is the index asked of each.
        for (cChannelStripControl* assigned : AllStrips())
            out.Flag(assigned->GetDCAAssignment(number));
        break;
    default:
        break;
    }
    SendNetMessage(mReply);
}

// Checks everything before the first setter runs, so a refused paste changes nothing. The checks
// build on each other: length before any byte is read, copyable type before the cast to the enum,
// and the strip before the data length that depends on it. Nothing is sent back.
void cMixAssignmentsCopyPasteResetManager::SetStatus(const cVXNetMessage& message)
{
    if (message.GetLength() < kPasteHeaderLength) {
        VX_REPORT_ERROR("%s: paste of %d bytes refused", GetObjectName(), message.GetLength());
        return;
    }
    if (message.GetUBYTE(0) != kVersion) {
        VX_REPORT_ERROR("Version number mismatch");
        return;
    }
    const int target = message.GetUBYTE(1);
    const UBYTE number = message.GetUBYTE(2);
    const int copied = message.GetUBYTE(3);
    if (!IsCopyable(target)) {
        VX_REPORT_ERROR("Cannot Paste mix assignments for channel type %d", target);
        return;
    }
    // The copied type serves only for this test; from here on the target's type chooses the
    // layout.
    if (copied > kMaxStripType || !IsCompatible(target, copied)) {
        VX_REPORT_ERROR("Mix assignments for channel type %d are not compatible with channel type %d", target, copied);
        return;
    }
    cChannelStripControl* strip = mChannels ? mChannels->GetChannel(static_cast<eChannelStripType>(target), number) : nullptr;
    if (!strip || !mAccess) {
        VX_REPORT_ERROR("%s: no strip of channel type %d number %d to paste to", GetObjectName(), target, number);
        return;
    }
    cChannelStripControl& mix = *strip;
    // The length is worked out for the target and the present configuration, not for those at the
    // time of the copy. If input pairs were unlinked since, a group needs more flags than the copy
    // has and the paste is refused. Surplus bytes are accepted and not read.
    const int needed = kPasteHeaderLength + DataLength(target, mix);
    if (message.GetLength() < needed) {
        VX_REPORT_ERROR("%s: paste of %d bytes refused, %d needed", GetObjectName(), message.GetLength(), needed);
        return;
    }
    cPayloadReader in(message, kPasteHeaderLength);
    switch (target) {
    case STRIP_INPUT:
    case STRIP_FX_RETURN:
        for (int m = 0; m < kMixes; ++m)
            mAccess->SetMixFlag(mix, static_cast<UBYTE>(m), in.Flag());
        // If the target has fewer sends than the copied strip had, the main flag, pan and DCA
        // flags are read from where the target's own layout puts them, since the payload has no
        // markers.
        for (const UBYTE m : SendMixes(mix))
            mAccess->SetMixSend(mix, m, in.Send());
        mix.SetMainAssign(in.Flag());
        mix.SetPan(in.Word());
        for (int dca = 0; dca < kDCAs; ++dca)
            mix.SetDCAAssignment(in.Flag(), static_cast<UBYTE>(dca));
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        // Each source is set to level 0 and centre pan along with its flag, as a group's payload
        // holds nothing else.
        for (const UBYTE input : mInputChannels)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_INPUT_CHANNEL, input, DefaultSend(in.Flag()));
        for (int r = 0; r < kFXReturns; ++r)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_FX_RETURN, static_cast<UBYTE>(r),
                                   DefaultSend(in.Flag()));
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        for (const UBYTE input : mInputChannels)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_INPUT_CHANNEL, input, in.Send());
        for (int r = 0; r < kFXReturns; ++r)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_FX_RETURN, static_cast<UBYTE>(r), in.Send());
        // Only auxes have group entries, and a copied aux can only land on an aux, so the test on
        // the target suffices.
        if (target == STRIP_MONO_AUX || target == STRIP_STEREO_AUX) {
            for (cChannelStripControl* group : Strips(LIST_GROUPS))
                mAccess->SetStripSend(*group, mix, in.Send());
        }
        break;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        for (const eList list : { LIST_GROUPS, LIST_AUXES, LIST_MAINS }) {
            for (cChannelStripControl* source : Strips(list))
                mAccess->SetStripSend(*source, mix, in.Send());
        }
        break;
    case STRIP_DCA:
        for (cChannelStripControl* assigned : AllStrips())
            assigned->SetDCAAssignment(in.Flag(), number);
        break;
    default:
        break;
    }
    // Reached only after a paste was applied, and once for all of its changes.
    RefreshBanks();
}

// Accepts a wider range of types than copy and paste: mains and monitors have a default to go back
// to, though DataLength has no layout for them. As with a paste, a refusal is logged and not
// answered.
void cMixAssignmentsCopyPasteResetManager::ResetStatus(const cVXNetMessage& message)
{
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("%s: reset of %d bytes refused", GetObjectName(), message.GetLength());
        return;
    }
    const int type = message.GetUBYTE(0);
    const UBYTE number = message.GetUBYTE(1);
    if (type < STRIP_INPUT || type > STRIP_STEREO_IEM) {
        VX_REPORT_ERROR("Cannot Reset mix assignments for channel type %d", type);
        return;
    }
    cChannelStripControl* strip = mChannels ? mChannels->GetChannel(static_cast<eChannelStripType>(type), number) : nullptr;
    if (!strip || !mAccess) {
        VX_REPORT_ERROR("%s: no strip of channel type %d number %d to reset", GetObjectName(), type, number);
        return;
    }
    ResetStrip(*strip);
    RefreshBanks();
}

// Goes by the strip's own type. The caller has checked mAccess, which is used here without a test.
void cMixAssignmentsCopyPasteResetManager::ResetStrip(cChannelStripControl& mix)
{
    const int type = mix.GetStripType();
    switch (type) {
    case STRIP_INPUT:
    case STRIP_FX_RETURN: {
        // An FX return does not feed the FX send of its own FX unit (FX return strip n is unit n's
        // return; a stereo FX send's two mixes are both its unit's).
        const int ownUnit = type == STRIP_FX_RETURN ? mix.GetStripNumber() : -1;
        // Mix flags and sends are reset separately: the flag of each of the 30 mixes goes off,
        // while the configured aux and FX sends are switched on at level 0.
        for (int m = 0; m < kMixes; ++m)
            mAccess->SetMixFlag(mix, static_cast<UBYTE>(m), false);
        // With 2 mono FX sends, the return of unit 2 gets the two mixes of the first stereo FX
        // send switched off and its other sends on. An input has unit -1, for which the first test
        // already gives on.
        for (const UBYTE m : SendMixes(mix))
            mAccess->SetMixSend(mix, m, DefaultSend(ownUnit < 0 || FXUnitOfSendMix(mix, m) != ownUnit));
        mix.SetMainAssign(true);
        mix.SetLevel(0);
        mix.SetPan(kPanCentre);
        for (int dca = 0; dca < kDCAs; ++dca)
            mix.SetDCAAssignment(false, static_cast<UBYTE>(dca));
        break;
    }
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        for (const UBYTE input : mInputChannels)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_INPUT_CHANNEL, input, DefaultSend(false));
        for (int r = 0; r < kFXReturns; ++r)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_FX_RETURN, static_cast<UBYTE>(r),
                                   DefaultSend(false));
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND: {
        const bool fxSend = type == STRIP_MONO_FX_SEND || type == STRIP_STEREO_FX_SEND;
        const int unit = fxSend ? FXUnitOfSendStrip(mix) : -1;
        for (const UBYTE input : mInputChannels)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_INPUT_CHANNEL, input, DefaultSend(true));
        // Two FX returns belong to one unit, so r / 2 is the unit. An FX send of unit 3 gets
        // returns 6 and 7 switched off, the counterpart of the rule for FX return strips above; an
        // aux takes all 16.
        for (int r = 0; r < kFXReturns; ++r)
            mAccess->SetSourceSend(mix, cMixAssignmentsStripAccess::SOURCE_FX_RETURN, static_cast<UBYTE>(r),
                                   DefaultSend(!fxSend || r / 2 != unit));
        if (!fxSend) {
            for (cChannelStripControl* group : Strips(LIST_GROUPS))
                mAccess->SetStripSend(*group, mix, DefaultSend(true));
        }
        break;
    }
    // Resets the sources and not the main strip itself: inputs and FX returns are assigned to it
    // with level 0 and centre pan, groups are taken off it. A stereo main uses the main
    // assignment, the other one the second main assignment. Level and pan are reset in both cases.
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        for (const eList list : { LIST_INPUTS, LIST_FX_RETURNS }) {
            for (cChannelStripControl* source : Strips(list)) {
                if (mix.IsStereo())
                    source->SetMainAssign(true);
                else
                    mAccess->SetSecondMainAssign(*source, true);
                source->SetLevel(0);
                source->SetPan(kPanCentre);
            }
        }
        for (cChannelStripControl* group : Strips(LIST_GROUPS)) {
            if (mix.IsStereo())
                group->SetMainAssign(false);
            else
                mAccess->SetSecondMainAssign(*group, false);
        }
        break;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        for (const eList list : { LIST_GROUPS, LIST_AUXES, LIST_MAINS }) {
            for (cChannelStripControl* source : Strips(list))
                mAccess->SetStripSend(*source, mix, DefaultSend(true));
        }
        break;
    case STRIP_DCA:
        // Only the assignment to this one DCA is cleared; those to other DCAs stay.
        for (cChannelStripControl* assigned : AllStrips())
            assigned->SetDCAAssignment(false, mix.GetStripNumber());
        break;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        // The monitor comes from the type, 0 for a mono wedge and 1 for a stereo IEM, and its flag
        // is cleared on every listed strip.
        for (cChannelStripControl* strip : AllStrips())
            mAccess->SetMonitorFlag(*strip, type == STRIP_MONO_WEDGE ? 0 : 1, false);
        break;
    default:
        break;
    }
}

// The bank switcher manager may be null; the strips are then changed without a refresh.
void cMixAssignmentsCopyPasteResetManager::RefreshBanks()
{
    if (mBankSwitcherManager)
        mBankSwitcherManager->RefreshAllBanks();
}
