/*
 * Lets the user choose a unit or type an address, starts a connect as slave or master and then
 * shows the connection manager's progress. Entry 0 of the combo is the custom unit and the found
 * units follow from 1; choosing an entry fills the address field, and the connect takes its
 * address from that field. The buttons call the manager, whose answers come back through
 * ConnectionStateChanged, which sets the visible widgets and runs the two refresh timers. mState
 * keeps the state last reported and guards the selection, the progress texts and closing. A
 * reconnect after a restart enters through StartupConnectToUnit and joins the same connect path.
 */
#include "editor/remote/remoteconnectiondialog.h"

#include "editor/app/editormainwindow.h"
#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "editor/remote/ipaddressvalidator.h"
#include "model/engine/torvbox.h"
#include "model/scenes/kivpatchmanager.h"
#include "net/core/localchanges.h"
#include "net/core/registryrouter.h"
#include "net/discovery/multiunitfinder.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "ui_remoteconnectiondialog.h"

#include <QCloseEvent>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTimer>

cRemoteConnectionDialog::cRemoteConnectionDialog(cRemoteConnectionManager* manager, cMultiUnitFinder* finder,
                                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mUi(new Ui::cRemoteConnectionDialog)
    , mManager(manager)
    , mFinder(finder)
{
    // A queued connection that carries an sUnit needs the type registered under this name.
    qRegisterMetaType<sUnit>("sUnit");
    mUi->setupUi(this);
    setWindowTitle(QStringLiteral("Connection"));
    setModal(true);

    // Gives the address field a starting value. The find text stays empty, and together with the
    // name this marks the custom unit in the tests further down.
    mCustomUnit.mAddress = QHostAddress(QStringLiteral("192.168.1.1"));
    mCustomUnit.mUnitName = QString::fromLatin1(kCustomUnitName);
    mCurrentUnit = mCustomUnit;

    mValidator = new cIPAddressValidator(this);
    mUi->mIPAddressEdit->setValidator(mValidator);

    mProgressTimer = new QTimer(this);
    mParameterLinkTimer = new QTimer(this);
    mProgressTimer->setInterval(kRefreshIntervalMs);
    mParameterLinkTimer->setInterval(kRefreshIntervalMs);

    connect(mManager, &cRemoteConnectionManager::StartupConnectToUnit, this,
            &cRemoteConnectionDialog::StartupConnectToUnit);
    connect(mManager, &cRemoteConnectionManager::ConnectionStateChanged, this,
            &cRemoteConnectionDialog::ConnectionStateChanged);
    // Queued, so that the error box opens from the event loop, after the manager has finished the
    // step that raised the error.
    connect(mManager, &cRemoteConnectionManager::ConnectionError, this, &cRemoteConnectionDialog::ConnectionError,
            Qt::QueuedConnection);
    connect(mManager, &cRemoteConnectionManager::TransferProgress, this,
            &cRemoteConnectionDialog::PatchTransferProgressChanged);
    // Without a finder the combo holds the custom unit alone, and connecting by address still
    // works.
    if (mFinder) {
        connect(mFinder, &cMultiUnitFinder::UnitFound, this, &cRemoteConnectionDialog::FoundUnitsChanged);
        connect(mFinder, &cMultiUnitFinder::UnitLost, this, &cRemoteConnectionDialog::FoundUnitsChanged);
    }
    connect(mUi->mUnitComboBox, &QComboBox::currentIndexChanged, this, &cRemoteConnectionDialog::UnitComboIndexChanged);
    connect(mUi->mIPAddressEdit, &QLineEdit::textChanged, this, &cRemoteConnectionDialog::IPAddressChanged);
    connect(mUi->mIPAddressEdit, &QLineEdit::textEdited, this, &cRemoteConnectionDialog::IPAddressUserEdit);
    connect(mUi->mConnectAsSlaveButton, &QPushButton::clicked, this,
            &cRemoteConnectionDialog::ConnectAsSlaveButtonPressed);
    connect(mUi->mConnectAsMasterButton, &QPushButton::clicked, this,
            &cRemoteConnectionDialog::ConnectAsMasterButtonPressed);
    connect(mUi->mDisconnectButton, &QPushButton::clicked, this, &cRemoteConnectionDialog::DisconnectButtonPressed);
    connect(mUi->mCancelButton, &QPushButton::clicked, this, &cRemoteConnectionDialog::CancelButtonPressed);
    connect(mProgressTimer, &QTimer::timeout, this, &cRemoteConnectionDialog::ProgressTimerFired);
    connect(mParameterLinkTimer, &QTimer::timeout, this, &cRemoteConnectionDialog::ParameterLinkTimerFired);

    // Needs the connections made above, because choosing an entry fills the address field through
    // UnitComboIndexChanged. The state is then taken from the manager, which need not be idle when
    // the dialog is made.
    PopulateUnitCombo();
    ConnectionStateChanged(mManager->GetState());
    IPAddressChanged();
}

cRemoteConnectionDialog::~cRemoteConnectionDialog()
{
    // The generated form object is no QObject, so it has no parent to delete it; the widgets it
    // points to belong to the dialog.
    delete mUi;
}

namespace {

std::function<QList<QHostAddress>()>& RemoteConnectionDialogOwnAddressSource()
{
    // Stays empty until SetOwnAddressSource fills it; as long as it is empty, GetOwnAddresses asks
    // the network interfaces.
    static std::function<QList<QHostAddress>()> source;
    return source;
}

} // namespace

void cRemoteConnectionDialog::SetOwnAddressSource(std::function<QList<QHostAddress>()> source)
{
    RemoteConnectionDialogOwnAddressSource() = std::move(source);
}

QList<QHostAddress> cRemoteConnectionDialog::GetOwnAddresses()
{
    if (const auto& source = RemoteConnectionDialogOwnAddressSource())
        return source();
    QList<QHostAddress> own;
    const QHostAddress loopback(QHostAddress::LocalHost);
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != loopback)
            own << address;
    return own;
}

