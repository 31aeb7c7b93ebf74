/*
 * Adds a row of meters to the base strip, links them to the channel's metering points and keeps
 * their geometry in step with the strip height. Both constructors run BuildMeters, which looks up
 * the channel, creates the meters its slot type calls for and then links them. Later changes
 * arrive by two paths: the metering source's signal relinks the main meter, and resizeEvent
 * repositions the compressor meter. A strip without a channel has no meters, so the link methods
 * check for null.
 */
#include "ui/strips/channelstripwithmeters.h"

#include "console/channels/channelmanager.h"
#include "console/routing/discoveredunit.h"
#include "model/processing/compressorparameters.h"
#include "model/processing/gateparameters.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringutility.h"
#include "ui/constants/graphicstypes.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/widgets/styledpanel.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace {

constexpr GAIN kAttackStep = 32767;
constexpr GAIN kReleaseStep = -768;
constexpr cParameterMethod kCompOnMethod = sCompressorParameters::Method(sCompressorParameters::P_IN);
constexpr cParameterMethod kGateOnMethod = sGateParameters::Method(sGateParameters::P_IN);

std::string MeterName(const QString& prefix, const QString& keyText, const char* kind)
{
    // The three parts are substituted in one pass, so a percent sign and digit inside the prefix
    // or key text is not taken for a placeholder. The trailing space in the kind strings stays
    // part of the name.
    return QStringLiteral("%1 %2 %3").arg(prefix, keyText, QLatin1String(kind)).toLatin1().toStdString();
}

cMeterWidget* MakeGRMeter(QWidget* parent, const std::string& name)
{
    auto* meter = new cMeterWidget(parent);
    meter->Setup(name.c_str(), -6400, 0, 1, nullptr, kAttackStep, kReleaseStep);
    meter->SetHideScale(true);
    return meter;
}

} // namespace

cChannelStripWithMeters::cChannelStripWithMeters(const sChannelStripKey& key, const QString& namePrefix,
                                                 UBYTE fullLabel, cMeteringSourcesSlaveQObject* source, QWidget* parent)
    : cChannelStripWidget(key, 0, fullLabel, 1, 2, parent)
{
    BuildMeters(namePrefix, source);
}

cChannelStripWithMeters::cChannelStripWithMeters(cChannel* channel, const QString& namePrefix, UBYTE fullLabel,
                                                 cMeteringSourcesSlaveQObject* source, QWidget* parent)
    : cChannelStripWidget(channel, 0, fullLabel, 1, 2, parent)
{
    BuildMeters(namePrefix, source);
}

cChannelStripWithMeters::~cChannelStripWithMeters() = default;

int cChannelStripWithMeters::ScaleLength(int height)
{
    return std::max(0, height - kScaleMargin);
}

