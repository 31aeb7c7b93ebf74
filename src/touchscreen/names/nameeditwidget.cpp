/*
 * Joins a text keyboard and a grid of quick names into one name editor. A picked quick name goes
 * into the keyboard text, and a store request from the grid sends that text back to it. The
 * keyboard's result leaves the widget as NameApplied or Close, so the keyboard text is the single
 * source of the name.
 */
#include "touchscreen/names/nameeditwidget.h"

#include "net/records/keycharsets.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/names/quicknamewidget.h"

#include <QVBoxLayout>

namespace {

// The keyboard takes three button slots; unused ones are filled with BUTTON_DEF_NONE.
const sPopupButtonDef kOneButton[3] = { BUTTON_DEF_APPLY, BUTTON_DEF_NONE, BUTTON_DEF_NONE };
const sPopupButtonDef kTwoButtons[3] = { BUTTON_DEF_APPLY, BUTTON_DEF_CANCEL, BUTTON_DEF_NONE };

} // namespace

cNameEditWidget::cNameEditWidget(QWidget* parent)
    : cNameEditWidget(QUICK_NAME_CHANNEL, false, parent)
{
}

cNameEditWidget::cNameEditWidget(eQuickNameType type, bool twoButtons, QWidget* parent)
    : QWidget(parent)
    , mQuickNameType(type)
    , mTwoButtons(twoButtons)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    mKeyboard = new cKeyboardForm(QString(), mTwoButtons ? kTwoButtons : kOneButton, CHARSET_NAME, kMaximumNameLength,
                                  this);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cNameEditWidget::KeyboardResult);
    mQuickNameWidget = new cQuickNameWidget(mQuickNameType, this);
    // The grid takes its width from the keyboard's size hint, so the keyboard has to be created
    // first.
    mQuickNameWidget->setFixedSize(mKeyboard->sizeHint().width(), kQuickNameGridHeight);
    connect(mQuickNameWidget, &cQuickNameWidget::QuickNameSelected, this, &cNameEditWidget::QuickNameSelected);
    connect(mQuickNameWidget, &cQuickNameWidget::RequestNewQuickName, this, &cNameEditWidget::SetQuickName);
    layout->addWidget(mKeyboard);
    layout->addWidget(mQuickNameWidget);
}

cNameEditWidget::~cNameEditWidget() = default;

void cNameEditWidget::SetName(const QString& name)
{
    mKeyboard->SetText(name);
    // With everything selected, the first typed character replaces the old name.
    mKeyboard->SelectAllText();
}

void cNameEditWidget::SetQuickNameType(eQuickNameType type)
{
    mQuickNameType = type;
    mQuickNameWidget->SetType(type);
}

void cNameEditWidget::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    switch (result) {
    case MESSAGE_RESULT_POSITIVE:
        emit NameApplied(mKeyboard->GetText().left(kMaximumNameLength));
        break;
    case MESSAGE_RESULT_NEGATIVE:
    // A result without an action counts as a cancel, so the owner hears Close in both cases. Other
    // results are ignored.
    case MESSAGE_RESULT_NO_ACTION:
        emit Close();
        break;
    default:
        break;
    }
}

void cNameEditWidget::QuickNameSelected(QString name)
{
    // An unused quick name is empty, and picking it must not wipe what the user has typed.
    if (name.isEmpty())
        return;
    mKeyboard->SetText(name);
}

void cNameEditWidget::SetQuickName()
{
    // The grid ignores the text while none of its cells is selected.
    mQuickNameWidget->QuickNameEditSetText(mKeyboard->GetText());
}

void cNameEditWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Done at each showing, so a reopened editor is ready for typing.
    mKeyboard->FocusAndSelectAll();
}

void cNameEditWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
