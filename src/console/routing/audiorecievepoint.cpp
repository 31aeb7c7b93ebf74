/*
 * Represents one destination of the routing, given by target type and number, together with the
 * send point that feeds it. SetSendPoint rewires both ends and records the change with the
 * manager; HandleSendPointChanged is the separate step that raises the changed flag and emits the
 * signals. The description and the parent-based name are built from the target, the strip key and
 * the parent, and rebuilt when the key, a channel name or a socket parent changes; listeners hear
 * only of texts that differ. The functions at the end give lists of points their order.
 */
#include "console/routing/audiorecievepoint.h"

#include "console/routing/audiopointtexts.h"
#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"
#include "net/records/audiostripkeys.h"

#include <QMutexLocker>

cAudioRecievePoint::cAudioRecievePoint(UBYTE type, UBYTE number, cAudioSendRecievePointManager* manager)
    : cAudioPointBase(manager)
    , mTarget { static_cast<eAudioTargetType>(type), number }
{
    // The key first, so that the texts are made once, with the channel's name.
    InitialiseChannelStripKey(AudioTargetToChannelStripKey(mTarget.mTargetType, mTarget.mTargetNumber), this);
    // Stored directly, without signals, as nobody can be connected yet. The parent has not been
    // set, so an output's parent-based name starts as its description. The short text holds
    // numbers instead of channel names, so NameChanged has no need to rebuild it.
    mDescription = CreateDescription();
    mParentBasedName = CreateParentBasedName();
    mShortDescription = CreateShortDescription();
}

cAudioRecievePoint::~cAudioRecievePoint()
{
    // The name source was given this object as a listener, so it has to let go of it before the
    // object is gone.
    UnregisterNameListener(this);
}

// ---------------------------------------------------------------------------------------------
// Accessors

cAudioSendPoint* cAudioRecievePoint::GetSendPoint() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mSendPoint;
}

// ---------------------------------------------------------------------------------------------
// Patching

void cAudioRecievePoint::SetSendPoint(cAudioSendPoint* sendPoint)
{
    // sendPoint must not be null, since it is used without a test; UnassignSendPoint passes the
    // manager's no-source point instead. No signal of this point is emitted here, the change is
    // only recorded with the manager.
    if (mSendPoint) {
        // Setting the present source again records no change and makes no second connection.
        if (mSendPoint == sendPoint)
            return;
        // Both ties to the old source go: its entry for this point and the signal that reports its
        // new names.
        mSendPoint->RemoveRecievePoint(this);
        disconnect(mSendPointConnection);
    }
    mSendPoint = sendPoint;
    sendPoint->AddRecievePoint(this);
    mSendPointConnection = connect(sendPoint, &cAudioSendPoint::ParentBasedNameChanged, this,
                                   &cAudioRecievePoint::UpdateSendPointsParentBasedName);

    // The point is recorded even without a parent, and its first source counts as a change too. A
    // parent is recorded as well, but queued for repatch only if it was set with the repatch flag.
    mManager->AddChangedRecievePoint(this);
    if (mParent) {
        mManager->AddChangedRecievePointParent(mParent);
        if (mRepatchParent)
            mManager->QueueRecievePointParentForRepatch(mParent);
    }
}

void cAudioRecievePoint::UnassignSendPoint()
{
    // "No source" is a send point of its own, so mSendPoint stays non-null after unassigning and
    // GetSendPointsParentBasedName still has a name to return.
    SetSendPoint(mManager->GetNoSourcePoint());
}

void cAudioRecievePoint::HandleSendPointChanged()
{
    // Raised before the signals, so that a slot that calls HasChanged already sees the change. The
    // source's name goes out first, then the general signal; with no source set, only the second
    // is sent.
    mChanged = true;
    cAudioSendPoint* source = GetSendPoint();
    if (source)
        emit SendPointsParentBasedNameChanged(source->GetParentBasedName(), this);
    emit SendPointHasChanged(this);
}

void cAudioRecievePoint::UpdateSendPointsParentBasedName(QString name, cAudioSendPoint* sender)
{
    // Where delivery is queued, a signal from an earlier source can still arrive after the
    // disconnect, and its name must not be passed on as the present source's.
    if (sender == GetSendPoint())
        emit SendPointsParentBasedNameChanged(name, this);
}

