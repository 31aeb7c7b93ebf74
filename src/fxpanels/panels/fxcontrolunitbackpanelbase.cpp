/*
 * Lets the user patch one FX unit's inputs and outputs, keeping the choice in the controls until
 * Apply is pressed. SyncState reads the sources of the unit's inputs 0 and 1 into the controls; a
 * change to a control leads to UpdateApplyState, which compares the chosen sources with the real
 * ones and sets the Apply and Cancel keys, the warning icon and the texts. Apply turns the choice
 * into unassign and assign tasks for the point manager and then syncs again, while Cancel only
 * syncs. Slots that set other controls hold a cUpdateGuard, so a chain of nested changes is
 * evaluated once, when the outermost guard ends. The three watched channel keys are shared with
 * the name lookups and must be set before these run.
 */
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"

#include "console/channels/channel.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/customscrollbar.h"
#include "ui/tabs/scrollarea.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Translation context of every Tr() string here; a string is found only under the context it was
// catalogued with, otherwise Qt returns the source text.
constexpr char kContext[] = "cFXControlUnitBackPanelBase";

QString Tr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate(kContext, text, disambiguation);
}

// Label styles of the switches: off is the body style, on black, disabled grey.
const sFontAndColour* const kBodyStyle = &FC_SWIS_BLKCN_12_255_255_255;
const sFontAndColour* const kHeadingStyle = &FC_SWIS_BLKCN_13_255_255_255;
const sFontAndColour* const kRowStyle = &FC_SWIS_BLKCN_12_225_225_225;
const sFontAndColour* const kSwitchOnStyle = &FC_SWIS_BLKCN_12_0_0_0;
const sFontAndColour* const kSwitchDisabledStyle = &FC_SWIS_BLKCN_12_128_128_128;

// The insert channel types: strip type of the number list, insert source type, the source number
// of the main (0 or 2), and whether two mono channels may be chosen.
struct sInsertType
{
    // Chooses both the entry's label and the number list offered for it.
    eChannelStripType mStripType;
    eAudioSourceType mSourceType;
    // False for the stereo and main entries: the Dual Mono key is then hidden and its state
    // ignored, but not reset.
    bool mDualMonoAllowed;
};
// The position in this table is the index in the insert type list: CreateControls adds one entry
// per row, and UpdateInsertFXControls selects rows by fixed indexes 0 to 8. Rows 5 and 6 share a
// source type and differ only in the source number, 0 for LR and 2 for the other main, so
// reordering the rows means changing those index tests too.
constexpr sInsertType kInsertTypes[] = {
    { STRIP_INPUT, SOURCE_INPUT_INSERT_SENDS, true },
    { STRIP_MONO_GROUP, SOURCE_MONO_GROUP_INSERT_SENDS, true },
    { STRIP_STEREO_GROUP, SOURCE_STEREO_GROUP_INSERT_SENDS, false },
    { STRIP_MONO_AUX, SOURCE_MONO_AUX_INSERT_SENDS, true },
    { STRIP_STEREO_AUX, SOURCE_STEREO_AUX_INSERT_SENDS, false },
    { STRIP_MAIN_LR, SOURCE_MAIN_INSERT_SENDS, false },
    { STRIP_MAIN_MC, SOURCE_MAIN_INSERT_SENDS, false },
    { STRIP_MONO_MATRIX, SOURCE_MONO_MATRIX_INSERT_SENDS, true },
    { STRIP_STEREO_MATRIX, SOURCE_STEREO_MATRIX_INSERT_SENDS, false },
};
// Bound of the index checks before kInsertTypes is read; it has to equal the number of rows.
constexpr int kNumberOfInsertTypes = 9;

// The mix-to-return sources of entries 1 to 9 of the system list.
struct sSystemType
{
    // Gives the label of entries 1 to 8 and the number list of entries 1 to 9. Entries 0 and 10
    // hold STRIP_NONE because the first has no number and the last uses the list of FX output
    // pairs.
    eChannelStripType mStripType;
    eAudioSourceType mSourceType;
};
// Indexed by the entry of the system list, so the rows must follow the order in which
// FillSystemFXChannelTypeList adds its entries: the unit's own bus, eight channel types, direct
// outputs, rack FX.
constexpr sSystemType kSystemTypes[] = {
    { STRIP_NONE, SOURCE_FX_SENDS },
    { STRIP_MONO_GROUP, SOURCE_MONO_GROUP_OUTPUTS },
    { STRIP_STEREO_GROUP, SOURCE_STEREO_GROUP_OUTPUTS },
    { STRIP_MONO_AUX, SOURCE_MONO_AUX_OUTPUTS },
    { STRIP_STEREO_AUX, SOURCE_STEREO_AUX_OUTPUTS },
    { STRIP_MAIN_LR, SOURCE_MAIN_OUTPUTS },
    { STRIP_MAIN_MC, SOURCE_MAIN_OUTPUTS },
    { STRIP_MONO_MATRIX, SOURCE_MONO_MATRIX_OUTPUTS },
    { STRIP_STEREO_MATRIX, SOURCE_STEREO_MATRIX_OUTPUTS },
    { STRIP_INPUT, SOURCE_DIRECT_OUTPUTS },
    { STRIP_NONE, SOURCE_FX_UNIT_OUTPUTS },
};
constexpr int kNumberOfSystemTypes = 11;
// The last entry, whose number is an FX output rather than a channel, so it takes a different
// number list and caption.
constexpr int kSystemRackFX = 10;

bool IsInsertSource(eAudioSourceType type)
{
    // The range test relies on the enum keeping all insert send types from mono group to stereo
    // matrix together; a type inserted between them would count as an insert too. The input
    // inserts lie outside that range and are tested on their own.
    return type == SOURCE_INPUT_INSERT_SENDS || (type >= SOURCE_MONO_GROUP_INSERT_SENDS && type <= SOURCE_STEREO_MATRIX_INSERT_SENDS);
}

bool IsMixToReturnSource(eAudioSourceType type)
{
    // Two ranges and two single values, so this also depends on the order of the enum. SyncState
    // asks for a muted source and for inserts first and comes here last.
    return (type >= SOURCE_LOCAL_INPUTS && type <= SOURCE_DIRECT_OUTPUTS)
        || (type >= SOURCE_MONO_GROUP_OUTPUTS && type <= SOURCE_STEREO_MATRIX_OUTPUTS) || type == SOURCE_FX_UNIT_OUTPUTS
        || type == SOURCE_FX_SENDS;
}

// Types whose number counts the halves of stereo channels (left 2n, right 2n + 1).
bool IsStereoHalfSource(eAudioSourceType type)
{
    // For these types a channel number from the list has to be doubled to get a source number and
    // halved on the way back: stereo group entry 3 is sources 6 and 7, and 7 / 2 gives 3 again.
    switch (type) {
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        return true;
    default:
        return false;
    }
}

sMixerConfigurationSettings MixerConfiguration()
{
    // Without a discovery object the callers get a value-initialised configuration instead of a
    // null pointer to check.
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
}

bool IsInputLinked(int input)
{
    // The links are stored one per pair of inputs, so inputs 6 and 7 both read entry 3. The range
    // check keeps the index within 0 to 23; a number outside it counts as not linked, as does
    // every input while there is no discovery object.
    if (input < 0 || input >= 48)
        return false;
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery && discovery->GetInputConfiguration().mStereoLinks[input / 2] != 0;
}

cChannel* OwningChannel(const cAudioSendPoint* point)
{
    // Only a point owned by a channel leads to one; a null point, another kind of parent or a
    // failed cast all give null, which ApplyNewInsertFXSendAndReturn tests for.
    if (!point || point->GetParentType() != PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(point->GetParent());
}

} // namespace

sFXBackPanelServices sFXBackPanelServices::FromHolder()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // Without a UI manager holder the first three services are null, so the panel can exist
    // without them: each use of the point manager, the names or the rack below checks its pointer
    // first.
    if (!holder)
        return { nullptr, nullptr, nullptr, cExternalControllerManagerBase::GetInstalled() };
    return { holder->GetAudioSendRecievePointManager(), holder->GetUINameColourManager(), holder->GetFXRack(),
             cExternalControllerManagerBase::GetInstalled() };
}

// ---------------------------------------------------------------------------------------------
// Update guard

