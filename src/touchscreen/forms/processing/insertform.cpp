/*
 * Stages a channel's insert patch, meaning the target its send feeds and the source its return
 * takes, and hands it to the channel as one set of four points. A selector row picks the kind of
 * endpoint and fills a numbered list; the chosen number lands in a staged member, which the text
 * handlers turn into socket names and description lines. The patch itself changes only through
 * SetInserts, on Apply or a confirmed Unassign. Reports from the channel or its stereo partner
 * discard the staged values and load the real patch again. These paths nest inside BeginUpdate and
 * EndUpdate, so the Apply and Cancel buttons are judged once, after the outermost change has
 * settled.
 */
#include "touchscreen/forms/processing/insertform.h"

#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/discoveredunit.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/errorreport.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui_insertform.h"

#include <string>

namespace insertform {

constexpr Qt::Alignment kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
// Stands in for a position when a socket is missing from a list. It can be staged like a real
// position: the size checks before each list access reject it, provided the lists hold at most
// 65535 sockets.
constexpr UWORD kNotInList = 0xFFFF;
constexpr cParameterMethod kInsertBypass = sChannelSelectorParameters::kInsertBypass;
constexpr cParameterMethod kInsertOperatingLevel = sChannelSelectorParameters::kInsertOperatingLevel;

void SetupLabel(cTextDisplay* label, const QString& text, const sFontAndColour* style, bool leftCentred)
{
    label->SetFontAndColour(style);
    label->SetText(text);
    if (leftCentred)
        label->SetAlignment(kLeftCentred);
}

void SetupSwitch(cSwitchWidget* button, eSwitchStyle style, const QString& text)
{
    button->SetStyle(style);
    button->SetLabel(text, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

// The first target a source feeds, or null when it feeds none.
cAudioRecievePoint* FirstTarget(const cAudioSendPoint* source)
{
    if (source == nullptr)
        return nullptr;
    const QList<cAudioRecievePoint*> targets = source->GetRecievePoints();
    return targets.isEmpty() ? nullptr : targets.first();
}

// Compares type and number rather than addresses, so two point objects that name the same
// destination count as equal. Neither argument may be null.
bool SameTarget(const cAudioRecievePoint* a, const cAudioRecievePoint* b)
{
    return a->GetTargetType() == b->GetTargetType() && a->GetTargetNumber() == b->GetTargetNumber();
}

// The source counterpart of SameTarget, with the same need for two non-null points.
bool SameSource(const cAudioSendPoint* a, const cAudioSendPoint* b)
{
    return a->GetSourceType() == b->GetSourceType() && a->GetSourceNumber() == b->GetSourceNumber();
}

// The parent type is tested before the cast, so a point that belongs to a socket, or to nothing,
// gives null. UpdateApplyAndCancel uses that null to tell socket patches from rack patches. The
// point itself must not be null.
cFXUnit* FXUnitOf(const cAudioRecievePoint* point)
{
    return point->GetParentType() == PARENT_FX_UNIT ? dynamic_cast<cFXUnit*>(point->GetParent()) : nullptr;
}

cFXUnit* FXUnitOf(const cAudioSendPoint* point)
{
    return point->GetParentType() == PARENT_FX_UNIT ? dynamic_cast<cFXUnit*>(point->GetParent()) : nullptr;
}

// The selector row of a socket's location: 1 stage-box and local sockets, 2 the I/O port, -1 none.
int RowOfLocation(eSocketLocation location)
{
    switch (location) {
    case SOCKET_LOCATION_REMOTE:
    case SOCKET_LOCATION_REMOTE_EXPANDER:
    case SOCKET_LOCATION_LOCAL_EXPANDER:
    case SOCKET_LOCATION_LOCAL:
        return cInsertForm::SELECTION_SOCKETS;
    case SOCKET_LOCATION_IO_PORT:
        return cInsertForm::SELECTION_IO_PORT;
    default:
        return -1;
    }
}

// Selects the row of the socket's location; a location no insert may use is reported.
void SelectRowOfSocket(cListSelectionWidget* selector, const cSocket* socket)
{
    // A null socket takes the same path as an unusable location: the error is reported with -1 and
    // the selector keeps the row it had.
    const int row = socket != nullptr ? RowOfLocation(socket->GetLocation()) : -1;
    if (row < 0)
        VX_REPORT_ERROR("Invalid Insert Location: %d", socket != nullptr ? int(socket->GetLocation()) : -1);
    else
        selector->SetSelectedIndex(row);
}

// Searches by address. A null or unlisted socket gives kNotInList instead of -1, which would not
// survive the conversion to an unsigned value as a recognisable negative.
UWORD PositionIn(const QList<cSocket*>& list, cSocket* socket)
{
    const qsizetype index = list.indexOf(socket);
    return index < 0 ? kNotInList : UWORD(index);
}

} // namespace insertform

cInsertForm::cInsertForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cInsertForm)
{
    SetHelpLinks(QStringLiteral("Insert"));
    mUi->setupUi(this);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    // Without a socket manager both lists stay empty, and the size checks before each access then
    // leave every staged position without a socket.
    if (const cSocketManager* sockets = holder->GetSocketManager()) {
        mSendSocketList = sockets->mInputSockets;
        mReturnSocketList = sockets->mInputSockets;
    }
    SetupControls();
    SetupSelectors();
    mPermissionBlocker = new cPermissionBlockingWidget(this, this, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
    // These handlers are connected after SetupControls and SetupSelectors have run. Filling the
    // selectors there changes their index while some of the value drivers do not exist yet, and
    // the handlers use those drivers.
    connect(mUi->mSendTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendTargetSelectChanged);
    connect(mSendLeftSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendLeftSocketViewChanged);
    connect(mSendRightSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendRightSocketViewChanged);
    connect(mUi->mReturnSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::ReturnSourceSelectChanged);
    connect(mReturnSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::ReturnSocketViewChanged);
    LinkSwitches();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cInsertForm::ChangeChannel);
    // The form starts with whatever channel is already selected, because ChannelChanged reports
    // later changes. This comes last, since loading a channel runs through the selectors, drivers
    // and handlers set up above.
    ChangeChannel(holder->GetSelectedChannel());
}

cInsertForm::~cInsertForm()
{
    // The channel and point connections are cut while the form's members and its mUi pointers
    // still exist, so no late report can reach a handler that uses them. Deleting mUi frees just
    // the struct of pointers; the widgets are children of the form and go with it.
    DisconnectChannel();
    for (int line = 0; line < NUMBER_OF_LINES; ++line)
        StopFollowing(eLine(line));
    delete mUi;
    mSendSocketList.clear();
    mReturnSocketList.clear();
}

void cInsertForm::SetupControls()
{
    const sFontAndColour* label = &FC_SWIS_BLKCN_12_255_255_255;
    insertform::SetupSwitch(mUi->mApplyButton, GREEN_KEY_STYLE, cUICommonTr::tr("Apply", "Button label"));
    // Both buttons start disabled; from then on UpdateApplyAndCancel alone decides their state.
    mUi->mApplyButton->setEnabled(false);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cInsertForm::ApplyPressed);
    insertform::SetupSwitch(mUi->mCancelButton, RED_KEY_STYLE, cUICommonTr::tr("Cancel", "Button label"));
    mUi->mCancelButton->setEnabled(false);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cInsertForm::CancelPressed);
    insertform::SetupLabel(mUi->mInsertLabel, tr("Insert (pre-EQ)"), label, true);
    insertform::SetupLabel(mUi->mInsertBypassedLabel, QString(), &FC_SWIS_BLKCN_12_200_50_50, true);

    // The switch is labelled IN but LinkSwitches ties it to the bypass parameter, so its state has
    // the opposite sense to its label: a non-zero state means bypassed, as InsertInStateChanged
    // shows.
    mUi->mInSwitch->SetDisplayNextState(true);
    insertform::SetupSwitch(mUi->mInSwitch, GREEN_BUTTON_STYLE, cUICommonTr::tr("IN", "Processing control"));
    mInSwitchDriver = new cSwitchControlDriverWrapper(mUi->mInSwitch, "Insert In Switch");
    connect(mUi->mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertForm::InsertInStateChanged);

    insertform::SetupSwitch(mUi->mUnassignSwitch, GREY_KEY_STYLE, tr("Unassign"));
    connect(mUi->mUnassignSwitch, &cSwitchWidget::Released, this, &cInsertForm::UnassignPressed);

    insertform::SetupLabel(mUi->mOperatingLevelLabel, tr("Operating Level"), label, true);
    insertform::SetupSwitch(mUi->mOperatingLevelHighButton, GREEN_BUTTON_STYLE, tr("+4 dBU"));
    insertform::SetupSwitch(mUi->mOperatingLevelLowButton, GREEN_BUTTON_STYLE, tr("-10 dBV"));
    // Both level buttons are linked to the same parameter with the same arguments. This call is
    // what sets the low button's display apart from the high one's.
    mUi->mOperatingLevelLowButton->SetDisplayNextState(true);
    mHighLevelSwitchDriver = new cSwitchControlDriverWrapper(mUi->mOperatingLevelHighButton, "Insert 4dBU Switch");
    mLowLevelSwitchDriver = new cSwitchControlDriverWrapper(mUi->mOperatingLevelLowButton, "Insert 10 dBV Switch");
}