// ---------------------------------------------------------------------------------------------
// The unit list and the address

void cRemoteConnectionDialog::FillUnitCombo()
{
    QComboBox* combo = mUi->mUnitComboBox;
    // Clearing and refilling moves the current index, which Qt signals. While idle,
    // UnitComboIndexChanged ignores the -1 of the clear and takes the 0 of the first added entry
    // as the custom unit; in the other states it ignores both, so a refill leaves mCurrentUnit
    // alone.
    combo->clear();
    const QList<sUnit> units =
        mFinder ? mFinder->GetFoundUnitsByFindText(QString::fromLatin1(kFindText)) : QList<sUnit>();
    // The custom unit has to come first: SelectUnit skips entry 0, and
    // ShowReconnectedUnitOnceFound maps found unit i to entry i + 1.
    combo->addItem(mCustomUnit.mUnitName, QVariant::fromValue(mCustomUnit));
    for (const sUnit& unit : units)
        combo->addItem(unit.mUnitName, QVariant::fromValue(unit));
}

void cRemoteConnectionDialog::PopulateUnitCombo()
{
    FillUnitCombo();
    QComboBox* combo = mUi->mUnitComboBox;
    const QString name = GetDefaultUnitName();
    const QString address = GetDefaultUnitIP();
    // With no name stored, the first found unit is offered if there is one. Otherwise the stored
    // unit is looked for, and if it is not listed its address appears under the custom entry.
    if (name.isEmpty() && combo->count() > 1)
        combo->setCurrentIndex(1);
    else
        SelectUnit(name, address);
}

void cRemoteConnectionDialog::SelectUnit(const QString& name, const QString& address, bool atAddress)
{
    QComboBox* combo = mUi->mUnitComboBox;
    // Starts at 1 to pass over the custom entry. A stored custom name therefore normally finds no
    // match and ends at entry 0 below, with the stored address.
    for (int i = 1; i < combo->count(); ++i) {
        const sUnit unit = combo->itemData(i).value<sUnit>();
        if (unit.mUnitName == name && (!atAddress || unit.mAddress.toString() == address)) {
            combo->setCurrentIndex(i);
            // When the name alone decided, the unit may have another address than the one passed
            // in, so the stored address follows the unit found.
            SetDefaultUnitIP(unit.mAddress.toString());
            return;
        }
    }
    // The index is set before the text, because choosing entry 0 while idle writes the custom
    // unit's own address into the field and would overwrite the one given here.
    combo->setCurrentIndex(0);
    mUi->mIPAddressEdit->setText(address);
}

