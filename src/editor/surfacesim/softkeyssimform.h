// A column of simulated soft keys. Going offline shows unlit every key whose LED is assigned the
// tap tempo function (unversioned 12 or versioned 21; its LED is not driven while no unit is
// connected).
#pragma once

#include "editor/remote/remoteconnectionmanager.h"
#include "net/core/vxtypes.h"

#include <QList>
#include <QWidget>

class cSoftkeySimComponent;

class cSoftKeysSimForm : public QWidget
{
    Q_OBJECT
public:
    explicit cSoftKeysSimForm(QWidget* parent);
    ~cSoftKeysSimForm() override;

    // count keys with the indexes first, first + 1, ..., key i at (0, 25 i).
    void CreateSoftKeys(UBYTE count, UBYTE firstIndex);
    void LinkSoftKeys(UBYTE unlink);
    const QList<cSoftkeySimComponent*>& GetKeys() const { return mKeys; }

public slots:
    void ConnectionStateChanged(cRemoteConnectionManager::eState state);

private:
    QList<cSoftkeySimComponent*> mKeys;
};
