/*
 * Turns a socket's direction, location, number and port into its routing point, display names,
 * preamp name, parameter methods and patch tasks. The private constructor sets connector, names
 * and point in that order; the patch functions then work on the claimed point through GetSendPoint
 * and GetRecievePoint. Tasks are only built here, not run. The number selects the point, preamp
 * and parameters, while the port gives the displayed number and the Aviom channel.
 */
#include "console/sockets/socket.h"

#include "console/channels/channel.h"
#include "console/managers/uioptioncardmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/optioncards/optioncard.h"
#include "console/routing/audiopointgroups.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/discoveredunit.h"
#include "model/devices/analogueinputparameters.h"
#include "model/devices/minimultioutput.h"
#include "model/processing/outputpolarityparameters.h"
#include "model/scenes/scenesafeparameters.h"
#include "net/core/errorreport.h"
#include "net/records/quorlmasternodeparameters.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Each carries the translator comment kLocationFormatComment.
constexpr const char* kLocationFormats[] = {
    QT_TRANSLATE_NOOP("cSocket", "Quorl %1"),
    QT_TRANSLATE_NOOP("cSocket", "Quorl Exp %1"),
    QT_TRANSLATE_NOOP("cSocket", "Local Exp %1"),
    QT_TRANSLATE_NOOP("cSocket", "Local %1"),
    QT_TRANSLATE_NOOP("cSocket", "Mon %1"),
    QT_TRANSLATE_NOOP("cSocket", "I/O Port %1"),
    QT_TRANSLATE_NOOP("cSocket", "USB %1"),
};
// Must equal the number of entries in kLocationFormats, whose order is that of eSocketLocation.
// UpdateNames checks against it before indexing the array.
constexpr int kNumberOfLocations = 7;
constexpr char kLocationFormatComment[] = "%1:'Input'/'Output'";

constexpr int kRemotePreamps = 48;
constexpr int kLocalPreamps = 4;
// The preamp safes: the remote preamps, then the local ones.
constexpr cParameterMethod kRemoteSceneSafeBase
    = MethodOf(cParameterIndex(sSceneSafeManagerParameters::kPreampParameters));
// Local preamp 2, for example, has the safe at kRemoteSceneSafeBase + 48 + 2.
constexpr cParameterMethod kLocalSceneSafeBase = kRemoteSceneSafeBase + kRemotePreamps;
// Ports count from zero. The range holds 16 ports, so its eight pairs just fit the UBYTE of
// GetAviomPairMask.
constexpr int kFirstAviomCardPort = 40;
constexpr int kLastAviomCardPort = 55;

QString SocketText(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cSocket", text, comment);
}

// Both expanders count as remote, the local one too: their preamps take the remote object names
// and the remote run of scene safes.
bool IsRemoteLocation(eSocketLocation location)
{
    return location == SOCKET_LOCATION_REMOTE || location == SOCKET_LOCATION_REMOTE_EXPANDER
        || location == SOCKET_LOCATION_LOCAL_EXPANDER;
}

} // namespace

// The side a socket lacks gets a filler type, INVALID_TARGET here and SOURCE_MUTED_CHANNEL for
// outputs. The direction flag, not the type, decides which side is used.
cSocket::cSocket(eAudioSourceType type, int number, eSocketLocation location, int port,
                 const sSocketServices& services)
    : cSocket(true, type, INVALID_TARGET, number, location, port, services)
{
}

cSocket::cSocket(eAudioTargetType type, int number, eSocketLocation location, int port,
                 const sSocketServices& services)
    : cSocket(false, SOURCE_MUTED_CHANNEL, type, number, location, port, services)
{
}

