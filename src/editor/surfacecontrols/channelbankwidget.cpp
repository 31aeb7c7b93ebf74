#include "editor/surfacecontrols/channelbankwidget.h"

#include "console/channels/channelmanager.h"
#include "console/managers/uibankswitchermanager.h"
#include "editor/surfacecontrols/banklayerbuttons.h"
#include "editor/surfacecontrols/simchannelstrip.h"
#include "net/core/registryrouter.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/drawingutility.h"

#include <QPainter>

namespace {

constexpr double kArcSize = 14.0;
constexpr int kSeparatorTop = 63;
constexpr int kSeparatorBottom = 452;

QPen OutlinePen(const QColor& colour)
{
    return QPen(colour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

cUIBankSwitcherManager* BankSwitcherManager()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetUIBankSwitcherManager() : nullptr;
}

} // namespace

cChannelBankWidget::cChannelBankWidget(QWidget* parent)
    : QWidget(parent)
{
    connect(this, &cChannelBankWidget::StripAssignmentsChangedSignal, this,
            &cChannelBankWidget::StripAssignmentsChangedSlot, Qt::QueuedConnection);
    if (const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelBankWidget::MixerConfigChangedSlot, Qt::QueuedConnection);
    if (cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance())
        connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cChannelBankWidget::ConnectionStateChanged);
}

cChannelBankWidget::~cChannelBankWidget() = default;

void cChannelBankWidget::CreateStrips(eBank bank, int count)
{
    mBank = bank;
    mStripCount = std::max(count, 0);
    {
        cRegistryLocker locker;
        for (int i = 0; i < mStripCount; ++i) {
            cSimChannelStripBase* strip = cSimChannelStripBase::Create(bank, UBYTE(i), this);
            strip->move(kFirstStripX + kStripPitch * i, 0);
            mStrips.append(strip);
        }
    }
    mRightEdge = mStrips.isEmpty() ? 0 : mStrips.last()->x() + mStrips.last()->width() + 1;
    mNumberOfSeparators = std::max(mStripCount / 4 - 1, 0);
    mLayerButtons = new cBankLayerButtons(UBYTE(bank), this);
    mLayerButtons->move(mRightEdge, kLayerButtonsY);
    connect(mLayerButtons, &cBankLayerButtons::LayerChanged, this, &cChannelBankWidget::BankLayerChanged);
    mOutline = BuildOutline(mRightEdge);
    update();
}

void cChannelBankWidget::LinkToSurface(bool unlink)
{
    if (cUIBankSwitcherManager* banks = BankSwitcherManager()) {
        if (unlink)
            disconnect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                       &cChannelBankWidget::BankConfigurationChanged);
        else
            connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                    &cChannelBankWidget::BankConfigurationChanged, Qt::UniqueConnection);
    }
    for (cSimChannelStripBase* strip : mStrips)
        strip->LinkToSurface(unlink);
    if (mLayerButtons != nullptr)
        mLayerButtons->LinkToSurface(unlink);
    UpdateStripAssignments();
}

void cChannelBankWidget::UpdateStripAssignments()
{
    const UBYTE layer = mLayerButtons != nullptr ? mLayerButtons->GetCurrentLayer() : 0;
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    const cUIBankSwitcherManager* banks = holder != nullptr ? holder->GetUIBankSwitcherManager() : nullptr;
    const QList<sChannelStripKey> keys =
        banks != nullptr && mBank != kNoBank ? banks->GetVisibleChannelStripKeys(mBank, layer) : QList<sChannelStripKey>();
    for (int i = 0; i < mStrips.size(); ++i) {
        cChannel* channel = i < keys.size() && channels != nullptr ? channels->GetChannel(keys[i]) : nullptr;
        mStrips[i]->SetChannel(channel);
    }
}

void cChannelBankWidget::BankLayerChanged(UBYTE)
{
    UpdateStripAssignments();
}

void cChannelBankWidget::RotaryFunctionChanged(UBYTE function)
{
    for (cSimChannelStripBase* strip : mStrips)
        strip->SetRotaryFunction(function);
}

void cChannelBankWidget::StripAssignmentsChangedSlot()
{
    UpdateStripAssignments();
}

void cChannelBankWidget::MixerConfigChangedSlot()
{
    UpdateStripAssignments();
}

void cChannelBankWidget::ConnectionStateChanged(cRemoteConnectionManager::eState state)
{
    if (state != cRemoteConnectionManager::IDLE_STATE)
        return;
    UpdateStripAssignments();
    if (mLayerButtons != nullptr)
        mLayerButtons->SwitchPeakLEDsOff();
    for (cSimChannelStripBase* strip : mStrips)
        strip->SwitchPeakLEDOff();
}

void cChannelBankWidget::BankConfigurationChanged()
{
    emit StripAssignmentsChangedSignal();
}

QPainterPath cChannelBankWidget::BuildOutline(int e)
{
    const double r = kArcSize;
    QPainterPath path;
    path.moveTo(1, 42);
    path.lineTo(1, 453);
    path.arcTo(QRectF(1, 460 - r, r, r), 180, 90);          // bottom-left corner to (8, 460)
    path.lineTo(e - 6, 460);
    path.arcTo(QRectF(e + 1 - r, 460 - r, r, r), 270, 90);  // bottom-right corner to (E + 1, 453)
    path.lineTo(e + 1, 368);
    path.arcTo(QRectF(e + 1, 361, r, r), 180, -90);         // outward to (E + 8, 361)
    path.lineTo(e + 69, 361);
    path.arcTo(QRectF(e + 76 - r, 361 - r, r, r), 270, 90); // up to (E + 76, 354)
    path.lineTo(e + 76, 249);
    path.arcTo(QRectF(e + 76 - r, 242, r, r), 0, 90);       // left to (E + 69, 242)
    path.lineTo(e + 8, 242);
    path.arcTo(QRectF(e + 1, 242 - r, r, r), 270, -90);     // inward, up to (E + 1, 235)
    path.lineTo(e + 1, 42);
    return path;
}

void cChannelBankWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mOutline = BuildOutline(mRightEdge);
}

void cChannelBankWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setBrush(QColor(0, 0, 0, 0));
    painter.setPen(OutlinePen(QColor(225, 225, 225)));
    painter.drawPath(mOutline);
    painter.setPen(OutlinePen(QColor(139, 139, 139)));
    for (int i = 0; i < mNumberOfSeparators; ++i) {
        const int x = kFirstSeparatorX + kSeparatorPitch * i;
        painter.drawLine(x, kSeparatorTop, x, kSeparatorBottom);
    }
}
