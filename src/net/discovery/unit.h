// One unit found on the local network, and what finders and answerers share: the discovery port,
// the default destination of find requests, the length bound of discovery texts and the two text
// conversions of the wire format.
//
// Wire format (UDP): a find request carries the find text in Latin-1 with no terminator; the answer
// carries the unit name in Latin-1 followed by one zero byte. A received payload is read as Latin-1
// up to its first zero byte, or whole when it has none.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMetaType>
#include <QString>
#include <optional>

// The port answerers listen on and finders send to.
inline constexpr quint16 kUnitDiscoveryPort = 51320;
// A finder's period between find requests (and countdown steps).
inline constexpr int kUnitFinderTickMs = 1000;
// A found unit is lost when this many ticks passed without an answer.
inline constexpr int kUnitFinderCountdown = 5;
// At most this many distinct units per finder.
inline constexpr int kUnitFinderMaxUnits = 256;
// At most this many of them answer from one address. A console answers with its one name (for a
// few seconds two, after a rename); one host answering with ever new names from many ports would
// otherwise fill the list, and the connect dialog, with units that are not there.
inline constexpr int kUnitFinderMaxUnitsPerAddress = 4;
// Find texts and answer texts are kept to at most this many Latin-1 bytes.
inline constexpr int kDiscoveryTextMaxBytes = 255;
// A unit's name is at most this many bytes (a console's name is 1 to 16 characters).
inline constexpr int kUnitNameMaxBytes = 16;

// The default destination of find requests: the IPv4 broadcast address 255.255.255.255.
QHostAddress DefaultUnitDiscoveryDestination();

// A discovered unit; a plain value, compared field by field. The same unit found under two find
// texts gives two different sUnit.
struct sUnit
{
    QHostAddress mAddress; // source address of the answer (IPv4)
    QString mUnitName;     // the answer text: the unit's name
    QString mFindText;     // the find text of the finder that received the answer

    friend bool operator==(const sUnit& a, const sUnit& b)
    {
        return a.mAddress == b.mAddress && a.mUnitName == b.mUnitName && a.mFindText == b.mFindText;
    }
    friend bool operator!=(const sUnit& a, const sUnit& b) { return !(a == b); }
};

Q_DECLARE_METATYPE(sUnit)

// The Latin-1 bytes of a local discovery text (find text or answer text), cut to
// kDiscoveryTextMaxBytes; a longer text is reported. `what` names the text in the report.
QByteArray DiscoveryTextToLatin1(const QString& text, const char* what);

// The text of a received payload: the bytes before the first zero byte, or all of them.
QByteArray DiscoveryTextOfPayload(const QByteArray& payload);
// The unit name of a received answer, or none when the answer is not one a unit sends: a unit
// answers with its name of 1 to kUnitNameMaxBytes printable Latin-1 bytes (no control character,
// DEL or 0x80 to 0x9F: IsPrintableName) and one zero byte, which may be missing (the name is then
// the whole payload); an empty name, a longer one, one with a byte that is not printable, or bytes
// after the zero byte (random bytes, an answer with bytes flipped) fail. A name is shown, logged
// and stored as a default, so it never carries an escape sequence or a line break.
std::optional<QString> DiscoveryNameOfAnswer(const QByteArray& payload);

// An address as IPv4 when it is an IPv4 address in IPv6 clothing (::ffff:a.b.c.d); else unchanged.
QHostAddress DiscoveryAddressAsIPv4(const QHostAddress& address);