void cInsertForm::SetupSelectors()
{
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    const sFontAndColour* label = &FC_SWIS_BLKCN_12_255_255_255;
    const sFontAndColour* description = &FC_SWIS_BLKCN_12_225_225_225;
    // Builds either selector the same way. The order of the rows must match the SELECTION_
    // constants, because GetSendRow and GetReturnRow hand back the bare list index and the
    // switches compare it with those constants.
    const auto makeSelector = [this, manager](cListSelectionWidget* selector, const char* helpLink,
                                              std::initializer_list<const char*> rows, const char* driverName) {
        selector->CreatePopup(this);
        // The popup is created by the call above, and its help link is set only if one exists.
        if (selector->GetPopup() != nullptr)
            selector->GetPopup()->SetHelpLinks(QString::fromLatin1(helpLink));
        // The row texts were only marked for translation by QT_TRANSLATE_NOOP; the lookup happens
        // here, at run time, and must use the same cUICommonTr context to find them.
        for (const char* row : rows)
            selector->AddTextItem(QCoreApplication::translate("cUICommonTr", row, "Audio source/destination"), false);
        selector->SetSelectedIndex(SELECTION_UNASSIGNED);
        auto* driver = new cListboxControlDriverWrapper(selector->GetListbox(), driverName, manager, 0);
        // Making the list box the Qt parent ties the driver's lifetime to it, so the form's
        // destructor need not delete the driver.
        driver->setParent(selector->GetListbox());
        return driver;
    };

    insertform::SetupLabel(mUi->mSendLabel, tr("Send"), label, true);
    mSendTargetSelectDriver = makeSelector(
        mUi->mSendTargetSelect, "InsertSendTargetSelect",
        { QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),
          QT_TRANSLATE_NOOP("cUICommonTr", "Output Sockets"),
          QT_TRANSLATE_NOOP("cUICommonTr", "I/O Port Out"),
          QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX") },
        "Insert Send Target Select Driver");
    mUi->mSendLeftSocketValue->Setup(label, 0);
    mUi->mSendRightSocketValue->Setup(label, 0);
    for (cTextDisplay* text : { mUi->mSendLeftSocketLabel, mUi->mSendRightSocketLabel,
                                mUi->mSendLeftSocketDescription, mUi->mSendRightSocketDescription })
        insertform::SetupLabel(text, QString(), label, false);
    insertform::SetupLabel(mUi->mSendLeftSameAsRightLabel, tr("Same as Left"), label, true);
    mUi->mSendLeftSameAsRightLabel->hide();
    for (cTextDisplay* text : { mUi->mSendLeftDescription, mUi->mSendRightDescription,
                                mUi->mSendLeftSecondDescription })
        insertform::SetupLabel(text, QString(), description, false);
    mUi->mSendLeftSecondDescription->hide();
    const sDataList* mono = cKivUIUtility::GetMonoNumberList();
    mSendLeftSocketDriver = new cUserControlDataRepresenter(mUi->mSendLeftSocketValue, "Insert Send Left Socket Driver",
                                                            mono, manager, eControlRepresentation::DELTA, false);
    mSendRightSocketDriver = new cUserControlDataRepresenter(
        mUi->mSendRightSocketValue, "Insert Send Right Socket Driver", mono, manager, eControlRepresentation::DELTA,
        false);

    insertform::SetupLabel(mUi->mReturnLabel, tr("Return"), label, true);
    mReturnSourceSelectDriver = makeSelector(
        mUi->mReturnSourceSelect, "InsertReturnSourceSelect",
        { QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),
          QT_TRANSLATE_NOOP("cUICommonTr", "Input Sockets"),
          QT_TRANSLATE_NOOP("cUICommonTr", "I/O Port In"),
          QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX") },
        "Insert Return Source Select Driver");
    mUi->mReturnSocketValue->Setup(label, 0);
    insertform::SetupLabel(mUi->mReturnSocketLabel, QString(), label, false);
    insertform::SetupLabel(mUi->mReturnSocketDescription, QString(), label, false);
    insertform::SetupLabel(mUi->mReturnDescription, QString(), description, false);
    insertform::SetupLabel(mUi->mReturnSecondDescription, QString(), description, false);
    mReturnSocketDriver = new cUserControlDataRepresenter(mUi->mReturnSocketValue, "Insert Return Socket Driver", mono,
                                                          manager, eControlRepresentation::DELTA, false);

    // The staged values follow the user's turns of the three controls.
    connect(mSendLeftSocketDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            [this](UWORD data) {
                // While the form itself sets a value, mStagingValue is true and this report is
                // ignored, since it may still carry the driver's previous value. A turn by the
                // user arrives with the flag false and is stored. The TextChanged handlers ignore
                // the text they are given and read these staged members instead.
                if (!mStagingValue)
                    mSendLeftValue = data;
            });
    connect(mSendRightSocketDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            [this](UWORD data) {
                if (!mStagingValue)
                    mSendRightValue = data;
            });
    connect(mReturnSocketDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            [this](UWORD data) {
                if (!mStagingValue)
                    mReturnValue = data;
            });
}

