/*
 * Two controls feed one key: the type chooser calls ChannelTypeChanged, which gives the number
 * driver a new list, and the driver's report calls ChannelNumberChanged, which completes the key
 * and refreshes name, colour and validity. mSelectedChannelStripKey is also the key under which
 * the widget is registered with the name manager, so it may change only between StopListening and
 * StartListening. Presets from a page go through the same controls, type first and number second.
 */
#include "touchscreen/pickers/channelselectform.h"

#include "console/managers/uinamecolourmanager.h"
#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_channelselectform.h"

#include <QMetaObject>

namespace {

constexpr int kTypeSelectWidth = 190;
constexpr int kTypeSelectHeight = 35;
constexpr int kComponentSpacing = 2;
constexpr int kLabelAbove = 0;
constexpr int kColourPanelStyle = 7;
constexpr int kColourPanelCornerRadius = 6;

// A driver's network object name: the prefix and the control, 8-bit, at most 63 characters.
QByteArray DriverName(const QString& prefix, const char* control)
{
    // Latin-1 holds one byte per character, so the size below counts characters. Both control
    // names used in this form have 22 characters, so a prefix of up to 41 fits whole (41 + 22 =
    // 63); a longer one costs the end of the control name.
    QByteArray name = (prefix + QString::fromLatin1(control)).toLatin1();
    if (name.size() > 63) {
        VX_REPORT_ERROR("Driver name \"%s\" is too long", name.constData());
        name.truncate(63);
    }
    return name;
}

} // namespace

// The controls are set up first because the drivers wrap them, and the signals are connected last,
// so the initial selection of row 0 does not reach the slots.
cChannelSelectForm::cChannelSelectForm(cFormBase* ownerForm, const QString& namePrefix, QWidget* parent,
                                       cUINameColourManager* names)
    : QWidget(parent)
    , ui(std::make_unique<Ui_cChannelSelectForm>())
    , mNames(names)
{
    // The holder may not exist. Without it and without `names`, mNames stays null, and the picker
    // still works but shows no name or colour.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (!mNames && holder)
        mNames = holder->GetUINameColourManager();
    SetupControls();

    cExternalControllerManagerBase* controllers = cExternalControllerManagerBase::GetInstalled();
    mChannelSelectDriver =
        new cListboxControlDriverWrapper(ui->mChannelTypeSelect->GetListbox(),
                                         DriverName(namePrefix, " Channel Select Driver").constData(), controllers,
                                         LISTBOX_DRIVER_SWITCH);
    // Each driver becomes a child of the control it drives, so Qt deletes it together with that
    // control.
    mChannelSelectDriver->setParent(ui->mChannelTypeSelect->GetListbox());
    mChannelNumberDriver = new cUserControlDataRepresenter(
        ui->mChannelNumberEdit, DriverName(namePrefix, " Channel Number Driver").constData(),
        cKivUIUtility::GetChannelNumberList(STRIP_INPUT), controllers, eControlRepresentation::DELTA, false);
    mChannelNumberDriver->setParent(ui->mChannelNumberEdit);

    ui->mChannelTypeSelect->CreatePopup(ownerForm);

    connect(ui->mChannelTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cChannelSelectForm::ChannelTypeChanged);
    connect(mChannelNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectForm::ChannelNumberChanged);
    if (holder)
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelSelectForm::MixerConfigurationChanged);
}

// Unregistering comes first, since the manager would otherwise keep a pointer to a destroyed
// listener. The chooser is disconnected before its popup goes, so a selection change during the
// teardown cannot call a slot here.
cChannelSelectForm::~cChannelSelectForm()
{
    StopListening();
    // The chooser's popup carries the type list (and its driver): it goes with this widget.
    disconnect(ui->mChannelTypeSelect, nullptr, this, nullptr);
    delete ui->mChannelTypeSelect->GetPopup();
}

