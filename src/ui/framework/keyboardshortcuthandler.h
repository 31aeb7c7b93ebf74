// An application-wide event filter that gives the touch-screen software its one keyboard
// shortcut: Ctrl+Q (Control alone, no other modifier) shuts the system down in an orderly way
// and ends the event loop; the key press is consumed. Every other event goes on unchanged.
//
// The orderly shutdown belongs to the application: it is handed in as a hook, called once per
// Ctrl+Q on the GUI thread.
#pragma once

#include <QObject>
#include <functional>

class cKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    using tShutDownHook = std::function<void()>;

    // Installs the filter on the application object; `shutDown` may be empty (then Ctrl+Q only
    // ends the event loop).
    explicit cKeyboardShortcutHandler(QObject* parent = nullptr, tShutDownHook shutDown = {});
    ~cKeyboardShortcutHandler() override;

    void SetShutDownHook(tShutDownHook shutDown) { mShutDown = std::move(shutDown); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    tShutDownHook mShutDown;
};
