// "UI Firmware Versions": the user interface's copy of the firmware version texts. It subscribes
// to the four version parameters of "Firmware Versions Master" (one way, the current value sent at
// once) and keeps each as a text, and adds the installed help set's version and the operating
// system's (a fixed text). The firmware page reads the six texts.
//
// A version arrives on the message pump as an 8-bit (Latin-1) text at payload offset 0 that ends
// at its first NUL or at the payload end; nothing past the payload is read. Each new text replaces
// the old one under the object's lock, so a reader on the GUI thread never sees a half-replaced
// text. No subscriber is informed.
#pragma once

#include "net/core/netobject.h"
#include "net/files/firmwareversionsmaster.h"

#include <QMutex>
#include <QString>
#include <array>

// The help set's version: the first line of "Version.txt" in the help folder as read (with its
// line break, when it has one), up to its first NUL; "Help version unavailable" when the file is
// missing or cannot be opened.
QString GetHelpVersion();
// The same for the file at `path`.
QString ReadHelpVersion(const QString& path);

class cUIFirmwareVersions : public cNetObject
{
public:
    static constexpr char kObjectName[] = "UI Firmware Versions";
    static constexpr auto& kMasterName = cFirmwareVersionsMaster::kObjectName;
    static constexpr UWORD kNumberOfVersions = 4;

    cUIFirmwareVersions();
    ~cUIFirmwareVersions() override;

    // Links the master's four version parameters to this object's (send current value on).
    void LinkToMaster(const char* masterName);

    QString GetFirmwareVersion() const { return GetVersion(0); }
    QString GetSurfaceBoardDriverVersion() const { return GetVersion(1); }
    QString GetDSPBoardDriverVersion() const { return GetVersion(2); }
    QString GetMotorFaderDriverVersion() const { return GetVersion(3); }
    QString GetHelpSetVersion() const { return mHelpSetVersion; }
    QString GetOperatingSystemVersion() const { return mOperatingSystemVersion; }

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    QString GetVersion(int index) const;

    mutable QMutex mVersionsLock; // mVersions
    std::array<QString, kNumberOfVersions> mVersions;
    const QString mHelpSetVersion;
    const QString mOperatingSystemVersion;
};
