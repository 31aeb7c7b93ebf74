/*
 * Gives a fader its cap and its tick-mark background as pixmaps. ApplyFXFaderSkin re-skins the
 * style already on the fader or creates one; a new style, or a changed skin, goes through SetSkin,
 * which loads the cap pictures, fixes the fader's size and asks for a redraw. CreateFader and
 * CreateBackground turn that state into mFaderCap and mBackground. The tick tables are built once
 * at start-up and shared by all styles.
 */
#include "fxpanels/panels/fxfaderstyles.h"

#include "net/core/errorreport.h"
#include "ui/fx/fximages.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/faderwidget.h"

#include <QPainter>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255, 255);
const QColor kGrey(230, 230, 230, 255);

void AddSingle(std::vector<sFXFaderTick>& ticks, UWORD y)
{
    ticks.push_back({ 1, y, 23, 1, kWhite });
    ticks.push_back({ 33, y, 24, 1, kWhite });
}

// Grey, white one pixel longer at the outer ends, grey.
void AddTriple(std::vector<sFXFaderTick>& ticks, UWORD y)
{
    // y is the top row and the white bars sit on y + 1, so a triple at 12 covers rows 12 to 14 and
    // is centred on 13. The white bars fill columns 0 to 23 and 33 to 57, reaching both edges of
    // the 58-pixel width.
    ticks.push_back({ 1, y, 23, 1, kGrey });
    ticks.push_back({ 33, y, 24, 1, kGrey });
    ticks.push_back({ 0, UWORD(y + 1), 24, 1, kWhite });
    ticks.push_back({ 33, UWORD(y + 1), 25, 1, kWhite });
    ticks.push_back({ 1, UWORD(y + 2), 23, 1, kGrey });
    ticks.push_back({ 33, UWORD(y + 2), 24, 1, kGrey });
}

std::vector<sFXFaderTick> ShortTicks()
{
    std::vector<sFXFaderTick> ticks;
    AddTriple(ticks, 12);
    for (UWORD y : { 27, 41, 54, 68 })
        AddSingle(ticks, y);
    AddTriple(ticks, 80);
    return ticks;
}

std::vector<sFXFaderTick> LongTicks()
{
    std::vector<sFXFaderTick> ticks;
    AddTriple(ticks, 12);
    for (UWORD y : { 28, 42, 57, 71 })
        AddSingle(ticks, y);
    AddTriple(ticks, 84);
    for (UWORD y : { 100, 114, 129, 143 })
        AddSingle(ticks, y);
    AddTriple(ticks, 156);
    return ticks;
}

const std::vector<sFXFaderTick> kShortTicks = ShortTicks();
const std::vector<sFXFaderTick> kLongTicks = LongTicks();
// The descriptions point into the vectors, so the vectors must be defined above them and stay
// unchanged. The short table has 20 ticks, two triples of 6 and four singles of 2; the long one
// has 34.
const sFXFaderBackground kShortBackground { 58, 97, UWORD(kShortTicks.size()), kShortTicks.data() };
const sFXFaderBackground kLongBackground { 58, 173, UWORD(kLongTicks.size()), kLongTicks.data() };

constexpr char kCapPath[] = ":/FXImages/PitchDoubler/PitchDoubler_Fader.png";
constexpr char kSelectedCapPath[] = ":/FXImages/PitchDoubler/PitchDoubler_Fader_Select.png";

} // namespace

cFXFaderStyles::cFXFaderStyles(cFaderWidget* fader, int skin, cFXImages* images)
    : mImages(images)
{
    // SetSkin works through mFaderWidget, so the style is installed first. It is called directly
    // because mSkin starts at 0 and SetSkinIfChanged(0) would do nothing.
    fader->SetImageData(this);
    SetSkin(skin);
}

cFXFaderStyles::~cFXFaderStyles() = default;

void cFXFaderStyles::ApplyFXFaderSkin(cFaderWidget* fader, int skin, cFXImages* images)
{
    if (!fader)
        return;
    // An existing style keeps the image store it was made with; `images` counts only when a new
    // style is created.
    if (cFXFaderStyles* style = dynamic_cast<cFXFaderStyles*>(fader->GetImageData()))
        style->SetSkinIfChanged(skin);
    else
        new cFXFaderStyles(fader, skin, images);
}

void cFXFaderStyles::SetSkinIfChanged(int skin)
{
    if (skin != mSkin)
        SetSkin(skin);
}

const sFXFaderBackground* cFXFaderStyles::GetBackground(int skin)
{
    if (skin == kShortSkin)
        return &kShortBackground;
    if (skin == kLongSkin)
        return &kLongBackground;
    return nullptr;
}

void cFXFaderStyles::SetSkin(int skin)
{
    mSkin = skin;
    cFaderWidget* fader = mFaderWidget;
    if (!fader)
        return;
    fader->SetShowCapWhenDisabled(true);
    mClipBackgroundAtCap = false;
    cFXImages* images = mImages;
    if (!images)
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            images = holder->GetFXImages();
    if (images) {
        mCapImage = sharedpixmaps::FromImage(images->GetPicture(QString::fromLatin1(kCapPath)));
        mSelectedCapImage = sharedpixmaps::FromImage(images->GetPicture(QString::fromLatin1(kSelectedCapPath)));
    }
    mCapOffset = kCapOffset;
    fader->SetTravelGeometry(UBYTE(mCapImage.height()), 0, 0, 0);
    fader->setFixedSize(58, skin == kLongSkin ? 173 : 97);
    fader->RequestRedraw();
}

void cFXFaderStyles::CreateFader()
{
    cFaderWidget* fader = mFaderWidget;
    if (!fader || fader->width() == 0 || fader->height() == 0)
        return;
    const QPixmap& picture = fader->IsShownAsConnected() ? mSelectedCapImage : mCapImage;
    // A pixmap of zero height would be null, so without a picture the cap is still one transparent
    // row.
    QPixmap cap(fader->width(), qMax(1, picture.height()));
    cap.fill(QColor(0, 0, 0, 0));
    if (!picture.isNull()) {
        QPainter painter(&cap);
        painter.drawPixmap(mCapOffset, 0, picture);
    }
    mFaderCap = cap;
}

void cFXFaderStyles::CreateBackground()
{
    const sFXFaderBackground* description = GetBackground(mSkin);
    if (!description) {
        VX_REPORT_ERROR("Unhandled skin");
        return;
    }
    QPixmap background(description->mWidth, description->mHeight);
    background.fill(QColor(0, 0, 0, 0));
    QPainter painter(&background);
    for (UWORD i = 0; i < description->mTickCount; ++i) {
        const sFXFaderTick& tick = description->mTicks[i];
        painter.fillRect(tick.mX, tick.mY, tick.mWidth, tick.mHeight, tick.mColour);
    }
    mBackground = background;
}
