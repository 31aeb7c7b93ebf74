/*
 * Maps a radio group of eight buttons to a colour choice and adds one state the group cannot
 * express: a colour outside 0 to 7. The group's index is the selected colour unless
 * mColourWithoutButton is set; then that value wins and the buttons are dark. Program changes
 * enter through SetSelectedColour, presses through the group's signals, and both leave as colour
 * signals. LayoutButtons rebuilds the button images for the current size and needs the buttons to
 * exist, so the constructor calls it last.
 */
#include "ui/switches/channelcolourselectwidget.h"

#include "net/core/errorreport.h"
#include "ui/images/switchimages.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

cChannelColourSelectWidget::cChannelColourSelectWidget(QWidget* parent)
    : QWidget(parent)
    , mRadioGroup(new cRadioButtonContainer(this))
{
    for (int i = 0; i < kNumberOfButtons; ++i) {
        mButtons[i] = new cSwitchWidget(this);
        mButtons[i]->SetState(0);
        // AddButton lights the button whose index equals the group's state. That state starts at
        // 0, so colour 0 is selected from the start.
        mRadioGroup->AddButton(mButtons[i]);
    }
    connect(mRadioGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cChannelColourSelectWidget::RadioSelectionChanged);
    connect(mRadioGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), this,
            &cChannelColourSelectWidget::UserRadioSelection);
    LayoutButtons();
}

cChannelColourSelectWidget::~cChannelColourSelectWidget()
{
    // The buttons go before the image sets they paint from.
    for (cSwitchWidget*& button : mButtons) {
        delete button;
        button = nullptr;
    }
}

cSwitchWidget* cChannelColourSelectWidget::GetButton(int index) const
{
    return index >= 0 && index < kNumberOfButtons ? mButtons[index] : nullptr;
}

void cChannelColourSelectWidget::SetSelectedColour(eLCDBacklightColours colour)
{
    if (int(colour) < 0 || int(colour) >= kNumberOfButtons) {
        // A colour no button stands for (a channel holds whatever byte it was given): no button is
        // lit. It is what the channel holds, not a fault.
        for (cSwitchWidget* button : mButtons)
            button->SetState(0);
        // The group keeps its index and no signal is sent. With the group at 3, colour 9 makes
        // GetSelectedColour give 9; a following 3 is then handled by LightButtonOfGroup, a
        // following 5 by the group itself.
        mColourWithoutButton = colour;
        return;
    }
    if (LightButtonOfGroup(UBYTE(colour))) {
        emit ColourSelectionChanged(colour);
        return;
    }
    // ColourSelectionChanged comes from RadioSelectionChanged here, once the group reports its new
    // index. Choosing the colour already selected sends nothing.
    mRadioGroup->SetSelectedButtonIndex(UBYTE(colour));
}

bool cChannelColourSelectWidget::LightButtonOfGroup(UBYTE index)
{
    // After a colour without a button the group still holds its last index, whose button is dark:
    // choosing that index again changes nothing in the group, so its button is lit here.
    if (!mColourWithoutButton)
        return false;
    // Reset even when false is returned below: the index then differs from the group's, and
    // lighting its button is left to the group.
    mColourWithoutButton.reset();
    if (index != mRadioGroup->GetSelectedButtonIndex())
        return false;
    mButtons[index]->SetState(1);
    return true;
}

eLCDBacklightColours cChannelColourSelectWidget::GetSelectedColour() const
{
    return mColourWithoutButton ? *mColourWithoutButton : eLCDBacklightColours(mRadioGroup->GetSelectedButtonIndex());
}

void cChannelColourSelectWidget::SetButtonSize(int side)
{
    side = std::max(side, 0);
    // Side 40 gives 8 x 40 + 7 x 5 = 355, which LayoutButtons divides back into buttons of exactly
    // 40.
    setFixedSize(kNumberOfButtons * side + (kNumberOfButtons - 1) * kButtonGap, side);
}