cFXControlUnitBackPanelBase::cUpdateGuard::cUpdateGuard(cFXControlUnitBackPanelBase* panel)
    : mPanel(panel)
    , mOwner(!panel->mUpdating)
{
    // mOwner was set from the flag in the initialiser list, before this line, so only the guard
    // that found the flag clear owns it. An inner guard finds it set and will leave it set.
    panel->mUpdating = true;
}

// The flag has to be cleared before UpdateApplyState, which returns at once while it is set. An
// inner guard's call therefore does nothing, and the outermost one evaluates the final state.
// Example: SyncState selects a patching type, whose slot selects a channel type, whose slot holds
// a third guard; only SyncState's own guard leads to an evaluation.
cFXControlUnitBackPanelBase::cUpdateGuard::~cUpdateGuard()
{
    if (mOwner)
        mPanel->mUpdating = false;
    mPanel->UpdateApplyState();
}

// ---------------------------------------------------------------------------------------------
// Construction

cFXControlUnitBackPanelBase::cFXControlUnitBackPanelBase(QWidget* parent, cFXUnit* unit)
    : cFXControlUnitBackPanelBase(parent, unit, sFXBackPanelServices::FromHolder())
{
}

// The controls must exist before the signals are connected, since the connected slots use them
// without null checks. The closing call fills the system list and brings the controls in line with
// the unit.
cFXControlUnitBackPanelBase::cFXControlUnitBackPanelBase(QWidget* parent, cFXUnit* unit,
                                                         const sFXBackPanelServices& services)
    : cFormBase(parent)
    , mFXUnit(unit)
    , mServices(services)
{
    // Unit numbers count from 0 in the code and from 1 in names and texts.
    setObjectName(QStringLiteral("FXControlUnitBackPanelBase: %1").arg(unit->GetUnitNumber() + 1));
    SetHelpLinks(QStringLiteral("FXBackPanel"));
    setFixedSize(kWidth, kHeight);
    // Qt does not erase the widget before painting, so paintEvent has to cover the whole area; it
    // does so by stretching the background image over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();

    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::MixerConfigurationChanged);
    // A patching change made anywhere, not just by this panel, reads the unit again, so a choice
    // that was not applied yet is replaced by the real patching.
    connect(unit, &cFXUnit::RecievePointUpdated, this, &cFXControlUnitBackPanelBase::SyncState);
    connect(unit, &cFXUnit::SendPointUpdated, this, &cFXControlUnitBackPanelBase::SyncState);
    connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXControlUnitBackPanelBase::SyncState);
    connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cFXControlUnitBackPanelBase::EFXUnitTypeChanged);
    // The argument is ignored. This first call fills the system type list, which CreateControls
    // leaves empty because its first entry depends on the mixer configuration.
    MixerConfigurationChanged(false);
}

cFXControlUnitBackPanelBase::~cFXControlUnitBackPanelBase()
{
    SetWatchedChannels({}, {}, {});
    // The lists sign off from this form when they die: they must go while the form is whole.
    delete mPatchingTypeList;
    delete mSystemFXChannelTypeList;
    delete mInsertFXChannelTypeList;
}

// The text is a child of the form, which deletes it. Callers pass only the horizontal alignment;
// vertical centring is added here.
cTextDisplay* cFXControlUnitBackPanelBase::MakeText(const QString& text, const QRect& geometry,
                                                    const sFontAndColour* style, Qt::Alignment alignment)
{
    cTextDisplay* display = new cTextDisplay(text, style, this);
    display->setGeometry(geometry);
    display->SetAlignment(alignment | Qt::AlignVCenter);
    return display;
}

cListSelectionWidget* cFXControlUnitBackPanelBase::MakeList(const QRect& geometry, const char* driverName,
                                                            cListboxControlDriverWrapper** driver)
{
    // The list receives the form as a cFormBase and is then made its child explicitly, so that the
    // geometry set next is relative to this panel.
    cListSelectionWidget* list = new cListSelectionWidget(static_cast<cFormBase*>(this));
    list->setParent(this);
    list->setGeometry(geometry);
    // The name pattern must hold a %1; the unit number put there keeps the list drivers of
    // different units apart.
    const QByteArray name = QString::fromLatin1(driverName).arg(mFXUnit->GetUnitNumber() + 1).toLatin1();
    *driver = new cListboxControlDriverWrapper(list->GetListbox(), name.constData(), mServices.mControllers, 0);
    return list;
}

// Creates the widget that shows a number and the representer that holds it. The rest of the panel
// reads, sets and listens to the representer, never the widget. The list given here is only the
// starting one; for most numbers it is replaced when a channel type is chosen.
cValueWidget* cFXControlUnitBackPanelBase::MakeNumber(const QRect& geometry, const char* representerName,
                                                      const sDataList* list, cUserControlDataRepresenter** representer)
{
    cValueWidget* widget = new cValueWidget(kBodyStyle, kBodyStyle, 0, this);
    widget->setGeometry(geometry);
    const QByteArray name = QString::fromLatin1(representerName).arg(mFXUnit->GetUnitNumber() + 1).toLatin1();
    *representer = new cUserControlDataRepresenter(widget, name.constData(), list, mServices.mControllers,
                                                   eControlRepresentation(0), false);
    return widget;
}

