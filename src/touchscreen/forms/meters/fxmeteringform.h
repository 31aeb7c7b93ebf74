// The "FX" page of the metering page: one strip per active FX send, a 29-pixel spacer, one per
// active FX return; each strip shows its channel's main meter and is shown only while the FX unit
// at its list position reports its send (or return) as short. Rebuilt whole on every mixer
// configuration change. GUI thread.
#pragma once

#include "touchscreen/forms/meters/meteringstrippage.h"

class cFXMeteringForm : public cMeteringStripPage
{
    Q_OBJECT

public:
    explicit cFXMeteringForm(QWidget* parent = nullptr);
    ~cFXMeteringForm() override;

    const QList<cChannelStripWithMeters*>& GetFXSendStrips() const { return mFXSendStrips; }
    const QList<cChannelStripWithMeters*>& GetFXReturnStrips() const { return mFXReturnStrips; }

public slots:
    void MixerConfigurationChanged();

private:
    void BuildStrips();

    QList<cChannelStripWithMeters*> mFXSendStrips;
    QList<cChannelStripWithMeters*> mFXReturnStrips;
};
