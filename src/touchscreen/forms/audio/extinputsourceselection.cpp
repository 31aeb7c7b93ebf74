/*
 * Tracks two states side by side: the choice being browsed in the type list and socket field, and
 * the source patched to the receive point. User edits run through TypeChanged and FieldChanged
 * into Validate, which compares the two and sets the Apply and Cancel keys. ApplyPressed turns the
 * choice into a send point and hands it to the point manager. The answer comes back through
 * SendPointHasChanged, which moves mCurrentSocket, the controls and the preamp links. Both
 * directions share mSocketList: the field's data value is an index into it, so it has to match the
 * selected type before any lookup.
 */
#include "touchscreen/forms/audio/extinputsourceselection.h"

#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "model/devices/analogueinputparameters.h"
#include "net/core/netmethods.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/records/meteringutility.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/controls/vxccexponentswitcher.h"
#include "ui/framework/formbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"

#include <QFrame>

namespace {

constexpr cParameterMethod kPreampGain = MethodOf(sAnalogueInputParameters::P_GAIN);
constexpr cParameterMethod kPreamp48V = MethodOf(sAnalogueInputParameters::P_PHANTOM_POWER);
constexpr cParameterMethod kPreampPad = MethodOf(sAnalogueInputParameters::P_PAD);
// Gains here run at 256 steps to the dB: -5120 / 256 = -20 and, for the meter below, -12288 / 256
// = -48.
constexpr double kPadExponent = -5120.0; // the pad reads the gain 20 dB lower
constexpr GAIN kMeterBottom = -12288;    // -48 dB
constexpr GAIN kMeterAttack = 32767;
constexpr GAIN kMeterRelease = -768;

void LabelSwitch(cSwitchWidget* button, const QString& label)
{
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

// LocationList returns a reference, so its empty answer needs an object that outlives the call; a
// temporary list would dangle.
const QList<cSocket*> kNoSockets;

} // namespace

// mRecievePoint is still null here, so CalculatePatchedSource answers (SOURCE_UNASSIGNED, 0) until
// Start has fetched it.
cExtInputSourceSelection::cExtInputSourceSelection(cFormBase* page, const sWidgets& widgets, const sSettings& settings)
    : QObject(page)
    , mPage(page)
    , mWidgets(widgets)
    , mSettings(settings)
{
    // Registers the signal's struct with Qt's meta types, which a queued connection needs to copy
    // its arguments.
    qRegisterMetaType<sShownSource>();
    CreateSelectionControls();
    CreatePreampControls();
    // CalculatePatchedSource searches this list, so it is filled before a type has been chosen.
    SetSocketList(LocationList(SOURCE_INPUT_SOCKETS));
}

cExtInputSourceSelection::~cExtInputSourceSelection()
{
    // The widgets may go before this object when the page is deleted.
    for (QObject* sender : std::initializer_list<QObject*> { mWidgets.mTypeList, mSocketDriver, mWidgets.mApply,
                                                             mWidgets.mCancel })
        if (sender != nullptr)
            sender->disconnect(this);
    // Null when Start was not called or found no point manager.
    if (mRecievePoint != nullptr)
        mRecievePoint->disconnect(this);
}

// Creates everything first and connects the signals last. TypeChanged and Validate use
// mSocketDriver, so a signal from the initial row selection would reach them before that driver
// exists.
void cExtInputSourceSelection::CreateSelectionControls()
{
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    cListSelectionWidget* list = mWidgets.mTypeList;
    list->CreatePopup(mPage);
    if (mSettings.mTypeListHelpLink != nullptr && list->GetPopup() != nullptr)
        list->GetPopup()->SetHelpLinks(QString::fromLatin1(mSettings.mTypeListHelpLink));
    // The order is that of eSourceType, because the selected row index is used directly as the
    // type: row 3, "Rack FX", is SOURCE_RACK_FX. A new type needs its row at the same position.
    static const char* const kTypes[SOURCE_TYPE_COUNT] = { QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),
                                                           QT_TRANSLATE_NOOP("cUICommonTr", "Input Sockets"),
                                                           QT_TRANSLATE_NOOP("cUICommonTr", "I/O Port In"),
                                                           QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX"),
                                                           QT_TRANSLATE_NOOP("cUICommonTr", "USB") };
    for (const char* text : kTypes)
        list->AddTextItem(cUICommonTr::tr(text, "Audio source/destination"), true);
    list->SetSelectedIndex(SOURCE_UNASSIGNED);
    mTypeListDriver = new cListboxControlDriverWrapper(list->GetListbox(), mSettings.mTypeListDriver, external, 0);