// The order of creation is also the stacking order: the permission blocker lies over what was made
// before it and under what comes after it. The patching and insert type lists are filled before
// their slots are connected, so filling them cannot reach controls that do not exist yet.
void cFXControlUnitBackPanelBase::CreateControls()
{
    const int unitNumber = mFXUnit->GetUnitNumber() + 1;

    mPatchingTypeList = MakeList(QRect(26, 23, 160, 31), "FX Unit %1 Patching Type List", &mPatchingTypeListDriver);
    // The three entries must stand in the order of the PATCHING_ values, because the selected
    // index is compared with these directly.
    mPatchingTypeList->AddTextItem(cUICommonTr::tr("Unassigned", "Audio source/destination"), true);
    mPatchingTypeList->AddTextItem(cUICommonTr::tr("Insert", "Audio source/destination"), true);
    mPatchingTypeList->AddTextItem(cUICommonTr::tr("Mix->Return", "Audio source/destination"), true);
    connect(mPatchingTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::PatchingTypeChanged);

    // Follows the unit by its own signal and takes no part in SyncState or in the caption windows.
    mInputNameText = MakeText(mFXUnit->GetFirstRecievePointName(), kInputNamePlace, kBodyStyle, Qt::AlignHCenter);
    connect(mFXUnit, &cFXUnit::FirstRecievePointNameChanged, mInputNameText, &cTextDisplay::TextChanged);

    const auto makeButton = [this](eSwitchStyle style, const QRect& geometry) {
        cSwitchWidget* button = new cSwitchWidget(this);
        button->SetStyle(style);
        button->setGeometry(geometry);
        return button;
    };
    mApplyButton = makeButton(GREEN_KEY_STYLE, QRect(633, 23, 100, 40));
    mApplyButton->SetLabel(cUICommonTr::tr("Apply", "Button label"), kBodyStyle, kSwitchOnStyle, kSwitchDisabledStyle);
    // Both keys start disabled and are enabled through SetApplyAndCancel once there is something
    // to apply or undo.
    mApplyButton->setEnabled(false);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::ApplyPressed);
    mCancelButton = makeButton(RED_KEY_STYLE, QRect(633, 70, 100, 40));
    mCancelButton->SetLabel(cUICommonTr::tr("Cancel", "Button label"), kBodyStyle, kSwitchOnStyle, kSwitchDisabledStyle);
    mCancelButton->setEnabled(false);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::CancelPressed);

    // Shown when the chosen source cannot be used, or when the unit's second input does not fit
    // the first.
    mWarningIcon = new cImageWidget(this);
    const QImage cross = cImageManager::Instance()->GetIconImages().GetImage(cIconImages::ICON_RED_CROSS18X18);
    mWarningIcon->SetImage(cross, 0);
    mWarningIcon->setGeometry(600, 28, cross.width(), cross.height());

    mPatchFromText = MakeText(Tr("Patch From"), QRect(223, 55, 120, 30), kBodyStyle, Qt::AlignLeft);
    // Stays empty here; MixerConfigurationChanged fills it at the end of construction and again
    // whenever the configuration changes.
    mSystemFXChannelTypeList = MakeList(QRect(223, 80, 160, 31), "FX Unit %1 System FX Channel Type List",
                                        &mSystemFXChannelTypeListDriver);
    connect(mSystemFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged);
    mSystemFXNumberCaption = MakeText(QString(), QRect(223, 121, 160, 22), kBodyStyle, Qt::AlignHCenter);
    mSystemFXChannelNumber = MakeNumber(QRect(265, 145, 76, 45), "FXUnit %1 System FX Channel Number",
                                        cKivUIUtility::GetChannelNumberList(STRIP_MONO_GROUP),
                                        &mSystemFXChannelNumberRepresenter);
    connect(mSystemFXChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged);
    mSystemFXInputDescription = MakeText(QString(), QRect(223, 196, 160, 22), kBodyStyle, Qt::AlignHCenter);

    mUnassignOutputsButton = makeButton(GREY_KEY_STYLE, QRect(441, 153, 110, 30));
    mUnassignOutputsButton->SetLabel(Tr("Unassign"), kBodyStyle, kSwitchOnStyle, kSwitchDisabledStyle);
    connect(mUnassignOutputsButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::UnassignOutputsPressed);
    // The answer arrives in ActionPopupResult, which recognises this popup by its pointer.
    mUnassignOutputsPopup = new cPopupMessage(this, Tr("Unassign Outputs?"),
                                              Tr("Unassign all outputs from FX Unit %1.\nContinue?").arg(unitNumber),
                                              kConfirmButtons, 2, true, true);
    mUnassignOutputsPopup->setObjectName(QStringLiteral("Unassign Outputs?"));

    // Shown by UpdateSystemFXApplyState alone, when the selection matches input 0 but input 1 no
    // longer belongs to it.
    mConfigurationChangedText = MakeText(Tr("Configuration changed, please press Apply"), QRect(229, 234, 340, 33),
                                         kHeadingStyle, Qt::AlignHCenter);

    // Occupies the same rectangle as the system type list. PatchingTypeChanged hides one group of
    // controls when it shows the other, so they never appear together.
    mInsertFXChannelTypeList = MakeList(QRect(223, 80, 160, 31), "FX Unit %1 Insert FX Channel Type List",
                                        &mInsertFXChannelTypeListDriver);
    for (const sInsertType& type : kInsertTypes)
        mInsertFXChannelTypeList->AddTextItem(cKivUIUtility::GetChannelTypeName(type.mStripType, true, true), true);
    connect(mInsertFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged);
    mInsertFXNumberCaption = MakeText(cUICommonTr::tr("Channel Number"), QRect(415, 40, 160, 22), kBodyStyle,
                                      Qt::AlignHCenter);
    mInsertFXChannelNumber = MakeNumber(QRect(457, 64, 76, 45), "FXUnit %1 Insert FX Channel Number",
                                        cKivUIUtility::GetChannelNumberList(STRIP_INPUT),
                                        &mInsertFXChannelNumberRepresenter);
    connect(mInsertFXChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged);
    mInsertFXChannelNameText = MakeText(QString(), QRect(415, 115, 160, 22), kBodyStyle, Qt::AlignHCenter);
    mDualMonoButton = makeButton(GREEN_LATCH_KEY_STYLE, QRect(248, 150, 110, 30));
    mDualMonoButton->SetLabel(Tr("Dual Mono"), kBodyStyle, kSwitchOnStyle, kSwitchDisabledStyle);
    connect(mDualMonoButton, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::DualMonoStateChangedSignal);
    // Shares its place with the single channel number; ApplyDualMonoVisibility shows one or the
    // other.
    mInsertFXDualMonoLeftChannelNumber =
        MakeNumber(QRect(457, 64, 76, 45), "FXUnit %1 Insert FX Dual Mono Left Channel Number",
                   cKivUIUtility::GetMonoInputChannelList(), &mInsertFXDualMonoLeftChannelNumberRepresenter);
    connect(mInsertFXDualMonoLeftChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged);
    mInsertFXDualMonoRightChannelNumber =
        MakeNumber(QRect(457, 150, 76, 45), "FXUnit %1 Insert FX Dual Mono Right Channel Number",
                   cKivUIUtility::GetMonoInputChannelList(), &mInsertFXDualMonoRightChannelNumberRepresenter);
    connect(mInsertFXDualMonoRightChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged);
    mInsertFXRightChannelNameText = MakeText(QString(), QRect(415, 201, 160, 22), kBodyStyle, Qt::AlignHCenter);
    // A caption's display window comes and goes with its text (paintEvent).
    for (cTextDisplay* caption : GetCaptionTexts())
        connect(caption, &cTextDisplay::UpdateVisuals, this, [this, caption] { update(caption->geometry()); });

    // Everything above needs the patchbay permission; the outputs view below stays usable.
    cPermissionBlockingWidget* blocker = new cPermissionBlockingWidget(this, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
    // The form has a fixed size, so setting the geometry once is enough to keep every earlier
    // control covered.
    blocker->setGeometry(rect());

    mViewOutputsButton = makeButton(GREEN_LATCH_KEY_STYLE, QRect(441, 80, 110, 30));
    mViewOutputsButton->SetLabel(Tr("View Outputs"), Tr("Hide Outputs"), kBodyStyle, kSwitchOnStyle,
                                 kSwitchDisabledStyle);
    connect(mViewOutputsButton, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal);
    CreateOutputsOverlay();
}

// Builds the hidden list of output targets: fixed row labels on the left and, beside them, a
// sideways scrolling strip for the target texts. The panel sits 5 pixels inside the 300 x 272
// backdrop, which leaves a coloured border all round.
void cFXControlUnitBackPanelBase::CreateOutputsOverlay()
{
    mOutputsBackdrop = new cColouredWidget(this, QColor(138, 251, 132));
    mOutputsBackdrop->setGeometry(100, 0, 300, 272);
    mOutputsBackdrop->hide();
    mOutputsPanel = new cStyledPanel(mOutputsBackdrop);
    mOutputsPanel->setGeometry(5, 5, 290, 262);
    mOutputsPanel->SetStyle(3, false);
    QWidget* rows = new QWidget(mOutputsPanel);
    // Much wider than the 220 pixel window of the scroll area, so that long target lists can be
    // scrolled into view.
    rows->setGeometry(0, 0, 1200, 222);
    mOutputsScrollArea = new cScrollArea(mOutputsPanel);
    mOutputsScrollArea->setGeometry(60, 5, 220, 242);
    mOutputsScrollArea->setFrameStyle(0);
    mOutputsScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOutputsScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mOutputsScrollArea->setWidget(rows);
    mOutputsScrollArea->setHorizontalScrollBar(new cCustomScrollBar(mOutputsScrollArea, true, 25, 12, 4));

    cTextDisplay* caption = new cTextDisplay(Tr("Output Targets"), kHeadingStyle, mOutputsPanel);
    caption->setGeometry(5, 5, 200, 20);
    caption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < kNumberOfOutputRows; ++i) {
        cTextDisplay* label = new cTextDisplay(Tr("OP %1 :").arg(i + 1), kRowStyle, mOutputsPanel);
        // The labels belong to the panel, not to the scrolled strip, so they stay put while the
        // targets move.
        label->setGeometry(10, 33 + 25 * i, 50, 20);
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // An output without a send point still gets its row; the text is empty and is not
        // connected to anything.
        cAudioSendPoint* output = mFXUnit->GetAudioSendPoint(UBYTE(i));
        cTextDisplay* target = new cTextDisplay(output ? output->GetConcatenatedRecievePointDescriptions() : QString(),
                                                kRowStyle, rows);
        // Five pixels less than the label, because the scroll area itself starts at 5: for the
        // third row the label is at 33 + 50 = 83 and the target at 5 + 28 + 50 = 83. Change both
        // formulas together.
        target->setGeometry(0, 28 + 25 * i, 1140, 20);
        target->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The label is the context object of the connection, so the lambda is not called after the
        // label is gone.
        if (output)
            connect(output, &cAudioSendPoint::ConcatenatedRecievePointDescriptionsChanged, target,
                    [target](QString descriptions, cAudioSendPoint*) { target->SetText(descriptions); });
        mOutputTargetTexts.append(target);
    }
}

// The captions that may need a light window behind them. CreateControls uses the list to repaint a
// caption's area when it changes and paintEvent uses it to draw the windows, so a caption has to
// be created before the first call and listed here to get either.
QList<cTextDisplay*> cFXControlUnitBackPanelBase::GetCaptionTexts() const
{
    return { mPatchFromText, mSystemFXNumberCaption, mSystemFXInputDescription, mInsertFXNumberCaption,
             mInsertFXChannelNameText, mInsertFXRightChannelNameText };
}

