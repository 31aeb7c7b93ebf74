/*
 * Builds one column of delay controls for each active mix channel of a known type, spread over
 * four tabs, and marks the selected mix channel's field. Rebuild is the centre: it throws away the
 * tab widget, makes tabs and columns anew from the channel manager, then links each column's
 * drivers to the delay object of its mix slot. mFields ties strip key, slot and controls together,
 * so lookups, linking and unit changes walk that list. Configuration changes reach Rebuild through
 * a wait for the system builder, while channel changes only switch the tab and move the mark.
 */
#include "touchscreen/forms/processing/mixdelayform.h"

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/routing/discoveredunit.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/delayparameters.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilderwait.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cstdio>

namespace mixdelayform {

// The strip type whose long name labels each tab.
constexpr eChannelStripType kTabStripTypes[cMixDelayForm::NUMBER_OF_TABS] = { STRIP_MONO_GROUP, STRIP_MONO_AUX,
                                                                              STRIP_MAIN_MC, STRIP_MONO_MATRIX };

} // namespace mixdelayform

cMixDelayForm::cMixDelayForm(QWidget* parent)
    : cFormBase(parent)
{
    SetHelpLinks(QStringLiteral("Delay"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cMixDelayForm"));
    resize(790, 510);
    mLayout = new QVBoxLayout(this);
    mLayout->setSpacing(5);
    mLayout->setContentsMargins(0, 0, 0, 0);
    // Rebuild puts the tab widget into mLayout, so the layout has to exist by now. The context
    // menu comes before the first ChangeChannel because the check for marking a field is given
    // mContextMenu.
    Rebuild();
    CreateContextMenu();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this, &cMixDelayForm::MixerConfigurationChanged);
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cMixDelayForm::ChangeChannel);
    // The signal reports later changes only; this call takes up the channel that is already
    // selected.
    ChangeChannel(holder->GetSelectedChannel());
}

cMixDelayForm::~cMixDelayForm()
{
    mFields.clear();
}

int cMixDelayForm::GetTabOfStripType(eChannelStripType type)
{
    // Mono and stereo strips of a kind share a tab, as do the two main types. Callers must test
    // for -1 before using the result as an index into mTabs.
    switch (type) {
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        return TAB_GROUP;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        return TAB_AUX;
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        return TAB_MAIN;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        return TAB_MATRIX;
    default:
        return -1;
    }
}

eUserPermissions cMixDelayForm::GetDelayPermission(const cChannel* channel)
{
    // The channel is dereferenced unchecked, so callers must pass a non-null one.
    const eChannelStripType type = channel->GetChannelStripType();
    return type == STRIP_MONO_GROUP || type == STRIP_STEREO_GROUP ? PERMISSION_INPUT_DELAY : PERMISSION_MIX_DELAY;
}

cValueWidget* cMixDelayForm::GetField(sChannelStripKey key) const
{
    // Null is a normal answer: a strip that was not active at the last rebuild has no column.
    for (const sMixField& field : mFields) {
        if (field.mKey == key)
            return field.mColumn.mField;
    }
    return nullptr;
}

QList<cValueWidget*> cMixDelayForm::GetDelayFields() const
{
    QList<cValueWidget*> fields;
    for (const sMixField& field : mFields)
        fields.append(field.mColumn.mField);
    return fields;
}

bool cMixDelayForm::IsRebuildPending() const
{
    return mWaitingForBuilder;
}

void cMixDelayForm::SetBuilderWaitLimit(int milliseconds)
{
    mBuilderWaitLimitMs = milliseconds;
}

void cMixDelayForm::MixerConfigurationChanged()
{
    RebuildWhenBuilderIdle();
}

void cMixDelayForm::RebuildWhenBuilderIdle()
{
    // The links of the new configuration's model objects are made first. One wait at a time: the
    // rebuild reads the configuration as it is when the wait ends. A builder still busy at the
    // limit leaves a report and the page shows the new configuration regardless.
    if (mWaitingForBuilder)
        return;
    mWaitingForBuilder = true;
    // The flag drops before Rebuild runs, so a configuration change arriving from then on starts a
    // wait of its own instead of being swallowed. The callback ignores its argument, since the
    // page is rebuilt whether or not the builder became idle.
    WhenSystemBuilderIdle(this, mBuilderWaitLimitMs, "mix delay page rebuilt regardless", SystemBuilderIsIdle,
                          [this](bool) {
                              mWaitingForBuilder = false;
                              Rebuild();
                          });
}

