/*
 * Shows and edits the start of the selected channel's signal path: its input source, the preamp of
 * the socket feeding it, trim and polarity, and an input's high-pass filter. Most controls are
 * linked once to the channel selector; the source, the scene safe switch and the preamp option are
 * re-read or relinked when the channel changes. A source pick stays on the page, as a list row
 * plus mSelectedData, until ApplyPressed turns it into send points; CalculateCurrentSourceSettings
 * does the reverse, and comparing the two enables Apply and Cancel. mUpdating holds that
 * comparison back while row and number change together. With the preamp option on, an event filter
 * puts a confirmation popup in front of the preamp controls.
 */
#include "touchscreen/forms/processing/preampform.h"

#include "console/channels/channel.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "model/scenes/scenesafeparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/records/preampoptionparameters.h"
#include "touchscreen/forms/processing/globalpreampoptions.h"
#include "touchscreen/forms/processing/processingpagehelpers.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccexponentswitcher.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "net/core/switchobject.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_preampform.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMouseEvent>

namespace {

// Goes in front of several driver names through PrefixedName, which puts it in place of %1.
constexpr char kPagePrefix[] = "Preamp Form";
constexpr auto& kPreampOptionManager = sPreAmpOptionManagerParameters::kObjectName;
constexpr const char* kSceneSafeManager = sSceneSafeManagerParameters::kSceneSafeManagerName;
using processingpage::kHPFFrequency;
using processingpage::kHPFIn;
constexpr cParameterMethod kHPFSel = sChannelSelectorParameters::kHPFSelectSwitch;
using processingpage::kHPFType;
constexpr cParameterMethod kPreampGain = sChannelSelectorParameters::kPreAmpGain;
constexpr cParameterMethod kTrim = sChannelSelectorParameters::kTrim;
constexpr cParameterMethod k48V = sChannelSelectorParameters::kPhantomPower;
constexpr cParameterMethod kPad = sChannelSelectorParameters::kPad;
constexpr cParameterMethod kPolarity = sChannelSelectorParameters::kPolarity;
constexpr cParameterMethod kPreampSel = sChannelSelectorParameters::kAnalogueGainSelect;
constexpr cParameterMethod kTrimSel = sChannelSelectorParameters::kTrimSelect;
constexpr int kPanelShown = 8;
constexpr int kPanelHidden = 3;
constexpr UBYTE kTitleBand = 32;
constexpr int kNoIcon = -1;
constexpr int kInputKind = SLOT_INPUT;
constexpr int kMixKind = SLOT_MIX;

// Send point types the source selection uses.
enum eSourcePointType : int
{
    // These numbers are cast straight to eAudioSourceType in SendPoint and compared with
    // GetSourceType, so they must stay equal to the values of that enumeration.
    POINT_MONO_GROUP = 8,
    POINT_STEREO_GROUP = 9,
    POINT_MONO_AUX = 10,
    POINT_STEREO_AUX = 11,
    POINT_MAIN = 12,
    POINT_MONO_MATRIX = 13,
    POINT_STEREO_MATRIX = 14,
    POINT_SIGNAL_GENERATOR = 15,
    POINT_FX_UNIT_OUTPUT = 24,
};
constexpr int kSignalGeneratorNumber = 9;
// Main send points 0 and 1 are the two sides of the stereo main; number 2 is the mono main, which
// has a row of its own in the mono list.
constexpr int kMonoMainNumber = 2;

// The rows of the two category lists.
enum eCategory : UBYTE
{
    // The values are row positions in both source lists, so they must keep the order in which
    // CreateSourceLists adds the fixed texts.
    CATEGORY_UNASSIGNED = 0,
    CATEGORY_INPUT_SOCKETS = 1,
    CATEGORY_IO_PORT = 2,
    CATEGORY_RACK_FX = 3,
    CATEGORY_USB = 4,
    CATEGORY_SIGNAL_GENERATOR = 5,
    // Bus rows start here, and from here on the same row means different things in the two lists:
    // row 8 is the mono aux row for a mono channel and the main LR row for a stereo one.
    CATEGORY_FIRST_BUS = 6,
};

QString Tr(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QString PrefixedName(const char* format)
{
    return QString::fromLatin1(format).arg(QLatin1String(kPagePrefix));
}

void SetupSwitch(cSwitchWidget* button, eSwitchStyle style)
{
    button->SetStyle(style);
}

void LabelSwitch(cSwitchWidget* button, const QString& label)
{
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

void SetupValue(cValueWidget* field, int boxType)
{
    field->Setup(&FC_SWIS_BLKCN_12_255_255_255, boxType);
}

} // namespace

cPreampForm::cPreampForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cPreampForm)
{
    SetHelpLinks(QStringLiteral("ExtIn"));
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    // Kept for the life of the page because the generator's send point is recognised later by
    // comparing pointers. If there is no manager it stays null, and applying the generator row
    // then changes nothing.
    if (cAudioSendRecievePointManager* points = holder->GetAudioSendRecievePointManager())
        mSigGenSendPoint = points->GetSendPoint(eAudioSourceType(POINT_SIGNAL_GENERATOR), kSignalGeneratorNumber);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cPreampForm"));
    mUi->setupUi(this);
    CreateControls();
    CreateOptionsMenu();
    LinkToChannelSelector();
    if (cUIUserProfileManager* users = holder->GetUIUserProfileManager()) {
        // PermissionChanged reacts to the control setup permission alone, so the loop below has
        // one effect, setting the state of the OPTIONS menu. As no channel is chosen yet, the menu
        // stays disabled until ChangeChannel runs.
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cPreampForm::PermissionChanged);
        for (int permission = 0; permission < 40; ++permission)
            PermissionChanged(users->CurrentUserHasPermission(eUserPermissions(permission)),
                              eUserPermissions(permission));
    }
    // The source signals are connected after the lists have been filled and their first rows
    // chosen, so that building the page does not run the selection slots.
    connect(mUi->mSourceSelectMono, &cListSelectionWidget::CurrentIndexChanged, this, &cPreampForm::SocketSelectChanged);
    connect(mUi->mSourceSelectStereo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cPreampForm::SocketSelectChanged);
    connect(mSocketDriver, &cUserControlDataRepresenter::TextChanged, this, &cPreampForm::SocketViewChanged);
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cPreampForm::ChangeChannel);
    // Comes last because it uses the lists, drivers, blockers and menu made above. If no usable
    // channel is selected it returns at once and the page waits for the signal.
    ChangeChannel(holder->GetSelectedChannel());
}

cPreampForm::~cPreampForm()
{
    // Children going with the page must not reach its slots once this part is gone.
    for (cPopupMessage* popup : findChildren<cPopupMessage*>())
        popup->disconnect(this);
    for (QObject* sender : std::initializer_list<QObject*> { mUi->mSourceSelectMono, mUi->mSourceSelectStereo,
                                                             mSocketDriver })
        sender->disconnect(this);
    // The name manager holds this page as a listener, so the registration has to end before the
    // page does. An empty key means that none was made.
    if (!mNameKey.IsEmpty()) {
        if (cUINameColourManager* names = cKivUIManagerHolder::Instance()->GetUINameColourManager())
            names->RemoveNameChangeListener(this, mNameKey);
    }
    {
        // This driver is created under the registry lock and is deleted under it as well, by hand.
        cRegistryLocker locker;
        delete mPreampOptionDriver;
        mPreampOptionDriver = nullptr;
    }
    delete mUi;
    mUi = nullptr;
}