// ---------------------------------------------------------------------------------------------
// Slots

void cFXControlUnitBackPanelBase::EFXUnitTypeChanged()
{
    // Changes only the look; the patching selection and the Apply state stay as they are.
    UpdateFXTypeStyle();
    UpdateLater(this);
}

void cFXControlUnitBackPanelBase::MixerConfigurationChanged(bool)
{
    // The list has to be refilled first: its old selection goes with its entries, and SyncState
    // then selects the entry that matches the unit.
    FillSystemFXChannelTypeList();
    SyncState();
}

void cFXControlUnitBackPanelBase::SyncState()
{
    // Closes the outputs view by unlatching its key, whose slot hides the overlay. That slot takes
    // no guard and does not affect the Apply state.
    mViewOutputsButton->SetState(0);
    cUpdateGuard guard(this);
    // Input 0 alone decides the patching type. Input 1 matters only for dual mono and for the
    // consistency checks made when the Apply state is worked out.
    const sAudioSource source = InputSource(0);
    if (source.mSourceType == SOURCE_MUTED_CHANNEL) {
        mPatchingTypeList->SetSelectedIndex(PATCHING_UNASSIGNED);
    } else if (IsInsertSource(source.mSourceType)) {
        // The type must be selected before the details are filled in: its slot resets the channel
        // type to the first entry, which would overwrite them if it ran afterwards. The same holds
        // for mix to return below.
        mPatchingTypeList->SetSelectedIndex(PATCHING_INSERT);
        UpdateInsertFXControls(source);
    } else if (IsMixToReturnSource(source.mSourceType)) {
        mPatchingTypeList->SetSelectedIndex(PATCHING_MIX_TO_RETURN);
        UpdateSystemFXControls(source);
    } else {
        // The controls keep their earlier selection for a source of any other type; it is only
        // reported.
        VX_REPORT_ERROR("UnKnown FX Source Patching Type. %d", int(source.mSourceType));
    }
}

// Shows the controls of the chosen type and starts it at its first channel type. It runs for a
// user's choice as well as from SyncState, which then replaces that default with the real source.
void cFXControlUnitBackPanelBase::PatchingTypeChanged(int index)
{
    cUpdateGuard guard(this);
    switch (index) {
    case PATCHING_INSERT:
        ShowSystemControls(false);
        ShowInsertControls(true);
        mInsertFXChannelTypeList->SetSelectedIndex(0);
        break;
    case PATCHING_MIX_TO_RETURN:
        ShowInsertControls(false);
        // Selected before the controls are shown, because ShowSystemControls reads the entry to
        // decide whether a number belongs to it.
        mSystemFXChannelTypeList->SetSelectedIndex(0);
        ShowSystemControls(true);
        break;
    case PATCHING_UNASSIGNED:
        ShowInsertControls(false);
        ShowSystemControls(false);
        break;
    default:
        break;
    }
}

// Hiding covers the whole group, but showing does not: which number fields, right-hand name and
// Dual Mono key appear depends on the channel type, so that part is left to
// ApplyDualMonoVisibility.
void cFXControlUnitBackPanelBase::ShowInsertControls(bool show)
{
    if (!show) {
        for (QWidget* widget : std::initializer_list<QWidget*> {
                 mInsertFXChannelTypeList, mInsertFXNumberCaption, mInsertFXChannelNumber, mInsertFXChannelNameText,
                 mDualMonoButton, mInsertFXDualMonoLeftChannelNumber, mInsertFXDualMonoRightChannelNumber,
                 mInsertFXRightChannelNameText })
            widget->hide();
        return;
    }
    mInsertFXChannelTypeList->show();
    mInsertFXNumberCaption->show();
    mInsertFXChannelNameText->show();
    ApplyDualMonoVisibility();
}

// The configuration text is hidden with the group but not shown with it; UpdateSystemFXApplyState
// decides that from the unit's inputs.
void cFXControlUnitBackPanelBase::ShowSystemControls(bool show)
{
    if (!show) {
        for (QWidget* widget : std::initializer_list<QWidget*> {
                 mPatchFromText, mSystemFXNumberCaption, mSystemFXInputDescription, mSystemFXChannelTypeList,
                 mSystemFXChannelNumber, mViewOutputsButton, mUnassignOutputsButton, mConfigurationChangedText })
            widget->hide();
        return;
    }
    mPatchFromText->show();
    mSystemFXChannelTypeList->show();
    mViewOutputsButton->show();
    mUnassignOutputsButton->show();
    const int entry = mSystemFXChannelTypeList->GetSelectedIndex();
    // Entry 0 is the unit's own FX bus, which has no number to choose; -1, with nothing selected,
    // has none either.
    const bool numbers = entry >= 1 && entry <= kSystemRackFX;
    mSystemFXNumberCaption->setVisible(numbers);
    mSystemFXInputDescription->setVisible(numbers);
    mSystemFXChannelNumber->setVisible(numbers);
}

// Chooses between one channel number and a left and right pair. Both the type and the key must
// allow dual mono, so a latched key has no effect on a stereo type but applies again when the user
// returns to a mono type.
void cFXControlUnitBackPanelBase::ApplyDualMonoVisibility()
{
    const int index = mInsertFXChannelTypeList->GetSelectedIndex();
    if (index < 0 || index >= kNumberOfInsertTypes)
        return;
    const bool dual = kInsertTypes[index].mDualMonoAllowed && mDualMonoButton->GetState() != 0;
    mDualMonoButton->setVisible(kInsertTypes[index].mDualMonoAllowed);
    mInsertFXChannelNumber->setVisible(!dual);
    mInsertFXDualMonoLeftChannelNumber->setVisible(dual);
    mInsertFXDualMonoRightChannelNumber->setVisible(dual);
    mInsertFXRightChannelNameText->setVisible(dual);
}

// Gives the number fields the channels of the new type. It can run while the insert controls are
// hidden, so it changes their visibility only if insert is the current patching type.
void cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged(int index)
{
    cUpdateGuard guard(this);
    if (index < 0 || index >= kNumberOfInsertTypes)
        return;
    mInsertFXChannelNumberRepresenter->SetDataList(cKivUIUtility::GetChannelNumberList(kInsertTypes[index].mStripType));
    if (kInsertTypes[index].mDualMonoAllowed) {
        // For inputs the dual mono fields have a list of their own, unlike the other types, which
        // offer the same channels as the single number.
        const sDataList* list = index == 0 ? cKivUIUtility::GetMonoInputChannelList()
                                           : cKivUIUtility::GetChannelNumberList(kInsertTypes[index].mStripType);
        mInsertFXDualMonoLeftChannelNumberRepresenter->SetDataList(list);
        mInsertFXDualMonoRightChannelNumberRepresenter->SetDataList(list);
    }
    if (mPatchingTypeList->GetSelectedIndex() == PATCHING_INSERT)
        ApplyDualMonoVisibility();
}

void cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged(int index)
{
    cUpdateGuard guard(this);
    if (index == 0) {
        mSystemFXNumberCaption->hide();
        mSystemFXInputDescription->hide();
        mSystemFXChannelNumber->hide();
        return;
    }
    // Also catches -1, when nothing is selected.
    if (index < 1 || index > kSystemRackFX)
        return;
    if (index == kSystemRackFX) {
        // The data values in this list are source numbers of FX outputs, the even number of each
        // pair. They are used as they are, without the doubling of the stereo channel types.
        mSystemFXChannelNumberRepresenter->SetDataList(cKivUIUtility::GetFXUnitOutputPairList());
        mSystemFXNumberCaption->SetText(cUICommonTr::tr("FX Outputs"));
    } else {
        mSystemFXChannelNumberRepresenter->SetDataList(cKivUIUtility::GetChannelNumberList(kSystemTypes[index].mStripType));
        mSystemFXNumberCaption->SetText(cUICommonTr::tr("Channel Number"));
    }
    // The list is refilled on a configuration change even while another patching type is shown,
    // and its number controls must stay hidden then.
    const bool shown = mPatchingTypeList->GetSelectedIndex() == PATCHING_MIX_TO_RETURN;
    mSystemFXNumberCaption->setVisible(shown);
    mSystemFXInputDescription->setVisible(shown);
    mSystemFXChannelNumber->setVisible(shown);
}

