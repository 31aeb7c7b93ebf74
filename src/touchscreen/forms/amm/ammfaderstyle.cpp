/*
 * Gives a fader the page's cap and track pictures and sizes it to match. Apply makes the style,
 * whose constructor hands itself to the fader; CreateBackground then picks the track from the
 * fader's connection state.
 */
#include "touchscreen/forms/amm/ammfaderstyle.h"

#include "ui/images/ammimages.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/faderwidget.h"

namespace {

constexpr UWORD kCapLeft = 11;
constexpr UWORD kTopInset = 47;
constexpr UWORD kBottomInset = 1;

} // namespace

void cAMMFaderStyle::Apply(cFaderWidget* fader)
{
    if (fader == nullptr || dynamic_cast<cAMMFaderStyle*>(fader->GetImageData()) != nullptr)
        return;
    new cAMMFaderStyle(fader);
}

cAMMFaderStyle::cAMMFaderStyle(cFaderWidget* fader)
{
    // Without images the pixmaps stay null, and the fader gets a size of 0 x 0.
    if (cAMMImages* images = cKivUIManagerHolder::Instance()->GetAMMImages()) {
        mFaderCap = sharedpixmaps::FromImage(images->GetFaderKnob());
        mTrackPixmap = sharedpixmaps::FromImage(images->GetFader());
        mSelectedTrackPixmap = sharedpixmaps::FromImage(images->GetFaderSelected());
    }
    fader->SetImageData(this);
    fader->SetShowCapWhenDisabled(true);
    // The height is passed in one byte, so the cap picture must be less than 256 pixels high.
    fader->SetTravelGeometry(UBYTE(mFaderCap.height()), kCapLeft, kTopInset, kBottomInset);
    fader->setFixedSize(mTrackPixmap.size());
    fader->RequestRedraw();
}

cAMMFaderStyle::~cAMMFaderStyle() = default;

void cAMMFaderStyle::CreateFader()
{
    // The cap keeps its picture.
}

void cAMMFaderStyle::CreateBackground()
{
    const bool selected = mFaderWidget != nullptr && mFaderWidget->IsShownAsConnected();
    mBackground = selected ? mSelectedTrackPixmap : mTrackPixmap;
}
