/*
 * Shows a value and its units as two child text displays over a box, with an optional bar for the
 * control's position. Backgrounds and bar are drawn ahead into pixmaps when the size, position or
 * connection changes, and painting then only picks and copies them; box type 2 is drawn directly
 * instead. Setup creates the displays and may run once, and the methods that need the displays
 * check for them, so a widget not yet set up can still be sized and named. The padded variant puts
 * the value text through zero padding on its way to the display.
 */
#include "ui/controls/valuewidget.h"

#include "net/core/errorreport.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/constants/palette.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valueinterpreterqobject.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

// The images, each drawn on a transparent pixmap of the size: centred when smaller, else from
// the top-left corner and cut.
static QPixmap ImageBackground(const QImage& image, QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content, so what the image does not cover has to be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    // A 40 pixel wide image in a 70 pixel wide widget starts at x = 15; an 80 pixel one starts at
    // 0 and loses its right edge.
    const int x = image.width() < size.width() ? (size.width() - image.width()) / 2 : 0;
    const int y = image.height() < size.height() ? (size.height() - image.height()) / 2 : 0;
    painter.drawImage(x, y, image);
    return pixmap;
}

cValueWidget::cValueWidget(QWidget* parent)
    : cDraggedUserControl(parent)
{
    Initialise();
}

cValueWidget::cValueWidget(const sFontAndColour* style, int boxType, QWidget* parent)
    : cDraggedUserControl(parent)
{
    Initialise();
    Setup(style, boxType);
}

cValueWidget::cValueWidget(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle,
                           sValueWidgetImages* images, QWidget* parent)
    : cDraggedUserControl(parent)
{
    Initialise();
    Setup(valueStyle, unitsStyle, 0, images);
}

cValueWidget::cValueWidget(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, int boxType,
                           QWidget* parent)
    : cDraggedUserControl(parent)
{
    Initialise();
    Setup(valueStyle, unitsStyle, boxType, nullptr);
}

cValueWidget::~cValueWidget()
{
    // Announced while this class's members still exist, so that a driver wrapper can delete its
    // driver before the control is taken apart.
    EmitAboutToBeDeleted();
}

