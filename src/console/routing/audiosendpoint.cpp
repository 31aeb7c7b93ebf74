/*
 * Models one audio source: the list of targets it feeds and the texts shown for it.
 * AddRecievePoint and RemoveRecievePoint edit the list and its connections and record the change
 * at the manager; HandleRecievePointsChanged is the later step that sorts the list and emits the
 * signals. When the last target goes, the manager's no-target point takes its place. The texts
 * come from the source type, its number and the channel strip key, and the parent-based name also
 * from the parent. The manager's task mutex guards the list and is locked again in nested calls,
 * so it has to be recursive.
 */
#include "console/routing/audiosendpoint.h"

#include "console/routing/audiopointtexts.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpointparent.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"
#include "net/records/audiostripkeys.h"

#include <QMutexLocker>
#include <algorithm>

// No parent is known yet, so a physical input starts with its description as parent-based name
// until SetParent brings a socket. The constructor enters no placeholder target either, which is
// why the methods below test for an empty list.
cAudioSendPoint::cAudioSendPoint(UBYTE type, UBYTE number, cAudioSendRecievePointManager* manager)
    : cAudioPointBase(manager)
    , mSource { static_cast<eAudioSourceType>(type), number }
{
    // The key first, so that the texts are made once, with the channel's name.
    InitialiseChannelStripKey(AudioSourceToChannelStripKey(mSource.mSourceType, mSource.mSourceNumber,
                                                           DiscoveredMixerConfiguration()),
                              this);
    mDescription = CreateDescription();
    mParentBasedName = CreateParentBasedName();
    mShortDescription = CreateShortDescription();
}

cAudioSendPoint::~cAudioSendPoint()
{
    // Ends the NameChanged notifications, which would otherwise reach a destroyed object.
    UnregisterNameListener(this);
}

QList<cAudioRecievePoint*> cAudioSendPoint::GetRecievePoints() const
{
    // The list is copied under the mutex, so the caller can walk the result while links change.
    // Only the pointers are copied, not the points.
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mRecievePoints;
}

// ---------------------------------------------------------------------------------------------
// Links

void cAudioSendPoint::AddRecievePoint(cAudioRecievePoint* point)
{
    // The placeholder and real targets exclude each other, so the no-target point leaves before a
    // real one enters. This method takes no lock, unlike GetRecievePoints; the caller has to keep
    // other threads off the list.
    cAudioRecievePoint* noTarget = mManager->GetNoTargetPoint();
    if (mRecievePoints.lastIndexOf(noTarget) >= 0) {
        // The name connection hangs on the first entry only, so it is cut just when the
        // placeholder holds that place. HandleRecievePointsChanged makes the next one after
        // sorting.
        if (mRecievePoints.first() == noTarget)
            disconnect(mFirstRecievePointConnection);
        disconnect(noTarget, &cAudioRecievePoint::DescriptionChanged, this,
                   &cAudioSendPoint::RecievePointDescriptionChanged);
        mRecievePoints.removeOne(noTarget);
    }
    connect(point, &cAudioRecievePoint::DescriptionChanged, this, &cAudioSendPoint::RecievePointDescriptionChanged);
    // Appended without regard to order: until HandleRecievePointsChanged has sorted the list,
    // first() need not be the target with the best rank.
    mRecievePoints.append(point);

    // Nothing is emitted here. The point and its parent are only recorded at the manager, so
    // listeners do not see the list half changed in the middle of a transaction.
    mManager->AddChangedSendPoint(this);
    if (mParent) {
        mManager->AddChangedSendPointParent(mParent);
        if (mRepatchParent)
            mManager->QueueSendPointParentForRepatch(mParent);
    }
}

// Mirror of AddRecievePoint, also without a lock of its own. A point that is not in the list
// removes no entry, yet the change is still reported.
void cAudioSendPoint::RemoveRecievePoint(cAudioRecievePoint* point)
{
    if (!mRecievePoints.isEmpty() && mRecievePoints.first() == point)
        disconnect(mFirstRecievePointConnection);
    // Without this, a later rename of the removed target would still make this source send out its
    // joined descriptions.
    disconnect(point, &cAudioRecievePoint::DescriptionChanged, this, &cAudioSendPoint::RecievePointDescriptionChanged);
    mRecievePoints.removeOne(point);
    // Has to follow the removal: a list of A alone becomes empty and then holds the no-target
    // point, while A and B become B and need no placeholder.
    AddInvalidTargetIfEmpty();

    mManager->AddChangedSendPoint(this);
    if (mParent) {
        mManager->AddChangedSendPointParent(mParent);
        if (mRepatchParent)
            mManager->QueueSendPointParentForRepatch(mParent);
    }
}

