/*
 * Feeds on-screen keys into a line edit and translates between its text and a list of bytes. Digit
 * keys arrive at KeyboardKeyClicked through a signal mapper, while backspace and VAR have slots of
 * their own; all three send key presses to the edit. The validator attached to the edit formats
 * the text, and each change of it updates the positive button and is relayed. The Report slots
 * pass the user's answer on as KeyboardResult.
 */
#include "ui/keyboards/hexkeyboardform.h"

#include "ui_hexkeyboardform.h"

#include "net/core/errorreport.h"
#include "ui/keyboards/hexvalidator.h"
#include "ui/keyboards/keyboardbuttons.h"
#include "ui/keyboards/keyboardkey.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QSignalMapper>

namespace {
constexpr int kHexMainPanelLook = 3;
constexpr int kHexKeysInRow = 4;
constexpr UBYTE kVarByte = 0xFF;
const QString kVarText = QStringLiteral("<VAR>");
} // namespace

cHexKeyboardForm::cHexKeyboardForm(const QList<UBYTE>& initialBytes, const sPopupButtonDef* buttons, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cHexKeyboardForm>())
{
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(kHexMainPanelLook, false);

    SetupKeyboardBackspace(mUi->btnBackSpace, mUi->mBackspaceIcon);
    mKeys = findChildren<cKeyboardKey*>();
    for (cKeyboardKey* key : mKeys) {
        // "mBtn<digit>" is the key of that value: row value / 4, column value % 4.
        const int value = key->objectName().mid(4).toInt(nullptr, 16);
        // The key named mBtnB has the value 11 and so takes row 2, column 3 of the character set.
        key->Setup(mCharSet, static_cast<UBYTE>(value / kHexKeysInRow), static_cast<UBYTE>(value % kHexKeysInRow),
                   false, kKeyboardLegendMargin, KeyboardLegendStyle(), KeyboardSmallLegendStyle(),
                   kKeyboardKeyStyle);
    }
    mUi->mBtnVar->SetStyle(kKeyboardKeyStyle);
    mUi->mBtnVar->SetNumberOfStates(1);
    mUi->mBtnVar->SetLabel(kVarText, KeyboardSmallLegendStyle(), KeyboardSmallLegendStyle(),
                           KeyboardSmallLegendStyle());
    mUi->mBtnVar->hide();

    mValidator = new cHexValidator(this);
    mUi->mTextEdit->setValidator(mValidator);

    mKeyMapper = new QSignalMapper(this);
    // The mapper sends a key's index in mKeys, so the list must keep its order from here on.
    for (int index = 0; index < mKeys.size(); ++index) {
        connect(mKeys[index], &cSwitchWidget::Pressed, mKeyMapper, qOverload<>(&QSignalMapper::map));
        mKeyMapper->setMapping(mKeys[index], index);
    }
    mPositiveButton = AddKeyboardResultButtons(this, mUi->mActionButtonLayout, buttons);

    connect(mKeyMapper, &QSignalMapper::mappedInt, this, &cHexKeyboardForm::KeyboardKeyClicked);
    connect(mUi->btnBackSpace, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::BackspaceClicked);
    connect(mUi->mBtnVar, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::VarClicked);
    connect(mUi->mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::ValidationChanged);
    connect(mUi->mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::TextChanged);

    // Comes last so that the validator, the positive button and the connections are in place when
    // the first text arrives and the button's state follows it.
    SetByteList(initialBytes);
}

cHexKeyboardForm::~cHexKeyboardForm() = default;

QSize cHexKeyboardForm::sizeHint() const
{
    return { 211, 330 };
}

QSize cHexKeyboardForm::minimumSizeHint() const
{
    return { 211, 330 };
}

