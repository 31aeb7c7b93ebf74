/*
 * Builds a row of faders, one per band, each tied to its own network driver, over a cached panel
 * and a cached gain scale. SetStyle, bypass and painting have no effect until Setup has succeeded;
 * it creates the faders, applies the style and creates the widget's own driver last. Changes of
 * style or size lay the faders out again and mark both pixmaps dirty, and the next paint redraws
 * them. The scale is measured from the first fader, so it relies on the faders being equal in
 * size.
 */
#include "ui/eqgraphs/graphiceqwidget.h"

#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "net/records/valueformat.h"
#include "ui/constants/palette.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/eqgraphs/graphstyle.h"
#include "ui/images/imagemanager.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/faderstyles.h"
#include "ui/widgets/faderwidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Gains count 256 steps per dB around 0x8000, so 0x7400 is -12 dB and 0x8C00 is +12 dB.
constexpr UWORD kDBLabelGains[] = {0x7400, 0x8000, 0x8C00};
constexpr UWORD kRuledLineGains[] = {0x7400, 0x7A00, 0x8000, 0x8600, 0x8C00};
// Every 3 dB. The order matters to RenderScale: even positions are multiples of 6 dB, odd ones are
// the marks between them.
constexpr UWORD kTickGains[] = {0x7400, 0x7700, 0x7A00, 0x7D00, 0x8000, 0x8300, 0x8600, 0x8900, 0x8C00};
constexpr UWORD kZeroDB = 0x8000;
constexpr int kFaderNameSuffixLength = 9; // " Fader 01"

// Ruled marks are lines across the whole row of faders; the two tick kinds are short marks between
// neighbouring faders and differ in length and pen width.
enum eMarkKind
{
    MARKS_RULED,
    MARKS_TICKS_A,
    MARKS_TICKS_B,
};

struct sScaleLook
{
    eMarkKind mKind;
    // Leaves out the odd entries of kTickGains, so that marks stand 6 dB apart instead of 3.
    bool mEveryOther;
    QColor mLineColour;
    QColor mZeroColour;
    int mPenWidth;
    int mLabelWidth;
};

// By style; the last row serves 15 and above.
const sScaleLook kScaleLooks[kFaderStyleCount + 1] = {
    {MARKS_RULED, false, QColor(255, 255, 255), QColor(255, 255, 255), 1, 21},
    {MARKS_TICKS_A, false, QColor(255, 255, 255, 140), QColor(255, 255, 255), 1, 21},
    {MARKS_TICKS_A, true, QColor(255, 255, 255, 140), QColor(255, 255, 255), 1, 21},
    {MARKS_TICKS_B, false, QColor(255, 255, 255, 150), QColor(255, 255, 255), 1, 21},
    {MARKS_TICKS_B, false, QColor(255, 255, 255, 150), QColor(255, 255, 255), 1, 14},
    {MARKS_TICKS_B, true, QColor(255, 255, 255, 150), QColor(255, 255, 255), 1, 14},
    {MARKS_RULED, false, QColor(0, 0, 0), QColor(0, 0, 0), 2, 21},
    {MARKS_RULED, false, QColor(0, 0, 0), QColor(0, 0, 0), 2, 14},
    {MARKS_RULED, false, QColor(0, 0, 0), QColor(0, 0, 0), 2, 14},
    {MARKS_TICKS_B, false, QColor(28, 28, 28), QColor(0, 0, 0), 1, 21},
    {MARKS_TICKS_B, false, QColor(28, 28, 28), QColor(0, 0, 0), 1, 14},
    {MARKS_TICKS_B, true, QColor(28, 28, 28), QColor(0, 0, 0), 1, 14},
    {MARKS_TICKS_A, false, QColor(128, 128, 128), QColor(255, 255, 255), 1, 21},
    {MARKS_TICKS_A, false, QColor(128, 128, 128), QColor(255, 255, 255), 1, 14},
    {MARKS_TICKS_A, true, QColor(128, 128, 128), QColor(255, 255, 255), 1, 14},
    {MARKS_RULED, false, QColor(255, 255, 255), QColor(255, 255, 255), 1, 21},
};

