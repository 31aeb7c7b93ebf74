// The fader bank of a graphic EQ: one vertical fader per band, each with its own linear driver
// ("<name> Fader 01" upward, gain codes 0x7400 to 0x8C00, that is -12 to +12 dB) that the page
// links to its band's gain, over a panel whose artwork and logo follow the fader style, with a
// gain scale (ruled lines across the faders or tick marks between them), and with labels the
// band frequencies under the faders and dB labels at both ends. The bank is a graphic EQ
// display: its driver (named as the bank) brings the bypass state, shown through the faders'
// style index (1 bypassed).
//
// The panel and the scale are cached widget-sized pixmaps rendered again only after a resize or
// a style change. SetBypassed comes on the message pump; everything else runs on the GUI thread.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/fittedfont.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/constants/graphicstypes.h"
#include "ui/eqgraphs/graphiceqwidgetbase.h"

#include <QByteArray>
#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

class QHBoxLayout;
class cExternalControllerManagerBase;
class cFaderWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
struct sFontAndColour;

class cGraphicEQWidget : public QWidget, public cGraphicEQWidgetBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kMaximumLabelledBands = 28;
    static constexpr UWORD kLowestGain = 0x7400;
    static constexpr UWORD kHighestGain = 0x8C00;
    // No style: the first SetStyle always applies.
    static constexpr eFaderStyle kNoStyle = static_cast<eFaderStyle>(kFaderStyleCount);

    explicit cGraphicEQWidget(QWidget* parent = nullptr);
    ~cGraphicEQWidget() override;

    // Builds the faders, their drivers and labels, applies the style and creates the bank's
    // driver under the name. Refused (reported, nothing built): a second call, 0 bands, over 28
    // bands with labels, or a name whose fader names would pass 63 characters.
    void Setup(const char* name, UBYTE numberOfBands, eFaderStyle style, bool showLabels);
    void SetStyle(eFaderStyle style);
    // The network-object name of a band fader's driver; null before Setup or past the count.
    const char* GetBandFaderNetObjectName(UBYTE band) const;

    void SetObjectName(const char* name) override;
    void SetBypassed(bool bypassed) override;

    // The external-controller manager the fader drivers are given, before Setup (by default the
    // installed one).
    void SetExternalControllerManager(cExternalControllerManagerBase* manager) { mExternalControllerManager = manager; }

    bool IsSetup() const { return mSetup; }
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    eFaderStyle GetStyle() const { return mStyle; }
    bool IsBypassed() const { return mBypassed.load(); }
    bool ShowsLabels() const { return mShowLabels; }
    UWORD GetFadersWidth() const { return mFadersWidth; }
    UWORD GetCapSize() const { return mCapSize; }
    cFaderWidget* GetFader(int band) const { return mFaders.at(std::size_t(band)); }
    cUserControlDriverWrapper* GetFaderDriver(int band) const { return mFaderDrivers.at(std::size_t(band)); }
    cTextDisplay* GetBandLabel(int band) const;
    QHBoxLayout* GetBandLayout() const { return mLayout; }

    // Width of the dB label columns for a style: 0 without labels, 34 for the editor styles
    // (4, 7, 10, 13), 48 otherwise.
    static int LabelColumnsWidth(eFaderStyle style, bool showLabels);

    // A hook for subclasses; nothing calls it.
    virtual void GraphicEQHook() {}

public slots:
    void FaderConnectedToExternalControlChanged(int band);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayoutFaders();
    void SetBandLabels();
    // The band labels' style: the style's own font, or that font narrowed so that the widest
    // frequency fits its column with a pixel to either side.
    void FitBandLabels();
    const sFontAndColour* BandLabelStyle(bool connected) const;
    void RenderPanel();
    void RenderScale();

    bool mSetup = false;
    UBYTE mNumberOfBands = 0;
    bool mScaleDirty = true;
    QPixmap mScalePixmap;
    bool mPanelDirty = true;
    QPixmap mPanelPixmap;
    QHBoxLayout* mLayout = nullptr;
    std::vector<cFaderWidget*> mFaders;
    std::vector<cUserControlDriverWrapper*> mFaderDrivers;
    std::vector<cTextDisplay*> mBandLabels;
    UWORD mFadersWidth = 0;
    UWORD mCapSize = 0;
    std::atomic<bool> mBypassed { true };
    bool mShowLabels = false;
    eFaderStyle mStyle = kNoStyle;
    const sFontAndColour* mLabelStyle = nullptr;
    const sFontAndColour* mConnectedLabelStyle = nullptr;
    // The label styles with their font narrowed (labels point at them while they show).
    cFittedLabelStyles mFittedLabelStyles;
    cExternalControllerManagerBase* mExternalControllerManager = nullptr;
};
