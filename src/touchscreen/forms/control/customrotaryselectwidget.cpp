/*
 * Lets the user choose what one custom rotary does, and a send channel when the function needs
 * one. The list row doubles as the mode number; a loaded mode that has no row is kept aside in
 * mModeWithoutRow until the user picks a row. A change of row first drops that kept mode, then
 * announces the new selection, then shows or hides the channel selector and reports whether the
 * selection is valid.
 */
#include "touchscreen/forms/control/customrotaryselectwidget.h"

#include "net/core/errorreport.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "touchscreen/pickers/channelselectform.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/widgets/labeledcomponent.h"

#include <QCoreApplication>

namespace customrotaryselect {

// The position of a text is its mode number, so the order must follow the mode enumeration. The
// macro only marks the texts; CreateUI translates them under the same context name, which has to
// match.
const char* const kModeTexts[cCustomRotarySelectWidget::kNumberOfRows] = {
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Unused"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Direct Out"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Send Level"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "HPF Frequency"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Compressor Threshold"),
};

const eChannelStripType kSendTypes[] = { STRIP_MONO_AUX, STRIP_STEREO_AUX, STRIP_MONO_FX_SEND, STRIP_STEREO_FX_SEND };

} // namespace customrotaryselect

using namespace customrotaryselect;

cCustomRotarySelectWidget::cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mCustomRotaryId(id)
    , mOwnerForm(ownerForm)
{
    // The widgets must exist before they are connected. CreateUI selects row 0 while nothing is
    // connected, so building the widget announces no selection.
    CreateUI();
    MakeConnections();
}

cCustomRotarySelectWidget::~cCustomRotarySelectWidget()
{
    // The popup holds the list box and its driver: it goes while the list still exists.
    disconnect(mFunctionSelect, nullptr, this, nullptr);
    // CreateUI makes a popup only when there is an owner form; delete accepts a null pointer.
    delete mFunctionSelect->GetPopup();
}

void cCustomRotarySelectWidget::CreateUI()
{
    mFunctionSelect = new cListSelectionWidget(this);
    mFunctionSelect->setObjectName(QStringLiteral("CustomRotaryForm Custom %1 Function").arg(int(mCustomRotaryId)));
    if (mOwnerForm)
        mFunctionSelect->CreatePopup(mOwnerForm);
    mFunctionSelect->setFixedSize(195, 35);
    // The rows are added without a refresh and the list is updated once after the loop.
    for (const char* text : kModeTexts)
        mFunctionSelect->AddTextItemNoRefresh(QCoreApplication::translate("Custom Rotary Modes", text), false);
    mFunctionSelect->UpdateList();
    mFunctionSelect->SetSelectedIndex(0);

    // The id counts from 0 in object names but from 1 in the caption: id 0 gives "CustomRotaryForm
    // Custom 0 Function Driver" here and "Custom 1 Function" on the screen.
    const QByteArray driverName = controlforms::DriverName(
        QStringLiteral("CustomRotaryForm Custom %1").arg(int(mCustomRotaryId)), " Function Driver");
    mFunctionSelectDriver = new cListboxControlDriverWrapper(mFunctionSelect->GetListbox(), driverName.constData(),
                                                             cExternalControllerManagerBase::GetInstalled(),
                                                             LISTBOX_DRIVER_SWITCH);

    mFunctionComponent = new cLabeledComponent(this);
    mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    mFunctionComponent->setGeometry(2, 0, 195, 57);
    mFunctionComponent->Setup(tr("Custom %1 Function").arg(int(mCustomRotaryId) + 1), &FC_SWIS_BLKCN_12_255_255_255,
                              mFunctionSelect, controlforms::kComponentSpacing, controlforms::kLabelAbove);

    mChannelPanel = new QWidget(this);
    mChannelPanel->setObjectName(QStringLiteral("mChannelPanel"));
    mChannelPanel->setGeometry(207, 0, 320, 140);
    mChannelSelect = new cChannelSelectForm(
        mOwnerForm, QStringLiteral("CustomRotaryForm Custom %1 Channel Driver").arg(int(mCustomRotaryId)), mChannelPanel);
    mChannelSelect->SetAvailableChannelTypes({ kSendTypes, UWORD(std::size(kSendTypes)) }, tr("Send Channel"));
}

