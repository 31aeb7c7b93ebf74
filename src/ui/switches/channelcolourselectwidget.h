// A row of eight square colour buttons, one per LCD backlight colour (button i is colour i), of
// which exactly one is selected. The widget draws the tiles itself from the backlight palette: a
// darker rounded tile edged black for an unselected colour, a brighter one edged light grey for
// the selected one. A change of selection is announced twice: ColourSelectionChanged for every
// change (also one the program makes), UserColourSelection only for a press of the user.
// A colour no button stands for (above 7: a channel holds any byte) lights no button, and is what
// GetSelectedColour gives until a button is chosen.
// The tiles are drawn in layout passes (construction and every resize), never while painting.
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/lcdbacklightcolours.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class cRadioButtonContainer;
class cSwitchImages;
class cSwitchWidget;

class cChannelColourSelectWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNumberOfButtons = 8;
    static constexpr int kButtonGap = 5;

    explicit cChannelColourSelectWidget(QWidget* parent = nullptr);
    ~cChannelColourSelectWidget() override;

    void SetSelectedColour(eLCDBacklightColours colour);
    eLCDBacklightColours GetSelectedColour() const;
    // Fixes the widget to 8 x side + 35 by side: square buttons of that side.
    void SetButtonSize(int side);

    int GetButtonWidth() const { return mButtonWidth; }
    int GetButtonHeight() const { return mButtonHeight; }
    cSwitchWidget* GetButton(int index) const;
    cRadioButtonContainer* GetRadioGroup() const { return mRadioGroup; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void UserColourSelection(eLCDBacklightColours colour);
    void ColourSelectionChanged(eLCDBacklightColours colour);

public slots:
    void UserRadioSelection(UBYTE index);
    void RadioSelectionChanged(UBYTE index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutButtons();
    QPixmap DrawTile(const QColor& colour, bool selected) const;
    // Ends the showing of a colour without a button; true when `index` is the group's own index,
    // whose button it then lights (the group would change nothing).
    bool LightButtonOfGroup(UBYTE index);

    int mButtonWidth = 0;
    int mButtonHeight = 0;
    cRadioButtonContainer* mRadioGroup = nullptr;
    std::array<cSwitchWidget*, kNumberOfButtons> mButtons {};
    std::array<QPixmap, kNumberOfButtons> mSelectedTiles;
    std::array<QPixmap, kNumberOfButtons> mUnselectedTiles;
    std::array<std::unique_ptr<cSwitchImages>, kNumberOfButtons> mButtonImages;
    // The colour shown while no button is lit.
    std::optional<eLCDBacklightColours> mColourWithoutButton;
};
