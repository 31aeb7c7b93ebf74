/*
 * Lets the user arrange one screen's rows of metering strips by dragging them from source frames
 * into a destination grid. The grid holds the edited rows while the screen's metering manager
 * holds the saved ones, and Apply is enabled by comparing the two. Applying sends the edited keys
 * to the manager by signal; when the manager reports a changed saved state, those rows are loaded
 * back into the grid. Source frames are refilled when the channel configuration changes, without
 * touching the grid.
 */
#include "touchscreen/forms/meters/custommeteringeditmenu.h"

#include "console/channels/channelmanager.h"
#include "console/routing/discoveredunit.h"
#include "console/show/custommeteringmanager.h"
#include "net/records/mixerconfigurationsettings.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "ui/constants/styles.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/widgets/styledpanel.h"
#include "ui_custommeteringeditmenu.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// The source tabs stand in a column beside their pane.
constexpr sTabWidgetStyle kSourceTabStyle {
    TAB, TAB_LAST, TAB_FIRST, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
    &FC_SWIS_BLKCN_13_225_200_0, 0, 0, 0, Qt::Vertical, TAB_PANE_JOINED, 5
};

cChannelManager* Channels()
{
    return cKivUIManagerHolder::Instance()->GetChannelManager();
}

// An action button takes its label fonts from the 12 set, other buttons from the 10 set.
void StyleButton(cSwitchWidget* button, int style, const QString& label, bool action)
{
    button->SetStyle(eSwitchStyle(style));
    if (action)
        button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                         &FC_SWIS_BLKCN_12_128_128_128);
    else
        button->SetLabel(label, &FC_SWIS_BLKCN_10_255_255_255, &FC_SWIS_BLKCN_10_0_0_0,
                         &FC_SWIS_BLKCN_10_128_128_128);
}

} // namespace

// Setup must come first, because loading the saved rows needs the destination grid it creates.
// Without a manager the grid is loaded with no rows and the save signal has no receiver.
cCustomMeteringEditMenu::cCustomMeteringEditMenu(UBYTE screenIndex, QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cCustomMeteringEditMenu)
    , mScreenIndex(screenIndex)
{
    SetHelpLinks(QStringLiteral("CustomMetersSetup"));
    mUi->setupUi(this);
    Setup();
    setAcceptDrops(true);
    cCustomMeteringManager* manager = cKivUIManagerHolder::Instance()->GetCustomMeteringManager(mScreenIndex);
    // Called by hand for the first load, since the manager's signal is connected just below.
    SavedStateHasChanged(SavedRows());
    if (manager) {
        connect(this, &cCustomMeteringEditMenu::RequestSaveChanges, manager, &cCustomMeteringManager::SaveState);
        connect(manager, &cCustomMeteringManager::SavedStateHasChanged, this,
                &cCustomMeteringEditMenu::SavedStateHasChanged);
    }
    ValidateState();
    // A drop changes the grid without passing through this menu, so Apply would keep its old state
    // without this connection.
    connect(mDestinationRows, &cStripLayoutManager::DropOperationChangedInternalState, this,
            &cCustomMeteringEditMenu::ValidateState);
}

cCustomMeteringEditMenu::~cCustomMeteringEditMenu()
{
    // The Ui object is no QObject and has to be deleted here; the widgets it points to belong to
    // the form and go with it.
    delete mUi;
}

