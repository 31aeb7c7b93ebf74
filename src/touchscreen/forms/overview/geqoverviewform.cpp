#include "touchscreen/forms/overview/geqoverviewform.h"

#include "console/channels/channel.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "ui/constants/graphicstypes.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/widgets/styledpanel.h"
#include "ui_geqoverviewform.h"

#include <QMetaObject>

namespace {

constexpr char kGEQPageType[] = "Mix Overview";
constexpr cParameterMethod kGEQFirstBandGain = sChannelSelectorParameters::kGEQFirstBand;
constexpr cParameterMethod kGEQInOut = sChannelSelectorParameters::kGEQIn;
constexpr cParameterMethod kGEQType = sChannelSelectorParameters::kGEQType;
constexpr cParameterMethod kGEQLeftMeterPoint = sMeteringRepeaterParameters::kMirrorThirdLeft;
constexpr cParameterMethod kGEQRightMeterPoint = sMeteringRepeaterParameters::kMirrorThirdRight;

} // namespace

cGEQOverviewForm::cGEQOverviewForm(QWidget* parent)
    : QWidget(parent)
    , cGraphicEQTypeDriver("GEQ Overview Type Driver")
    , mUi(new Ui_cGEQOverviewForm)
{
    mUi->setupUi(this);
    const QString pageType = QString::fromLatin1(kGEQPageType);

    overviewtile::SetUpPanel(mUi->mPanel, overviewtile::CommonText("GEQ"));
    mUi->mOutputMeter->Setup(overviewtile::Named("%s GEQ Out Meter", pageType).constData(),
                             overviewtile::kOutputMeterBottom, overviewtile::kOutputMeterTop,
                             overviewtile::kMeterAttack, overviewtile::kMeterRelease);
    const QByteArray faders = overviewtile::Named("%s GEQ Widget", pageType);
    mUi->mGEQWidget->Setup(faders.constData(), kNumberOfBands, FADER_STYLE_MODERN_SMALL, false);
    mUi->mGEQWidget->setEnabled(false);

    const QByteArray selector = overviewtile::ChannelSelector();
    for (UBYTE band = 0; band < kNumberOfBands; ++band)
        AddParameterLinkingCommand(selector.constData(), cParameterMethod(kGEQFirstBandGain + band),
                                   mUi->mGEQWidget->GetBandFaderNetObjectName(band),
                                   cParameterMethod(cUserControlDriverWrapper::kValueMethod), true, 0, 1);
    AddParameterLinkingCommand(selector.constData(), cParameterMethod(kGEQInOut), faders.constData(),
                               cParameterMethod(cGraphicEQWidgetDriver::kBypassMethod), false, 0, 1);
    AddParameterLinkingCommand(selector.constData(), cParameterMethod(kGEQType), GetObjectName(),
                               cParameterMethod(kTypeMethod), true, 0, 1);
    mUi->mOutputMeter->LinkToMeteringRepeater(kGEQLeftMeterPoint, kGEQRightMeterPoint, 0, true);

    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cGEQOverviewForm::ChangeChannel);
    ChangeChannel(holder->GetSelectedChannel());
}

cGEQOverviewForm::~cGEQOverviewForm()
{
    {
        // No type may reach the tile while it goes.
        cRegistryLocker locker;
        Unregister();
    }
    delete mUi;
    mUi = nullptr;
}

void cGEQOverviewForm::GEQTypeChanged(eGEQType type)
{
    // The faders belong to the GUI thread.
    QMetaObject::invokeMethod(this, "ApplyGEQType", Qt::QueuedConnection, Q_ARG(int, int(type)));
}

void cGEQOverviewForm::ApplyGEQType(int type)
{
    mUi->mGEQWidget->SetStyle(eFaderStyle(GetOverviewFaderStyleFromGEQType(eGEQType(type))));
}

void cGEQOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || channel->GetSlotType() != SLOT_MIX)
        return;
    mUi->mOutputMeter->ResetLevels();
    mChannel = channel;
    mUi->mOutputMeter->SetStereo(channel->IsStereo());
}