void cChannelStripWithMeters::BuildMeters(const QString& namePrefix, cMeteringSourcesSlaveQObject* source)
{
    mMainMeter = nullptr;
    mCompGRMeter = nullptr;
    mGateGRMeter = nullptr;
    mGRSpacer = nullptr;
    const cChannelManager* manager = GetChannelManager();
    // Without a manager the guarded pointer stays null. The strip is then still built with its
    // row, but without meters or links.
    if (HasChannel() && manager)
        mChannel = manager->GetChannel(GetDisplayedKey());
    if (GetDisplayedKey().IsEmpty() || !GetInnerLayout())
        return;
    layout()->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    row->setContentsMargins(0, 3, 0, 0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cChannel* channel = mChannel.data();
    if (channel) {
        mMainMeter = new cStereoReadyMeterContainer(GetPanel());
        mMainMeter->setFixedWidth(11);
        row->addWidget(mMainMeter, 1);
        mMainMeter->Setup(MeterName(namePrefix, GetKeyText(), "Main Meter ").c_str(), -12288, 0, kAttackStep,
                          kReleaseStep);
        mMainMeter->SetStereo(channel->IsStereo());
        const eChannelSlotType kind = channel->GetSlotType();
        if (kind == SLOT_INPUT || kind == SLOT_MIX) {
            mGRColumn = new QVBoxLayout;
            mGRColumn->setSpacing(2);
            mGRColumn->setContentsMargins(0, 5, 0, 0);
            row->addLayout(mGRColumn, 0);
            mGRSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            mGRColumn->addItem(mGRSpacer);
            mCompGRMeter = MakeGRMeter(GetPanel(), MeterName(namePrefix, GetKeyText(), "Comp GR Meter "));
            // The height of 62 holds until the first resize: setFixedHeight in resizeEvent then
            // overwrites both the minimum and the maximum height.
            mCompGRMeter->setMinimumSize(0, 62);
            mCompGRMeter->setFixedWidth(6);
            mGRColumn->addWidget(mCompGRMeter);
            mGRColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
            if (kind == SLOT_INPUT) {
                mGateGRMeter = MakeGRMeter(GetPanel(), MeterName(namePrefix, GetKeyText(), "Gate GR Meter "));
                mGateGRMeter->setFixedSize(6, 6);
                mGRColumn->addWidget(mGateGRMeter);
            }
            // Column items are 0 the top spacer, 1 the compressor meter, 2 the expanding spacer
            // and, for inputs, 3 the gate meter. Stretching item 2 sends spare height below the
            // compressor meter and so keeps the gate meter at the foot of the column.
            mGRColumn->setStretch(2, 1);
        }
    }
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Item 1 is the main meter, which has stretch 1 already. Without a channel it is the second
    // spacer, so this line then makes a difference.
    row->setStretch(1, 1);
    GetInnerLayout()->insertLayout(0, row, 1);
    if (!channel)
        return;

    // With a source, the first link takes the type the source has now, and the connection below
    // covers later changes. The type is paired with the channel's own strip number. Slot types
    // other than input and mix get no main meter link in that branch.
    if (!source) {
        LinkMainMeter(channel->GetMainMeterPoint());
    } else {
        if (channel->GetSlotType() == SLOT_INPUT)
            LinkMainMeter({ source->GetMeteringSourceType(cMeteringSourcesSlaveQObject::INPUT_METERS),
                            channel->GetChannelStripNumber() });
        else if (channel->GetSlotType() == SLOT_MIX)
            LinkMainMeter({ source->GetMeteringSourceType(cMeteringSourcesSlaveQObject::MIX_METERS),
                            channel->GetChannelStripNumber() });
        connect(source, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
                &cChannelStripWithMeters::ChangeMeteringSourceType);
    }
    LinkGainReductionMeters();
}

void cChannelStripWithMeters::LinkMainMeter(const sMeterPoint& point)
{
    if (mMainMeter)
        mMainMeter->LinkToMeterPoint(point, 0, false);
}

void cChannelStripWithMeters::UnlinkMainMeter()
{
    if (mMainMeter)
        mMainMeter->Unlink();
}

// Makes two links: the meter's value to the metering point and, if there is an intermediate name,
// the meter's state to the on-parameter of that object. The second link finds the meter by its
// object name, so the meter must be named before this runs.
void cChannelStripWithMeters::LinkGainReductionMeter(cMeterWidget* meter, const sMeterPoint& point,
                                                     const char* intermediate, cParameterMethod stateMethod)
{
    meter->LinkToMeterPoint(point, 0);
    if (!intermediate)
        return;
    const std::string source = DiscoveredNamePrefix() + intermediate;
    AddParameterLinkingCommand(source.c_str(), stateMethod, meter->objectName().toLatin1().constData(),
                               cParameterMethod(M_METER_WIDGET_STATE), false, 0, 1);
}

void cChannelStripWithMeters::LinkGainReductionMeters()
{
    cChannel* channel = mChannel.data();
    if (!channel)
        return;
    if (mCompGRMeter)
        LinkGainReductionMeter(mCompGRMeter, channel->GetCompGRMeterPoint(), channel->GetCompIntermediateName(),
                               kCompOnMethod);
    if (mGateGRMeter)
        LinkGainReductionMeter(mGateGRMeter, channel->GetGateGRMeterPoint(), channel->GetGateIntermediateName(),
                               kGateOnMethod);
}

void cChannelStripWithMeters::ChangeMeteringSourceType(eMeterType type,
                                                       cMeteringSourcesSlaveQObject::eMeterLocation location)
{
    cChannel* channel = mChannel.data();
    if (!channel)
        return;
    // The signal carries a location, so an input strip ignores a change announced for MIX_METERS
    // and a mix strip one for INPUT_METERS.
    const bool matches = (channel->GetSlotType() == SLOT_INPUT && location == cMeteringSourcesSlaveQObject::INPUT_METERS)
        || (channel->GetSlotType() == SLOT_MIX && location == cMeteringSourcesSlaveQObject::MIX_METERS);
    if (!matches)
        return;
    // The follower informs every time, also the point the meter follows already (at least once
    // when a page opens): relinking would only blank the meter until its next level.
    const sMeterPoint point { type, channel->GetChannelStripNumber() };
    if (mMainMeter && mMainMeter->GetLeftMeter()->IsLinked()
        && mMainMeter->GetLeftMeter()->GetLinkedParameter() == cMeteringUtility::GetParamPoint(point))
        return;
    UnlinkMainMeter();
    LinkMainMeter(point);
}

QSize cChannelStripWithMeters::sizeHint() const
{
    return QSize(kMeterStripWidth, kMeterStripHeight);
}

QSize cChannelStripWithMeters::minimumSizeHint() const
{
    // Same as the size hint, so layouts do not squeeze the strip below it. At 200 high,
    // ScaleLength leaves 200 - 98 = 102 pixels for the scale.
    return QSize(kMeterStripWidth, kMeterStripHeight);
}

void cChannelStripWithMeters::resizeEvent(QResizeEvent* event)
{
    cChannelStripWidget::resizeEvent(event);
    const int length = ScaleLength(height());
    const auto scale = [length](int level) {
        return ScaleValueToPixels(level, kMeterScaleMinimum, kMeterScaleMaximum, length);
    };
    if (mGRSpacer) {
        // The scale value counts as a height from the foot of the scale, so length - scale(0) is
        // the part above level 0. With length 102 and a scale(0) of 64, the spacer is 102 - 6 - 64
        // = 32 high. On a very low strip the difference goes negative and is held at 0.
        mGRSpacer->changeSize(0, std::max(0, length - 6 - scale(0)), QSizePolicy::Minimum, QSizePolicy::Minimum);
        // A layout caches its items' sizes, so a spacer changed after insertion has no effect
        // until the layout is invalidated.
        if (mGRColumn)
            mGRColumn->invalidate();
    }
    // Covers the distance between the two levels plus 2 pixels: if scale(0) is 64 and scale(-5120)
    // is 21, the meter is 64 + 2 - 21 = 45 high.
    if (mCompGRMeter)
        mCompGRMeter->setFixedHeight(scale(0) + 2 - scale(-5120));
}