    audiopage::SetupValue(mWidgets.mSocketField, 0);
    mWidgets.mSocketField->setFixedSize(80, 40);
    mSocketDriver = new cUserControlDataRepresenter(mWidgets.mSocketField, mSettings.mSocketFieldDriver,
                                                    cKivUIUtility::GetMonoNumberList(), external,
                                                    eControlRepresentation::DELTA, false);
    if (mSocketDriver->GetValueInterpreter() != nullptr)
        mWidgets.mSocketField->ConnectValueInterpreter(mSocketDriver->GetValueInterpreter());
    for (cTextDisplay* text : { mWidgets.mSocketLabel, mWidgets.mSocketDescription })
        text->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);

    mWidgets.mApply->SetStyle(GREEN_KEY_STYLE);
    LabelSwitch(mWidgets.mApply, cUICommonTr::tr("Apply", "Button label"));
    mWidgets.mCancel->SetStyle(RED_KEY_STYLE);
    LabelSwitch(mWidgets.mCancel, cUICommonTr::tr("Cancel", "Button label"));
    // Nothing has been changed yet that could be taken back; from the first Validate on, both keys
    // are set together.
    mWidgets.mCancel->setEnabled(false);

    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, &cExtInputSourceSelection::TypeChanged);
    connect(mSocketDriver, &cUserControlDataRepresenter::TextChanged, this, &cExtInputSourceSelection::FieldChanged);
    connect(mWidgets.mApply, &cSwitchWidget::Released, this, &cExtInputSourceSelection::ApplyPressed);
    connect(mWidgets.mCancel, &cSwitchWidget::Released, this, &cExtInputSourceSelection::CancelPressed);
}

// The names passed to the drivers here are their own, not those of a preamp. The controls get a
// preamp in LinkPreamp and lose it there again, so one set of drivers serves whichever socket is
// patched.
void cExtInputSourceSelection::CreatePreampControls()
{
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    const sWidgets& w = mWidgets;

    w.m48V->SetStyle(RED_BUTTON_STYLE);
    w.m48V->SetPressAndHold(true);
    audiopage::Caption(w.m48V, cUICommonTr::tr("48V (Hold)", "Processing control"), QSize(60, 35));
    m48VDriver = new cSwitchControlDriverWrapper(w.m48V, mSettings.m48VDriver);

    audiopage::SetupValue(w.mGain, 1);
    audiopage::Caption(w.mGain, cUICommonTr::tr("Gain", "Processing control"), QSize(80, 40));
    mGainDriver = new cUserControlDriverWrapper({ CC_DISPLAY_DB_WITH_OFFSET, 0, false }, w.mGain,
                                                mSettings.mGainDriver, 0x8500, 0xBC00, 0, external,
                                                eControlRepresentation::LINEAR);
    // Without a value interpreter there is no exponent to switch, and mPadExponentSwitcher stays
    // null, which LinkPreamp tests for. With it, a gain that reads 30 dB without the pad reads 10
    // dB with it.
    if (mGainDriver->GetValueInterpreter() != nullptr) {
        w.mGain->ConnectValueInterpreter(mGainDriver->GetValueInterpreter());
        // Scoped lock, held to the end of this block; it has to be declared before the switcher is
        // constructed to cover that construction.
        cRegistryLocker locker;
        mPadExponentSwitcher = new cVXCCExponentSwitcher(mSettings.mPadExponentSwitcher,
                                                         mGainDriver->GetValueInterpreter(), 0.0, kPadExponent, this);
    }

    w.mPad->SetStyle(GREEN_BUTTON_STYLE);
    audiopage::Caption(w.mPad, cUICommonTr::tr("PAD", "Processing control"), QSize(60, 35));
    mPadDriver = new cSwitchControlDriverWrapper(w.mPad, mSettings.mPadDriver);

    w.mSceneSafe->SetStyle(BLUE_BUTTON_STYLE);
    LabelSwitch(w.mSceneSafe, cUICommonTr::tr("Safe", "Processing control"));
    audiopage::Caption(w.mSceneSafe, cUICommonTr::tr("Scene Recall", "Button label"), QSize(60, 35));
    mSceneSafeDriver = new cSwitchControlDriverWrapper(w.mSceneSafe, mSettings.mSceneSafeDriver);

    w.mTrimMeter->Setup(mSettings.mTrimMeter, kMeterBottom, 0, 0, nullptr, kMeterAttack, kMeterRelease);
}

