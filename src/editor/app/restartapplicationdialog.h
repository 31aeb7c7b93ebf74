// Asks whether to restart the application now (the console model was changed in the preferences).
// Yes records restart reason 1 and ends the event loop; the program entry then tears the run down
// and starts a new one in the same process.
#pragma once

#include <QDialog>

namespace Ui {
class cRestartApplicationDialog;
}

class cRestartApplicationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit cRestartApplicationDialog(QWidget* parent = nullptr);
    ~cRestartApplicationDialog() override;

public slots:
    void YesButtonClicked();

private:
    Ui::cRestartApplicationDialog* mUi;
};