void cAudioSendPoint::AddInvalidTargetIfEmpty()
{
    // Only this side of the link is made. The no-target point can stand in the lists of many
    // sources at once, so it cannot name this one as its source.
    if (mRecievePoints.isEmpty())
        mRecievePoints.append(mManager->GetNoTargetPoint());
}

void cAudioSendPoint::UnassignAllRecievePoints()
{
    // Each step moves one target to the no-source point; the placeholder is skipped, and a point
    // that no longer names this one as its source is left alone, so the loop always ends.
    const QList<cAudioRecievePoint*> points = mRecievePoints;
    // The loop walks a copy because unlinking a target edits mRecievePoints, which would
    // invalidate iterators into it.
    for (cAudioRecievePoint* point : points) {
        if (point != mManager->GetNoTargetPoint() && point->GetSendPoint() == this)
            point->UnassignSendPoint();
    }
}

void cAudioSendPoint::HandleRecievePointsChanged()
{
    // The values are gathered under the mutex and emitted after this method has released it, so a
    // directly connected slot does not run inside this lock.
    QString firstName;
    bool hasFirst = false;
    QString descriptions;
    {
        QMutexLocker lock(&mManager->GetTaskMutex());
        if (!mRecievePoints.isEmpty()) {
            // Dropped before connecting again: otherwise each change would leave one more
            // connection behind, and one rename would be announced several times. Disconnecting a
            // connection that was never made does nothing.
            disconnect(mFirstRecievePointConnection);
            // Sorting decides which target counts as first, so it has to precede both the
            // connection and the name below. Targets of types 4, 14 and 2 end up in the order 2,
            // 14, 4, whatever their numbers.
            std::sort(mRecievePoints.begin(), mRecievePoints.end(), RecievePointLessThan);
            mFirstRecievePointConnection = connect(mRecievePoints.first(), &cAudioRecievePoint::ParentBasedNameChanged,
                                                   this, &cAudioSendPoint::UpdateFirstRecievePointsParentBasedName);
            firstName = mRecievePoints.first()->GetParentBasedName();
            hasFirst = true;
        }
        mChanged = true;
        // Built after the sort so that the text follows the new order. The call locks the same
        // mutex a second time.
        descriptions = GetConcatenatedRecievePointDescriptions();
    }
    // An empty list has no first name to report, so this signal is left out while the other two
    // still go out.
    if (hasFirst)
        emit FirstRecievePointsParentBasedNameChanged(firstName, this);
    emit ConcatenatedRecievePointDescriptionsChanged(descriptions, this);
    emit RecievePointHasChanged(this);
}

void cAudioSendPoint::UpdateFirstRecievePointsParentBasedName(QString name, cAudioRecievePoint* sender)
{
    // The list can change between the connection and the arrival of a signal, so the sender is
    // compared with the present first target. The signal is emitted after unlocking.
    bool isFirst = false;
    {
        QMutexLocker lock(&mManager->GetTaskMutex());
        isFirst = !mRecievePoints.isEmpty() && mRecievePoints.first() == sender;
    }
    if (isFirst)
        emit FirstRecievePointsParentBasedNameChanged(name, this);
}

void cAudioSendPoint::RecievePointDescriptionChanged(QString, cAudioRecievePoint*)
{
    // Both arguments are ignored: one changed description alters the joined text, which is built
    // anew from the whole list.
    emit ConcatenatedRecievePointDescriptionsChanged(GetConcatenatedRecievePointDescriptions(), this);
}

// ---------------------------------------------------------------------------------------------
// Derived texts

QString cAudioSendPoint::GetFirstRecievePointsParentBasedName() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    // Reached only while neither a target nor the placeholder has been entered. CreateDescription
    // locks the mutex again.
    if (mRecievePoints.isEmpty())
        return tr("No Receive points set for %1", "%1:Send point description").arg(CreateDescription());
    return mRecievePoints.first()->GetParentBasedName();
}