// Call once, after the owner has connected SourceShown: the closing SendPointHasChanged emits it
// directly, and a later connection would miss the first display. A second call would connect the
// receive point twice and handle each notice twice.
void cExtInputSourceSelection::Start()
{
    if (cAudioSendRecievePointManager* points = cKivUIManagerHolder::Instance()->GetAudioSendRecievePointManager()) {
        mRecievePoint = points->GetRecievePoint(mSettings.mTarget, 0);
        // The slot takes no source from the notice but reads the current send point when it runs.
        // Several notices waiting in the queue therefore all show the newest patch.
        connect(mRecievePoint, &cAudioRecievePoint::SendPointHasChanged, this,
                &cExtInputSourceSelection::SendPointHasChanged, Qt::QueuedConnection);
    } else {
        VX_REPORT_ERROR("No point manager: the source selection shows no patch");
    }
    // Also runs without a point manager: the send point is then null and Update shows the source
    // as unassigned.
    SendPointHasChanged();
}

void cExtInputSourceSelection::LinkMeter()
{
    mWidgets.mTrimMeter->LinkToMeteringRepeater(
        cParameterMethod(cMeteringUtility::GetParamPoint(eMeterType(mSettings.mMeterType), 0)), 0);
}

// Hands out the socket manager's own list, not a copy. Types without sockets, and a missing socket
// manager, give the shared empty list, so callers need no null test.
const QList<cSocket*>& cExtInputSourceSelection::LocationList(int type) const
{
    cSocketManager* sockets = cKivUIManagerHolder::Instance()->GetSocketManager();
    if (sockets == nullptr)
        return kNoSockets;
    switch (type) {
    case SOURCE_INPUT_SOCKETS:
        return sockets->mInputSockets;
    case SOURCE_IO_PORT:
        return sockets->mIOPortInputSockets;
    case SOURCE_USB:
        return sockets->mUSBInputSockets;
    default:
        return kNoSockets;
    }
}

// Takes a list of its own, so later changes to the manager's list show up here when a type is next
// selected, not at once.
void cExtInputSourceSelection::SetSocketList(const QList<cSocket*>& list)
{
    mSocketList = list;
}

// Null without a receive point; both CalculatePatchedSource and Update treat null as unassigned.
cAudioSendPoint* cExtInputSourceSelection::CurrentSendPoint() const
{
    return mRecievePoint != nullptr ? mRecievePoint->GetSendPoint() : nullptr;
}