void cRemoteConnectionDialog::FoundUnitsChanged()
{
    // While idle the list is rebuilt and the stored choice applied again. During a connection the
    // selection stays, except for a restart reconnect whose unit was not listed when it began.
    if (mManager->GetState() == cRemoteConnectionManager::IDLE_STATE)
        PopulateUnitCombo();
    else
        ShowReconnectedUnitOnceFound();
}

void cRemoteConnectionDialog::ShowReconnectedUnitOnceFound()
{
    // An empty name means that no reconnected unit is waiting to be shown.
    if (mUnlistedReconnectUnit.mUnitName.isEmpty() || !mFinder)
        return;
    const QString address = mUnlistedReconnectUnit.mAddress.toString();
    const QList<sUnit> units = mFinder->GetFoundUnitsByFindText(QString::fromLatin1(kFindText));
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i].mUnitName != mUnlistedReconnectUnit.mUnitName || units[i].mAddress.toString() != address)
            continue;
        // Only shown: the unit offered first next time stays as the user's connect stored it, and
        // the list is filled and chosen from anew when the connection ends.
        FillUnitCombo();
        mUi->mUnitComboBox->setCurrentIndex(static_cast<int>(i) + 1);
        // Set by hand, along with the address, because UnitComboIndexChanged returns early outside
        // the idle state.
        mCurrentUnit = units[i];
        mUi->mIPAddressEdit->setText(address);
        // Forgotten once shown, so that later changes of the found units do not refill the combo
        // during this connection.
        mUnlistedReconnectUnit = {};
        return;
    }
}

void cRemoteConnectionDialog::UnitComboIndexChanged(int index)
{
    // The chosen unit must not change during a connection, when the combo may still be refilled. A
    // negative index comes from clearing the combo and has no unit behind it.
    if (mState != cRemoteConnectionManager::IDLE_STATE || index < 0)
        return;
    mCurrentUnit = mUi->mUnitComboBox->itemData(index).value<sUnit>();
    mUi->mIPAddressEdit->setText(mCurrentUnit.mAddress.toString());
    // The address can be edited for the custom unit alone. The empty find text tells it from a
    // found unit that happens to carry the same name.
    mUi->mIPAddressEdit->setEnabled(mCurrentUnit.mUnitName == QLatin1String(kCustomUnitName)
                                    && mCurrentUnit.mFindText.isEmpty());
    mUi->mUnitComboBox->setEnabled(true);
}

void cRemoteConnectionDialog::IPAddressUserEdit(const QString& text)
{
    // Runs on textEdited, which Qt emits for the user's typing but not for setText. Addresses
    // filled in by choosing a found unit therefore do not replace the custom one.
    mCustomUnit.mAddress = QHostAddress(text);
    // The combo's entry keeps the custom unit too, so that choosing it again shows the address.
    mUi->mUnitComboBox->setItemData(0, QVariant::fromValue(mCustomUnit));
}

void cRemoteConnectionDialog::IPAddressChanged()
{
    // validate takes its text by non-const reference, hence the local copy. This runs on
    // textChanged, so addresses set by code are checked too, and text that is merely on its way to
    // being valid disables both connect buttons.
    QString text = mUi->mIPAddressEdit->text();
    int position = 0;
    const bool acceptable = mValidator->validate(text, position) == QValidator::Acceptable;
    mUi->mConnectAsSlaveButton->setEnabled(acceptable);
    mUi->mConnectAsMasterButton->setEnabled(acceptable);
}

// ---------------------------------------------------------------------------------------------
// Connecting

