/*
 * Turns the chosen channel type and range, together with button taps and popup answers, into lists
 * of settings for the name and colour manager. A change of type or range ends in UpdateDisplay,
 * which shows the first channel's name and colour and moves the page's single listener
 * registration there, or drops it when the range is longer. The selected type, the start channel
 * and the end channel are the state that display, edits and resets share. The input list points
 * into arrays of the page and is refreshed in place. Manager callbacks from other threads are
 * queued to the page's own thread before they touch a widget.
 */
#include "touchscreen/forms/control/nameandcolourform.h"

#include "console/managers/uinamecolourmanager.h"
#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "touchscreen/names/namepopup.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/channelcolourselectwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_nameandcolourform.h"

#include <QMetaObject>
#include <QThread>
#include <array>

using controlforms::kComponentSpacing;
using controlforms::kLabelAbove;
using controlforms::kPanelStyle;
using controlforms::kTitleHeight;

namespace {

// In the order of the selector's rows: the stereo main stands before the mono/centre main.
constexpr std::array<eChannelStripType, cNameAndColourForm::kNumberOfTypeRows> kRowTypes {
    STRIP_INPUT,       STRIP_MONO_GROUP,    STRIP_STEREO_GROUP, STRIP_MONO_AUX, STRIP_STEREO_AUX, STRIP_MONO_FX_SEND,
    STRIP_STEREO_FX_SEND, STRIP_MAIN_LR,    STRIP_MAIN_MC,      STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX,
    STRIP_FX_RETURN,   STRIP_DCA,           STRIP_MONO_WEDGE,   STRIP_STEREO_IEM, STRIP_MIDI,
};

// Shown as they stand, untranslated.
constexpr std::array<const char*, 8> kColourNames { "Off",  "Red",    "Green",      "Yellow",
                                                    "Blue", "Purple", "Light Blue", "White" };

constexpr int kInnerPanelStyle = 7;
constexpr int kTypeSelectWidth = 170;
constexpr int kTypeSelectHeight = 35;
constexpr int kColourButtonSize = 50;
constexpr int kQuestionIcon = 2;

void SetUpPanel(cStyledPanel* panel, const QString& title)
{
    panel->SetStyle(kPanelStyle, true);
    panel->SetTitle(title, kTitleHeight, Qt::Horizontal, Qt::AlignHCenter);
}

void SetUpInnerPanel(cStyledPanel* panel)
{
    panel->SetStyle(kInnerPanelStyle, true);
    panel->SetBorderColour(QColor(0, 0, 0));
}

// The field and its representer over the input channel numbers, shown under the caption.
cUserControlDataRepresenter* MakeRangeField(QWidget* page, cLabeledComponent* component, const QString& caption,
                                            const char* objectName, const sDataList* list, cValueWidget*& field)
{
    field = new cValueWidget(&FC_SWIS_BLKCN_12_255_255_255, 0, page);
    component->Setup(caption, &FC_SWIS_BLKCN_12_255_255_255, field, kComponentSpacing, kLabelAbove);
    auto* representer =
        new cUserControlDataRepresenter(field, objectName, list,
                                        cExternalControllerManagerBase::GetInstalled(), eControlRepresentation::DELTA,
                                        false);
    // The field owns its representer, so the two are deleted together with the page's other
    // children.
    representer->setParent(field);
    if (representer->GetValueInterpreter() != nullptr)
        field->ConnectValueInterpreter(representer->GetValueInterpreter());
    return representer;
}

// Channels count from 0 and names from 1, so channel 4 of an input becomes "5". The first test
// relies on the order of the enum: a type inserted between STRIP_INPUT and STRIP_DCA would get
// numbers too. MIDI is tested separately, and the remaining types get "NoName".
QString DefaultName(eChannelStripType type, UWORD channel)
{
    if ((type >= STRIP_INPUT && type <= STRIP_DCA) || type == STRIP_MIDI)
        return QStringLiteral("%1").arg(channel + 1);
    return QStringLiteral("NoName");
}

} // namespace

