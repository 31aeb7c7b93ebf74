// The preferences reached from the File menu: the console model, whether to ask for it at start,
// and the interface option. Choosing another console model than the running one asks for a
// restart; the new model is stored only when the restart is accepted.
#pragma once

#include <QDialog>

namespace Ui {
class cPreferencesDialog;
}

class cRestartApplicationDialog;

class cPreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit cPreferencesDialog(QWidget* parent = nullptr);
    ~cPreferencesDialog() override;

    // Made on first need; null before.
    cRestartApplicationDialog* GetRestartDialog() const { return mRestartDialog; }

public slots:
    void CancelButtonClicked();
    void ApplyButtonClicked();

protected:
    // Loads the widgets from the settings every time the dialog is shown.
    void showEvent(QShowEvent* event) override;

private:
    void Apply();

    Ui::cPreferencesDialog* mUi;
    cRestartApplicationDialog* mRestartDialog = nullptr;
    int mChosenConsoleID = 0;
};