void cPreampForm::CreateControls()
{
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    Ui_cPreampForm& ui = *mUi;

    for (cStyledPanel* panel : { ui.mSourceSelectPanel, ui.mHPFPanel, ui.mTrimPanel, ui.mPreampOptionPanel })
        panel->SetStyle(kPanelShown, true);
    ui.mSourceSelectPanel->SetTitle(Tr("Source Select", "Processing control"), kTitleBand, Qt::Horizontal,
                                    Qt::AlignHCenter);
    ui.mHPFPanel->SetTitle(Tr("HPF", nullptr), kTitleBand, Qt::Horizontal, Qt::AlignHCenter);
    ui.mTrimPanel->SetTitle(Tr("Trim", "Processing control"), kTitleBand, Qt::Horizontal, Qt::AlignHCenter);
    ui.mPreampOptionPanel->SetTitle(tr("Preamp Option"), kTitleBand, Qt::Horizontal, Qt::AlignHCenter);

    // Source selection.
    CreateSourceLists();
    SetupSwitch(ui.mApplyButton, GREEN_KEY_STYLE);
    LabelSwitch(ui.mApplyButton, Tr("Apply", "Button label"));
    SetupSwitch(ui.mCancelButton, RED_KEY_STYLE);
    LabelSwitch(ui.mCancelButton, Tr("Cancel", "Button label"));
    // Nothing has been picked yet; RefreshApplyState enables Cancel together with Apply once the
    // pick differs from the channel's source.
    ui.mCancelButton->setEnabled(false);
    for (cTextDisplay* text : { ui.mSocketLabel, ui.mSocketDescription, ui.mChannelName })
        text->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    ui.mSocketField->setFixedSize(80, 40);
    SetupValue(ui.mSocketField, 0);
    mSocketDriver = new cUserControlDataRepresenter(ui.mSocketField, "Preamp Socket Driver",
                                                    cKivUIUtility::GetMonoNumberList(), external,
                                                    eControlRepresentation::DELTA, false);
    if (mSocketDriver->GetValueInterpreter() != nullptr)
        ui.mSocketField->ConnectValueInterpreter(mSocketDriver->GetValueInterpreter());
    // A first list for looking sockets up; ShowCategory replaces it when a row with another set of
    // sockets is shown.
    if (cSocketManager* sockets = cKivUIManagerHolder::Instance()->GetSocketManager())
        mSocketList = sockets->mInputSockets;
    connect(ui.mApplyButton, &cSwitchWidget::Released, this, &cPreampForm::ApplyPressed);
    connect(ui.mCancelButton, &cSwitchWidget::Released, this, &cPreampForm::CancelPressed);

    // HPF.
    SetupSwitch(ui.mHPFInSwitch, GREEN_BUTTON_STYLE);
    ui.mHPFInSwitch->SetDisplayNextState(true);
    processingpage::Caption(ui.mHPFInSwitch, Tr("IN", "Processing control"), QSize(60, 35));
    mHPFInDriver = new cSwitchControlDriverWrapper(ui.mHPFInSwitch, "Preamp HPF In Switch");
    SetupSwitch(ui.mHPFSelSwitch, GREEN_ROUND_BUTTON_STYLE);
    ui.mHPFSelSwitch->SetMomentary(true);
    processingpage::Caption(ui.mHPFSelSwitch, Tr("SEL", "Processing control"), QSize(60, 35));
    mHPFSelDriver = new cSwitchControlDriverWrapper(ui.mHPFSelSwitch, "Preamp HPF Sel Switch");
    // The name is held in a local so that the pointer handed over twice below stays valid for the
    // call.
    const QByteArray graphName = PrefixedName("%1 Preamp HPF Graph").toLatin1();
    ui.mHPFGraph->Setup(graphName.constData(), kPEQModePreamp, graphName.constData());
    ui.mHPFGraph->SetFillSeparateCurves(true);
    SetupValue(ui.mHPFValue, 1);
    processingpage::Caption(ui.mHPFValue, Tr("Freq", "Processing control"), QSize(80, 40));
    mHPFFrequencyDriver = new cUserControlDriverWrapper({ CC_DISPLAY_LOG_FREQUENCY, 0, false }, ui.mHPFValue,
                                                        PrefixedName("%1 Preamp Freq Textfield").toLatin1().constData(),
                                                        10699, 41314, 0, external, eControlRepresentation::LINEAR);
    if (mHPFFrequencyDriver->GetValueInterpreter() != nullptr)
        ui.mHPFValue->ConnectValueInterpreter(mHPFFrequencyDriver->GetValueInterpreter());
    ui.mHPFTypeCombo->CreatePopup(this);
    if (ui.mHPFTypeCombo->GetPopup() != nullptr)
        ui.mHPFTypeCombo->GetPopup()->SetHelpLinks(QStringLiteral("HPFTypeSelect"));
    if (ui.mHPFTypeCombo->GetDescriptionDisplay() != nullptr)
        ui.mHPFTypeCombo->GetDescriptionDisplay()->SetFontAndColour(&FC_SWIS_BLKCN_10_255_255_255);
    // The order fixes the row of each slope, and the list driver made below works on those rows,
    // so reordering the texts would give a row another filter type.
    static const char* const kHPFTypes[] = { QT_TRANSLATE_NOOP("cPreampForm", "12 dB Butterworth"),
                                             QT_TRANSLATE_NOOP("cPreampForm", "18 dB Butterworth"),
                                             QT_TRANSLATE_NOOP("cPreampForm", "24 dB Butterworth"),
                                             QT_TRANSLATE_NOOP("cPreampForm", "18 dB Bessel") };
    for (const char* type : kHPFTypes)
        ui.mHPFTypeCombo->AddTextItem(tr(type, "HPF Type"), false);
    ui.mHPFTypeCombo->SetSelectedIndex(0);
    processingpage::Caption(ui.mHPFTypeCombo, Tr("Slope", "Processing control"), QSize(117, 40));
    mHPFTypeDriver =
        new cListboxControlDriverWrapper(ui.mHPFTypeCombo->GetListbox(), "Preamp HPF Type Select", external, 0);
    connect(ui.mHPFGraph, &cParametricWidget::HPFBandSelected, this, &cPreampForm::HPFGraphBandSelected);

    // Trim.
    ui.mTrimMeter->Setup("Preamp Trim Meter", -12288, 0, 32767, -768);
    ui.mTrimMeter->SetHideScaleLabels(true);
    SetupSwitch(ui.mPolaritySwitch, YELLOW_BUTTON_STYLE);
    processingpage::Caption(ui.mPolaritySwitch, Tr("Polarity", "Processing control"), QSize(60, 35));
    mPolarityDriver = new cSwitchControlDriverWrapper(ui.mPolaritySwitch,
                                                      PrefixedName("%1 Preamp Polarity Switch").toLatin1().constData());
    SetupValue(ui.mTrimValue, 1);
    processingpage::Caption(ui.mTrimValue, Tr("Trim", "Processing control"), QSize(80, 40));
    mTrimDriver = new cUserControlDriverWrapper({ CC_DISPLAY_DB_MINUS_INF_CLEAN_ZERO, 1, false }, ui.mTrimValue,
                                                PrefixedName("%1 Preamp Trim Textfield").toLatin1().constData(), 0x6800,
                                                0x9800, 0, external, eControlRepresentation::LINEAR);
    if (mTrimDriver->GetValueInterpreter() != nullptr)
        ui.mTrimValue->ConnectValueInterpreter(mTrimDriver->GetValueInterpreter());
    SetupSwitch(ui.mTrimSelSwitch, GREEN_ROUND_BUTTON_STYLE);
    ui.mTrimSelSwitch->SetMomentary(true);
    processingpage::Caption(ui.mTrimSelSwitch, Tr("SEL", "Processing control"), QSize(60, 35));
    mTrimSelDriver = new cSwitchControlDriverWrapper(ui.mTrimSelSwitch, "Preamp Polarity Sel Switch");

    // Socket preamp.
    SetupSwitch(ui.mSceneSafeSwitch, BLUE_BUTTON_STYLE);
    LabelSwitch(ui.mSceneSafeSwitch, Tr("Safe", "Processing control"));
    processingpage::Caption(ui.mSceneSafeSwitch, Tr("Scene Recall", "Button label"), QSize(60, 35));
    mSceneSafeDriver = new cSwitchControlDriverWrapper(ui.mSceneSafeSwitch, "Preamp Scene Safe Switch");
    SetupSwitch(ui.m48VSwitch, RED_BUTTON_STYLE);
    // Holding the key guards 48V against a stray touch. PreampOptionChanged takes this off while a
    // popup asks instead, and puts it back afterwards.
    ui.m48VSwitch->SetPressAndHold(true);
    processingpage::Caption(ui.m48VSwitch, Tr("48V (Hold)", "Processing control"), QSize(60, 35));
    m48VDriver = new cSwitchControlDriverWrapper(ui.m48VSwitch, PrefixedName("%1 Preamp 48V Switch").toLatin1().constData());
    SetupValue(ui.mGainValue, 1);
    processingpage::Caption(ui.mGainValue, Tr("Gain", "Processing control"), QSize(80, 40));
    mGainDriver = new cUserControlDriverWrapper({ CC_DISPLAY_DB_WITH_OFFSET, 0, false }, ui.mGainValue,
                                                PrefixedName("%1 Preamp Gain Textfield").toLatin1().constData(), 0x8500,
                                                0xBC00, 0, external, eControlRepresentation::LINEAR);
    if (mGainDriver->GetValueInterpreter() != nullptr) {
        ui.mGainValue->ConnectValueInterpreter(mGainDriver->GetValueInterpreter());
        cRegistryLocker locker;
        // Made only when the gain field has an interpreter to act on; otherwise the pointer stays
        // null, which LinkToChannelSelector checks. It is linked to the pad parameter, so the pad
        // affects how the gain is interpreted.
        mPadExponentSwitcher =
            new cVXCCExponentSwitcher(PrefixedName("%1 Preamp Pad Exponent Switcher").toLatin1().constData(),
                                      mGainDriver->GetValueInterpreter(), 0.0, -5120.0, this);
    }
    SetupSwitch(ui.mPreampSelSwitch, GREEN_ROUND_BUTTON_STYLE);
    ui.mPreampSelSwitch->SetMomentary(true);
    processingpage::Caption(ui.mPreampSelSwitch, Tr("SEL", "Processing control"), QSize(60, 35));
    mPreampSelDriver = new cSwitchControlDriverWrapper(ui.mPreampSelSwitch, "Preamp Sel Switch");
    SetupSwitch(ui.mPadSwitch, GREEN_BUTTON_STYLE);
    processingpage::Caption(ui.mPadSwitch, Tr("PAD", "Processing control"), QSize(60, 35));
    mPadDriver = new cSwitchControlDriverWrapper(ui.mPadSwitch, "Preamp Pad Switch");

    // Preamp option of the channel.
    SetupSwitch(ui.mPreampOnSurfaceButton, GREEN_LATCH_KEY_STYLE);
    LabelSwitch(ui.mPreampOnSurfaceButton, tr("Preamp On Surface"));
    // This button and the Trim On Surface button are linked to the same parameter; this one alone
    // is set to display the next state.
    ui.mPreampOnSurfaceButton->SetDisplayNextState(true);
    mPreampOnSurfaceDriver = new cSwitchControlDriverWrapper(ui.mPreampOnSurfaceButton, "Preamp Preamp On Surface Switch");
    SetupSwitch(ui.mTrimOnSurfaceButton, GREEN_LATCH_KEY_STYLE);
    LabelSwitch(ui.mTrimOnSurfaceButton, tr("Trim On Surface"));
    mTrimOnSurfaceDriver = new cSwitchControlDriverWrapper(ui.mTrimOnSurfaceButton, "Preamp Trim On Surface Switch");

    // Permission blockers.
    mSourceBlocker = new cPermissionBlockingWidget(ui.mSourceSelectPanel, this, PERMISSION_INPUT_PATCHBAY);
    // This blocker and the preamp one are kept in members because their checking is switched off
    // while their panel is hidden. The preamp one also changes its permission with the channel
    // type.
    mHPFBlocker = new cPermissionBlockingWidget(ui.mHPFPanel, this, PERMISSION_EQ);
    mPreampBlocker = new cPermissionBlockingWidget(ui.mPreampPanel, this, PERMISSION_PREAMP);
    new cPermissionBlockingWidget(ui.mPreampOnSurfaceButton, this, PERMISSION_CONTROL_SETUP);
    new cPermissionBlockingWidget(ui.mTrimOnSurfaceButton, this, PERMISSION_CONTROL_SETUP);

    {
        cRegistryLocker locker;
        mPreampOptionDriver = new cSwitchWidgetDriver("Preamp Option Driver", nullptr, nullptr);
    }
    // Queued, so the filters are installed or removed later from the event loop and not inside the
    // call that emits the signal.
    connect(mPreampOptionDriver, &cSwitchWidgetDriver::Pressed, this, &cPreampForm::PreampOptionChanged,
            Qt::QueuedConnection);
}