void cRemoteConnectionDialog::ConnectAsSlaveButtonPressed()
{
    // The box does not block this code, so a further press while it is open is ignored here.
    if (mSlaveQuestion)
        return;
    // With no work of its own in the editor there is nothing to lose, and the connect starts
    // without a question.
    if (!EditorHoldsOwnWork()) {
        mMaster = false;
        ConnectButtonPressed();
        return;
    }
    // As for a master connect, but the other way round; answered without blocking.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Warning"),
                                QStringLiteral("All of the current settings in the Editor, including Scenes, Libraries, "
                                               "Routing & Processing, will be erased and replaced with your Dravo "
                                               "settings.\nAre you sure you want to connect?"),
                                QMessageBox::Yes | QMessageBox::No, BoxParent());
    // No is the default, so pressing Enter alone does not replace the editor's settings.
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    mSlaveQuestion = box;
    // With the dialog as context object, Qt drops this connection if the dialog is destroyed
    // before the box is answered, and the captured pointer is not used.
    connect(box, &QMessageBox::finished, this, [this, box] {
        // Answered: the box is only deleted later, and a connect pressed before that asks again.
        mSlaveQuestion = nullptr;
        const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
        // Tested again because the event loop kept running while the box was open, and a
        // connection may have started in the meantime.
        if (yes && mManager->GetState() == cRemoteConnectionManager::IDLE_STATE) {
            mMaster = false;
            ConnectButtonPressed();
        }
        mUi->mConnectAsSlaveButton->setDefault(true);
    });
    box->show();
}

bool cRemoteConnectionDialog::EditorHoldsOwnWork()
{
    // Changed offline since the last connect, in this run or in an earlier one. Scenes and a show
    // that came from a unit are not the editor's own.
    if (vx::HasLocalChange())
        return true;
    // The stored answer ends the search even when it is false. Scenes found further down would
    // then not count, as they may have come from a unit.
    if (HasOfflineWorkHeld())
        return GetOfflineWorkHeld();
    // Not known (no connect or offline change stored yet): what the editor holds may be its own.
    sRestartShow show;
    // A show recalled last is enough for a yes; its contents are not looked at.
    if (cEditorSeams::Get().GetLastRecalledShow(show))
        return true;
    const cKivApplication* application = cKivApplication::ExistingInstance();
    const cTorvBox* box = application ? application->GetTorvBox() : nullptr;
    // Held from fetching the patch manager to the end of the scan, so that the table is read under
    // the registry lock throughout.
    cRegistryLocker locker;
    const cKivPatchManager* patches = box ? box->GetPatchManager() : nullptr;
    // Without an application, a box or a patch manager there is no scene memory whose contents
    // could be lost.
    if (!patches)
        return false;
    // Patch numbers run from 1 up to and including kNumberOfPatches; the first one in use settles
    // the answer.
    for (UWORD patch = 1; patch <= cPatchManager::kNumberOfPatches; ++patch)
        if (patches->GetAllocationTable().IsInUse(patch))
            return true;
    return false;
}

void cRemoteConnectionDialog::ConnectAsMasterButtonPressed()
{
    // Unlike the slave question this one blocks: the static call runs its own event loop and
    // returns with the answer. No is again the default.
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, QStringLiteral("Warning"),
        QStringLiteral("All of the current settings on your Dravo, including Scenes, Libraries, Routing & "
                       "Processing, will be erased and replaced with your Editor settings.\nAre you sure you want "
                       "to connect?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        mMaster = true;
        ConnectButtonPressed();
    }
    mUi->mConnectAsSlaveButton->setDefault(true);
}

