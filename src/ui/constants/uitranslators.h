// Translation contexts of the user interface. The member-less classes below exist for their names:
// cUICommonTr::tr(text, comment) translates in the context "cUICommonTr", and so on, so that a
// translation can reorder the arguments of a format ("%1 %2") or tell equal source texts apart
// by their comment. QStringTr marks a text that has been translated for the user, QStringTrUnsafe
// one that must never be (object names, library keys).
#pragma once

#include <QObject>
#include <QString>

using QStringTr = QString;
using QStringTrUnsafe = QString;

// Common words and formats ("L", "R", "FX Unit %1\nIP %2", "No Monos", ...).
class cUICommonTr : public QObject
{
    Q_OBJECT
};

// What every library page says when a library file could not be written: the title and the
// message of its popup, with the reason the log gives (a full or read-only disk, a link that is not
// followed, more libraries than are read back).
inline QString LibraryNotStoredTitle()
{
    return cUICommonTr::tr("Library Not Stored", "Library popups");
}
inline QString LibraryNotStoredText(const QString& reason)
{
    return cUICommonTr::tr("The libraries could not be written:\n%1", "Library popups - %1: why").arg(reason);
}

// Formats whose argument order a translation may change ("%1 %2", "%1%2", "%1/%2").
class cUIArgumentOrderTr : public QObject
{
    Q_OBJECT
};

// Units of value texts ("m", "s", ...).
class cValueInterpreterUnitsTr : public QObject
{
    Q_OBJECT
};

// Punctuation-only texts ("...") that a translation may still replace.
class cUIPunctuationOnlyTr : public QObject
{
    Q_OBJECT
};