// Carries the number over between the two views. Switching on copies the single number to both
// sides, so 4 becomes 4 and 4; switching off keeps the left number and drops the right one.
// UpdateInsertFXControls relies on this by setting the key first and the real numbers afterwards.
void cFXControlUnitBackPanelBase::DualMonoStateChangedSignal(UBYTE state)
{
    cUpdateGuard guard(this);
    const bool insert = mPatchingTypeList->GetSelectedIndex() == PATCHING_INSERT;
    if (state != 0) {
        const UWORD single = mInsertFXChannelNumberRepresenter->GetSelectedData();
        mInsertFXDualMonoLeftChannelNumberRepresenter->SetSelectedData(single);
        mInsertFXDualMonoRightChannelNumberRepresenter->SetSelectedData(single);
    } else {
        mInsertFXChannelNumberRepresenter->SetSelectedData(mInsertFXDualMonoLeftChannelNumberRepresenter->GetSelectedData());
    }
    if (insert)
        ApplyDualMonoVisibility();
}

// This slot and the three insert number slots below ignore the value they are given, since
// UpdateApplyState reads the numbers from the representers. During a guarded change the call has
// no effect.
void cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged(UWORD)
{
    UpdateApplyState();
}

void cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged(UWORD)
{
    UpdateApplyState();
}

void cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged(UWORD)
{
    UpdateApplyState();
}

void cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged(UWORD)
{
    UpdateApplyState();
}

// Carries out the pending choice. The guard sits in an inner block so that it ends before
// SyncState, which then shows what the unit really has, whether or not the tasks brought about the
// whole choice.
void cFXControlUnitBackPanelBase::ApplyPressed()
{
    {
        // Changing the points makes the unit send its update signals, which may run SyncState and
        // alter the controls midway. The guard holds back the evaluation until the end, and the
        // apply methods read the selection completely before they start any task.
        cUpdateGuard guard(this);
        switch (mPatchingTypeList->GetSelectedIndex()) {
        case PATCHING_UNASSIGNED: {
            cFXUnit::tTasks tasks = mFXUnit->CreateUnassignAllTasks();
            if (mServices.mPoints)
                mServices.mPoints->ActionTasks(tasks);
            break;
        }
        case PATCHING_INSERT:
            ApplyNewInsertFXSendAndReturn();
            break;
        case PATCHING_MIX_TO_RETURN:
            ApplyNewSystemFX();
            break;
        default:
            break;
        }
    }
    SyncState();
}

// Nothing has been changed in the unit before Apply, so reading it again is all it takes to drop
// the pending choice.
void cFXControlUnitBackPanelBase::CancelPressed()
{
    SyncState();
}

void cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal(UBYTE state)
{
    // Scrolls back to the start of the texts each time the view is opened.
    if (state != 0)
        mOutputsScrollArea->ensureVisible(0, 0, 50, 50);
    mOutputsBackdrop->setVisible(state != 0);
    // Brings the overlay above the patching controls. It ends at x = 400 and the key that closes
    // it starts at 441, so the key stays within reach.
    if (state != 0)
        mOutputsBackdrop->raise();
}

void cFXControlUnitBackPanelBase::UnassignOutputsPressed()
{
    mUnassignOutputsPopup->Display();
}

// Acts only on a positive answer from this panel's own popup; any other popup or answer changes
// nothing.
void cFXControlUnitBackPanelBase::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mUnassignOutputsPopup || result != MESSAGE_RESULT_POSITIVE)
        return;
    // The unit is a parent of send points and of receive points, and both bases have a
    // CreateUnassignTasks. The qualified call picks the outputs; ApplyNewSystemFX picks the inputs
    // in the same way.
    QList<cAudioSendRecievePointManager::sASRPMTask> tasks = mFXUnit->cAudioSendPointParent::CreateUnassignTasks();
    if (mServices.mPoints)
        mServices.mPoints->ActionTasks(tasks);
}

// ---------------------------------------------------------------------------------------------
// Selected sources

sAudioSource cFXControlUnitBackPanelBase::InputSource(int input) const
{
    // A missing receive point and a point with no source both give a value-initialised source, so
    // callers need no null checks.
    const cAudioRecievePoint* point = mFXUnit->GetAudioRecievePoint(UBYTE(input));
    const cAudioSendPoint* source = point ? point->GetSendPoint() : nullptr;
    if (!source)
        return {};
    return { source->GetSourceType(), source->GetSourceNumber() };
}

sAudioSource cFXControlUnitBackPanelBase::GetSelectedSystemFXAudioSource() const
{
    // Turns the selected entry and number into a source. UpdateSystemFXControls does the reverse,
    // so the two have to be changed together.
    const int index = mSystemFXChannelTypeList->GetSelectedIndex();
    if (index < 0)
        return {};
    if (index >= kNumberOfSystemTypes) {
        VX_REPORT_ERROR("Unahndled mSystemFXChannelTypeList->CurrentIndex() %d", index);
        return {};
    }
    const UWORD v = mSystemFXChannelNumberRepresenter->GetSelectedData();
    const eAudioSourceType type = kSystemTypes[index].mSourceType;
    switch (index) {
    case 0:
        // The unit's own bus is the FX send with the unit's number; the number field is hidden and
        // not used.
        return { type, mFXUnit->GetUnitNumber() };
    // The stereo types: the source is the left half, so channel value 3 becomes source 6. The
    // right half is added when the source is applied.
    case 2:
    case 4:
    case 8:
        return { type, UBYTE(2 * v) };
    // The two main entries share a source type and are told apart by number: 0 is the left of LR,
    // 2 is the other main. The number field plays no part.
    case 5:
        return { type, 0 };
    case 6:
        return { type, 2 };
    // Mono channels, direct outputs and rack FX outputs use the list's value as the source number.
    default:
        return { type, UBYTE(v) };
    }
}

// Reads one side of the insert choice. `left` matters only with `dualMono`, and `dualMono` only
// for types that allow it, so a Dual Mono key left on does no harm for a stereo type.
sAudioSource cFXControlUnitBackPanelBase::GetSelectedInsertFXAudioSource(bool dualMono, bool left) const
{
    const int index = mInsertFXChannelTypeList->GetSelectedIndex();
    if (index < 0)
        return {};
    if (index >= kNumberOfInsertTypes) {
        VX_REPORT_ERROR("Unahndled mInsertFXChannelTypeList->CurrentIndex() %d", index);
        return {};
    }
    const sInsertType& type = kInsertTypes[index];
    // The main entries must be dealt with before the stereo rule below, which would also match
    // them and work out a source from a number that means nothing for them.
    if (index == 5)
        return { type.mSourceType, 0 };
    if (index == 6)
        return { type.mSourceType, 2 };
    if (!type.mDualMonoAllowed)
        return { type.mSourceType, UBYTE(2 * mInsertFXChannelNumberRepresenter->GetSelectedData()) };
    // Without dual mono the single number stands for both sides; with it, each side has its own
    // field.
    const cUserControlDataRepresenter* number = !dualMono ? mInsertFXChannelNumberRepresenter
        : left                                             ? mInsertFXDualMonoLeftChannelNumberRepresenter
                                                           : mInsertFXDualMonoRightChannelNumberRepresenter;
    return { type.mSourceType, UBYTE(number->GetSelectedData()) };
}

