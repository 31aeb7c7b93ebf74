/*
 * Builds a full and an assign-only layout on one widget, binds their controls to the network
 * through five drivers, and moves those bindings from pair to pair. SetChannel and SetMixChannel
 * take the old links down, store the new pointer and let ShowPair pick the layout and link again.
 * LinkDrivers works out object and parameters afresh from mChannel and mMix, so an unlink has to
 * run while both still hold the old pair. UpdatePermissionBlocking reads the layout flag that
 * ShowPair sets and therefore runs after it.
 */
#include "ui/routing/routingwidget.h"

#include "console/channels/channel.h"
#include "console/channels/routingmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/panwidget.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/framework/blockingwidget.h"
#include "ui/framework/formbase.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/styledpanel.h"
#include "ui_routingwidget.h"
#include "ui_routingwidgetalt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <atomic>
#include <cstdio>

namespace {

// Numbers the five drivers of every routing cell of the run, once per cell.
std::atomic<int> gRoutingWidgetCounter { 0 };

// Bounds handed to the send driver, 22528 to 35328 in decimal. The upper one is above 32767, so it
// needs an unsigned 16-bit type.
constexpr UWORD kSendLowest = 0x5800;
constexpr UWORD kSendHighest = 0x8A00;
constexpr UWORD kPanHighest = 0x4A;
constexpr float kSendMarkerPosition = 0.8f;
constexpr int kSwitchStyle = 16;
constexpr int kPanelStyle = 4;
constexpr int kDarkerFactor = 150;

// Looked up afresh on each call, so the holder's manager is used from the moment it exists. The
// fallback is static because a reference to it leaves the function.
const cRoutingManager& RoutingManager()
{
    if (const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        if (const cRoutingManager* manager = holder->GetRoutingManager())
            return *manager;
    // Before the UI managers exist the table alone answers (main mix mode 0).
    static const cRoutingManager standalone;
    return standalone;
}

// The format must hold exactly one %d. Longer results are cut to 63 characters; the longest prefix
// used here has 30, which leaves room for any int.
QString DriverName(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return QString::fromLatin1(name);
}

void SetupTexts(cTextDisplay* number, cTextDisplay* text)
{
    number->SetFontAndColour(&FC_SWIS_BLKCN_10_255_255_255);
    text->SetFontAndColour(&FC_SWIS_BLKCN_10_255_255_255);
}

void SetupPanel(cStyledPanel* panel)
{
    panel->SetStyle(kPanelStyle, true);
    // Zero alpha, so the panel's background does not hide what paintEvent draws on the cell
    // beneath it.
    panel->SetBackgroundColour(QColor(0, 0, 0, 0));
}

} // namespace

cRoutingWidget::cRoutingWidget(QWidget* hostForm, QWidget* parent, cUIUserProfileManager* users)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cRoutingWidget>())
    , mAltUi(std::make_unique<Ui::cRoutingWidgetAlt>())
{
    Setup();
    // Made after Setup, so the overlay comes later than the children of both layouts. The cast
    // gives null when the host is null or not a cFormBase.
    mBlockingWidget = new cBlockingWidget(this, dynamic_cast<cFormBase*>(hostForm));
    mBlockingWidget->SetBlocking(false);
    if (!users)
        if (const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            users = holder->GetUIUserProfileManager();
    // Held as a guarded pointer: once the manager is destroyed it reads null, and
    // UpdatePermissionBlocking then blocks nothing.
    mUsers = users;
    if (users)
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cRoutingWidget::PermissionChanged);
}

// The unlink belongs in this body, because drivers that are children of the cell are deleted
// later, by the base class destructor.
cRoutingWidget::~cRoutingWidget()
{
    if (mLinked)
        LinkDrivers(255);
}