// Fills the mono and the stereo list. Both begin with the same six rows, 0 to 5, and go on with
// the buses a channel of that width can take: rows 6 to 13 for mono, 6 to 9 for stereo.
// ShowCategory, ApplyPressed, GetNameKey and CalculateCurrentSourceSettings all rely on these
// positions, so a new or moved row has to be followed in each of them.
void cPreampForm::CreateSourceLists()
{
    Ui_cPreampForm& ui = *mUi;
    const char* fixed[] = { QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),
                            QT_TRANSLATE_NOOP("cUICommonTr", "Input Sockets"),
                            QT_TRANSLATE_NOOP("cUICommonTr", "I/O Port In"),
                            QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX"),
                            QT_TRANSLATE_NOOP("cUICommonTr", "USB"),
                            QT_TRANSLATE_NOOP("cUICommonTr", "SigGen") };
    // A mono channel can also take one side of a stereo bus, which is why the stereo types are in
    // this list too. ApplyPressed has a table of send point types in the same order.
    const eChannelStripType monoBuses[] = { STRIP_MONO_GROUP, STRIP_STEREO_GROUP,  STRIP_MONO_AUX,    STRIP_STEREO_AUX,
                                            STRIP_MAIN_LR,    STRIP_MAIN_MC,       STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX };
    const eChannelStripType stereoBuses[] = { STRIP_STEREO_GROUP, STRIP_STEREO_AUX, STRIP_MAIN_LR, STRIP_STEREO_MATRIX };
    for (cListSelectionWidget* list : { ui.mSourceSelectMono, ui.mSourceSelectStereo }) {
        list->CreatePopup(this);
        if (list->GetPopup() != nullptr)
            list->GetPopup()->SetHelpLinks(QStringLiteral("SocketTypeSelect"));
        for (const char* text : fixed)
            list->AddTextItem(Tr(text, "Audio source/destination"), true);
    }
    for (eChannelStripType type : monoBuses)
        ui.mSourceSelectMono->AddTextItem(cKivUIUtility::GetChannelTypeName(type, true, true), true);
    for (eChannelStripType type : stereoBuses)
        ui.mSourceSelectStereo->AddTextItem(cKivUIUtility::GetChannelTypeName(type, true, true), true);
    ui.mSourceSelectMono->SetSelectedIndex(0);
    ui.mSourceSelectStereo->SetSelectedIndex(0);
    // One list is shown at a time; with no channel yet GetVisibleSourceList answers with the mono
    // one.
    ui.mSourceSelectStereo->hide();
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    mMonoSourceDriver =
        new cListboxControlDriverWrapper(ui.mSourceSelectMono->GetListbox(), "Preamp Mono Source Select", external, 0);
    mStereoSourceDriver = new cListboxControlDriverWrapper(ui.mSourceSelectStereo->GetListbox(),
                                                           "Preamp Stereo Source Select", external, 0);
}

void cPreampForm::CreateOptionsMenu()
{
    mOptionsMenu = new cSouthToolbarContextMenu(210, 200, this);
    SetSouthToolbarContextMenu(mOptionsMenu);
    mOptionsMenu->SetTitle(tr("Global Input Channels\nPreamp Option"));
    mOptionsMenu->SetHelpLinks(QStringLiteral("InputPreAmpOptions"));
    SetContextMenuCaption(Tr("OPTIONS", "Context menu label"));
    mGlobalOptions = new cGlobalPreAmpOptions(mOptionsMenu->GetContentPanel());
    AddSubForm(mGlobalOptions);
    mGlobalOptions->setGeometry(0, 0, 210, 200);
    mGlobalOptions->show();
}

