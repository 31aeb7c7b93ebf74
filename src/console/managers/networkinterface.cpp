#include "console/managers/networkinterface.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// guards making and deleting the one object
QMutex gNetworkInterfaceLock;
std::atomic<cNetworkInterface*> gNetworkInterface { nullptr };

// The address from the first run of one to three digits to the end of the line; a line without
// digits gives the null address.
QHostAddress NetworkInterfaceLineValue(const QString& line)
{
    static const QRegularExpression digits(QStringLiteral("\\d{1,3}"));
    const QRegularExpressionMatch match = digits.match(line);
    return QHostAddress(match.hasMatch() ? line.mid(match.capturedStart()) : line);
}

} // namespace

cNetworkInterface* cNetworkInterface::Instance()
{
    if (cNetworkInterface* existing = gNetworkInterface.load())
        return existing;
    cRegistryLocker registry;
    QMutexLocker locker(&gNetworkInterfaceLock);
    if (cNetworkInterface* existing = gNetworkInterface.load())
        return existing;
    auto* made = new cNetworkInterface;
    gNetworkInterface.store(made);
    return made;
}

cNetworkInterface* cNetworkInterface::ExistingInstance()
{
    return gNetworkInterface.load();
}

void cNetworkInterface::DestroyInstance()
{
    cRegistryLocker registry;
    cNetworkInterface* existing = nullptr;
    {
        QMutexLocker locker(&gNetworkInterfaceLock);
        existing = gNetworkInterface.exchange(nullptr);
    }
    delete existing;
}

cNetworkInterface::cNetworkInterface()
    : cNetObject(kObjectName, 1, false, false)
{
    // Its one parameter, the link state, is a value.
    MarkParameterKinds();
    ReadFile();
    AddOptionalParameterLinkingCommand(kLinkStatusName, MethodOf(cParameterIndex(0)), kObjectName,
                                       MethodOf(cParameterIndex(0)), false, 0, 1);
}

cNetworkInterface::~cNetworkInterface()
{
    Unregister();
}

void cNetworkInterface::SetIPAddress(const QHostAddress& address, bool write)
{
    mIPAddress = address;
    if (write)
        WriteFile();
}

void cNetworkInterface::SetNetmask(const QHostAddress& netmask, bool write)
{
    mNetmask = netmask;
    if (write)
        WriteFile();
}

void cNetworkInterface::SetGateway(const QHostAddress& gateway, bool write)
{
    mGateway = gateway;
    if (write)
        WriteFile();
}

void cNetworkInterface::SetDHCP(bool dhcp, bool write)
{
    mDHCP = dhcp;
    if (write)
        WriteFile();
}

bool cNetworkInterface::WriteFile()
{
    cFileManager* files = cFileManager::Instance();
    cFile* file = files->GetFile({ GetTmpInterfacesFile(), false }, this);
    if (!file || !file->IsOpen()) {
        VX_REPORT_ERROR("Could not get temp interfaces file");
        if (file)
            files->ReleaseFile(file, this);
        return false;
    }
    QString text;
    QTextStream out(&text);
    const QString comment = mDHCP ? QStringLiteral("#") : QString();
    out << "# This file describes the network interfaces available on your system\n"
           "# and how to activate them. For more information, see interfaces(5).\n"
        << "# The loopback network interface\nauto lo\niface lo inet loopback\n"
        << "# The primary network interface\nauto eth0\n"
        << QStringLiteral("iface eth0 inet %1\n").arg(mDHCP ? QStringLiteral("dhcp") : QStringLiteral("static"))
        << QStringLiteral("%1address %2\n").arg(comment, mIPAddress.toString())
        << QStringLiteral("%1netmask %2\n").arg(comment, mNetmask.toString())
        << QStringLiteral("%1gateway %2\n").arg(comment, mGateway.toString());
    out.flush();
    // Written beside the file and renamed over it: the old text stays whole until the new one is,
    // and no other file that the name may also stand for is overwritten.
    const bool written = file->ReplaceContent(text.toLatin1());
    files->ReleaseFile(file, this);
    return written;
}

void cNetworkInterface::ReadFile()
{
    const QString path = GetInterfacesFile();
    cFileManager* files = cFileManager::Instance();
    // A missing file stays missing: reading must not make an empty one.
    cFile* file = QFileInfo::exists(path) ? files->GetFile({ path, false }, this) : nullptr;
    if (!file || !file->IsOpen()) {
        mReadFailed = true;
        VX_REPORT_ERROR("Could not get file");
        if (file)
            files->ReleaseFile(file, this);
        return;
    }
    QTextStream& in = file->GetTextStream();
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line.contains(QLatin1String("static")))
            mDHCP = false;
        else if (line.contains(QLatin1String("dhcp")))
            mDHCP = true;
        else if (line.contains(QLatin1String("address")))
            mIPAddress = NetworkInterfaceLineValue(line);
        else if (line.contains(QLatin1String("netmask")))
            mNetmask = NetworkInterfaceLineValue(line);
        else if (line.contains(QLatin1String("gateway")))
            mGateway = NetworkInterfaceLineValue(line);
    }
    files->ReleaseFile(file, this);
}

void cNetworkInterface::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Network Interface: link state message too short");
        return;
    }
    mLinkUp.store(UBYTEToBool(message.GetUBYTE(0)));
}
