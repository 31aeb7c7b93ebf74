/*
 * Keeps one effect slot's routing, program state and network flags in step with each other.
 * Incoming messages update the program type and name, while patch changes recompute the three
 * flags from input 0 and output 0 and send out those that differ. RepatchPoints leads to
 * AutoPatch, which turns the current routing into a task list for the point manager, and the same
 * task builders serve callers that insert the unit into a channel. Once LinkToFXManager is given a
 * non-empty prefix, panel controls bind to intermediates instead of the manager object, so link
 * before asking for parameter names or methods.
 */
#include "console/fxunits/fxunit.h"

#include "console/channels/channel.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/discoveredunit.h"
#include "model/fx/fxchannelstypes.h"
#include "model/fx/fxmanagername.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/continuouscontroller.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>
#include <cstdio>
#include <cstring>

namespace {

using sTask = cAudioSendRecievePointManager::sASRPMTask;

// The range test relies on the enumerators from mono group to stereo matrix insert sends staying
// contiguous; input insert sends are tested on their own. A new source type placed inside that
// range would count as an insert send.
bool IsInsertSendSource(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_SENDS || (type >= SOURCE_MONO_GROUP_INSERT_SENDS && type <= SOURCE_STEREO_MATRIX_INSERT_SENDS);
}

// The upper bound is the right-hand return, so both sides of the stereo types count. As with the
// sends, the test depends on enumerator order.
bool IsInsertReturnTarget(eAudioTargetType type)
{
    return type == TARGET_INPUT_INSERT_RETURNS
        || (type >= TARGET_MONO_GROUP_INSERT_RETURNS && type <= TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT);
}

// Holds for the whole enumerator span from local outputs to I/O port outputs, so reordering that
// enumeration changes which targets leave "return short" intact.
bool IsPhysicalOutput(eAudioTargetType type)
{
    return type >= TARGET_LOCAL_OUTPUTS && type <= TARGET_IO_PORT_OUTPUTS;
}

cChannel* ChannelOf(const cAudioSendPoint* point)
{
    // The parent type is checked before the cast, so points owned by sockets or other FX units
    // give null, as does a null point. The dynamic_cast also gives null if the parent is not a
    // cChannel.
    if (!point || point->GetParentType() != PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(point->GetParent());
}

cChannel* ChannelOf(const cAudioRecievePoint* point)
{
    if (!point || point->GetParentType() != PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(point->GetParent());
}

QByteArray Format(const char* pattern, int a, int b = 0)
{
    // The buffer bounds the result at 63 characters, and snprintf truncates anything longer. A
    // pattern with one conversion ignores b, which is why b can have a default.
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return QByteArray(text);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Intermediate

cFXUnit::cFXCCIntermediate::cFXCCIntermediate(const char* name)
    : cContinuousControllerDriver(name, 0, 0, false, true)
{
}

cFXUnit::cFXCCIntermediate::~cFXCCIntermediate()
{
    // In this body the overrides and mValue still exist; once the base destructor runs, virtual
    // calls no longer reach this class.
    DestroyAudioObject();
}

// ---------------------------------------------------------------------------------------------
// Life

cFXUnit::cFXUnit(UBYTE unitNumber, const char* objectName, cAudioSendRecievePointManager* manager)
    : QObject(nullptr)
    , cNetObject(objectName, kNumberOfNetParameters, false, false)
    , cAudioRecievePointParent(PARENT_FX_UNIT)
    , cAudioSendPointParent(PARENT_FX_UNIT)
    , mUnitNumber(unitNumber)
    , mProgramName(QStringLiteral("NoProgLoaded"))
    , mManager(manager)
{
    // Events: the program name, a request to the FX manager; the program type, the short flags
    // and the inserted flag are values.
    MarkParameterKinds({ { IndexOf(kProgramNameParameter) } });
    // mProgramType starts at 0, and ProgramTypeArrived ignores a type equal to the stored one. The
    // expanded flag must therefore match type 0 from the start, or a first message of 0 would
    // leave it wrong.
    mExpandedIO.store(cFXProgramDefine::GetFXUnitType(0).mTraits.mUnitFlag != 0);
    // An out-of-range unit stays usable as an object but owns no points: its point lists are
    // empty, its flags stay false and AutoPatch returns at once.
    if (unitNumber >= kNumberOfUnits) {
        VX_REPORT_ERROR("FX unit number %d out of range: no points claimed", int(unitNumber));
        return;
    }
    if (!manager)
        return;
    // Looked up, not claimed, since the unit only steers what feeds them. Unit n uses return
    // inputs 2n and 2n+1, so unit 3 uses 6 and 7.
    mFXReturnPoints[0] = manager->GetRecievePoint(TARGET_FX_RETURN_INPUTS, static_cast<UBYTE>(2 * unitNumber));
    mFXReturnPoints[1] = manager->GetRecievePoint(TARGET_FX_RETURN_INPUTS, static_cast<UBYTE>(2 * unitNumber + 1));

    // Points are numbered across the units in blocks: unit 3 claims inputs 12 to 15 and outputs 24
    // to 31. The last unit, 7, ends at input 31 and output 63, well inside a UBYTE.
    for (UBYTE i = 0; i < kNumberOfInputs; ++i)
        ClaimRecievePoint(TARGET_FX_UNIT_INPUTS, static_cast<UBYTE>(kNumberOfInputs * unitNumber + i), manager, true);
    for (UBYTE i = 0; i < kNumberOfOutputs; ++i)
        ClaimSendPoint(SOURCE_FX_UNIT_OUTPUTS, static_cast<UBYTE>(kNumberOfOutputs * unitNumber + i), manager, true);
    manager->RunRepatch(static_cast<cAudioSendPointParent*>(this));
    // Computed after the repatch so that the stored flags describe the patch as it now stands.
    // RecievePointsChanged and SendPointsChanged later compare against these values.
    mSendShort.store(ComputeSendShort());
    mReturnShort.store(ComputeReturnShort());
    mInserted.store(ComputeInserted());

    cAudioRecievePoint* input0 = GetAudioRecievePoint(0);
    cAudioRecievePoint* input1 = GetAudioRecievePoint(1);
    cAudioSendPoint* output0 = GetAudioSendPoint(0);
    {
        // The signals connected below report later changes, so the names that hold now are read
        // once here.
        QMutexLocker locker(&mTextLock);
        mFirstRecievePointName = input0->GetSendPointsParentBasedName();
        mSecondRecievePointName = input1->GetSendPointsParentBasedName();
        mFirstSendPointName = output0->GetFirstRecievePointsParentBasedName();
    }
    connect(input0, &cAudioRecievePoint::SendPointsParentBasedNameChanged, this,
            &cFXUnit::FirstRecievePointsSendPointsParentBasedNameChanged);
    connect(input1, &cAudioRecievePoint::SendPointsParentBasedNameChanged, this,
            &cFXUnit::SecondRecievePointsSendPointsParentBasedNameChanged);
    connect(output0, &cAudioSendPoint::FirstRecievePointsParentBasedNameChanged, this,
            &cFXUnit::FirstSendPointsFirstRecievePointsParentBasedNameChanged);
}

cFXUnit::~cFXUnit()
{
    // Comes before the intermediates are deleted, while the members and overrides of this class
    // are still intact.
    Unregister();
    QMutexLocker locker(&mIntermediateLock);
    for (cFXCCIntermediate*& intermediate : mIntermediates) {
        delete intermediate;
        intermediate = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Linking and parameter addressing

void cFXUnit::LinkToFXManager(const char* prefix)
{
    // A null prefix counts as an empty one. Sixteen characters fit, because mNamePrefix has one
    // byte more for the terminator; seventeen are refused before anything is stored or linked.
    const std::size_t length = prefix ? std::strlen(prefix) : 0;
    if (length > static_cast<std::size_t>(kMaxPrefixLength)) {
        VX_REPORT_ERROR("FX unit name prefix of %d characters refused", int(length));
        return;
    }
    {
        QMutexLocker locker(&mTextLock);
        // Only a non-empty prefix switches the unit to intermediates. That flag changes the
        // answers of GetParameterObjectName, GetParameterMethod and GetParameterRangeMethod
        // together, so a control bound earlier would hold an address of the other kind.
        if (length > 0) {
            std::memcpy(mNamePrefix, prefix, length);
            mNamePrefix[length] = '\0';
            mUsesIntermediates.store(true);
        }
    }
    // Units count from 0 in code but from 1 in object names, so unit 0 links to the manager
    // numbered 01.
    const QByteArray manager = QByteArray(prefix ? prefix : "") + Format(sFXManagerName::kObjectNameFormat, mUnitNumber + 1);
    using fxTypes = cFXChannelsTypes;
    using fxManager = cFXManagerNetObject;
    const QByteArray types = QByteArray(prefix ? prefix : "") + fxTypes::kObjectName;
    const char* self = GetObjectName();
    const UWORD unit = mUnitNumber;
    // The first object and method of a link are the source, the second the destination: type and
    // name come in from the manager.
    AddModelParameterLinkingCommand(manager.constData(), fxManager::kProgramTypeParameter, self, kProgramTypeParameter, false,
                                    0, 1);
    AddModelParameterLinkingCommand(manager.constData(), fxManager::kNameParameter, self, kProgramNameParameter, true, 0, 1);
    // The three flags go out to the channel types object, which holds a run of parameters per
    // flag, indexed by unit. Unit 3 thus writes its return flag to kReturnParameter + 3.
    AddModelParameterLinkingCommand(self, kReturnShortParameter, types.constData(), fxTypes::kReturnParameter + unit,
                                    false, 0, 1);
    AddModelParameterLinkingCommand(self, kSendShortParameter, types.constData(), fxTypes::kSendParameter + unit, false,
                                    0, 1);
    AddModelParameterLinkingCommand(self, kInsertedParameter, types.constData(), fxTypes::kUnitParameter + unit, false,
                                    0, 1);
}

// Without a prefix this gives the manager's own name, and the slot is told apart by the method
// number. With a prefix, the first request for a slot creates its intermediate and queues its
// links; later requests just return the name.
QByteArray cFXUnit::GetParameterObjectName(UWORD slot)
{
    if (slot >= kNumberOfParameterSlots) {
        VX_REPORT_ERROR("FX parameter slot %d out of range", int(slot));
        return {};
    }
    QByteArray prefix;
    {
        QMutexLocker locker(&mTextLock);
        prefix = mNamePrefix;
    }
    const QByteArray manager = prefix + Format(sFXManagerName::kObjectNameFormat, mUnitNumber + 1);
    if (!mUsesIntermediates.load())
        return manager;

    // Unit and slot both count from 1 here: unit 0, slot 0 gives "FX 01 Continuous Control
    // Intermediate 01". That is 40 characters, within Format's buffer.
    const QByteArray name = Format("FX %02d Continuous Control Intermediate %02d", mUnitNumber + 1, slot + 1);
    {
        // The check and the creation share one lock, so two callers cannot both create the
        // intermediate of one slot. The lock order is mIntermediateLock, then the registry; code
        // that takes both the other way round could deadlock with this.
        QMutexLocker locker(&mIntermediateLock);
        if (mIntermediates[slot])
            return name;
        cRegistryLocker registry;
        mIntermediates[slot] = new cFXCCIntermediate(name.constData());
    }
    // Reached only by the call that created the intermediate, so each slot is linked once. Both
    // locks are released by now.
    AddModelParameterLinkingCommand(manager.constData(), kManagerRangeBase + slot, name.constData(),
                                    M_CONTINUOUS_CONTROLLER_RANGE, false, 0, 1);
    AddModelParameterLinkingCommand(manager.constData(), kManagerValueBase + slot, name.constData(),
                                    M_CONTINUOUS_CONTROLLER_VALUE, true, 0, 1);
    return name;
}

// An intermediate carries a single slot, so its value method is the same for all of them; the
// manager holds the slots side by side, so slot 5 is kManagerValueBase + 5. The slot is not
// checked here, so callers keep it below 48.
cParameterMethod cFXUnit::GetParameterMethod(UWORD slot) const
{
    return mUsesIntermediates.load() ? cParameterMethod(M_CONTINUOUS_CONTROLLER_VALUE) : kManagerValueBase + slot;
}

// Must follow the same flag as GetParameterMethod and GetParameterObjectName, or a control would
// pair one object's name with the other's method.
cParameterMethod cFXUnit::GetParameterRangeMethod(UWORD slot) const
{
    return mUsesIntermediates.load() ? cParameterMethod(M_CONTINUOUS_CONTROLLER_RANGE) : kManagerRangeBase + slot;
}

// Never creates one: null means either that the slot is out of range or that
// GetParameterObjectName has not yet made its intermediate.
cFXUnit::cFXCCIntermediate* cFXUnit::GetIntermediate(UWORD slot) const
{
    QMutexLocker locker(&mIntermediateLock);
    return slot < kNumberOfParameterSlots ? mIntermediates[slot] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Getters

sFXUnitType cFXUnit::GetFXUnitType() const
{
    // Looked up from the stored type on each call, so there is no second copy of the record to
    // keep in step.
    return cFXProgramDefine::GetFXUnitType(mProgramType.load());
}

// Returns a copy made under the lock, because messages can replace the text on another thread. The
// three name getters below work the same way.
QString cFXUnit::GetProgramName() const
{
    QMutexLocker locker(&mTextLock);
    return mProgramName;
}

QString cFXUnit::GetFirstRecievePointName() const
{
    QMutexLocker locker(&mTextLock);
    return mFirstRecievePointName;
}

QString cFXUnit::GetSecondRecievePointName() const
{
    QMutexLocker locker(&mTextLock);
    return mSecondRecievePointName;
}

QString cFXUnit::GetFirstSendPointName() const
{
    QMutexLocker locker(&mTextLock);
    return mFirstSendPointName;
}

// An index past the list is reported and gives null. A unit without claimed points has an empty
// list, so even index 0 ends up here.
cAudioRecievePoint* cFXUnit::GetAudioRecievePoint(UBYTE n) const
{
    const QList<cAudioRecievePoint*>& points = GetRecievePoints();
    if (n >= points.size()) {
        VX_REPORT_ERROR("GetAudioRecievePoint(FXInputNumber:%d) out of range", int(n));
        return nullptr;
    }
    return points[n];
}

cAudioSendPoint* cFXUnit::GetAudioSendPoint(UBYTE n) const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (n >= points.size()) {
        VX_REPORT_ERROR("GecAudioSendPoint(FXOutputNumber:%d) out of range", int(n));
        return nullptr;
    }
    return points[n];
}

// Input 0 alone stands for the unit's source; what feeds input 1 is not considered.
cAudioSendPoint* cFXUnit::GetInputSource() const
{
    const cAudioRecievePoint* input = GetFirstRecievePoint();
    return input ? input->GetSendPoint() : nullptr;
}

// An input without a source yields the muted channel key with number 0, so callers can compare
// keys without a null case.
sAudioSource cFXUnit::GetInputSourceKey() const
{
    const cAudioSendPoint* source = GetInputSource();
    return source ? source->GetAudioSource() : sAudioSource { SOURCE_MUTED_CHANNEL, 0 };
}

// Null means there is no output point or no manager to ask. An output that feeds nothing gives the
// manager's no-target point instead, and one that feeds several gives the first in the list;
// HasSplitOutputs tells the two latter cases apart.
cAudioRecievePoint* cFXUnit::GetOutputDestination() const
{
    const cAudioSendPoint* output = GetFirstSendPoint();
    if (!output)
        return nullptr;
    const QList<cAudioRecievePoint*> targets = output->GetRecievePoints();
    return targets.isEmpty() ? (mManager ? mManager->GetNoTargetPoint() : nullptr) : targets.first();
}

sAudioTarget cFXUnit::GetOutputDestinationKey() const
{
    const cAudioRecievePoint* target = GetOutputDestination();
    return target ? target->GetAudioTarget() : sAudioTarget { INVALID_TARGET, 0 };
}

// True when inputs 0 and 1 carry two separate insert sends, not the two sides of a linked pair.
// QList::value gives null for a missing input, so a unit without points returns false.
bool cFXUnit::IsStereoInput() const
{
    const cAudioRecievePoint* input0 = GetRecievePoints().value(0);
    const cAudioRecievePoint* input1 = GetRecievePoints().value(1);
    const cAudioSendPoint* a = input0 ? input0->GetSendPoint() : nullptr;
    const cAudioSendPoint* b = input1 ? input1->GetSendPoint() : nullptr;
    if (!a || !b || !IsInsertSendSource(a->GetSourceType()) || !IsInsertSendSource(b->GetSourceType()))
        return false;
    const UBYTE an = a->GetSourceNumber();
    const UBYTE bn = b->GetSourceNumber();
    switch (a->GetSourceType()) {
    // With neither input channel linked, sends 4 and 5 give true, while send 4 on both inputs
    // gives false. An insert send of another type on input 1 also gives true.
    case SOURCE_INPUT_INSERT_SENDS:
        if (IsDiscoveredInputLinked(an) || IsDiscoveredInputLinked(bn))
            return false;
        return b->GetSourceType() == SOURCE_INPUT_INSERT_SENDS ? an != bn : true;
    // Number 2 is the main that is not part of the pair, as in IsStereoTarget. Main 2 with main 0
    // gives true; main 0 with main 1 is the pair itself and gives false.
    case SOURCE_MAIN_INSERT_SENDS:
        if (an != 2)
            return false;
        return b->GetSourceType() == SOURCE_MAIN_INSERT_SENDS ? bn != 2 : true;
    default:
        return false;
    }
}

// Looks at outputs 0 and 1 only; two targets on either one are enough.
bool cFXUnit::HasSplitOutputs() const
{
    for (UBYTE i = 0; i < 2; ++i) {
        const cAudioSendPoint* output = GetSendPoints().value(i);
        if (output && output->GetRecievePoints().size() >= 2)
            return true;
    }
    return false;
}

// Tells whether a target belongs to a stereo pair. Channel targets depend on the discovered link
// state, so the answer for the same number can change while running; a type not listed counts as
// mono.
bool cFXUnit::IsStereoTarget(eAudioTargetType type, UBYTE number)
{
    switch (type) {
    case TARGET_CHANNEL_INPUTS:
    case TARGET_INPUT_INSERT_RETURNS:
        return IsDiscoveredInputLinked(number);
    case TARGET_MAIN_INSERT_RETURNS:
    case TARGET_MAIN_EXT_INPUTS:
        return number != 2;
    case TARGET_FX_RETURN_INPUTS:
    case TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_LEFT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_AUX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_AUX_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT:
    case TARGET_FX_UNIT_INPUTS:
        return true;
    default:
        return false;
    }
}

// The default is the reverse of IsStereoTarget: a type not listed counts as stereo. A new mono
// source type therefore has to be added to the list that returns false.
bool cFXUnit::IsStereoSource(eAudioSourceType type, UBYTE number)
{
    switch (type) {
    case SOURCE_DIRECT_OUTPUTS:
    case SOURCE_INPUT_INSERT_SENDS:
        return IsDiscoveredInputLinked(number);
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MAIN_INSERT_SENDS:
        return number != 2;
    // Mono FX sends are numbered first and stereo ones follow. With 4 mono and 2 stereo sends,
    // numbers 4 and 5 are stereo, and 6 is past the end and gives false.
    case SOURCE_FX_SENDS: {
        const sMixerConfigurationSettings mixer = DiscoveredMixerConfiguration();
        return number >= mixer.mNumberOfMonoFXSends
            && number < mixer.mNumberOfMonoFXSends + mixer.mNumberOfStereoFXSends;
    }
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_MONO_GROUP_INSERT_SENDS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
        return false;
    default:
        return true;
    }
}

bool cFXUnit::HasSourceParent(const cAudioSendPoint* point)
{
    if (!point)
        return false;
    const eAudioPointParentType type = point->GetParentType();
    return type == PARENT_CHANNEL || type == PARENT_FX_UNIT || type == PARENT_SOCKET;
}

// ---------------------------------------------------------------------------------------------
// Program name and type

void cFXUnit::SetProgramName(const QString& name)
{
    // The FX manager's name field: the text and its terminator in kProgramNameFieldLength bytes,
    // so the name stored there and the one shown here are the same.
    QByteArray text = name.toLatin1().left(kProgramNameFieldLength - 1);
    {
        // The lock ends with this block, so ApplyProgramName below emits its signal after this
        // method has let go of the registry.
        cRegistryLocker locker;
        cVXNetMessage message;
        PrepareInform(message, kProgramNameParameter, kProgramNameFieldLength);
        // The whole field is zeroed first. The text is at least one byte shorter than the field,
        // so a terminator remains and no stale bytes are sent.
        std::memset(message.GetPayloadPointer(0), 0, kProgramNameFieldLength);
        std::memcpy(message.GetPayloadPointer(0), text.constData(), static_cast<std::size_t>(text.size()));
        // A request to the FX manager, which holds the name (this parameter answers no subscriber):
        // each one is sent.
        InformEvent(message);
    }
    // Shown at once without waiting for the manager. If the same name comes back in a message,
    // ApplyProgramName finds no change and emits nothing.
    ApplyProgramName(text);
}

// Shared by local edits and incoming messages. The text is cut to 19 characters before trimming,
// so leading blanks use up part of that length.
void cFXUnit::ApplyProgramName(const QByteArray& latin1)
{
    const QString name = QString::fromLatin1(latin1.left(kMaxProgramNameLength)).trimmed();
    {
        QMutexLocker locker(&mTextLock);
        if (name == mProgramName)
            return;
        mProgramName = name;
    }
    // Emitted after the lock is released: a directly connected slot that calls GetProgramName
    // would otherwise block on mTextLock, which is not recursive.
    emit ProgramNameChanged(name);
}

void cFXUnit::ProgramTypeArrived(ULONG type)
{
    const ULONG previous = mProgramType.load();
    if (type == previous)
        return;
    // Read before the new type is stored, because several program types may share one FX type id
    // and the comparison below needs the old one.
    const int previousId = cFXProgramDefine::GetFXUnitType(previous).mFXUnitType;
    mProgramType.store(type);
    const sFXUnitType record = cFXProgramDefine::GetFXUnitType(type);
    const bool expanded = record.mTraits.mUnitFlag != 0;
    if (expanded != mExpandedIO.load()) {
        // Stored before the repatch, since AutoPatch reads it to decide whether outputs 0 and 1
        // may feed the FX return.
        mExpandedIO.store(expanded);
        // Copies of the raw flags from before the repatch. If a raw flag changes,
        // SendPointsChanged or RecievePointsChanged has already sent it. If it does not, the value
        // told to others may still have changed: send short stays true, yet going expanded turns
        // its parameter from 1 to 0, so it is sent here.
        const bool returnShort = mReturnShort.load();
        const bool sendShort = mSendShort.load();
        if (mManager)
            mManager->RunRepatch(static_cast<cAudioRecievePointParent*>(this));
        if (returnShort == mReturnShort.load())
            InformParameter(kReturnShortParameter, nullptr);
        if (sendShort == mSendShort.load())
            InformParameter(kSendShortParameter, nullptr);
        emit ExpandedIOTypeChanged(this);
    }
    // The id signal is limited to a real change of FX type, while the next one follows each change
    // of program type.
    if (record.mFXUnitType != previousId)
        emit EFXUnitTypeChanged(this);
    emit IFXDSPProgTypeChanged(this);
}

// ---------------------------------------------------------------------------------------------
// Network

UBYTE cFXUnit::ParameterValue(cParameterMethod method) const
{
    // Expanded I/O masks both short flags on the network, but not the inserted flag. The getters
    // IsFXSendShort and IsFXReturnShort give the raw flags, so they can be true while the
    // parameter reads 0.
    const bool expanded = mExpandedIO.load();
    switch (method) {
    case kReturnShortParameter:
        return (mReturnShort.load() && !expanded) ? 1 : 0;
    case kSendShortParameter:
        return (mSendShort.load() && !expanded) ? 1 : 0;
    case kInsertedParameter:
        return mInserted.load() ? 1 : 0;
    default:
        return 0;
    }
}

void cFXUnit::InformParameter(cParameterMethod method, const cVXNetMessage* cause)
{
    cRegistryLocker locker;
    cVXNetMessage message;
    PrepareInform(message, method, 1);
    message.SetUBYTE(ParameterValue(method), 0);
    InformValue(message, cause);
}

void cFXUnit::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kProgramTypeParameter:
        // The type is a 16-bit value, so a shorter payload is reported and dropped, leaving the
        // previous type in place.
        if (!message.HasBytes(0, 2)) {
            VX_REPORT_ERROR("FX unit %d: program type message of %d bytes ignored", mUnitNumber + 1,
                            int(message.GetLength()));
            return;
        }
        ProgramTypeArrived(message.GetUWORD(0));
        return;
    case kProgramNameParameter: {
        // The name ends at its terminator or at the payload's end.
        const std::size_t length = message.StringLength(0);
        const UBYTE* text = message.GetPayloadPointer(0);
        ApplyProgramName(QByteArray(reinterpret_cast<const char*>(text), static_cast<qsizetype>(length)));
        return;
    }
    case kReturnShortParameter:
    case kSendShortParameter:
    case kInsertedParameter:
        // Derived from the patch: a write changes nothing, and its writer is told the flag held
        // when it wrote another. Read as a bool, as the channel types read them: any byte but 0
        // is on.
        if (CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            InformParameter(cParameterMethod(message.GetMethod()), &message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cFXUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // The range test works because the three flag methods have consecutive indices, 2 to 4. A new
    // subscriber gets the masked value from ParameterValue, the same one InformParameter sends;
    // the type and name go to the base class.
    if (parameterMethod < kReturnShortParameter || parameterMethod > kInsertedParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(ParameterValue(cParameterMethod(parameterMethod)), 0);
    SendNetMessage(reply);
}

// ---------------------------------------------------------------------------------------------
// Patch state

bool cFXUnit::ComputeSendShort() const
{
    // Only input 0 decides; an FX send on input 1 alone leaves the flag false.
    const cAudioSendPoint* source = GetRecievePoints().isEmpty() ? nullptr : GetRecievePoints()[0]->GetSendPoint();
    return source && source->GetSourceType() == SOURCE_FX_SENDS;
}

bool cFXUnit::ComputeInserted() const
{
    const cAudioSendPoint* source = GetRecievePoints().isEmpty() ? nullptr : GetRecievePoints()[0]->GetSendPoint();
    return source && IsInsertSendSource(source->GetSourceType());
}

bool cFXUnit::ComputeReturnShort() const
{
    if (GetSendPoints().isEmpty())
        return false;
    // An FX return alone, or with a local output, gives true. A local output alone gives false, as
    // does an FX return together with a channel input, because one target of another kind ends the
    // loop.
    const QList<cAudioRecievePoint*> targets = GetSendPoints()[0]->GetRecievePoints();
    bool anyReturn = false;
    for (const cAudioRecievePoint* target : targets) {
        const eAudioTargetType type = target->GetTargetType();
        if (type == TARGET_FX_RETURN_INPUTS)
            anyReturn = true;
        else if (!IsPhysicalOutput(type))
            return false;
    }
    return anyReturn;
}

void cFXUnit::RecievePointsChanged()
{
    const bool sendShort = ComputeSendShort();
    // exchange stores the new value and returns the old one in a single step, so the signal and
    // the message go out only on a real change. The stored flag is already new when
    // InformParameter reads it.
    if (sendShort != mSendShort.exchange(sendShort)) {
        emit FXSendIsShort(sendShort);
        InformParameter(kSendShortParameter, nullptr);
    }
    const bool inserted = ComputeInserted();
    if (inserted != mInserted.exchange(inserted))
        InformParameter(kInsertedParameter, nullptr);
    // Emitted even when no flag changed, because a different source of the same kind still alters
    // what a panel shows.
    emit RecievePointUpdated(this);
}

void cFXUnit::SendPointsChanged()
{
    const bool returnShort = ComputeReturnShort();
    if (returnShort != mReturnShort.exchange(returnShort)) {
        emit FXReturnIsShort(returnShort);
        InformParameter(kReturnShortParameter, nullptr);
    }
    emit SendPointUpdated(this);
}

// Member is one of the texts guarded by mTextLock, and signal is the notification that belongs to
// it. An equal text ends here without a signal, and the signal goes out after unlocking so that a
// slot may call the getters.
void cFXUnit::StoreText(QString& member, const QString& text, void (cFXUnit::*signal)(QString))
{
    {
        QMutexLocker locker(&mTextLock);
        if (member == text)
            return;
        member = text;
    }
    emit(this->*signal)(text);
}

void cFXUnit::FirstRecievePointsSendPointsParentBasedNameChanged(QString name)
{
    StoreText(mFirstRecievePointName, name, &cFXUnit::FirstRecievePointNameChanged);
}

void cFXUnit::SecondRecievePointsSendPointsParentBasedNameChanged(QString name)
{
    StoreText(mSecondRecievePointName, name, &cFXUnit::SecondRecievePointNameChanged);
}

void cFXUnit::FirstSendPointsFirstRecievePointsParentBasedNameChanged(QString name)
{
    StoreText(mFirstSendPointName, name, &cFXUnit::FirstSendPointNameChanged);
}

// ---------------------------------------------------------------------------------------------
// Automatic patching

QList<cAudioRecievePoint*> cFXUnit::InsertReturnsFedBy(UBYTE output) const
{
    // Targets of other kinds are left out, and an output that does not exist gives an empty list.
    QList<cAudioRecievePoint*> returns;
    const cAudioSendPoint* point = GetSendPoints().value(output);
    if (!point)
        return returns;
    for (cAudioRecievePoint* target : point->GetRecievePoints())
        if (IsInsertReturnTarget(target->GetTargetType()))
            returns.append(target);
    return returns;
}

// Physical outputs do not count as use, and neither do FX returns fed by outputs 0 and 1. An FX
// return fed by output 2 or higher does count, as does any insert return or channel input.
bool cFXUnit::OutputsUsedElsewhere() const
{
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    for (int i = 0; i < outputs.size(); ++i) {
        for (const cAudioRecievePoint* target : outputs[i]->GetRecievePoints()) {
            const eAudioTargetType type = target->GetTargetType();
            if (type == INVALID_TARGET || IsPhysicalOutput(type))
                continue;
            if (i < 2 && type == TARGET_FX_RETURN_INPUTS)
                continue;
            return true;
        }
    }
    return false;
}

// Tries input completion, output completion and then the FX return, moving on only while the task
// list is empty. Each step adds tasks just for what differs from the current patch, so a settled
// patch yields none and ActionTasks is not called.
void cFXUnit::AutoPatch()
{
    if (!mManager || GetRecievePoints().size() < 2 || GetSendPoints().size() < 2)
        return;
    cAudioSendPoint* source0 = GetRecievePoints()[0]->GetSendPoint();
    cAudioSendPoint* source1 = GetRecievePoints()[1]->GetSendPoint();
    // A missing source and the muted channel both count as nothing connected.
    const auto isMuted = [](const cAudioSendPoint* point) {
        return !point || point->GetSourceType() == SOURCE_MUTED_CHANNEL;
    };
    // Gives the channel only for an insert send that a channel owns; any other source gives null
    // and so does not trigger completion.
    const auto channelInsert = [](const cAudioSendPoint* point) -> cChannel* {
        return point && IsInsertSendSource(point->GetSourceType()) ? ChannelOf(point) : nullptr;
    };

    tTasks tasks;
    // Input completion: a channel's insert send on one input and nothing on the other.
    if (isMuted(source0) && channelInsert(source1))
        tasks = CreateInsertTasks(channelInsert(source1));
    else if (isMuted(source1) && channelInsert(source0))
        tasks = CreateInsertTasks(channelInsert(source0));

    // Output completion: output 1 returns into a channel's insert while output 0 returns nowhere.
    if (tasks.isEmpty() && InsertReturnsFedBy(0).isEmpty()) {
        for (cAudioRecievePoint* insertReturn : InsertReturnsFedBy(1)) {
            if (cChannel* channel = ChannelOf(insertReturn)) {
                tasks = CreateInsertTasks(channel);
                // One unit can serve one channel's insert here, so the first return owned by a
                // channel decides.
                break;
            }
        }
    }

    // The FX return follows outputs 0 and 1 unless they are needed elsewhere.
    if (tasks.isEmpty() && mFXReturnPoints[0] && mFXReturnPoints[1]) {
        cAudioSendPoint* output0 = GetSendPoints()[0];
        cAudioSendPoint* output1 = GetSendPoints()[1];
        // The return is released only where this unit's own output feeds it, so a return that the
        // user has given another source is left alone.
        if (mExpandedIO.load() || OutputsUsedElsewhere()) {
            if (mFXReturnPoints[0]->GetSendPoint() == output0)
                tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_TARGET, mFXReturnPoints[0], nullptr });
            if (mFXReturnPoints[1]->GetSendPoint() == output1)
                tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_TARGET, mFXReturnPoints[1], nullptr });
        } else {
            // Here the return is taken over from whatever feeds it now. Comparing first keeps an
            // already correct assignment out of the list.
            if (mFXReturnPoints[0]->GetSendPoint() != output0)
                tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, mFXReturnPoints[0], output0 });
            if (mFXReturnPoints[1]->GetSendPoint() != output1)
                tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, mFXReturnPoints[1], output1 });
        }
    }
    if (!tasks.isEmpty())
        mManager->ActionTasks(tasks);
}

