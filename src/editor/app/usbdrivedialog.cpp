/*
 * Lets the user pick the folder used as the USB drive, stores it and hands it to the file manager.
 * A choice runs from the folder chooser through SetPath to ConnectUSB; the state text and the
 * connection button then follow what the manager reports through USBHotplugChanged. Disconnecting
 * takes the paths from the manager but keeps the stored location, so the same folder can be
 * connected again, whereas clearing forgets it as well.
 */
#include "editor/app/usbdrivedialog.h"

#include "net/files/filemanager.h"
#include "net/services/editorsettings.h"
#include "ui_usbdrivedialog.h"

#include <QFileDialog>
#include <QLayout>

namespace {

// The widest the path may make the dialog; a longer path shows with its middle elided and whole in
// the tool tip.
constexpr int kPathMaxWidth = 360;

} // namespace

cUSBDriveDialog::cUSBDriveDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mUi(new Ui::cUSBDriveDialog)
{
    mUi->setupUi(this);
    setWindowTitle(QStringLiteral("USB Drive"));
    // The dialog keeps to its content's size as the texts change (path, state, connection button).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(mUi->mChooseButton, &QPushButton::clicked, this, &cUSBDriveDialog::ChooseButtonClicked);
    connect(mUi->mOKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(mUi->mClearButton, &QPushButton::clicked, this, &cUSBDriveDialog::ClearPath);

    mStartFolder = GetUSBDriveLocation();
    // A default location serves only as the chooser's start folder: mPath stays empty, so the
    // clear button is hidden and ConnectUSB does nothing until a folder is chosen.
    if (!IsUSBDriveLocationDefault())
        SetPath(mStartFolder);

    FollowFileManager();
    UpdateClearButton();
}

void cUSBDriveDialog::FollowFileManager()
{
    cFileManager* fileManager = cFileManager::Instance();
    if (fileManager == mFileManager)
        return;
    // The QPointer turns null when its manager is destroyed, so a new manager at the same address
    // is still taken as new. The connection to the old one ended with that object.
    mFileManager = fileManager;
    connect(fileManager, &cFileManager::USBHotplugChanged, this, &cUSBDriveDialog::USBHotplugChanged);
    // The new connection tells nothing about the past, so the present state is fetched once by
    // hand.
    USBHotplugChanged(fileManager->IsUSBPresent());
}

void cUSBDriveDialog::showEvent(QShowEvent* event)
{
    FollowFileManager();
    QDialog::showEvent(event);
}

cUSBDriveDialog::~cUSBDriveDialog()
{
    delete mUi;
}

QString cUSBDriveDialog::AskForFolder()
{
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Select USB Location"), mStartFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void cUSBDriveDialog::ChooseButtonClicked()
{
    const QString folder = AskForFolder();
    if (folder.isEmpty())
        return;
    SetPath(folder);
    ConnectUSB();
    UpdateClearButton();
}

void cUSBDriveDialog::ConnectUSB()
{
    if (mPath.isEmpty())
        return;
    SetUSBDriveLocation(mPath);
    cFileManager::Instance()->SetUSBPaths(mPath, mPath);
}

void cUSBDriveDialog::DisconnectUSB()
{
    cFileManager::Instance()->ClearUSBPaths();
}

void cUSBDriveDialog::ClearPath()
{
    SetPath(QString());
    ClearUSBDriveLocation();
    cFileManager::Instance()->SetUSBPaths(QString(), QString());
    UpdateClearButton();
}

void cUSBDriveDialog::USBHotplugChanged(bool present)
{
    // One button serves both actions. Without cutting the earlier connection, a click after a
    // change would run both ConnectUSB and DisconnectUSB. On the first call the handle is still
    // empty and nothing is cut.
    disconnect(mConnectionButtonConnection);
    if (present) {
        mUi->mStateLabel->setText(QStringLiteral("Connected"));
        mUi->mConnectionButton->setText(QStringLiteral("Disconnect USB"));
        mConnectionButtonConnection = connect(mUi->mConnectionButton, &QPushButton::clicked, this, &cUSBDriveDialog::DisconnectUSB);
    } else {
        mUi->mStateLabel->setText(QStringLiteral("Not Connected"));
        mUi->mConnectionButton->setText(QStringLiteral("Connect USB"));
        mConnectionButtonConnection = connect(mUi->mConnectionButton, &QPushButton::clicked, this, &cUSBDriveDialog::ConnectUSB);
    }
}

void cUSBDriveDialog::UpdateClearButton()
{
    mUi->mClearButton->setVisible(!mPath.isEmpty());
}

void cUSBDriveDialog::SetPath(const QString& path)
{
    mPath = path;
    QLabel* label = mUi->mUSBPathLabel;
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, kPathMaxWidth));
    // A tool tip is set only when eliding changed the text. The full path is kept in mPath, as the
    // label may hold a shortened one.
    label->setToolTip(label->text() == path ? QString() : path);
}
