/*
 * Holds a grid of pixmaps, a row per switch state and a column per display state, and draws a
 * chosen one stretched into a widget. The getters and Paint call the virtual ReadPictures before
 * they touch a row, so a subclass can fill it at the last moment. The file-based subclass uses
 * that hook: LoadPixmapWhenRead and GenerateWhenRead only note what is wanted, and the first
 * access to a state loads its files and derives its down and disabled pictures. Derived pictures
 * are made on canvases of the set's size, so SetSize must come before they are generated or read.
 */
#include "ui/images/switchimages.h"

#include "net/core/errorreport.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/utility/drawingutility.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

cSwitchImages::cSwitchImages(UBYTE numberOfStates)
    : mNumberOfStates(numberOfStates)
    , mPictures(numberOfStates)
{
}

cSwitchImages::~cSwitchImages() = default;

void cSwitchImages::SetSize(QSize size)
{
    SetSize(size.width(), size.height());
}

void cSwitchImages::SetSize(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

bool cSwitchImages::IsValid(UBYTE state, int displayState) const
{
    return state < mNumberOfStates && displayState >= 0 && displayState < kNumberOfDisplayStates;
}

QPixmap cSwitchImages::Picture(UBYTE state, int displayState) const
{
    if (!IsValid(state, displayState)) {
        VX_REPORT_ERROR("cSwitchImages: no picture for state %d, display state %d (%d states)", state, displayState,
                        mNumberOfStates);
        return QPixmap();
    }
    // The getters are const, yet the first access may fill the row. This has to happen before the
    // slot is copied, or a state waiting for its files would answer with a null picture.
    const_cast<cSwitchImages*>(this)->ReadPictures(state);
    return mPictures[state][displayState];
}

// Does not trigger a pending read. If a file was noted for the same slot, the first access to the
// state replaces the picture set here.
void cSwitchImages::SetPixmap(UBYTE state, eDisplayState displayState, const QPixmap& pixmap)
{
    if (!IsValid(state, displayState)) {
        VX_REPORT_ERROR("cSwitchImages: no picture for state %d, display state %d (%d states)", state,
                        int(displayState), mNumberOfStates);
        return;
    }
    QPixmap& slot = mPictures[state][displayState];
    if (!slot.isNull())
        VX_REPORT_ERROR("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    slot = pixmap;
}

void cSwitchImages::SetMargins(int top, int right, int bottom, int left)
{
    mMargins = { top, right, bottom, left };
}

void cSwitchImages::Paint(QWidget* widget, UBYTE state, eDisplayState displayState, int top, int right, int bottom,
                          int left) const
{
    if (!widget || !IsValid(state, displayState)) {
        VX_REPORT_ERROR("cSwitchImages::Paint: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d,  %s",
                        mNumberOfStates, state, int(displayState),
                        widget ? qPrintable(widget->objectName()) : "NULL");
        return;
    }
    const_cast<cSwitchImages*>(this)->ReadPictures(state);
    const QPixmap& picture = mPictures[state][displayState];
    // A slot never filled, or filled from a file that could not be read, draws nothing and is not
    // reported.
    if (picture.isNull())
        return;
    QPainter painter(widget);
    // The picture is stretched to this rectangle without keeping its proportions. A 100 x 60
    // widget with margins 5, 10, 5, 10 gives an 80 x 50 target at (10, 5).
    const QRectF target(left, top, widget->width() - right - left, widget->height() - top - bottom);
    if (target.width() <= 0 || target.height() <= 0)
        return;
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
}

// A 100 x 60 up picture in a set of that size, scaled by 0.9, becomes 90 x 54 drawn at (5, 3). A
// null up picture gives a fully transparent picture of the set's size, not a null one.
QPixmap cSwitchImages::DownPicture(const QPixmap& up, float scale) const
{
    QPixmap down(mWidth, mHeight);
    // A new pixmap has undefined contents, so the border around the shrunk picture must be cleared
    // first.
    down.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&down);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        const int scaledWidth = int(std::lround(up.width() * scale));
        const int scaledHeight = int(std::lround(up.height() * scale));
        painter.drawPixmap(QRect(mWidth / 2 - scaledWidth / 2, mHeight / 2 - scaledHeight / 2, scaledWidth,
                                 scaledHeight),
                           up, up.rect());
    }
    return down;
}

// The up picture is drawn unscaled from the top left corner, so whatever exceeds the set's size is
// cut off.
QPixmap cSwitchImages::DisabledPicture(const QPixmap& up) const
{
    QPixmap mask(mWidth, mHeight);
    mask.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&mask);
        painter.drawPixmap(0, 0, up);
        // SourceIn keeps the grey only where the mask already has coverage, so transparent parts
        // of the picture stay transparent. The block then ends the painter before the mask is
        // itself drawn from.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(mask.rect(), QColor(50, 50, 50, 180));
    }
    QPixmap disabled(mWidth, mHeight);
    disabled.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&disabled);
        painter.drawPixmap(0, 0, up);
        // Alpha 180 lets 75/255 of the picture through: an opaque white pixel ends near 110 per
        // channel (255 * 75/255 + 50 * 180/255).
        painter.drawPixmap(0, 0, mask);
    }
    return disabled;
}

