// The dialog through which the user picks a unit and connects to it, as slave ("Connect": the
// editor takes the unit's settings) or as master ("Connect as master": the editor's settings
// replace the unit's). While the connection manager runs it shows the step, the elapsed time, the
// scene and recall-filter transfer counters and the parameter-link progress; it shows every
// connection error in a message box and closes itself once connected. After a restart it serves
// the automatic reconnect.
//
// Its error boxes open over the dialog (over its window while the dialog is closed) and are
// answered without blocking. "Connect" asks first, as "Connect as master" does, when the editor
// holds work of its own that no unit has and the unit's settings would replace; the reconnect
// after a restart asks nothing (no choice of the user's).
//
// Cancel works while the steps wait on the unit (up to its acceptance, and through the scene and
// recall filter transfers and the mixer configuration synchronisation), so that a unit that stops
// answering cannot keep the user waiting.
//
// The elapsed time counts from the start of the present attempt (the manager leaving its idle
// state), whoever started it. Nothing here runs on every pass of the event loop: the elapsed time
// and the link progress are refreshed every kRefreshIntervalMs, the transfer counters when the
// manager reports a change (TransferProgress).
//
// GUI thread only.
#pragma once

#include "editor/remote/remoteconnectionmanager.h"
#include "net/discovery/findtexts.h"
#include "net/discovery/unit.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <string>

namespace Ui {
class cRemoteConnectionDialog;
}

class QTimer;
class cIPAddressValidator;
class cMultiUnitFinder;

class cRemoteConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr auto& kFindText = sFindTexts::kConsole;
    static constexpr auto& kCustomUnitName = cRemoteConnectionManager::kTypedAddressUnitName;
    static constexpr int kRefreshIntervalMs = 50;

    // `finder` lists the units found (may be null: only the typed address).
    cRemoteConnectionDialog(cRemoteConnectionManager* manager, cMultiUnitFinder* finder, QWidget* parent = nullptr);
    ~cRemoteConnectionDialog() override;

    cRemoteConnectionManager::eState GetState() const { return mState; }
    bool IsMaster() const { return mMaster; }
    sUnit GetCurrentUnit() const { return mCurrentUnit; }

    // The IPv4 addresses of this machine's interfaces other than 127.0.0.1.
    static QList<QHostAddress> GetOwnAddresses();
    // Tests on a machine without such addresses: where GetOwnAddresses takes them from (empty:
    // the network interfaces).
    static void SetOwnAddressSource(std::function<QList<QHostAddress>()> source);
    // The text of an error's message box ("" for none) and its title.
    static QString GetErrorText(cRemoteConnectionManager::eError error);
    static QString GetErrorTitle(cRemoteConnectionManager::eError error);
    // Whether a connect as slave would replace work of the editor's own: anything changed offline
    // since the last connect, in this run or an earlier one (a parameter, a name, a scene, a
    // library, a show, the mixer configuration), a scene no unit has (vx::NoteOwnScene); with
    // nothing stored of an earlier run, stored scenes or a recalled show. Such a connect asks first.
    static bool EditorHoldsOwnWork();

public slots:
    void FoundUnitsChanged();
    void IPAddressUserEdit(const QString& text);
    void IPAddressChanged();
    void UnitComboIndexChanged(int index);
    void ConnectAsSlaveButtonPressed();
    void ConnectAsMasterButtonPressed();
    void ConnectButtonPressed();
    void DisconnectButtonPressed();
    void CancelButtonPressed();
    // The manager reported new transfer counters.
    void PatchTransferProgressChanged();
    void ProgressTimerFired();
    void ParameterLinkTimerFired();
    void StartupConnectToUnit(std::string unitName, std::string hostAddress, bool master);
    void ConnectionStateChanged(cRemoteConnectionManager::eState state);
    void ConnectionError(cRemoteConnectionManager::eError error);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The Custom entry and the units found, in the finder's order.
    void FillUnitCombo();
    void PopulateUnitCombo();
    // While the reconnect after a restart runs: the unit it went to, shown as Custom while it was
    // not listed, is shown by its entry once the finder lists it.
    void ShowReconnectedUnitOnceFound();
    // The first found unit of that name (with `atAddress`, the one at that address too), else the
    // Custom entry with the address.
    void SelectUnit(const QString& name, const QString& address, bool atAddress = false);
    bool IsCancelAllowed(cRemoteConnectionManager::eState state) const;
    // Where a box of this dialog opens: over the dialog while it is shown, else over its window.
    QWidget* BoxParent();
    // The name to connect under: the chosen entry's, or for a typed address the name of a unit
    // found at that address, else the name the reconnect after a restart carries.
    QString UnitNameToConnect(const QString& address) const;

    Ui::cRemoteConnectionDialog* mUi;
    cRemoteConnectionManager* mManager;
    cMultiUnitFinder* mFinder;
    cIPAddressValidator* mValidator;
    sUnit mCustomUnit;
    sUnit mCurrentUnit;
    qint64 mAccumulatedTime = 0;
    QElapsedTimer mConnectionClock;
    QTimer* mProgressTimer;
    QTimer* mParameterLinkTimer;
    cRemoteConnectionManager::eState mState = cRemoteConnectionManager::IDLE_STATE;
    bool mMaster = false;
    bool mPopulating = false;
    // The unit's name given by the reconnect after a restart, while the unit may not be listed yet.
    QString mReconnectName;
    // The connect under way is that reconnect (from the request until its connect is started).
    bool mRestartReconnect = false;
    // The unit of that reconnect while it is not listed (no name: none).
    sUnit mUnlistedReconnectUnit;
    QPointer<QMessageBox> mSlaveQuestion;
};
