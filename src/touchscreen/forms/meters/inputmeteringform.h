// The "Inputs" page of the metering page: one metered strip per active input channel in four
// groups over rows of 25 slots, 4-pixel spacers between the groups (none after the second), a
// caption line with the input meter pick-off point, and the pick-off point menu behind the south
// toolbar's "METER SRC". Rebuilt whole on every input configuration change. GUI thread.
#pragma once

#include "touchscreen/forms/meters/meteringstrippage.h"

class cInputMeteringForm : public cMeteringStripPage
{
    Q_OBJECT

public:
    explicit cInputMeteringForm(QWidget* parent = nullptr);
    ~cInputMeteringForm() override;

    const QList<cChannelStripWithMeters*>& GetStrips() const { return mStrips; }

public slots:
    void InputConfigurationChanged();

private:
    void BuildStrips();

    QList<cChannelStripWithMeters*> mStrips;
};