void cRemoteConnectionDialog::ConnectButtonPressed()
{
    // The first connect, whoever starts it, ends the wait for a startup reconnect, so one that
    // came later could not override the user's choice.
    disconnect(mManager, &cRemoteConnectionManager::StartupConnectToUnit, this,
               &cRemoteConnectionDialog::StartupConnectToUnit);

    const QString address = mUi->mIPAddressEdit->text();
    // Has to run before mReconnectName is cleared below, since that name is one of its fallbacks.
    const QString name = UnitNameToConnect(address);
    // The reconnect after a restart goes back to the unit the user chose before it: no new
    // choice, so the unit offered first next time stays as that choice left it (the new run may
    // not list the unit yet, and then shows its address under Custom).
    const bool restartReconnect = mRestartReconnect;
    // Used up by this connect, so the next press of a connect button counts as the user's own
    // choice again.
    mRestartReconnect = false;
    mReconnectName.clear();
    if (!restartReconnect)
        mUnlistedReconnectUnit = {};
    const std::string unitName = name.toUtf8().toStdString();
    const std::string hostAddress = address.toUtf8().toStdString();

    // Done before the manager is called, so a refused address is neither connected to nor stored
    // for next time. The comparison is between texts, the field's and the one Qt writes for the
    // address.
    for (const QHostAddress& own : GetOwnAddresses()) {
        if (own.toString() == address) {
            mUnlistedReconnectUnit = {};
            QMessageBox::warning(this, QStringLiteral("Error"), QStringLiteral("Cannot connect to your own machine"),
                                 QMessageBox::Ok);
            return;
        }
    }

    mManager->ConnectToUnit(unitName, hostAddress, mMaster);
    if (restartReconnect)
        return;
    // Stores the name chosen in the combo, not the one looked up for the connection. After a
    // connect to a typed address this is the custom name, and the next fill of the combo goes back
    // to the custom entry with that address.
    SetDefaultUnitName(mCurrentUnit.mUnitName);
    SetDefaultUnitIP(address);
}

QString cRemoteConnectionDialog::UnitNameToConnect(const QString& address) const
{
    if (mCurrentUnit.mUnitName != QLatin1String(kCustomUnitName) || !mCurrentUnit.mFindText.isEmpty())
        return mCurrentUnit.mUnitName;
    if (mFinder)
        for (const sUnit& unit : mFinder->GetFoundUnitsByFindText(QString::fromLatin1(kFindText)))
            if (unit.mAddress.toString() == address && !unit.mUnitName.isEmpty())
                return unit.mUnitName;
    return mReconnectName.isEmpty() ? mCurrentUnit.mUnitName : mReconnectName;
}

void cRemoteConnectionDialog::StartupConnectToUnit(std::string unitName, std::string hostAddress, bool master)
{
    // The role, the name and the restart flag must be set before ConnectButtonPressed, which reads
    // them and clears the last two.
    mMaster = master;
    mReconnectName = QString::fromUtf8(unitName.c_str());
    mRestartReconnect = true;
    // The unit the restart left, at its address: units of one name (two consoles that keep the
    // default name) are told apart by it, and a reconnect as master would replace another
    // console's settings.
    SelectUnit(QString::fromUtf8(unitName.c_str()), QString::fromUtf8(hostAddress.c_str()), true);
    // Not listed yet (the new run has only just started looking for units): shown as Custom with
    // its address until it is found.
    mUnlistedReconnectUnit = {};
    // Entry 0 after SelectUnit means that the unit is not listed. If the connection was made under
    // the custom name, there is no unit name to wait for and nothing is remembered.
    if (mUi->mUnitComboBox->currentIndex() == 0 && mReconnectName != QLatin1String(kCustomUnitName))
        mUnlistedReconnectUnit = sUnit { QHostAddress(QString::fromUtf8(hostAddress.c_str())), mReconnectName, {} };
    ConnectButtonPressed();
    // Modal, but without an event loop of its own: the connection's steps run in the program's.
    show();
    raise();
    activateWindow();
}

void cRemoteConnectionDialog::DisconnectButtonPressed()
{
    // Changes nothing in the dialog itself; the widgets follow when the manager reports its new
    // state.
    mManager->UserDisconnect();
}

void cRemoteConnectionDialog::CancelButtonPressed()
{
    mManager->UserCancel();
}

// ---------------------------------------------------------------------------------------------
// Showing the state

bool cRemoteConnectionDialog::IsCancelAllowed(cRemoteConnectionManager::eState state) const
{
    using tManager = cRemoteConnectionManager;
    // While the steps talk to the unit (up to its acceptance), and while the transfers and the mixer
    // configuration synchronisation wait on the unit: a unit that sends its scenes one at a time
    // keeps their no-progress limit from ending them. Not in the short local steps of the model's
    // rebuild, which the table ends by bringing the touch-screen window back.
    return (state >= tManager::CONNECTING_TO_HOST_STATE && state <= tManager::REQUESTING_CONNECTION_STATE)
        || (state >= tManager::TRANSFERRING_SCENES_STATE && state <= tManager::SYNCHRONISING_MIXER_CONFIGS_STATE);
}

