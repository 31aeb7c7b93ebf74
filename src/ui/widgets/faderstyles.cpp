/*
 * Builds a fader's body and cap for one of 15 styles. ApplyFaderStyle changes the style of a
 * fader's existing cFaderStyles or attaches a new one. SetStyle stores the style, sets the fader's
 * travel geometry from the cap image's height and requests a redraw, while CreateBackground and
 * CreateFader make their pictures from the stored style.
 */
#include "ui/widgets/faderstyles.h"

#include "net/core/errorreport.h"
#include "ui/constants/palette.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/faderimages.h"
#include "ui/images/imagemanager.h"
#include "ui/widgets/faderwidget.h"

#include <QPainter>

namespace {

constexpr int kFaderStyleCount = 15;

// The marker is a filled rectangle, sized in pixels, in the middle of the cap; a null colour means
// no marker.
struct sFaderStyleLook
{
    int mMarkerWidth;
    int mMarkerHeight;
    const QColor* mMarkerColour;
    bool mShowCapWhenDisabled;
};

// Indexed by the eFaderStyle value, so the rows must stay in the order of that enum.
const sFaderStyleLook kLooks[kFaderStyleCount] = {
    { 0, 0, nullptr, true },
    { 0, 0, nullptr, false },
    { 0, 0, nullptr, true },
    { 21, 4, &COLOUR_255_200_0_A200, false },
    { 14, 3, &COLOUR_255_200_0_A200, false },
    { 9, 2, &COLOUR_255_200_0_A200, true },
    { 10, 4, &COLOUR_255_200_0_A200, false },
    { 6, 3, &COLOUR_255_200_0_A200, false },
    { 5, 2, &COLOUR_255_200_0_A200, true },
    { 15, 2, &COLOUR_255_200_0, false },
    { 12, 2, &COLOUR_255_200_0, false },
    { 5, 2, &COLOUR_255_200_0, true },
    { 19, 4, &COLOUR_255_200_0_A200, false },
    { 15, 3, &COLOUR_255_200_0_A200, false },
    { 7, 2, &COLOUR_255_200_0_A200, true },
};

bool IsKnownStyle(eFaderStyle style)
{
    return static_cast<int>(style) >= 0 && static_cast<int>(style) < kFaderStyleCount;
}

} // namespace

cFaderStyles::cFaderStyles(cFaderWidget* fader, eFaderStyle style)
{
    // The fader is attached first because SetStyle needs mFaderWidget for the geometry and the
    // redraw. With a null fader only the style is stored.
    if (fader != nullptr)
        fader->SetImageData(this);
    SetStyle(style);
}

cFaderStyles::~cFaderStyles() = default;

QImage cFaderStyles::GetFaderImage(eFaderStyle style)
{
    if (!IsKnownStyle(style)) {
        VX_REPORT_ERROR("No image for this fader style");
        return QImage();
    }
    return cImageManager::Instance()->GetFaderImages().GetFaderImage(style);
}

void cFaderStyles::ApplyFaderStyle(cFaderWidget* fader, eFaderStyle style)
{
    if (fader == nullptr)
        return;
    if (auto* styles = dynamic_cast<cFaderStyles*>(fader->GetImageData()))
        styles->ChangeStyle(style);
    else
        new cFaderStyles(fader, style);
}

void cFaderStyles::ChangeStyle(eFaderStyle style)
{
    // Applying the current style again costs no geometry change and no redraw.
    if (style != mStyle)
        SetStyle(style);
}

void cFaderStyles::SetStyle(eFaderStyle style)
{
    mStyle = style;
    // An unknown style stays stored but returns before it can index kLooks.
    if (!IsKnownStyle(style)) {
        VX_REPORT_ERROR("Unhandled skin");
        return;
    }
    if (mFaderWidget == nullptr)
        return;
    if (kLooks[style].mShowCapWhenDisabled)
        mFaderWidget->SetShowCapWhenDisabled(true);
    mClipBackgroundAtCap = false;
    const QImage image = GetFaderImage(style);
    // Capped at 255 because the argument is a byte: a height of 300 would otherwise wrap to 44.
    mFaderWidget->SetTravelGeometry(static_cast<UBYTE>(std::min(image.height(), 255)), 0, 0, 0);
    mFaderWidget->RequestRedraw();
}

void cFaderStyles::CreateBackground()
{
    if (mFaderWidget == nullptr)
        return;
    mBackground = cGraphicsFactory::Instance()->GetFaderBody(mFaderWidget->width(), mFaderWidget->height(),
                                                             mFaderWidget->IsShownAsConnected() ? 0 : 1, mStyle);
}

void cFaderStyles::CreateFader()
{
    if (mFaderWidget == nullptr)
        return;
    const int capState = GetCapState();
    QImage image;
    if (IsKnownStyle(mStyle))
        image = GetFaderImage(mStyle);
    else
        VX_REPORT_ERROR("Unhandled style");
    const int width = mFaderWidget->width();
    // An unknown style ends here too: its image is null with height 0, so the lookup in kLooks
    // below is reached only with a valid index.
    if (width <= 0 || image.height() <= 0) {
        mFaderCap = QPixmap();
        return;
    }
    QPixmap cap(width, image.height());
    cap.fill(COLOUR_0_0_0_A0);
    QPainter painter(&cap);
    // Centres the image: 30 wide on a fader of 40 starts at 5. A wider image gets a negative start
    // and is cut at both sides.
    painter.drawImage(width / 2 - image.width() / 2, 0, image);
    const sFaderStyleLook& look = kLooks[mStyle];
    // The marker appears only in cap states 0 and 3; in other states the cap is the bare image.
    if (look.mMarkerColour != nullptr && (capState == 0 || capState == 3)) {
        // Fractions are cut off: a marker of 21 on a cap of 40 starts at 9, from 9.5.
        const int x = static_cast<int>(cap.width() * 0.5 - look.mMarkerWidth * 0.5);
        const int y = static_cast<int>(cap.height() * 0.5 - look.mMarkerHeight * 0.5);
        painter.fillRect(QRect(x, y, look.mMarkerWidth, look.mMarkerHeight), *look.mMarkerColour);
    }
    painter.end();
    mFaderCap = cap;
}
