// Chooses the PC folder that stands in for the console's USB stick, and connects or disconnects
// it: the file manager probes the folder once a second and reports it present or gone.
#pragma once

#include <QDialog>
#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace Ui {
class cUSBDriveDialog;
}

class cFileManager;

class cUSBDriveDialog : public QDialog
{
    Q_OBJECT
public:
    explicit cUSBDriveDialog(QWidget* parent = nullptr);
    ~cUSBDriveDialog() override;

    QString GetStartFolder() const { return mStartFolder; }

public slots:
    void ChooseButtonClicked();
    void ConnectUSB();
    void DisconnectUSB();
    void ClearPath();
    void USBHotplugChanged(bool present);

protected:
    // The file manager is made anew in every run while the dialog stays: follows the present one.
    void showEvent(QShowEvent* event) override;
    // The platform's folder chooser (caption "Select USB Location", opening in the start folder,
    // folders only, links not resolved); an empty text when cancelled.
    virtual QString AskForFolder();

private:
    void UpdateClearButton();
    // The chosen folder; the label shows it, elided when long.
    void SetPath(const QString& path);
    // Listens to the present file manager's hot-plug signal (once per manager) and shows its state.
    void FollowFileManager();

    Ui::cUSBDriveDialog* mUi;
    QString mStartFolder;
    QString mPath;
    QPointer<cFileManager> mFileManager;
    QMetaObject::Connection mConnectionButtonConnection;
};