void cRemoteConnectionDialog::ConnectionStateChanged(cRemoteConnectionManager::eState state)
{
    using tManager = cRemoteConnectionManager;
    // Stored first because the steps below depend on it: in the idle case PopulateUnitCombo
    // selects an entry, and UnitComboIndexChanged would ignore that if mState still held the old
    // state.
    mState = state;
    const bool idle = state == tManager::IDLE_STATE;
    // Covers the steps of an attempt under way, which show the progress widgets and Cancel.
    // Connected and disconnecting show the Disconnect button instead.
    const bool busy = !idle && state != tManager::CONNECTED_STATE && state != tManager::DISCONNECTING_STATE;

    mUi->mUnitComboBox->setEnabled(idle);
    mUi->mIPAddressEdit->setEnabled(idle && mCurrentUnit.mUnitName == QLatin1String(kCustomUnitName)
                                    && mCurrentUnit.mFindText.isEmpty());
    mUi->mConnectAsSlaveButton->setVisible(idle);
    mUi->mConnectAsMasterButton->setVisible(idle);
    mUi->mConnectAsSlaveLabel->setVisible(idle);
    mUi->mConnectAsMasterLabel->setVisible(idle);
    // The connect buttons are visible again and need their enabled state from the address now in
    // the field.
    if (idle)
        IPAddressChanged();
    mUi->mDisconnectButton->setVisible(state == tManager::CONNECTED_STATE || state == tManager::DISCONNECTING_STATE);
    mUi->mCancelButton->setVisible(busy);
    // Cancel stays visible through the whole attempt but is greyed in the steps that
    // IsCancelAllowed leaves out.
    mUi->mCancelButton->setEnabled(IsCancelAllowed(state));
    mUi->mProgressBar->setVisible(busy);
    mUi->mElapsedTimeLabel->setVisible(busy);
    mUi->mConnectionStatus->setVisible(busy);
    // With the default minimum of 0, a maximum of 0 makes Qt show a busy indicator without a
    // value. The parameter link step replaces it with a real range.
    mUi->mProgressBar->setMaximum(0);
    mUi->mProgressBar->setValue(0);

    QLabel* status = mUi->mConnectionStatus;
    switch (state) {
    case tManager::IDLE_STATE:
        status->clear();
        // Cleared before the list is filled anew, as a unit from an ended reconnect no longer has
        // to be shown.
        mUnlistedReconnectUnit = {};
        PopulateUnitCombo();
        mProgressTimer->stop();
        mParameterLinkTimer->stop();
        break;
    case tManager::CONNECTING_TO_HOST_STATE:
        // A new attempt: its time starts now.
        status->setText(QStringLiteral("Connecting to host..."));
        // The time shown is the sum of two parts: mAccumulatedTime holds what passed before the
        // password step, and mConnectionClock runs since its latest start.
        mAccumulatedTime = 0;
        mConnectionClock.start();
        mProgressTimer->start();
        ProgressTimerFired();
        break;
    case tManager::GETTING_HARDWARE_ID_STATE:
        status->setText(QStringLiteral("Getting hardware ID and version..."));
        break;
    case tManager::CHECKING_HARDWARE_ID_STATE:
        status->setText(QStringLiteral("Checking hardware ID and version..."));
        break;
    case tManager::GETTING_ADMIN_USER_PROFILE_STATE:
        status->setText(QStringLiteral("Getting Admin user profile..."));
        break;
    case tManager::CHECKING_PASSWORD_STATE:
        status->setText(QStringLiteral("Checking password..."));
        // Pauses the time during the login by moving what has passed into mAccumulatedTime. With
        // 3.2 seconds before the login and 1.5 seconds after it, the label shows 4.70.
        mProgressTimer->stop();
        mAccumulatedTime = mConnectionClock.isValid() ? mConnectionClock.elapsed() : 0;
        break;
    case tManager::REQUESTING_CONNECTION_STATE:
        status->setText(QStringLiteral("Waiting for unit to accept connection..."));
        // The login is over: the wait for the unit counts (a unit holding its requests may keep
        // the editor waiting for long).
        mConnectionClock.start();
        mProgressTimer->start();
        ProgressTimerFired();
        break;
    case tManager::DESTROYING_UI_DIALOG_STATE:
        status->setText(QStringLiteral("Preparing user interface for connection..."));
        // Covers an attempt that gets here with the timer still stopped from the password step. If
        // the timer is running the clock must not be started again, because the time since its
        // last start would be lost.
        if (!mProgressTimer->isActive()) {
            mConnectionClock.start();
            mProgressTimer->start();
        }
        break;
    // Has no text of its own, so the status of the step before stays on show.
    case tManager::INITIALISING_SLAVE_STATE:
        break;
    case tManager::TRANSFERRING_SCENES_STATE:
        status->setText(QStringLiteral("Transferring scenes..."));
        break;
    case tManager::TRANSFERRING_RECALL_FILTERS_STATE:
        status->setText(QStringLiteral("Transferring recall filters..."));
        break;
    case tManager::SYNCHRONISING_MIXER_CONFIGS_STATE:
        status->setText(QStringLiteral("Synchronising mixer configurations..."));
        break;
    case tManager::CREATING_PARAMETER_LINKS_STATE:
        status->setText(QStringLiteral("Creating parameter links..."));
        // Refreshes the bar until the user interface step or the idle state stops it; the direct
        // call below sets the range without waiting for the first interval.
        mParameterLinkTimer->start();
        ParameterLinkTimerFired();
        break;
    case tManager::CREATING_UI_DIALOG_STATE:
        status->setText(QStringLiteral("Initialising user interface..."));
        mProgressTimer->stop();
        mParameterLinkTimer->stop();
        break;
    case tManager::CONNECTED_STATE:
        status->setText(QStringLiteral("Connected!"));
        // Closes the dialog on success. If it is opened again while connected, it offers
        // Disconnect.
        accept();
        break;
    case tManager::DISCONNECTING_STATE:
        break;
    }
}