// Needs to run just once: the path names the channel selector's object rather than a particular
// channel, so ChangeChannel does not link the switches again. The string is held in a local so
// that its c_str() stays valid through all three calls.
void cInsertForm::LinkSwitches()
{
    const std::string selector = DiscoveredNamePrefix() + sChannelSelectorParameters::kObjectName;
    mInSwitchDriver->Link(selector.c_str(), cParameterMethod(insertform::kInsertBypass), 0, 1);
    mHighLevelSwitchDriver->Link(selector.c_str(), cParameterMethod(insertform::kInsertOperatingLevel), 0, 1);
    mLowLevelSwitchDriver->Link(selector.c_str(), cParameterMethod(insertform::kInsertOperatingLevel), 0, 1);
}

int cInsertForm::GetSendRow() const
{
    return mUi->mSendTargetSelect->GetSelectedIndex();
}

int cInsertForm::GetReturnRow() const
{
    return mUi->mReturnSourceSelect->GetSelectedIndex();
}

// Stereo here means that the shown channel has a partner. ChangeChannel must therefore set
// mPartnerChannel before anything asks.
bool cInsertForm::IsStereo() const
{
    return mPartnerChannel != nullptr;
}

// The point that stands for "feeds nothing". It belongs to the channel's point manager, so it is
// null until a channel is set, and callers compare against it by address.
cAudioRecievePoint* cInsertForm::NoTarget() const
{
    return mChannel != nullptr ? mChannel->GetPointManager()->GetNoTargetPoint() : nullptr;
}

cAudioSendPoint* cInsertForm::NoSource() const
{
    return mChannel != nullptr ? mChannel->GetPointManager()->GetNoSourcePoint() : nullptr;
}

// Gives null without a rack or for a position outside 0 to kRackSize - 1. The range is tested
// before the value is narrowed to UBYTE; otherwise a large staged value such as kNotInList could
// be cut down to a smaller, wrong position.
cFXUnit* cInsertForm::FXUnitAt(UWORD position) const
{
    const cFXRack* rack = cKivUIManagerHolder::Instance()->GetFXRack();
    return rack != nullptr && position < kRackSize ? rack->GetFXUnit(UBYTE(position)) : nullptr;
}

// The inverse of FXUnitAt, found by comparing addresses. A null unit or one that is not in the
// rack gives -1, which the callers raise to 0 before staging it.
int cInsertForm::RackPositionOf(const cFXUnit* unit) const
{
    for (int position = 0; position < kRackSize; ++position) {
        if (unit != nullptr && FXUnitAt(UWORD(position)) == unit)
            return position;
    }
    return -1;
}

// Any row other than SELECTION_SOCKETS gets an I/O port list, so callers pass one of the two
// socket rows. The result is a list of its own, taken when the row changes, and staged positions
// are indexes into that copy rather than into the manager's lists.
QList<cSocket*> cInsertForm::SocketList(bool input, int row) const
{
    const cSocketManager* sockets = cKivUIManagerHolder::Instance()->GetSocketManager();
    if (sockets == nullptr)
        return {};
    if (row == SELECTION_SOCKETS)
        return input ? sockets->mInputSockets : sockets->mOutputSockets;
    return input ? sockets->mIOPortInputSockets : sockets->mIOPortOutputSockets;
}

// Channel ----------------------------------------------------------------------------------------

void cInsertForm::DisconnectChannel()
{
    // Cuts the stored connections by their handles, which covers the channel and its partner
    // without having to know which channels they were.
    for (const QMetaObject::Connection& connection : mChannelConnections)
        disconnect(connection);
    mChannelConnections.clear();
}

// Switches the form to another channel and drops whatever was staged for the last one. A null
// channel, or one in neither an input nor a mix slot, is ignored and the form keeps the channel it
// had.
void cInsertForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || (channel->GetSlotType() != SLOT_INPUT && channel->GetSlotType() != SLOT_MIX))
        return;
    DisconnectChannel();
    // Set directly instead of through BeginUpdate, and cleared by EndUpdate(true) at the end.
    // CancelPressed below thus runs as a nested update, and the buttons are judged after the
    // assigned controls have been set too.
    mUpdating = true;
    mChannel = channel;
    mInsertSendPoint = channel->GetInsertSendPoint();
    mInsertReturnPoint = channel->GetInsertReturnPoint();
    // Patch reports may come from the thread of a point-manager transaction.
    mChannelConnections.append(
        connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated));
    mChannelConnections.append(
        connect(channel, &cChannel::InsertReturnRecievePointUpdated, this, &cInsertForm::RecievePointUpdated));
    // The partner is looked up before CancelPressed, because the loading code asks IsStereo
    // whether to fill the right-hand send.
    mPartnerChannel = channel->GetStereoPartner();
    if (mPartnerChannel != nullptr) {
        mPartnerInsertSendPoint = mPartnerChannel->GetInsertSendPoint();
        mChannelConnections.append(
            connect(mPartnerChannel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated));
    } else {
        // A mono channel gets the no-source point in place of a partner's send. NoSource asks
        // mChannel for it, so mChannel has to be set first.
        mPartnerInsertSendPoint = NoSource();
    }
    CancelPressed();
    UpdateAssignedControls();
    EndUpdate(true);
}

void cInsertForm::SendPointUpdated(cChannel* channel)
{
    // The partner's report counts too: its send is half of a stereo insert.
    if (channel == nullptr || (channel != mChannel && channel != mPartnerChannel))
        return;
    ReloadAssigned();
}

// Only the channel's own return is loaded by this form, so a report from the partner is ignored
// here, unlike in SendPointUpdated.
void cInsertForm::RecievePointUpdated(cChannel* channel)
{
    if (channel == nullptr || channel != mChannel)
        return;
    ReloadAssigned();
}