void cMixDelayForm::Rebuild()
{
    // The entries point at controls inside the tab widget, so they go first and no lookup can meet
    // a deleted field.
    mFields.clear();
    // The tab pages, their controls and the controls' drivers go with the tab widget.
    delete mTabWidget;
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    mLayout->addWidget(mTabWidget, 0);
    // CreateTabs fills mTabs, whose pages and grids CreateFields needs; LinkFields in turn works
    // through the entries that CreateFields appended.
    CreateTabs();
    CreateFields();
    mTabWidget->ShowTabGroup(mTabs.mGroup);
    LinkFields();
}

void cMixDelayForm::CreateTabs()
{
    QStringList labels;
    // The order of kTabStripTypes must match eMixTab, because GetTabOfStripType's result indexes
    // the tabs made from these labels.
    for (eChannelStripType type : mixdelayform::kTabStripTypes)
        labels << tr("%1 Delays", "%1:Channel type").arg(cKivUIUtility::GetChannelTypeName(type, false, false));
    mTabs = CreateDelayTabs(this, mTabWidget, labels, 2, 8);
}

void cMixDelayForm::CreateFields()
{
    int counts[NUMBER_OF_TABS] = { 0, 0, 0, 0 };
    const cChannelManager* channels = cKivUIManagerHolder::Instance()->GetChannelManager();
    // Without a channel manager the list is empty and the page comes up with its tabs but no
    // columns.
    const QList<cChannel*> active = channels != nullptr ? channels->GetActiveMixChannels() : QList<cChannel*>();
    for (cChannel* channel : active) {
        const sChannelStripKey key = channel->GetChannelStripKey();
        const int tab = GetTabOfStripType(key.mStripType);
        if (tab < 0) {
            VX_REPORT_ERROR("unrecognised mix channel type! %d", int(key.mStripType));
            continue;
        }
        // k is the column's place among the active channels of its tab, n the strip number as
        // shown, both counted from one. They part when strips are missing: if only the strips with
        // mStripNumber 0 and 4 are active, the second has k = 2 and n = 5.
        const int k = ++counts[tab];
        const int n = key.mStripNumber + 1;
        const QString shortName = cKivUIUtility::GetShortChannelTypeName(key.mStripType, true);
        const QByteArray shortName8 = shortName.toLocal8Bit();
        char fieldName[96];
        char bypassName[96];
        // snprintf cuts a long name at 95 characters. The field name pads the number to two digits
        // and the bypass name does not, so n = 3 gives 03 in one and 3 in the other.
        std::snprintf(fieldName, sizeof fieldName, "%s Channel %02d Delay TextField", shortName8.constData(), n);
        std::snprintf(bypassName, sizeof bypassName, "%s Channel %d Delay Bypass Switch", shortName8.constData(), n);
        const QString header = tr("%1 %2", "%1:Channel type, %2:Channel number").arg(shortName, QString::number(n));
        sMixField field;
        field.mKey = key;
        field.mMixSlot = channel->GetSlotIndex();
        field.mColumn = CreateDelayColumn(this, mTabs.mTabs[tab]->GetPage(), header, channel, fieldName, bypassName,
                                          kMaximumDelay, GetDelayPermission(channel));
        mFieldFormat.Apply(field.mColumn.mDelayWrapper);
        QGridLayout* grid = mTabs.mGrids[tab];
        // A band takes four grid rows: delay cell, 2 pixel gap, bypass switch, and a 15 pixel gap
        // that stretches. For k = 10 both block and column are 1, so the cell lands in row 4 and
        // the bypass in row 6.
        const int block = (k - 1) / kColumnsPerBand;
        const int column = (k - 1) % kColumnsPerBand;
        grid->addWidget(field.mColumn.mCell, 4 * block, column, 1, 1);
        grid->setRowMinimumHeight(4 * block + 1, 2);
        grid->addWidget(field.mColumn.mBypass, 4 * block + 2, column, 1, 1);
        grid->setRowMinimumHeight(4 * block + 3, 15);
        grid->setRowStretch(4 * block + 3, 1);
        mFields.append(field);
    }
    // On a filled tab the last row is the gap below the final band, row 3 when there is one band.
    // It gives up its 15 pixels here and gets stretch 2 below, twice that of the gaps between
    // bands. qMax keeps the row from going negative on a grid without rows.
    for (QGridLayout* grid : mTabs.mGrids)
        grid->setRowMinimumHeight(qMax(grid->rowCount() - 1, 0), 0);
    for (QGridLayout* grid : mTabs.mGrids)
        grid->setRowStretch(qMax(grid->rowCount() - 1, 0), 2);
    for (int tab = 0; tab < NUMBER_OF_TABS; ++tab) {
        const int m = counts[tab];
        // The spacer takes the columns to the right of a partly filled band. With m = 3 it sits in
        // row 0 from column 3 and spans 5 columns; an empty tab gets it across all 8.
        const int row = m == 0 ? 0 : (m - 1) / kColumnsPerBand;
        const int column = m % kColumnsPerBand;
        mTabs.mGrids[tab]->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding),
                                   row, column, 1, kColumnsPerBand - column);
    }
}