// Fits the field to the chosen row and leaves the patch and mCurrentSocket alone, so browsing does
// not disturb the bound preamp. The closing Validate is needed because the new data list can
// change the field's value, which the first call could not see.
void cExtInputSourceSelection::TypeChanged(int index)
{
    Validate();
    const sWidgets& w = mWidgets;
    switch (index) {
    case SOURCE_UNASSIGNED:
        w.mSocketField->PublicRequestDisconnection();
        w.mSocketFrame->hide();
        mSocketList.clear();
        mSocketDriver->SetDataList(cKivUIUtility::GetMonoNumberList());
        break;
    case SOURCE_INPUT_SOCKETS:
        w.mSocketLabel->SetText(cUICommonTr::tr("Socket"));
        w.mSocketFrame->show();
        // Two lists have to agree for this type: the field offers the fixed stage box numbering,
        // while mSocketList holds the sockets its data value indexes. ApplyPressed checks the
        // length before relying on that.
        SetSocketList(LocationList(index));
        mSocketDriver->SetDataList(cKivUIUtility::GetStageBoxInputSocketList());
        break;
    case SOURCE_IO_PORT:
    case SOURCE_USB: {
        w.mSocketLabel->SetText(cUICommonTr::tr("Socket"));
        w.mSocketFrame->show();
        SetSocketList(LocationList(index));
        // An empty list still gets a one-item range; Apply refuses a socket the list lacks.
        const int last = std::max(0, int(mSocketList.size()) - 1);
        // The range is inclusive: 16 sockets give data values 0 to 15, starting at 0.
        mSocketDriver->SetDataListRangeAndSelection(cKivUIUtility::GetMonoNumberList(), 0, UWORD(last), 0);
        break;
    }
    case SOURCE_RACK_FX:
        // mSocketList keeps its former content here. FieldChanged and ApplyPressed do not read it
        // for this type, since the field's data is an FX output number and not a list index.
        w.mSocketLabel->SetText(cUICommonTr::tr("FX Output"));
        w.mSocketFrame->show();
        mSocketDriver->SetDataList(cKivUIUtility::GetFXUnitOutputList());
        break;
    default:
        VX_REPORT_ERROR("Unhandled source type selection");
        return;
    }
    Validate();
}

void cExtInputSourceSelection::FieldChanged()
{
    Validate();
    const int type = mWidgets.mTypeList->GetSelectedIndex();
    if (type == SOURCE_INPUT_SOCKETS || type == SOURCE_IO_PORT || type == SOURCE_USB) {
        const UWORD data = mSocketDriver->GetSelectedData();
        // Update selects kNotInList (0xFFFF) for a socket the list lacks; this test keeps that
        // value from being used as an index.
        if (data < mSocketList.size())
            mWidgets.mSocketDescription->SetText(mSocketList.at(data)->GetLocationName());
    } else {
        mWidgets.mSocketDescription->SetText(QString());
    }
}

// Expresses the patch in the terms of the controls, a list row and a field value, so that Validate
// can compare them directly. FX output 3 gives (SOURCE_RACK_FX, 3), and a local socket at position
// 11 of the input list gives (SOURCE_INPUT_SOCKETS, 11).
std::pair<int, int> cExtInputSourceSelection::CalculatePatchedSource() const
{
    cAudioSendPoint* source = CurrentSendPoint();
    if (source == nullptr)
        return { SOURCE_UNASSIGNED, 0 };
    switch (source->GetParentType()) {
    case PARENT_NONE:
        return { SOURCE_UNASSIGNED, 0 };
    case PARENT_FX_UNIT:
        return { SOURCE_RACK_FX, source->GetSourceNumber() };
    case PARENT_SOCKET: {
        auto* socket = dynamic_cast<cSocket*>(source->GetParent());
        if (socket == nullptr)
            return { SOURCE_NONE, -1 };
        const int location = int(socket->GetLocation());
        int type = SOURCE_NONE;
        // Treats every location from remote to local as an input socket, which relies on the order
        // of the enum values.
        if (location >= SOCKET_LOCATION_REMOTE && location <= SOCKET_LOCATION_LOCAL)
            type = SOURCE_INPUT_SOCKETS;
        else if (location == SOCKET_LOCATION_IO_PORT)
            type = SOURCE_IO_PORT;
        else if (location == SOCKET_LOCATION_USB)
            type = SOURCE_USB;
        // The search runs in the list of the browsed type. A patched USB socket is not found while
        // input sockets are listed, but the type differs then as well, so Validate still sees a
        // change.
        return { type, int(mSocketList.indexOf(socket)) };
    }
    default:
        VX_REPORT_ERROR("Unhandled cAudioSendPoint ParentType");
        return { SOURCE_NONE, 0 };
    }
}