// ---------------------------------------------------------------------------------------------
// Patch task lists

cFXUnit::tTasks cFXUnit::CreateUnassignOutputTargetTasks() const
{
    // The leading :: picks the free function. Without it, lookup would find the member of the same
    // name, which takes no argument and itself calls this method.
    return ::CreateUnassignInsertReturnTasks(*this);
}

cFXUnit::tTasks cFXUnit::CreateUnassignAllTasks() const
{
    // Both parent classes have a CreateUnassignTasks, so each call has to name its class.
    return cAudioRecievePointParent::CreateUnassignTasks() + cAudioSendPointParent::CreateUnassignTasks();
}

// Builds the list without touching the patch; the caller hands it to the manager. Clearing comes
// before assigning, because an unassign placed later would remove the new connections.
cFXUnit::tTasks cFXUnit::CreateInsertTasks(cChannel* channel) const
{
    if (!channel || GetRecievePoints().size() < 2 || GetSendPoints().size() < 2)
        return {};
    // The second channel of a pair is swapped for the first, so either side gives the same result,
    // with the first channel on input 0 and output 0.
    if (channel->IsStereo() && !channel->IsFirstOfPair() && channel->GetStereoPartner())
        channel = channel->GetStereoPartner();
    cChannel* partner = channel->IsStereo() ? channel->GetStereoPartner() : nullptr;
    cAudioSendPoint* send1 = channel->GetInsertSendPoint();
    cAudioRecievePoint* return1 = channel->GetInsertReturnPoint();
    // A mono channel feeds both inputs from its one send, but has no second return: output 1 is
    // then left without an insert to go back to.
    cAudioSendPoint* send2 = partner ? partner->GetInsertSendPoint() : send1;
    cAudioRecievePoint* return2 = partner ? partner->GetInsertReturnPoint() : nullptr;
    // return2 may be null only for a mono channel; a stereo one without it gives an empty list
    // rather than half an insert.
    if (!send1 || !return1 || !send2 || (partner && !return2)) {
        VX_REPORT_ERROR("FX unit %d: channel without insert points", mUnitNumber + 1);
        return {};
    }
    tTasks tasks;
    // Frees the sends from whatever they feed now. For a mono channel send2 equals send1, so the
    // second task is left out.
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_SOURCE, nullptr, send1 });
    if (send2 != send1)
        tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_SOURCE, nullptr, send2 });
    tasks += cAudioRecievePointParent::CreateUnassignTasks();
    tasks += CreateUnassignOutputTargetTasks();
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, GetRecievePoints()[0], send1 });
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, GetRecievePoints()[1], send2 });
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, return1, GetSendPoints()[0] });
    if (partner)
        tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, return2, GetSendPoints()[1] });
    return tasks;
}