void cFXControlUnitBackPanelBase::GetInsertPair(sAudioSource* left, sAudioSource* right, bool* dualMono) const
{
    // Works out both insert sources and whether they are really two separate mono channels. The
    // evaluation and the apply step both use it, so what was checked is what gets applied. The key
    // is only a starting point: stereo types, LR and linked inputs override it.
    bool dual = mDualMonoButton->GetState() != 0;
    const sAudioSource l = GetSelectedInsertFXAudioSource(dual, true);
    switch (l.mSourceType) {
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        dual = false;
        break;
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MAIN_INSERT_SENDS:
        // The left and right mains are one stereo channel, so dual mono is dropped for them;
        // source 2 keeps the state of the key.
        if (l.mSourceNumber != 2)
            dual = false;
        break;
    default:
        break;
    }
    // The default for a single mono channel: both sides of the unit use the same source.
    sAudioSource r = l;
    // Linked inputs count as one stereo channel whatever the key says: with inputs 4 and 5 linked,
    // choosing 4 gives left 4 and right 5. This has to come before the dual mono branch, which
    // would take the right-hand number instead.
    if (l.mSourceType == SOURCE_INPUT_INSERT_SENDS && IsInputLinked(l.mSourceNumber)) {
        r = { SOURCE_INPUT_INSERT_SENDS, UBYTE(l.mSourceNumber + 1) };
        dual = false;
    } else if (dual) {
        r = GetSelectedInsertFXAudioSource(true, false);
    } else if (l.mSourceType == SOURCE_STEREO_GROUP_INSERT_SENDS || l.mSourceType == SOURCE_STEREO_AUX_INSERT_SENDS
               || l.mSourceType == SOURCE_STEREO_MATRIX_INSERT_SENDS) {
        // The right half follows the left: stereo group value 3 gives sources 6 and 7.
        r = { l.mSourceType, UBYTE(l.mSourceNumber + 1) };
    } else if (l.mSourceType == SOURCE_MAIN_INSERT_SENDS && l.mSourceNumber == 0) {
        r = { SOURCE_MAIN_INSERT_SENDS, 1 };
    }
    *left = l;
    *right = r;
    *dualMono = dual;
}

// ---------------------------------------------------------------------------------------------
// Reading back

void cFXControlUnitBackPanelBase::UpdateSystemFXControls(sAudioSource source)
{
    // Finds the list entry and number that show the given source. An unhandled type is reported
    // and leaves both as they were.
    const UWORD number = source.mSourceNumber;
    int entry = -1;
    int value = -1;
    switch (source.mSourceType) {
    // Any FX bus is shown as entry 0, whatever its number. UpdateSystemFXApplyState then compares
    // it with this unit's own bus and offers Apply if they differ.
    case SOURCE_FX_SENDS:
        mSystemFXChannelTypeList->SetSelectedIndex(0);
        return;
    case SOURCE_MONO_GROUP_OUTPUTS: entry = 1; value = number; break;
    case SOURCE_STEREO_GROUP_OUTPUTS: entry = 2; value = number / 2; break;
    case SOURCE_MONO_AUX_OUTPUTS: entry = 3; value = number; break;
    case SOURCE_STEREO_AUX_OUTPUTS: entry = 4; value = number / 2; break;
    // Only source 2 is the separate main entry; 0 and 1 are both halves of LR.
    case SOURCE_MAIN_OUTPUTS: entry = number == 2 ? 6 : 5; value = 0; break;
    case SOURCE_MONO_MATRIX_OUTPUTS: entry = 7; value = number; break;
    case SOURCE_STEREO_MATRIX_OUTPUTS: entry = 8; value = number / 2; break;
    case SOURCE_DIRECT_OUTPUTS: entry = 9; value = number; break;
    // Clears the lowest bit to get the first output of the pair, the form the pair list uses:
    // outputs 12 and 13 both give 12.
    case SOURCE_FX_UNIT_OUTPUTS: entry = kSystemRackFX; value = number & ~1; break;
    default:
        VX_REPORT_ERROR("Unhandled eAudioSourceType %d", int(source.mSourceType));
        VX_REPORT_ERROR("Unhandled eAudioSourceType %d", int(source.mSourceType));
        return;
    }
    // The entry goes first, because its slot gives the number field the list in which the value is
    // then looked up.
    mSystemFXChannelTypeList->SetSelectedIndex(entry);
    mSystemFXChannelNumberRepresenter->SetSelectedData(UWORD(value));
}

// Shows an insert source in the controls. Input 0 gives the channel type and number, and input 1
// decides whether the pair counts as dual mono.
void cFXControlUnitBackPanelBase::UpdateInsertFXControls(sAudioSource source)
{
    const eAudioSourceType type = source.mSourceType;
    const UBYTE number = source.mSourceNumber;
    switch (type) {
    case SOURCE_INPUT_INSERT_SENDS: mInsertFXChannelTypeList->SetSelectedIndex(0); break;
    case SOURCE_MONO_GROUP_INSERT_SENDS: mInsertFXChannelTypeList->SetSelectedIndex(1); break;
    case SOURCE_STEREO_GROUP_INSERT_SENDS: mInsertFXChannelTypeList->SetSelectedIndex(2); break;
    case SOURCE_MONO_AUX_INSERT_SENDS: mInsertFXChannelTypeList->SetSelectedIndex(3); break;
    case SOURCE_STEREO_AUX_INSERT_SENDS: mInsertFXChannelTypeList->SetSelectedIndex(4); break;
    case SOURCE_MONO_MATRIX_INSERT_SENDS: mInsertFXChannelTypeList->SetSelectedIndex(7); break;
    case SOURCE_STEREO_MATRIX_INSERT_SENDS: mInsertFXChannelTypeList->SetSelectedIndex(8); break;
    case SOURCE_MAIN_INSERT_SENDS:
        mInsertFXChannelTypeList->SetSelectedIndex(number == 2 ? 6 : 5);
        mInsertFXChannelNumberRepresenter->SetSelectedData(0);
        mDualMonoButton->SetState(0);
        return;
    default:
        VX_REPORT_ERROR("Unhandled eAudioSourceType %d", int(type));
        break;
    }

    // If the second input is not an insert, the Dual Mono key keeps the state it had.
    const sAudioSource second = InputSource(1);
    if (IsInsertSource(second.mSourceType)) {
        bool on;
        // Dual mono is shown only when the two inputs really use different mono sources. Linked
        // inputs and stereo types also have two numbers, but those are the halves of one channel
        // and must not switch the key on.
        if (type == SOURCE_INPUT_INSERT_SENDS)
            on = !(IsInputLinked(number) || (second.mSourceType == SOURCE_INPUT_INSERT_SENDS && second.mSourceNumber == number));
        else if (IsStereoHalfSource(type) || type == SOURCE_MAIN_OUTPUTS || type == SOURCE_STEREO_GROUP_OUTPUTS
                 || type == SOURCE_STEREO_AUX_OUTPUTS || type == SOURCE_STEREO_MATRIX_OUTPUTS)
            on = false;
        else
            on = !(second.mSourceType == type && second.mSourceNumber == number);
        if (on) {
            // The key comes before the numbers, because its slot copies the single number to both
            // sides. With inputs 4 and 9 patched, the two lines after it then set left 4 and right
            // 9.
            mDualMonoButton->SetState(1);
            mInsertFXDualMonoLeftChannelNumberRepresenter->SetSelectedData(number);
            mInsertFXDualMonoRightChannelNumberRepresenter->SetSelectedData(second.mSourceNumber);
        } else {
            mDualMonoButton->SetState(0);
        }
    }
    // Set last: switching the key off copies the old left number into this field, and the real one
    // has to replace it. Stereo sources are halved, so 6 is shown as channel value 3.
    UWORD single = number;
    if (IsStereoHalfSource(type))
        single = number / 2;
    mInsertFXChannelNumberRepresenter->SetSelectedData(single);
}

// Rebuilds the list from the mixer configuration. The order and number of entries must match
// kSystemTypes, since the selected index is used to read that table.
void cFXControlUnitBackPanelBase::FillSystemFXChannelTypeList()
{
    mSystemFXChannelTypeList->Clear();
    const sMixerConfigurationSettings mixer = MixerConfiguration();
    const int position = mFXUnit->GetUnitNumber();
    const int mono = mixer.mNumberOfMonoFXSends;
    const int stereo = mixer.mNumberOfStereoFXSends;
    QString bus;
    // The mono FX buses come first and the stereo ones follow, with one running number for both.
    // With 4 mono and 2 stereo sends, position 3 is mono FX4, position 4 is stereo FX5 and
    // position 6 has no bus.
    if (position < mono)
        bus = Tr("%1 FX%2 Bus", "%1:'Mono'/'Stereo', %2:FX number").arg(cKivUIUtility::GetMonoText()).arg(position + 1);
    else if (position < mono + stereo)
        bus = Tr("%1 FX%2 Bus", "%1:'Mono'/'Stereo', %2:FX number").arg(cKivUIUtility::GetStereoText()).arg(position + 1);
    else
        bus = Tr("Bus Unavailable");
    // Added even when the unit has no bus, so that the other entries keep their indexes.
    mSystemFXChannelTypeList->AddTextItem(bus, true);
    // Entries 9 and 10 get labels of their own below: the strip type of the direct outputs would
    // name the input channels, and rack FX has no strip type.
    for (int i = 1; i <= 8; ++i)
        mSystemFXChannelTypeList->AddTextItem(cKivUIUtility::GetChannelTypeName(kSystemTypes[i].mStripType, true, true),
                                              true);
    mSystemFXChannelTypeList->AddTextItem(cUICommonTr::tr("Direct Output", "Audio source/destination"), true);
    mSystemFXChannelTypeList->AddTextItem(cUICommonTr::tr("Rack FX", "Audio source/destination"), true);
}