// Enables both keys when row or value differs from the patch. With input socket 4 patched, moving
// the field to 5 enables them and moving it back to 4 disables them. A number of -1 equals no
// field value, as the field's data is unsigned.
void cExtInputSourceSelection::Validate()
{
    const auto [type, number] = CalculatePatchedSource();
    const bool changed = type != mWidgets.mTypeList->GetSelectedIndex() || number != int(mSocketDriver->GetSelectedData());
    mWidgets.mApply->setEnabled(changed);
    mWidgets.mCancel->setEnabled(changed);
}

// Resolves the selection to a send point and requests the patch. Each check that fails reports an
// error and returns before AssignSendPoint, leaving the existing patch in place.
void cExtInputSourceSelection::ApplyPressed()
{
    const int type = mWidgets.mTypeList->GetSelectedIndex();
    if (type < 0 || type >= SOURCE_TYPE_COUNT) {
        VX_REPORT_ERROR("Unhandled source type selection");
        return;
    }
    cAudioSendRecievePointManager* points = cKivUIManagerHolder::Instance()->GetAudioSendRecievePointManager();
    if (points == nullptr || mRecievePoint == nullptr) {
        VX_REPORT_ERROR("No point manager: nothing patched");
        return;
    }
    const UWORD data = mSocketDriver->GetSelectedData();
    cAudioSendPoint* source = nullptr;
    switch (type) {
    case SOURCE_UNASSIGNED:
        // Removing the source is a patch too: it assigns the manager's "no source" point instead
        // of a null pointer.
        source = points->GetNoSourcePoint();
        break;
    case SOURCE_RACK_FX:
        // The source number is one byte, so just the low byte of the field's data is passed on.
        source = points->GetSendPoint(eAudioSourceType(kFXOutputSourceType), UBYTE(data & 0xFF));
        break;
    default:
        // The field shows the full stage box numbering whatever the list holds. In a shorter list
        // the chosen index need not be the socket shown, so nothing is patched.
        if (type == SOURCE_INPUT_SOCKETS && mSocketList.size() < kStageBoxInputSockets) {
            VX_REPORT_ERROR("The input socket list has %d sockets, not %d: nothing patched", int(mSocketList.size()),
                            kStageBoxInputSockets);
            return;
        }
        // Also catches an empty I/O port or USB list: the field still offers value 0, and 0 >= 0
        // refuses it.
        if (data >= mSocketList.size()) {
            VX_REPORT_ERROR("Socket %d is not in the list of %d sockets: nothing patched", int(data),
                            int(mSocketList.size()));
            return;
        }
        source = mSocketList.at(data)->GetSendPoint();
        break;
    }
    // The controls follow when the receive point reports the patch.
    points->AssignSendPoint(mRecievePoint, source);
}

// The patch may have changed since the page last heard of it (its notice is still queued): the
// controls then move to the new socket, so its preamp is bound in place of the old one's, as for
// the notice itself.
void cExtInputSourceSelection::CancelPressed()
{
    SendPointHasChanged();
}

// 1 unlinks and 0 links. LinkPreamp works on mCurrentSocket, which Update replaces, so the
// unlinking has to come first; afterwards it would address the new socket and leave the controls
// bound to the old one.
void cExtInputSourceSelection::SendPointHasChanged()
{
    LinkPreamp(1);
    Update(CurrentSendPoint());
    LinkPreamp(0);
}