void cValueWidget::Initialise()
{
    // The displays do not exist yet, so this names the widget only; Setup names the displays.
    setObjectName(QStringLiteral("cValueWidget instance"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cValueWidget::Setup(const sFontAndColour* style, int boxType)
{
    Setup(style, style, boxType, nullptr);
}

void cValueWidget::Setup(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, int boxType,
                         sValueWidgetImages* images)
{
    // The value display doubles as the mark that Setup has run. A second run would add another
    // pair of displays and double the connections.
    if (mValueTextDisplay) {
        VX_REPORT_ERROR("\"%s\": Setup called twice", qPrintable(objectName()));
        return;
    }
    // One signal sets off the other, so a change of connection and a change of position redraw the
    // bar by the same path. With Qt's default connection type, a request emitted on another thread
    // is queued to the widget's own thread, where the pixmap may be painted.
    connect(this, &cUserControl::ConnectionChanged, this, &cDraggedUserControl::RequestSliderPixmapUpdate);
    connect(this, &cDraggedUserControl::RequestSliderPixmapUpdate, this, &cValueWidget::UpdateSliderPixmap);
    StorePosition(1.0f);
    mBoxType = boxType;
    mImages = images;
    // Only the pointers are kept, and changeEvent uses them again, so both styles must outlive the
    // widget.
    mValueStyle = valueStyle;
    mValueTextDisplay = new cTextDisplay(QString(), valueStyle, this);
    mValueTextDisplay->setObjectName(objectName() + QStringLiteral(" ValueTextDisplay"));
    mUnitsStyle = unitsStyle;
    mUnitsTextDisplay = new cTextDisplay(QString(), unitsStyle, this);
    mUnitsTextDisplay->setObjectName(objectName() + QStringLiteral(" UnitsTextDisplay"));
    mDisabledValueStyle = std::make_unique<sFontAndColour>(sFontAndColour { valueStyle->mFontDescriptor, &COLOUR_0_0_0_A0 });
    mDisabledUnitsStyle = std::make_unique<sFontAndColour>(sFontAndColour { unitsStyle->mFontDescriptor, &COLOUR_0_0_0_A0 });
    connect(mValueTextDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidget::LayoutTextDisplays);
    connect(mUnitsTextDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidget::LayoutTextDisplays);
    // Comes last because the layout needs both displays.
    HandleResize();
}

void cValueWidget::SetTextLayout(cKivUIUtility::eAlignment alignment, UBYTE margin)
{
    SetTextLayout(alignment, margin, margin);
}

// May be called before Setup: the values are stored, the layout does nothing without displays, and
// Setup's own layout then uses them.
void cValueWidget::SetTextLayout(cKivUIUtility::eAlignment alignment, UBYTE leftMargin, UBYTE rightMargin)
{
    mTextAlignment = alignment;
    mTextMargin = leftMargin;
    mTextRightMargin = rightMargin;
    LayoutTextDisplays();
}

void cValueWidget::SetDragPixelsPerRange(int pixels)
{
    // A refused value leaves the former setting in place.
    if (pixels <= 0) {
        VX_REPORT_ERROR("\"%s\": drag pixels per range %d refused", qPrintable(objectName()), pixels);
        return;
    }
    mDragPixelsPerRange = pixels;
}

// Has an effect only after Setup. The unique connections make a repeated call harmless.
void cValueWidget::HighlightTextsWhenConnected()
{
    if (!mValueTextDisplay)
        return;
    connect(this, &cUserControl::ConnectionChanged, mValueTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(this, &cUserControl::ConnectionChanged, mUnitsTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cValueWidget::ConnectValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (mValueTextDisplay) {
        connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueTextDisplay, &cTextDisplay::TextChanged);
        connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsTextDisplay, &cTextDisplay::TextChanged);
    }
    // Called after the connections are made, so that the displays receive the current texts;
    // before Setup there are no displays to connect and the texts reach none.
    interpreter->UpdateTexts();
}

QString cValueWidget::GetText() const
{
    if (!mValueTextDisplay)
        return QString();
    return mValueTextDisplay->GetText() + QLatin1Char(' ') + mUnitsTextDisplay->GetText();
}

QSize cValueWidget::sizeHint() const
{
    return mBoxType == 2 ? QSize(60, 25) : QSize(70, 60);
}

QSize cValueWidget::minimumSizeHint() const
{
    return mBoxType == 2 ? QSize(60, 25) : QSize(70, 35);
}

void cValueWidget::setObjectName(const QString& name)
{
    cUserControl::setObjectName(name);
    if (mValueTextDisplay)
        mValueTextDisplay->setObjectName(name + QStringLiteral(" ValueTextDisplay"));
    if (mUnitsTextDisplay)
        mUnitsTextDisplay->setObjectName(name + QStringLiteral(" UnitsTextDisplay"));
}

// Stores and signals without painting, so it can be called by a driver on the message pump.
void cValueWidget::SetPosition(float position)
{
    StorePosition(position);
    emit RequestSliderPixmapUpdate();
}

void cValueWidget::SetPositionFromUser(float position)
{
    StorePositionFromUser(position);
}

// A widget made without a parent is a window of Qt's default 640 x 480 until it is placed or sized;
// pictures of that size (about 1.2 MB each) would only be thrown away. The first resize, or the
// pending resize event at the first show, makes them.
bool cValueWidget::IsSized() const
{
    return !isWindow() || testAttribute(Qt::WA_Resized);
}

// The texts are laid out at any size, while the pixmaps wait until the widget has a real one.
void cValueWidget::HandleResize()
{
    updateGeometry();
    LayoutTextDisplays();
    if (!IsSized())
        return;
    UpdateBackgroundPixmaps();
    UpdateSliderPixmap();
}

void cValueWidget::LayoutTextDisplays()
{
    if (!mValueTextDisplay)
        return;
    // With a width of 70 and margins of 5 and 8, the texts share 57 pixels from x = 5.
    const QRect area(mTextMargin, 0, width() - mTextMargin - mTextRightMargin, height());
    cKivUIUtility::LayoutTwinTextDisplays(area, mValueTextDisplay, mUnitsTextDisplay, mTextAlignment);
}

void cValueWidget::UpdateBackgroundPixmaps()
{
    // Given images take precedence over the box type. Box type 2 without images makes no pixmaps,
    // as paintEvent draws that box itself.
    if (mImages) {
        mNormalBackground = ImageBackground(mImages->mNormal, size());
        mConnectedBackground = ImageBackground(mImages->mConnected, size());
        mDisabledBackground = ImageBackground(mImages->mDisabled, size());
    } else if (mBoxType == 0 || mBoxType == 1) {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        mNormalBackground = factory->GetValueBoxBackground(size(), 1);
        mConnectedBackground = factory->GetValueBoxBackground(size(), 0);
        mDisabledBackground = factory->GetValueBoxBackground(size(), 2);
    }
}

void cValueWidget::UpdateSliderPixmap()
{
    // A pixmap without area is null and cannot be painted on.
    if (width() <= 0 || height() <= 0 || !IsSized())
        return;
    mSliderPixmap = QPixmap(size());
    mSliderPixmap.fill(Qt::transparent);
    QPainter painter(&mSliderPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const UWORD trackWidth = static_cast<UWORD>(mSliderPixmap.width() - 2);
    const UWORD trackTop = static_cast<UWORD>(mSliderPixmap.height() - 8);
    // At a width of 70 the track is 68 wide and its inside 66, so position 0.5 gives a length of
    // 33.
    const UWORD length = static_cast<UWORD>(static_cast<int>(GetPosition() * static_cast<float>(trackWidth - 2)));
    QPainterPath path;
    // With the odd-even rule the inner rectangle is cut out of the outer one, leaving a solid bar
    // up to the position and a hollow frame after it. At position 1 the inner rectangle has no
    // width and the bar is full; at 0 only the frame remains.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(1, trackTop, trackWidth, 7);
    path.addRect(length + 2, trackTop + 1, (trackWidth - 2) - length, 5);
    // Rounds the bar's ends to follow the box. It starts two pixels in, so the frame's outermost
    // columns and bottom row are cut off too.
    QPainterPath clip;
    clip.addRoundedRect(QRectF(2, 2, width() - 4, height() - 4), 3, 3);
    painter.setClipPath(clip);
    painter.fillPath(path, IsShownAsConnected() ? QColor(COLOUR_255_165_0) : QColor(COLOUR_189_189_189));
    painter.end();
    RepaintLater();
}

void cValueWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mBoxType == 2) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        // The half pixel offset puts the one pixel wide outline on whole pixels, which keeps the
        // straight edges sharp.
        box.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 2, 2);
        painter.fillPath(box, COLOUR_0_0_0_A60);
        painter.strokePath(box, QPen(COLOUR_0_0_0, 1));
        return;
    }
    // Disabled is tested first, so a control that is both disabled and connected shows the
    // disabled background.
    const QPixmap& background = !isEnabled() ? mDisabledBackground
                                : IsShownAsConnected() ? mConnectedBackground
                                                       : mNormalBackground;
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    // The bar's pixmap is made for other box types as well, but only an enabled box of type 1
    // shows it.
    if (mBoxType == 1 && isEnabled() && !mSliderPixmap.isNull())
        painter.drawPixmap(0, 0, mSliderPixmap);
}