// ---------------------------------------------------------------------------------------------
// Pending-change evaluation

void cFXControlUnitBackPanelBase::UpdateApplyState()
{
    // A guard is active and more changes may follow; its outermost end calls this again.
    if (mUpdating)
        return;
    // With expanded I/O the keys, icon and texts are left as they are, and only the repaint below
    // takes place.
    if (!mFXUnit->HasExpandedIO()) {
        switch (mPatchingTypeList->GetSelectedIndex()) {
        case PATCHING_UNASSIGNED: UpdateUnassignedApplyState(); break;
        case PATCHING_INSERT: UpdateInsertFXApplyState(); break;
        case PATCHING_MIX_TO_RETURN: UpdateSystemFXApplyState(); break;
        default: break;
        }
    }
    // The background depends on the patching type and on expanded I/O, so it is repainted each
    // time the state is evaluated.
    UpdateLater(this);
}

void cFXControlUnitBackPanelBase::SetApplyAndCancel(bool apply, bool cancel)
{
    mApplyButton->setEnabled(apply);
    mCancelButton->setEnabled(cancel);
}

void cFXControlUnitBackPanelBase::UpdateUnassignedApplyState()
{
    const bool first = InputSource(0).mSourceType != SOURCE_MUTED_CHANNEL;
    const bool second = InputSource(1).mSourceType != SOURCE_MUTED_CHANNEL;
    // The unit is still patched while the selection says unassigned, so there is a change to apply
    // or to cancel.
    if (first) {
        mWarningIcon->hide();
        SetApplyAndCancel(true, true);
    } else if (second) {
        // Only the second input is still patched. SyncState goes by the first and would show
        // unassigned again, so there is nothing to cancel, but Apply can clear the rest.
        mWarningIcon->show();
        SetApplyAndCancel(true, false);
    } else {
        mWarningIcon->hide();
        SetApplyAndCancel(false, false);
    }
}

// Compares the chosen insert pair with the unit's two inputs and checks that the channels exist.
void cFXControlUnitBackPanelBase::UpdateInsertFXApplyState()
{
    sAudioSource left;
    sAudioSource right;
    bool dual = false;
    GetInsertPair(&left, &right, &dual);
    // Must come before the name updates, which read the new keys from the members. The key of the
    // system source is passed back unchanged so that it stays watched.
    SetWatchedChannels(mSystemFXSourceKey, cKivUIUtility::AudioSourceToChannelStripKey(left),
                       cKivUIUtility::AudioSourceToChannelStripKey(right));
    bool ok = UpdateInsertFXChannelName();
    // The right channel is looked up only if the left one exists; one missing channel is enough to
    // block Apply.
    if (ok)
        ok = UpdateInsertFXRightChannelName();
    mWarningIcon->setVisible(!ok);
    // Both inputs already have the chosen sources, so neither key has anything to do, whatever the
    // name lookup gave.
    if (InputSource(0) == left && InputSource(1) == right)
        SetApplyAndCancel(false, false);
    else
        SetApplyAndCancel(ok, true);
}

// Handles two situations: a selection that differs from input 0 is a pending change, while one
// that matches leaves only the question whether input 1 still belongs to it.
void cFXControlUnitBackPanelBase::UpdateSystemFXApplyState()
{
    const sAudioSource selected = GetSelectedSystemFXAudioSource();
    SetWatchedChannels(cKivUIUtility::AudioSourceToChannelStripKey(selected), mInsertFXLeftKey, mInsertFXRightKey);
    // True means the source cannot be used, the opposite sense of UpdateChannelName. The key has
    // to be set beforehand, as the description is looked up by it.
    const bool bad = SetSystemFXInputDescription(selected);
    if (!(InputSource(0) == selected)) {
        mConfigurationChangedText->hide();
        mWarningIcon->setVisible(bad);
        SetApplyAndCancel(!bad, true);
        return;
    }
    const sAudioSource second = InputSource(1);
    const eAudioSourceType type = selected.mSourceType;
    // Input 0 matches here, so only the second input is checked. Mono sources must feed both
    // inputs, while for the stereo types the type alone is compared. Example: inputs 4 and 5 were
    // patched as a linked pair; once the link is gone, the second input's 5 no longer equals 4 and
    // the patching counts as inconsistent.
    const bool inconsistent = second.mSourceType != type
        || (type == SOURCE_DIRECT_OUTPUTS && !IsInputLinked(selected.mSourceNumber)
            && second.mSourceNumber != selected.mSourceNumber)
        || ((type == SOURCE_MONO_GROUP_OUTPUTS || type == SOURCE_MONO_AUX_OUTPUTS || type == SOURCE_MONO_MATRIX_OUTPUTS)
            && second.mSourceNumber != selected.mSourceNumber)
        || (type == SOURCE_MAIN_OUTPUTS && selected.mSourceNumber == 2 && second.mSourceNumber != 2);
    mConfigurationChangedText->setVisible(inconsistent);
    mWarningIcon->setVisible(inconsistent);
    // Apply patches the same selection again to put the second input right. Cancel stays off
    // because the controls already show what input 0 has.
    SetApplyAndCancel(inconsistent, false);
}