void cPreampForm::LinkToChannelSelector()
{
    // The pointer taken in the next statement points into this array, so the array must live until
    // the last Link call of the method.
    const QByteArray selectorName = processingpage::ChannelSelectorName();
    const char* selector = selectorName.constData();
    mGainDriver->Link(selector, cParameterMethod(kPreampGain), 0);
    mPadDriver->Link(selector, cParameterMethod(kPad), 0, 1);
    if (mPadExponentSwitcher != nullptr)
        mPadExponentSwitcher->Link(selector, cParameterMethod(kPad), 0);
    m48VDriver->Link(selector, cParameterMethod(k48V), 0, 1);
    mPreampSelDriver->Link(selector, cParameterMethod(kPreampSel), 0, 1);
    mTrimDriver->Link(selector, cParameterMethod(kTrim), 0);
    mPolarityDriver->Link(selector, cParameterMethod(kPolarity), 0, 1);
    mTrimSelDriver->Link(selector, cParameterMethod(kTrimSel), 0, 1);
    mHPFInDriver->Link(selector, cParameterMethod(kHPFIn), 0, 1);
    // The SEL key of the HPF gets no initial value.
    mHPFSelDriver->Link(selector, cParameterMethod(kHPFSel), 0, 0);
    mHPFFrequencyDriver->Link(selector, cParameterMethod(kHPFFrequency), 0);
    mHPFTypeDriver->Link(selector, cParameterMethod(kHPFType), 0);
    // The graph's handle is dragged: its frequency goes back to the filter, as on the PEQ page.
    if (cHPFWidgetDriver* graph = mUi->mHPFGraph->HPFDriver()) {
        // The graph may have no high-pass driver, in which case there is nothing to link.
        graph->LinkFromSelector(selector, true);
    }
}

// A captioned control sits inside a labelled component, and hiding the control alone would leave
// its caption standing. A control whose parent is no such component is returned as it is.
QWidget* cPreampForm::ContainerOf(QWidget* control) const
{
    auto* container = qobject_cast<cLabeledComponent*>(control->parentWidget());
    return container != nullptr ? static_cast<QWidget*>(container) : control;
}

cListSelectionWidget* cPreampForm::GetVisibleSourceList() const
{
    const bool stereo = mChannel != nullptr && mChannel->IsStereo();
    return stereo ? mUi->mSourceSelectStereo : mUi->mSourceSelectMono;
}

// Turns the row of the list on show into a category. No selection (a negative row) or a row above
// 254 gives kNoCategory, so the narrowing to a byte cannot turn such a row into a real category.
UBYTE cPreampForm::VisibleCategory() const
{
    const int row = GetVisibleSourceList()->GetSelectedIndex();
    return row < 0 || row > 254 ? kNoCategory : UBYTE(row);
}

// Moves the page to another channel. A null channel, or one that is neither input nor mix, is
// ignored and the page keeps the channel it has. What depends on the old channel is released
// before mChannel is replaced, and the new channel is read after.
void cPreampForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || (channel->GetSlotType() != kInputKind && channel->GetSlotType() != kMixKind))
        return;
    // Must run while mChannel is still the old channel, because the parameter to unlink is worked
    // out from that channel's slot.
    LinkPreampOption(1);
    SetHPFControlsShown(channel->GetSlotType() == kInputKind);
    // Without this the page would go on receiving source updates from channels it has left.
    if (mChannel != nullptr)
        disconnect(mChannel, &cChannel::ChannelStartRecievePointUpdated, this, &cPreampForm::ReceivePointUpdated);
    mUi->mTrimMeter->ResetLevels();
    // Row, number and source change one after the other below. The flag stops the halfway states
    // from being compared, and RefreshApplyState is called once when all of them fit together.
    mUpdating = true;
    mChannel = channel;
    UpdateOptionsMenu();
    const bool stereo = channel->IsStereo();
    mUi->mSourceSelectMono->setVisible(!stereo);
    mUi->mSourceSelectStereo->setVisible(stereo);
    mUi->mTrimMeter->SetStereo(stereo);
    mUi->mTrimMeter->LinkToMeterPoint(channel->GetPostDigitalAttenMeterPoint(), 0, false);
    connect(channel, &cChannel::ChannelStartRecievePointUpdated, this, &cPreampForm::ReceivePointUpdated);
    // An external control still connected to the socket field would otherwise carry on into the
    // new channel's selection.
    mUi->mSocketField->PublicRequestDisconnection();
    RefreshSource();
    mUpdating = false;
    RefreshApplyState();
    UpdatePreampPermission();
    // Needs the permission set just above, since it asks the blocker whether input is blocked now.
    DisconnectBlockedGain();
    // For a mix there is no option to link, and this call then takes off the event filters that an
    // input may have left on.
    LinkPreampOption(0);
    // A Yes given for one channel's preamp must not count for the next channel.
    mPreampSelAllowed = false;
    mGainConfirmed = false;
}

void cPreampForm::ReceivePointUpdated(cChannel* channel)
{
    // The comparison drops an update that concerns a channel other than the one shown.
    if (channel == mChannel)
        RefreshFromModel();
}

void cPreampForm::CancelPressed()
{
    // The pick has not been sent anywhere before Apply, so reading the channel again is enough to
    // discard it.
    RefreshFromModel();
}

void cPreampForm::RefreshFromModel()
{
    mUi->mSocketField->PublicRequestDisconnection();
    // Calls can nest, so the earlier state is remembered: an inner call leaves both the flag and
    // the final comparison to the outermost one.
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    RefreshSource();
    if (!wasUpdating) {
        mUpdating = false;
        RefreshApplyState();
    }
}

