/*
 * Preselects the stored console model and writes the choice and the ask-again setting back only
 * when OK is pressed, so closing the dialog otherwise changes neither.
 */
#include "editor/app/hardwaresetupdialog.h"

#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "ui_hardwaresetupdialog.h"

cHardwareSetupDialog::cHardwareSetupDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mUi(new Ui::cHardwareSetupDialog)
{
    mUi->setupUi(this);
    setWindowTitle(QLatin1String(kEditorProductName) + QStringLiteral(" Setup"));
    // Measured while the preferences label is not yet hidden, so a layout counts its room and
    // showing it later needs no resize.
    setFixedSize(sizeHint());

    connect(mUi->mOKButton, &QPushButton::clicked, this, &cHardwareSetupDialog::OKButtonPressed);
    connect(mUi->mDoNotAskAgainCheckBox, &QCheckBox::toggled, this, &cHardwareSetupDialog::DoNotAskAgainCheckboxToggled);
    if (GetConsoleID() == kConsoleIDDravo50)
        mUi->mDravo50RadioButton->setChecked(true);
    else
        mUi->mDravo140RadioButton->setChecked(true);
    mUi->mPreferencesLabel->hide();
    // The toggled signal fires only on a change, so the label's first state is set by hand.
    DoNotAskAgainCheckboxToggled(mUi->mDoNotAskAgainCheckBox->isChecked());
}

cHardwareSetupDialog::~cHardwareSetupDialog()
{
    delete mUi;
}

void cHardwareSetupDialog::OKButtonPressed()
{
    // With the 140 button unchecked, the Dravo 50 is stored.
    SetConsoleID(mUi->mDravo140RadioButton->isChecked() ? kConsoleIDDravo140 : kConsoleIDDravo50);
    SetAskConsoleIDOnStart(!mUi->mDoNotAskAgainCheckBox->isChecked());
    accept();
}

void cHardwareSetupDialog::DoNotAskAgainCheckboxToggled(bool checked)
{
    mUi->mPreferencesLabel->setVisible(checked);
}