// Moves the controls to the given source, null meaning unassigned. Scene safe is unlinked from the
// old socket before mCurrentSocket changes, so each way out has to link it again, including the
// early return for an unknown parent.
void cExtInputSourceSelection::Update(cAudioSendPoint* source)
{
    LinkSceneSafe(1);
    const eAudioPointParentType parent = source != nullptr ? source->GetParentType() : PARENT_NONE;
    switch (parent) {
    case PARENT_FX_UNIT:
        mCurrentSocket = nullptr;
        // Selecting the row rebuilds the field's list before the output is shown in it.
        mWidgets.mTypeList->SetSelectedIndex(SOURCE_RACK_FX);
        mSocketDriver->SetSelectedData(source->GetSourceNumber());
        mSocketDriver->ShowSelectedData(source->GetSourceNumber());
        break;
    case PARENT_SOCKET: {
        // A parent that is not a cSocket gives null and location -1, which matches no row; the
        // list then stays as it is and the field gets kNotInList.
        mCurrentSocket = dynamic_cast<cSocket*>(source->GetParent());
        const int location = mCurrentSocket != nullptr ? int(mCurrentSocket->GetLocation()) : -1;
        if (location >= SOCKET_LOCATION_REMOTE && location <= SOCKET_LOCATION_LOCAL)
            mWidgets.mTypeList->SetSelectedIndex(SOURCE_INPUT_SOCKETS);
        else if (location == SOCKET_LOCATION_IO_PORT)
            mWidgets.mTypeList->SetSelectedIndex(SOURCE_IO_PORT);
        else if (location == SOCKET_LOCATION_USB)
            mWidgets.mTypeList->SetSelectedIndex(SOURCE_USB);
        // Must follow the row selection, since TypeChanged refills mSocketList for the new type.
        // Searched earlier, a USB socket would be looked up among the sockets of the previous
        // type.
        const qsizetype position = mSocketList.indexOf(mCurrentSocket);
        const UWORD data = position < 0 ? kNotInList : UWORD(position);
        mSocketDriver->SetSelectedData(data);
        mSocketDriver->ShowSelectedData(data);
        break;
    }
    case PARENT_NONE:
        mCurrentSocket = nullptr;
        mWidgets.mTypeList->SetSelectedIndex(SOURCE_UNASSIGNED);
        mSocketDriver->SetSelectedData(0);
        mSocketDriver->ShowSelectedData(0);
        break;
    // An unknown parent leaves mCurrentSocket untouched, so its preamp and scene safe are bound
    // again as before. The signal goes out with `partial` set.
    default: {
        VX_REPORT_ERROR("Unhandled cAudioSendPoint ParentType");
        const bool preamp = mCurrentSocket != nullptr && mCurrentSocket->HasPreamp();
        ShowPreamp(preamp);
        emit SourceShown({ false, preamp }, true);
        LinkSceneSafe(0);
        Validate();
        return;
    }
    }
    const bool preamp = mCurrentSocket != nullptr && mCurrentSocket->HasPreamp();
    ShowPreamp(preamp);
    emit SourceShown({ parent != PARENT_NONE, preamp }, false);
    LinkSceneSafe(0);
    // Selecting the row already ran Validate, but with the field not yet on its final value; this
    // call settles the keys.
    Validate();
}

// Covers the controls that LinkPreamp and LinkSceneSafe bind. The trim meter is left to the page,
// which learns of the source through SourceShown.
void cExtInputSourceSelection::ShowPreamp(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*> { mWidgets.m48V, mWidgets.mGain, mWidgets.mPad,
                                                              mWidgets.mSceneSafe })
        audiopage::ContainerOf(control)->setVisible(shown);
}

// Does nothing for a socket without a preamp. The pad parameter is linked twice, to the switch and
// to the exponent switcher, so that a pad change also corrects the gain reading.
void cExtInputSourceSelection::LinkPreamp(UBYTE unlink)
{
    if (mCurrentSocket == nullptr || !mCurrentSocket->HasPreamp())
        return;
    const char* preamp = mCurrentSocket->GetPreampObjectName();
    m48VDriver->Link(preamp, kPreamp48V, unlink, 1);
    mPadDriver->Link(preamp, kPreampPad, unlink, 1);
    if (mPadExponentSwitcher != nullptr)
        mPadExponentSwitcher->Link(preamp, kPreampPad, unlink);
    mGainDriver->Link(preamp, kPreampGain, unlink);
}

void cExtInputSourceSelection::LinkSceneSafe(UBYTE unlink)
{
    if (mCurrentSocket == nullptr || !mCurrentSocket->HasPreamp())
        return;
    // One manager object holds the scene safe state of the sockets, so it is the parameter, not
    // the object name, that picks the socket.
    mSceneSafeDriver->Link(audiopage::kSceneSafeManager, cParameterMethod(mCurrentSocket->GetSceneSafeParam()), unlink,
                           1);
}