void cRemoteConnectionDialog::ProgressTimerFired()
{
    // The clock is invalid until its first start and then adds 0. Milliseconds become seconds with
    // two decimals, so 4700 reads 4.70.
    const qint64 elapsed = mAccumulatedTime + (mConnectionClock.isValid() ? mConnectionClock.elapsed() : 0);
    mUi->mElapsedTimeLabel->setText(QStringLiteral("Elapsed time: ")
                                    + QString::number(static_cast<double>(elapsed) / 1000.0, 'f', 2)
                                    + QStringLiteral(" seconds"));
}

void cRemoteConnectionDialog::PatchTransferProgressChanged()
{
    UWORD current = 0;
    UWORD total = 0;
    // The count given by the manager starts at 0 and is shown from 1: a current of 0 and a total
    // of 20 read "Transferring scene 1/20". Outside the two transfer states a progress signal
    // changes nothing.
    if (mState == cRemoteConnectionManager::TRANSFERRING_SCENES_STATE) {
        mManager->GetPatchTransferProgress(current, total);
        mUi->mConnectionStatus->setText(QStringLiteral("Transferring scene %1/%2").arg(current + 1).arg(total));
    } else if (mState == cRemoteConnectionManager::TRANSFERRING_RECALL_FILTERS_STATE) {
        mManager->GetRecallFilterTransferProgress(current, total);
        mUi->mConnectionStatus->setText(
            QStringLiteral("Transferring recall filter %1/%2").arg(current + 1).arg(total));
    }
}

void cRemoteConnectionDialog::ParameterLinkTimerFired()
{
    // The maximum goes first because QProgressBar ignores a value outside its range. A total of 0
    // keeps the busy indicator.
    mUi->mProgressBar->setMaximum(static_cast<int>(mManager->GetTotalParameterLinks()));
    mUi->mProgressBar->setValue(static_cast<int>(mManager->GetParameterLinksDone()));
}

// ---------------------------------------------------------------------------------------------
// Errors and closing