void cMixDelayForm::LinkFields()
{
    const std::string prefix = DiscoveredNamePrefix();
    for (const sMixField& field : mFields) {
        // Object names count mix slots from one while mMixSlot counts from zero, so slot 0 links
        // to the object of mix channel 1. The slot picks the object, not the strip number shown in
        // the header.
        const std::string object =
            prefix + sChannelProcessingNames::MixIntermediateName(sChannelProcessingNames::kDelayKind, field.mMixSlot + 1);
        const char* name = object.c_str();
        field.mColumn.mDelayWrapper->Link(name, sDelayParameters::Method(sDelayParameters::P_TIME), 0);
        field.mColumn.mBypassWrapper->Link(name, sDelayParameters::Method(sDelayParameters::P_BYPASS), 0, 1);
    }
}

void cMixDelayForm::ChangeChannel(cChannel* channel)
{
    // Null and other slot types change nothing, so mCurrentChannel stays on the last mix channel
    // chosen.
    if (channel == nullptr || channel->GetSlotType() != SLOT_MIX)
        return;
    mCurrentChannel = channel;
    ShowCurrentChannelTab();
    ConnectCurrentChannelField();
}

void cMixDelayForm::ActivateForm()
{
    cFormBase::ActivateForm();
    // ChangeChannel may have run while CanMarkDelayField refused the mark, so it is tried again
    // when the page is activated.
    ConnectCurrentChannelField();
}

void cMixDelayForm::ShowCurrentChannelTab()
{
    // mCurrentChannel must be set here; ChangeChannel assigns it just before calling.
    const int tab = GetTabOfStripType(mCurrentChannel->GetChannelStripType());
    if (tab < 0) {
        VX_REPORT_ERROR("Unhandled enum value");
        return;
    }
    if (mTabWidget != nullptr)
        mTabWidget->RequestTabChangeToTab(mTabs.mTabs[tab]);
}

bool cMixDelayForm::CanConnectCurrentChannelField() const
{
    // The null test comes first because GetDelayPermission reads the channel.
    return mCurrentChannel != nullptr
           && CanMarkDelayField(this, mContextMenu, GetDelayPermission(mCurrentChannel));
}

void cMixDelayForm::ConnectCurrentChannelField()
{
    if (!CanConnectCurrentChannelField())
        return;
    cValueWidget* field = GetField(mCurrentChannel->GetChannelStripKey());
    if (field == nullptr)
        return;
    MarkDelayField(GetDelayFields(), field);
}

void cMixDelayForm::CreateContextMenu()
{
    // The helper returns the units form and also receives the address of mContextMenu to fill in
    // the menu.
    mDelayUnitsForm = ::CreateDelayUnitsMenu(this, DELAY_UNITS_MIX, &mContextMenu);
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cMixDelayForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cMixDelayForm::SetTemperature);
}

void cMixDelayForm::DelayUnitsChanged(UBYTE units)
{
    // When SetUnits answers false, the call ends before a field is touched.
    if (!mFieldFormat.SetUnits(units))
        return;
    for (const sMixField& field : mFields)
        mFieldFormat.ApplyUnits(field.mColumn.mDelayWrapper);
}

void cMixDelayForm::SetTemperature(float celsius)
{
    // The temperature is stored before the loop, as ApplySpeedOfSound works from mFieldFormat.
    mFieldFormat.SetTemperature(celsius);
    for (const sMixField& field : mFields)
        mFieldFormat.ApplySpeedOfSound(field.mColumn.mDelayWrapper);
}