// A style outside the table, negative ones included, gets the extra last row, so the index stays
// in bounds.
const sScaleLook& ScaleLook(eFaderStyle style)
{
    const int index = int(style);
    return kScaleLooks[index >= 0 && index < kFaderStyleCount ? index : kFaderStyleCount];
}

bool IsEditorStyle(eFaderStyle style)
{
    return style == FADER_STYLE_MODERN_MEDIUM || style == FADER_STYLE_VINTAGE_MEDIUM ||
           style == FADER_STYLE_MINORITY_REPORT_MEDIUM || style == FADER_STYLE_BAD_SCIENCE_MEDIUM;
}

// The label style and the style of a label whose fader is connected to an external control.
std::pair<const sFontAndColour*, const sFontAndColour*> LabelStyles(eFaderStyle style)
{
    switch (int(style)) {
    case 1:
    case 3:
    case 12:
        return {&FC_SWIS_CN_9_255_255_255, &FC_SWIS_CN_9_255_255_255};
    case 4:
    case 13:
        return {&FC_SWIS_CN_6_255_255_255, &FC_SWIS_CN_6_255_255_255};
    case 6:
    case 9:
        return {&FC_SWIS_CN_9_0_0_0, &FC_SWIS_CN_9_0_0_0};
    case 7:
    case 10:
        return {&FC_SWIS_CN_6_0_0_0, &FC_SWIS_CN_6_0_0_0};
    // Only this pair differs: a connected label turns from white to yellow. The cases above return
    // the same style twice, so a connection does not change their look.
    default:
        return {&FC_ARIAL_7_BOLD_255_255_255, &FC_ARIAL_7_BOLD_255_255_0};
    }
}

// Rounds to whole dB and gives only positive values an explicit sign: 0x8C00 is 3072 steps above
// zero, 3072 / 256 = 12, hence "+12".
QString GainText(UWORD gain)
{
    const int dB = qRound((int(gain) - 0x8000) / 256.0);
    return dB > 0 ? QStringLiteral("+%1").arg(dB) : QString::number(dB);
}

QPainterPath PanelOutline(int width, int height)
{
    QPainterPath path;
    // The half-pixel inset puts the centre of a one-pixel pen on the middle of the edge pixels, so
    // the border is sharp and stays inside the pixmap.
    path.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 5, 5, Qt::AbsoluteSize);
    return path;
}

} // namespace

cGraphicEQWidget::cGraphicEQWidget(QWidget* parent)
    : QWidget(parent)
{
}

cGraphicEQWidget::~cGraphicEQWidget()
{
    // The driver goes while the faders and the other members still exist.
    DestroyDriver();
}

// The width of both sides together: 48 is twice a 21-pixel label plus 3, and 34 is twice a
// 14-pixel label plus 3.
int cGraphicEQWidget::LabelColumnsWidth(eFaderStyle style, bool showLabels)
{
    if (!showLabels)
        return 0;
    return IsEditorStyle(style) ? 34 : 48;
}

