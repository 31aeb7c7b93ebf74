// The real-time analyser display: 31 third-octave bands, 20 Hz to 20 kHz, each a pair of
// peak-hold meters (left and right channel) linked to the band's analyser points of the
// "Metering Repeater", with the band's frequency under each meter, on a styled panel with the
// analyser logo over its title band. The band the unit reports as the loudest is marked by
// switching both its meters to their highlight colours while the "Bank Switcher Manager"'s
// show-peak-band setting (parameter 9) is on.
//
// Levels go from the repeater straight to the meters; the display's driver ("<name> RTA Widget
// Driver") takes the peak band (repeater method 5036) and the setting. Peak bands at or past the
// band count (255 among them) mark nothing.
//
// Threads: Setup, LinkMeters, resizing and painting on the GUI thread; ShowPeakBand and
// HidePeakBand on the message pump (the meters' highlight is an atomic and repaints later).
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netmethods.h"
#include "net/records/meteringrepeaterparameters.h"
#include "ui/constants/fittedfont.h"
#include "ui/eqgraphs/rtawidgetbase.h"

#include <QList>
#include <QString>
#include <QWidget>

class cImageWidget;
class cPeakHoldMeterWidget;
class cStyledPanel;
class cTextDisplay;

class cRTAWidget : public QWidget, public cRTAWidgetBase
{
    Q_OBJECT

public:
    static constexpr int kMaxBands = 31;
    static constexpr cParameterMethod kPeakBandParameter = sMeteringRepeaterParameters::kLoudestBandMethod;
    static constexpr cParameterMethod kShowPeakBandParameter = MethodOf(sBankSwitcherManagerParameters::P_RTA_OPTION);
    static constexpr GAIN kBottomLevel = -12288;
    static constexpr GAIN kTopLevel = 0;
    static constexpr GAIN kReleaseStep = -768;

    explicit cRTAWidget(QWidget* parent = nullptr);
    ~cRTAWidget() override;

    // Once; at most 31 bands (more are reported and cut to 31). The meters are named
    // "<name> RTA Left Channel Meter <b>" and "<name> RTA Right Channel Meter <b>".
    void Setup(const QString& name, UBYTE numberOfBands);
    // Links (remove 0) or unlinks the meters and the driver.
    void LinkMeters(UBYTE remove);

    void ShowPeakBand(UBYTE band) override;
    void HidePeakBand(UBYTE band) override;

    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cImageWidget* GetLogo() const { return mLogo; }
    const QList<cPeakHoldMeterWidget*>& GetLeftMeters() const { return mLeftMeters; }
    const QList<cPeakHoldMeterWidget*>& GetRightMeters() const { return mRightMeters; }
    const QList<cTextDisplay*>& GetLeftLabels() const { return mLeftLabels; }

    // The frequency label of band b (20 Hz first); empty past the last band.
    static QString BandLabel(int band);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetBandHighlighted(UBYTE band, bool on);

    UBYTE mNumberOfBands = 0;
    cStyledPanel* mPanel = nullptr;
    cImageWidget* mLogo = nullptr;
    QList<cPeakHoldMeterWidget*> mLeftMeters;
    QList<cPeakHoldMeterWidget*> mRightMeters;
    QList<cTextDisplay*> mLeftLabels;
    // The labels' style, its font narrowed so that the widest frequency fits its column.
    cFittedLabelStyles mLabelStyles;
};