cNameAndColourForm::cNameAndColourForm(QWidget* parent, cUINameColourManager* names)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cNameAndColourForm>())
    , mNames(names)
{
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance(); mNames == nullptr && holder != nullptr)
        mNames = holder->GetUINameColourManager();
    SetHelpLinks(QStringLiteral("NameAndColour"));
    mUi->setupUi(this);
    // RefreshInputList takes its texts from the shared input list, so that list has to be built
    // before the call below.
    if (cKivUIUtility::GetChannelNumberList(STRIP_INPUT) == nullptr)
        cKivUIUtility::BuildValueLists();
    // The list holds pointers to the two member arrays, not the entries themselves, so rewriting
    // the arrays changes the list without assigning it again.
    mInputList = { mInputValues.data(), mInputTexts.data(), UWORD(kNumberOfInputs) };
    RefreshInputList();
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this,
                &cNameAndColourForm::InputConfigurationChanged);

    SetUpPanel(mUi->mChannelPanel, tr("Channel Selection"));
    SetUpInnerPanel(mUi->mRangePanel);
    mStartRepresenter = MakeRangeField(this, mUi->mRangeStartEdit, cUICommonTr::tr("Start"),
                                       "ColourForm Range Lower Edit", &mInputList, mStartField);
    mEndRepresenter = MakeRangeField(this, mUi->mRangeEndEdit, cUICommonTr::tr("End"), "ColourForm Range Upper Edit",
                                     &mInputList, mEndField);
    mUi->mSelectAllButton->SetStyle(GREY_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mSelectAllButton, cUICommonTr::tr("Select All", "Button label"));
    connect(mUi->mSelectAllButton, &cSwitchWidget::Released, this, &cNameAndColourForm::SelectAllChannels);

    SetUpInnerPanel(mUi->mTypePanel);
    mTypeSelector = new cListSelectionWidget(this);
    mTypeSelector->setObjectName(QStringLiteral("mTypeSelector"));
    if (mTypeSelector->GetPopup() != nullptr)
        mTypeSelector->GetPopup()->SetHelpLinks(QStringLiteral("ChannelTypeSelect"));
    mTypeSelector->setFixedSize(kTypeSelectWidth, kTypeSelectHeight);
    mUi->mTypeSelectEdit->Setup(tr("Type"), &FC_SWIS_BLKCN_12_255_255_255, mTypeSelector, kComponentSpacing,
                                kLabelAbove);
    connect(mTypeSelector, &cListSelectionWidget::CurrentIndexChanged, this, &cNameAndColourForm::ChannelTypeChanged);
    // Rows are added in the order of kRowTypes because GetRowType uses the row number directly as
    // an index into that array.
    for (eChannelStripType type : kRowTypes)
        mTypeSelector->AddTextItem(cKivUIUtility::GetChannelTypeName(type, true, true), false);
    mTypeSelectorDriver =
        new cListboxControlDriverWrapper(mTypeSelector->GetListbox(), "ColourForm Type Select Driver",
                                         cExternalControllerManagerBase::GetInstalled(), LISTBOX_DRIVER_SWITCH);
    mTypeSelectorDriver->setParent(mTypeSelector->GetListbox());

    SetUpPanel(mUi->mColourPanel, tr("Colour"));
    mUi->mColourSelect->SetButtonSize(kColourButtonSize);
    connect(mUi->mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourForm::ApplyColour);
    mUi->mColourResetButton->SetStyle(GREY_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mColourResetButton, cUICommonTr::tr("Reset", "Button label"));
    connect(mUi->mColourResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::ColourResetButtonPressed);

    SetUpPanel(mUi->mNamePanel, tr("Name"));
    mUi->mNameEditButton->SetStyle(GREY_GREEN_BUTTON_STYLE);
    mUi->mNameEditButton->SetNumberOfStates(1);
    mUi->mNameEditButton->SetLabel(tr("Channel Name"), &FC_SHELL_DIALOG_11_0_0_0, &FC_SHELL_DIALOG_11_0_0_0,
                                   &FC_SHELL_DIALOG_11_0_0_0);
    connect(mUi->mNameEditButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameEditButtonPressed);
    mUi->mNameResetButton->SetStyle(GREY_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mNameResetButton, cUICommonTr::tr("Reset", "Button label"));
    connect(mUi->mNameResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameResetButtonPressed);

    mNamePopup = new cNamePopup(this);
    mNamePopup->hide();
    mNamePopup->Setup(this);
    connect(mNamePopup, &cNamePopup::NameApplied, this, &cNameAndColourForm::ApplyName);

    // The handler is also called by hand, so the first type is set up even if selecting row 0
    // sends no signal.
    mTypeSelector->SetSelectedIndex(0);
    ChannelTypeChanged(0);
    // Connected last: until here a change in either field reaches no handler, and
    // ChannelTypeChanged has already read both channels itself.
    connect(mStartRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::StartChannelChanged);
    connect(mEndRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::EndChannelChanged);
}

