// The "Login" dialog of a connection: the unit's Admin user name (shown, not editable), a
// password field and the "Incorrect password" notice.
#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class cUserLoginDialog;
}

class cUserLoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit cUserLoginDialog(QWidget* parent = nullptr);
    ~cUserLoginDialog() override;

    void SetUserName(const QString& name);
    void SetUserNameEnabled(bool enabled);
    QString GetUserName() const;
    QString GetPassword() const;
    // Hiding only hides the notice; showing it also empties the password field.
    void ShowWrongCredential(bool show);

private:
    Ui::cUserLoginDialog* mUi;
};