void cCustomRotarySelectWidget::MakeConnections()
{
    // Qt runs directly connected slots in the order of connection. RowPicked must stay first, so
    // that a listener to SelectionChanged that reads the setting no longer gets the kept mode.
    connect(mFunctionSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cCustomRotarySelectWidget::RowPicked);
    connect(mFunctionSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotarySelectWidget::SelectionChanged);
    connect(mChannelSelect, &cChannelSelectForm::SelectedChannelStripKeyChanged, this,
            &cCustomRotarySelectWidget::SelectionChanged);
    connect(mFunctionSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotarySelectWidget::FunctionChanged);
    connect(mChannelSelect, &cChannelSelectForm::SelectionValidityChanged, this,
            &cCustomRotarySelectWidget::SelectionValidityChanged);
    emit SelectionValidityChanged(mChannelSelect->SelectedChannelExists());
}

void cCustomRotarySelectWidget::RowPicked()
{
    // While a setting is loaded the row changes through the program, and the kept mode must
    // survive that.
    if (!mLoading)
        mModeWithoutRow = -1;
}

void cCustomRotarySelectWidget::FunctionChanged(int mode)
{
    switch (mode) {
    case CUSTOM_ROTARY_MODE_CHANNEL:
        mChannelSelect->show();
        // Only this mode depends on a channel, so its validity is that of the chosen strip; the
        // other known modes report true.
        emit SelectionValidityChanged(mChannelSelect->SelectedChannelExists());
        break;
    case CUSTOM_ROTARY_MODE_0:
    case CUSTOM_ROTARY_MODE_1:
    case CUSTOM_ROTARY_MODE_3:
    case CUSTOM_ROTARY_MODE_4:
    case CUSTOM_ROTARY_MODE_5:
        mChannelSelect->hide();
        emit SelectionValidityChanged(true);
        break;
    default:
        VX_REPORT_ERROR("Unknown Custom Rotary Mode %d", mode);
        break;
    }
}

void cCustomRotarySelectWidget::SetCustomRotarySetting(sCustomRotarySetting setting)
{
    const int mode = int(setting.mMode);
    // An unknown mode is reported and leaves the present selection untouched.
    if (mode < 0 || mode > CUSTOM_ROTARY_MODE_5) {
        VX_REPORT_ERROR("Unknown Custom Rotary Mode %d", mode);
        return;
    }
    mLoading = true;
    // Set before the row, because selecting the row can call listeners that read the setting. With
    // the five rows here, mode 5 is kept and read back as 5, while mode 3 gives -1 and is read
    // from the row.
    mModeWithoutRow = mode >= kNumberOfRows ? mode : -1;
    mFunctionSelect->SetSelectedIndex(mode);
    mLoading = false;
    // For other modes the key in the setting is ignored and the selector keeps its earlier
    // channel.
    if (mode == CUSTOM_ROTARY_MODE_CHANNEL)
        mChannelSelect->SetSelectedChannelStripKey(setting.mKey);
}

sCustomRotarySetting cCustomRotarySelectWidget::GetCustomRotarySetting() const
{
    sCustomRotarySetting setting;
    const int row = mFunctionSelect->GetSelectedIndex();
    // The kept mode wins over the row. The key is filled in for every mode, so a caller must look
    // at the mode before using it.
    setting.mMode = eCustomRotaryMode(mModeWithoutRow >= 0 ? mModeWithoutRow : row);
    setting.mKey = mChannelSelect->GetSelectedChannelStripKey();
    return setting;
}

bool cCustomRotarySelectWidget::IsSelectionValid() const
{
    // Asks for the mode through the getter, so a kept mode without a row counts as valid whatever
    // the channel is.
    return GetCustomRotarySetting().mMode != CUSTOM_ROTARY_MODE_CHANNEL || mChannelSelect->SelectedChannelExists();
}
