// What each side of a connected editor and unit program sent, counted by object and method: the
// editor's own wire tally and the unit program's "traffic" report, and a wait for the links of a
// connection to settle before counting.
#pragma once

#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "net/core/systembuilder.h"
#include "net/core/wiretally.h"

#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QString>

namespace vxwiretraffic {

struct sTraffic
{
    QString mSide;
    bool mUDP = false;
    quint64 mFrames = 0;
    quint64 mBytes = 0;
    UWORD mMethod = 0;
    QString mObject;
    UWORD mDestination = 0;
};

// What the unit printed after "traffic" in the round-th count it was asked for: one row a
// connection, object and method.
inline QList<sTraffic> UnitTraffic(const vxunittest::cUnitProcess& unit, int round = 1)
{
    static const QRegularExpression line(QStringLiteral("^TRAFFIC (TCP|UDP) \\d+ (\\d+) (\\d+) (\\d+) 0x([0-9a-f]+) (.*)$"));
    QList<sTraffic> rows;
    int started = 0;
    for (const QString& text : unit.LinesWith(QStringLiteral("TRAFFIC "))) {
        started += text == QStringLiteral("TRAFFIC STARTED") ? 1 : 0;
        if (started != round)
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        rows.append({ QStringLiteral("unit"), match.captured(1) == QStringLiteral("UDP"), match.captured(3).toULongLong(),
                      match.captured(4).toULongLong(), UWORD(match.captured(5).toUInt(nullptr, 16)), match.captured(6),
                      UWORD(match.captured(2).toUInt()) });
    }
    return rows;
}

inline QList<sTraffic> EditorTraffic()
{
    QList<sTraffic> rows;
    for (const sWireTallyRow& row : vxwiretally::Rows())
        rows.append({ QStringLiteral("editor"), row.mUDP, row.mFrames, row.mBytes, row.mMethod,
                      QString::fromLatin1(row.mObjectName.c_str()), row.mDestination });
    return rows;
}

inline QString Describe(const sTraffic& row)
{
    return QStringLiteral("%1 %2 \"%3\" 0x%4 to handle %5: %6 frames, %7 bytes")
        .arg(row.mSide, row.mUDP ? QStringLiteral("UDP") : QStringLiteral("TCP"), row.mObject)
        .arg(row.mMethod, 0, 16)
        .arg(row.mDestination)
        .arg(row.mFrames)
        .arg(row.mBytes);
}

// Connected with the dialog shut and the system builder idle for a second on end: the links a
// connection queues in steps are all made before anything is counted.
class cLinksSettled
{
public:
    bool operator()()
    {
        if (!vxremotetest::cInProcessEditor::IsConnectedWithDialogShut() || GetSystemBuilder()->IsBusy()) {
            mIdle.invalidate();
            return false;
        }
        if (!mIdle.isValid())
            mIdle.start();
        return mIdle.elapsed() >= 1000;
    }

private:
    QElapsedTimer mIdle;
};

} // namespace vxwiretraffic
