#include "editor/remote/userlogindialog.h"

#include "ui_userlogindialog.h"

cUserLoginDialog::cUserLoginDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mUi(new Ui::cUserLoginDialog)
{
    mUi->setupUi(this);
}

cUserLoginDialog::~cUserLoginDialog()
{
    delete mUi;
}

void cUserLoginDialog::SetUserName(const QString& name)
{
    mUi->mUserNameEdit->setText(name);
}

void cUserLoginDialog::SetUserNameEnabled(bool enabled)
{
    mUi->mUserNameEdit->setEnabled(enabled);
}

QString cUserLoginDialog::GetUserName() const
{
    return mUi->mUserNameEdit->text();
}

QString cUserLoginDialog::GetPassword() const
{
    return mUi->mPasswordEdit->text();
}

void cUserLoginDialog::ShowWrongCredential(bool show)
{
    mUi->mWrongCredentialLabel->setVisible(show);
    if (show)
        mUi->mPasswordEdit->clear();
}
