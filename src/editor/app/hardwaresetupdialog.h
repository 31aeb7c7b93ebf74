// The dialog that asks at start-up which console model the editor is to be, and whether to ask
// again at the next start.
#pragma once

#include <QDialog>

namespace Ui {
class cHardwareSetupDialog;
}

class cHardwareSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit cHardwareSetupDialog(QWidget* parent = nullptr);
    ~cHardwareSetupDialog() override;

public slots:
    // Stores the chosen console id and "ask on start" (the opposite of "Do not ask me again"),
    // then accepts.
    void OKButtonPressed();
    void DoNotAskAgainCheckboxToggled(bool checked);

private:
    Ui::cHardwareSetupDialog* mUi;
};