// Gives the socket whose send point feeds the channel. The answer is null for a null channel,
// which covers a missing stereo partner, for a channel without a source, and for a source that
// belongs to a bus, an FX unit or anything else that is not a socket.
cSocket* cPreampForm::FeedingSocket(const cChannel* channel) const
{
    if (channel == nullptr)
        return nullptr;
    cAudioSendPoint* source = channel->GetInputSource();
    if (source == nullptr || source->GetParentType() != PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(source->GetParent());
}

// Reads the channel's source and brings the row, the number, the preamp panel and the scene safe
// link into line with it. The caller is expected to have set mUpdating, as the row and the number
// are set in separate steps.
void cPreampForm::RefreshSource()
{
    if (mChannel == nullptr)
        return;
    // Runs before the socket members are overwritten: they still name the sockets the switch is
    // linked to, and those are the ones to unlink.
    LinkSceneSafe(1);
    mLeftSocket = FeedingSocket(mChannel);
    mRightSocket = FeedingSocket(mChannel->GetStereoPartner());
    mInputSource = mChannel->GetInputSource();
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    // A source that no row can stand for leaves the list and the field as they were.
    if (!settings.IsNone()) {
        // The row and the field show the channel's source: one post of the field's list with the
        // channel's own number (the row's first number posted on the way would come back later).
        mChoosingSourceRow = true;
        GetVisibleSourceList()->SetSelectedIndex(settings.mCategory);
        mChoosingSourceRow = false;
        // The index is negative when a socket is not found in its list; the field then shows entry
        // 0, while the comparison still uses the negative index and so counts the pick as changed.
        ShowCategory(settings.mCategory, UWORD(settings.mIndex < 0 ? 0 : settings.mIndex));
    }
    // The left socket decides for both sides: with a stereo channel the panel follows the left one
    // even if the right one differs.
    const bool preamp = mLeftSocket != nullptr && mLeftSocket->HasPreamp();
    SetPreampControlsShown(preamp);
    if (preamp)
        mUi->mPreampPanel->SetTitle(tr("Socket Preamp"), kTitleBand, Qt::Horizontal, Qt::AlignHCenter);
    // The option is stored per input channel, so a mix fed by a preamp socket gets the preamp
    // controls but not these buttons.
    SetPreampOptionShown(preamp && mChannel->GetSlotType() == kInputKind);
    LinkSceneSafe(0);
}

void cPreampForm::SetPanelStyle(QWidget* panel, bool shown)
{
    static_cast<cStyledPanel*>(panel)->SetStyle(shown ? kPanelShown : kPanelHidden, true);
}

void cPreampForm::SetPreampControlsShown(bool shown)
{
    SetPanelStyle(mUi->mPreampPanel, shown);
    for (QWidget* control : std::initializer_list<QWidget*> { mUi->m48VSwitch, mUi->mGainValue, mUi->mPadSwitch,
                                                              mUi->mPreampSelSwitch, mUi->mSceneSafeSwitch })
        ContainerOf(control)->setVisible(shown);
    // A hidden panel has nothing to block, so the check runs only while the controls are visible.
    mPreampBlocker->SetPermissionCheckEnabled(shown);
}

void cPreampForm::SetHPFControlsShown(bool shown)
{
    SetPanelStyle(mUi->mHPFPanel, shown);
    mUi->mHPFGraph->setVisible(shown);
    for (QWidget* control : std::initializer_list<QWidget*> { mUi->mHPFInSwitch, mUi->mHPFSelSwitch, mUi->mHPFValue,
                                                              mUi->mHPFTypeCombo })
        ContainerOf(control)->setVisible(shown);
    mHPFBlocker->SetPermissionCheckEnabled(shown);
}

void cPreampForm::SetPreampOptionShown(bool shown)
{
    SetPanelStyle(mUi->mPreampOptionPanel, shown);
    mUi->mPreampOnSurfaceButton->setVisible(shown);
    mUi->mTrimOnSurfaceButton->setVisible(shown);
}

void cPreampForm::UpdateOptionsMenu()
{
    cUIUserProfileManager* users = cKivUIManagerHolder::Instance()->GetUIUserProfileManager();
    // With no user manager present nobody can be refused, so the menu counts as allowed. The slot
    // test still applies, because the options in the menu concern input channels.
    const bool allowed = users == nullptr || users->CurrentUserHasPermission(PERMISSION_CONTROL_SETUP);
    mOptionsMenu->setEnabled(mChannel != nullptr && mChannel->GetSlotType() == kInputKind && allowed);
}

// The passed value is ignored: UpdateOptionsMenu asks the user manager again and combines the
// answer with the channel type.
void cPreampForm::PermissionChanged(bool, eUserPermissions permission)
{
    if (permission == PERMISSION_CONTROL_SETUP)
        UpdateOptionsMenu();
}

// Chooses which permission guards the socket preamp. Inputs and groups need the preamp permission;
// auxes, mains and matrices need PERMISSION_EXT_IP. A strip of another type leaves the previous
// choice in place.
void cPreampForm::UpdatePreampPermission()
{
    const eChannelStripType type = mChannel != nullptr ? mChannel->GetChannelStripType() : STRIP_NONE;
    if (type == STRIP_INPUT || type == STRIP_MONO_GROUP || type == STRIP_STEREO_GROUP)
        mPreampBlocker->SetPermission(PERMISSION_PREAMP);
    else if (processingpage::IsAuxMainOrMatrix(type))
        mPreampBlocker->SetPermission(PERMISSION_EXT_IP);
}

// Blocking the panel does not by itself end a connection made earlier, so a gain field still held
// by an external control is let go when the user may not change it.
void cPreampForm::DisconnectBlockedGain()
{
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    if (external != nullptr && external->GetConnectedWidget() == mUi->mGainValue && mPreampBlocker->IsBlockingInput())
        external->DisconnectWidget(mUi->mGainValue);
}

void cPreampForm::HPFGraphBandSelected()
{
    // Choosing the band in the graph asks for a connection of the frequency field, so the external
    // control then adjusts the filter that was touched.
    mUi->mHPFValue->PublicRequestConnection();
}

// Links the scene safe switch to the feeding socket, or undoes this when unlink is 1. Both calls
// must see the same mLeftSocket and mRightSocket, which is why RefreshSource unlinks before it
// reads the new ones and links after. Without a preamp on the left socket nothing is linked.
void cPreampForm::LinkSceneSafe(UBYTE unlink)
{
    if (mLeftSocket == nullptr || !mLeftSocket->HasPreamp())
        return;
    mSceneSafeDriver->Link(kSceneSafeManager, cParameterMethod(mLeftSocket->GetSceneSafeParam()), unlink, 1);
    // The driver itself holds the link to the left socket. The right socket of a stereo channel is
    // tied to the same switch object with a further command, so one press covers both.
    if (mRightSocket != nullptr && mRightSocket->HasPreamp() && mSceneSafeDriver->GetNetObject() != nullptr)
        AddParameterLinkingCommand(mSceneSafeDriver->GetNetObject()->GetObjectName(), M_SWITCH_STATE, kSceneSafeManager,
                                   cParameterMethod(mRightSocket->GetSceneSafeParam()), false, unlink, 0);
}

// Links the option of the channel, or undoes it when unlink is 1. The hidden driver watches the
// value for this page, while the two buttons show and change the same parameter.
void cPreampForm::LinkPreampOption(UBYTE unlink)
{
    if (mChannel == nullptr || mChannel->GetSlotType() != kInputKind) {
        // No parameter will report a value for a mix or for no channel, so the page is put into
        // the off state directly.
        PreampOptionChanged(0);
        return;
    }
    const UWORD parameter = MethodOf(cParameterIndex(mChannel->GetSlotIndex())); // the option of the channel
    mPreampOptionDriver->LinkFrom(kPreampOptionManager, cParameterMethod(parameter), unlink, 1);
    mPreampOnSurfaceDriver->Link(kPreampOptionManager, cParameterMethod(parameter), unlink, 1);
    mTrimOnSurfaceDriver->Link(kPreampOptionManager, cParameterMethod(parameter), unlink, 1);
}

void cPreampForm::PreampOptionChanged(UBYTE option)
{
    const bool on = option != 0;
    // Repeated reports of the same state stop here, so filters are installed and removed in pairs.
    if (on == mTrimOnSurfaceGuard)
        return;
    mTrimOnSurfaceGuard = on;
    QWidget* guarded[] = { mUi->m48VSwitch, mUi->mPadSwitch, mUi->mPreampSelSwitch, mUi->mGainValue };
    if (on) {
        // The question in the popup takes the place of holding the key; with both, the user would
        // have to confirm twice.
        mUi->m48VSwitch->SetPressAndHold(false);
        for (QWidget* control : guarded)
            control->installEventFilter(this);
        // A gain field connected before the option came on would bypass the question, so it has to
        // be connected anew.
        mUi->mGainValue->PublicRequestDisconnection();
    } else {
        for (QWidget* control : guarded)
            control->removeEventFilter(this);
        // Once the filter is gone, holding the key is again what protects 48V.
        mUi->m48VSwitch->SetPressAndHold(true);
    }
}

// Stands in front of the four guarded controls while the preamp option is on. Returning true
// swallows the event, so the control does not see it; returning false lets it through. The answer
// to a question comes later, in ActionPopupResult, which either does the change itself or leaves a
// flag that lets a following press pass here.
bool cPreampForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool guarded = watched == mUi->m48VSwitch || watched == mUi->mPadSwitch || watched == mUi->mGainValue ||
                         watched == mUi->mPreampSelSwitch;
    if (!guarded)
        return cFormBase::eventFilter(watched, event);
    // Lets a single event through to a guarded control, whatever its type, and then the guard is
    // back.
    if (mPassNextEvent) {
        mPassNextEvent = false;
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A new press replaces a question that was left unanswered or answered No.
        mPendingControl = nullptr;
        if (watched == mUi->m48VSwitch)
            return Confirm48VOrPad(mUi->m48VSwitch, QStringLiteral("48V"));
        if (watched == mUi->mPadSwitch)
            return Confirm48VOrPad(mUi->mPadSwitch, QStringLiteral("Pad"));
        if (watched == mUi->mGainValue)
            return ConfirmGainChange();
        return ConfirmPreampSel();
    case QEvent::MouseButtonRelease:
        if (watched == mUi->mGainValue) {
            // A release reaches the gain field only after a Yes, and it uses that Yes up, so one
            // confirmation covers one press with its release.
            if (!mGainConfirmed)
                return true;
            mGainConfirmed = false;
        }
        return false;
    default:
        return cFormBase::eventFilter(watched, event);
    }
}