// The listener goes first, while the page is still whole. The selector is a child widget and is
// deleted only by the base class, after this class's members are gone; a row signal sent at that
// moment would run ChannelTypeChanged on a page already taken apart, hence the disconnect.
cNameAndColourForm::~cNameAndColourForm()
{
    StopListening();
    disconnect(mTypeSelector, nullptr, this, nullptr);
}

// Row 7 gives STRIP_MAIN_LR and row 8 STRIP_MAIN_MC; rows -1 and 16 give STRIP_NONE, which
// ChannelTypeChanged takes as a reason to do nothing.
eChannelStripType cNameAndColourForm::GetRowType(int row)
{
    return row >= 0 && row < kNumberOfTypeRows ? kRowTypes[std::size_t(row)] : STRIP_NONE;
}

// The table size is the upper limit, so colour 6 gives "Light Blue" and colour 8 an empty string.
QString cNameAndColourForm::GetColourName(eLCDBacklightColours colour)
{
    return colour >= 0 && colour < int(kColourNames.size()) ? QString::fromLatin1(kColourNames[std::size_t(colour)])
                                                            : QString();
}

// Switches both fields to the entries of the new type and reads the range back from them, so the
// channels held here match what the fields have selected. An unknown row leaves type, range and
// display as they were.
void cNameAndColourForm::ChannelTypeChanged(int row)
{
    const eChannelStripType type = GetRowType(row);
    if (type == STRIP_NONE)
        return;
    mSelectedType = type;
    if (type == STRIP_INPUT)
        RefreshInputList();
    const sDataList* list = type == STRIP_INPUT ? &mInputList : cKivUIUtility::GetChannelNumberList(type);
    mEndRepresenter->SetDataList(list);
    mStartRepresenter->SetDataList(list);
    // Both channels are read only after both lists are in. A signal sent while the lists change
    // can run a handler with one channel still from the old type; these two reads settle the pair
    // before the display is updated.
    mStartChannel = mStartRepresenter->GetSelectedData();
    mEndChannel = mEndRepresenter->GetSelectedData();
    UpdateDisplay();
    // With one channel or no list there is no range to pick, so the fields are hidden. The
    // channels read above still count for edits and resets.
    mUi->mRangePanel->setVisible(list != nullptr && list->mCount > 1);
}

// One link flag serves two inputs. Inputs 4 and 5 both look at flag 2; if it is set, 5 & ~1 gives
// 4, so both entries carry the value 4, and if not they keep 4 and 5. Without a discovery object
// no input counts as linked.
void cNameAndColourForm::RefreshInputList()
{
    const sDataList* shared = cKivUIUtility::GetChannelNumberList(STRIP_INPUT);
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    for (int input = 0; input < kNumberOfInputs; ++input) {
        const bool linked = discovery != nullptr && discovery->GetInputConfiguration().mStereoLinks[input / 2] != 0;
        mInputValues[std::size_t(input)] = UWORD(linked ? input & ~1 : input);
        // The text stays that of the input itself, linked or not. An input missing from the shared
        // list gets its number counted from 1.
        mInputTexts[std::size_t(input)] = shared != nullptr && input < shared->mCount ? shared->mTexts[input]
                                                                                      : QString::number(input + 1);
    }
}