// Only ever sets the flags. A scale of 0 leaves the recorded down scale alone, which is how the
// disabled pictures are marked on their own.
void cSwitchImages::MarkGenerated(float downScale, bool disabled)
{
    if (downScale > 0.0f) {
        mDownGenerated = true;
        mDownScale = downScale;
    }
    if (disabled)
        mDisabledGenerated = true;
}

// Works from the up pictures present now and does not trigger pending reads; GenerateWhenRead
// serves files noted for later.
void cSwitchImages::GenerateDownPixmaps(float scale)
{
    MarkGenerated(scale, false);
    for (auto& pictures : mPictures)
        pictures[DISPLAY_DOWN] = DownPicture(pictures[DISPLAY_UP], scale);
}

void cSwitchImages::GenerateDisabledPixmaps()
{
    MarkGenerated(0.0f, true);
    for (auto& pictures : mPictures)
        pictures[DISPLAY_DISABLED] = DisabledPicture(pictures[DISPLAY_UP]);
}

cSwitchImageFiles::cSwitchImageFiles(UBYTE numberOfStates)
    : cSwitchImages(numberOfStates)
    , mLater(numberOfStates)
{
}

cSwitchImageFiles::~cSwitchImageFiles() = default;

void cSwitchImageFiles::LoadPixmap(UBYTE state, eDisplayState displayState, const char* fileName)
{
    if (!IsValid(state, displayState)) {
        VX_REPORT_ERROR("cSwitchImageFiles: no picture for state %d, display state %d (%d states)", state,
                        int(displayState), GetNumberOfStates());
        return;
    }
    // Loading replaces the picture without the warning of SetPixmap.
    // One pixmap for every key showing the same file.
    SetPixmapQuietly(state, displayState, sharedpixmaps::FromFile(QString::fromLatin1(fileName ? fileName : "")));
}

void cSwitchImageFiles::LoadPixmapWhenRead(UBYTE state, eDisplayState displayState, const char* fileName)
{
    if (!IsValid(state, displayState)) {
        VX_REPORT_ERROR("cSwitchImageFiles: no picture for state %d, display state %d (%d states)", state,
                        int(displayState), GetNumberOfStates());
        return;
    }
    // The name is copied, so the caller's buffer need not outlive this call.
    mLater[state].mFiles[displayState] = QByteArray(fileName ? fileName : "");
    mLater[state].mPending = true;
}

// One scale and one disabled flag serve the whole set. Every state is marked pending, even one
// already read, so its noted files are fetched again and its derived pictures remade at the next
// access.
void cSwitchImageFiles::GenerateWhenRead(float downScale, bool disabled)
{
    mDownScaleWhenRead = downScale;
    mDisabledWhenRead = disabled;
    MarkGenerated(downScale, disabled);
    for (sLater& later : mLater)
        later.mPending = true;
}

bool cSwitchImageFiles::IsStateRead(UBYTE state) const
{
    return state < mLater.size() && !mLater[state].mPending;
}

void cSwitchImageFiles::ReadPictures(UBYTE state)
{
    if (state >= mLater.size() || !mLater[state].mPending)
        return;
    sLater& later = mLater[state];
    // Must be cleared before GetPixmap below, which comes back into this method; with the flag
    // still set the two would call each other without end.
    later.mPending = false;
    for (int display = 0; display < kNumberOfDisplayStates; ++display)
        if (!later.mFiles[display].isNull())
            SetPixmapQuietly(state, eDisplayState(display),
                             sharedpixmaps::FromFile(QString::fromLatin1(later.mFiles[display])));
    // Taken after the loop so that the derived pictures come from the up picture just loaded. They
    // replace files noted for the down or disabled slot.
    const QPixmap up = GetPixmap(state);
    if (mDownScaleWhenRead > 0.0f)
        SetPixmapQuietly(state, DISPLAY_DOWN, DownPicture(up, mDownScaleWhenRead));
    if (mDisabledWhenRead)
        SetPixmapQuietly(state, DISPLAY_DISABLED, DisabledPicture(up));
}

// The size is only recorded: the pixmap keeps the file's own dimensions and is stretched when
// painted.
cSwitchImageFiles* cSwitchImageFiles::CreateFromFile(const char* fileName, QSize size)
{
    auto* images = new cSwitchImageFiles(1);
    images->SetSize(size);
    images->LoadPixmap(0, DISPLAY_UP, fileName);
    images->LoadPixmap(0, DISPLAY_DOWN, fileName);
    images->LoadPixmap(0, DISPLAY_DISABLED, fileName);
    return images;
}
