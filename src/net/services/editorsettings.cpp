/*
 * Turns typed getters and setters into reads and writes of single QSettings keys. Every accessor
 * goes through one of three helpers, for reading, writing or testing a key, and nothing is cached
 * here, so a getter sees what the last setter stored. Defaults are handed over at read time and
 * the getters never write them back; a key therefore stays absent until something is written to
 * it, which is what the Has... functions report.
 */
#include "net/services/editorsettings.h"

#include "net/services/editorversion.h"

#include <QSettings>
#include <QVariant>

namespace {

// The part before the slash is the QSettings group. Changing a key's text leaves the value stored
// under the old one unread, and the setting falls back to its default.
constexpr char kEditorSettingsAskConsoleIDKey[] = "Setup/AskConsoleIDOnStart";
constexpr char kEditorSettingsConsoleIDKey[] = "Setup/ConsoleID";
constexpr char kEditorSettingsUSBDriveKey[] = "Setup/USBDriveLocation";
constexpr char kEditorSettingsUnitNameKey[] = "Connection/DefaultUnitName";
constexpr char kEditorSettingsUnitIPKey[] = "Connection/DefaultUnitIP";
constexpr char kEditorSettingsOfflineWorkKey[] = "Connection/OfflineWorkHeld";
constexpr char kEditorSettingsSurfacePositionKey[] = "Interface/SurfaceWindowPosition";
constexpr char kEditorSettingsTouchscreenPositionKey[] = "Interface/TouchscreenWindowPosition";
constexpr char kEditorSettingsOpenProcessingKey[] = "Interface/OpenProcessingOnSurfaceChannelSel";

constexpr char kEditorSettingsDefaultUnitIP[] = "192.168.1.1";
const QPoint kEditorSettingsDefaultWindowPosition(50, 50);

// The per-user store of this version; a fresh object for every access.
QVariant EditorSettingsRead(const char* key, const QVariant& defaultValue)
{
    // The names are passed explicitly, so the store is the same whether or not
    // ApplyEditorApplicationNames has run.
    QSettings settings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName());
    return settings.value(QString::fromLatin1(key), defaultValue);
}

void EditorSettingsWrite(const char* key, const QVariant& value)
{
    QSettings settings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName());
    settings.setValue(QString::fromLatin1(key), value);
}

bool EditorSettingsContains(const char* key)
{
    QSettings settings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName());
    return settings.contains(QString::fromLatin1(key));
}

const QVariant& EditorSettingsDefaultConsoleID()
{
    static const QVariant defaultConsoleID(kConsoleIDDravo50);
    return defaultConsoleID;
}

} // namespace

bool GetAskConsoleIDOnStart()
{
    return EditorSettingsRead(kEditorSettingsAskConsoleIDKey, true).toBool();
}

void SetAskConsoleIDOnStart(bool ask)
{
    EditorSettingsWrite(kEditorSettingsAskConsoleIDKey, ask);
}

int GetConsoleID()
{
    // The default 2 covers only a missing key; stored text that is no number, such as "abc", comes
    // back as 0, which is neither console id.
    return EditorSettingsRead(kEditorSettingsConsoleIDKey, EditorSettingsDefaultConsoleID()).toInt();
}

void SetConsoleID(int consoleID)
{
    EditorSettingsWrite(kEditorSettingsConsoleIDKey, consoleID);
}

QString GetUSBDriveLocation()
{
    return EditorSettingsRead(kEditorSettingsUSBDriveKey, QString::fromLatin1(kDefaultUSBDriveLocation))
        .toString();
}

bool IsUSBDriveLocationDefault()
{
    // True for a missing key and for a stored "/" alike, since the read supplies the same text for
    // both.
    return GetUSBDriveLocation() == QLatin1String(kDefaultUSBDriveLocation);
}

void SetUSBDriveLocation(const QString& location)
{
    EditorSettingsWrite(kEditorSettingsUSBDriveKey, location);
}

void ClearUSBDriveLocation()
{
    // Stores the default instead of removing the key, so IsUSBDriveLocationDefault is true
    // afterwards.
    EditorSettingsWrite(kEditorSettingsUSBDriveKey, QString::fromLatin1(kDefaultUSBDriveLocation));
}

QString GetDefaultUnitName()
{
    return EditorSettingsRead(kEditorSettingsUnitNameKey, QString()).toString();
}

void SetDefaultUnitName(const QString& name)
{
    EditorSettingsWrite(kEditorSettingsUnitNameKey, name);
}

QString GetDefaultUnitIP()
{
    // An empty address that was stored is returned empty; the default address stands in only for a
    // missing key.
    return EditorSettingsRead(kEditorSettingsUnitIPKey, QString::fromLatin1(kEditorSettingsDefaultUnitIP))
        .toString();
}

void SetDefaultUnitIP(const QString& address)
{
    EditorSettingsWrite(kEditorSettingsUnitIPKey, address);
}

bool GetOfflineWorkHeld()
{
    return EditorSettingsRead(kEditorSettingsOfflineWorkKey, false).toBool();
}

bool HasOfflineWorkHeld()
{
    // Tells a stored false from a key never written; GetOfflineWorkHeld returns false for both.
    return EditorSettingsContains(kEditorSettingsOfflineWorkKey);
}

void SetOfflineWorkHeld(bool held)
{
    EditorSettingsWrite(kEditorSettingsOfflineWorkKey, held);
}

QPoint GetSurfaceWindowPosition()
{
    return EditorSettingsRead(kEditorSettingsSurfacePositionKey, kEditorSettingsDefaultWindowPosition).toPoint();
}

bool HasSurfaceWindowPosition()
{
    // A stored (50, 50) gives true here, although GetSurfaceWindowPosition returns the same point
    // for a missing key.
    return EditorSettingsContains(kEditorSettingsSurfacePositionKey);
}

void SetSurfaceWindowPosition(const QPoint& position)
{
    EditorSettingsWrite(kEditorSettingsSurfacePositionKey, position);
}

QPoint GetTouchscreenWindowPosition()
{
    return EditorSettingsRead(kEditorSettingsTouchscreenPositionKey, kEditorSettingsDefaultWindowPosition)
        .toPoint();
}

bool HasTouchscreenWindowPosition()
{
    return EditorSettingsContains(kEditorSettingsTouchscreenPositionKey);
}

void SetTouchscreenWindowPosition(const QPoint& position)
{
    EditorSettingsWrite(kEditorSettingsTouchscreenPositionKey, position);
}

bool GetOpenProcessingOnSurfaceChannelSelect()
{
    return EditorSettingsRead(kEditorSettingsOpenProcessingKey, false).toBool();
}

void SetOpenProcessingOnSurfaceChannelSelect(bool open)
{
    EditorSettingsWrite(kEditorSettingsOpenProcessingKey, open);
}