void cNameAndColourForm::InputConfigurationChanged()
{
    RefreshInputList();
    // For another type the refreshed list simply lies ready; ChannelTypeChanged hands it to the
    // fields when inputs are selected again.
    if (mSelectedType != STRIP_INPUT)
        return;
    // The fields keep their entries; an input that has just been linked now stands for its
    // pair's left channel, so the channels, the texts and the channel listened to are read again.
    mEndRepresenter->ValueChanged();
    mStartRepresenter->ValueChanged();
}

// The start leads and the end follows: when the user moves the start, the end field is given the
// new start as its first data. A start set by the program, as in SelectAllChannels, leaves the end
// field alone.
void cNameAndColourForm::StartChannelChanged()
{
    mStartChannel = mStartRepresenter->GetSelectedData();
    if (controlforms::IsUserChange(mStartField))
        mEndRepresenter->SetFirstData(mStartChannel);
    UpdateDisplay();
}

void cNameAndColourForm::EndChannelChanged()
{
    mEndChannel = mEndRepresenter->GetSelectedData();
    UpdateDisplay();
}

// The start field is let go first, so that StartChannelChanged does not take the coming
// SelectFirst for a move by the user and change the end field again. The end's first data goes
// back to 0 before its last entry is selected, because an earlier move of the start may have
// raised it.
void cNameAndColourForm::SelectAllChannels()
{
    controlforms::DisconnectIfConnected(mStartField);
    mEndRepresenter->SetFirstData(0);
    mEndRepresenter->SelectLast();
    mStartRepresenter->SelectFirst();
}

// Brings buttons, colour and listener in line with the range. It is the place where listening
// starts, and it stops listening as soon as start and end differ, so code that changes the range
// must end here.
void cNameAndColourForm::UpdateDisplay()
{
    const sChannelStripKey key { mSelectedType, UBYTE(mStartChannel) };
    // This default stays in place for a range of several channels, whose colours may differ, and
    // for a page without a manager.
    eLCDBacklightColours colour = cKivUIUtility::GetDefaultLCDBacklightColour(mSelectedType);
    if (mNames == nullptr) {
        // Before the UI managers exist there is nothing to show or change.
        mUi->mNameEditButton->SetLabelText(QString());
        mUi->mNameEditButton->setEnabled(false);
    } else if (mStartChannel == mEndChannel) {
        mUi->mNameEditButton->SetLabelText(mNames->GetName(key));
        mUi->mNameEditButton->setEnabled(true);
        colour = mNames->GetLCDBacklightColour(key);
        StartListening(key);
    } else {
        mUi->mNameEditButton->SetLabelText(QString());
        mUi->mNameEditButton->setEnabled(false);
        StopListening();
    }
    mUi->mColourSelect->SetSelectedColour(colour);
    // This test comes after the branches above because it overrides the edit button they may have
    // enabled. Names of these two types can be neither edited nor reset here, while their colour
    // still can.
    if (mSelectedType == STRIP_MONO_WEDGE || mSelectedType == STRIP_STEREO_IEM) {
        mUi->mNameEditButton->setEnabled(false);
        mUi->mNameResetButton->setEnabled(false);
    } else {
        mUi->mNameResetButton->setEnabled(true);
    }
}

// Follows one key at a time: the old registration is removed before the new one is made, even if
// the key is the same, so listeners never pile up.
void cNameAndColourForm::StartListening(sChannelStripKey key)
{
    StopListening();
    if (mNames == nullptr)
        return;
    // The key is kept because the removal has to name the channel that was registered, and by then
    // the range may already have moved on.
    mListenedKey = key;
    mNames->AddColourChangeListener(this, key);
    mNames->AddNameChangeListener(this, key);
    mListening = true;
}

// Can be called repeatedly, as the flag lets only the first call through. The key keeps its last
// value afterwards, so it has a meaning only while mListening is true.
void cNameAndColourForm::StopListening()
{
    if (!mListening || mNames == nullptr)
        return;
    mNames->RemoveColourChangeListener(this, mListenedKey);
    mNames->RemoveNameChangeListener(this, mListenedKey);
    mListening = false;
}