// Swallows the press in either state and asks. With 48V on, the state is not 0 and the popup reads
// "Turn 48V off?"; with it off, "Turn 48V on?". The control is remembered so that
// ActionPopupResult knows which switch to toggle.
bool cPreampForm::Confirm48VOrPad(QWidget* control, const QString& what)
{
    mPendingControl = control;
    const bool on = static_cast<cSwitchWidget*>(control)->GetState() != 0;
    const QString state = on ? tr("off") : tr("on");
    ShowTrimOnSurfaceWarning(what, tr("Turn %1 %2?").arg(what, state));
    return true;
}

bool cPreampForm::ConfirmGainChange()
{
    // No question is asked after a Yes that has not been used, nor while the field is already
    // connected to an external control.
    if (mGainConfirmed || mUi->mGainValue->IsConnectedToExternalControl())
        return false;
    mPendingControl = mUi->mGainValue;
    ShowTrimOnSurfaceWarning(tr("Gain"), tr("Modify Preamp Gain?"));
    return true;
}

bool cPreampForm::ConfirmPreampSel()
{
    // The permission is spent by the press it lets through, so the next one asks again. A double
    // click counts as a press of its own here.
    if (mPreampSelAllowed) {
        mPreampSelAllowed = false;
        return false;
    }
    // The text is the same each time, so this popup is made once and shown again, unlike the
    // warning whose text names the control.
    if (mPreampSelPopup == nullptr)
        mPreampSelPopup = new cPopupMessage(this, tr("Preamp SEL"),
                                            tr("Trim On Surface Active\nEnable Preamp SEL for one press?"),
                                            BUTTONS_YES_NO, kNoIcon, true, true);
    mPreampSelPopup->Display();
    return true;
}

void cPreampForm::ShowTrimOnSurfaceWarning(const QString& what, const QString& question)
{
    if (mConfirmPopup != nullptr)
        mConfirmPopup->deleteLater();
    mConfirmPopup = new cPopupMessage(this, tr("Warning: Preamp %1").arg(what),
                                      tr("Trim on Surface is active.\n%1").arg(question), BUTTONS_YES_NO, processingpage::kWarningIcon,
                                      true, true);
    connect(mConfirmPopup, &QObject::destroyed, this, &cPreampForm::BlockedPopupDestroyed);
    mConfirmPopup->Display();
}

void cPreampForm::BlockedPopupDestroyed()
{
    mConfirmPopup = nullptr;
}

// Carries out a Yes; another answer leaves the controls alone. A 48V or pad switch is toggled
// here, whereas gain and SEL only get a flag, and the user then presses the control again.
void cPreampForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (popup != nullptr && popup == mConfirmPopup) {
        mPassNextEvent = true;
        if (mPendingControl == mUi->mGainValue) {
            // Holds until the release of the gain field, a channel change or leaving the page,
            // whichever comes first.
            mGainConfirmed = true;
        } else if (mPendingControl == mUi->m48VSwitch || mPendingControl == mUi->mPadSwitch) {
            auto* button = static_cast<cSwitchWidget*>(mPendingControl);
            // The filter lets the next event through once; the toggle comes from here.
            mPassNextEvent = false;
            // The original press was swallowed by the filter, so the switch still has its old
            // state: 1 becomes 0 and 0 becomes 1.
            button->SetState(button->GetState() != 0 ? 0 : 1);
        }
        mPendingControl = nullptr;
        popup->deleteLater();
    } else if (popup != nullptr && popup == mPreampSelPopup) {
        mPreampSelAllowed = true;
    }
}

void cPreampForm::DeactivateForm()
{
    // A Yes that was not used must not still be valid when the user comes back to the page later.
    mPreampSelAllowed = false;
    mGainConfirmed = false;
    cFormBase::DeactivateForm();
}

// Source selection ---------------------------------------------------------------------------------

void cPreampForm::SocketSelectChanged(int)
{
    // RefreshSource chooses the row itself and shows it with the channel's own number.
    if (mChoosingSourceRow)
        return;
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    // A row picked by the user starts at its first entry, as a number from the previous row has no
    // meaning in the new one. Nothing is sent to the channel; the pick just becomes different from
    // its source.
    ShowCategory(VisibleCategory(), 0);
    if (!wasUpdating) {
        mUpdating = false;
        RefreshApplyState();
    }
}

// Prepares the number field for a row: which caption it has, which list of numbers it offers and
// whether a bus name is shown next to it, and then puts the field on the given selection. It also
// points mSocketList at the sockets of that row, which ShowSelectedSocket and ApplyPressed index
// later. The result is kept in mSelectedData.
void cPreampForm::ShowCategory(UBYTE category, UWORD selection)
{
    const bool stereo = mChannel != nullptr && mChannel->IsStereo();
    Ui_cPreampForm& ui = *mUi;
    cSocketManager* sockets = cKivUIManagerHolder::Instance()->GetSocketManager();
    const sDataList* numbers = stereo ? cKivUIUtility::GetStereoPairNumberList() : cKivUIUtility::GetMonoNumberList();
    auto showField = [&](const QString& caption, bool busName) {
        ui.mSocketLabel->SetText(caption);
        ui.mSocketLabel->show();
        ui.mSocketField->show();
        ui.mChannelName->setVisible(busName);
    };
    // The field shows the selection at once and the page takes it as chosen: the representer's
    // interpreter still holds the value before until the post comes back.
    mShowingSelection = true;
    auto select = [&](const sDataList* list) { mSelectedData = mSocketDriver->SetDataListAndSelection(list, selection); };
    // The last entry is included in the range, so a last of 1 offers the two entries 0 and 1.
    auto selectUpTo = [&](const sDataList* list, UWORD last) {
        mSelectedData = mSocketDriver->SetDataListRangeAndSelection(list, 0, last, selection);
    };
    switch (category) {
    case CATEGORY_UNASSIGNED:
    case CATEGORY_SIGNAL_GENERATOR:
        ui.mSocketField->PublicRequestDisconnection();
        ui.mSocketLabel->hide();
        ui.mSocketField->hide();
        ui.mChannelName->hide();
        // There is no number to choose, but the selection is still set, so that mSelectedData is
        // comparable with the index 0 these two categories have as a current source.
        select(numbers);
        break;
    case CATEGORY_INPUT_SOCKETS:
        showField(Tr("Socket", "Processing control"), false);
        if (sockets != nullptr)
            mSocketList = sockets->mInputSockets;
        select(stereo ? cKivUIUtility::GetStageBoxInputSocketPairList() : cKivUIUtility::GetStageBoxInputSocketList());
        break;
    case CATEGORY_IO_PORT:
    case CATEGORY_USB: {
        if (sockets != nullptr)
            mSocketList = category == CATEGORY_IO_PORT ? sockets->mIOPortInputSockets : sockets->mUSBInputSockets;
        // A stereo channel takes two sockets: a list too short for that offers no number.
        const int last = int(mSocketList.size()) - (stereo ? 2 : 1);
        // One socket gives a stereo channel 1 - 2 = -1 and the field is hidden. Eight sockets give
        // 6, so that the last pair is 6 and 7, while a mono channel may go up to 7.
        if (last < 0) {
            ui.mSocketField->PublicRequestDisconnection();
            ui.mSocketLabel->hide();
            ui.mSocketField->hide();
            ui.mChannelName->hide();
            break;
        }
        showField(Tr("Socket", "Processing control"), false);
        selectUpTo(numbers, UWORD(last));
        break;
    }
    case CATEGORY_RACK_FX:
        showField(Tr("FX Output", "Processing control"), false);
        select(stereo ? cKivUIUtility::GetFXUnitOutputPairList() : cKivUIUtility::GetFXUnitOutputList());
        break;
    default: {
        showField(Tr("Channel Number", "Processing control"), true);
        const sDataList* halves = cKivUIUtility::GetLeftRightNumberList();
        if (stereo) {
            const eChannelStripType types[] = { STRIP_STEREO_GROUP, STRIP_STEREO_AUX, STRIP_MAIN_LR, STRIP_STEREO_MATRIX };
            // Rows 6 to 9 map to entries 0 to 3 of the table; row 8, for example, gives 2, the
            // main LR strip. Lower rows have their own cases above, so the difference cannot be
            // negative.
            if (category - CATEGORY_FIRST_BUS < 4)
                select(cKivUIUtility::GetChannelNumberList(types[category - CATEGORY_FIRST_BUS]));
            else
                VX_REPORT_ERROR("Unhandled selection");
            break;
        }
        switch (category) {
        case 6:
            select(cKivUIUtility::GetChannelNumberList(STRIP_MONO_GROUP));
            break;
        case 8:
            select(cKivUIUtility::GetChannelNumberList(STRIP_MONO_AUX));
            break;
        case 11:
            select(cKivUIUtility::GetChannelNumberList(STRIP_MAIN_MC));
            break;
        case 12:
            select(cKivUIUtility::GetChannelNumberList(STRIP_MONO_MATRIX));
            break;
        case 10:
            // The stereo main is a single bus, so a mono channel picks from its two sides, entries
            // 0 and 1.
            selectUpTo(halves, 1);
            break;
        case 7:
        case 9:
        case 13:
            // A mono channel picks one side of a stereo bus, two entries per bus: 0 to 19 covers
            // buses 0 to 9, and entry 7 is the second side of bus 3.
            selectUpTo(halves, 19);
            break;
        default:
            VX_REPORT_ERROR("Unhandled selection");
            break;
        }
        break;
    }
    }
    // Cleared before the texts are refreshed, so later changes of the field count as the user's
    // own again.
    mShowingSelection = false;
    ShowSelectedSocket();
}