QString cAudioRecievePoint::GetSendPointsParentBasedName() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    // Null means that no source was ever set, not even the no-source point; the text then names
    // this point itself, to show which one is meant.
    if (!mSendPoint)
        return tr("No SendPoint set for %1", "%1:Audio receive point description").arg(CreateDescription());
    return mSendPoint->GetParentBasedName();
}

// ---------------------------------------------------------------------------------------------
// Texts

namespace {

// The strip type of a group, aux or matrix target type (either side of a stereo mix).
eChannelStripType RecievePointMixStripType(eAudioTargetType type)
{
    switch (type) {
    case TARGET_MONO_GROUP_INSERT_RETURNS:
    case TARGET_MONO_GROUP_EXT_INPUTS:
        return STRIP_MONO_GROUP;
    case TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_LEFT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT:
        return STRIP_STEREO_GROUP;
    case TARGET_MONO_AUX_INSERT_RETURNS:
    case TARGET_MONO_AUX_EXT_INPUTS:
        return STRIP_MONO_AUX;
    case TARGET_STEREO_AUX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_AUX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_AUX_EXT_INPUTS_RIGHT:
        return STRIP_STEREO_AUX;
    case TARGET_MONO_MATRIX_INSERT_RETURNS:
    case TARGET_MONO_MATRIX_EXT_INPUTS:
        return STRIP_MONO_MATRIX;
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT:
        return STRIP_STEREO_MATRIX;
    // The main targets end here too: their strip type depends on the key and not on the target
    // type, so the text makers choose it themselves.
    default:
        return STRIP_NONE;
    }
}

// Covers the mixes that have separate left and right target types. Inputs, FX returns and the
// stereo main carry the side in the number instead, where even is left.
bool IsRightSideTarget(eAudioTargetType type)
{
    switch (type) {
    case TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_AUX_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT:
        return true;
    default:
        return false;
    }
}

// Marks a type that has no case in the text makers; it is not translated and shows the raw type
// and number.
QString UnhandledRecievePointText(eAudioTargetType type, UBYTE number)
{
    return QString::fromLatin1("Unhandled Receive Point. TargetType: %1  Num: %2")
        .arg(static_cast<qulonglong>(type))
        .arg(number);
}

} // namespace