void cGraphicEQWidget::Setup(const char* name, UBYTE numberOfBands, eFaderStyle style, bool showLabels)
{
    if (mSetup) {
        VX_REPORT_ERROR("Recalling Setup() of GEQ NYI");
        return;
    }
    // Zero bands would make LayoutFaders divide by zero. The limit applies only with labels,
    // because SetBandLabels reads one entry of a fixed table per band.
    if (numberOfBands == 0 || (showLabels && numberOfBands > kMaximumLabelledBands)) {
        VX_REPORT_ERROR("Graphic EQ \"%s\": %d bands%s refused", name, numberOfBands, showLabels ? " with labels" : "");
        return;
    }
    // Checked before any widget is created, so a refused call leaves nothing behind and Setup can
    // be called again.
    if (qstrlen(name) + kFaderNameSuffixLength > std::size_t(cNetObject::kMaxNameLength)) {
        VX_REPORT_ERROR("Graphic EQ \"%s\": the fader names would be longer than %d characters", name,
                        cNetObject::kMaxNameLength);
        return;
    }
    mNumberOfBands = numberOfBands;
    mShowLabels = showLabels;
    // A manager that is already set is kept; the installed one is only the fallback.
    if (!mExternalControllerManager)
        mExternalControllerManager = cExternalControllerManagerBase::GetInstalled();

    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    // This spacer and its twin after the loop share the leftover width equally, which centres the
    // faders. RenderScale counts on that when it measures from the middle of the widget.
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    for (int band = 0; band < numberOfBands; ++band) {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        mLayout->addLayout(column, 0);
        // The widget is the Qt parent and deletes the fader; mFaders only refers to it.
        auto* fader = new cFaderWidget(this);
        mFaders.push_back(fader);
        // The fader has the stretch and takes all spare height, while the label keeps its fixed 9
        // pixels.
        column->addWidget(fader, 1);
        if (showLabels) {
            auto* label = new cTextDisplay(this);
            label->SetAlignment(Qt::AlignCenter);
            label->setFixedHeight(9);
            column->addWidget(label, 0);
            mBandLabels.push_back(label);
        }
        // Names count from 1 with two digits: band 0 becomes " Fader 01" and band 9 " Fader 10".
        const QByteArray faderName = QByteArray(name) + QByteArray(" Fader ") + QByteArray::number(band + 1).rightJustified(2, '0');
        mFaderDrivers.push_back(new cUserControlDriverWrapper(CC_FORMAT_1_1, fader, faderName.constData(), kLowestGain,
                                                              kHighestGain, 0, mExternalControllerManager,
                                                              eControlRepresentation::LINEAR));
        fader->SetAlwaysAdjustOnPress(true);
        // The signal's flag is ignored because the handler asks the fader itself. The band is
        // captured by value, since the loop variable is gone when the signal arrives.
        connect(fader, &cUserControl::ConnectionChanged, this,
                [this, band](bool) { FaderConnectedToExternalControlChanged(band); });
    }
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));

    // Must be set before SetStyle and CreateDriver: SetStyle refuses to run without it, and so
    // does SetBypassed, which the driver may call.
    mSetup = true;
    // The faders show the stored bypass state until the model sends its own.
    for (cFaderWidget* fader : mFaders)
        fader->SetStyleIndex(mBypassed.load() ? 1 : 0);
    SetStyle(style);
    CreateDriver(name, numberOfBands);
}

void cGraphicEQWidget::SetStyle(eFaderStyle style)
{
    if (!mSetup) {
        VX_REPORT_ERROR("Don't SetStyle() before Setup()");
        return;
    }
    if (style == mStyle)
        return;
    mStyle = style;
    for (cFaderWidget* fader : mFaders)
        cFaderStyles::ApplyFaderStyle(fader, style);
    // Read after the style is applied, because the cap belongs to the style. RenderScale needs it
    // to find the travel, and the first fader stands for all.
    mCapSize = mFaders.front()->GetCapSize();
    LayoutFaders();
    // Runs after LayoutFaders so that the new label styles are fitted to the new widths.
    SetBandLabels();
    mPanelDirty = true;
    mScaleDirty = true;
    UpdateLater(this);
}

// Returns null before Setup, for a band out of range, and while the fader's driver has no network
// object. The name belongs to that object, so the pointer should not be kept beyond its life.
const char* cGraphicEQWidget::GetBandFaderNetObjectName(UBYTE band) const
{
    if (!mSetup) {
        VX_REPORT_ERROR("GetFaderDriver() called before Setup()");
        return nullptr;
    }
    if (band >= mNumberOfBands) {
        VX_REPORT_ERROR("Graphic EQ \"%s\": no fader %d of %d", qPrintable(objectName()), band, mNumberOfBands);
        return nullptr;
    }
    cNetObject* object = mFaderDrivers[band]->GetNetObject();
    return object ? object->GetObjectName() : nullptr;
}

cTextDisplay* cGraphicEQWidget::GetBandLabel(int band) const
{
    // Null means the widget has no labels; with labels, a band out of range throws from at().
    return mShowLabels ? mBandLabels.at(std::size_t(band)) : nullptr;
}

void cGraphicEQWidget::SetObjectName(const char* name)
{
    setObjectName(QString::fromLocal8Bit(name));
}

