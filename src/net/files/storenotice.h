// A store the user started (preferences, a user profile) that the disk did not take: the file
// keeps what it held, and the user is told in plain words by whoever listens (the editor's main
// window). Callable from any thread; the signal is emitted on the calling thread.
#pragma once

#include <QObject>
#include <QString>

class cStoreNotice : public QObject
{
    Q_OBJECT

public:
    static cStoreNotice& Instance();
    // Says that a store could not be written: `title` names what ("Preferences Not Stored"),
    // `text` says why and what it means.
    static void Say(const QString& title, const QString& text);

signals:
    void NotStored(const QString& title, const QString& text);
};
