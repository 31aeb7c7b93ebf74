#include "ui/keyboards/ipkeyboardform.h"

#include "ui_ipkeyboardform.h"

#include "net/core/errorreport.h"
#include "ui/keyboards/hostaddressvalidator.h"
#include "ui/keyboards/keyboardbuttons.h"
#include "ui/keyboards/keyboardkey.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QSignalMapper>

namespace {
constexpr int kIPMainPanelLook = 3;
constexpr int kIPKeysInRow = 5;
constexpr int kIPParts = 4;
} // namespace

cIPKeyboardForm::cIPKeyboardForm(const sPopupButtonDef* buttons, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cIPKeyboardForm>())
{
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(kIPMainPanelLook, false);

    SetupKeyboardBackspace(mUi->btnBackSpace, mUi->mBackspaceIcon);
    mKeys = findChildren<cKeyboardKey*>();
    for (cKeyboardKey* key : mKeys) {
        // "mBtn<N>" is the key at row N / 5, column N % 5.
        const int digit = key->objectName().mid(4).toInt();
        key->Setup(mCharSet, static_cast<UBYTE>(digit / kIPKeysInRow), static_cast<UBYTE>(digit % kIPKeysInRow),
                   false, kKeyboardLegendMargin, KeyboardLegendStyle(), KeyboardSmallLegendStyle(),
                   kKeyboardKeyStyle);
    }
    mFields = { mUi->mPart1Edit, mUi->mPart2Edit, mUi->mPart3Edit, mUi->mPart4Edit };
    mValidator = new cHostAddressValidator(this);
    for (QLineEdit* field : mFields)
        field->setValidator(mValidator);

    mKeyMapper = new QSignalMapper(this);
    for (int index = 0; index < mKeys.size(); ++index) {
        connect(mKeys[index], &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys[index], index);
    }
    AddKeyboardResultButtons(this, mUi->mActionButtonLayout, buttons);

    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cIPKeyboardForm::KeyboardKeyClicked);
    connect(mUi->btnBackSpace, &cSwitchWidget::Pressed, this, &cIPKeyboardForm::BackspaceClicked);
    for (QLineEdit* field : mFields)
        connect(field, &QLineEdit::textEdited, this, &cIPKeyboardForm::LineEditTextChanged);
}

cIPKeyboardForm::~cIPKeyboardForm() = default;

void cIPKeyboardForm::SetAddress(const QHostAddress& address)
{
    const QStringList parts = address.toString().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != kIPParts || address.protocol() != QAbstractSocket::IPv4Protocol) {
        VX_REPORT_ERROR("IP Address has %d parts instead of 4", static_cast<int>(parts.size()));
        for (QLineEdit* field : mFields)
            field->clear();
        return;
    }
    for (int i = 0; i < kIPParts; ++i)
        mFields[i]->setText(parts[i]);
}

QHostAddress cIPKeyboardForm::GetAddress() const
{
    // Decimal, field by field: the address parser would read "010" as octal.
    quint32 address = 0;
    for (QLineEdit* field : mFields) {
        const QString text = field->text();
        bool ok = true;
        const uint octet = text.isEmpty() ? 0 : text.toUInt(&ok, 10);
        if (!ok || octet > 255)
            return QHostAddress();
        address = (address << 8) | octet;
    }
    return QHostAddress(address);
}

void cIPKeyboardForm::FocusFirstField()
{
    mFields.first()->setFocus(Qt::OtherFocusReason);
    mFields.first()->selectAll();
}

QLineEdit* cIPKeyboardForm::FocusedField() const
{
    for (QLineEdit* field : mFields)
        if (field->hasFocus())
            return field;
    return nullptr;
}

void cIPKeyboardForm::FocusNextField()
{
    const qsizetype current = mFields.indexOf(FocusedField());
    const qsizetype next = current + 1; // the first field when none has the focus
    if (next >= mFields.size())
        return;
    mFields[next]->setFocus(Qt::OtherFocusReason);
    mFields[next]->selectAll();
}

void cIPKeyboardForm::KeyboardKeyClicked(int index)
{
    if (index < 0 || index >= mKeys.size())
        return;
    SendKeyboardKeyPress(FocusedField(), 0, mKeys[index]->GetKeyText(false, false));
}

void cIPKeyboardForm::BackspaceClicked()
{
    SendKeyboardKeyPress(FocusedField(), Qt::Key_Backspace, QString());
}

void cIPKeyboardForm::LineEditTextChanged()
{
    QLineEdit* field = FocusedField();
    if (!field)
        return;
    QString probe = field->text() + QLatin1Char('0');
    int cursor = 0;
    if (mValidator->validate(probe, cursor) != QValidator::Acceptable)
        FocusNextField();
}

void cIPKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE);
}

void cIPKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
}

void cIPKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cIPKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM);
}

void cIPKeyboardForm::ExternalCloseRequest(QPoint point)
{
    emit CloseRequest(point);
}