void cRoutingWidget::Setup()
{
    mUi->setupUi(this);
    SetupTexts(mUi->mNumberField, mUi->mTextDisplay);
    mUi->mPrePostSwitch->SetStyle(eSwitchStyle(kSwitchStyle));
    mUi->mPrePostSwitch->SetLabel(tr("Pre"), &FC_SWIS_BLKCN_9_255_255_255, &FC_SWIS_BLKCN_9_0_0_0,
                                  &FC_SWIS_BLKCN_12_128_128_128);
    mUi->mOnSwitch->SetStyle(eSwitchStyle(kSwitchStyle));
    mUi->mOnSwitch->SetLabel(tr("On"), &FC_SWIS_BLKCN_9_255_255_255, &FC_SWIS_BLKCN_9_0_0_0,
                             &FC_SWIS_BLKCN_12_128_128_128);
    mUi->mSendRotary->SetArcStyle(1);
    mUi->mSendRotary->SetArcColour(QColor(255, 0, 0));
    mUi->mSendRotary->SetMarkPosition(kSendMarkerPosition);
    mUi->mPanRotary->Setup();
    SetupPanel(mUi->mMainPanel);
    // Mouse events pass through these controls as if they were not there, so a click on them goes
    // to what lies beneath instead of turning a rotary or switching a switch. The cell is there to
    // be selected as a whole.
    for (QWidget* passive : { static_cast<QWidget*>(mUi->mOnSwitch), static_cast<QWidget*>(mUi->mPanRotary),
                              static_cast<QWidget*>(mUi->mPrePostSwitch), static_cast<QWidget*>(mUi->mSendRotary),
                              static_cast<QWidget*>(mUi->mTextDisplay) })
        passive->setAttribute(Qt::WA_TransparentForMouseEvents);

    mAltUi->setupUi(this);
    SetupTexts(mAltUi->mNumberField, mAltUi->mTextDisplay);
    mAltUi->mOnSwitch->SetStyle(eSwitchStyle(kSwitchStyle));
    mAltUi->mOnSwitch->SetLabel(tr("On"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                &FC_SWIS_BLKCN_12_128_128_128);
    SetupPanel(mAltUi->mMainPanel);
    // Both layouts live on the same widget, so one panel has to be hidden at any time; ShowPair
    // swaps them later.
    mAltUi->mMainPanel->hide();

    // One number serves all five names, and the counter moves on only at the end of Setup. The
    // third cell reads 2, names its drivers "RoutingWidget_AssignDriver 2" and so on, and leaves
    // 3. Reading and adding are separate steps, which relies on cells being built on one thread.
    const int n = gRoutingWidgetCounter.load();
    {
        // The locker lives for this block: the five drivers are built under it, and it is released
        // before the parents are set.
        cRegistryLocker locker;
        // The byte array behind constData lives until the end of this statement, so the name
        // pointer is valid during the constructor call and not after it.
        mAssignDriver = new cSwitchControlDriverWrapper(mUi->mOnSwitch,
                                                        DriverName("RoutingWidget_AssignDriver %d", n).toLatin1().constData());
        mAltAssignDriver = new cSwitchControlDriverWrapper(
            mAltUi->mOnSwitch, DriverName("RoutingWidget_AltAssignDriver %d", n).toLatin1().constData());
        mPrePostDriver = new cSwitchControlDriverWrapper(
            mUi->mPrePostSwitch, DriverName("RoutingWidget_PrePostDriver %d", n).toLatin1().constData());
        // The touch-screen rotary reaches the controls through the external controller manager
        // once the editor provides one; the holder has none yet.
        mSendDriver = new cUserControlDriverWrapper(CC_FORMAT_1_1, mUi->mSendRotary,
                                                    DriverName("RoutingWidget_SendDriver %d", n).toLatin1().constData(),
                                                    kSendLowest, kSendHighest, 1, nullptr, eControlRepresentation::LINEAR);
        mPanDriver = new cUserControlDriverWrapper(CC_FORMAT_1_1, mUi->mPanRotary,
                                                   DriverName("RoutingWidget_PanDriver %d", n).toLatin1().constData(), 0,
                                                   kPanHighest, 0, nullptr, eControlRepresentation::LINEAR);
    }
    // A driver that has no parent yet becomes a child of the cell and is deleted with it; one that
    // already has a parent keeps it.
    for (QObject* driver : { static_cast<QObject*>(mAssignDriver), static_cast<QObject*>(mAltAssignDriver),
                             static_cast<QObject*>(mPrePostDriver), static_cast<QObject*>(mSendDriver),
                             static_cast<QObject*>(mPanDriver) })
        if (!driver->parent())
            driver->setParent(this);
    gRoutingWidgetCounter.fetch_add(1);
}

void cRoutingWidget::SetChannel(cChannel* channel)
{
    // The links belong to the stored pair: take them down before the channel changes.
    if (mLinked)
        LinkDrivers(255);
    // Without this a former channel would go on writing its name into the cell.
    if (mChannel)
        disconnect(mChannel, nullptr, this, nullptr);
    mChannel = channel;
    // Null is already stored here, so LinkDrivers and the outline in paintEvent do nothing until a
    // channel is set. The mix is kept, so the next channel shows its pair at once.
    if (!channel) {
        VX_REPORT_ERROR("Routing Widget Channel cannot be NULL!");
        return;
    }
    connect(channel, &cChannel::ChannelNameChanged, this, &cRoutingWidget::ChannelNameChanged);
    connect(channel, &cChannel::ChannelColourChanged, this, &cRoutingWidget::ChannelColourChanged);
    const QString name = channel->GetName();
    // Strip numbers count from zero: strip 0 is shown as "1".
    const QString number = QStringLiteral("%1").arg(channel->GetChannelStripNumber() + 1);
    mUi->mTextDisplay->SetText(name);
    mAltUi->mTextDisplay->SetText(name);
    mUi->mNumberField->SetText(number);
    mAltUi->mNumberField->SetText(number);
    if (mMix)
        ShowPair();
    UpdatePermissionBlocking();
    update();
}

void cRoutingWidget::SetMixChannel(cChannel* mix)
{
    if (mLinked)
        LinkDrivers(255);
    // The mix is not stored without a channel, so it has to be set again once there is one.
    if (!mChannel) {
        VX_REPORT_ERROR("Routing Widget Channel cannot be NULL!");
        return;
    }
    mMix = mix;
    if (!mix) {
        UpdatePermissionBlocking();
        return;
    }
    ShowPair();
    UpdatePermissionBlocking();
}

// Both callers make sure that channel and mix are set. A record without a level parameter has
// nothing for a send rotary to show, and that selects the assign-only layout.
void cRoutingWidget::ShowPair()
{
    const sRoutingParams params = RoutingManager().GetRoutingParams(mChannel, mMix);
    mAlternativeLayoutShown = params.mLevelParam == 0;
    mUi->mMainPanel->setVisible(!mAlternativeLayoutShown);
    mAltUi->mMainPanel->setVisible(mAlternativeLayoutShown);
    UpdateLater(this);
    LinkDrivers(0);
}

// Called with 0 to link and 255 to unlink; both passes go through the same parameter arithmetic,
// so an unlink names what the link named. A parameter of 0 in the record means that the pair lacks
// that control.
void cRoutingWidget::LinkDrivers(UBYTE unlink)
{
    if (!mChannel || !mMix)
        return;
    const sRoutingParams params = RoutingManager().GetRoutingParams(mChannel, mMix);
    char object[128] = {};
    const int offset = params.GetParamOffset(mChannel, mMix, object);
    // The sum of a UWORD and an int is an int, hence the cast back. With an offset of 3, a base of
    // 0x1010 becomes 0x1013.
    const auto param = [offset](UWORD base) { return static_cast<UWORD>(base + offset); };
    // Both On switches follow the same parameter, whichever layout is visible, so swapping panels
    // needs no extra step for them.
    if (params.mAssignParam != 0) {
        mAssignDriver->Link(object, cParameterMethod(param(params.mAssignParam)), unlink, 1);
        mAltAssignDriver->Link(object, cParameterMethod(param(params.mAssignParam)), unlink, 1);
    }
    mUi->mSendRotary->setVisible(params.mLevelParam != 0);
    if (params.mLevelParam != 0)
        mSendDriver->Link(object, cParameterMethod(param(params.mLevelParam)), unlink);
    mUi->mPrePostSwitch->setVisible(params.mPrePostParam != 0);
    if (params.mPrePostParam != 0)
        mPrePostDriver->Link(object, cParameterMethod(param(params.mPrePostParam)), unlink, 1);
    // The pan follows the destination's width: the mix, or the source when the mix is the
    // record's channel side.
    const cChannel* destination = mMix;
    if (cRoutingManager::GetRoutingCategory(mMix->GetChannelStripType()) == params.mChannelCategory)
        destination = mChannel;
    // This holds the width alone. IsPanAllowed can be true while the slider is hidden, namely when
    // the record has no pan parameter.
    mPanAllowed = destination->IsStereo();
    const bool pan = params.mPanParam != 0 && mPanAllowed;
    mUi->mPanRotary->setVisible(pan);
    if (pan)
        mPanDriver->Link(object, cParameterMethod(param(params.mPanParam)), unlink);
    // Guards the unlink calls: they run only after a pass that linked.
    mLinked = unlink == 0;
}

void cRoutingWidget::UpdatePermissionBlocking()
{
    if (!mMix || !mChannel)
        return;
    const bool dca = mChannel->GetChannelStripType() == STRIP_DCA || mMix->GetChannelStripType() == STRIP_DCA;
    const eUserPermissions permission = dca ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING;
    // Worked out for the full cell too, so IsBlocked can be true while the overlay is off; the
    // next line adds the layout condition.
    mBlocked = mUsers && !mUsers->CurrentUserHasPermission(permission);
    mBlockingWidget->SetBlocking(mAlternativeLayoutShown && mBlocked);
}

void cRoutingWidget::PermissionChanged(bool, eUserPermissions permission)
{
    // Which of the two permissions counts depends on the pair, so a change of either triggers a
    // new check. The signal's own flag is ignored in favour of asking the manager.
    if (permission == PERMISSION_CHANNEL_ROUTING || permission == PERMISSION_ASSIGNMENTS)
        UpdatePermissionBlocking();
}

void cRoutingWidget::SetSelected(bool selected)
{
    mSelected = selected;
    UpdateLater(this);
}

void cRoutingWidget::ChannelNameChanged(QString name, cChannel*)
{
    mUi->mTextDisplay->SetText(name);
    mAltUi->mTextDisplay->SetText(name);
}

// The colour is not stored, since paintEvent asks the channel for it; a repaint is enough.
void cRoutingWidget::ChannelColourChanged(eLCDBacklightColours, QColor, cChannel*)
{
    UpdateLater(this);
}

void cRoutingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Carries the state before the click. The cell does not toggle itself; a receiver decides and
    // calls SetSelected.
    emit Touched(this, mSelected);
    UpdateLater(this);
}

void cRoutingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const auto rounded = [](const QRectF& rect) {
        // Roundness 3 on the longer side, scaled on the shorter.
        const qreal longer = qMax(rect.width(), rect.height());
        const qreal shorter = qMin(rect.width(), rect.height());
        // A rectangle of 100 by 50 gives int(1.5) = 1, so the radii are 1 and 3 percent of half
        // the width and height. At 100 by 20 the result is 0, and Qt then draws square corners.
        // The test avoids dividing by zero.
        const int small = longer > 0 ? int(3 * shorter / longer) : 0;
        QPainterPath path;
        if (rect.width() >= rect.height())
            path.addRoundedRect(rect, small, 3, Qt::RelativeSize);
        else
            path.addRoundedRect(rect, 3, small, Qt::RelativeSize);
        return path;
    };
    if (mChannel) {
        const QPainterPath path = rounded(QRectF(2, 2, width() - 4, height() - 4));
        painter.fillPath(path, QColor(0, 0, 0, 64));
        painter.setPen(QPen(mChannel->GetColour().darker(kDarkerFactor), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPath(path);
    }
    // Painted after the outline and inset by 4 pixels instead of 2, so the translucent fill stays
    // within it.
    if (mSelected && !mAlternativeLayoutShown)
        painter.fillPath(rounded(QRectF(4, 4, width() - 8, height() - 8)), SelectedColour());
}