// Called before a popup opens. The popup's result is applied to the range as it stands when it
// arrives, not to a copy taken at the question, so a controller still attached to a field could
// shift the target in between.
void cNameAndColourForm::DisconnectRangeFields()
{
    controlforms::DisconnectIfConnected(mStartField);
    controlforms::DisconnectIfConnected(mEndField);
}

// Expects the left channel of a pair, which is what the input list delivers. With 48 inputs,
// channel 47 fails the first test since 48 is no input. The pair number is checked against the
// array size before the flag is read: channel 4 reads flag 2.
bool cNameAndColourForm::HasStereoPartner(UWORD channel) const
{
    if (mSelectedType != STRIP_INPUT || channel + 1 >= cKivUIUtility::GetMaximumNumberOfChannelStripType(STRIP_INPUT))
        return false;
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    const int pair = channel / 2;
    return discovery != nullptr && pair < sInputConfigurationSettings::kNumberOfInputPairs
           && discovery->GetInputConfiguration().mStereoLinks[pair] != 0;
}

void cNameAndColourForm::ApplyColour(eLCDBacklightColours colour)
{
    ApplyColourToRange(colour);
    // The selector is set here too, because with a range of several channels the page listens to
    // none and would not hear of its own change.
    mUi->mColourSelect->SetSelectedColour(colour);
}

// For inputs 0 to 4 with 4 and 5 linked, the loop collects 0, 1, 2, 3 and 4, and the partner test
// adds 5. Pairs further inside the range need no such step, as both their numbers lie within the
// loop.
void cNameAndColourForm::ApplyColourToRange(eLCDBacklightColours colour)
{
    if (mNames == nullptr)
        return;
    QList<sChannelColourSetting> settings;
    for (int channel = mStartChannel; channel <= mEndChannel; ++channel)
        settings.append({ { mSelectedType, UBYTE(channel) }, colour });
    if (HasStereoPartner(mEndChannel))
        settings.append({ { STRIP_INPUT, UBYTE(mEndChannel + 1) }, colour });
    mNames->SetColours(settings);
}

// The name offered for editing is that of the start channel; UpdateDisplay enables the button only
// while start and end are the same.
void cNameAndColourForm::NameEditButtonPressed()
{
    DisconnectRangeFields();
    if (mNames == nullptr)
        return;
    mNamePopup->SetName(mNames->GetName(mSelectedType, UBYTE(mStartChannel)));
    mNamePopup->Open();
}

void cNameAndColourForm::ApplyName(QString name)
{
    ApplyNameToRange(name);
    mNamePopup->Close();
}

// Writes the start channel and, for a linked input, its right partner, but no further channel of a
// longer range.
void cNameAndColourForm::ApplyNameToRange(const QString& name)
{
    if (mNames == nullptr)
        return;
    QList<sChannelNameSetting> settings { { { mSelectedType, UBYTE(mStartChannel) }, name } };
    if (HasStereoPartner(mStartChannel))
        settings.append({ { STRIP_INPUT, UBYTE(mStartChannel + 1) }, name });
    mNames->SetNames(settings);
}

// Unlike an edited name, the default differs from channel to channel: with inputs 2 to 4 selected
// and 4 linked to 5, the names become "3", "4", "5" and, for the partner, "6".
void cNameAndColourForm::ResetNamesToDefault()
{
    if (mNames == nullptr)
        return;
    QList<sChannelNameSetting> settings;
    for (int channel = mStartChannel; channel <= mEndChannel; ++channel)
        settings.append({ { mSelectedType, UBYTE(channel) }, DefaultName(mSelectedType, UWORD(channel)) });
    if (HasStereoPartner(mEndChannel))
        settings.append({ { STRIP_INPUT, UBYTE(mEndChannel + 1) }, DefaultName(STRIP_INPUT, UWORD(mEndChannel + 1)) });
    mNames->SetNames(settings);
}

