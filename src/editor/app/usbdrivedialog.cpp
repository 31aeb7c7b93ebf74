#include "editor/app/usbdrivedialog.h"

#include "net/files/filemanager.h"
#include "net/services/editorsettings.h"
#include "ui_usbdrivedialog.h"

#include <QFileDialog>

cUSBDriveDialog::cUSBDriveDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mUi(new Ui::cUSBDriveDialog)
{
    mUi->setupUi(this);
    setWindowTitle(QStringLiteral("USB Drive"));
    setFixedSize(sizeHint());
    connect(mUi->mChooseButton, &QPushButton::clicked, this, &cUSBDriveDialog::ChooseButtonClicked);
    connect(mUi->mOKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(mUi->mClearButton, &QPushButton::clicked, this, &cUSBDriveDialog::ClearPath);

    mStartFolder = GetUSBDriveLocation();
    if (!IsUSBDriveLocationDefault())
        mUi->mUSBPathLabel->setText(mStartFolder);

    FollowFileManager();
    UpdateClearButton();
}

void cUSBDriveDialog::FollowFileManager()
{
    cFileManager* fileManager = cFileManager::Instance();
    if (fileManager == mFileManager)
        return;
    mFileManager = fileManager;
    connect(fileManager, &cFileManager::USBHotplugChanged, this, &cUSBDriveDialog::USBHotplugChanged);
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
    mUi->mUSBPathLabel->setText(folder);
    ConnectUSB();
    UpdateClearButton();
}

void cUSBDriveDialog::ConnectUSB()
{
    const QString path = mUi->mUSBPathLabel->text();
    if (path.isEmpty())
        return;
    SetUSBDriveLocation(path);
    cFileManager::Instance()->SetUSBPaths(path, path);
}

void cUSBDriveDialog::DisconnectUSB()
{
    cFileManager::Instance()->ClearUSBPaths();
}

void cUSBDriveDialog::ClearPath()
{
    mUi->mUSBPathLabel->clear();
    ClearUSBDriveLocation();
    cFileManager::Instance()->SetUSBPaths(QString(), QString());
    UpdateClearButton();
}

void cUSBDriveDialog::USBHotplugChanged(bool present)
{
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
    mUi->mClearButton->setVisible(!mUi->mUSBPathLabel->text().isEmpty());
}