// The destination grid is created before the rest because the row buttons are connected to it and
// the drag sources take it as their drop consumer.
void cCustomMeteringEditMenu::Setup()
{
    mUi->mDestinationPanel->SetStyle(3, true);
    mDestinationRows = new cStripLayoutManager(0, 16, 2, 0, 1, 1, 1, mUi->mDestinationPanel);
    mUi->mDestinationPanelLayout->addWidget(mDestinationRows);

    StyleButton(mUi->mRemoveRowButton, 33, tr("Remove Row"), false);
    StyleButton(mUi->mAddRowButton, 33, tr("Add Row"), false);
    StyleButton(mUi->mApplyButton, 29, QCoreApplication::translate("cUICommonTr", "Apply", "Button label"), true);
    StyleButton(mUi->mResetButton, 30, QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"), true);
    // Qt calls slots in the order they were connected, so the row is removed before ValidateState
    // compares. The Add Row pair below depends on the same order.
    connect(mUi->mRemoveRowButton, &cSwitchWidget::Released, mDestinationRows, &cStripLayoutManager::DeleteLastRow);
    connect(mUi->mRemoveRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    connect(mUi->mAddRowButton, &cSwitchWidget::Released, mDestinationRows, &cStripLayoutManager::AddNextRow);
    connect(mUi->mAddRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    // The signal's value goes straight into setDisabled: true blocks Add Row, false frees it
    // again.
    connect(mDestinationRows, &cStripLayoutManager::AtMaxNumberOfRows, mUi->mAddRowButton, &QWidget::setDisabled);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Apply);
    // Connected ahead of RequestClose, so the saved rows are back in the grid before the menu asks
    // to close.
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Reset);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::RequestClose);

    // The gap strip stands in the source row's own item, beside the tabs.
    mExtrasWidget = mUi->mExtrasWidget;
    cChannelStripWidget* gap = MeteringPages::MakeSpacer(29, 1, 0, 1, 2);
    gap->setParent(mExtrasWidget);
    mExtrasWidget->AddStrip(0, gap, QPoint(25, 95));
    mExtrasWidget->SetDropConsumer(mDestinationRows);

    mInputSources = CreateSourceFrame();
    RefreshInputSources();
    mFXSources = CreateSourceFrame();
    RefreshFXSources();
    mMixSources = CreateSourceFrame();
    RefreshMixSources();

    auto* group = new cTabGroup;
    const auto addTab = [this, group](const char* label, QWidget* page) {
        auto* tab = new cTab(QCoreApplication::translate("cUICommonTr", label, "Tab label"), page);
        tab->setParent(this);
        tab->setObjectName(tab->GetLabel() + QLatin1String(" Tab"));
        group->AddTab(tab);
    };
    addTab("Inputs", mInputSources);
    addTab("FX", mFXSources);
    addTab("Mix/PAFL", mMixSources);
    mUi->mSourceTabWidget->SetupWithOwnTabBar(35, 0, &kSourceTabStyle);
    mUi->mSourceTabWidget->AddTabGroup(group);
    mUi->mSourceTabWidget->ShowTabGroup(group);

    // Connected last, when the source frames that the handlers refill exist.
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cCustomMeteringEditMenu::MixerConfigurationChanged);
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::InputConfigurationChanged, this,
            &cCustomMeteringEditMenu::InputConfigurationChanged);
}

// The menu becomes the parent at once, so the frame has an owner before it is passed to a tab.
cStripDragSourcesFrame* cCustomMeteringEditMenu::CreateSourceFrame()
{
    auto* frame = new cStripDragSourcesFrame(1, nullptr);
    frame->setParent(this);
    frame->SetDropConsumer(mDestinationRows);
    return frame;
}

// Fills the frame row by row: with 16 columns, index 18 lands in column 2 of row 1, at x of two
// strip widths plus twice the spacing. Old strips are cleared first because the same frame is
// filled again after a configuration change.
void cCustomMeteringEditMenu::FillSourceFrame(const QList<cChannel*>& channels, int columns, int spacing,
                                              cStripDragSourcesFrame* frame)
{
    frame->ClearStrips();
    // Read anew at each fill, so a refill works with the current number of mono sends.
    const int monoFX = DiscoveredMixerConfiguration().mNumberOfMonoFXSends;
    // The index is passed on as a UBYTE; 256 would wrap to 0 and collide with the first strip, so
    // channels past the first 256 are left out.
    for (qsizetype i = 0; i < channels.size() && i < 256; ++i) {
        cChannel* channel = channels[i];
        auto* strip = new cChannelStripWidget(channel, 1, 1, 1, 2, frame);
        const QSize size = strip->sizeHint();
        const QPoint place(int(i % columns) * (size.width() + spacing), int(i / columns) * (size.height() + spacing));
        // A null channel still gets a strip and its place in the grid; it just follows no unit.
        frame->AddStrip(UBYTE(i), strip, place);
        // The strip number counts units already: each strip follows its own unit, as on the page.
        if (channel != nullptr)
            MeteringPages::FollowOwnFXUnit(strip, { channel->GetChannelStripType(), channel->GetChannelStripNumber() },
                                           monoFX);
    }
}

