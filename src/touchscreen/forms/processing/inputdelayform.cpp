/*
 * Rebuild() replaces the tab widget and reads the active inputs, then MakeColumn() turns them into
 * linked columns in list order. Column i therefore belongs to channel i, and the columns made so
 * far are the first part of the channel list. MakeRemainingColumns() relies on this to continue
 * where the last pass stopped, and ConnectSelectedChannelField() to find the field of the selected
 * input. Units and temperature live in mFieldFormat, which is applied to the existing columns on a
 * change and to new ones as they are made.
 */
#include "touchscreen/forms/processing/inputdelayform.h"

#include "model/processing/delayparameters.h"
#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/routing/discoveredunit.h"
#include "model/processing/channelprocessingnames.h"
#include "net/core/registryrouter.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace inputdelayform {

// Inputs 1 to 24 on the first tab, 25 to 48 on the second.
constexpr int kInputsPerTab = 24;

} // namespace inputdelayform

cInputDelayForm::cInputDelayForm(QWidget* parent)
    : cFormBase(parent)
{
    SetHelpLinks(QStringLiteral("Delay"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cInputDelayForm"));
    resize(790, 510);
    mLayout = new QVBoxLayout(this);
    mLayout->setSpacing(5);
    mLayout->setContentsMargins(0, 0, 0, 0);
    Rebuild(true);
    // Must come before ChangeChannel(), because the check made before a field is marked reads
    // mContextMenu.
    CreateDelayUnitsMenu();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this, &cInputDelayForm::InputConfigurationChanged);
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cInputDelayForm::ChangeChannel);
    // If the selected input is on the second tab, this already makes the remaining columns and the
    // timer below is not needed.
    ChangeChannel(holder->GetSelectedChannel());
    // A zero timer posted while the page is built runs with its first paint; the second hop comes
    // after that paint.
    if (!HasAllColumns())
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &cInputDelayForm::MakeRemainingColumns); });
}

cInputDelayForm::~cInputDelayForm()
{
    mColumns.clear();
    mChannels.clear();
}

const QList<sDelayColumn>& cInputDelayForm::GetColumns()
{
    MakeRemainingColumns();
    // This is the live list: the next rebuild empties it and deletes the widgets its entries point
    // to, so callers should not keep the reference.
    return mColumns;
}

QList<cValueWidget*> cInputDelayForm::GetDelayFields()
{
    MakeRemainingColumns();
    return MadeFields();
}

QList<cValueWidget*> cInputDelayForm::MadeFields() const
{
    // Makes no columns, so the result can be shorter than mChannels; field i still belongs to
    // channel i.
    QList<cValueWidget*> fields;
    for (const sDelayColumn& column : std::as_const(mColumns))
        fields.append(column.mField);
    return fields;
}

void cInputDelayForm::InputConfigurationChanged()
{
    Rebuild(false);
}

void cInputDelayForm::Rebuild(bool firstTabOnly)
{
    // Emptied first so that no entry outlives its widgets. While both lists are empty
    // HasAllColumns() compares 0 >= 0 and holds, so MakeRemainingColumns() does nothing. On the
    // first build the tab widget is null and deleting it has no effect.
    mColumns.clear();
    mChannels.clear();
    mChannelCount = 0;
    // The tab pages, their controls and the controls' drivers go with the tab widget.
    delete mTabWidget;
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    mLayout->addWidget(mTabWidget, 0);
    CreateTabs();
    // The second tab's columns are made before that tab shows.
    connect(mTabWidget, &cTabWidget::AboutToChangeTab, this, [this](UBYTE, UBYTE to) {
        // Tab 0 needs nothing, as its columns come with every build. The connection belongs to
        // this tab widget, so each rebuild makes it again.
        if (to != 0)
            MakeRemainingColumns();
    });
    CreateChannelControls(firstTabOnly);
    mTabWidget->ShowTabGroup(mTabs.mGroup);
}