cSocket::cSocket(bool input, eAudioSourceType sourceType, eAudioTargetType targetType, int number,
                 eSocketLocation location, int port, const sSocketServices& services)
    : QObject(nullptr)
    , cAudioRecievePointParent(PARENT_SOCKET)
    , cAudioSendPointParent(PARENT_SOCKET)
    , mServices(services)
    , mSourceType(sourceType)
    , mTargetType(targetType)
    , mNumber(number)
    , mPort(port)
    , mIsInput(input)
    , mLocation(location)
{
    // Each socket starts as an XLR, so an input has a preamp until SetConnector names another
    // kind. The names must be ready before ClaimPoints, because the point takes the socket's name
    // and the error report prints it.
    SetConnector(SOCKET_CONNECTOR_XLR);
    UpdateNames();
    ClaimPoints();
}

cSocket::~cSocket() = default;

// ---------------------------------------------------------------------------------------------
// Construction steps

void cSocket::ClaimPoints()
{
    mManager = mServices.mPointManager;
    // Old points are released even when there is no manager, so a repeated call neither keeps a
    // stale point nor adds a second one.
    ReleaseRecievePoints();
    ReleaseSendPoints();
    if (!mManager) {
        VX_REPORT_ERROR("No point manager for socket %s", mName.toLocal8Bit().constData());
        return;
    }
    // The number is cut to 8 bits, so it must lie in 0 to 255 to reach its own point.
    if (mIsInput)
        ClaimSendPoint(mSourceType, static_cast<UBYTE>(mNumber), mManager, false);
    else
        ClaimRecievePoint(mTargetType, static_cast<UBYTE>(mNumber), mManager, false);
}

void cSocket::SetConnector(eSocketConnector connector)
{
    // Everything the connector decides is cleared first, so a change from XLR to USB drops the
    // preamp name and flag. Phono and port connectors keep these cleared values.
    mPreampObjectName[0] = '\0';
    mIsDigitalPair = false;
    mHasPreamp = false;
    mConnector = connector;
    switch (connector) {
    case SOCKET_CONNECTOR_DIGITAL_PHONO:
    case SOCKET_CONNECTOR_DIGITAL_XLR:
    case SOCKET_CONNECTOR_USB:
        mIsDigitalPair = true;
        break;
    case SOCKET_CONNECTOR_XLR:
        if (mIsInput) {
            mHasPreamp = true;
            UpdatePreampObjectName();
        }
        break;
    default:
        break;
    }
}

void cSocket::UpdatePreampObjectName()
{
    // Other locations, and local numbers from 4 up, leave the name untouched, which is empty after
    // SetConnector. The discovered prefix is read at the time of the call, so a prefix that
    // changes later needs another call.
    if (mLocation == SOCKET_LOCATION_LOCAL && mNumber < kLocalPreamps) {
        sAnalogueInputParameters::SurfaceName(mPreampObjectName, sizeof mPreampObjectName, mNumber);
    } else if (IsRemoteLocation(mLocation)) {
        sAnalogueInputParameters::RemoteName(mPreampObjectName, sizeof mPreampObjectName, mNumber,
                                             DiscoveredNamePrefix().c_str());
    }
}

void cSocket::UpdateNames()
{
    if (mLocation < 0 || mLocation >= kNumberOfLocations) {
        mTypeName = SocketText("Unknown");
        mLocationName = mTypeName;
    } else {
        const char* direction = mLocation == SOCKET_LOCATION_USB ? (mIsInput ? QT_TRANSLATE_NOOP("cSocket", "Play")
                                                                          : QT_TRANSLATE_NOOP("cSocket", "Rec"))
                              : mIsInput ? QT_TRANSLATE_NOOP("cSocket", "Input")
                                         : QT_TRANSLATE_NOOP("cSocket", "Output");
        // An untranslated remote input at port 0 gets the type name "Quorl Input", the location
        // name "Quorl" (the placeholder is filled with nothing and the trailing space trimmed) and
        // the full name "Quorl Input 1".
        const QString format = SocketText(kLocationFormats[mLocation], kLocationFormatComment);
        mTypeName = format.arg(SocketText(direction));
        mLocationName = format.arg(QString()).trimmed();
    }
    mName = QStringLiteral("%1 %2").arg(mTypeName).arg(mPort + 1);
}

