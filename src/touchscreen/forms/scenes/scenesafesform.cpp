/*
 * Shows one network object's scene safes or recall filters, chosen by display mode, as a table per
 * type plus a panel of global switches. The table model signals changes per type, and TypeChanged
 * turns them into the tab icons; the panel's switches are linked to parameters by control drivers,
 * and OtherSafesStateChanged derives the row icons from them. SetRecallFilterPatch picks the scene
 * whose filter is shown: while the patch intermediate is busy, the load is parked in mPendingScene
 * and ends in PatchesIdle or FilterLoadTimedOut. The constructor builds the widgets in an order
 * the slots depend on.
 */
#include "touchscreen/forms/scenes/scenesafesform.h"

#include "console/show/scenesafesnetobject.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/errorreport.h"
#include "touchscreen/forms/scenes/scenefilterstableitemdelegate.h"
#include "touchscreen/forms/scenes/scenepageservices.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "touchscreen/forms/scenes/scenesafestableitemdelegate.h"
#include "touchscreen/forms/scenes/scenesafestablemodel.h"
#include "ui/constants/styles.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/customheader.h"
#include "ui/tabs/customscrollbar.h"
#include "ui/tabs/tableview.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_scenesafesform.h"

#include <QEvent>
#include <QGridLayout>
#include <QSpacerItem>
#include <QTimer>
#include <atomic>
#include <utility>