void cInputDelayForm::CreateTabs()
{
    // The ranges are written out here, so a change to kInputsPerTab must be repeated in these
    // labels.
    const QStringList labels { tr("Inputs %1-%2").arg(1).arg(24), tr("Inputs %1-%2").arg(25).arg(48) };
    mTabs = CreateDelayTabs(this, mTabWidget, labels, 0, -1);
}

void cInputDelayForm::CreateChannelControls(bool firstTabOnly)
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    const cChannelManager* channels = holder->GetChannelManager();
    // Without a channel manager the tabs stay empty, and the cleared lists count as complete.
    if (channels == nullptr)
        return;
    mChannels = channels->GetActiveInputChannels();
    mChannelCount = int(mChannels.size());
    mColumns.reserve(mChannelCount);
    // Each tab counts its own slots, so stereo pairs among the first 24 inputs leave no input on
    // the second tab without a slot.
    mTabSlots[0] = mTabSlots[1] = 0;
    for (int i = 0; i < mChannelCount; ++i) {
        // Strip numbers start at 0, so input 25 (strip 24) ends the first pass. Stopping, rather
        // than skipping single inputs, keeps the columns an unbroken first part of the list; it
        // expects the list to be in strip order.
        if (firstTabOnly && mChannels[i]->GetChannelStripNumber() >= inputdelayform::kInputsPerTab)
            break;
        MakeColumn(i);
    }
    FinishGrids();
}

void cInputDelayForm::MakeRemainingColumns()
{
    if (HasAllColumns())
        return;
    // A hidden tab page's new children show with it; on a shown one they are shown here.
    for (int i = int(mColumns.size()); i < mChannelCount; ++i)
        MakeColumn(i);
    FinishGrids();
    for (const cTab* tab : std::as_const(mTabs.mTabs)) {
        QWidget* page = tab->GetPage();
        // A child that is hidden and also carries the explicit show/hide attribute was hidden by a
        // call, so it is left hidden.
        if (page != nullptr && page->isVisible())
            for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    child->show();
    }
}

void cInputDelayForm::FinishGrids()
{
    // MakeColumn() gives each band a 15 pixel spacing row. With 20 slots there are three bands in
    // rows 0 to 8, and row 8 is set back to 0. qMax keeps the row index from going negative.
    for (QGridLayout* grid : std::as_const(mTabs.mGrids))
        grid->setRowMinimumHeight(qMax(grid->rowCount() - 1, 0), 0);
}

void cInputDelayForm::MakeColumn(int index)
{
    cChannel* channel = mChannels[index];
    // Zero-based, while headers and object names count from 1. A stereo pair at strip 4 is headed
    // "5/6", but its controls and its delay object use only the left number, 5.
    const int n = channel->GetChannelStripNumber();
    const QString type = cKivUIUtility::GetShortChannelTypeName(channel->GetChannelStripType(), true);
    const QString number =
        channel->IsStereo()
            ? cUIArgumentOrderTr::tr("%1/%2", "Stereo channel separator - %1:Left channel number, %2:Right "
                                              "channel number")
                  .arg(n + 1)
                  .arg(n + 2)
            : QString::number(n + 1);
    const QString header = tr("%1 %2", "%1:Channel type, %2:Channel number").arg(type, number);
    char fieldName[64];
    char bypassName[64];
    std::snprintf(fieldName, sizeof fieldName, "Input Channel %d Delay TextField", n + 1);
    std::snprintf(bypassName, sizeof bypassName, "Input Channel %d Delay Bypass Switch", n + 1);
    const int tab = n < inputdelayform::kInputsPerTab ? 0 : 1;
    const int slot = mTabSlots[tab]++;
    QGridLayout* grid = mTabs.mGrids[tab];
    sDelayColumn column = CreateDelayColumn(this, mTabs.mTabs[tab]->GetPage(), header, channel, fieldName,
                                            bypassName, kMaximumDelay, PERMISSION_INPUT_DELAY);
    // Gives a column made after a units or temperature change the same display as the older ones.
    mFieldFormat.Apply(column.mDelayWrapper);
    // Each band takes three grid rows: fields, bypass switches and spacing. Slot 10 is in band 1,
    // column 2, so its field is in row 3, its switch in row 4, and row 5 is the gap.
    const int band = slot / kColumnsPerBand;
    const int columnIndex = slot % kColumnsPerBand;
    grid->addWidget(column.mCell, 3 * band, columnIndex, 1, 1);
    grid->addWidget(column.mBypass, 3 * band + 1, columnIndex, 1, 1);
    grid->setRowMinimumHeight(3 * band + 2, 15);
    // For strip 4 the name is the discovered prefix followed by "Delay, Input Channel 05 -
    // Intermediate".
    const std::string object =
        DiscoveredNamePrefix()
        + sChannelProcessingNames::InputIntermediateName(sChannelProcessingNames::kInputDelay, n + 1);
    column.mDelayWrapper->Link(object.c_str(), sDelayParameters::Method(sDelayParameters::P_TIME), 0);
    column.mBypassWrapper->Link(object.c_str(), sDelayParameters::Method(sDelayParameters::P_BYPASS), 0, 1);
    mColumns.append(column);
}