// Throws staged values away in favour of the patch now in force, so a change made elsewhere, or
// the result of Apply, replaces what the user had selected but not applied.
void cInsertForm::ReloadAssigned()
{
    const bool outermost = BeginUpdate();
    CancelPressed();
    UpdateAssignedControls();
    EndUpdate(outermost);
}

// Shows the bypass, IN and level controls only while something is patched. One half is enough: a
// channel whose send feeds nothing but whose return takes a socket counts as assigned, and so does
// a stereo insert where just the partner's send is patched.
void cInsertForm::UpdateAssignedControls()
{
    if (mChannel == nullptr)
        return;
    // A send can be unpatched in two ways, with no target at all or with the no-target point as
    // its target, and both give false here.
    const auto sends = [this](const cAudioSendPoint* point) {
        const cAudioRecievePoint* target = insertform::FirstTarget(point);
        return target != nullptr && target != NoTarget();
    };
    const bool sendAssigned = sends(mInsertSendPoint) || (IsStereo() && sends(mPartnerInsertSendPoint));
    const cAudioSendPoint* source = mInsertReturnPoint->GetSendPoint();
    const bool returnAssigned = source != nullptr && source != NoSource();
    const bool assigned = sendAssigned || returnAssigned;
    for (QWidget* widget : std::initializer_list<QWidget*> { mUi->mInsertBypassedLabel, mUi->mInSwitch,
                                                             mUi->mOperatingLevelHighButton,
                                                             mUi->mOperatingLevelLowButton })
        widget->setVisible(assigned);
    mUi->mUnassignSwitch->setEnabled(assigned);
}

// The state follows the bypass parameter, so a non-zero value means the insert is bypassed and
// fills the warning label; zero empties it.
void cInsertForm::InsertInStateChanged(UBYTE state)
{
    mUi->mInsertBypassedLabel->SetText(state != 0 ? tr("Insert Bypassed") : QString());
}

// The popup is built on first use and then kept. ActionPopupResult recognises it by comparing
// pointers, so it must stay the one held in mUnassignPopup.
cPopupMessage* cInsertForm::GetUnassignPopup()
{
    if (!mUnassignPopup) {
        mUnassignPopup = new cPopupMessage(this, tr("Unassign?"), tr("Unassign insert.\nContinue?"), BUTTONS_YES_NO, 0,
                                           true, true);
        mUnassignPopup->setObjectName(tr("Unassign?"));
    }
    return mUnassignPopup.data();
}

// Only asks the question. The patch is cleared in ActionPopupResult, and only on a positive
// answer.
void cInsertForm::UnassignPressed()
{
    GetUnassignPopup()->Display();
}

void cInsertForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == nullptr || popup != mUnassignPopup || result != MESSAGE_RESULT_POSITIVE || mChannel == nullptr)
        return;
    // Clears both sends and both returns in one call, in the order left target, right target, left
    // source, right source. The form's controls are not touched here; they are reloaded when the
    // channel reports the new patch.
    mChannel->SetInserts({ NoTarget(), NoTarget(), NoSource(), NoSource() });
}

// Staged values ----------------------------------------------------------------------------------

void cInsertForm::SetStagedValue(cUserControlDataRepresenter* driver, UWORD* staged, UWORD value)
{
    // The driver announces its old value at once: the staged value is the new one from the start.
    mStagingValue = true;
    *staged = value;
    driver->SetSelectedData(value);
    mStagingValue = false;
}

void cInsertForm::SetSendLeftValue(UWORD value)
{
    SetStagedValue(mSendLeftSocketDriver, &mSendLeftValue, value);
}

void cInsertForm::SetSendRightValue(UWORD value)
{
    SetStagedValue(mSendRightSocketDriver, &mSendRightValue, value);
}

void cInsertForm::SetReturnValue(UWORD value)
{
    SetStagedValue(mReturnSocketDriver, &mReturnValue, value);
}

// Gives a driver a new list and stages the list's first value, or 0 when the list is null or
// empty. A caller that wants another value, such as UpdateToSendPoint, has to stage it after the
// row change that leads here.
void cInsertForm::SetValueList(cUserControlDataRepresenter* driver, UWORD* staged, const sDataList* list)
{
    const UWORD first = list != nullptr && list->mCount > 0 ? list->mValues[0] : 0;
    mStagingValue = true;
    *staged = first;
    driver->SetDataList(list);
    mStagingValue = false;
}

// As SetValueList, but limits the choice to the part of the list from first to last and stages
// first. The callers keep last from falling below first.
void cInsertForm::SetValueListRange(cUserControlDataRepresenter* driver, UWORD* staged, const sDataList* list,
                                    UWORD first, UWORD last)
{
    mStagingValue = true;
    *staged = first;
    driver->SetDataListRangeAndSelection(list, first, last, first);
    mStagingValue = false;
}

// Description lines ------------------------------------------------------------------------------

cTextDisplay* cInsertForm::Line(eLine line) const
{
    switch (line) {
    case LINE_SEND_LEFT:
        return mUi->mSendLeftDescription;
    case LINE_SEND_RIGHT:
        return mUi->mSendRightDescription;
    case LINE_SEND_SECOND:
        return mUi->mSendLeftSecondDescription;
    case LINE_RETURN:
        return mUi->mReturnDescription;
    // The remaining line, LINE_RETURN_SECOND, is served by the default so that each path returns a
    // widget.
    default:
        return mUi->mReturnSecondDescription;
    }
}

// Ends the updates of one description line but leaves its text as it is. mFollowed serves as the
// sign that a connection is held, so it is reset together with the disconnect.
void cInsertForm::StopFollowing(eLine line)
{
    if (mFollowed[line] == nullptr)
        return;
    disconnect(mFollowConnections[line]);
    mFollowed[line] = nullptr;
}

// Ties a description line to a point, shared by the two Follow overloads because the signal
// belongs to the point's own type. A line follows one point at a time, hence the old connection
// goes first; a null point leaves the line blank.
template <class tPoint>
void cInsertForm::FollowPoint(eLine line, tPoint* point)
{
    StopFollowing(line);
    if (point == nullptr) {
        Line(line)->SetText(QString());
        return;
    }
    mFollowed[line] = point;
    // The handle is kept so that StopFollowing ends this line's connection alone, even when
    // another line follows the same point.
    mFollowConnections[line] = connect(point, &tPoint::DescriptionChanged, Line(line), &cTextDisplay::TextChanged);
    // The signal reports later changes only, so the present description has to be set by hand.
    Line(line)->SetText(point->GetDescription());
}

