// The "Mix" page of the metering page: one metered strip per active mix channel, 30 to a row, a
// 29-pixel spacer wherever the strip type changes, a caption line with the mix meter pick-off
// point and its menu behind "METER SRC". Without any mix channel the page holds no strip layout.
// Rebuilt whole on every mixer configuration change. GUI thread.
#pragma once

#include "touchscreen/forms/meters/meteringstrippage.h"

class cMixMeteringForm : public cMeteringStripPage
{
    Q_OBJECT

public:
    explicit cMixMeteringForm(QWidget* parent = nullptr);
    ~cMixMeteringForm() override;

public slots:
    void MixerConfigurationChanged();

private:
    void BuildStrips();
};