// "F0,43,7" gives 0xF0, 0x43 and 0x07: a single digit is a whole byte.
QList<UBYTE> cHexKeyboardForm::GetByteList() const
{
    QList<UBYTE> bytes;
    const QString text = mUi->mTextEdit->text();
    // Splitting an empty text would give one empty part, which would be reported as a conversion
    // error.
    if (text.isEmpty())
        return bytes;
    for (const QString& part : text.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        if (mValidator->IsVarEnabled() && part == kVarText) {
            bytes.append(kVarByte);
            continue;
        }
        bool ok = false;
        const ushort value = part.trimmed().toUShort(&ok, 16);
        // More than two digits is no byte: its low byte alone would be a silently different message.
        if (!ok || value > 0xFF) {
            VX_REPORT_ERROR("Conversion error");
            // The bytes converted so far are still returned.
            break;
        }
        bytes.append(static_cast<UBYTE>(value));
    }
    return bytes;
}

// Writes lower-case pairs with no commas and relies on the edit's validator to finish them: F0,
// 43, 7E is set as "f0437e" and becomes "F0,43,7E". GetByteList needs those commas.
void cHexKeyboardForm::SetByteList(const QList<UBYTE>& bytes)
{
    const qsizetype count = std::min<qsizetype>(bytes.size(), mMaxBytes);
    QString text;
    for (qsizetype i = 0; i < count; ++i) {
        // With VAR enabled, a typed FF also comes back as "<VAR>" after a round trip, since both
        // read as 0xFF.
        if (mValidator->IsVarEnabled() && bytes[i] == kVarByte)
            text += kVarText;
        else
            text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0'));
    }
    mUi->mTextEdit->setText(text);
}

// The bytes are read first and the validator gets its new limit before the text is set again,
// because setting it validates it. With F0,43,7E shown, a limit of 2 leaves F0,43.
void cHexKeyboardForm::SetMaxBytes(UWORD maxBytes)
{
    const QList<UBYTE> bytes = GetByteList();
    mMaxBytes = maxBytes;
    mValidator->SetMaxBytes(maxBytes);
    SetByteList(bytes);
}

void cHexKeyboardForm::EnableVar()
{
    mUi->mBtnVar->show();
    mValidator->EnableVar();
}

void cHexKeyboardForm::SetText(const QString& text)
{
    mUi->mTextEdit->setText(text);
}

QString cHexKeyboardForm::GetText() const
{
    return mUi->mTextEdit->text();
}

void cHexKeyboardForm::KeyboardKeyClicked(int index)
{
    // The slot is public, so the index need not come from the mapper.
    if (index < 0 || index >= mKeys.size())
        return;
    SendKeyboardKeyPress(mUi->mTextEdit, 0, mKeys[index]->GetKeyText(false, false));
}

void cHexKeyboardForm::BackspaceClicked()
{
    SendKeyboardKeyPress(mUi->mTextEdit, Qt::Key_Backspace, QString());
}

// Sent character by character. The partial texts, such as "<VA", survive because the validator
// rates them as intermediate once VAR is enabled.
void cHexKeyboardForm::VarClicked()
{
    for (QChar c : kVarText)
        SendKeyboardKeyPress(mUi->mTextEdit, 0, QString(c));
}

void cHexKeyboardForm::ValidationChanged()
{
    // The button definitions may yield no positive button. An empty text counts as acceptable and
    // leaves the button enabled.
    if (mPositiveButton)
        mPositiveButton->setEnabled(mUi->mTextEdit->hasAcceptableInput());
}

// This and the other Report slots only emit: the text is untouched, so a handler can still read
// GetByteList.
void cHexKeyboardForm::ReportPositiveAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_POSITIVE);
}

void cHexKeyboardForm::ReportNegativeAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
}

void cHexKeyboardForm::ReportNoAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_NO_ACTION);
}

void cHexKeyboardForm::ReportCustomAction()
{
    emit KeyboardResult(this, MESSAGE_RESULT_CUSTOM);
}

void cHexKeyboardForm::ExternalCloseRequest(QPoint)
{
}
