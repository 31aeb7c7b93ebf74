// What a touch-screen page asks of the dialog that hosts it, wherever the page was made (pages are
// built without a parent, before they reach a form holder): the host mode and the dialog's busy
// flag. The touch-screen dialog registers itself while it exists. GUI thread only.
#pragma once

#include <QList>
#include <QLocale>

// The interface languages a host offers: the available locales in the host's order, the language
// of each (same order) and the current locale.
struct sInterfaceLanguages
{
    QList<QLocale> mLocales;
    QList<QLocale::Language> mLanguages;
    QLocale mCurrent { QLocale::English, QLocale::UnitedKingdom };
};

class cTouchScreenHostInterface
{
public:
    // The host modes: the console's own screen, the editor's touch-screen window.
    static constexpr int kHostModeConsole = 0;
    static constexpr int kHostModeEditor = 1;

    virtual ~cTouchScreenHostInterface();

    // kHostModeConsole or kHostModeEditor.
    virtual int GetHostMode() const = 0;
    // While busy the dialog parks changes of the shown page.
    virtual void SetBusy(bool busy) = 0;
    // Restarts the desk once the caller has returned (queued); a host that cannot restart ignores it.
    virtual void RestartSBC() {}
    // Restarts the system (orderly shut-down, then the event loop ends) once the caller has
    // returned (queued); a host that cannot restart ignores it.
    virtual void RestartSystem() {}
    virtual sInterfaceLanguages GetInterfaceLanguages() const { return {}; }
    // Keeps `locale` as the current language, writes the language file and restarts the system.
    virtual void ChangeLanguage(const QLocale& locale) { static_cast<void>(locale); }
};

// The registered host; null while none.
cTouchScreenHostInterface* GetTouchScreenHost();
// Registers `host`; null leaves the place empty.
void SetTouchScreenHost(cTouchScreenHostInterface* host);
// Clears the registration only when `host` is the registered one.
void ClearTouchScreenHost(cTouchScreenHostInterface* host);
// The registered host's mode; kHostModeConsole without a host.
int GetTouchScreenHostMode();
// Sets the registered host's busy flag; nothing without a host.
void SetTouchScreenHostBusy(bool busy);
// Asks the registered host to restart the desk; false without a host.
bool RequestTouchScreenHostRestart();
// Asks the registered host to restart the system (RestartSystem); false without a host.
bool RequestTouchScreenHostSystemRestart();