void cInputDelayForm::CreateDelayUnitsMenu()
{
    // The leading :: is needed: without it the name would resolve to this member function, which
    // takes no arguments.
    mDelayUnitsForm = ::CreateDelayUnitsMenu(this, DELAY_UNITS_INPUT, &mContextMenu);
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cInputDelayForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cInputDelayForm::SetTemperature);
}

void cInputDelayForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || channel->GetSlotType() != SLOT_INPUT)
        return;
    mSelectedChannel = channel;
    // The tab goes first, since showing the second one may make the very column whose field is
    // marked next.
    ShowSelectedChannelTab();
    ConnectSelectedChannelField();
}

void cInputDelayForm::ActivateForm()
{
    cFormBase::ActivateForm();
    // An input selected while CanConnectExternalControl() refused was not marked, so it is tried
    // again on activation.
    ConnectSelectedChannelField();
}

void cInputDelayForm::ShowSelectedChannelTab()
{
    const int tab = mSelectedChannel->GetChannelStripNumber() < inputdelayform::kInputsPerTab ? 0 : 1;
    if (tab != 0)
        MakeRemainingColumns();
    if (mTabWidget != nullptr && tab < mTabs.mTabs.size())
        mTabWidget->RequestTabChangeToTab(mTabs.mTabs[tab]);
}

bool cInputDelayForm::CanConnectExternalControl() const
{
    return CanMarkDelayField(this, mContextMenu, PERMISSION_INPUT_DELAY);
}

void cInputDelayForm::ConnectSelectedChannelField()
{
    if (mSelectedChannel == nullptr || !CanConnectExternalControl())
        return;
    // The list of the last build, which the columns follow.
    const int index = int(mChannels.indexOf(mSelectedChannel));
    // The selected input may be missing from the list of the last build, in which case no field is
    // marked.
    if (index < 0)
        return;
    // Columns made later start unmarked.
    if (index >= mColumns.size())
        MakeRemainingColumns();
    const QList<cValueWidget*> fields = MadeFields();
    if (index < fields.size())
        MarkDelayField(fields, fields[index]);
}

void cInputDelayForm::DelayUnitsChanged(UBYTE units)
{
    if (!mFieldFormat.SetUnits(units))
        return;
    // Covers only the columns made so far; later ones get the stored format in MakeColumn().
    for (const sDelayColumn& column : mColumns)
        mFieldFormat.ApplyUnits(column.mDelayWrapper);
}

void cInputDelayForm::SetTemperature(float celsius)
{
    // Stored before the loop because the fields take their speed of sound from the format. Unlike
    // the units, a temperature is applied even when it has not changed.
    mFieldFormat.SetTemperature(celsius);
    for (const sDelayColumn& column : mColumns)
        mFieldFormat.ApplySpeedOfSound(column.mDelayWrapper);
}