void cInsertForm::Follow(eLine line, cAudioSendPoint* point)
{
    FollowPoint(line, point);
}

void cInsertForm::Follow(eLine line, cAudioRecievePoint* point)
{
    FollowPoint(line, point);
}

// Selection --------------------------------------------------------------------------------------

bool cInsertForm::BeginUpdate()
{
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    return !wasUpdating;
}

// A nested call passes false and does nothing. For example, choosing Rack FX on the send also
// moves the return row, whose handler ends its own update with false; the buttons wait for the
// send handler's call, when both halves agree.
void cInsertForm::EndUpdate(bool run)
{
    if (!run)
        return;
    mUpdating = false;
    UpdateApplyAndCancel();
}

void cInsertForm::SendTargetSelectChanged(int)
{
    const bool outermost = BeginUpdate();
    const int row = GetSendRow();
    // A rack unit is both the send's target and the return's source, so the rows enter and leave
    // Rack FX together. The handler for the other selector then finds both rows in agreement and
    // does not move this one back.
    if (row == SELECTION_RACK_FX && GetReturnRow() != SELECTION_RACK_FX)
        mUi->mReturnSourceSelect->SetSelectedIndex(SELECTION_RACK_FX);
    else if (row != SELECTION_RACK_FX && GetReturnRow() == SELECTION_RACK_FX)
        mUi->mReturnSourceSelect->SetSelectedIndex(SELECTION_UNASSIGNED);
    const bool stereo = IsStereo();
    const sDataList* mono = cKivUIUtility::GetMonoNumberList();
    switch (row) {
    case SELECTION_UNASSIGNED:
        for (QWidget* widget : std::initializer_list<QWidget*> {
                 mUi->mSendLeftSocketLabel, mUi->mSendLeftSocketValue, mUi->mSendLeftDescription,
                 mUi->mSendLeftSecondDescription, mUi->mSendLeftSocketDescription, mUi->mSendRightSocketLabel,
                 mUi->mSendRightSocketValue, mUi->mSendRightDescription, mUi->mSendRightSocketDescription })
            widget->hide();
        mSendHasNoSocket = false;
        SetValueList(mSendLeftSocketDriver, &mSendLeftValue, mono);
        SetValueList(mSendRightSocketDriver, &mSendRightValue, mono);
        break;
    case SELECTION_SOCKETS:
    case SELECTION_IO_PORT: {
        for (QWidget* widget : std::initializer_list<QWidget*> { mUi->mSendLeftSocketLabel, mUi->mSendLeftSocketValue,
                                                                 mUi->mSendLeftDescription,
                                                                 mUi->mSendLeftSocketDescription })
            widget->show();
        mUi->mSendLeftSecondDescription->hide();
        for (QWidget* widget : std::initializer_list<QWidget*> { mUi->mSendRightSocketDescription,
                                                                 mUi->mSendRightSocketValue,
                                                                 mUi->mSendRightDescription,
                                                                 mUi->mSendRightSocketLabel })
            widget->setVisible(stereo);
        if (stereo) {
            mUi->mSendLeftSocketLabel->SetText(cUICommonTr::tr("Left Socket"));
            mUi->mSendRightSocketLabel->SetText(cUICommonTr::tr("Right Socket"));
        } else {
            mUi->mSendLeftSocketLabel->SetText(cUICommonTr::tr("Socket"));
        }
        // The list is replaced before the drivers get new values, because a text change leads to
        // ShowSendSocket, which reads the staged position out of this list.
        mSendSocketList = SocketList(false, row);
        if (row == SELECTION_SOCKETS) {
            // The driver's values are later used as indexes into mSendSocketList, so the values in
            // these lists have to be positions in it.
            mSendHasNoSocket = false;
            SetValueList(mSendLeftSocketDriver, &mSendLeftValue, cKivUIUtility::GetStageBoxOutputSocketList());
            SetValueList(mSendRightSocketDriver, &mSendRightValue, cKivUIUtility::GetStageBoxOutputSocketList());
        } else {
            // An empty I/O port list offers no socket (the range would end below its start).
            const int n = int(mSendSocketList.size());
            // Set before the ranges, since ShowSendSocket consults it as soon as a driver's text
            // changes. With 8 sockets the range is 0 to 7 and the flag is false; with none the
            // range is held at 0 to 0 and the flag is what keeps position 0 from being used.
            mSendHasNoSocket = n < 1;
            const UWORD last = UWORD(qMax(n - 1, 0));
            SetValueListRange(mSendLeftSocketDriver, &mSendLeftValue, mono, 0, last);
            SetValueListRange(mSendRightSocketDriver, &mSendRightValue, mono, 0, last);
        }
        break;
    }
    case SELECTION_RACK_FX:
        for (QWidget* widget : std::initializer_list<QWidget*> { mUi->mSendLeftSocketLabel, mUi->mSendLeftSocketValue,
                                                                 mUi->mSendLeftDescription,
                                                                 mUi->mSendLeftSecondDescription })
            widget->show();
        for (QWidget* widget : std::initializer_list<QWidget*> {
                 mUi->mSendLeftSocketDescription, mUi->mSendRightSocketLabel, mUi->mSendRightSocketValue,
                 mUi->mSendRightDescription, mUi->mSendRightSocketDescription })
            widget->hide();
        mUi->mSendLeftSocketLabel->SetText(cUICommonTr::tr("FX Unit"));
        mSendHasNoSocket = false;
        SetValueList(mSendLeftSocketDriver, &mSendLeftValue, cKivUIUtility::GetFXUnitNumberList());
        SetValueList(mSendRightSocketDriver, &mSendRightValue, cKivUIUtility::GetFXUnitNumberList());
        break;
    default:
        VX_REPORT_ERROR("Unhandled selection: %d", row);
        break;
    }
    // With no socket to offer, the value controls are disabled so that they cannot be turned.
    mUi->mSendLeftSocketValue->setEnabled(!mSendHasNoSocket);
    mUi->mSendRightSocketValue->setEnabled(!mSendHasNoSocket);
    EndUpdate(outermost);
}

