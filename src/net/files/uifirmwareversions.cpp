#include "net/files/uifirmwareversions.h"

#include "net/core/netmethods.h"
#include "net/core/systembuilder.h"
#include "net/files/filemanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QMutexLocker>

namespace {

constexpr auto& kHelpVersionFile = DataFileNames::kVersion;

} // namespace

QString ReadHelpVersion(const QString& path)
{
    QFile file;
    if (!OpenOwnFile(file, path, eOwnFileAccess::Read, nullptr, QIODevice::Text))
        return QStringLiteral("Help version unavailable");
    const QByteArray line = file.readLine(DataFileLimits::kLineFile);
    const qsizetype end = line.indexOf('\0');
    return QString::fromLatin1(end < 0 ? line : line.left(end));
}

QString GetHelpVersion()
{
    return ReadHelpVersion(GetHelpFolder() + QLatin1String(kHelpVersionFile));
}

cUIFirmwareVersions::cUIFirmwareVersions()
    : cNetObject(kObjectName, kNumberOfVersions, false, false)
    , mHelpSetVersion(GetHelpVersion())
    , mOperatingSystemVersion(QStringLiteral("Operating System version unavailable"))
{
    // The version texts are values: no events.
    MarkParameterKinds();
    LinkToMaster(kMasterName);
}

cUIFirmwareVersions::~cUIFirmwareVersions()
{
    Unregister();
}

void cUIFirmwareVersions::LinkToMaster(const char* masterName)
{
    for (UWORD i = 0; i < kNumberOfVersions; ++i)
        AddOptionalParameterLinkingCommand(masterName, MethodOf(cParameterIndex(i)), GetObjectName(),
                                           MethodOf(cParameterIndex(i)), false, 0, 1);
}

QString cUIFirmwareVersions::GetVersion(int index) const
{
    QMutexLocker lock(&mVersionsLock);
    return mVersions[index];
}

void cUIFirmwareVersions::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfVersions))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // At most the payload: the text ends at its NUL or at the payload end.
    const std::size_t length = message.StringLength(0);
    const char* text = length > 0 ? reinterpret_cast<const char*>(message.GetPayloadPointer(0)) : "";
    QString version = QString::fromLatin1(text, static_cast<qsizetype>(length));
    QMutexLocker lock(&mVersionsLock);
    mVersions[method - kFirstParameterMethod].swap(version);
}