// Puts two unlinked mono channels through one unit, left on input and output 0, right on input and
// output 1. A missing right channel, the same channel twice or a stereo one falls back to a plain
// insert of left, which is empty when left is null.
cFXUnit::tTasks cFXUnit::CreateDualMonoInsertTasks(cChannel* left, cChannel* right) const
{
    if (!left || !right || left == right || left->IsStereo() || right->IsStereo()
        || GetRecievePoints().size() < kNumberOfInputs || GetSendPoints().size() < 2)
        return CreateInsertTasks(left);
    cAudioSendPoint* leftSend = left->GetInsertSendPoint();
    cAudioSendPoint* rightSend = right->GetInsertSendPoint();
    cAudioRecievePoint* leftReturn = left->GetInsertReturnPoint();
    cAudioRecievePoint* rightReturn = right->GetInsertReturnPoint();
    if (!leftSend || !rightSend || !leftReturn || !rightReturn)
        return {};
    tTasks tasks;
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_SOURCE, nullptr, leftSend });
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_SOURCE, nullptr, rightSend });
    tasks += cAudioRecievePointParent::CreateUnassignTasks();
    tasks += CreateUnassignOutputTargetTasks();
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, GetRecievePoints()[0], leftSend });
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, GetRecievePoints()[1], rightSend });
    // These two need the full set of four inputs, which is why the guard above asks for
    // kNumberOfInputs and not 2.
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_TARGET, GetRecievePoints()[2], nullptr });
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_TARGET, GetRecievePoints()[3], nullptr });
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, leftReturn, GetSendPoints()[0] });
    tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, rightReturn, GetSendPoints()[1] });
    return tasks;
}

