// The "Inputs" page of the metering page: one metered strip per active input channel in four
// groups over rows of 25 slots, 4-pixel spacers between the groups (none after the second), a
// caption line with the input meter pick-off point, and the pick-off point menu behind the south
// toolbar's "METER SRC". Rebuilt whole on every input configuration change. The strips of the
// first thirteen slots are made with the page, each further thirteen after the paint of those before
// (two turns of the event loop later), or all at once when the strips or the layout are asked for.
// GUI thread.
#pragma once

#include "touchscreen/forms/meters/meteringstrippage.h"

class cInputMeteringForm : public cMeteringStripPage
{
    Q_OBJECT

public:
    explicit cInputMeteringForm(QWidget* parent = nullptr);
    ~cInputMeteringForm() override;

    const QList<cChannelStripWithMeters*>& GetStrips() const;

public slots:
    void InputConfigurationChanged();

private:
    void BuildStrips();
    // Adds the next strips of the active inputs (with their spacers) into at most `room` slots;
    // false once all are made.
    bool AddStrips(qsizetype room);
    bool MakeNextStrips() override;
    void MakeRemainingStrips() override;

    QList<cChannelStripWithMeters*> mStrips;
    QList<cChannel*> mChannels;
    QList<bool> mSpacers;
};