void cInsertForm::ReturnSourceSelectChanged(int)
{
    const bool outermost = BeginUpdate();
    const int row = GetReturnRow();
    // The mirror of the coupling in SendTargetSelectChanged: picking Rack FX here takes the send
    // along, and leaving it sets the send to Unassigned.
    if (row == SELECTION_RACK_FX && GetSendRow() != SELECTION_RACK_FX)
        mUi->mSendTargetSelect->SetSelectedIndex(SELECTION_RACK_FX);
    else if (row != SELECTION_RACK_FX && GetSendRow() == SELECTION_RACK_FX)
        mUi->mSendTargetSelect->SetSelectedIndex(SELECTION_UNASSIGNED);
    const bool stereo = IsStereo();
    // In stereo one value stands for two sockets: a staged v means position v for the left side
    // and v + 1 for the right.
    const sDataList* numbers = stereo ? cKivUIUtility::GetStereoPairNumberList() : cKivUIUtility::GetMonoNumberList();
    switch (row) {
    case SELECTION_UNASSIGNED:
        for (QWidget* widget : std::initializer_list<QWidget*> { mUi->mReturnSocketDescription,
                                                                 mUi->mReturnSocketLabel, mUi->mReturnSocketValue,
                                                                 mUi->mReturnDescription,
                                                                 mUi->mReturnSecondDescription })
            widget->hide();
        mReturnHasNoSocket = false;
        SetValueListRange(mReturnSocketDriver, &mReturnValue, numbers, 0, 1);
        break;
    case SELECTION_SOCKETS:
    case SELECTION_IO_PORT: {
        mUi->mReturnSocketDescription->show();
        mUi->mReturnSocketLabel->SetText(cUICommonTr::tr("Socket"));
        mUi->mReturnSocketLabel->show();
        mUi->mReturnSocketValue->show();
        mUi->mReturnDescription->show();
        mUi->mReturnSecondDescription->setVisible(stereo);
        mReturnSocketList = SocketList(true, row);
        if (row == SELECTION_SOCKETS) {
            mReturnHasNoSocket = false;
            SetValueList(mReturnSocketDriver, &mReturnValue,
                         stereo ? cKivUIUtility::GetStageBoxInputSocketPairList()
                                : cKivUIUtility::GetStageBoxInputSocketList());
        } else {
            // A stereo return needs two sockets; fewer offer none.
            const int n = int(mReturnSocketList.size());
            // The last usable start must leave room for a partner. With 8 sockets a stereo return
            // may start at 6, using 6 and 7, and a mono one at 7. With a single socket stereo
            // gives -1, so the flag is set and the range is held at 0.
            const int last = stereo ? n - 2 : n - 1;
            mReturnHasNoSocket = last < 0;
            SetValueListRange(mReturnSocketDriver, &mReturnValue, numbers, 0, UWORD(qMax(last, 0)));
        }
        break;
    }
    case SELECTION_RACK_FX:
        mUi->mReturnSocketDescription->hide();
        mUi->mReturnSocketLabel->SetText(cUICommonTr::tr("FX Unit"));
        mUi->mReturnSocketLabel->show();
        mUi->mReturnSocketValue->show();
        mUi->mReturnDescription->show();
        mUi->mReturnSecondDescription->show();
        mReturnHasNoSocket = false;
        SetValueList(mReturnSocketDriver, &mReturnValue, cKivUIUtility::GetFXUnitNumberList());
        break;
    default:
        VX_REPORT_ERROR("Unhandled source type selection");
        break;
    }
    mUi->mReturnSocketValue->setEnabled(!mReturnHasNoSocket);
    EndUpdate(outermost);
}

// Tells a turn by the user from a change made by the form, so that only the former is copied to
// the other half of a rack insert. With external controllers available, the widget connected to
// them is the one being turned; otherwise the control's own adjusting state decides.
bool cInsertForm::IsUserTurning(const cValueWidget* control) const
{
    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    if (manager != nullptr && manager->IsExternalControlAvailable())
        return manager->GetConnectedWidget() == control;
    return control->IsAdjusting();
}

void cInsertForm::SendLeftSocketViewChanged(QString)
{
    // The lines stop following the previous selection before the new one is looked up, so an old
    // point can no longer write into them, even when the new value leads to no socket or unit.
    StopFollowing(LINE_SEND_LEFT);
    StopFollowing(LINE_SEND_SECOND);
    // Begin and end are needed even for rows that show nothing: EndUpdate is how a turn of this
    // control reaches the check of the Apply and Cancel buttons.
    const bool outermost = BeginUpdate();
    const UWORD v = mSendLeftValue;
    const int row = GetSendRow();
    switch (row) {
    case SELECTION_UNASSIGNED:
        break;
    case SELECTION_SOCKETS:
    case SELECTION_IO_PORT:
        ShowSendSocket(v, mUi->mSendLeftSocketDescription, LINE_SEND_LEFT);
        break;
    case SELECTION_RACK_FX:
        if (cFXUnit* unit = FXUnitAt(v)) {
            // The two lines show what feeds the unit's two inputs at present, not what is staged.
            Follow(LINE_SEND_LEFT, unit->GetAudioRecievePoint(0)->GetSendPoint());
            Follow(LINE_SEND_SECOND, unit->GetAudioRecievePoint(1)->GetSendPoint());
            // The return follows a unit the user turns on the send.
            if (IsUserTurning(mUi->mSendLeftSocketValue) && mReturnValue != v)
                SetReturnValue(v);
        }
        break;
    default:
        VX_REPORT_ERROR("Unhandled selection: %d", row);
        break;
    }
    EndUpdate(outermost);
}

// Shows the name of an output socket and, on the given line, the source that feeds it now, so the
// user sees which patch would be affected. A position outside the list, kNotInList included,
// leaves both texts as they are.
void cInsertForm::ShowSendSocket(UWORD position, cTextDisplay* name, eLine line)
{
    if (mSendHasNoSocket || position >= mSendSocketList.size())
        return;
    cSocket* socket = mSendSocketList[position];
    name->SetText(socket->GetName());
    Follow(line, socket->GetRecievePoint()->GetSendPoint());
}

void cInsertForm::SendRightSocketViewChanged(QString)
{
    StopFollowing(LINE_SEND_RIGHT);
    const bool outermost = BeginUpdate();
    const UWORD v = mSendRightValue;
    const int row = GetSendRow();
    switch (row) {
    case SELECTION_UNASSIGNED:
    // A rack insert is chosen with the left control alone, as one unit supplies both sides, so the
    // right value has nothing to show.
    case SELECTION_RACK_FX:
        break;
    case SELECTION_SOCKETS:
    case SELECTION_IO_PORT:
        ShowSendSocket(v, mUi->mSendRightSocketDescription, LINE_SEND_RIGHT);
        break;
    default:
        VX_REPORT_ERROR("Unhandled selection: %d", row);
        break;
    }
    EndUpdate(outermost);
}

