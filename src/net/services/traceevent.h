// One logged event: the local date and time at which it was logged and its 8-bit text, at most
// 511 characters and a terminating zero.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

inline constexpr int kTraceEventTextSize = 512;

struct sTraceEvent
{
    QDateTime mTime;
    char mText[kTraceEventTextSize] = {};

    // Copies at most 511 bytes of the zero-terminated text; null gives an empty text.
    void SetText(const char* text);
    // Copies at most 511 characters of the text, taken as 8-bit (Latin-1) characters.
    void SetText(const QString& text);
    // The text as Latin-1 characters.
    QString Text() const;
};

// An event stamped with the current local date and time.
sTraceEvent MakeTraceEvent(const char* text);

// Registers "sTraceEvent" and "QList<sTraceEvent>" for queued signals. Any number of calls.
void RegisterTraceEventMetaTypes();

Q_DECLARE_METATYPE(sTraceEvent)