// ---------------------------------------------------------------------------------------------
// Points and tasks

cAudioSendPoint* cSocket::GetSendPoint() const
{
    // An input that has claimed no point also falls through to the no-source point, so a non-null
    // result does not prove a real source. Without a claimed point or a manager the result is
    // null.
    if (mIsInput && !GetSendPoints().isEmpty())
        return GetSendPoints().first();
    return mManager ? mManager->GetNoSourcePoint() : nullptr;
}

cAudioRecievePoint* cSocket::GetRecievePoint() const
{
    if (!mIsInput && !GetRecievePoints().isEmpty())
        return GetRecievePoints().first();
    return mManager ? mManager->GetNoTargetPoint() : nullptr;
}

cSocket::sASRPMTask cSocket::CreateAssignTask(cAudioSendPoint* source) const
{
    // Meaningful for output sockets only: on an input GetRecievePoint gives the no-target point,
    // and the task would carry that.
    return { cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, GetRecievePoint(), source };
}

QList<cSocket::sASRPMTask> cSocket::CreatePatchTasks(cAudioRecievePoint* target) const
{
    cAudioSendPoint* source = GetSendPoint();
    if (!mManager || !target || !source)
        return {};
    // A real target needs a single assign task. The no-target point is a request to unpatch and
    // goes on to the permission check.
    if (target != mManager->GetNoTargetPoint())
        return { { cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, target, source } };

    const cUIUserProfileManager* users = mServices.mUserProfileManager;
    if (!users || users->CurrentUserHasPermission(PERMISSION_OUTPUT_AND_FX_PATCHBAY))
        return { { cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_SOURCE, nullptr, source } };
    // Without the patchbay permission the insert returns stay patched.
    QList<sASRPMTask> tasks;
    // Unassigning the whole source would release the insert returns too, so each other target gets
    // its own task. A source feeding one channel input and one insert return gives one task; one
    // feeding only insert returns gives an empty list.
    for (cAudioRecievePoint* fed : source->GetRecievePoints()) {
        const eAudioTargetType type = fed->GetTargetType();
        if (type != INVALID_TARGET && !IsInsertReturnTarget(type))
            tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_TARGET, fed, nullptr });
    }
    return tasks;
}

bool cSocket::IsPatchedToSeveralTargets() const
{
    return mIsInput && GetSendPoint() && GetSendPoint()->GetRecievePoints().size() > 1;
}

