// The "FX" page of the metering page: one strip per active FX send, a 29-pixel spacer, one per
// active FX return; each strip shows its channel's main meter and is shown only while the FX unit
// at its list position reports its send (or return) as short. Rebuilt whole on every mixer
// configuration change. The send strips come with the page, the spacer and the return strips after
// the sends' paint, two turns of the event loop later (or at once when the strips or the layout are
// asked for). GUI thread.
#pragma once

#include "touchscreen/forms/meters/meteringstrippage.h"

class cFXMeteringForm : public cMeteringStripPage
{
    Q_OBJECT

public:
    explicit cFXMeteringForm(QWidget* parent = nullptr);
    ~cFXMeteringForm() override;

    const QList<cChannelStripWithMeters*>& GetFXSendStrips() const { return mFXSendStrips; }
    const QList<cChannelStripWithMeters*>& GetFXReturnStrips() const;
    // False while the return strips are still to come.
    bool HasAllStrips() const { return !mReturnsOwed; }

public slots:
    void MixerConfigurationChanged();

private:
    void BuildStrips();
    void MakeRemainingStrips() override;
    bool MakeNextStrips() override;
    // One strip per channel, each following the FX unit at its list position (flag: send or return).
    void AddFXStrips(const QList<cChannel*>& channels, QList<cChannelStripWithMeters*>& strips, int flag);

    QList<cChannelStripWithMeters*> mFXSendStrips;
    QList<cChannelStripWithMeters*> mFXReturnStrips;
    bool mReturnsOwed = false;
};
