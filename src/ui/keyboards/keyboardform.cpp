#include "ui/keyboards/keyboardform.h"

#include "ui_keyboardform.h"

#include "net/core/errorreport.h"
#include "net/records/charsetvalidator.h"
#include "ui/keyboards/keyboardbuttons.h"
#include "ui/keyboards/keyboardkey.h"
#include "ui/constants/styles.h"
#include "ui/framework/formbase.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/styledpanel.h"

#include <QKeyEvent>
#include <QSignalMapper>

namespace {
constexpr int kMainPanelLook = 3;
}

cKeyboardForm::cKeyboardForm(const QString& initialText, const sPopupButtonDef* buttons, eCharSet charSet,
                             int maxLength, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cKeyboardForm>())
    , mInitialText(initialText)
    , mCharSet(charSet)
{
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(kMainPanelLook, false);

    for (cSwitchWidget* key : { mUi->btnBackSpace, mUi->btnSpace, mUi->btnTab, mUi->btnReturn, mUi->btnCtrlLeft,
                                mUi->btnAltLeft, mUi->btnAltRight, mUi->btnCtrlRight }) {
        key->SetStyle(kKeyboardKeyStyle);
        key->SetNumberOfStates(1);
    }
    SetupKeyboardBackspace(mUi->btnBackSpace, mUi->mBackspaceIcon);
    const QString caps = cKivUIUtility::GetKeyboardButtonLabel(Qt::Key_CapsLock);
    const QString shift = cKivUIUtility::GetKeyboardButtonLabel(Qt::Key_Shift);
    const std::pair<cSwitchWidget*, QString> modifiers[] = { { mUi->btnCaps, caps }, { mUi->btnShiftLeft, shift },
                                                             { mUi->btnShiftRight, shift } };
    for (const auto& [key, label] : modifiers) {
        key->SetStyle(kKeyboardKeyStyle);
        key->SetNumberOfStates(2);
        key->SetLabel(label, KeyboardLegendStyle(), KeyboardLegendStyle(), KeyboardLegendStyle());
    }

    mUi->mTextEdit->setText(mInitialText);
    mUi->mTitleTextDisplay->SetFontAndColour(KeyboardPromptStyle());
    mUi->mTitleTextDisplay->SetAlignment(Qt::AlignCenter);
    mUi->mTitleTextDisplay->SetText(QString());
    mUi->mTitleTextDisplay->hide();

    mKeys = findChildren<cKeyboardKey*>();
    for (cKeyboardKey* key : mKeys) {
        // "mRow<r>Button<n>" is the key at row r - 1, column n - 1 of the set.
        const QString name = key->objectName();
        const qsizetype split = name.indexOf(QStringLiteral("Button"));
        const int row = name.mid(4, split - 4).toInt() - 1;
        const int column = name.mid(split + 6).toInt() - 1;
        key->Setup(mCharSet, static_cast<UBYTE>(row), static_cast<UBYTE>(column), HasTwoLegends(mCharSet, row, column),
                   kKeyboardLegendMargin, KeyboardLegendStyle(), KeyboardSmallLegendStyle(), kKeyboardKeyStyle);
    }
    mKeyMapper = new QSignalMapper(this);
    for (int index = 0; index < mKeys.size(); ++index) {
        connect(mKeys[index], &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys[index], index);
    }

    AddKeyboardResultButtons(this, mUi->mActionButtonLayout, buttons);

    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cKeyboardForm::KeyboardKeyClicked);
    connect(mUi->btnCaps, &cSwitchWidget::Pressed, this, &cKeyboardForm::CapsToggled);
    connect(mUi->btnShiftLeft, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mUi->btnShiftRight, &cSwitchWidget::Pressed, this, &cKeyboardForm::ShiftToggled);
    connect(mUi->btnBackSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::BackspaceClicked);
    connect(mUi->btnSpace, &cSwitchWidget::Pressed, this, &cKeyboardForm::SpaceClicked);
    connect(mUi->mTextEdit, &QLineEdit::textChanged, this, &cKeyboardForm::TextChanged);

    RefreshLegends();

    mValidator = new cCharSetValidator(mCharSet, maxLength, this);
    mUi->mTextEdit->setValidator(mValidator);
    mUi->mTextEdit->setMaxLength(maxLength);
    mUi->mTextEdit->setEchoMode(QLineEdit::Normal);
    mUi->mTextEdit->installEventFilter(this);
}

cKeyboardForm::~cKeyboardForm()
{
    delete mKeyMapper;
    mKeyMapper = nullptr;
}