// ---------------------------------------------------------------------------------------------
// Libraries and diagnostics

sFXUnitType cFXUnit::GetFXUnitTypeFromLibrary(const sLibraryKey& key, const tLibraryRows& rows)
{
    // Missing and short rows are told apart only in the report; both give the record of type 0, so
    // callers get a usable record either way.
    if (rows.isEmpty()) {
        VX_REPORT_ERROR("LibraryData missing: %s", key.mName.toLatin1().constData());
        return cFXProgramDefine::GetFXUnitType(0);
    }
    // The type sits at index 2, so the first row needs at least three entries before it is read.
    if (rows.first().size() < 3) {
        VX_REPORT_ERROR("LibraryData invalid: %s", key.mName.toLatin1().constData());
        return cFXProgramDefine::GetFXUnitType(0);
    }
    return cFXProgramDefine::GetFXUnitType(rows.first()[2]);
}

UBYTE cFXUnit::GetFXCategoryFromLibrary(const sLibraryKey& key, const tLibraryRows& rows)
{
    const sFXUnitType record = GetFXUnitTypeFromLibrary(key, rows);
    for (std::size_t i = 0; i < FX_CATEGORY_ORDER.size(); ++i)
        if (FX_CATEGORY_ORDER[i] == record.mCategory)
            return static_cast<UBYTE>(i);
    // A category not in the table gives the last position, so the table's final entry has to
    // remain the fallback. Bad library data arrives here as the record of type 0 and goes through
    // the same search.
    return static_cast<UBYTE>(FX_CATEGORY_ORDER.size() - 1);
}

void cFXUnit::PrintSendRecievePoints() const
{
    // Prints the unit number counted from 0, so unit 0 in this output is the one whose object
    // names carry 01.
    VX_REPORT_EVENT("FXUnit: %d,   IFXDSPProgType: %d,   \"%s\"", int(mUnitNumber), int(mProgramType.load()),
                    GetProgramName().toLatin1().constData());
    PrintRecievePoints();
    PrintSendPoints();
}