void cInsertForm::ReturnSocketViewChanged(QString)
{
    StopFollowing(LINE_RETURN);
    StopFollowing(LINE_RETURN_SECOND);
    const bool outermost = BeginUpdate();
    const UWORD v = mReturnValue;
    const int row = GetReturnRow();
    switch (row) {
    case SELECTION_UNASSIGNED:
        break;
    case SELECTION_SOCKETS:
    case SELECTION_IO_PORT:
        if (!mReturnHasNoSocket && v < mReturnSocketList.size()) {
            mUi->mReturnSocketDescription->SetText(mReturnSocketList[v]->GetName());
            // A source may feed many targets, and the line has room for one, so the first is
            // shown. A socket that feeds nothing blanks the line.
            Follow(LINE_RETURN, insertform::FirstTarget(mReturnSocketList[v]->GetSendPoint()));
            if (IsStereo()) {
                if (v + 1 < mReturnSocketList.size())
                    Follow(LINE_RETURN_SECOND, insertform::FirstTarget(mReturnSocketList[v + 1]->GetSendPoint()));
                else
                    mUi->mReturnSecondDescription->SetText(QString());
            }
        }
        break;
    case SELECTION_RACK_FX:
        if (cFXUnit* unit = FXUnitAt(v)) {
            Follow(LINE_RETURN, insertform::FirstTarget(unit->GetAudioSendPoint(0)));
            cAudioRecievePoint* second = insertform::FirstTarget(unit->GetAudioSendPoint(1));
            // A second output that feeds the no-target point leaves its line blank, while the
            // first output's line shows that point's own description.
            Follow(LINE_RETURN_SECOND, second != NoTarget() ? second : nullptr);
            if (IsUserTurning(mUi->mReturnSocketValue) && mSendLeftValue != v)
                SetSendLeftValue(v);
        }
        break;
    default:
        VX_REPORT_ERROR("Unhandled selection: %d", row);
        break;
    }
    EndUpdate(outermost);
}

// Turns the rows and staged values into the four points for SetInserts. ApplyPressed and
// UpdateApplyAndCancel both use it, so the buttons are judged on exactly what Apply would send.
// Without a channel all four points are null.
sChannelInsertTargetAndSourcePoints cInsertForm::CreateChannelInsertTargetAndSourcePoints() const
{
    // Everything starts as unpatched, and the cases below fill in only what they can resolve. A
    // position outside its list thus ends as "none" instead of as an error.
    sChannelInsertTargetAndSourcePoints points { NoTarget(), NoTarget(), NoSource(), NoSource() };
    if (mChannel == nullptr)
        return points;
    const bool stereo = IsStereo();
    const int sendRow = GetSendRow();
    switch (sendRow) {
    case SELECTION_UNASSIGNED:
        break;
    case SELECTION_SOCKETS:
    case SELECTION_IO_PORT:
        if (!mSendHasNoSocket && mSendLeftValue < mSendSocketList.size())
            points.mLeftInsertSendTarget = mSendSocketList[mSendLeftValue]->GetRecievePoint();
        // The right send stays at the no-target point for a mono channel on a socket row, whatever
        // the hidden right control holds.
        if (stereo && !mSendHasNoSocket && mSendRightValue < mSendSocketList.size())
            points.mRightInsertSendTarget = mSendSocketList[mSendRightValue]->GetRecievePoint();
        break;
    case SELECTION_RACK_FX:
        // Both inputs of the unit are filled in for mono and stereo channels alike.
        if (const cFXUnit* unit = FXUnitAt(mSendLeftValue)) {
            points.mLeftInsertSendTarget = unit->GetAudioRecievePoint(0);
            points.mRightInsertSendTarget = unit->GetAudioRecievePoint(1);
        }
        break;
    default:
        VX_REPORT_ERROR("Unhandled selection: %d", sendRow);
        return points;
    }
    const int returnRow = GetReturnRow();
    const UWORD v = mReturnValue;
    switch (returnRow) {
    case SELECTION_UNASSIGNED:
        break;
    case SELECTION_SOCKETS:
    case SELECTION_IO_PORT:
        if (mReturnHasNoSocket)
            break;
        if (v < mReturnSocketList.size())
            points.mLeftInsertReturnSource = mReturnSocketList[v]->GetSendPoint();
        // The sum is not cut back to 16 bits, so kNotInList gives 65536, which fails the size
        // check, and does not wrap round to socket 0.
        if (stereo && v + 1 < mReturnSocketList.size())
            points.mRightInsertReturnSource = mReturnSocketList[v + 1]->GetSendPoint();
        break;
    case SELECTION_RACK_FX:
        if (const cFXUnit* unit = FXUnitAt(v)) {
            points.mLeftInsertReturnSource = unit->GetAudioSendPoint(0);
            points.mRightInsertReturnSource = unit->GetAudioSendPoint(1);
        }
        break;
    default:
        VX_REPORT_ERROR("Unhandled selection: %d", returnRow);
        break;
    }
    // A unit's missing point counts as none.
    if (points.mLeftInsertSendTarget == nullptr)
        points.mLeftInsertSendTarget = NoTarget();
    if (points.mRightInsertSendTarget == nullptr)
        points.mRightInsertSendTarget = NoTarget();
    if (points.mLeftInsertReturnSource == nullptr)
        points.mLeftInsertReturnSource = NoSource();
    if (points.mRightInsertReturnSource == nullptr)
        points.mRightInsertReturnSource = NoSource();
    return points;
}

// Loads the send half of the patch in force into the selector and the staged values. Each case
// selects the row first and stages the value second, because the row change resets the staged
// value to the first of its list.
void cInsertForm::UpdateToSendPoint()
{
    if (mChannel == nullptr)
        return;
    const bool outermost = BeginUpdate();
    cAudioRecievePoint* target = insertform::FirstTarget(mInsertSendPoint);
    if (target == nullptr)
        target = NoTarget();
    switch (target->GetParentType()) {
    case PARENT_FX_UNIT:
        mUi->mSendTargetSelect->SetSelectedIndex(SELECTION_RACK_FX);
        // A unit that is not found in the rack gives -1, which is raised to 0, so the control then
        // shows the first position.
        SetSendLeftValue(UWORD(qMax(RackPositionOf(insertform::FXUnitOf(target)), 0)));
        break;
    case PARENT_SOCKET: {
        auto* socket = dynamic_cast<cSocket*>(target->GetParent());
        insertform::SelectRowOfSocket(mUi->mSendTargetSelect, socket);
        // Looked up after the row has been selected, because the change of row puts the matching
        // list, stage-box or I/O port, into mSendSocketList.
        SetSendLeftValue(insertform::PositionIn(mSendSocketList, socket));
        if (IsStereo()) {
            cAudioRecievePoint* right = insertform::FirstTarget(mPartnerInsertSendPoint);
            auto* rightSocket = right != nullptr && right->GetParentType() == PARENT_SOCKET
                                    ? dynamic_cast<cSocket*>(right->GetParent())
                                    : nullptr;
            // The right send is searched in the same list, since one row serves both sides. A
            // partner that does not feed a socket is shown at position 0, whereas a socket of the
            // other row gives kNotInList.
            SetSendRightValue(rightSocket != nullptr ? insertform::PositionIn(mSendSocketList, rightSocket) : 0);
        }
        break;
    }
    case PARENT_NONE:
        mUi->mSendTargetSelect->SetSelectedIndex(SELECTION_UNASSIGNED);
        SetSendLeftValue(0);
        if (IsStereo())
            SetSendRightValue(0);
        break;
    default:
        VX_REPORT_ERROR("I don't think we should get this far.");
        break;
    }
    EndUpdate(outermost);
}