// Writes the text below the number field and returns true if the source must not be applied.
bool cFXControlUnitBackPanelBase::SetSystemFXInputDescription(sAudioSource source)
{
    switch (source.mSourceType) {
    case SOURCE_DIRECT_OUTPUTS:
        mSystemFXInputDescription->SetText(mServices.mNames ? mServices.mNames->GetName(mSystemFXSourceKey) : QString());
        return false;
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
        // UpdateChannelName returns true for an existing channel, so the result is turned round.
        return !UpdateChannelName(mSystemFXSourceKey, mSystemFXInputDescription);
    case SOURCE_MUTED_CHANNEL:
    // The text is left alone here; for the FX bus entry the field is hidden anyway.
    case SOURCE_FX_SENDS:
        return false;
    case SOURCE_FX_UNIT_OUTPUTS: {
        // Outputs are numbered through the rack, eight to a unit: source 19 is output 3 of unit 2,
        // both counted from 0.
        const int unit = source.mSourceNumber / 8;
        const int output = source.mSourceNumber % 8;
        // The unit's own output would feed its own input, so Apply is blocked.
        if (unit == mFXUnit->GetUnitNumber()) {
            mSystemFXInputDescription->SetText(Tr("Feedback!"));
            return true;
        }
        // The other unit through the rack, which checks the position. Its type's outputs are the
        // third byte of the type's I/O description.
        const cFXUnit* other = mServices.mRack ? mServices.mRack->GetFXUnit(UBYTE(unit)) : nullptr;
        if (!other || output >= int(other->GetFXUnitType().mTraits.mInputCount)) {
            mSystemFXInputDescription->SetText(Tr("Unavailable"));
            return true;
        }
        // Clears a message left by an earlier choice; a usable FX output has no name to show.
        mSystemFXInputDescription->SetText(QString());
        return false;
    }
    default:
        VX_REPORT_ERROR("Unhandled eAudioSourceType %d", int(source.mSourceType));
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Watched channel names

void cFXControlUnitBackPanelBase::SetWatchedChannels(sChannelStripKey system, sChannelStripKey left,
                                                     sChannelStripKey right)
{
    // Moves the name listeners from the old keys to the new ones by their difference, so a key
    // that is still in use keeps its registration even if it changes from one role to another.
    const QList<sChannelStripKey> oldKeys { mSystemFXSourceKey, mInsertFXLeftKey, mInsertFXRightKey };
    const QList<sChannelStripKey> newKeys { system, left, right };
    QList<sChannelStripKey> removed;
    for (const sChannelStripKey& key : oldKeys) {
        // The same key can fill two roles, as left and right do for a single mono insert.
        // `removed`, and `added` below, make sure it is handled once: going from 4 on both sides
        // to 5 on both removes 4 once and adds 5 once.
        if (!newKeys.contains(key) && !removed.contains(key)) {
            removed.append(key);
            if (mServices.mNames)
                mServices.mNames->RemoveNameChangeListener(this, key);
        }
    }
    // Stored even without a name manager, because the text updates use these keys to check that
    // the channel exists.
    mSystemFXSourceKey = system;
    mInsertFXLeftKey = left;
    mInsertFXRightKey = right;
    QList<sChannelStripKey> added;
    for (const sChannelStripKey& key : newKeys) {
        if (!oldKeys.contains(key) && !added.contains(key)) {
            added.append(key);
            if (mServices.mNames)
                mServices.mNames->AddNameChangeListener(this, key);
        }
    }
}

// The name passed in is not used; the handler asks the name manager again and so shows the latest
// one. The key is captured by value, and since the panel is the context object Qt drops a queued
// call once the panel is gone.
void cFXControlUnitBackPanelBase::NameChanged(sChannelStripKey key, QString)
{
    // On the pump: the keys and texts belong to the GUI thread.
    QMetaObject::invokeMethod(this, [this, key] { HandleNameChanged(key); }, Qt::QueuedConnection);
}

// Compares with the keys held now, not those at the time of the change, so a late call for a
// channel no longer selected does nothing. The tests are separate because one key can serve
// several texts. Only texts are updated; the Apply state does not depend on a name.
void cFXControlUnitBackPanelBase::HandleNameChanged(sChannelStripKey key)
{
    if (key == mSystemFXSourceKey)
        SetSystemFXInputDescription(GetSelectedSystemFXAudioSource());
    if (key == mInsertFXLeftKey)
        UpdateInsertFXChannelName();
    if (key == mInsertFXRightKey)
        UpdateInsertFXRightChannelName();
}

// Returns whether the channel exists, which decides if Apply is allowed. A channel without a name
// service still counts as existing and just shows an empty text.
bool cFXControlUnitBackPanelBase::UpdateChannelName(sChannelStripKey key, cTextDisplay* text)
{
    if (cKivUIUtility::DoesChannelExist(key)) {
        text->SetText(mServices.mNames ? mServices.mNames->GetName(key) : QString());
        return true;
    }
    text->SetText(QStringLiteral("Unavailable"));
    return false;
}

bool cFXControlUnitBackPanelBase::UpdateInsertFXChannelName()
{
    return UpdateChannelName(mInsertFXLeftKey, mInsertFXChannelNameText);
}

bool cFXControlUnitBackPanelBase::UpdateInsertFXRightChannelName()
{
    return UpdateChannelName(mInsertFXRightKey, mInsertFXRightChannelNameText);
}

// ---------------------------------------------------------------------------------------------
// Apply

void cFXControlUnitBackPanelBase::ApplyNewInsertFXSendAndReturn()
{
    if (!mServices.mPoints)
        return;
    sAudioSource left;
    sAudioSource right;
    bool dual = false;
    GetInsertPair(&left, &right, &dual);
    // The tasks are made from channels, not sources, so each source is traced through its send
    // point to the channel that owns it.
    cChannel* leftChannel = OwningChannel(mServices.mPoints->GetSendPoint(left));
    cChannel* rightChannel = OwningChannel(mServices.mPoints->GetSendPoint(right));
    // The left channel is essential: without it nothing is changed and ApplyPressed goes on to
    // show the old patching.
    if (!leftChannel) {
        VX_REPORT_ERROR("Setting FX Inserts failed");
        return;
    }
    // If the right source has no owner, the left channel serves both sides.
    if (!rightChannel)
        rightChannel = leftChannel;
    // Outside dual mono only the left channel is passed on; the second source of a stereo, linked
    // or LR pair is not needed here because it belongs with that channel.
    cFXUnit::tTasks tasks =
        dual ? mFXUnit->CreateDualMonoInsertTasks(leftChannel, rightChannel) : mFXUnit->CreateInsertTasks(leftChannel);
    mServices.mPoints->ActionTasks(tasks);
}

void cFXControlUnitBackPanelBase::ApplyNewSystemFX()
{
    if (!mServices.mPoints)
        return;
    // The old inputs and output targets are unassigned first in the queue and the new sources are
    // appended after them, so the clearing does not undo the new assignments.
    cFXUnit::tTasks tasks = mFXUnit->cAudioRecievePointParent::CreateUnassignTasks();
    tasks += mFXUnit->CreateUnassignOutputTargetTasks();
    // Read before any task runs, because the unit's signals may reset the controls while the tasks
    // are carried out.
    const sAudioSource selected = GetSelectedSystemFXAudioSource();
    cAudioRecievePoint* first = mFXUnit->GetAudioRecievePoint(0);
    cAudioRecievePoint* second = mFXUnit->GetAudioRecievePoint(1);
    const eAudioSourceType type = selected.mSourceType;
    const UBYTE n = selected.mSourceNumber;
    // Queues one assignment of a source of the chosen type; a missing receive point is skipped as
    // well.
    const auto append = [&](cAudioRecievePoint* target, UBYTE number) {
        // A source past the last of its type has no point: nothing is queued for it.
        cAudioSendPoint* source = mServices.mPoints->GetSendPoint(type, number);
        if (target && source)
            tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, target, source });
    };
    switch (type) {
    case SOURCE_DIRECT_OUTPUTS:
        append(first, n);
        // A linked pair feeds left and right, 4 and 5, while a single input feeds its one signal
        // to both, 4 and 4.
        append(second, IsInputLinked(n) ? UBYTE(n + 1) : n);
        break;
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_MATRIX_OUTPUTS:
    // The mono sources, where both inputs get the same one.
    case SOURCE_FX_SENDS:
        append(first, n);
        append(second, n);
        break;
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    // The stereo types, where n is the left half or the first output of a pair: 6 brings in 6 and
    // 7, and rack output 12 brings in 12 and 13.
    case SOURCE_FX_UNIT_OUTPUTS:
        append(first, n);
        append(second, UBYTE(n + 1));
        break;
    case SOURCE_MAIN_OUTPUTS:
        // Either half of LR selects the whole pair; source 2 is mono and goes to both inputs.
        if (n <= 1) {
            append(first, 0);
            append(second, 1);
        } else if (n == 2) {
            append(first, 2);
            append(second, 2);
        }
        break;
    default:
        VX_REPORT_ERROR("Unhandled eAudioSourceType %d", int(type));
        break;
    }
    mServices.mPoints->ActionTasks(tasks);
}

// ---------------------------------------------------------------------------------------------
// Painting

QImage cFXControlUnitBackPanelBase::GetCurrentBackground() const
{
    // The images are prepared before one is chosen. Expanded I/O comes before the patching type,
    // and unassigned and mix to return share the default picture.
    PrepareBackgrounds();
    if (mFXUnit->HasExpandedIO())
        return mExpandedIOBackground;
    if (mPatchingTypeList->GetSelectedIndex() == PATCHING_INSERT)
        return mInsertBackground;
    return mDefaultBackground;
}

void cFXControlUnitBackPanelBase::paintEvent(QPaintEvent*)
{
    const QImage image = GetCurrentBackground();
    // With no image nothing is drawn, not even the caption windows.
    if (image.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.drawImage(QRect(0, 0, width(), height()), image, image.rect());
    // The captions of an FX type that writes them dark stand on light display windows, each
    // only while its caption shows a text (the rear pictures carry none for them).
    painter.setPen(QPen(QColor::fromRgba(kCaptionWindowFrame), 1));
    painter.setBrush(QColor::fromRgba(kCaptionWindowFace));
    // The frame is drawn half a pixel inside the caption so that a line one pixel wide covers
    // whole pixels: a caption from x = 223 that is 160 wide gets its rectangle from 223.5 to
    // 382.5, which fills columns 223 and 382.
    for (const cTextDisplay* caption : GetCaptionTexts())
        if (NeedsCaptionWindow(caption))
            painter.drawRoundedRect(QRectF(caption->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

bool cFXControlUnitBackPanelBase::NeedsCaptionWindow(const cTextDisplay* caption)
{
    // Visibility is asked relative to the parent, so the answer depends on the caption's own
    // hidden state and not on whether the panel is on screen. Text of blanks only counts as empty,
    // and the style is checked for null before its colour is read.
    return caption->isVisibleTo(caption->parentWidget()) && !caption->GetText().trimmed().isEmpty()
           && caption->GetFontAndColour() && caption->GetFontAndColour()->GetTextColour().lightness() < kDarkCaptionLightness;
}
