#include "net/discovery/unit.h"

#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

QHostAddress DefaultUnitDiscoveryDestination()
{
    return QHostAddress(QHostAddress::Broadcast);
}

QByteArray DiscoveryTextToLatin1(const QString& text, const char* what)
{
    QByteArray bytes = text.toLatin1();
    if (bytes.size() > kDiscoveryTextMaxBytes) {
        VX_REPORT_ERROR("%s of %d characters is longer than %d, cut", what, int(bytes.size()),
                        kDiscoveryTextMaxBytes);
        bytes.truncate(kDiscoveryTextMaxBytes);
    }
    return bytes;
}

QByteArray DiscoveryTextOfPayload(const QByteArray& payload)
{
    const qsizetype zero = payload.indexOf('\0');
    return zero < 0 ? payload : payload.left(zero);
}

std::optional<QString> DiscoveryNameOfAnswer(const QByteArray& payload)
{
    const QByteArray name = DiscoveryTextOfPayload(payload);
    const bool endsAtItsZero = name.size() == payload.size() || name.size() + 1 == payload.size();
    if (name.isEmpty() || name.size() > kUnitNameMaxBytes || !endsAtItsZero
        || !IsPrintableName(name.constData(), static_cast<std::size_t>(name.size())))
        return std::nullopt;
    return QString::fromLatin1(name);
}

QHostAddress DiscoveryAddressAsIPv4(const QHostAddress& address)
{
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool isIPv4 = false;
        const quint32 ipv4 = address.toIPv4Address(&isIPv4);
        if (isIPv4)
            return QHostAddress(ipv4);
    }
    return address;
}