// Loads the return half in the same manner: row first, then value. Only the channel's own return
// point is read; in stereo the right side follows from the left position plus one.
void cInsertForm::UpdateToRecievePoint()
{
    if (mChannel == nullptr)
        return;
    const bool outermost = BeginUpdate();
    cAudioSendPoint* source = mInsertReturnPoint->GetSendPoint();
    if (source == nullptr)
        source = NoSource();
    switch (source->GetParentType()) {
    case PARENT_FX_UNIT:
        mUi->mReturnSourceSelect->SetSelectedIndex(SELECTION_RACK_FX);
        SetReturnValue(UWORD(qMax(RackPositionOf(insertform::FXUnitOf(source)), 0)));
        break;
    case PARENT_SOCKET: {
        auto* socket = dynamic_cast<cSocket*>(source->GetParent());
        insertform::SelectRowOfSocket(mUi->mReturnSourceSelect, socket);
        SetReturnValue(insertform::PositionIn(mReturnSocketList, socket));
        break;
    }
    case PARENT_NONE:
        mUi->mReturnSourceSelect->SetSelectedIndex(SELECTION_UNASSIGNED);
        SetReturnValue(0);
        break;
    default:
        VX_REPORT_ERROR("Unhandled cAudioSendPoint ParentType");
        break;
    }
    EndUpdate(outermost);
}

// Asks the external controllers to let go of the three values, so that a knob still attached does
// not go on turning a value that is about to be replaced or applied.
void cInsertForm::DisconnectExternalControls()
{
    mUi->mSendLeftSocketValue->PublicRequestDisconnection();
    mUi->mSendRightSocketValue->PublicRequestDisconnection();
    mUi->mReturnSocketValue->PublicRequestDisconnection();
}

// Besides the Cancel button, this serves ChangeChannel and ReloadAssigned as the way to load the
// patch in force.
void cInsertForm::CancelPressed()
{
    const bool outermost = BeginUpdate();
    DisconnectExternalControls();
    // The send is loaded before the return. Both calls are nested in this update, so the states in
    // between, where one half is new and the other old, never reach the buttons.
    UpdateToSendPoint();
    UpdateToRecievePoint();
    EndUpdate(outermost);
}

// Sends the staged points but does not touch the buttons or lines. Those are brought up to date
// when the channel reports its changed points, which ends in ReloadAssigned.
void cInsertForm::ApplyPressed()
{
    DisconnectExternalControls();
    if (mChannel != nullptr)
        mChannel->SetInserts(CreateChannelInsertTargetAndSourcePoints());
}

// Compares the staged points with the patch in force to find whether anything changed, then checks
// whether the staged patch may be applied. EndUpdate calls it once the outermost change is done;
// while an update is running it does nothing.
void cInsertForm::UpdateApplyAndCancel()
{
    if (mUpdating || mChannel == nullptr)
        return;
    const sChannelInsertTargetAndSourcePoints points = CreateChannelInsertTargetAndSourcePoints();
    cAudioRecievePoint* t1 = points.mLeftInsertSendTarget;
    cAudioRecievePoint* t2 = points.mRightInsertSendTarget;
    cAudioSendPoint* s1 = points.mLeftInsertReturnSource;
    cAudioSendPoint* s2 = points.mRightInsertReturnSource;
    const bool stereo = IsStereo();
    // An unpatched send point feeds the no-target point.
    const auto targetsOf = [this](const cAudioSendPoint* point) {
        QList<cAudioRecievePoint*> targets = point->GetRecievePoints();
        if (targets.isEmpty())
            targets.append(NoTarget());
        return targets;
    };
    // With an unpatched send and the row at Unassigned, this list holds just the no-target point
    // and t1 is that same point, so the send does not count as changed.
    QList<cAudioRecievePoint*> targets = targetsOf(mInsertSendPoint);
    bool changed = false;
    const cFXUnit* unit = insertform::FXUnitOf(t1);
    if (unit == nullptr) {
        const cAudioSendPoint* current = mInsertReturnPoint->GetSendPoint();
        // A send that feeds more than one target counts as changed, because the form can stage
        // just one per side. Targets are compared by address, the source by type and number.
        changed = targets.size() > 1 || !targets.contains(t1) || current == nullptr
                  || !insertform::SameSource(current, s1);
        if (stereo) {
            const QList<cAudioRecievePoint*> right = targetsOf(mPartnerInsertSendPoint);
            changed = changed || right.size() > 1 || !right.contains(t2);
        }
    } else {
        // For a rack unit both sends of a stereo channel are judged as one list, since the unit
        // takes them together.
        if (stereo)
            targets += targetsOf(mPartnerInsertSendPoint);
        if (unit->IsStereoInput())
            changed = targets.size() > 1 || (!targets.contains(t1) && !targets.contains(t2));
        else
            changed = targets.size() > 2 || !targets.contains(t1) || (stereo && !targets.contains(t2));
    }
    // A return without a send is refused: send Unassigned with a return socket chosen keeps Apply
    // disabled. A send alone is accepted, and so is nothing on both sides, which clears the
    // insert.
    bool valid = t1 != NoTarget() || s1 == NoSource();
    if (unit != nullptr) {
        const cFXUnit* returnUnit = insertform::FXUnitOf(s1);
        // A rack insert must go out to and come back from one and the same unit, with both sides
        // of each half belonging to one parent.
        valid = valid && t2->GetParent() == t1->GetParent() && returnUnit != nullptr && returnUnit == unit
                && s2->GetParent() == s1->GetParent();
    }
    // Two sides staged on one socket, say both at position 4, would meet in a single output, so
    // Apply is refused and the label explains why. The no-target point is left out, since both
    // sides may be unpatched.
    const bool sameAsLeft = stereo && t1 != NoTarget() && insertform::SameTarget(t1, t2);
    if (sameAsLeft)
        valid = false;
    mUi->mSendLeftSameAsRightLabel->setVisible(sameAsLeft);
    // Cancel depends on the change alone, so a staged patch that may not be applied can still be
    // dropped.
    mUi->mCancelButton->setEnabled(changed);
    mUi->mApplyButton->setEnabled(changed && valid);
}