void cGraphicEQWidget::SetBypassed(bool bypassed)
{
    if (!mSetup) {
        VX_REPORT_ERROR("SetBypassed() called before Setup() (don't link before to Setup())");
        return;
    }
    // Stores the new state and fetches the old one in a single atomic step; a repeated state stops
    // here without restyling the faders.
    if (mBypassed.exchange(bypassed) == bypassed)
        return;
    for (cFaderWidget* fader : mFaders)
        fader->SetStyleIndex(bypassed ? 1 : 0);
}

void cGraphicEQWidget::FaderConnectedToExternalControlChanged(int band)
{
    if (!mShowLabels || band < 0 || band >= int(mBandLabels.size()))
        return;
    mBandLabels[std::size_t(band)]->SetFontAndColour(BandLabelStyle(mFaders[std::size_t(band)]->IsShownAsConnected()));
}

const sFontAndColour* cGraphicEQWidget::BandLabelStyle(bool connected) const
{
    // Looks the style up among the fitted ones, so a change of connection keeps the font that
    // FitBandLabels chose.
    return mFittedLabelStyles.Style(connected ? mConnectedLabelStyle : mLabelStyle);
}

// Runs whenever label widths, texts or styles change. Both styles are fitted to all texts
// together, against the first label's width less 2 pixels, as LayoutFaders gives the labels one
// width. Each label then gets its style back according to its fader's connection.
void cGraphicEQWidget::FitBandLabels()
{
    if (!mShowLabels || mBandLabels.empty() || mLabelStyle == nullptr || mConnectedLabelStyle == nullptr)
        return;
    QStringList texts;
    for (const cTextDisplay* label : mBandLabels)
        texts << label->GetText();
    mFittedLabelStyles.Fit({ mLabelStyle, mConnectedLabelStyle }, texts, mBandLabels.front()->width() - 2);
    for (std::size_t band = 0; band < mBandLabels.size(); ++band)
        mBandLabels[band]->SetFontAndColour(BandLabelStyle(mFaders[band]->IsShownAsConnected()));
}

// Gives each fader the same whole number of pixels and leaves the remainder to the spacers. With
// 1000 pixels, 31 bands and label columns of 34, 966 are available: each fader gets 31,
// mFadersWidth is 961, and 5 are left over.
void cGraphicEQWidget::LayoutFaders()
{
    const int labelColumns = LabelColumnsWidth(mStyle, mShowLabels);
    // A widget narrower than its label columns gives 0; the unsigned type would otherwise wrap to
    // a huge width.
    const UWORD available = UWORD(width() > labelColumns ? width() - labelColumns : 0);
    const int faderWidth = available / mNumberOfBands;
    mFadersWidth = UWORD(available - available % mNumberOfBands);
    // With labels, a fader ends 26 pixels above the bottom: margin 9, label 9 and column spacing
    // 8.
    if (mShowLabels)
        mLayout->setContentsMargins(0, 32, 0, 9);
    else
        mLayout->setContentsMargins(0, 15, 0, 15);
    for (cFaderWidget* fader : mFaders)
        fader->setFixedWidth(faderWidth);
    for (cTextDisplay* label : mBandLabels)
        label->setFixedWidth(faderWidth);
    FitBandLabels();
}

void cGraphicEQWidget::SetBandLabels()
{
    const auto styles = LabelStyles(mStyle);
    mLabelStyle = styles.first;
    mConnectedLabelStyle = styles.second;
    for (std::size_t band = 0; band < mBandLabels.size(); ++band) {
        mBandLabels[band]->SetText(QString::fromLatin1(kGraphicEQBandLabels[band]));
        // Provisional: FitBandLabels below replaces it with the fitted style, or the connected one
        // where the fader is connected.
        mBandLabels[band]->SetFontAndColour(mLabelStyle);
    }
    FitBandLabels();
}

void cGraphicEQWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt can resize the widget before Setup, when there are no faders and the band count may not
    // be divided by.
    if (!mSetup)
        return;
    LayoutFaders();
    mPanelDirty = true;
    mScaleDirty = true;
}

void cGraphicEQWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!mSetup || event->type() != QEvent::EnabledChange)
        return;
    // Qt disables the child widgets by itself; this passes the state on to external control as
    // well. isEnabled() already holds the new state when the event arrives.
    for (cFaderWidget* fader : mFaders)
        fader->SetExternalControlDisabled(!isEnabled());
}