// Start and end entries "1" and "4" give "Channels 1 to 4" after the type name; equal channels
// give the singular form. All texts go into one arg call, which replaces in a single pass, so a
// percent sign within a type name or an entry is not taken for a placeholder.
QString cNameAndColourForm::GetRangeDescription() const
{
    const QString type = cKivUIUtility::GetChannelTypeName(GetRowType(mTypeSelector->GetSelectedIndex()), true, true);
    if (mStartChannel == mEndChannel)
        //: %1:Channel type, %2:Channel number
        return tr("%1 Channel %2").arg(type, mStartRepresenter->GetSelectedText());
    //: %1:Channel type, %2%3:Channel number
    return tr("%1 Channels %2 to %3")
        .arg(type, mStartRepresenter->GetSelectedText(), mEndRepresenter->GetSelectedText());
}

void cNameAndColourForm::NameResetButtonPressed()
{
    DisconnectRangeFields();
    // The popup of an earlier question is kept until the next one, because ActionPopupResult
    // recognises the question by this pointer. Deleting null on the first press does nothing.
    delete mNameResetPopup;
    //: %1:Channel description
    mNameResetPopup = new cPopupMessage(this, tr("Reset Name?"),
                                        tr("Reset the name of %1 to default.\nContinue?").arg(GetRangeDescription()),
                                        BUTTONS_YES_NO, kQuestionIcon, true, true);
    mNameResetPopup->Display();
}

void cNameAndColourForm::ColourResetButtonPressed()
{
    DisconnectRangeFields();
    delete mColourResetPopup;
    // Used only for the wording of the question; after a Yes, ActionPopupResult works the colour
    // out again from the selected row.
    const eLCDBacklightColours colour =
        cKivUIUtility::GetDefaultLCDBacklightColour(GetRowType(mTypeSelector->GetSelectedIndex()));
    //: %1:Channel description, %2:Colour
    mColourResetPopup = new cPopupMessage(
        this, tr("Reset Colour?"),
        tr("Reset the colour of %1 to %2.\nContinue?").arg(GetRangeDescription(), GetColourName(colour)),
        BUTTONS_YES_NO, kQuestionIcon, true, true);
    mColourResetPopup->Display();
}

// Anything but a positive answer changes nothing. The popup's address tells the two questions
// apart.
void cNameAndColourForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == nullptr || result != MESSAGE_RESULT_POSITIVE)
        return;
    if (popup == mColourResetPopup) {
        ApplyColour(cKivUIUtility::GetDefaultLCDBacklightColour(GetRowType(mTypeSelector->GetSelectedIndex())));
    } else if (popup == mNameResetPopup) {
        ResetNamesToDefault();
        // Reads the name again for the button, while the colour branch needs no such step because
        // ApplyColour sets the selector itself.
        UpdateDisplay();
    }
}

// A change from the pump thread reaches the GUI thread later; if the page has moved to another
// channel by then, the change belongs to a channel no longer shown and is let go (the page read
// the new channel's name and colour when it moved). Calls on the GUI thread come from the manager
// while the page listens, so a key other than the listened one there is a fault: reported, shown.
void cNameAndColourForm::NameChanged(sChannelStripKey key, QString name)
{
    if (thread() == QThread::currentThread()) {
        ShowName(key, name);
        return;
    }
    // Key and name are captured by value, as the caller's copies are gone when the lambda runs.
    // With the page as context object, Qt drops the queued call if the page is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, key, name] {
            if (mListening && key == mListenedKey)
                ShowName(key, name);
        },
        Qt::QueuedConnection);
}

void cNameAndColourForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (thread() == QThread::currentThread()) {
        ShowColour(key, colour);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, key, colour] {
            // Both tests are needed: the key still holds the last channel after listening has
            // stopped.
            if (mListening && key == mListenedKey)
                ShowColour(key, colour);
        },
        Qt::QueuedConnection);
}

void cNameAndColourForm::ShowName(sChannelStripKey key, const QString& name)
{
    if (!(key == mListenedKey))
        VX_REPORT_ERROR("Listening to wrong channel strip key");
    mUi->mNameEditButton->SetLabelText(name);
}

void cNameAndColourForm::ShowColour(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (!(key == mListenedKey))
        VX_REPORT_ERROR("Listening to wrong channel strip key");
    mUi->mColourSelect->SetSelectedColour(colour);
}