void cChannelSelectForm::SetupControls()
{
    ui->setupUi(this);
    ui->mChannelTypeLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    ui->mChannelTypeComponent->LayOut(ui->mChannelTypeLabel, ui->mChannelTypeSelect, kComponentSpacing, kLabelAbove);
    ui->mChannelTypeSelect->setFixedSize(kTypeSelectWidth, kTypeSelectHeight);
    ui->mChannelTypeSelect->SetSelectedIndex(0);

    ui->mChannelNumberEdit->Setup(&FC_SWIS_BLKCN_12_255_255_255, 0);
    ui->mChannelNumberCompenent->Setup(cUICommonTr::tr("Channel Number"), &FC_SWIS_BLKCN_12_255_255_255,
                                       ui->mChannelNumberEdit, kComponentSpacing, kLabelAbove);

    ui->mLCDColourPanel->SetStyle(kColourPanelStyle, true);
    ui->mLCDColourPanel->SetCornerRadius(kColourPanelCornerRadius);
    ui->mChannelNameLabel->SetFontAndColour(&FC_SWIS_BLKCN_10_255_255_255);
    ui->mValidImage->SetImage(cImageManager::Instance()->GetIconImages().GetRedCross18x18(),
                              cImageWidget::SCALE_TOP_LEFT);
}

// Registers for the key as it stands now. It does not test for an earlier registration, so callers
// run StopListening first. mListening is set even without a manager, which keeps the pairing the
// same in both cases.
void cChannelSelectForm::StartListening()
{
    if (mNames) {
        mNames->AddNameChangeListener(this, mSelectedChannelStripKey);
        mNames->AddColourChangeListener(this, mSelectedChannelStripKey);
    }
    mListening = true;
}

// Must run before the key is changed: the manager is asked to remove this listener under the
// current key, and a changed key would leave the old registration behind. A repeated call does
// nothing.
void cChannelSelectForm::StopListening()
{
    if (!mListening)
        return;
    if (mNames) {
        mNames->RemoveColourChangeListener(this, mSelectedChannelStripKey);
        mNames->RemoveNameChangeListener(this, mSelectedChannelStripKey);
    }
    mListening = false;
}

void cChannelSelectForm::SetAvailableChannelTypes(const sChannelStripTypeList& types, const QString& caption)
{
    // The caller's table is copied, so it is not needed after the call. A null table counts as
    // empty.
    QList<eChannelStripType> offered;
    for (UWORD i = 0; types.mTypes && i < types.mCount; ++i)
        offered.append(types.mTypes[i]);
    if (offered == mAvailableChannelTypes)
        return;

    StopListening();
    mAvailableChannelTypes = offered;
    // The rows go before the list is cleared: the chooser announces the cleared selection (-1).
    mRowTypes.clear();
    ui->mChannelTypeSelect->Clear();
    cListboxWidget* listbox = ui->mChannelTypeSelect->GetListbox();
    for (eChannelStripType type : std::as_const(mAvailableChannelTypes)) {
        const QString text = cKivUIUtility::GetChannelTypeName(type, true, true);
        // Types that share a text share one row. If A, B and C are offered and B reads like A, the
        // rows are A and C: row 1 is C in mRowTypes, while index 1 of mAvailableChannelTypes is B.
        // Rows must therefore be looked up in mRowTypes.
        if (listbox->ContainsDescription(text))
            continue;
        ui->mChannelTypeSelect->AddTextItem(text, false);
        mRowTypes.append(type);
    }
    // Row 0 is selected after mRowTypes is filled, because ChannelTypeChanged takes the type from
    // there.
    ui->mChannelTypeSelect->SetSelectedIndex(0);
    ui->mChannelTypeLabel->SetText(caption);
}

// Tries the type's own row first and then a row with the same text. In the example of A, B and C
// above, B has no row of its own and gets row 0.
int cChannelSelectForm::RowOfType(eChannelStripType type) const
{
    const int row = static_cast<int>(mRowTypes.indexOf(type));
    if (row >= 0)
        return row;
    // A type whose text another type's row already shows is picked through that row.
    const QString text = cKivUIUtility::GetChannelTypeName(type, true, true);
    const QList<cAbstractListItem*>& items = ui->mChannelTypeSelect->GetListbox()->GetItems();
    for (int i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->GetDescription() == text)
            return i;
    return -1;
}

void cChannelSelectForm::ChannelTypeChanged(int row)
{
    // A cleared chooser reports row -1, and during a refill mRowTypes is empty; both end here with
    // the key unchanged.
    if (mAvailableChannelTypes.isEmpty() || row < 0 || row >= mRowTypes.size())
        return;
    StopListening();
    const eChannelStripType type = mRowTypes[row];
    mSelectedChannelStripKey.mStripType = type;
    // Each type has its own numbers. Listening resumes in ChannelNumberChanged, when the driver
    // reports a number from the new list.
    mChannelNumberDriver->SetDataList(cKivUIUtility::GetChannelNumberList(type));
    emit SelectedTypeChanged(type);
    emit FormControlsChanged();
}