void cGraphicEQWidget::paintEvent(QPaintEvent*)
{
    if (!mSetup)
        return;
    // Rendering waits until here, so several changes between two paints cost one redraw.
    if (mScaleDirty)
        RenderScale();
    if (mPanelDirty)
        RenderPanel();
    QPainter painter(this);
    painter.drawPixmap(rect(), mPanelPixmap);
    painter.drawPixmap(rect(), mScalePixmap);
}

void cGraphicEQWidget::RenderPanel()
{
    mPanelDirty = false;
    mPanelPixmap = QPixmap(size());
    // A new pixmap has undefined content; the transparent fill also keeps the corners outside the
    // rounded outline clear.
    mPanelPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mPanelPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const QPainterPath outline = PanelOutline(width(), height());
    painter.setClipPath(outline);

    const cImageManager* images = cImageManager::Instance();
    const cTextureImages& textures = images->GetTextureImages();
    const QImage* logo = nullptr;
    QPoint logoAt(7, 6);
    QColor border(0, 0, 0);
    bool hasBorder = true;
    switch (int(mStyle)) {
    case 0:
    case 3:
    case 4:
    case 5:
        if (mShowLabels) {
            painter.fillRect(rect(), COLOUR_60_60_60);
            // The darker field leaves lighter strips of 23 pixels above and 24 below: at height
            // 300 it covers rows 23 to 275.
            painter.fillRect(QRect(0, 23, width(), height() - 47), COLOUR_40_40_40);
        } else {
            painter.fillRect(rect(), COLOUR_40_40_40);
        }
        logo = &images->GetGEQConstQLogo();
        break;
    case 1:
    case 2:
        // Textures are drawn from the top left corner without being stretched to the panel; the
        // clip path rounds them off.
        painter.drawImage(0, 0, textures.GetImage(cTextureImages::TEXTURE_BLUE_POWDER_COAT));
        break;
    case 6:
    case 7:
    case 8:
        painter.drawImage(0, 0, textures.GetImage(cTextureImages::TEXTURE_BRUSHED_ALUMINIUM));
        logo = &images->GetGEQNonConstQLogo();
        break;
    case 9:
    case 10:
    case 11:
        painter.drawImage(0, 0, textures.GetImage(cTextureImages::TEXTURE_GREEN_VINYL));
        logo = &images->GetGEQDigiQLogo();
        logoAt = QPoint(7, 7);
        border = COLOUR_28_28_28;
        break;
    case 12:
    case 13:
    case 14:
        painter.drawImage(0, 0, textures.GetImage(cTextureImages::TEXTURE_BLUE_BRUSHED_ALUMINIUM));
        logo = &images->GetGEQHybridLogo();
        logoAt = QPoint(7, 8);
        break;
    // Styles from 15 up have no background, logo or border, so whatever lies behind the widget
    // shows through.
    default:
        hasBorder = false;
        break;
    }
    if (logo && mShowLabels)
        painter.drawImage(logoAt, *logo);
    // The clip follows the centre of the border line and would cut off its outer half, so it is
    // lifted before the border is drawn.
    painter.setClipping(false);
    if (hasBorder) {
        painter.setPen(GraphPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
}

void cGraphicEQWidget::RenderScale()
{
    mScaleDirty = false;
    mScalePixmap = QPixmap(size());
    mScalePixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    if (mLabelStyle)
        painter.setFont(mLabelStyle->GetFont());

    const cFaderWidget* first = mFaders.front();
    const int top = first->y();
    const int faderWidth = first->width();
    const int faderHeight = first->height();
    const int travel = faderHeight - mCapSize;
    // The y of the cap's centre at the bottom of its travel. With top 32, height 200 and cap 20
    // the travel is 180 and this is 32 + 10 + 180 = 222. Gains are subtracted from it because y
    // grows downwards.
    const double baseLine = top + mCapSize / 2.0 + travel;
    const auto gainY = [&](UWORD gain) {
        return baseLine - ScaleValueToPixels(gain, kLowestGain, kHighestGain, travel);
    };
    const sScaleLook& look = ScaleLook(mStyle);
    const int n = mNumberOfBands;
    // Half the distance between the outer fader centres is taken off the middle: at width 1000
    // with 31 faders of 31 pixels, the first centre is 500 - 465 = 35.
    const double centre = width() / 2.0;
    // The centres of the first and the last fader.
    const double firstCentre = centre - faderWidth * (n - 1) / 2.0;

    if (mShowLabels && mLabelStyle) {
        painter.setPen(mLabelStyle->GetTextColour());
        const int rightOffset = look.mLabelWidth + 3;
        for (UWORD gain : kDBLabelGains) {
            // The text box is 20 pixels high and starts 10 above the mark, so vertically centred
            // text sits level with it.
            const int ty = int(gainY(gain) - 10);
            const QString text = GainText(gain);
            painter.drawText(QRect(3, ty, look.mLabelWidth, 20), Qt::AlignRight | Qt::AlignVCenter, text);
            painter.drawText(QRect(width() - 2 - rightOffset, ty, look.mLabelWidth, 20), Qt::AlignRight | Qt::AlignVCenter,
                             text);
        }
    }

    if (look.mKind == MARKS_RULED) {
        for (UWORD gain : kRuledLineGains) {
            painter.setPen(GraphPen(gain == kZeroDB ? look.mZeroColour : look.mLineColour, look.mPenWidth));
            const double y = gainY(gain);
            // The right end mirrors the left about the middle: with a first centre of 35 in 1000
            // pixels, the line ends at 965, the last fader's centre.
            painter.drawLine(QPointF(firstCentre, y), QPointF(2 * centre - firstCentre, y));
        }
        return;
    }

    // mFadersWidth is a multiple of n, so this is exactly one fader's width. At zero the pixmap
    // would be empty and could not be painted on.
    const int tickWidth = mFadersWidth / n;
    if (tickWidth <= 0 || faderHeight <= 0)
        return;
    // One column of ticks is drawn once and then stamped into each gap between faders.
    QPixmap ticks(tickWidth, faderHeight);
    ticks.fill(QColor(0, 0, 0, 0));
    {
        // The inner scope ends this painter before the pixmap is used as a source.
        QPainter tickPainter(&ticks);
        const bool evenPen = look.mPenWidth % 2 == 0;
        for (int k = 0; k < int(std::size(kTickGains)); ++k) {
            if (look.mEveryOther && k % 2 == 1)
                continue;
            const UWORD gain = kTickGains[k];
            int length;
            int penWidth;
            if (gain == kZeroDB) {
                length = look.mKind == MARKS_TICKS_B ? (look.mEveryOther ? 3 : 7) : (look.mEveryOther ? 1 : 3);
                penWidth = 2;
            } else if (k % 2 == 0) {
                if (look.mKind == MARKS_TICKS_B) {
                    length = (look.mEveryOther ? 4 : 8) - (evenPen ? 1 : 0);
                    penWidth = look.mPenWidth;
                } else {
                    length = look.mEveryOther ? 1 : 3;
                    penWidth = 2 * look.mPenWidth;
                }
            } else {
                length = 4 - (evenPen ? 1 : 0);
                penWidth = look.mPenWidth;
            }
            tickPainter.setPen(GraphPen(gain == kZeroDB ? look.mZeroColour : look.mLineColour, penWidth));
            // The pixmap starts at the fader's top edge, so the widget's y is shifted by it.
            const double y = gainY(gain) - top;
            // Rounding up on the left and down on the right keeps a tick symmetrical in an odd
            // width: 31 pixels and length 8 give 12 to 19, centred on 15.5.
            tickPainter.drawLine(QPointF(std::ceil(tickWidth / 2.0) - length / 2.0, y),
                                 QPointF(std::floor(tickWidth / 2.0) + length / 2.0, y));
        }
    }
    // The tick columns are as tall as the faders: blended in bands of rows (see DrawInRowBands).
    cDrawingUtility::DrawInRowBands(&painter, QRect(0, top, width(), faderHeight), [&] {
        // Each stamp starts at a fader's centre and is one fader wide, so its middle falls on the
        // border with the next fader: from 35 with width 31 that is 50.5. There are n - 1 gaps, so
        // a single band gets no ticks.
        for (int i = 0; i + 1 < n; ++i)
            painter.drawPixmap(int(firstCentre + faderWidth * i), top, ticks);
    });
}