namespace {

constexpr UBYTE kSafesTitleBand = 40;
// Names of network objects are kept to 127 characters.
constexpr qsizetype kSafesNameLimit = 127;
// Size of the Others panel until the first resize of its surrounding border, when eventFilter fits
// it to that.
constexpr int kOtherPanelWidth = 643, kOtherPanelHeight = 460;
constexpr int kStripAssignsRow = 9;
constexpr int kBankHeaderRow = 8;
constexpr int kImageScaling = 2;
constexpr QSize kRowIconSize(20, 20);

// A mapper stored here takes precedence; the source function is asked only while this is null.
std::atomic<cChannelMapperBase*> gChannelMapper { nullptr };
std::function<cChannelMapperBase*()> gChannelMapperSource;

cChannelMapperBase* PagesChannelMapper()
{
    if (cChannelMapperBase* mapper = gChannelMapper.load())
        return mapper;
    return gChannelMapperSource ? gChannelMapperSource() : nullptr;
}

const char kHorizontalBarStyle[] =
    "QScrollBar:horizontal{ height: 22px; } QScrollBar::add-line:horizontal { width: 0px; subcontrol-position: "
    "left; subcontrol-origin: margin; } QScrollBar::sub-line:horizontal { width: 0px; subcontrol-position: top "
    "right; subcontrol-origin: margin; position: absolute; right: 0px; }";
const char kVerticalBarStyle[] =
    "QScrollBar:vertical { width: 22px; } QScrollBar::add-line:vertical { width: 0px; subcontrol-position: top; "
    "subcontrol-origin: margin; } QScrollBar::sub-line:vertical { width: 0px; subcontrol-position: bottom left; "
    "subcontrol-origin: margin; position: absolute; bottom: 0px; }";

using cSafes = cSceneSafesNetObject;

// One global switch of the Others panel: its grid row, label, driver-name suffix and parameter.
struct sOtherSafe
{
    // Rows 8 and 9 of the panel's grid are taken by the bank headers and the strip-assign
    // switches, so no entry may use them.
    int mRow;
    const char* mLabel;
    // Follows the mode's prefix in the driver name: "Scene Safes" and this give "Scene Safes
    // Patchbay Scene Safes Switch".
    const char* mSuffix;
    UWORD mMethod;
};
// The order counts: the switches are built in it, and the entries up to row 7 must come first,
// because the bank switches are inserted after them.
const sOtherSafe kOtherSafes[] = {
    { 1, QT_TRANSLATE_NOOP("cSceneSafesForm", "Patchbay"), "Patchbay Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_PATCHBAY) },
    { 2, "I/O Port", "IO Port Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_IO_PORT) },
    { 3, QT_TRANSLATE_NOOP("cSceneSafesForm", "Output Polarity"), "Output Polarity Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_OUTPUT_POLARITY) },
    { 4, QT_TRANSLATE_NOOP("cSceneSafesForm", "Talkback HPF"), "Talkback HPF Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_TALKBACK_HPF) },
    { 5, QT_TRANSLATE_NOOP("cSceneSafesForm", "Ganging"), "Channel Ganging Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_CHANNEL_GANGING) },
    { 6, QT_TRANSLATE_NOOP("cSceneSafesForm", "Quorl Monitor Mode"), "Quorl Monitor Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_STAGE_BOX_MONITOR_MODE) },
    { 7, QT_TRANSLATE_NOOP("cSceneSafesForm", "Global Direct\nOutput Source"),
      "Global Direct Output Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_GLOBAL_DIRECT_OUTPUT_SOURCE) },
    { 10, QT_TRANSLATE_NOOP("cSceneSafesForm", "AMM"), "AMM Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_AUTOMATIC_MIC_MIXER) },
    { 11, QT_TRANSLATE_NOOP("cSceneSafesForm", "FX Global Tap"), "FX Global Tap Scene Safes Switch",
      cSafes::OtherSafeMethod(cSafes::OTHER_FX_TAP_TEMPO) },
};
// Number of entries above with a row before the banks (rows 1 to 7). It has to change along with
// the table.
constexpr int kFixedSwitchesBeforeBanks = 7;

} // namespace

// A page asks for the mapper once, when it builds its table model, so a change reaches only pages
// built later.
void cSceneSafesForm::SetChannelMapper(cChannelMapperBase* mapper)
{
    gChannelMapper.store(mapper);
}

void cSceneSafesForm::SetChannelMapperSource(std::function<cChannelMapperBase*()> source)
{
    gChannelMapperSource = std::move(source);
}

cChannelMapperBase* cSceneSafesForm::GetPagesChannelMapper()
{
    return PagesChannelMapper();
}

// The order of the steps matters: the model exists before CreateUI, which connects to it and asks
// it for the first icons, and the source object is set after it, when views and slots are in
// place. A null name counts as empty.
cSceneSafesForm::cSceneSafesForm(const char* netObjectName, const char* sourceName, eDisplayMode displayMode,
                                 QWidget* parent)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cSceneSafesForm>())
    , mDisplayMode(displayMode)
    , mSafesNetObjectName(QString::fromLatin1(netObjectName ? netObjectName : "").left(kSafesNameLimit))
    , mSourceName(QString::fromLatin1(sourceName ? sourceName : ""))
{
    SetHelpLinks(QStringLiteral("SceneSafesManager"));
    mUi->setupUi(this);
    mTableModel = new cSceneSafesTableModel(mSafesNetObjectName.toLatin1().constData(), PagesChannelMapper(), this);
    CreateUI(displayMode);
    mTableModel->SetSourceObject(mSourceName.toLatin1().constData(), false);
    // Installed only now, as eventFilter resizes mOtherSafesPanel, which CreateUI makes.
    mUi->mSafesTableBorder->installEventFilter(this);
    mFilterLoadTimer = new QTimer(this);
    mFilterLoadTimer->setSingleShot(true);
    mFilterLoadTimer->setInterval(kDefaultFilterLoadTimeoutMs);
    connect(mFilterLoadTimer, &QTimer::timeout, this, &cSceneSafesForm::FilterLoadTimedOut);
    mLoadFailedPopup = new cPopupMessage(this, tr("Recall Filter"),
                                         tr("The recall filter of the scene could not be loaded:\n"
                                            "the console's scene store does not answer."),
                                         BUTTONS_OK, 0, true, true);
    // May be null, without a holder for instance; SetRecallFilterPatch then goes on without
    // waiting, with an empty name in the title.
    SetPatchIntermediate(sScenePageServices::FromHolder().mPatches);
}

cSceneSafesForm::~cSceneSafesForm()
{
    // The views let go of the model before it goes.
    mUi->mSafesTable->setModel(nullptr);
    delete mTableModel;
    mTableModel = nullptr;
}

void cSceneSafesForm::SetPatchIntermediate(cPatchIntermediate* patches)
{
    // The old intermediate's connections to this form are cut first, so Idle signals it sends from
    // now on no longer start a load here.
    if (mPatches != nullptr)
        disconnect(mPatches, nullptr, this, nullptr);
    mPatches = patches;
    // Queued, so the state can have changed again by the time PatchesIdle runs; that is why it
    // asks IsBusy once more.
    if (mPatches != nullptr)
        connect(mPatches, &cPatchIntermediate::Idle, this, &cSceneSafesForm::PatchesIdle, Qt::QueuedConnection);
}

cImageWidget* cSceneSafesForm::GetSafeIcon(cSwitchWidget* label) const
{
    // The "All" label has no icon, and an unknown label gives null as well.
    return mSafeIconForLabel.value(label, nullptr);
}

// Building ----------------------------------------------------------------------------------------

struct cSceneSafesForm::sTypeButton
{
    cSwitchWidget* mButton;
    cImageWidget* mIcon;
    const char* mText;
    int mKind;
};

void cSceneSafesForm::CreateUI(eDisplayMode mode)
{
    Ui_cSceneSafesForm& ui = *mUi;
    mTypeButtons = new cRadioButtonContainer(this);
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    // One picture serves the tabs and the rows of the Others panel, so it has to be picked before
    // CreateOtherSafesPanel runs.
    mSafeIconImage = mode == RECALL_FILTER_DISPLAY_MODE ? icons.GetRecallFilterIcon20x20() : icons.GetSceneSafeIcon20x20();

    using cModel = cSceneSafesTableModel;
    const QList<std::pair<cSwitchWidget*, const char*>> buttons = {
        { ui.mInputButton, QT_TRANSLATE_NOOP("cUICommonTr", "Inputs") },
        { ui.mMixButton, QT_TRANSLATE_NOOP("cUICommonTr", "Mix") },
        { ui.mFXButton, QT_TRANSLATE_NOOP("cUICommonTr", "FX") },
        { ui.mFXSendButton, QT_TRANSLATE_NOOP("cUICommonTr", "FX Send") },
        { ui.mFXReturnButton, QT_TRANSLATE_NOOP("cUICommonTr", "FX Ret") },
        { ui.mDCAButton, QT_TRANSLATE_NOOP("cUICommonTr", "DCA") },
        { ui.mSoftkeyButton, QT_TRANSLATE_NOOP("cUICommonTr", "Softkeys") },
        { ui.mMIDIStripButton, QT_TRANSLATE_NOOP("cUICommonTr", "MIDI Strips") },
        { ui.mOtherButton, QT_TRANSLATE_NOOP("cUICommonTr", "Others") },
    };
    for (const auto& [button, text] : buttons) {
        ScenePages::SetButton(button, cUICommonTr::tr(text, "Tab label"), GREEN_LATCH_KEY_STYLE);
        mTypeButtons->AddButton(button);
    }
    for (cImageWidget* icon : { ui.mInputSafeIcon, ui.mMixSafeIcon, ui.mFXSafeIcon, ui.mFXSendSafeIcon,
                                ui.mFXReturnSafeIcon, ui.mDCASafeIcon, ui.mSoftkeySafeIcon, ui.mMIDIStripSafeIcon,
                                ui.mOtherSafeIcon })
        icon->SetImage(mSafeIconImage, kImageScaling);
    // These slots run later from the event loop, after the model has finished its change;
    // OtherSafeChanged below runs inside the emit.
    connect(mTableModel, &cModel::InputSafeChanged, this, &cSceneSafesForm::InputSafeChanged, Qt::QueuedConnection);
    connect(mTableModel, &cModel::MixSafeChanged, this, &cSceneSafesForm::MixSafeChanged, Qt::QueuedConnection);
    connect(mTableModel, &cModel::FXSafeChanged, this, &cSceneSafesForm::FXSafeChanged, Qt::QueuedConnection);
    connect(mTableModel, &cModel::FXSendSafeChanged, this, &cSceneSafesForm::FXSendSafeChanged, Qt::QueuedConnection);
    connect(mTableModel, &cModel::FXReturnSafeChanged, this, &cSceneSafesForm::FXReturnSafeChanged,
            Qt::QueuedConnection);
    connect(mTableModel, &cModel::DCASafeChanged, this, &cSceneSafesForm::DCASafeChanged, Qt::QueuedConnection);
    connect(mTableModel, &cModel::SoftkeySafeChanged, this, &cSceneSafesForm::SoftkeySafeChanged,
            Qt::QueuedConnection);
    connect(mTableModel, &cModel::MIDIStripSafeChanged, this, &cSceneSafesForm::MIDIStripSafeChanged,
            Qt::QueuedConnection);
    connect(mTableModel, &cModel::OtherSafeChanged, this, &cSceneSafesForm::OtherSafeChanged);
    // No change signal has reached the form yet, so the icons get their first state by hand.
    for (int kind = 0; kind < cModel::kNumberOfSafeTypes; ++kind)
        TypeChanged(kind);
    // Selected before the signal is connected: SelectedTypeChanged uses mOtherSafesPanel, which is
    // still null at this point.
    mTypeButtons->SetSelectedButton(ui.mInputButton);
    connect(mTypeButtons, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cSceneSafesForm::SelectedTypeChanged);

    ui.mToggleAllButton->SetStyle(DARK_GREY_BUTTON_STYLE);
    // With one state the button holds no on or off of its own; ToggleAllButtonPressed decides the
    // direction from the first safe.
    ui.mToggleAllButton->SetNumberOfStates(1);
    ui.mToggleAllButton->SetLabel(tr("All"), &FC_SWIS_BLKCN_10_225_225_225, &FC_SWIS_BLKCN_10_225_225_225,
                                  &FC_SWIS_BLKCN_10_225_225_225);
    connect(ui.mToggleAllButton, &cSwitchWidget::Released, this, &cSceneSafesForm::ToggleAllButtonPressed);
    ui.mSetAllButton->SetStyle(GREY_KEY_STYLE);
    ui.mResetAllButton->SetStyle(GREY_KEY_STYLE);
    connect(ui.mSetAllButton, &cSwitchWidget::Released, this, &cSceneSafesForm::SetAllButtonPressed);
    connect(ui.mResetAllButton, &cSwitchWidget::Released, this, &cSceneSafesForm::ResetAllButtonPressed);

    cTableView* table = ui.mSafesTable;
    table->setModel(mTableModel);
    auto* horizontalBar = new cCustomScrollBar(table, true, 35, 15, 18);
    auto* verticalBar = new cCustomScrollBar(table, false, 35, 15, 18);
    horizontalBar->setStyleSheet(QLatin1String(kHorizontalBarStyle));
    verticalBar->setStyleSheet(QLatin1String(kVerticalBarStyle));
    table->setHorizontalScrollBar(horizontalBar);
    table->setVerticalScrollBar(verticalBar);
    auto* horizontal = new cCustomHeader(mode != SCENE_SAFES_DISPLAY_MODE, Qt::Horizontal, table);
    auto* vertical = new cCustomHeader(mode != SCENE_SAFES_DISPLAY_MODE, Qt::Vertical, table);
    table->setHorizontalHeader(horizontal);
    table->setVerticalHeader(vertical);
    connect(horizontal, &cCustomHeader::HeaderClicked, mTableModel, &cModel::HorizontalHeaderClicked);
    connect(vertical, &cCustomHeader::HeaderClicked, mTableModel, &cModel::VerticalHeaderClicked);
    vertical->setMinimumWidth(120);
    vertical->setMinimumSectionSize(40);
    horizontal->setMinimumHeight(40);
    horizontal->setMinimumSectionSize(110);
    // Sizes belong to the sections the model has now. SelectedTypeChanged sets them again, as
    // another type can have other counts.
    for (int column = 0; column < mTableModel->columnCount(); ++column)
        table->setColumnWidth(column, 110);
    for (int row = 0; row < mTableModel->rowCount(); ++row)
        table->setRowHeight(row, 40);
    // Fixed stops resizing by hand; setColumnWidth and setRowHeight still work.
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setSectionResizeMode(QHeaderView::Fixed);

    ScenePages::SetButton(ui.mCloseButton, cUICommonTr::tr("Close", "Button label"), RED_KEY_STYLE);
    // Stays hidden until SetRecallFilterPatch brings it up, so a page never given a scene shows no
    // close button.
    ui.mCloseButton->setVisible(false);
    connect(ui.mCloseButton, &cSwitchWidget::Released, this, &cSceneSafesForm::CloseButtonPress);

    ui.mMainPanel->SetStyle(8, true);
    ui.mMainPanel->SetTitleFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
    ui.mMainPanel->SetTitle(tr("Global Scene Safes"), kSafesTitleBand, Qt::Horizontal, Qt::AlignHCenter);

    CreateOtherSafesPanel(mode);

    // The two modes differ here in the cell delegate and in the two buttons that set or clear
    // everything, which only the recall filter offers.
    switch (mode) {
    case SCENE_SAFES_DISPLAY_MODE:
        ui.mSetAllButton->hide();
        ui.mResetAllButton->hide();
        table->setItemDelegate(new cSceneSafesTableItemDelegate(this));
        break;
    case RECALL_FILTER_DISPLAY_MODE:
        ScenePages::SetButton(ui.mSetAllButton, tr("Block All"), GREY_KEY_STYLE);
        ScenePages::SetButton(ui.mResetAllButton, tr("Allow All"), GREY_KEY_STYLE);
        table->setItemDelegate(new cSceneFiltersTableItemDelegate(this));
        break;
    default: VX_REPORT_ERROR("Unhandled cSceneSafesForm::DisplayMode"); break;
    }
}

void cSceneSafesForm::CreateOtherSafesPanel(eDisplayMode mode)
{
    // Only reported: an unknown mode still gets a panel, with the scene-safe wording and style.
    if (mode != SCENE_SAFES_DISPLAY_MODE && mode != RECALL_FILTER_DISPLAY_MODE)
        VX_REPORT_ERROR("Unhandled cSceneSafesForm::DisplayMode");
    const QByteArray prefix = mode == RECALL_FILTER_DISPLAY_MODE ? "Recall Filters" : "Scene Safes";
    const QByteArray object = mSafesNetObjectName.toLatin1();
    // As a child of the table's border the panel is disabled together with it, so
    // SetRecallFilterPatch blocks these switches too while a load waits.
    mOtherSafesPanel = new QWidget(mUi->mSafesTableBorder);
    mOtherSafesPanel->setFixedSize(kOtherPanelWidth, kOtherPanelHeight);
    mOtherSafesPanel->setStyleSheet(QStringLiteral("border: 0px;"));

    const cKivSurfaceHardwareDiscoveryBase* surface = cKivUIManagerHolder::GetSurfaceHardwareDiscovery();
    // Supplies the bank list when no hardware discovery exists. `banks` keeps its own copy, so
    // this object may end with the method.
    cKivSurfaceHardwareDiscoveryBase twoBanks;
    twoBanks.SetConsoleID(2);
    const QList<eBank> banks = (surface ? surface : &twoBanks)->GetBankList();

    // Scene safes use the same word on and off, so there the style alone shows the state.
    const QString off = mode == RECALL_FILTER_DISPLAY_MODE ? tr("Allow", "Table button label") : tr("Safe", "Table button label");
    const QString on = mode == RECALL_FILTER_DISPLAY_MODE ? tr("Block", "Table button label") : tr("Safe", "Table button label");
    // Makes an unparented switch and links it to one parameter of the page's network object. The
    // switch gets its parent when it is added to the panel's layout.
    auto makeSwitch = [&](const QByteArray& driverName, UWORD method) {
        auto* button = new cSwitchWidget;
        button->setFixedSize(100, 26);
        button->SetStyle(mode == RECALL_FILTER_DISPLAY_MODE ? GREEN_RED_BUTTON_STYLE : BLUE_STEADY_BUTTON_STYLE);
        button->SetLabel(off, on, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                         &FC_SWIS_BLKCN_12_128_128_128);
        button->SetActOnPress(false);
        auto* driver = new cSwitchControlDriverWrapper(button, driverName.constData());
        driver->Link(object.constData(), cParameterMethod(method), 0, 1);
        return button;
    };
    QList<cSwitchWidget*> fixed;
    // fixed[i] belongs to kOtherSafes[i]; the layout and icon loops below count on the same index.
    for (const sOtherSafe& safe : kOtherSafes)
        fixed << makeSwitch(prefix + ' ' + safe.mSuffix, safe.mMethod);
    QList<cSwitchWidget*> bankSwitches;
    // The driver name counts from 1 ("... Switch Bank 1" for n = 0), while the parameter follows
    // from which bank it is, not from n.
    for (int n = 0; n < banks.size(); ++n)
        bankSwitches << makeSwitch(prefix + " Strip Assigns Scene Safes Switch Bank " + QByteArray::number(n + 1),
                                   GetSceneSafeNetObjectParameterForBank(banks[n]));
    // With two banks the order is 0 to 6 fixed, 7 and 8 banks, 9 and 10 fixed. The first entry,
    // Patchbay, sets the direction for "All".
    mOtherSafeSwitches = fixed.mid(0, kFixedSwitchesBeforeBanks) + bankSwitches + fixed.mid(kFixedSwitchesBeforeBanks);
    for (int index = 0; index < mOtherSafeSwitches.size(); ++index)
        connect(mOtherSafeSwitches[index], &cSwitchWidget::StateChangedSignal, this,
                [this, index](UBYTE) { OtherSafesStateChanged(index); });

    auto makeLabel = [this](const QString& text) {
        auto* label = new cSwitchWidget;
        label->setFixedSize(114, 34);
        label->SetStyle(DARK_GREY_BUTTON_STYLE);
        label->SetLabel(text, &FC_SWIS_BLKCN_10_225_225_225, &FC_SWIS_BLKCN_10_225_225_225,
                        &FC_SWIS_BLKCN_10_225_225_225);
        label->SetActOnPress(false);
        mOtherSafeLabels << label;
        return label;
    };
    auto* all = makeLabel(tr("All", "Table row label"));
    QMap<int, cSwitchWidget*> labelOfRow;
    // Labels in row order, "Strip Assigns" between the fixed rows 7 and 10.
    for (int row = 1; row <= 11; ++row) {
        if (row == kBankHeaderRow)
            continue;
        if (row == kStripAssignsRow) {
            labelOfRow[row] = makeLabel(tr("Strip Assigns", "Table row label"));
            continue;
        }
        // Goes by mRow and not by position in the table, since rows 8 and 9 have no entry. "I/O
        // Port" is looked up without the "Table row label" note that the other texts carry.
        for (const sOtherSafe& safe : kOtherSafes)
            if (safe.mRow == row)
                labelOfRow[row] = makeLabel(row == 2 ? tr("I/O Port") : tr(safe.mLabel, "Table row label"));
    }

    mOtherSafesLayout = new QGridLayout(mOtherSafesPanel);
    mOtherSafesLayout->setContentsMargins(7, 7, 7, 7);
    mOtherSafesLayout->setVerticalSpacing(6);
    mOtherSafesLayout->setHorizontalSpacing(8);
    mOtherSafesLayout->addWidget(all, 0, 0);
    connect(all, &cSwitchWidget::Released, this, &cSceneSafesForm::ToggleAllButtonPressed);
    for (int i = 0; i < int(std::size(kOtherSafes)); ++i) {
        const int row = kOtherSafes[i].mRow;
        mOtherSafesLayout->addWidget(labelOfRow[row], row, 0);
        mOtherSafesLayout->addWidget(fixed[i], row, 1);
    }
    const int bankCount = int(banks.size());
    // Bank i stands in column i with its heading above the switch; column 0 belongs to the label,
    // hence i - 1 for the list.
    for (int i = 1; i <= bankCount; ++i) {
        auto* header = new cTextDisplay(cUICommonTr::tr("Bank %1", "%1:Bank number").arg(i),
                                        &FC_SWIS_BLKCN_12_225_225_225, nullptr);
        header->SetAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        mOtherSafesLayout->addWidget(header, kBankHeaderRow, i);
        mOtherSafesLayout->setColumnStretch(i, 0);
        mOtherSafesLayout->addWidget(bankSwitches[i - 1], kStripAssignsRow, i);
    }
    // The stretching column behind the last bank takes up spare width and keeps the banks to the
    // left.
    mOtherSafesLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), kBankHeaderRow,
                               bankCount + 1);
    mOtherSafesLayout->setColumnStretch(bankCount + 1, 2);
    mOtherSafesLayout->addWidget(labelOfRow[kStripAssignsRow], kStripAssignsRow, 0);
    mOtherSafesLayout->addItem(new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Expanding), 12, 0);
    mOtherSafesLayout->setRowStretch(5, 1);
    mOtherSafesLayout->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 3);
    mOtherSafesLayout->setColumnStretch(3, 1);
    for (int row = 1; row <= 11; ++row) {
        cSwitchWidget* label = labelOfRow.value(row, nullptr);
        if (label == nullptr)
            continue;
        connect(label, &cSwitchWidget::Released, this, [this, row] { OtherSafesLabelSwitchPressed(row); });
        QList<cSwitchWidget*> switches;
        if (row == kStripAssignsRow)
            switches = bankSwitches;
        else
            for (int i = 0; i < int(std::size(kOtherSafes)); ++i)
                if (kOtherSafes[i].mRow == row)
                    switches << fixed[i];
        CreateSafeIcon(label, switches);
    }
    // Needs the icons from the loop above: a switch without one is passed over. It sets their
    // first visibility, as any state a switch took on before its connection went unheard.
    for (int index = 0; index < mOtherSafeSwitches.size(); ++index)
        OtherSafesStateChanged(index);
    mOtherSafesPanel->hide();
}

// Puts one icon on the label and records it for each switch of the row. Later lookups go both
// ways: from a switch that changes to its icon, and from a label to its icon.
void cSceneSafesForm::CreateSafeIcon(cSwitchWidget* label, const QList<cSwitchWidget*>& switches)
{
    auto* icon = new cImageWidget(label);
    mSafeIcons << icon;
    icon->SetImage(mSafeIconImage, kImageScaling);
    // Sized to the icon: a child left at its default size would cover the label's text.
    icon->setGeometry(QRect(QPoint(2, 13), kRowIconSize));
    for (cSwitchWidget* button : switches)
        mSafeIconForSwitch[button] = icon;
    mSafeIconForLabel[label] = icon;
}

UWORD cSceneSafesForm::GetSceneSafeNetObjectParameterForBank(eBank bank)
{
    switch (bank) {
    case BANK_LEFT: return cSafes::OtherSafeMethod(cSafes::OTHER_BANK_1_ASSIGNMENTS);
    case BANK_MIDDLE: return cSafes::OtherSafeMethod(cSafes::OTHER_BANK_2_ASSIGNMENTS);
    case BANK_RIGHT: return cSafes::OtherSafeMethod(cSafes::OTHER_BANK_3_ASSIGNMENTS);
    default: VX_REPORT_ERROR("Unknown Bank %d", int(bank)); return 0;
    }
}

// Recall filter -----------------------------------------------------------------------------------

void cSceneSafesForm::SetRecallFilterPatch(UWORD scene)
{
    // Loads at once when the intermediate is free. Otherwise the scene waits in mPendingScene: for
    // scene 12 the table is blocked, the timer runs, and PatchesIdle calls LoadRecallFilter(12)
    // when the intermediate is done. A second request during the wait replaces the first.
    if (mPatches != nullptr && mPatches->IsBusy()) {
        // Held back: the intermediate would drop the load and edits would reach the old scene.
        // Close stays reachable however long the wait lasts.
        mPendingScene = scene;
        mUi->mSafesTableBorder->setEnabled(false);
        mUi->mCloseButton->setVisible(true);
        // Starting a running timer starts it over, so a newer request gets the full time.
        mFilterLoadTimer->start();
        return;
    }
    LoadRecallFilter(scene);
}

void cSceneSafesForm::SetFilterLoadTimeout(int milliseconds)
{
    // On a running timer Qt applies the new interval by starting it again, so a wait in progress
    // begins anew.
    mFilterLoadTimer->setInterval(milliseconds);
}

void cSceneSafesForm::PatchesIdle()
{
    // Idle can also come when no load is waiting, and the intermediate can be busy again by the
    // time this queued call runs. In that case the scene stays pending for the next Idle.
    if (mPendingScene < 0 || (mPatches != nullptr && mPatches->IsBusy()))
        return;
    const UWORD scene = UWORD(mPendingScene);
    LoadRecallFilter(scene);
}

void cSceneSafesForm::FilterLoadTimedOut()
{
    if (mPendingScene < 0)
        return;
    VX_REPORT_ERROR("Recall filter of patch %d not loaded - the patch intermediate stayed busy", mPendingScene);
    // The table stays blocked: it still shows the filter of the scene shown before. A page closed
    // meanwhile is told when it is opened again (the next load waits and times out in turn).
    mPendingScene = -1;
    // By now the request is dropped, so a later Idle does not load this scene on its own.
    if (isVisible())
        mLoadFailedPopup->Display();
}

void cSceneSafesForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    Q_UNUSED(result);
    // Whichever way the failure message is answered, the page asks to be closed, since its table
    // is still blocked.
    if (popup == mLoadFailedPopup)
        emit RequestToClose();
}

void cSceneSafesForm::LoadRecallFilter(UWORD scene)
{
    // The wait is ended first, so neither a later Idle nor the timer acts on this scene again;
    // then the table, which may be blocked from the wait, is opened.
    mPendingScene = -1;
    mFilterLoadTimer->stop();
    mUi->mSafesTableBorder->setEnabled(true);
    QString name;
    if (mPatches != nullptr) {
        mPatches->RecallFilterPageForceLoadFilter(scene);
        name = mPatches->GetPatchName(scene);
    }
    mUi->mMainPanel->SetTitle(tr("Recall Filter - %1", "%1:Patch name").arg(name), kSafesTitleBand, Qt::Horizontal,
                              Qt::AlignHCenter);
    mUi->mCloseButton->setVisible(true);
}

// Slots -------------------------------------------------------------------------------------------

void cSceneSafesForm::SelectedTypeChanged(cSwitchWidget* button)
{
    const Ui_cSceneSafesForm& ui = *mUi;
    using cModel = cSceneSafesTableModel;
    const QList<std::pair<cSwitchWidget*, cModel::eSafeType>> types = {
        { ui.mInputButton, cModel::INPUT_SAFE_TYPE },       { ui.mMixButton, cModel::MIX_SAFE_TYPE },
        { ui.mFXButton, cModel::FX_SAFE_TYPE },             { ui.mFXSendButton, cModel::FX_SEND_SAFE_TYPE },
        { ui.mFXReturnButton, cModel::FX_RETURN_SAFE_TYPE }, { ui.mDCAButton, cModel::DCA_SAFE_TYPE },
        { ui.mSoftkeyButton, cModel::SOFTKEY_SAFE_TYPE },   { ui.mMIDIStripButton, cModel::MIDI_STRIP_SAFE_TYPE },
    };
    for (const auto& [typeButton, type] : types) {
        if (typeButton == button) {
            mTableModel->SetSafeType(type);
            for (int column = 0; column < mTableModel->columnCount(); ++column)
                ui.mSafesTable->setColumnWidth(column, 110);
            for (int row = 0; row < mTableModel->rowCount(); ++row)
                ui.mSafesTable->setRowHeight(row, 40);
            ui.mSafesTable->show();
            ui.mToggleAllButton->show();
            mOtherSafesPanel->hide();
            return;
        }
    }
    mOtherSafesPanel->show();
    mOtherSafesPanel->raise();
    // ToggleAllButtonPressed reads this hidden state to tell which half is showing.
    ui.mSafesTable->hide();
    ui.mToggleAllButton->hide();
}

// Finds the tab and icon of a safe type, shows the icon while any safe of that type is set, and
// redraws the headers if that tab is selected. The default branch serves the Others type.
void cSceneSafesForm::TypeChanged(int kind)
{
    const Ui_cSceneSafesForm& ui = *mUi;
    using cModel = cSceneSafesTableModel;
    std::pair<cSwitchWidget*, cImageWidget*> pair;
    switch (kind) {
    case cModel::INPUT_SAFE_TYPE: pair = { ui.mInputButton, ui.mInputSafeIcon }; break;
    case cModel::FX_SEND_SAFE_TYPE: pair = { ui.mFXSendButton, ui.mFXSendSafeIcon }; break;
    case cModel::FX_RETURN_SAFE_TYPE: pair = { ui.mFXReturnButton, ui.mFXReturnSafeIcon }; break;
    case cModel::MIX_SAFE_TYPE: pair = { ui.mMixButton, ui.mMixSafeIcon }; break;
    case cModel::DCA_SAFE_TYPE: pair = { ui.mDCAButton, ui.mDCASafeIcon }; break;
    case cModel::SOFTKEY_SAFE_TYPE: pair = { ui.mSoftkeyButton, ui.mSoftkeySafeIcon }; break;
    case cModel::MIDI_STRIP_SAFE_TYPE: pair = { ui.mMIDIStripButton, ui.mMIDIStripSafeIcon }; break;
    case cModel::FX_SAFE_TYPE: pair = { ui.mFXButton, ui.mFXSafeIcon }; break;
    default: pair = { ui.mOtherButton, ui.mOtherSafeIcon }; break;
    }
    pair.second->setVisible(mTableModel->IsAnySafeOfTypeSet(kind));
    if (pair.first->GetState() != 0)
        UpdateHeaders();
}

void cSceneSafesForm::InputSafeChanged() { TypeChanged(cSceneSafesTableModel::INPUT_SAFE_TYPE); }
void cSceneSafesForm::MixSafeChanged() { TypeChanged(cSceneSafesTableModel::MIX_SAFE_TYPE); }
void cSceneSafesForm::FXSafeChanged() { TypeChanged(cSceneSafesTableModel::FX_SAFE_TYPE); }
void cSceneSafesForm::FXSendSafeChanged() { TypeChanged(cSceneSafesTableModel::FX_SEND_SAFE_TYPE); }
void cSceneSafesForm::FXReturnSafeChanged() { TypeChanged(cSceneSafesTableModel::FX_RETURN_SAFE_TYPE); }
void cSceneSafesForm::DCASafeChanged() { TypeChanged(cSceneSafesTableModel::DCA_SAFE_TYPE); }
void cSceneSafesForm::SoftkeySafeChanged() { TypeChanged(cSceneSafesTableModel::SOFTKEY_SAFE_TYPE); }
void cSceneSafesForm::MIDIStripSafeChanged() { TypeChanged(cSceneSafesTableModel::MIDI_STRIP_SAFE_TYPE); }
void cSceneSafesForm::OtherSafeChanged() { TypeChanged(cSceneSafesTableModel::OTHER_SAFE_TYPE); }

void cSceneSafesForm::UpdateHeaders()
{
    // Qt headers paint on their viewport, so the update has to go there to redraw the sections.
    mUi->mSafesTable->verticalHeader()->viewport()->update();
    mUi->mSafesTable->horizontalHeader()->viewport()->update();
}

void cSceneSafesForm::ToggleAllButtonPressed()
{
    // isHidden tells only whether the table itself was hidden, so the choice holds even while the
    // page is not on screen.
    if (!mUi->mSafesTable->isHidden()) {
        // The first safe decides for the whole type: if it is set and the rest are clear,
        // everything is cleared.
        mTableModel->SetAllOfCurrentSafeType(!mTableModel->IsFirstSafeOfCurrentTypeSet());
        return;
    }
    // The same rule with the Patchbay switch as the first; an empty list gives off.
    SetAllOtherSafes(!mOtherSafeSwitches.isEmpty() && mOtherSafeSwitches.first()->GetState() == 0);
}

void cSceneSafesForm::SetAllButtonPressed()
{
    mTableModel->SetAllSafes(true);
    SetAllOtherSafes(true);
}

void cSceneSafesForm::ResetAllButtonPressed()
{
    mTableModel->SetAllSafes(false);
    SetAllOtherSafes(false);
}

void cSceneSafesForm::SetAllOtherSafes(bool on)
{
    for (cSwitchWidget* button : mOtherSafeSwitches)
        button->SetState(on ? 1 : 0);
}

void cSceneSafesForm::OtherSafesStateChanged(int index)
{
    if (index < 0 || index >= mOtherSafeSwitches.size())
        return;
    cImageWidget* icon = mSafeIconForSwitch.value(mOtherSafeSwitches[index], nullptr);
    if (icon == nullptr)
        return;
    bool anyOn = false;
    // The icon belongs to a row, so a switch going off must not hide it while another in the row
    // is on: bank states 0 and 1 keep the "Strip Assigns" icon visible.
    for (auto it = mSafeIconForSwitch.cbegin(); it != mSafeIconForSwitch.cend(); ++it)
        anyOn = anyOn || (it.value() == icon && it.key()->GetState() != 0);
    icon->setVisible(anyOn);
}

void cSceneSafesForm::OtherSafesLabelSwitchPressed(int row)
{
    QList<cSwitchWidget*> switches;
    // Starts at column 1, as column 0 holds the label, which is a cSwitchWidget too and would be
    // toggled itself. Empty cells give no item and spacers no widget, so both are left out.
    for (int column = 1; column < mOtherSafesLayout->columnCount(); ++column)
        if (QLayoutItem* item = mOtherSafesLayout->itemAtPosition(row, column))
            if (auto* button = qobject_cast<cSwitchWidget*>(item->widget()))
                switches << button;
    if (switches.isEmpty())
        return;
    // The first switch decides for the row: 1, 0 becomes 0, 0 and 0, 1 becomes 1, 1.
    const UBYTE state = switches.first()->GetState() != 0 ? 0 : 1;
    for (cSwitchWidget* button : switches)
        button->SetState(state);
}

void cSceneSafesForm::CloseButtonPress()
{
    emit RequestToClose();
}

bool cSceneSafesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mUi->mSafesTableBorder && event->type() == QEvent::Resize) {
        const QSize size = mUi->mSafesTableBorder->size();
        // The panel fills the border, the table is 10 pixels smaller each way: a border of 643 x
        // 460 gives a table of 633 x 450.
        mOtherSafesPanel->setFixedSize(size);
        mUi->mSafesTable->setFixedSize(size.width() - 10, size.height() - 10);
    }
    // The resize is only observed; the base class decides whether the event goes on to the border.
    return cFormBase::eventFilter(watched, event);
}
