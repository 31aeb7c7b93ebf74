// The transient designer's front panel: the left channel in the upper row, the right channel in
// the lower row (pre gain, attack, sustain, output gain, the in toggle and the green button), the
// stereo link, four meters per row and a translucent shadow over a row whose green button is off.
// While linked, a second row bound to the left channel (the linked row) stands in for the lower
// row, so both rows set the left channel.
#pragma once

#include "fxpanels/framework/fxcontrolunitbase.h"
#include "ui/meters/meterwidget.h"

#include <array>

class cFXLibraryScroller;
class cImageWidget;
class cMultiLEDWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControlSwitch;

class cTransientDesignerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr ULONG kProgram = 31;

    enum eRow : int
    {
        UPPER_ROW = 0,
        LINKED_ROW = 1,
        LOWER_ROW = 2,
    };
    struct sRow
    {
        std::array<cRotaryWidget*, 4> mKnobs {}; // pre gain, attack, sustain, output gain
        cUserControlSwitch* mToggle = nullptr;
        cUserControlSwitch* mGreen = nullptr;
        cImageWidget* mShadow = nullptr;
    };

    cTransientDesignerControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit);
    ~cTransientDesignerControlUnit() override;

    void ProgTypeChanged() override {}
    // Linked, the upper and linked rows stand for both channels and their legends name no channel.
    QString LegendText(UWORD slot, const QString& parameterName) const override;

    const sRow& GetRow(eRow row) const { return mRows[row]; }
    cUserControlSwitch* GetLinkButton() const { return mLinkButton; }
    // Meters 1 to 8 as the panel numbers them.
    QWidget* GetMeter(int number) const { return mMeters[number - 1]; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cTextDisplay* GetInputName() const { return mInputName; }

public slots:
    void LinkSwitch();
    void LeftInChanged();
    void RightInChanged();
    void LinkLeftInChanged();

private:
    void BuildLayout();
    void PlaceWidgets();
    void BindParameters();
    void ShowRow(eRow row, bool visible);
    void DisconnectKnobs(eRow row);
    void FollowGreen(eRow row);

    cTextDisplay* mInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    std::array<sRow, 3> mRows {};
    cUserControlSwitch* mLinkButton = nullptr;
    std::array<QWidget*, 8> mMeters {};
    sMeterImages mMeterImages;
};