// Composes the long text afresh on each call and stores nothing, so the constructor, RefreshText
// and the fallbacks in CreateParentBasedName can all use it.
QString cAudioRecievePoint::CreateDescription() const
{
    using T = cAudioPointTexts;
    QMutexLocker lock(&mManager->GetTaskMutex());
    const cAudioPointTexts texts(mManager);
    const eAudioTargetType type = mTarget.mTargetType;
    const int n = mTarget.mTargetNumber;
    // Numbers count from 0 with left first: 0 is left, 1 is right, 2 is left again.
    const bool even = (n % 2) == 0;
    const sChannelStripKey key = mChannelStripKey;
    // The main target types serve both forms of the main strip, so the key decides which wording
    // applies.
    const bool stereoMain = key.mStripType == STRIP_MAIN_LR;
    // Gives the left word for each type that IsRightSideTarget does not list, so it has a meaning
    // only in the cases with separate left and right types.
    const QString side = IsRightSideTarget(type) ? tr("Right") : tr("Left");

    switch (type) {
    case INVALID_TARGET:
        return T::Unassigned();
    case TARGET_CHANNEL_INPUTS:
        // An unlinked input gets an empty side, while number 3 of a linked pair gets "Right". The
        // channel name is user text: arg() with all values in one call fills the places in a
        // single pass, so a name containing "%1" stays as it is, which chained calls would not
        // ensure.
        return tr("%1 Channel Source, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(texts.Type(STRIP_INPUT), texts.Name(key), texts.Side(IsDiscoveredInputLinked(UBYTE(n)), even));
    case TARGET_INPUT_INSERT_RETURNS:
        return tr("%1 Insert Return, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(texts.Type(STRIP_INPUT), texts.Name(key), texts.Side(IsDiscoveredInputLinked(UBYTE(n)), even));
    case TARGET_FX_RETURN_INPUTS:
        // Two numbers share one unit: 5 gives unit 5 / 2 + 1 = 3 and, being odd, "Right".
        return tr("%1, %2 %3 %4", "%1:St %2:FX unit number, %3:Channel name, %4:Left/Right")
            .arg(texts.Type(STRIP_FX_RETURN), T::Number(n / 2 + 1), texts.Name(key), texts.Side(true, even));
    case TARGET_MONO_GROUP_INSERT_RETURNS:
    case TARGET_MONO_AUX_INSERT_RETURNS:
    case TARGET_MONO_MATRIX_INSERT_RETURNS:
        return tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name")
            .arg(texts.Type(RecievePointMixStripType(type)), texts.Name(key));
    case TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT:
        return tr("%1 %2 Insert Return, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(texts.StereoPrefix(), texts.Type(RecievePointMixStripType(type)), texts.Name(key), side);
    case TARGET_MAIN_INSERT_RETURNS:
        // A stereo main has one number for each side, 0 for left and 1 for right; the other form
        // has no side to show.
        if (stereoMain)
            return tr("%1 %2 Insert Return, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
                .arg(texts.StereoPrefix(), texts.TypeWithoutMainMode(STRIP_MAIN_LR), texts.Name(key),
                     texts.Side(true, even));
        return tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name")
            .arg(texts.TypeWithoutMainMode(STRIP_MAIN_MC), texts.Name(key));
    case TARGET_MONO_GROUP_EXT_INPUTS:
    case TARGET_MONO_AUX_EXT_INPUTS:
    case TARGET_MONO_MATRIX_EXT_INPUTS:
        return tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name")
            .arg(texts.Type(RecievePointMixStripType(type)), texts.Name(key));
    case TARGET_STEREO_GROUP_EXT_INPUTS_LEFT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_AUX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_AUX_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT:
        return tr("%1 %2 Ext In, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(texts.StereoPrefix(), texts.Type(RecievePointMixStripType(type)), texts.Name(key), side);
    case TARGET_MAIN_EXT_INPUTS:
        if (stereoMain)
            return tr("%1 %2 Ext In, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
                .arg(texts.StereoPrefix(), texts.TypeWithoutMainMode(STRIP_MAIN_LR), texts.Name(key),
                     texts.Side(true, even));
        return tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name")
            .arg(texts.TypeWithoutMainMode(STRIP_MAIN_MC), texts.Name(key));
    case TARGET_LOCAL_OUTPUTS:
        // Numbers 0 to 9 are shown as 21 to 30, 22 and 23 are the left and right of the USB
        // recording, and the rest appear unchanged, so 10 is shown as 10.
        if (n <= 9)
            return tr("Dravo Surface Output, %1", "%1:Output number").arg(T::Number(n + 21));
        if (n == 22 || n == 23)
            return tr("USB Rec, %1", "%1:'Left'/'Right'").arg(texts.Side(true, n == 22));
        return tr("Local Output, Number: %1", "%1:Output number").arg(T::Number(n));
    case TARGET_REMOTE_OUTPUTS:
        // The limits are tested in rising order and each test relies on the earlier ones having
        // returned: 0 to 11 become 1 to 12, 12 to 19 become 1 to 8, 20 to 59 become 1 to 40, and
        // 60 to 63 become 1 to 4. Numbers from 64 up are shown unchanged.
        if (n <= 11)
            return tr("Quorl Output, %1", "%1:Output number").arg(T::Number(n + 1));
        if (n <= 19)
            return tr("Quorl Expander Output, %1", "%1:Output number").arg(T::Number(n - 11));
        if (n <= 59)
            return tr("Monitor Output, %1", "%1:Output number").arg(T::Number(n - 19));
        if (n <= 63)
            return tr("Expander Output, %1", "%1:Output number").arg(T::Number(n - 59));
        return tr("Remote A Output, %1", "%1:Output number").arg(T::Number(n));
    case TARGET_IO_PORT_OUTPUTS:
        return tr("I/O Port Output, %1", "%1:Output number").arg(T::Number(n + 1));
    case TARGET_FX_UNIT_INPUTS:
        // Each unit has four inputs: number 6 is unit 6 / 4 + 1 = 2, input 6 % 4 + 1 = 3.
        return tr("FX Unit %1, Input %2").arg(T::Number(n / 4 + 1), T::Number(n % 4 + 1));
    case TARGET_TALKBACK:
        return tr("Talkback");
    case TARGET_PAFL:
        // Only 0 and 1 have a side; a higher number is shown as it is, in a text that is not
        // translated.
        if (n <= 1)
            return tr("PAFL, %1", "%1:'Left'/'Right'").arg(texts.Side(true, n == 0));
        return QString::fromLatin1("PAFL, %1").arg(n);
    default:
        return UnhandledRecievePointText(type, mTarget.mTargetNumber);
    }
}

// Builds the text with channel numbers in place of names, counted from 1. The ranges of output
// numbers must stay in step with CreateDescription, or one point would show different numbers in
// its two texts.
QString cAudioRecievePoint::CreateShortDescription() const
{
    using T = cAudioPointTexts;
    QMutexLocker lock(&mManager->GetTaskMutex());
    const cAudioPointTexts texts(mManager);
    const eAudioTargetType type = mTarget.mTargetType;
    const int n = mTarget.mTargetNumber;
    const bool even = (n % 2) == 0;
    const bool stereoMain = mChannelStripKey.mStripType == STRIP_MAIN_LR;
    const QString side = IsRightSideTarget(type) ? tr("R") : tr("L");

    switch (type) {
    case INVALID_TARGET:
        return T::Unassigned();
    case TARGET_CHANNEL_INPUTS:
        // Each side of a linked pair keeps its own channel number: 3 is shown as 4 with "R", not
        // as a shared pair number.
        if (IsDiscoveredInputLinked(UBYTE(n)))
            return tr("%1 %2 %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
                .arg(texts.StereoPrefix(), texts.Short(STRIP_INPUT), T::Number(n + 1), texts.ShortSide(even));
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(texts.Short(STRIP_INPUT), T::Number(n + 1));
    case TARGET_INPUT_INSERT_RETURNS:
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(texts.Short(STRIP_INPUT), T::Number(n + 1));
    case TARGET_MONO_GROUP_INSERT_RETURNS:
    case TARGET_MONO_AUX_INSERT_RETURNS:
    case TARGET_MONO_MATRIX_INSERT_RETURNS:
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number")
            .arg(texts.Short(RecievePointMixStripType(type)), T::Number(n + 1));
    case TARGET_FX_RETURN_INPUTS:
        // Here the two sides do share a number: 4 ends in "3L" and 5 in "3R".
        return tr("%1 %2%3", "%1:Channel type, %2:Channel number, %3:L/R")
            .arg(texts.Short(STRIP_FX_RETURN), T::Number(n / 2 + 1), texts.ShortSide(even));
    case TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT:
        // The side comes from the type, so the number is not halved: number 2 ends in "3L" or
        // "3R".
        return tr("%1 %2 Ins %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(texts.StereoPrefix(), texts.Short(RecievePointMixStripType(type)), T::Number(n + 1), side);
    case TARGET_MAIN_INSERT_RETURNS:
        // Neither form shows L or R; the sides of a stereo main differ by number alone, 0 giving 1
        // and 1 giving 2.
        if (stereoMain)
            return tr("%1 %2 Ins %3", "%1:St %2:Channel type, %3:Channel number")
                .arg(texts.StereoPrefix(), texts.Short(STRIP_MAIN_LR), T::Number(n + 1));
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(texts.Short(STRIP_MAIN_MC), T::Number(n + 1));
    case TARGET_MONO_GROUP_EXT_INPUTS:
    case TARGET_MONO_AUX_EXT_INPUTS:
    case TARGET_MONO_MATRIX_EXT_INPUTS:
        // No word marks the external input: the text is just the mix's type and number, while its
        // insert return has "Ins" between them.
        return tr("%1 %2", "%1:Channel type, %2:Channel number")
            .arg(texts.Short(RecievePointMixStripType(type)), T::Number(n + 1));
    case TARGET_STEREO_GROUP_EXT_INPUTS_LEFT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_AUX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_AUX_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT:
        return tr("%1 %2 %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(texts.StereoPrefix(), texts.Short(RecievePointMixStripType(type)), T::Number(n + 1), side);
    case TARGET_MAIN_EXT_INPUTS:
        if (stereoMain)
            return tr("%1 %2 %3", "%1:St %2:Channel type, %3:Channel number")
                .arg(texts.StereoPrefix(), texts.Short(STRIP_MAIN_LR), T::Number(n + 1));
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(texts.Short(STRIP_MAIN_MC), T::Number(n + 1));
    case TARGET_LOCAL_OUTPUTS:
        if (n <= 9)
            return tr("Dravo Out %1", "%1:Output number").arg(T::Number(n + 21));
        if (n == 22 || n == 23)
            return tr("USB %1", "%1:'L'/'R'").arg(texts.ShortSide(n == 22));
        return tr("Local %1", "%1:Output number").arg(T::Number(n));
    case TARGET_REMOTE_OUTPUTS:
        // Same limits as in the long text: 25 gives "Mon Out 6" here and "Monitor Output, 6"
        // there.
        if (n <= 11)
            return tr("Quorl %1", "%1:Output number").arg(T::Number(n + 1));
        if (n <= 19)
            return tr("Qr Exp %1", "%1:Output number").arg(T::Number(n - 11));
        if (n <= 59)
            return tr("Mon Out %1", "%1:Output number").arg(T::Number(n - 19));
        if (n <= 63)
            return tr("Local Exp %1", "%1:Output number").arg(T::Number(n - 59));
        return tr("Remote A Output, %1", "%1:Output number").arg(T::Number(n));
    case TARGET_IO_PORT_OUTPUTS:
        return tr("I/O Port %1", "%1:Output number").arg(T::Number(n + 1));
    case TARGET_FX_UNIT_INPUTS:
        return tr("FX %1 Ip %2").arg(T::Number(n / 4 + 1), T::Number(n % 4 + 1));
    case TARGET_TALKBACK:
        return tr("Talkback");
    case TARGET_PAFL:
        if (n <= 1)
            return tr("PAFL %1", "%1:'L'/'R'").arg(texts.ShortSide(n == 0));
        return tr("PAFL");
    default:
        return UnhandledRecievePointText(type, mTarget.mTargetNumber);
    }
}

// Builds the name by which the point's owner is known: the channel, the socket or the FX unit,
// with the description as the fallback.
QString cAudioRecievePoint::CreateParentBasedName() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    const cAudioPointTexts texts(mManager);
    const sChannelStripKey key = mChannelStripKey;
    const eAudioTargetType type = mTarget.mTargetType;

    // The range test relies on the order of the enum: a type inserted between these two ends would
    // be named after a channel strip as well.
    if (type >= TARGET_CHANNEL_INPUTS && type <= TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT) {
        // Without a strip type in the key no channel stands behind this target, so there is no
        // name to look up.
        if (key.mStripType == STRIP_NONE)
            return tr("Bus Unavailable");
        return tr("%1 - %2", "%1:Channel name, %2:Channel type").arg(texts.Name(key), texts.ShortStereo(key.mStripType));
    }
    switch (type) {
    case TARGET_LOCAL_OUTPUTS:
    case TARGET_REMOTE_OUTPUTS:
    case TARGET_IO_PORT_OUTPUTS:
        // Only a socket lends its name; with no parent, or one of another kind, the output is
        // known by its description. This is why StoreParent returns true for sockets alone.
        if (mParent && mParent->GetParentType() == PARENT_SOCKET)
            return mParent->GetParentName();
        return CreateDescription();
    case TARGET_FX_UNIT_INPUTS:
        // The four inputs of a unit share one name: numbers 4 to 7 all give "FX - 2".
        return tr("FX - %1", "%1:FX number").arg(cAudioPointTexts::Number(mTarget.mTargetNumber / 4 + 1));
    default:
        return CreateDescription();
    }
}

void cAudioRecievePoint::UpdateDescription()
{
    QString text;
    // RefreshText has released its own lock by the time the signal goes out, and an unchanged text
    // emits nothing.
    if (RefreshText(mDescription, [this] { return CreateDescription(); }, text))
        emit DescriptionChanged(text, this);
}

void cAudioRecievePoint::UpdateParentBasedName()
{
    QString text;
    if (RefreshText(mParentBasedName, [this] { return CreateParentBasedName(); }, text))
        emit ParentBasedNameChanged(text, this);
}

void cAudioRecievePoint::UpdateChannelStripKey()
{
    // With the same key the texts stay, since a rename under it comes in through NameChanged. With
    // a new key the registration has already moved when the texts are rebuilt, so a rename from
    // then on is reported.
    if (!MoveChannelStripKey(AudioTargetToChannelStripKey(mTarget.mTargetType, mTarget.mTargetNumber), this))
        return;
    UpdateDescription();
    UpdateParentBasedName();
}

// Both arguments are ignored: the texts ask the name source again, so it must already return the
// new name when it calls this.
void cAudioRecievePoint::NameChanged(sChannelStripKey, QString)
{
    UpdateDescription();
    UpdateParentBasedName();
}

// ---------------------------------------------------------------------------------------------
// Parent

void cAudioRecievePoint::SetParent(cAudioRecievePointParent* parent, bool repatch)
{
    // The rebuild has to follow StoreParent, because CreateParentBasedName reads the stored
    // parent.
    if (StoreParent(parent, repatch))
        UpdateParentBasedName();
}

void cAudioRecievePoint::PrintSendPoint() const
{
    // Goes out as an error report though nothing has failed; a point without a source prints an
    // empty description.
    cAudioSendPoint* source = GetSendPoint();
    VX_REPORT_ERROR("-- SendPoint, Desc: %s",
                    source ? source->GetDescription().toLocal8Bit().constData() : "");
}

// ---------------------------------------------------------------------------------------------
// Order

namespace {

// Rank of each target type in a list of receive points; 30 for type 0 and unknown types.
constexpr int kRecievePointRankLast = 30;
// The position is the rank and the value is the type: type 27 stands first and has rank 0, type 3
// stands tenth and has rank 9. Types 1 to 29 appear once each; if one were listed twice, the later
// position would count.
constexpr UBYTE kRecievePointRankOrder[] = { 27, 1, 2, 14, 4, 15, 16, 5, 6, 3, 17, 7, 18, 19, 8,
                                             9, 20, 10, 21, 11, 22, 23, 12, 13, 24, 25, 26, 28, 29 };

// Turns the list around at compile time, so that a comparison looks a rank up by type instead of
// searching the list.
struct sRecievePointRanks
{
    int mRank[kNumberOfAudioTargetTypes];
    constexpr sRecievePointRanks()
        : mRank {}
    {
        // Filled first, so that a type missing from the list sorts after the listed ones, whose
        // ranks end at 28.
        for (int& rank : mRank)
            rank = kRecievePointRankLast;
        // Each entry must be below kNumberOfAudioTargetTypes; as kRecievePointRanks is constexpr,
        // an index past the array stops the build.
        for (int i = 0; i < static_cast<int>(sizeof(kRecievePointRankOrder)); ++i)
            mRank[kRecievePointRankOrder[i]] = i;
    }
};

constexpr sRecievePointRanks kRecievePointRanks;

int RecievePointRank(eAudioTargetType type)
{
    // The constructor casts any byte to a target type, so a value past the table is possible and
    // must not be used as an index.
    return type < kNumberOfAudioTargetTypes ? kRecievePointRanks.mRank[type] : kRecievePointRankLast;
}

} // namespace

// Compares by rank of type first and by number second; both pointers must be non-null. Type 1
// number 9 comes before type 2 number 0, because rank 1 is below rank 2.
bool RecievePointLessThan(const cAudioRecievePoint* a, const cAudioRecievePoint* b)
{
    const sAudioTarget& first = a->GetAudioTarget();
    const sAudioTarget& second = b->GetAudioTarget();
    const int firstRank = RecievePointRank(first.mTargetType);
    const int secondRank = RecievePointRank(second.mTargetType);
    if (firstRank != secondRank)
        return firstRank < secondRank;
    if (first.mTargetType != second.mTargetType)
        return false;
    return first.mTargetNumber < second.mTargetNumber;
}
