// One parameter of each of the 33 link kinds, with a value to set in the editor and one to set on
// the unit (the connected end-to-end tests walk them), and the helpers those tests share: the
// unit's command-line spelling of an object, a change sent to the editor's own object as its pages
// send it, the links given up for a missing object.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "editor/unit/unitprocess.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace vxlinkkinds {

// The mixer configuration the unit starts with for the rows (mix buses of every kind).
inline constexpr char kMixerConfiguration[] = "2,1,4,2,4,2,2,1,1";

// The left bank's strip assignments of the 50-strip console (type and number of each strip), with
// two strips exchanged.
inline QByteArray LeftBankAssignments(int first)
{
    QByteArray strips;
    for (int strip = 0; strip < 45; ++strip)
        strips += QByteArray::fromHex("01") + char(strip);
    strips += QByteArray::fromHex("012e00000000");
    std::swap(strips[2 * first + 1], strips[2 * first + 3]);
    return strips.toHex();
}

struct sLinkRow
{
    const char* mKind;
    const char* mObject;
    UWORD mMethod;
    // Set in the editor and expected at the unit; empty for a kind that only carries the unit's state.
    QByteArray mFromEditor;
    // Set on the unit and expected at the editor; empty: the unit's own stream, any value.
    QByteArray mFromUnit;
    // The editor's object and parameter that show the unit's value (null, 0: mObject, mMethod).
    const char* mEditorObject = nullptr;
    UWORD mEditorMethod = 0;
    // Whether the link sends the source's present value when it is made (a master connect then
    // pushes the editor's value).
    bool mSentAtLink = true;
};

inline std::vector<sLinkRow> LinkRows()
{
    return {
        { "channel ganging", "Channel Ganging", 0x1000, "010002ffffffffffff" + QByteArray(13, '\x01').toHex(),
          "010001ffffffffffff" + QByteArray(13, '\x01').toHex() },
        { "PEQ attributes", "Input Type PEQ Attributes", 0x1000, "01", "00" },
        { "mix mixer", "Mix Mixer", 0x1280, "1234", "0567" },
        { "input mixer", "Input Mixer", 0x1600, "1234", "0a00" },
        { "mix processing", "Digital Attenuator, Mono Aux Channel 01 ", 0x1000, "7000", "8800" },
        // The unit's meters stream into the editor's repeater, which passes the mix frames on.
        { "metering", "Metering Sources", 0x1007, "", "", "Metering Repeater", 0x1007 },
        { "input channel name", "Input Channel Name Colour Manager", 0x1000, "4b69636b0000000000",
          "536e617265000000 00" },
        { "input channel colour", "Input Channel Name Colour Manager", 0x1030, "03", "05" },
        { "bank assignment", "Channel Left Bank Switcher", 0x1001, LeftBankAssignments(0), LeftBankAssignments(2) },
        { "channel mapper", "Channel Mapper", 0x1000, "01", "02" },
        { "FX manager", "FX Global Tap Tempo", 0x1000, "0258", "02bc" },
        { "input processing", "Delay, Input Channel 01", 0x1000, "0010", "0020" },
        { "FX send mixer", "FX Send Mixer 01", 0x1000, "0100", "0080" },
        { "FX return mixer", "FX Return Mixer 01", 0x1080, "0100", "0080" },
        { "FX return PEQ", "Parametric EQ, FX Return 01 Left", 0x1002, "01", "00" },
        // Two settings of user key 1: a mute whose strip type is 0 (no channel), numbers 0 and 1.
        { "soft key", "Surface Soft Controls", 0x1015, "020000", "020001" },
        { "output polarity", "Output Socket Polarity", 0x1000, "01", "00" },
        { "preamp", "Remote Quorl Analogue Input, Number 01", 0x1001, "9c00", "9d00" },
        { "master node", "Quorl Master Node", 0x1000, "01", "00" },
        { "DCA levels and mutes", "DCA Levels and Mutes", 0x1000, "7000", "6000" },
        { "direct outputs", "Global Direct Outputs", 0x1000, "01", "03" },
        { "signal generator", "Signal Generator Manager", 0x1000, "01", "00" },
        { "audio clock source", "Audio Clock Source", 0x1000, "01", "00" },
        { "clock lock (unit only)", "PLL Locked Source", 0x1000, "", "00" },
        { "PAFL settings", "PFL 01 Delay", 0x1000, "0010", "0020" },
        { "monitor mixer", "Monitor Mixer", 0x1000, "7000", "6000" },
        { "talkback setting", "Talkback Settings", 0x1000, "00", "01" },
        { "MIDI settings", "MIDI Manager", 0x1001, "01", "02" },
        // One row of one key, then one row of two keys (a key: strip type word, number byte).
        { "custom metering name", "Custom Metering Manager Name 0", 0x1000, "00010001000001",
          "00010002000001000002" },
        { "scene safes", "Scene safe manager", 0x1030, "01", "00" },
        // The console's own libraries cleared (location 1: the only location a peer may change).
        { "library manager", "Library Manager", 0x1000, "01", "01", nullptr, 0, false },
        // The monitor listens to a channel tap of input 1, then of input 2.
        { "monitor manager", "Monitor Manager", 0x1000, "01000101", "01000202", nullptr, 0, false },
        { "MIDI strip setting", "Surface Strip, MIDI 01", 0x1036, "0010", "0020" },
        { "MIDI strip name", "MIDI Strip Name Colour Manager", 0x1000, "4b657973000000 0000", "50616473000000 0000" },
        { "remote devices (unit only)", "Quorl Device Status Repeater", 0x1000, "",
          "0100000000000000ff0000ff0000000000000000" },
        { "automatic mic mixer", "AutoMicMixer", 0x1061, "5000", "4800" },
    };
}

inline QByteArray Hex(const QByteArray& spaced)
{
    return QByteArray(spaced).replace(' ', "");
}

// The object's name as the unit's command lines take it ("_" for blanks).
inline QByteArray UnitName(const char* object)
{
    return QByteArray(object).replace(' ', '_');
}

// Whether the unit printed the row's parameter with the editor's value ("VALUE" for a watched change,
// "CURRENT" for a present value asked for).
inline bool UnitPrinted(const vxunittest::cUnitProcess& unit, const char* label, const sLinkRow& row)
{
    return !unit.LinesWith(QStringLiteral("%1 %2 0x%3 %4 ")
                               .arg(QLatin1String(label), QString::fromLatin1(row.mObject))
                               .arg(row.mMethod, 0, 16)
                               .arg(QString::fromLatin1(Hex(row.mFromEditor))))
                .isEmpty();
}

// The links of the connection that were given up because an object was missing, one line each.
inline QStringList GivenUpLinks()
{
    QStringList lines;
    for (const sParameterLinkingCommand& command : cRemoteParameterLink::GetGivenUpCommands())
        lines << QStringLiteral("given up: %1 -> %2")
                     .arg(QString::fromLatin1(command.mSourcePath), QString::fromLatin1(command.mDestinationPath));
    return lines;
}

// A parameter change sent to the editor's own object, as its pages send it.
inline void SetInEditor(const char* object, UWORD method, const QByteArray& value)
{
    cRegistryLocker locker;
    cNetObject* target = GetRegistryRouter()->FindObject(object);
    if (!target)
        return;
    cVXNetMessage message(static_cast<UWORD>(value.size()));
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(target->GetHandle());
    message.SetSource(0);
    message.SetMethod(method);
    for (int i = 0; i < value.size(); ++i)
        message.SetUBYTE(static_cast<UBYTE>(value[i]), static_cast<UWORD>(i));
    SendNetMessage(message);
}

} // namespace vxlinkkinds
