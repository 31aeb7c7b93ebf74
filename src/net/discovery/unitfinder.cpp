#include "net/discovery/unitfinder.h"

#include "net/core/errorreport.h"

#include <QMutexLocker>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

cUnitFinder::cUnitFinder(const QString& findText, QObject* parent, const QHostAddress& destination,
                         quint16 destinationPort, int tickIntervalMs)
    : QObject(parent)
    , mFindText(findText)
    , mFindBytes(DiscoveryTextToLatin1(findText, "Find text"))
    , mDestination(destination)
    , mDestinationPort(destinationPort)
    , mSocket(new QUdpSocket(this))
    , mTimer(new QTimer(this))
{
    qRegisterMetaType<sUnit>();
    // IPv4 only: answers then come from plain IPv4 addresses, never from ::ffff:a.b.c.d.
    mSocket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    connect(mTimer, &QTimer::timeout, this, &cUnitFinder::TimerFired);
    connect(mSocket, &QUdpSocket::readyRead, this, &cUnitFinder::UDPRead);
    mTimer->start(tickIntervalMs);
}

cUnitFinder::~cUnitFinder()
{
    mTimer->stop();
    disconnect(mSocket, nullptr, this, nullptr);
    mSocket->close();
    QMutexLocker lock(&mListLock);
    mFound.clear();
}

QList<sUnit> cUnitFinder::GetFoundUnits() const
{
    QMutexLocker lock(&mListLock);
    QList<sUnit> units;
    units.reserve(mFound.size());
    for (const sFoundUnit& entry : mFound)
        units.append(entry.mUnit);
    return units;
}

QHostAddress cUnitFinder::GetUnitAddress(const QString& unitName) const
{
    QMutexLocker lock(&mListLock);
    for (const sFoundUnit& entry : mFound) {
        if (entry.mUnit.mUnitName == unitName)
            return entry.mUnit.mAddress;
    }
    return QHostAddress();
}

void cUnitFinder::SetDestination(const QHostAddress& destination, quint16 destinationPort)
{
    mDestination = destination;
    mDestinationPort = destinationPort;
}

void cUnitFinder::SetTickInterval(int milliseconds)
{
    if (mTimer->isActive())
        mTimer->start(milliseconds);
    else
        mTimer->setInterval(milliseconds);
}

void cUnitFinder::SetPolling(bool on)
{
    if (!on)
        mTimer->stop();
    else if (!mTimer->isActive())
        mTimer->start();
}

bool cUnitFinder::IsPolling() const
{
    return mTimer->isActive();
}

quint16 cUnitFinder::GetLocalPort() const
{
    return mSocket->localPort();
}

void cUnitFinder::UnitReplied(const sUnit& unit)
{
    bool capReached = false;
    {
        QMutexLocker lock(&mListLock);
        int ofAddress = 0;
        for (sFoundUnit& entry : mFound) {
            if (entry.mUnit == unit) {
                entry.mCountdown = kUnitFinderCountdown;
                return;
            }
            if (entry.mUnit.mAddress == unit.mAddress)
                ++ofAddress;
        }
        if (mFound.size() >= kUnitFinderMaxUnits)
            return;
        if (ofAddress >= kUnitFinderMaxUnitsPerAddress) {
            // Said once while the address stays listed.
            if (mCappedAddresses.contains(unit.mAddress))
                return;
            mCappedAddresses.insert(unit.mAddress);
            capReached = true;
        } else {
            mFound.append(sFoundUnit { unit, kUnitFinderCountdown });
        }
    }
    if (capReached) {
        VX_REPORT_ERROR("Unit discovery (%s): %s answers for more than %d units; the further names it gives are "
                        "not listed",
                        mFindBytes.constData(), unit.mAddress.toString().toLatin1().constData(),
                        kUnitFinderMaxUnitsPerAddress);
        return;
    }
    emit UnitFound(unit);
}

void cUnitFinder::TimerFired()
{
    // The result is not looked at: a finder that cannot send simply finds nothing.
    mSocket->writeDatagram(mFindBytes, mDestination, mDestinationPort);

    QList<sUnit> expired;
    {
        QMutexLocker lock(&mListLock);
        for (qsizetype i = 0; i < mFound.size();) {
            if (--mFound[i].mCountdown <= 0) {
                expired.append(mFound[i].mUnit);
                mFound.removeAt(i);
            } else {
                ++i;
            }
        }
        // An address none of whose units is listed any more is reported again when it next
        // answers for too many.
        for (auto capped = mCappedAddresses.begin(); capped != mCappedAddresses.end();) {
            const bool listed = std::any_of(mFound.cbegin(), mFound.cend(),
                                            [&](const sFoundUnit& entry) { return entry.mUnit.mAddress == *capped; });
            capped = listed ? std::next(capped) : mCappedAddresses.erase(capped);
        }
    }
    for (const sUnit& unit : expired)
        emit UnitLost(unit);
}

void cUnitFinder::UDPRead()
{
    while (mSocket->hasPendingDatagrams()) {
        const qint64 size = mSocket->pendingDatagramSize();
        if (size < 0)
            break;
        QByteArray payload(qsizetype(size), '\0');
        QHostAddress sender;
        const qint64 read = mSocket->readDatagram(payload.data(), size, &sender);
        if (read < 0)
            break;
        payload.truncate(qsizetype(read));

        sUnit unit;
        unit.mAddress = DiscoveryAddressAsIPv4(sender);
        const std::optional<QString> name = DiscoveryNameOfAnswer(payload);
        if (!name) {
            // Not an answer a unit sends: ignored, and said once per address (of a bounded few).
            if (!mIgnoredAddresses.contains(unit.mAddress) && mIgnoredAddresses.size() < kMaxIgnoredAddressesSaid) {
                mIgnoredAddresses.insert(unit.mAddress);
                VX_REPORT_ERROR("Unit discovery (%s): an answer from %s of %d bytes is not a unit's name; ignored "
                                "(said once for the address)",
                                mFindBytes.constData(), unit.mAddress.toString().toLatin1().constData(),
                                int(payload.size()));
            }
            continue;
        }
        unit.mUnitName = *name;
        unit.mFindText = mFindText;
        UnitReplied(unit);
    }
}
