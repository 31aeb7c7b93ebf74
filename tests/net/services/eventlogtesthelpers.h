// Helpers of the event-log tests: stored log files made by hand, reading them back, and the
// logger's list answers collected on the test thread.
#pragma once

#include "net/services/baseeventlogger.h"

#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTextStream>

namespace eventlogtest {

// A stored line as the logger writes it.
inline QByteArray StoredLine(const QDateTime& time, const QByteArray& escapedText)
{
    return time.toString(Qt::TextDate).toLatin1() + " :: " + escapedText + "\n";
}

// Writes `count` lines "<time> :: <prefix> <i>" to the file; returns false when it cannot.
inline bool WriteLogFile(const QString& path, int count, const QString& prefix)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QDateTime time = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < count; ++i)
        file.write(StoredLine(time.addSecs(i), QStringLiteral("%1 %2").arg(prefix).arg(i).toLatin1()));
    return true;
}

inline bool WriteRawFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

inline QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Latin1);
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

// The text of a stored line (after the first separator), or a null string.
inline QString StoredText(const QString& line)
{
    const qsizetype at = line.indexOf(QStringLiteral(" :: "));
    return at < 0 ? QString() : line.mid(at + 4);
}

struct sListAnswer
{
    bool mArrived = false;
    QList<sTraceEvent> mEvents;
    UWORD mA = 0;
    UWORD mB = 0;
    UWORD mC = 0;
};

// Asks the logger for its historic or recent list and waits for the answer on this thread.
inline sListAnswer RequestList(cBaseEventLogger* logger, bool historic, UWORD a = 0, UWORD b = 0, UWORD c = 0)
{
    sListAnswer answer;
    QObject context;
    auto store = [&answer](QList<sTraceEvent> events, UWORD ta, UWORD tb, UWORD tc) {
        if (answer.mArrived)
            return;
        answer = { true, events, ta, tb, tc };
    };
    if (historic) {
        QObject::connect(logger, &cBaseEventLogger::HistoricEventList, &context, store, Qt::QueuedConnection);
        logger->RequestHistoricEventList(a, b, c);
    } else {
        QObject::connect(logger, &cBaseEventLogger::RecentEventList, &context, store, Qt::QueuedConnection);
        logger->RequestRecentEventList(a, b, c);
    }
    (void)QTest::qWaitFor([&answer] { return answer.mArrived; }, 10000);
    return answer;
}

inline QStringList Texts(const QList<sTraceEvent>& events)
{
    QStringList texts;
    for (const sTraceEvent& event : events)
        texts.append(event.Text());
    return texts;
}

} // namespace eventlogtest
