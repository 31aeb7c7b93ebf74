/*
 * Keeps a message in two places: the hex keyboard holds the bytes being edited, the button's label
 * the text last set or applied. A positive keyboard answer copies the keyboard's text to the label
 * and reports the change; another answer copies the label back to the keyboard. Values from the
 * program reach both through a signal, so that the widgets are touched on their own thread. The
 * byte getter reads the keyboard, not the label.
 */
#include "touchscreen/forms/control/custommidiform.h"

#include "ui/keyboards/hexkeyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/framework/formbase.h"
#include "ui/switches/switchwidget.h"
#include "ui_custommidiform.h"

#include <QMetaType>
#include <QResizeEvent>
#include <algorithm>

namespace {

// The touch screen the keyboard is centred on.
constexpr int kScreenCentreX = 400;
constexpr int kScreenCentreY = 300;

// Byte lists travel to the GUI thread through queued connections.
const int kByteListMetaType = qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");

} // namespace

cCustomMIDIForm::cCustomMIDIForm(QWidget* parent)
    : cCustomMIDIForm(nullptr, parent)
{
}

cCustomMIDIForm::cCustomMIDIForm(cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cCustomMIDIForm>())
    , mOwnerForm(ownerForm)
{
    Q_UNUSED(kByteListMetaType);
    mUi->setupUi(this);
    Construct();
}

cCustomMIDIForm::~cCustomMIDIForm() = default;

void cCustomMIDIForm::Construct()
{
    // The keyboard comes first because the button's first label and the popup rectangle are both
    // taken from it.
    mKeyboard = new cHexKeyboardForm({}, kKeyboardButtonsApplyCancel, this);
    mKeyboard->SetMaxBytes(kMaximumBytes);
    mKeyboard->hide();
    const QSize size = mKeyboard->size();
    // Half the size is taken off the screen centre: a keyboard of 300 x 200 gets its corner at
    // 250, 200. The rectangle is worked out once, from the size the keyboard has now.
    mPopupRect = QRect(kScreenCentreX - size.width() / 2, kScreenCentreY - size.height() / 2, size.width(),
                       size.height());

    mEditButton = new cSwitchWidget(this);
    mEditButton->setObjectName(QStringLiteral("mEditButton"));
    mEditButton->SetStyle(GREY_GREEN_BUTTON_STYLE);
    mEditButton->SetNumberOfStates(1);
    mEditButton->SetLabel(mKeyboard->GetText(), &FC_SHELL_DIALOG_11_0_0_0, &FC_SHELL_DIALOG_11_0_0_0,
                          &FC_SHELL_DIALOG_11_0_0_0);
    mEditButton->setGeometry(rect());

    connect(mKeyboard, &cHexKeyboardForm::KeyboardResult, this, &cCustomMIDIForm::KeyboardResult);
    connect(mKeyboard, &cHexKeyboardForm::CloseRequest, this, &cCustomMIDIForm::ExternalCloseRequest);
    connect(mEditButton, &cSwitchWidget::Released, this, &cCustomMIDIForm::OpenEditPopup);
    // The automatic connection calls the slot directly on the GUI thread and queues it from
    // another thread, which is why the byte list is a registered meta type.
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString,
            Qt::AutoConnection);
}

void cCustomMIDIForm::EnableVariableByte()
{
    mKeyboard->EnableVar();
    mVariableByteEnabled = true;
}

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumBytes) const
{
    const QList<UBYTE> typed = mKeyboard->GetByteList();
    // With 90,3C,7F typed and a maximum of 2 the caller gets 90,3C; a maximum of 0 empties the
    // vector.
    const qsizetype count = std::min<qsizetype>(typed.size(), maximumBytes);
    bytes.assign(typed.begin(), typed.begin() + count);
}

void cCustomMIDIForm::SetMIDIString(const std::vector<UBYTE>& bytes)
{
    QList<UBYTE> list;
    list.reserve(qsizetype(bytes.size()));
    for (UBYTE byte : bytes)
        list.append(byte);
    // Called from another thread, this returns before the keyboard and the label have changed.
    emit EmitSetMIDIString(list);
}

void cCustomMIDIForm::ClearMIDIString()
{
    mKeyboard->SetByteList({});
    mEditButton->SetLabelText(QString());
}

QString cCustomMIDIForm::GetMessageText() const
{
    return mEditButton->GetLabelText();
}

void cCustomMIDIForm::ThreadSafeSetMIDIString(QList<UBYTE> bytes)
{
    mKeyboard->SetByteList(bytes);
    // The label is read back from the keyboard, so it shows what the keyboard accepted, not what
    // was passed in.
    mEditButton->SetLabelText(mKeyboard->GetText());
}

void cCustomMIDIForm::OpenEditPopup()
{
    if (mOwnerForm == nullptr)
        return;
    mOwnerForm->AddToLocalLayer(mKeyboard, mPopupRect, eUILayer(0), true);
}

void cCustomMIDIForm::KeyboardResult(cHexKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        // The label is updated before the signal, so a listener finds the label and the keyboard's
        // bytes in agreement.
        mEditButton->SetLabelText(mKeyboard->GetText());
        emit FormControlsChanged();
        if (mOwnerForm != nullptr)
            mOwnerForm->RemoveFromLocalLayer(mKeyboard);
        return;
    }
    if (mOwnerForm != nullptr)
        mOwnerForm->RemoveFromLocalLayer(mKeyboard);
    mKeyboard->SetText(mEditButton->GetLabelText());
}

void cCustomMIDIForm::ExternalCloseRequest(QPoint position)
{
    if (!mPopupRect.contains(position) && mOwnerForm != nullptr)
        mOwnerForm->RemoveFromLocalLayer(mKeyboard);
}

void cCustomMIDIForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mEditButton->setGeometry(0, 0, width(), height());
}
