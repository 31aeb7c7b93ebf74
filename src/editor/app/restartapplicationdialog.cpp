#include "editor/app/restartapplicationdialog.h"

#include "editor/app/restartrecord.h"
#include "ui_restartapplicationdialog.h"

#include <QCoreApplication>

cRestartApplicationDialog::cRestartApplicationDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mUi(new Ui::cRestartApplicationDialog)
{
    mUi->setupUi(this);
    setWindowTitle(QStringLiteral("Restart Application"));
    setFixedSize(470, 90);
    connect(mUi->mButtonBox, &QDialogButtonBox::accepted, this, &cRestartApplicationDialog::YesButtonClicked);
    connect(mUi->mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

cRestartApplicationDialog::~cRestartApplicationDialog()
{
    delete mUi;
}

void cRestartApplicationDialog::YesButtonClicked()
{
    cRestartRecord& record = GetRestartRecord();
    record.Reset();
    record.SetRestartReason(RESTART_REASON_CONSOLE_MODEL_CHANGED);
    // Every running loop ends once control returns to it: this dialog's, the preferences
    // dialog's (after it has stored the new console id) and the main loop.
    QCoreApplication::exit(0);
    accept();
}