QString cRemoteConnectionDialog::GetErrorText(cRemoteConnectionManager::eError error)
{
    using tManager = cRemoteConnectionManager;
    // An error without a case here falls through to the empty text at the end, which
    // ConnectionError takes as nothing to show.
    switch (error) {
    case tManager::HOST_CONNECT_FAILED_ERROR:
        return QStringLiteral("Could not connect to host");
    case tManager::NO_FREE_CONNECTION_ERROR:
        return QStringLiteral("All availible connections are currently in use");
    case tManager::IDENTIFICATION_NOT_FOUND_ERROR:
        return QStringLiteral("Ensure the device you are connecting to is a Dravo");
    case tManager::INVALID_HARDWARE_ID_ERROR:
        return QStringLiteral("Invalid hardware ID received");
    case tManager::CONSOLE_TYPE_MISMATCH_ERROR:
        // Worded as a question, because ConnectionError gives this error a Cancel button beside
        // OK.
        return QStringLiteral("Dravo type is not the same\nChange Dravo type now?");
    case tManager::VERSION_MISMATCH_ERROR:
        // The part of the version both sides must share: the major and the first minor digit.
        return QStringLiteral("Invalid version. Dravo must be running a %1 firmware version")
            .arg(QString::fromStdString(tManager::GetRequiredVersionText()));
    case tManager::LOST_COMMS_ERROR:
    case tManager::HOST_DISCONNECTED_ERROR:
        return QStringLiteral("Lost communication to unit");
    case tManager::CONNECTION_REJECTED_ERROR:
        return QStringLiteral("Unit rejected connection");
    case tManager::EDITOR_CONNECTIONS_NOT_ALLOWED_ERROR:
        return QStringLiteral("Unit does not allow editor connections");
    case tManager::SCENE_TRANSFER_FAILED_ERROR:
        return QStringLiteral("Scenes could not be transferred between the Editor and the Dravo");
    case tManager::UNIT_NOT_RESPONDING_ERROR:
        return QStringLiteral("Unit stopped responding");
    }
    return {};
}

QString cRemoteConnectionDialog::GetErrorTitle(cRemoteConnectionManager::eError error)
{
    if (error == cRemoteConnectionManager::LOST_COMMS_ERROR || error == cRemoteConnectionManager::HOST_DISCONNECTED_ERROR)
        return QStringLiteral("Disconnected");
    return QStringLiteral("Could not connect");
}

QWidget* cRemoteConnectionDialog::BoxParent()
{
    // While the dialog is hidden, the window it belongs to carries the box; without a parent the
    // box stands on its own.
    if (isVisible())
        return this;
    return parentWidget() ? parentWidget()->window() : nullptr;
}

void cRemoteConnectionDialog::ConnectionError(cRemoteConnectionManager::eError error)
{
    const QString text = GetErrorText(error);
    if (text.isEmpty())
        return;
    using tManager = cRemoteConnectionManager;
    const bool typeMismatch = error == tManager::CONSOLE_TYPE_MISMATCH_ERROR;
    // Opened over the dialog (or its window) and answered without blocking: the box's answer
    // continues below.
    auto* box = new QMessageBox(QMessageBox::Warning, GetErrorTitle(error), text,
                                typeMismatch ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, BoxParent(),
                                Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    // Nothing waits for the box, so it deletes itself when closed. It is application modal, which
    // keeps the user from the other windows although show returns at once.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    if (typeMismatch) {
        connect(box, &QMessageBox::finished, this, [this, box] {
            // Cancel, or closing the box, leaves the dialog as it is.
            if (box->clickedButton() != box->button(QMessageBox::Ok))
                return;
            // The dialog is modal and is closed first, so that it does not block the preferences
            // dialog opened next. Without an application or a main window nothing more happens.
            accept();
            if (cKivApplication* application = cKivApplication::ExistingInstance())
                if (cEditorMainWindow* window = application->GetMainWindow())
                    window->OpenPreferencesDialog();
        });
    }
    box->show();
}

void cRemoteConnectionDialog::closeEvent(QCloseEvent* event)
{
    // During an attempt or a disconnect a request to close is refused, which keeps the status and
    // Cancel within reach. Idle and connected let the dialog close.
    if (mState != cRemoteConnectionManager::IDLE_STATE && mState != cRemoteConnectionManager::CONNECTED_STATE) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