void cPreampForm::SocketViewChanged(const QString&)
{
    // The page's own selection is taken where it is shown (ShowCategory).
    if (mShowingSelection)
        return;
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    // The field was moved from outside ShowCategory, so here the driver holds the current number
    // and the page takes it over.
    mSelectedData = mSocketDriver->GetSelectedData();
    ShowSelectedSocket();
    if (!wasUpdating) {
        mUpdating = false;
        RefreshApplyState();
    }
}

// Writes the texts beside the field from the visible row and mSelectedData: a socket's location
// name for input and USB sockets, a name for buses, and no description for the other rows. For a
// stereo pair of sockets it describes the first of the two.
void cPreampForm::ShowSelectedSocket()
{
    const UBYTE category = VisibleCategory();
    Ui_cPreampForm& ui = *mUi;
    if (category == CATEGORY_INPUT_SOCKETS || category == CATEGORY_USB) {
        // A number outside the current list leaves the old text standing instead of reading past
        // the end.
        if (mSelectedData < mSocketList.size())
            ui.mSocketDescription->SetText(mSocketList.at(mSelectedData)->GetLocationName());
    } else if (category < CATEGORY_FIRST_BUS) {
        ui.mSocketDescription->SetText(QString());
    } else if (category != kNoCategory) {
        const sChannelStripKey key = GetNameKey();
        cUINameColourManager* names = cKivUIManagerHolder::Instance()->GetUINameColourManager();
        // A row can offer bus numbers that are not configured on this console; these show as
        // unavailable, as does a bus when there is no name manager.
        const bool exists = !key.IsEmpty() && cKivUIUtility::DoesChannelExist(key);
        ui.mChannelName->SetText(exists && names != nullptr ? names->GetName(key) : tr("Unavailable"));
        ui.mSocketDescription->SetText(QString());
    }
}

cAudioSendPoint* cPreampForm::SendPoint(int type, int number) const
{
    cAudioSendRecievePointManager* points = cKivUIManagerHolder::Instance()->GetAudioSendRecievePointManager();
    // The number travels as a byte, so anything outside 0 to 255 is refused; 256 would otherwise
    // wrap round to send point 0.
    if (points == nullptr || number < 0 || number > 255)
        return nullptr;
    return points->GetSendPoint(eAudioSourceType(type), UBYTE(number));
}

cAudioSendPoint* cPreampForm::SocketSendPoint(int position) const
{
    // The position indexes the list of the category on show, so it is checked here; a bad one is
    // reported and gives null, which makes ApplyPressed give up.
    if (position < 0 || position >= mSocketList.size()) {
        VX_REPORT_ERROR("Socket %d is not in the list of %d sockets", position, int(mSocketList.size()));
        return nullptr;
    }
    return mSocketList.at(position)->GetSendPoint();
}

// Turns the visible row and number into one send point, or two for a stereo channel, and hands
// them to the channel. If the left point cannot be found, the channel keeps its source. The page
// is not refreshed here: ReceivePointUpdated reads the source again when the channel reports it.
void cPreampForm::ApplyPressed()
{
    mUi->mSocketField->PublicRequestDisconnection();
    if (mChannel == nullptr)
        return;
    cAudioSendRecievePointManager* points = cKivUIManagerHolder::Instance()->GetAudioSendRecievePointManager();
    const int sel = mSocketDriver->GetSelectedData();
    const bool stereo = mChannel->IsStereo();
    const UBYTE category = VisibleCategory();
    cAudioSendPoint* left = nullptr;
    cAudioSendPoint* right = nullptr;
    // A stereo bus has two neighbouring send points, so bus 3 uses 6 and 7. Masking to seven bits
    // keeps the pair within a byte: the largest is 254 and 255.
    const int pair = (sel & 0x7F) * 2;
    switch (category) {
    case CATEGORY_UNASSIGNED:
        // Unassigned is a source of its own, a special send point, and not a null pointer; null
        // would end the method without changing anything.
        left = right = points != nullptr ? points->GetNoSourcePoint() : nullptr;
        break;
    case CATEGORY_INPUT_SOCKETS:
    case CATEGORY_IO_PORT:
    case CATEGORY_USB:
        left = SocketSendPoint(sel);
        if (stereo)
            right = SocketSendPoint(sel + 1);
        // Both sockets of a pair must exist, so a stereo channel is not left with one side set.
        if (left == nullptr || (stereo && right == nullptr))
            return;
        break;
    case CATEGORY_RACK_FX:
        left = SendPoint(POINT_FX_UNIT_OUTPUT, sel);
        // Worked out for mono channels too, but the final call passes null for the right side
        // unless the channel is stereo.
        right = SendPoint(POINT_FX_UNIT_OUTPUT, sel + 1);
        break;
    case CATEGORY_SIGNAL_GENERATOR:
        // The generator has one output here, so both sides of a stereo channel get the same point.
        left = right = mSigGenSendPoint;
        break;
    default:
        if (stereo) {
            switch (category) {
            case 6:
                left = SendPoint(POINT_STEREO_GROUP, pair);
                right = SendPoint(POINT_STEREO_GROUP, pair + 1);
                break;
            case 7:
                left = SendPoint(POINT_STEREO_AUX, pair);
                right = SendPoint(POINT_STEREO_AUX, pair + 1);
                break;
            case 8:
                // There is one stereo main, so the number in the field plays no part and its two
                // sides are taken directly.
                left = SendPoint(POINT_MAIN, 0);
                right = SendPoint(POINT_MAIN, 1);
                break;
            case 9:
                left = SendPoint(POINT_STEREO_MATRIX, pair);
                right = SendPoint(POINT_STEREO_MATRIX, pair + 1);
                break;
            default:
                VX_REPORT_ERROR("Unhandled selection");
                return;
            }
            break;
        }
        {
            // Indexed by row minus 6, so the order must match the mono rows: row 9 gives index 3,
            // a stereo aux side. The main type appears twice because rows 10 and 11 differ only in
            // the number, a side of the stereo main or the mono main. The number is used as it is,
            // since for stereo buses it already counts sides.
            const int monoTypes[] = { POINT_MONO_GROUP, POINT_STEREO_GROUP, POINT_MONO_AUX,    POINT_STEREO_AUX,
                                      POINT_MAIN,       POINT_MAIN,         POINT_MONO_MATRIX, POINT_STEREO_MATRIX };
            const int index = category - CATEGORY_FIRST_BUS;
            if (index < 0 || index >= 8) {
                VX_REPORT_ERROR("Unhandled selection");
                return;
            }
            left = SendPoint(monoTypes[index], sel);
        }
        break;
    }
    if (left == nullptr)
        return;
    mChannel->SetInputSources(left, stereo ? right : nullptr);
}