QSize cChannelColourSelectWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cChannelColourSelectWidget::minimumSizeHint() const
{
    static const QSize kHint(kNumberOfButtons * 40 + (kNumberOfButtons - 1) * kButtonGap, 40);
    return kHint;
}

void cChannelColourSelectWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutButtons();
}

QPixmap cChannelColourSelectWidget::DrawTile(const QColor& colour, bool selected) const
{
    if (mButtonWidth <= 0 || mButtonHeight <= 0)
        return QPixmap();
    QPixmap tile(mButtonWidth, mButtonHeight);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QLinearGradient gradient(0, 0, mButtonWidth, mButtonHeight);
    gradient.setSpread(QGradient::ReflectSpread);
    const QColor light = colour.lighter(125);
    const QColor dark = colour.darker(200);
    gradient.setColorAt(0, selected ? dark : light);
    gradient.setColorAt(1, selected ? light : dark);
    const int borderWidth = selected ? 3 : 2;
    painter.setBrush(gradient);
    painter.setPen(QPen(selected ? QColor(191, 191, 191) : QColor(0, 0, 0), borderWidth, Qt::SolidLine));
    // The pen straddles the outline, so the rectangle is inset and shrunk: with side 40 and a pen
    // of 3 it starts at 1 and is 37 wide.
    painter.drawRoundedRect(QRect(borderWidth / 2, borderWidth / 2, mButtonWidth - borderWidth,
                                  mButtonHeight - borderWidth),
                            5, 5);
    return tile;
}

void cChannelColourSelectWidget::LayoutButtons()
{
    // A widget narrower than the gaps gets buttons of no width, never of a negative one.
    mButtonWidth = std::max((width() - (kNumberOfButtons - 1) * kButtonGap) / kNumberOfButtons, 0);
    mButtonHeight = height();
    for (int i = 0; i < kNumberOfButtons; ++i) {
        const QColor& colour = cKivUIUtility::GetLCDBacklightQColor(eLCDBacklightColours(i));
        mUnselectedTiles[i] = DrawTile(colour.darker(150), false);
        mSelectedTiles[i] = DrawTile(colour, true);
        auto images = std::make_unique<cSwitchImages>(2);
        images->SetSize(mButtonWidth, mButtonHeight);
        images->SetPixmap(0, cSwitchImages::DISPLAY_UP, mUnselectedTiles[i]);
        images->SetPixmap(1, cSwitchImages::DISPLAY_UP, mSelectedTiles[i]);
        if (mButtonWidth > 0 && mButtonHeight > 0) {
            images->GenerateDownPixmaps(0.95f);
            images->GenerateDisabledPixmaps();
        }
        // The button gets the new set before the assignment below frees the old one, so it is not
        // left pointing at a freed set. get() must also come before the move, which empties
        // images.
        mButtons[i]->SetSwitchImages(images.get());
        mButtonImages[i] = std::move(images);
        mButtons[i]->setFixedSize(mButtonWidth, mButtonHeight);
        mButtons[i]->move(i * (mButtonWidth + kButtonGap), 0);
    }
}

void cChannelColourSelectWidget::RadioSelectionChanged(UBYTE index)
{
    if (index >= kNumberOfButtons) {
        VX_REPORT_ERROR("Too many buttons");
        return;
    }
    // Cleared before the signal, so that a slot asking GetSelectedColour gets the new colour.
    mColourWithoutButton.reset();
    emit ColourSelectionChanged(eLCDBacklightColours(index));
}

void cChannelColourSelectWidget::UserRadioSelection(UBYTE index)
{
    if (index >= kNumberOfButtons) {
        VX_REPORT_ERROR("Too many buttons");
        return;
    }
    // For a press on the dark button of the group's own index the group reports no change of
    // index, so the colour without a button is ended here, before the signal.
    LightButtonOfGroup(index);
    emit UserColourSelection(eLCDBacklightColours(index));
}
