#include "ui/keyboards/keyboardbuttons.h"

#include "ui/constants/styles.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

const sFontAndColour* KeyboardLegendStyle()
{
    return &FC_SHELL_DIALOG_11_0_0_0;
}

const sFontAndColour* KeyboardSmallLegendStyle()
{
    return &FC_SHELL_DIALOG_9_0_0_0;
}

const sFontAndColour* KeyboardPromptStyle()
{
    return &FC_SWIS_BLKCN_16_255_255_255;
}

cSwitchWidget* AddKeyboardResultButtons(QWidget* form, QHBoxLayout* layout, const sPopupButtonDef* buttons)
{
    static constexpr int kRecords = 3;
    static const char* const kSlots[] = { SLOT(ReportPositiveAction()), SLOT(ReportNegativeAction()),
                                          SLOT(ReportNoAction()), SLOT(ReportCustomAction()) };
    cSwitchWidget* positive = nullptr;
    for (int index = 0; buttons && index < kRecords; ++index) {
        const sPopupButtonDef& record = buttons[index];
        if (record == BUTTON_DEF_NONE)
            break;
        auto* button = new cSwitchWidget(form);
        button->SetStyle(record.mSwitchStyle);
        button->SetLabel(QCoreApplication::translate("Button Labels", record.mLabel.toLatin1().constData()),
                         &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
        button->setObjectName(QStringLiteral("%1 Button %2").arg(record.mLabel).arg(index));
        button->setFixedSize(record.mWidth, kKeyboardResultButtonHeight);
        layout->addWidget(button, 0, Qt::AlignRight);
        const int result = static_cast<int>(record.mResult);
        if (result >= 0 && result < static_cast<int>(std::size(kSlots)))
            QObject::connect(button, SIGNAL(Released()), form, kSlots[result]);
        if (record.mResult == MESSAGE_RESULT_POSITIVE)
            positive = button;
    }
    return positive;
}

void SetupKeyboardBackspace(cSwitchWidget* backspace, cImageWidget* icon)
{
    backspace->SetStyle(kKeyboardKeyStyle);
    backspace->SetNumberOfStates(1);
    icon->SetImage(cImageManager::Instance()->GetIconImages().GetBackspace50x9(), cImageWidget::SCALE_TOP_LEFT);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SendKeyboardKeyPress(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (!target)
        return;
    const int count = 1 + (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0);
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, false, static_cast<quint16>(count));
    QCoreApplication::sendEvent(target, &event);
}