// The reverse of ApplyPressed: works out the row and number that stand for the channel's source.
// It uses mInputSource as last read by RefreshSource, so a pick is compared with the source the
// page has seen. An empty result means that no row can show the source.
cPreampForm::sSourceSettings cPreampForm::CalculateCurrentSourceSettings() const
{
    if (mChannel == nullptr || mInputSource == nullptr)
        return {};
    const bool stereo = mChannel->IsStereo();
    switch (mInputSource->GetParentType()) {
    case PARENT_FX_UNIT:
        return { CATEGORY_RACK_FX, SWORD(mInputSource->GetSourceNumber()) };
    case PARENT_SOCKET: {
        auto* socket = dynamic_cast<cSocket*>(mInputSource->GetParent());
        cSocketManager* sockets = cKivUIManagerHolder::Instance()->GetSocketManager();
        if (socket == nullptr || sockets == nullptr)
            return {};
        const int location = int(socket->GetLocation());
        // Locations 0 to 3 share the input socket row; 5 and 6 have rows of their own. The number
        // is the position in the manager's list, the same list ShowCategory offers. Another
        // location gives an empty result.
        if (location >= 0 && location <= 3)
            return { CATEGORY_INPUT_SOCKETS, SWORD(sockets->mInputSockets.indexOf(socket)) };
        if (location == 5)
            return { CATEGORY_IO_PORT, SWORD(sockets->mIOPortInputSockets.indexOf(socket)) };
        if (location == 6)
            return { CATEGORY_USB, SWORD(sockets->mUSBInputSockets.indexOf(socket)) };
        return {};
    }
    // A source without a parent and one from a channel are both told apart by their source type
    // below.
    case PARENT_NONE:
    case PARENT_CHANNEL:
        break;
    default:
        VX_REPORT_ERROR("I don't think we should get this far.");
        return {};
    }
    const int type = int(mInputSource->GetSourceType());
    const SWORD n = SWORD(mInputSource->GetSourceNumber());
    switch (type) {
    case POINT_MONO_GROUP:
    case POINT_MONO_AUX:
    case POINT_MONO_MATRIX:
        // The stereo list has no rows for mono buses, so such a source on a stereo channel cannot
        // be shown.
        if (stereo) {
            VX_REPORT_ERROR("Unhandled selection %d", type);
            return {};
        }
        return { UBYTE(type == POINT_MONO_GROUP ? 6 : type == POINT_MONO_AUX ? 8 : 12), n };
    case POINT_STEREO_GROUP:
        // Send point 7 is the second side of stereo group 3. A stereo channel shows it as row 6
        // with 7 / 2 = 3, the bus; a mono channel shows row 7 with 7, the side.
        return stereo ? sSourceSettings { 6, SWORD(n / 2) } : sSourceSettings { 7, n };
    case POINT_STEREO_AUX:
        return stereo ? sSourceSettings { 7, SWORD(n / 2) } : sSourceSettings { 9, n };
    case POINT_STEREO_MATRIX:
        return stereo ? sSourceSettings { 9, SWORD(n / 2) } : sSourceSettings { 13, n };
    case POINT_MAIN:
        // Tested before the sides of the stereo main, as all three share one source type. A stereo
        // channel has no row for the mono main.
        if (n == kMonoMainNumber) {
            if (stereo) {
                VX_REPORT_ERROR("Invalid Mono Main: %d", int(n));
                return {};
            }
            return { 11, n };
        }
        // Both sides belong to the one stereo main, so a stereo channel has index 0; a mono
        // channel keeps 0 or 1.
        return stereo ? sSourceSettings { 8, 0 } : sSourceSettings { 10, n };
    default:
        // The generator is known by its pointer, not by its type. Whatever else arrives here
        // counts as unassigned.
        if (mInputSource == mSigGenSendPoint)
            return { CATEGORY_SIGNAL_GENERATOR, 0 };
        return { CATEGORY_UNASSIGNED, 0 };
    }
}

// Names the bus strip behind the visible row and number, for looking up its name. It describes the
// pick on show, which need not be applied yet. Rows that are not buses, and a page without a
// channel, give an empty key.
sChannelStripKey cPreampForm::GetNameKey() const
{
    const UBYTE category = VisibleCategory();
    if (mChannel == nullptr || category < CATEGORY_FIRST_BUS || category == kNoCategory)
        return {};
    const UBYTE sel = UBYTE(mSelectedData & 0xFF);
    auto key = [](eChannelStripType type, int number) { return sChannelStripKey { type, UBYTE(number) }; };
    if (mChannel->IsStereo()) {
        switch (category) {
        case 6:
            return key(STRIP_STEREO_GROUP, sel);
        case 7:
            return key(STRIP_STEREO_AUX, sel);
        case 8:
            return key(STRIP_MAIN_LR, sel);
        case 9:
            return key(STRIP_STEREO_MATRIX, sel);
        default:
            break;
        }
    } else {
        // For stereo buses the number counts sides, so it is halved: sides 6 and 7 both lead to
        // the name of bus 3. Mono buses use the number directly.
        switch (category) {
        case 6:
            return key(STRIP_MONO_GROUP, sel);
        case 7:
            return key(STRIP_STEREO_GROUP, sel / 2);
        case 8:
            return key(STRIP_MONO_AUX, sel);
        case 9:
            return key(STRIP_STEREO_AUX, sel / 2);
        case 10:
            // Both sides carry the name of the single stereo main, so the number is dropped.
            return key(STRIP_MAIN_LR, 0);
        case 11:
            return key(STRIP_MAIN_MC, sel);
        case 12:
            return key(STRIP_MONO_MATRIX, sel);
        case 13:
            return key(STRIP_STEREO_MATRIX, sel / 2);
        default:
            break;
        }
    }
    VX_REPORT_ERROR("Unhandled selection");
    return {};
}

// True when the row or the number differs from the channel's source. A source that cannot be shown
// also counts as different, so that Apply stays available to replace it.
bool cPreampForm::HasSelectionChanged() const
{
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    return settings.IsNone() || VisibleCategory() != settings.mCategory || settings.mIndex != SWORD(mSelectedData);
}

// Enables Apply and Cancel while there is a pick to apply or discard. Once the pick equals the
// source it also moves the name listener to the bus now feeding the channel, so a rename appears
// at once.
void cPreampForm::RefreshApplyState()
{
    // Skipped in the middle of an update; whoever set the flag calls again when it is cleared.
    if (mUpdating)
        return;
    const bool changed = HasSelectionChanged();
    mUi->mApplyButton->setEnabled(changed);
    mUi->mCancelButton->setEnabled(changed);
    // While a different pick is on show the listener stays on the applied bus, and ShowBusName
    // ignores its reports until then.
    if (changed)
        return;
    const sChannelStripKey key = GetNameKey();
    if (key == mNameKey)
        return;
    cUINameColourManager* names = cKivUIManagerHolder::Instance()->GetUINameColourManager();
    // Must use the old key, so it comes before the assignment; otherwise the old registration
    // would remain.
    if (names != nullptr && !mNameKey.IsEmpty())
        names->RemoveNameChangeListener(this, mNameKey);
    mNameKey = key;
    if (names != nullptr && !mNameKey.IsEmpty()) {
        names->AddNameChangeListener(this, mNameKey);
        ShowBusName(mNameKey, names->GetName(mNameKey));
    }
}

void cPreampForm::NameChanged(sChannelStripKey key, QString name)
{
    // A call from another thread is queued to the page's own thread, and one from the same thread
    // runs at once. Key and name are captured by value because the caller's arguments may be gone
    // by then.
    QMetaObject::invokeMethod(
        this, [this, key, name] { ShowBusName(key, name); }, Qt::AutoConnection);
}

void cPreampForm::ShowBusName(sChannelStripKey key, const QString& name)
{
    // Checked when the name is shown, not when it was reported: in between, the user may have
    // picked another source or the page may have moved to another bus, and the late name would
    // overwrite the right one.
    if (HasSelectionChanged() || !(key == mNameKey))
        return;
    mUi->mChannelName->SetText(cKivUIUtility::DoesChannelExist(key) ? name : tr("Unavailable"));
}
