// A narrow channel strip with the channel's main level meter (mono or stereo) above its label and,
// for input and mix channels, thin gain-reduction meters of the compressor and (inputs only) the
// gate. With a metering source the main meter of an input or mix strip follows the source's type
// for its location; without one it shows the channel's main meter point. The compressor GR meter
// spans the main meter's scale from level 0 down to level -5120 (-20 dB); its state follows the
// compressor's on-state, the gate meter's the gate's.
//
// Meter network objects are named from the name prefix and the key text: "<prefix> 1 5 Main Meter ",
// "... Comp GR Meter ", "... Gate GR Meter ". GUI thread; meter values arrive through the meters'
// own update path.
#pragma once

#include "console/channels/channel.h"
#include "net/records/metertype.h"
#include "ui/meters/meteringsourcesslaveqobject.h"
#include "ui/strips/channelstripwidget.h"

#include <QPointer>
#include <QString>

class QSpacerItem;
class QVBoxLayout;
class cMeterWidget;
class cStereoReadyMeterContainer;

class cChannelStripWithMeters : public cChannelStripWidget
{
    Q_OBJECT

public:
    static constexpr int kMeterScaleMinimum = -7680;
    static constexpr int kMeterScaleMaximum = 4608;
    static constexpr int kMeterStripWidth = 29;
    static constexpr int kMeterStripHeight = 200;
    // The part of the strip height the meter scale does not use.
    static constexpr int kScaleMargin = 98;

    cChannelStripWithMeters(const sChannelStripKey& key, const QString& namePrefix, UBYTE fullLabel,
                            cMeteringSourcesSlaveQObject* source, QWidget* parent = nullptr);
    cChannelStripWithMeters(cChannel* channel, const QString& namePrefix, UBYTE fullLabel,
                            cMeteringSourcesSlaveQObject* source, QWidget* parent = nullptr);
    ~cChannelStripWithMeters() override;

    void LinkMainMeter(const sMeterPoint& point);
    void UnlinkMainMeter();
    void LinkGainReductionMeters();

    cChannel* GetChannel() const { return mChannel.data(); }
    cStereoReadyMeterContainer* GetMainMeter() const { return mMainMeter; }
    cMeterWidget* GetCompGRMeter() const { return mCompGRMeter; }
    cMeterWidget* GetGateGRMeter() const { return mGateGRMeter; }
    QSpacerItem* GetGRSpacer() const { return mGRSpacer; }

    // The scale length of a strip height: height - 98, and 0 for a strip lower than that.
    static int ScaleLength(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void ChangeMeteringSourceType(eMeterType type, cMeteringSourcesSlaveQObject::eMeterLocation location);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMeters(const QString& namePrefix, cMeteringSourcesSlaveQObject* source);
    void LinkGainReductionMeter(cMeterWidget* meter, const sMeterPoint& point, const char* intermediate,
                                cParameterMethod stateMethod);

    QPointer<cChannel> mChannel;
    cStereoReadyMeterContainer* mMainMeter = nullptr;
    cMeterWidget* mCompGRMeter = nullptr;
    cMeterWidget* mGateGRMeter = nullptr;
    QSpacerItem* mGRSpacer = nullptr;
    QVBoxLayout* mGRColumn = nullptr;
};