void cValueWidget::resizeEvent(QResizeEvent*)
{
    HandleResize();
}

void cValueWidget::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return;
    // The displays are widgets of their own and need their style changed here, whereas the
    // background is chosen at the next paint.
    if (mValueTextDisplay) {
        mValueTextDisplay->SetFontAndColour(isEnabled() ? mValueStyle : mDisabledValueStyle.get());
        mUnitsTextDisplay->SetFontAndColour(isEnabled() ? mUnitsStyle : mDisabledUnitsStyle.get());
    }
    RepaintLater();
}

// cPaddedValueWidget -----------------------------------------------------------------------------

cPaddedValueWidget::cPaddedValueWidget(QWidget* parent)
    : cValueWidget(parent)
{
}

cPaddedValueWidget::cPaddedValueWidget(const sFontAndColour* style, int boxType, QWidget* parent)
    : cValueWidget(style, boxType, parent)
{
}

cPaddedValueWidget::~cPaddedValueWidget() = default;

// A negative width is ignored. New settings apply from the next value text on; the text already
// shown stays as it is.
void cPaddedValueWidget::SetPadding(int width, bool truncate)
{
    if (width < 0)
        return;
    mPadWidth = width;
    mTruncatePadding = truncate;
}

// The value text takes the way through TextChanged to be padded, while the units text goes
// straight to its display. The connections precede UpdateTexts, so the first text is padded too.
void cPaddedValueWidget::ConnectValueInterpreter(cValueInterpreterQObject* interpreter)
{
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cPaddedValueWidget::TextChanged);
    if (GetUnitsTextDisplay())
        connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, GetUnitsTextDisplay(),
                &cTextDisplay::TextChanged);
    interpreter->UpdateTexts();
}

void cPaddedValueWidget::TextChanged(const QString& text)
{
    // The value connection is made even before Setup, so a text can arrive when there is no
    // display; it is then dropped.
    if (GetTextDisplay())
        GetTextDisplay()->TextChanged(cKivUIUtility::ZeroPadValueText(text, mPadWidth, mTruncatePadding));
}
