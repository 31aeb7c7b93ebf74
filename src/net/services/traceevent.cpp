#include "net/services/traceevent.h"

#include <cstring>

void sTraceEvent::SetText(const char* text)
{
    if (!text) {
        mText[0] = '\0';
        return;
    }
    const size_t length = ::strnlen(text, kTraceEventTextSize - 1);
    std::memcpy(mText, text, length);
    mText[length] = '\0';
}

void sTraceEvent::SetText(const QString& text)
{
    const QByteArray bytes = text.left(kTraceEventTextSize - 1).toLatin1();
    // A text with a zero character ends there, as the 8-bit text would.
    SetText(bytes.constData());
}

QString sTraceEvent::Text() const
{
    return QString::fromLatin1(mText, static_cast<qsizetype>(::strnlen(mText, kTraceEventTextSize)));
}

sTraceEvent MakeTraceEvent(const char* text)
{
    sTraceEvent event;
    event.mTime = QDateTime::currentDateTime();
    event.SetText(text);
    return event;
}

void RegisterTraceEventMetaTypes()
{
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
}
