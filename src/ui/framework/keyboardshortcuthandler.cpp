/*
 * Sees the events of the whole application from construction to destruction and turns one key
 * combination into the hook followed by quit.
 */
#include "ui/framework/keyboardshortcuthandler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

cKeyboardShortcutHandler::cKeyboardShortcutHandler(QObject* parent, tShutDownHook shutDown)
    : QObject(parent)
    , mShutDown(std::move(shutDown))
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

cKeyboardShortcutHandler::~cKeyboardShortcutHandler()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool cKeyboardShortcutHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers are compared for equality, so Ctrl+Shift+Q does not match and goes on as
        // usual.
        if (key->key() == Qt::Key_Q && key->modifiers() == Qt::ControlModifier) {
            if (mShutDown)
                mShutDown();
            // The hook has returned by now, so its work is done before the event loop is told to
            // end.
            QCoreApplication::quit();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
