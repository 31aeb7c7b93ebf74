// The editor's persistent settings: one accessor per key over the per-user settings store of the
// organisation "Vessmark" and the application "Dravo Editor <version digits>". Each accessor
// opens its own settings object, reads or writes one key and closes it. A stored value of another
// type reads as the conversion's zero value. Called from the GUI thread.
#pragma once

#include <QPoint>
#include <QString>

// Console ids of the hardware set-up.
inline constexpr int kConsoleIDDravo50 = 2;
inline constexpr int kConsoleIDDravo140 = 3;

// The USB drive location that means "no USB drive folder chosen".
inline constexpr char kDefaultUSBDriveLocation[] = "/";

// Setup/AskConsoleIDOnStart (default true).
bool GetAskConsoleIDOnStart();
void SetAskConsoleIDOnStart(bool ask);

// Setup/ConsoleID (default 2).
int GetConsoleID();
void SetConsoleID(int consoleID);

// Setup/USBDriveLocation (default "/").
QString GetUSBDriveLocation();
bool IsUSBDriveLocationDefault();
void SetUSBDriveLocation(const QString& location);
void ClearUSBDriveLocation();

// Connection/DefaultUnitName (default empty) and Connection/DefaultUnitIP (default "192.168.1.1").
QString GetDefaultUnitName();
void SetDefaultUnitName(const QString& name);
QString GetDefaultUnitIP();
void SetDefaultUnitIP(const QString& address);

// Connection/OfflineWorkHeld: the editor holds work of its own that no unit has (set by an
// offline change, cleared by a connect); Has... tells whether it is stored at all.
bool GetOfflineWorkHeld();
bool HasOfflineWorkHeld();
void SetOfflineWorkHeld(bool held);

// Interface/SurfaceWindowPosition and Interface/TouchscreenWindowPosition (default (50, 50));
// Has... tells whether the key is stored at all.
QPoint GetSurfaceWindowPosition();
bool HasSurfaceWindowPosition();
void SetSurfaceWindowPosition(const QPoint& position);
QPoint GetTouchscreenWindowPosition();
bool HasTouchscreenWindowPosition();
void SetTouchscreenWindowPosition(const QPoint& position);

// Interface/OpenProcessingOnSurfaceChannelSel (default false).
bool GetOpenProcessingOnSurfaceChannelSelect();
void SetOpenProcessingOnSurfaceChannelSelect(bool open);