bool cKeyboardForm::HasTwoLegends(eCharSet charSet, int row, int column)
{
    switch (row) {
    case 0:
        if (column == 0 || column == 11 || column == 12)
            return true;
        return column >= 1 && column <= 10 && charSet != CHARSET_BRACKETS && charSet != CHARSET_ALPHANUMERIC;
    case 1:
        return column >= 10 && column <= 12;
    case 2:
        return column == 9 || column == 10;
    case 3:
        return column >= 7 && column <= 9;
    default:
        return false;
    }
}

void cKeyboardForm::Open(QRect rect, cFormBase* form, bool globalLayer)
{
    if (mIsOpen) {
        VX_REPORT_ERROR("Open Error - Keyboard already open");
        return;
    }
    if (!form)
        return;
    mIsOpen = true;
    mOwnerForm = form;
    mOpenOnGlobalLayer = globalLayer;
    if (globalLayer)
        form->AddToGlobalLayer(this, rect, eUILayer(kKeyboardLayer), true);
    else
        form->AddToLocalLayer(this, rect, eUILayer(kKeyboardLayer), true);
    mUi->mTextEdit->selectAll();
    mUi->mTextEdit->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::Close()
{
    if (!mIsOpen) {
        VX_REPORT_ERROR("Close Error - Keyboard not displayed");
        return;
    }
    if (mOwnerForm) {
        if (mOpenOnGlobalLayer)
            mOwnerForm->RemoveFromGlobalLayer(this);
        else
            mOwnerForm->RemoveFromLocalLayer(this);
    }
    mOwnerForm = nullptr;
    mIsOpen = false;
}

void cKeyboardForm::SetText(const QString& text)
{
    mInitialText = text;
    mUi->mTextEdit->setText(text);
}

QString cKeyboardForm::GetText() const
{
    return mUi->mTextEdit->text();
}

void cKeyboardForm::SelectAllText()
{
    mUi->mTextEdit->selectAll();
}

void cKeyboardForm::FocusAndSelectAll()
{
    mUi->mTextEdit->selectAll();
    mUi->mTextEdit->setFocus(Qt::OtherFocusReason);
}

void cKeyboardForm::SetPromptText(const QString& text)
{
    mUi->mTitleTextDisplay->SetText(text);
    mUi->mTitleTextDisplay->setVisible(!text.isEmpty());
}

void cKeyboardForm::SetPasswordMode(bool passwordMode)
{
    mUi->mTextEdit->setEchoMode(passwordMode ? QLineEdit::Password : QLineEdit::Normal);
}

void cKeyboardForm::SetMaxLength(int maxLength)
{
    mValidator->SetMaxLength(maxLength);
    mUi->mTextEdit->setMaxLength(maxLength);
}

void cKeyboardForm::SendKey(int key, const QString& text)
{
    SendKeyboardKeyPress(mUi->mTextEdit, key, text, mShiftOn ? Qt::ShiftModifier : Qt::NoModifier);
    mUi->btnShiftLeft->SetState(0);
    mUi->btnShiftRight->SetState(0);
    mShiftOn = false;
    RefreshLegends();
}

void cKeyboardForm::KeyboardKeyClicked(int index)
{
    if (index < 0 || index >= mKeys.size())
        return;
    SendKey(0, mKeys[index]->GetKeyText(mCapsOn, mShiftOn));
}

void cKeyboardForm::SpaceClicked()
{
    SendKey(Qt::Key_Space, QStringLiteral(" "));
}

void cKeyboardForm::BackspaceClicked()
{
    SendKey(Qt::Key_Backspace, QString());
}

void cKeyboardForm::CapsToggled()
{
    mCapsOn = mUi->btnCaps->GetOnOff();
    RefreshLegends();
}

void cKeyboardForm::ShiftToggled()
{
    mShiftOn = mUi->btnShiftLeft->GetOnOff() || mUi->btnShiftRight->GetOnOff();
    RefreshLegends();
}

void cKeyboardForm::RefreshLegends()
{
    for (cKeyboardKey* key : mKeys)
        key->UpdateLabel(mCapsOn, mShiftOn);
}

void cKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE);
}

void cKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
}

void cKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM);
}

void cKeyboardForm::ExternalCloseRequest(QPoint)
{
}

void cKeyboardForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ReportPositiveAction();
    else if (event->key() == Qt::Key_Escape)
        ReportNegativeAction();
    else
        QWidget::keyPressEvent(event);
}

bool cKeyboardForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mUi->mTextEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ReportNegativeAction();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