QString cAudioSendPoint::GetConcatenatedRecievePointDescriptions() const
{
    // The muted source answers with one fixed word, however many targets it has, and does not
    // touch the list.
    if (mSource.mSourceType == SOURCE_MUTED_CHANNEL)
        return tr("Muted");
    QMutexLocker lock(&mManager->GetTaskMutex());
    if (mRecievePoints.isEmpty())
        return tr("No Receive points set for %1", "%1:Send point description").arg(CreateDescription());
    const QString separator = tr(";  ", "Separator for multiple send points");
    QString text;
    for (int i = 0; i < mRecievePoints.size(); ++i) {
        // The separator goes between entries only: targets A, B and C give "A;  B;  C", a single
        // target gives plain "A". A source holding just the placeholder shows the placeholder's
        // description.
        if (i > 0)
            text += separator;
        text += mRecievePoints.at(i)->GetDescription();
    }
    return text;
}

bool cAudioSendPoint::IsRightHandSide() const
{
    // Numbers start at 0 with the left leg even, so odd means right: stereo aux output 2 is a left
    // leg and 3 the right leg of the same pair.
    const bool odd = (mSource.mSourceNumber & 1) != 0;
    const sChannelStripKey key = GetChannelStripKey();
    switch (mSource.mSourceType) {
    case SOURCE_DIRECT_OUTPUTS:
    case SOURCE_INPUT_INSERT_SENDS:
        // Inputs form pairs only while linked. Number 5 is a right side if its input is linked and
        // counts as mono otherwise.
        return IsDiscoveredInputLinked(key.mStripNumber) && odd;
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
    case SOURCE_RESERVED_27:
    case SOURCE_IEM:
        return odd;
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MAIN_INSERT_SENDS:
        // The source type covers both kinds of main strip. Only with a STRIP_MAIN_LR key does an
        // odd number mean right; otherwise it is just another separate output.
        return key.mStripType == STRIP_MAIN_LR && odd;
    case SOURCE_FX_SENDS:
        // Mono and stereo FX sends share one source type, so the strip key has to tell them apart.
        return key.mStripType == STRIP_STEREO_FX_SEND && odd;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Texts

namespace {

// The strip type of the mono, stereo or main form of a source type: groups, auxes, matrices.
eChannelStripType SendPointMixStripType(eAudioSourceType type)
{
    // An output and an insert send of the same mix give the same strip type. The main types are
    // not handled and would give STRIP_NONE; the text methods choose STRIP_MAIN_LR or
    // STRIP_MAIN_MC from the key themselves.
    switch (type) {
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_GROUP_INSERT_SENDS:
        return STRIP_MONO_GROUP;
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
        return STRIP_STEREO_GROUP;
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
        return STRIP_MONO_AUX;
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
        return STRIP_STEREO_AUX;
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
        return STRIP_MONO_MATRIX;
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        return STRIP_STEREO_MATRIX;
    default:
        return STRIP_NONE;
    }
}

QString UnhandledSendPointText(eAudioSourceType type, UBYTE number)
{
    // Shows the raw values: type 40 with number 3 gives "SourceType: 40  Num: 3".
    // SOURCE_RESERVED_27 and SOURCE_RESERVED_28 also end here, from both description methods.
    return QString::fromLatin1("Unhandled Send Point. SourceType: %1  Num: %2")
        .arg(static_cast<qulonglong>(type))
        .arg(number);
}

} // namespace

QString cAudioSendPoint::CreateDescription() const
{
    using T = cAudioPointTexts;
    // Often entered with the mutex already held, for instance from
    // GetFirstRecievePointsParentBasedName or CreateShortDescription.
    QMutexLocker lock(&mManager->GetTaskMutex());
    const cAudioPointTexts texts(mManager);
    const int n = mSource.mSourceNumber;
    // Handed to Side and ShortSide as the "is left" flag, in line with IsRightHandSide, where odd
    // is right.
    const bool even = (n % 2) == 0;
    const sChannelStripKey key = mChannelStripKey;
    const bool stereoMain = key.mStripType == STRIP_MAIN_LR;

    switch (mSource.mSourceType) {
    case SOURCE_LOCAL_INPUTS:
        // Numbers 0 to 7 are labelled 41 to 48. Of the rest, only 46 and 47 have a wording of
        // their own, as the left and right USB playback.
        if (n <= 7)
            return tr("Local Input, %1", "%1:Input number").arg(T::Number(n + 41));
        if (n == 46 || n == 47)
            return tr("USB Play, %1").arg(texts.Side(true, n == 46));
        return QString::fromLatin1("Local Input, Number: %1").arg(n);
    case SOURCE_REMOTE_INPUTS:
        // The number range is cut into blocks, each with its own count: 0 to 23 show as 1 to 24,
        // 24 to 31 as 1 to 8, and 32 to 39 as 1 to 8 again. The block 40 to 47 carries on from 24
        // to 31, so 40 shows as 9 and 47 as 16. The tests rely on running in ascending order.
        if (n <= 23)
            return tr("Quorl Input, %1", "%1:Input number").arg(T::Number(n + 1));
        if (n <= 31)
            return tr("Quorl Exp Input, %1", "%1:Input number").arg(T::Number(n - 23));
        if (n <= 39)
            return tr("Exp Input, %1", "%1:Input number").arg(T::Number(n - 31));
        if (n <= 47)
            return tr("Quorl Exp Input, %1", "%1:Input number").arg(T::Number(n - 31));
        // Number 62 serves as the left leg and as the mono input, so its text names both.
        if (n == 62)
            return tr("Monitor Input, %1/%2", "%1:'Left', %2:'Mono'").arg(tr("Left"), texts.Mono());
        if (n == 63)
            return tr("Monitor Input, %1", "%1:Input number").arg(tr("Right"));
        return tr("Remote A Input, %1", "%1:Input number").arg(T::Number(n));
    case SOURCE_IO_PORT_INPUTS:
        return tr("I/O Port Input, %1", "%1:Input number").arg(T::Number(n + 1));
    case SOURCE_DIRECT_OUTPUTS:
        // The arguments go into one arg() call on purpose: it replaces all markers in a single
        // pass, so a channel name that contains "%3" is not expanded. Chained calls would do that.
        return tr("%1 Direct Output, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(texts.Short(STRIP_INPUT), texts.Name(key), texts.Side(IsDiscoveredInputLinked(UBYTE(n)), even));
    case SOURCE_INPUT_INSERT_SENDS:
        return tr("%1 Insert Send, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(texts.Type(STRIP_INPUT), texts.Name(key), texts.Side(IsDiscoveredInputLinked(UBYTE(n)), even));
    case SOURCE_BUS_OUTPUTS:
        return tr("Bus Outs, %1", "%1:Bus number").arg(T::Number(n + 1));
    case SOURCE_MIX_OUTPUTS:
        return tr("Mix Outs, %1", "%1:Mix number").arg(T::Number(n + 1));
    case SOURCE_MIX_INSERT_SENDS:
        return tr("Mix Insert Send, %1", "%1:Mix number").arg(T::Number(n + 1));
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_MATRIX_OUTPUTS:
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name")
            .arg(texts.Type(SendPointMixStripType(mSource.mSourceType)), texts.Name(key));
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
        return tr("%1 %2 Out, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(texts.StereoPrefix(), texts.Type(SendPointMixStripType(mSource.mSourceType)), texts.Name(key),
                 texts.Side(true, even));
    case SOURCE_MAIN_OUTPUTS:
        // The key decides between the stereo and the mono wording, so this text can change when
        // UpdateChannelStripKey moves the key.
        if (stereoMain)
            return tr("%1 %2 Out, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
                .arg(texts.StereoPrefix(), texts.Type(STRIP_MAIN_LR), texts.Name(key), texts.Side(true, even));
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name").arg(texts.Type(STRIP_MAIN_MC), texts.Name(key));
    case SOURCE_UTILITY_OUTPUTS:
        // Leaves this switch for the one at the end, which is the only way to get there; the other
        // cases return.
        break;
    case SOURCE_MUTED_CHANNEL:
        return T::Unassigned();
    case SOURCE_MONO_GROUP_INSERT_SENDS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name")
            .arg(texts.Type(SendPointMixStripType(mSource.mSourceType)), texts.Name(key));
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        return tr("%1 %2 Insert Send, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(texts.StereoPrefix(), texts.Type(SendPointMixStripType(mSource.mSourceType)), texts.Name(key),
                 texts.Side(true, even));
    case SOURCE_MAIN_INSERT_SENDS:
        if (stereoMain)
            return tr("%1 %2 Insert Send, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
                .arg(texts.StereoPrefix(), texts.Type(STRIP_MAIN_LR), texts.Name(key), texts.Side(true, even));
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name")
            .arg(texts.Type(STRIP_MAIN_MC), texts.Name(key));
    case SOURCE_FX_UNIT_OUTPUTS:
        // Eight outputs belong to one unit: number 19 gives 19 / 8 + 1 = 3 and 19 % 8 + 1 = 4, so
        // "FX Unit 3, Output 4" apart from the number format.
        return tr("FX Unit %1, Output %2").arg(T::Number(n / 8 + 1), T::Number(n % 8 + 1));
    case SOURCE_FX_SENDS:
        // The mono type text is used whatever the key says, and each send shows its own number, so
        // the two legs of a stereo send read as consecutive numbers.
        return tr("%1 %2", "%1:Channel type, %2:Channel number")
            .arg(texts.Type(STRIP_MONO_FX_SEND), T::Number(n + 1));
    case SOURCE_WEDGE:
        return tr("%1 %2", "%1:Channel type, %2:Stereo").arg(texts.Type(STRIP_MONO_WEDGE), texts.Stereo());
    case SOURCE_IEM:
        return tr("%1 %2 %3", "%1:Channel type, %2:Stereo, %3:Left/Right")
            .arg(texts.Type(STRIP_STEREO_IEM), texts.Stereo(), texts.Side(true, n == 0));
    default:
        return UnhandledSendPointText(mSource.mSourceType, mSource.mSourceNumber);
    }

    // SOURCE_UTILITY_OUTPUTS: the long and the short description alike.
    switch (n) {
    // Numbers 2, 3 and 7 and those above 9 have no wording here and show as "UtilityOut" with the
    // raw number.
    case 0:
        return tr("PAFL - %1", "%1:'L'/'R'").arg(tr("Left"));
    case 1:
        return tr("PAFL - %1", "%1:'L'/'R'").arg(tr("Right"));
    case 4:
        return tr("%1 - %2", "%1:Channel type, %2:Stereo suffix").arg(texts.Type(STRIP_MONO_WEDGE), texts.Mono());
    case 5:
        return tr("%1 - %2", "%1:Channel type, %2:Stereo suffix").arg(texts.Type(STRIP_STEREO_IEM), tr("Left"));
    case 6:
        return tr("%1 - %2", "%1:Channel type, %2:Stereo suffix").arg(texts.Type(STRIP_STEREO_IEM), tr("Right"));
    case 8:
        return tr("Talkback");
    case 9:
        return tr("SigGen");
    default:
        return QString::fromLatin1("UtilityOut %1").arg(n);
    }
}

QString cAudioSendPoint::CreateShortDescription() const
{
    using T = cAudioPointTexts;
    // Channels appear here by number, not by name, so a rename leaves this text as it is. That is
    // why NameChanged does not rebuild it.
    QMutexLocker lock(&mManager->GetTaskMutex());
    const cAudioPointTexts texts(mManager);
    const int n = mSource.mSourceNumber;
    const bool even = (n % 2) == 0;
    const bool stereoMain = mChannelStripKey.mStripType == STRIP_MAIN_LR;

    switch (mSource.mSourceType) {
    case SOURCE_LOCAL_INPUTS:
        if (n <= 7)
            return tr("Local %1", "%1:Input number").arg(T::Number(n + 41));
        if (n == 46 || n == 47)
            return tr("USB Play %1", "%1:'L'/'R'").arg(texts.ShortSide(n == 46));
        return QString::fromLatin1("Local Input, Number: %1").arg(n);
    case SOURCE_REMOTE_INPUTS:
        // The block limits and offsets repeat those of CreateDescription. A change has to be made
        // in both places, or the long and short texts would name different inputs.
        if (n <= 23)
            return tr("Quorl %1", "%1:Input number").arg(T::Number(n + 1));
        if (n <= 31)
            return tr("Qr Exp %1", "%1:Input number").arg(T::Number(n - 23));
        if (n <= 39)
            return tr("Local Exp %1", "%1:Input number").arg(T::Number(n - 31));
        if (n <= 47)
            return tr("Qr Exp %1", "%1:Input number").arg(T::Number(n - 31));
        if (n == 62 || n == 63)
            return tr("Mon %1", "%1:Input number").arg(texts.ShortSide(n == 62));
        return tr("Remote A Input, %1", "%1:Input number").arg(T::Number(n));
    case SOURCE_IO_PORT_INPUTS:
        return tr("I/O Port %1", "%1:Input number").arg(T::Number(n + 1));
    case SOURCE_DIRECT_OUTPUTS:
        return tr("Dir Out %1", "%1:Ip number").arg(T::Number(n + 1));
    case SOURCE_INPUT_INSERT_SENDS:
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(texts.Short(STRIP_INPUT), T::Number(n + 1));
    case SOURCE_MONO_GROUP_INSERT_SENDS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number")
            .arg(texts.Short(SendPointMixStripType(mSource.mSourceType)), T::Number(n + 1));
    case SOURCE_BUS_OUTPUTS:
        return tr("Bus Outs %1", "%1:Bus number").arg(T::Number(n + 1));
    case SOURCE_MIX_OUTPUTS:
        return tr("Mix Outs %1", "%1:Mix number").arg(T::Number(n + 1));
    case SOURCE_MIX_INSERT_SENDS:
        return tr("Mix Ins %1", "%1:Mix number").arg(T::Number(n + 1));
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_MATRIX_OUTPUTS:
        return tr("%1 %2", "%1:Channel type, %2:Channel number")
            .arg(texts.Short(SendPointMixStripType(mSource.mSourceType)), T::Number(n + 1));
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
        // Two source numbers share one channel number: 2 and 3 both give 2, told apart by the
        // side. The mono types above use n + 1 instead.
        return tr("%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'")
            .arg(texts.StereoPrefix(), texts.Short(SendPointMixStripType(mSource.mSourceType)), T::Number(n / 2 + 1),
                 texts.ShortSide(even));
    case SOURCE_MAIN_OUTPUTS:
        // The stereo main shows only its side, since a number would add nothing; the mono form is
        // numbered.
        if (stereoMain)
            return tr("%1 %2 %3", "%1:'St', %2:Channel type, %3:Channel number")
                .arg(texts.StereoPrefix(), texts.Short(STRIP_MAIN_LR), texts.ShortSide(even));
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(texts.Short(STRIP_MAIN_MC), T::Number(n + 1));
    case SOURCE_UTILITY_OUTPUTS:
        return CreateDescription();
    case SOURCE_MUTED_CHANNEL:
        return T::Unassigned();
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        // Counted per leg rather than per pair, and without a side: source number 3 shows as 4.
        return tr("%1 %2 Ins %3", "%1:'St', %2:Channel type, %3:Channel number")
            .arg(texts.StereoPrefix(), texts.Short(SendPointMixStripType(mSource.mSourceType)), T::Number(n + 1));
    case SOURCE_MAIN_INSERT_SENDS:
        if (stereoMain)
            return tr("%1 %2 Ins %3", "%1:'St', %2:Channel type, %3:Channel number")
                .arg(texts.StereoPrefix(), texts.Short(STRIP_MAIN_LR), T::Number(n + 1));
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(texts.Short(STRIP_MAIN_MC), T::Number(n + 1));
    case SOURCE_FX_UNIT_OUTPUTS:
        return tr("FX %1 Out %2").arg(T::Number(n / 8 + 1), T::Number(n % 8 + 1));
    case SOURCE_FX_SENDS:
        return tr("%1 %2", "%1:Channel type, %2:Channel number")
            .arg(texts.Short(STRIP_MONO_FX_SEND), T::Number(n + 1));
    case SOURCE_WEDGE:
        return texts.Type(STRIP_MONO_WEDGE);
    case SOURCE_IEM:
        return tr("%1 %2 %3", "%1:'St', %2:Channel type, %3:'L'/'R'")
            .arg(texts.StereoPrefix(), texts.Type(STRIP_STEREO_IEM), texts.ShortSide(n == 0));
    default:
        return UnhandledSendPointText(mSource.mSourceType, mSource.mSourceNumber);
    }
}

QString cAudioSendPoint::CreateParentBasedName() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    const cAudioPointTexts texts(mManager);
    const sChannelStripKey key = mChannelStripKey;
    // Joins the channel's name with its short type text. It captures by reference, so it must not
    // outlive this call.
    const auto channelAndType = [&] {
        return tr("%1 - %2", "%1:Channel name, %2:Channel type")
            .arg(texts.Name(key), texts.ShortStereo(key.mStripType));
    };

    switch (mSource.mSourceType) {
    case SOURCE_LOCAL_INPUTS:
    case SOURCE_REMOTE_INPUTS:
    case SOURCE_IO_PORT_INPUTS:
        // Only a socket's name replaces the description; with another kind of parent, or with
        // none, the input keeps its own text. This makes the result depend on mParent, so
        // SetParent has to refresh it.
        if (mParent && mParent->GetParentType() == PARENT_SOCKET)
            return mParent->GetParentName();
        return CreateDescription();
    case SOURCE_DIRECT_OUTPUTS:
        return tr("Direct Out - %1", "%1:Ip number").arg(texts.Name(key));
    case SOURCE_INPUT_INSERT_SENDS:
        return channelAndType();
    case SOURCE_BUS_OUTPUTS:
    case SOURCE_MIX_OUTPUTS:
    case SOURCE_MIX_INSERT_SENDS:
    case SOURCE_UTILITY_OUTPUTS:
        return CreateDescription();
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_MONO_GROUP_INSERT_SENDS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
    case SOURCE_MAIN_INSERT_SENDS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
    case SOURCE_FX_SENDS:
        // STRIP_NONE means that the key lookup found no strip for this source under the current
        // mixer configuration, so there is no name to show.
        if (key.mStripType == STRIP_NONE)
            return tr("Bus Unavailable");
        return channelAndType();
    case SOURCE_MUTED_CHANNEL:
        return cAudioPointTexts::Unassigned();
    case SOURCE_FX_UNIT_OUTPUTS:
        // The eight outputs of a unit share one name: numbers 0 to 7 all give FX 1 and number 8
        // starts FX 2.
        return tr("FX - %1", "%1:FX number").arg(cAudioPointTexts::Number(mSource.mSourceNumber / 8 + 1));
    case SOURCE_WEDGE:
    case SOURCE_RESERVED_27:
    case SOURCE_RESERVED_28:
    case SOURCE_IEM:
        // The name alone, without a type. The two reserved types get a usable text here, although
        // the descriptions have no wording for them.
        return texts.Name(key);
    default:
        return CreateDescription();
    }
}

void cAudioSendPoint::UpdateDescription()
{
    // The signal goes out only if RefreshText returns true. It carries the local text rather than
    // the member, so the member need not be read again without the lock.
    QString text;
    if (RefreshText(mDescription, [this] { return CreateDescription(); }, text))
        emit DescriptionChanged(text, this);
}

void cAudioSendPoint::UpdateParentBasedName()
{
    QString text;
    if (RefreshText(mParentBasedName, [this] { return CreateParentBasedName(); }, text))
        emit ParentBasedNameChanged(text, this);
}

void cAudioSendPoint::UpdateChannelStripKey()
{
    // Looks the key up again for the same type and number, since the configuration may now assign
    // them another strip. With a false result the key stands as it was, and so do the texts.
    if (!MoveChannelStripKey(AudioSourceToChannelStripKey(mSource.mSourceType, mSource.mSourceNumber,
                                                          DiscoveredMixerConfiguration()),
                             this))
        return;
    // Must come after the move, because both texts read mChannelStripKey.
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioSendPoint::NameChanged(sChannelStripKey, QString)
{
    // The arguments are not needed: the builders look up the name themselves through the key.
    // Sources whose texts do not contain the name produce the same text as before.
    UpdateDescription();
    UpdateParentBasedName();
}

// ---------------------------------------------------------------------------------------------
// Parent

void cAudioSendPoint::SetParent(cAudioSendPointParent* parent, bool repatch)
{
    // Only the parent-based name reads mParent, so the descriptions are not rebuilt.
    if (StoreParent(parent, repatch))
        UpdateParentBasedName();
}

void cAudioSendPoint::PrintRecievePoints() const
{
    // Works on a copy, so the mutex is not held by this method while the lines are written. The
    // placeholder is counted like a target, so an unpatched source can report one point.
    const QList<cAudioRecievePoint*> points = GetRecievePoints();
    VX_REPORT_ERROR("-- Number of Recieve Points: %d", static_cast<int>(points.size()));
    int position = 1;
    for (cAudioRecievePoint* point : points)
        VX_REPORT_ERROR("-- RecievePoint %d, Desc: %s", position++, point->GetDescription().toLocal8Bit().constData());
}