// Without a channel manager the list is empty and the refill leaves the frame cleared. The two
// refreshes below behave the same way.
void cCustomMeteringEditMenu::RefreshInputSources()
{
    cChannelManager* channels = Channels();
    FillSourceFrame(channels ? channels->GetActiveInputChannels() : QList<cChannel*> {}, 16, 2, mInputSources);
}

void cCustomMeteringEditMenu::RefreshFXSources()
{
    cChannelManager* channels = Channels();
    // Sends come first and returns continue directly after them, sharing one index and one grid.
    FillSourceFrame(channels ? channels->GetActiveFXSendChannels() + channels->GetActiveFXReturnChannels()
                             : QList<cChannel*> {},
                    16, 2, mFXSources);
}

void cCustomMeteringEditMenu::RefreshMixSources()
{
    cChannelManager* channels = Channels();
    // The monitor channels follow the mix channels in the same index, so the limit of 256 covers
    // both together.
    FillSourceFrame(channels ? channels->GetActiveMixChannels() + channels->GetMonitorChannels() : QList<cChannel*> {},
                    16, 2, mMixSources);
}

QList<QList<sChannelStripKey>> cCustomMeteringEditMenu::SavedRows() const
{
    cCustomMeteringManager* manager = cKivUIManagerHolder::Instance()->GetCustomMeteringManager(mScreenIndex);
    return manager ? manager->GetRows() : QList<QList<sChannelStripKey>> {};
}

// Relies on a first row being there after Clear, since a row is added just between two loaded
// ones: three rows take two AddNextRow calls, and no spare row follows the last.
void cCustomMeteringEditMenu::LoadRows(const QList<QList<sChannelStripKey>>& rows)
{
    mDestinationRows->Clear();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype p = 0; p < rows[r].size() && p < 256; ++p)
            mDestinationRows->AddStripForKey(rows[r][p], UBYTE(r), UBYTE(p));
        if (r + 1 < rows.size())
            mDestinationRows->AddNextRow();
    }
}

// Compares the keys by row and position, so swapping two strips counts as a change, and swapping
// them back makes the menu free to leave again.
bool cCustomMeteringEditMenu::CanLeave() const
{
    return mDestinationRows->GetStripKeys() == SavedRows();
}

// While the menu is closed, no drag can start from the sources, the extras or the grid, and the
// grid takes no drops. The casts give the list the one element type it needs.
void cCustomMeteringEditMenu::IsOpenHasChanged(bool open)
{
    for (cStripDragProducer* producer :
         { static_cast<cStripDragProducer*>(mInputSources), static_cast<cStripDragProducer*>(mFXSources),
           static_cast<cStripDragProducer*>(mMixSources), static_cast<cStripDragProducer*>(mExtrasWidget),
           static_cast<cStripDragProducer*>(mDestinationRows) })
        producer->SetDragDisabled(!open);
    mDestinationRows->setAcceptDrops(open);
}

// Has to run after every change to the grid or to the saved rows, because Apply keeps its last
// state until then.
void cCustomMeteringEditMenu::ValidateState()
{
    mUi->mApplyButton->setEnabled(!CanLeave());
}

// Sends the rows without checking for differences; the disabled button is what prevents a needless
// save. The save request goes out before the close request.
void cCustomMeteringEditMenu::Apply()
{
    emit RequestSaveChanges(mDestinationRows->GetStripKeys());
    emit RequestClose();
}

void cCustomMeteringEditMenu::Reset()
{
    // An unchanged grid is left alone, which spares clearing and remaking its strips.
    if (!CanLeave())
        LoadRows(SavedRows());
    ValidateState();
}

// The incoming rows replace the grid's contents, including edits not yet applied.
void cCustomMeteringEditMenu::SavedStateHasChanged(QList<QList<sChannelStripKey>> rows)
{
    LoadRows(rows);
    ValidateState();
}

void cCustomMeteringEditMenu::InputConfigurationChanged()
{
    RefreshInputSources();
}

// The input sources are left as they are; they have their own signal and handler.
void cCustomMeteringEditMenu::MixerConfigurationChanged()
{
    RefreshFXSources();
    RefreshMixSources();
}