void cChannelSelectForm::ChannelNumberChanged()
{
    const UWORD number = mChannelNumberDriver->GetSelectedData();
    StopListening();
    // The key holds the number in one byte, so just the low eight bits are kept: 12 stays 12,
    // while 256 would become 0.
    mSelectedChannelStripKey.mStripNumber = static_cast<UBYTE>(number & 0xFF);
    emit SelectedChannelStripKeyChanged(mSelectedChannelStripKey);
    StartListening();

    if (mNames) {
        // Name and colour are read at once, so the panel fits the new key without waiting for the
        // manager to report a change.
        ui->mChannelNameLabel->SetText(mNames->GetName(mSelectedChannelStripKey));
        ui->mLCDColourPanel->SetBorderColour(
            cKivUIUtility::GetLCDBacklightQColor(mNames->GetLCDBacklightColour(mSelectedChannelStripKey)));
    }
    const bool exists = SelectedChannelExists();
    ui->mValidImage->setVisible(!exists);
    emit SelectionValidityChanged(exists);
    emit FormControlsChanged();
}

void cChannelSelectForm::MixerConfigurationChanged()
{
    // A new configuration can make the picked channel appear or vanish while the key stays the
    // same, so the whole refresh runs again. Receivers of SelectedChannelStripKeyChanged may
    // therefore get the same key twice.
    ChannelNumberChanged();
}

// Presets the picker through its controls. The type goes first because it decides which numbers
// the driver accepts. A number that is out of range is reported and dropped, but the type chosen
// before it stays.
void cChannelSelectForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    if (!IsChannelTypeAvailable(key.mStripType)) {
        VX_REPORT_ERROR("Channel type %d not available in current selection", int(key.mStripType));
        return;
    }
    const int row = RowOfType(key.mStripType);
    if (row < 0) {
        VX_REPORT_ERROR("Channel type %d not available in current selection", int(key.mStripType));
        return;
    }
    ui->mChannelTypeSelect->SetSelectedIndex(row);
    if (!mChannelNumberDriver->IsDataInRange(key.mStripNumber)) {
        VX_REPORT_ERROR("Channel type number %d not available in current data selection", int(key.mStripNumber));
        return;
    }
    mChannelNumberDriver->SetSelectedData(key.mStripNumber);
    // The controls' reports have usually set the key by now. It still differs when the type is
    // shown through another type's row: asking for B selects A's row and stores A, so B is put in
    // directly here.
    if (mSelectedChannelStripKey == key)
        return;
    StopListening();
    mSelectedChannelStripKey = key;
    StartListening();
}

bool cChannelSelectForm::SelectedChannelExists() const
{
    return cKivUIUtility::DoesChannelExist(mSelectedChannelStripKey);
}

bool cChannelSelectForm::IsChannelTypeAvailable(eChannelStripType type) const
{
    // This asks the offered types and not the rows, so a type that shares another's row counts as
    // available.
    return mAvailableChannelTypes.contains(type);
}

void cChannelSelectForm::ResetSelection()
{
    ui->mChannelTypeSelect->SetSelectedIndex(0);
    // The 0 is a strip number, not a position in the list. It is set after the type, whose change
    // replaces the list.
    mChannelNumberDriver->SetSelectedData(0);
}

void cChannelSelectForm::NameChanged(sChannelStripKey key, QString name)
{
    // On the GUI thread this runs at once; from another thread it is queued. Key and name are
    // captured by value, so they outlive the caller's arguments, and Qt drops a queued call if
    // this widget is destroyed first.
    QMetaObject::invokeMethod(this, [this, key, name] { ApplyName(key, name); }, Qt::AutoConnection);
}

void cChannelSelectForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    // Handed over in the same way as the name in NameChanged.
    QMetaObject::invokeMethod(this, [this, key, colour] { ApplyColour(key, colour); }, Qt::AutoConnection);
}

void cChannelSelectForm::ApplyName(sChannelStripKey key, const QString& name)
{
    // The comparison is made here and not in NameChanged because the GUI thread changes the
    // selected key.
    if (!(key == mSelectedChannelStripKey))
        VX_REPORT_ERROR("Linked to unknown Channel Strip Key");
    ui->mChannelNameLabel->SetText(name);
}

void cChannelSelectForm::ApplyColour(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (!(key == mSelectedChannelStripKey))
        VX_REPORT_ERROR("Linked to unknown Channel Strip Key");
    ui->mLCDColourPanel->SetBorderColour(cKivUIUtility::GetLCDBacklightQColor(colour));
}
