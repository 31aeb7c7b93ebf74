#include "editor/app/preferencesdialog.h"

#include "editor/app/kivapplication.h"
#include "editor/app/restartapplicationdialog.h"
#include "net/services/editorsettings.h"
#include "ui_preferencesdialog.h"

cPreferencesDialog::cPreferencesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mUi(new Ui::cPreferencesDialog)
{
    mUi->setupUi(this);
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(sizeHint());
    connect(mUi->mCancelButton, &QPushButton::clicked, this, &cPreferencesDialog::CancelButtonClicked);
    connect(mUi->mApplyButton, &QPushButton::clicked, this, &cPreferencesDialog::ApplyButtonClicked);
}

cPreferencesDialog::~cPreferencesDialog()
{
    delete mUi;
}

void cPreferencesDialog::showEvent(QShowEvent* event)
{
    mUi->mOpenProcessingOnSurfaceChannelSel->setChecked(GetOpenProcessingOnSurfaceChannelSelect());
    mUi->mDoNotAskUnitTypeOnStartup->setChecked(!GetAskConsoleIDOnStart());
    if (GetConsoleID() == kConsoleIDDravo50)
        mUi->mDravo50RadioButton->setChecked(true);
    else
        mUi->mDravo140RadioButton->setChecked(true);
    QDialog::showEvent(event);
}

void cPreferencesDialog::CancelButtonClicked()
{
    reject();
}

void cPreferencesDialog::ApplyButtonClicked()
{
    Apply();
    accept();
}

void cPreferencesDialog::Apply()
{
    SetOpenProcessingOnSurfaceChannelSelect(mUi->mOpenProcessingOnSurfaceChannelSel->isChecked());
    SetAskConsoleIDOnStart(!mUi->mDoNotAskUnitTypeOnStartup->isChecked());
    // Compared with the model that runs, not with the stored setting.
    const int selected = mUi->mDravo140RadioButton->isChecked() ? kConsoleIDDravo140 : kConsoleIDDravo50;
    if (selected == cKivApplication::GetRunningConsoleID())
        return;
    // The question is answered after this dialog has closed: the choice waits for its answer.
    mChosenConsoleID = selected;
    if (!mRestartDialog) {
        mRestartDialog = new cRestartApplicationDialog(this);
        connect(mRestartDialog, &QDialog::accepted, this, [this] { SetConsoleID(mChosenConsoleID); });
    }
    mRestartDialog->open();
}