cChannel* cSocket::GetPatchedChannel() const
{
    if (mIsInput) {
        const cAudioSendPoint* source = GetSendPoint();
        const QList<cAudioRecievePoint*> fed = source ? source->GetRecievePoints() : QList<cAudioRecievePoint*> {};
        // Only the first fed point counts: if it does not belong to a channel the answer is null,
        // even when a later one does.
        if (fed.isEmpty() || fed.first()->GetParentType() != PARENT_CHANNEL)
            return nullptr;
        return dynamic_cast<cChannel*>(fed.first()->GetParent());
    }
    // For an output the path runs backwards, from the socket's receive point to the send point
    // feeding it and on to that point's parent.
    const cAudioRecievePoint* target = GetRecievePoint();
    const cAudioSendPoint* source = target ? target->GetSendPoint() : nullptr;
    if (!source || source->GetParentType() != PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(source->GetParent());
}

// ---------------------------------------------------------------------------------------------
// Parameters

UWORD cSocket::GetSceneSafeParam() const
{
    if (!mIsInput) {
        VX_REPORT_ERROR("Can't GetSceneSafeParam for output socket");
        return 0;
    }
    // The three remote locations share one run of 48 safes indexed by the number alone, so sockets
    // with equal numbers there share a safe.
    if (IsRemoteLocation(mLocation) && mNumber < kRemotePreamps)
        return static_cast<UWORD>(kRemoteSceneSafeBase + mNumber);
    if (mLocation == SOCKET_LOCATION_LOCAL && mNumber < kLocalPreamps)
        return static_cast<UWORD>(kLocalSceneSafeBase + mNumber);
    VX_REPORT_ERROR("Can't GetSceneSafeParam for unhandled socket location");
    return 0;
}

UWORD cSocket::GetPolarityParam() const
{
    if (mIsInput)
        return 0;
    // The number is added to the first method of the location's run and must lie within that run.
    // The expanders and the monitor port share the remote run, so their numbers must not overlap
    // if each is to have its own switch.
    switch (mLocation) {
    case SOCKET_LOCATION_LOCAL:
        return static_cast<UWORD>(MethodOf(cParameterIndex(sOutputPolarityParameters::kFirstLocal)) + mNumber);
    case SOCKET_LOCATION_REMOTE:
    case SOCKET_LOCATION_REMOTE_EXPANDER:
    case SOCKET_LOCATION_LOCAL_EXPANDER:
    case SOCKET_LOCATION_MONITOR:
        return static_cast<UWORD>(MethodOf(cParameterIndex(sOutputPolarityParameters::kFirstRemote)) + mNumber);
    case SOCKET_LOCATION_IO_PORT:
        return static_cast<UWORD>(MethodOf(cParameterIndex(sOutputPolarityParameters::kFirstIOPort)) + mNumber);
    default:
        return 0;
    }
}

bool cSocket::IsAviomOptionCardPort() const
{
    if (mLocation != SOCKET_LOCATION_IO_PORT || mIsInput || mPort < kFirstAviomCardPort || mPort > kLastAviomCardPort)
        return false;
    // The card is asked for on each call and not remembered, so the Aviom answers follow the card
    // fitted at that moment.
    const cOptionCard* card = mServices.mOptionCardManager ? mServices.mOptionCardManager->GetOptionCard() : nullptr;
    return card && card->GetOptionCardType() == cOptionCard::kAviomCardType;
}

const char* cSocket::GetAviomSourceName() const
{
    if (mLocation == SOCKET_LOCATION_MONITOR)
        return sQuorlMasterNodeParameters::kObjectName;
    if (IsAviomOptionCardPort())
        return cMiniMultiOutput::kObjectName;
    VX_REPORT_ERROR("Invalid socket for GetAviomSourceName");
    return "";
}

UWORD cSocket::GetAviomRelativeParam() const
{
    // Each mask parameter covers 16 ports, that is eight pairs: ports 0 to 15 use the first
    // method, 16 to 31 the next. The method and the bit from GetAviomPairMask must be used
    // together.
    if (mLocation == SOCKET_LOCATION_MONITOR)
        return static_cast<UWORD>(MethodOf(sQuorlMasterNodeParameters::P_LINK_MASK_FIRST) + mPort / 16);
    if (IsAviomOptionCardPort())
        return cMiniMultiOutput::kPairMaskMethod;
    VX_REPORT_ERROR("Invalid socket for GetAviomRelativeParam");
    return 0;
}

UBYTE cSocket::GetAviomPairMask() const
{
    // Both ports of a pair give the same bit. Monitor port 18 is in the second mask: 18 % 16 = 2,
    // 2 / 2 = 1, so the mask is 0x02.
    if (mLocation == SOCKET_LOCATION_MONITOR)
        return static_cast<UBYTE>(1u << ((mPort % 16) / 2));
    // Counted from the first card port: port 43 gives (43 - 40) / 2 = 1 and mask 0x02, port 55
    // gives bit 7 and mask 0x80.
    if (IsAviomOptionCardPort())
        return static_cast<UBYTE>(1u << ((mPort - kFirstAviomCardPort) / 2));
    // Unlike the two getters above, this reports nothing for other sockets; a zero mask simply
    // selects no pair.
    return 0;
}
