/*
 * Builds an upright channel tile once, in its constructor, and afterwards changes only its name,
 * colours, selection and size. Construction turns the key into a channel, derives the texts from
 * the displayed key, then builds the panel and connects it to the channel's name and colour
 * signals. The channel pointer is not kept: later changes arrive through those two signals, and
 * the stored name and colour serve every rebuild. An empty key stops construction early, so
 * methods reachable on a spacer test the panel pointer first. Size hints are cached and must be
 * invalidated whenever their inputs change.
 */
#include "ui/strips/channelstripwidget.h"

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/routing/discoveredunit.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/images/imagemanager.h"
#include "ui/images/textureimages.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <atomic>
#include <algorithm>

namespace {

// Not owned. Null means that lookups fall back to the UI manager holder.
std::atomic<cChannelManager*> gStripChannelManager { nullptr };

constexpr int kTopLabelHeight = 24;
constexpr int kPanelStyle = 6;
constexpr int kNamePanelStyle = 9;

} // namespace

cChannelStripWidget::cChannelStripWidget(const sChannelStripKey& key, UBYTE touchEnabled, UBYTE fullLabel,
                                         UBYTE verticalTextArrangement, int widthMode, QWidget* parent)
    : QWidget(parent)
{
    Initialise(key, touchEnabled, fullLabel, verticalTextArrangement, widthMode);
}

// Only the key is taken from the channel; the strip looks the channel up again through the
// manager, so a strip given the right member of a pair still shows the left one.
cChannelStripWidget::cChannelStripWidget(cChannel* channel, UBYTE touchEnabled, UBYTE fullLabel,
                                         UBYTE verticalTextArrangement, int widthMode, QWidget* parent)
    : QWidget(parent)
{
    Initialise(channel ? channel->GetChannelStripKey() : sChannelStripKey {}, touchEnabled, fullLabel,
               verticalTextArrangement, widthMode);
}

// Repeats construction instead of copying state: name and colour are read afresh from the channel,
// while selection, fixed width and drop action start at their defaults.
cChannelStripWidget::cChannelStripWidget(const cChannelStripWidget& other)
    : QWidget(nullptr)
{
    Initialise(other.mKey, other.mTouchEnabled, other.mFullLabel, other.mVerticalTextArrangement, other.mWidthMode);
}

cChannelStripWidget::~cChannelStripWidget() = default;

// Affects strips constructed afterwards; existing ones have already resolved their channel.
// Passing null restores the fallback.
void cChannelStripWidget::SetChannelManager(cChannelManager* manager)
{
    gStripChannelManager.store(manager);
}

// May return null when neither source exists; the strip then counts as having no channel.
cChannelManager* cChannelStripWidget::GetChannelManager()
{
    if (cChannelManager* manager = gStripChannelManager.load())
        return manager;
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetChannelManager() : nullptr;
}

void cChannelStripWidget::Initialise(const sChannelStripKey& key, UBYTE touchEnabled, UBYTE fullLabel,
                                     UBYTE verticalTextArrangement, int widthMode)
{
    // Created before the panel and therefore below it in the stacking order, which is why
    // disabling the strip has to raise it.
    mVeil = new cColouredWidget(this, kVeilColour);
    PlaceVeil();
    mVeil->hide();

    mKey = key;
    mDisplayedKey = key;
    mTouchEnabled = touchEnabled;
    mFullLabel = fullLabel;
    mVerticalTextArrangement = verticalTextArrangement;
    mWidthMode = widthMode;

    // Must follow the assignments above, because the hint depends on the touch flag, width mode
    // and text arrangement.
    resize(sizeHint());
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    if (key.IsEmpty())
        return;
    cChannel* channel = ResolveChannel();
    if (mDisplayedKey.IsEmpty())
        return;
    BuildTexts(channel);
    BuildPanel(channel);
}

// Sets the displayed key and the has-channel flag that the later build steps rely on, so it runs
// before them. The original key stays untouched, even when the left partner replaces the right
// member.
cChannel* cChannelStripWidget::ResolveChannel()
{
    cChannel* channel = nullptr;
    const bool isFXSend = mKey.mStripType == STRIP_MONO_FX_SEND || mKey.mStripType == STRIP_STEREO_FX_SEND;
    // An FX send is looked up only if the discovered configuration contains that mix channel;
    // otherwise it ends up as a strip without a channel.
    const cChannelManager* manager = GetChannelManager();
    if ((!isFXSend || DiscoveredMixerConfiguration().DoesMixChannelExist(mKey)) && manager)
        channel = manager->GetChannel(mKey);
    if (channel && !channel->IsFirstOfPair() && channel->GetStereoPartner())
        channel = channel->GetStereoPartner();
    mHasChannel = channel != nullptr;
    mDisplayedKey = channel ? channel->GetChannelStripKey() : mKey;
    return channel;
}

void cChannelStripWidget::BuildTexts(cChannel* channel)
{
    const eChannelStripType type = mDisplayedKey.mStripType;
    mShortTypeName = cKivUIUtility::GetShortChannelTypeName(type, true);
    if (type == STRIP_INPUT && IsDiscoveredInputLinked(mDisplayedKey.mStripNumber))
        mShortTypeName = cKivUIUtility::GetStereoShortPrefix() + mShortTypeName;
    mNumberText = channel ? channel->GetNumberString() : QString();
    // Strip numbers count from zero internally and from one in the texts: type value 3 with number
    // 0 gives "3 1".
    mKeyText = QStringLiteral("%1 %2").arg(int(type)).arg(int(mDisplayedKey.mStripNumber) + 1);
    setObjectName(QStringLiteral("%1 Channel Strip %2")
                      .arg(cKivUIUtility::GetChannelTypeName(type, true, true))
                      .arg(int(mDisplayedKey.mStripNumber) + 1));
}

QString cChannelStripWidget::GetLabelText() const
{
    if (!mFullLabel)
        return mNumberText;
    const QString separator = mVerticalTextArrangement ? QStringLiteral("\n") : QStringLiteral(" ");
    return QStringLiteral("%1%2%3").arg(mShortTypeName, separator, mNumberText);
}

void cChannelStripWidget::BuildPanel(cChannel* channel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setFixedWidth(minimumSizeHint().width());
    layout->addWidget(mPanel, 1, Qt::AlignHCenter);
    mPanel->SetStyle(kPanelStyle, true);
    mPanel->SetBorderWidth(1);

    mInnerLayout = new QVBoxLayout(mPanel);
    mInnerLayout->setContentsMargins(2, 2, 2, 4);
    mInnerLayout->setSpacing(3);

    mTopLabel = new cTextDisplay(mPanel);
    mInnerLayout->addWidget(mTopLabel);
    mTopLabel->setFixedHeight(kTopLabelHeight);
    mTopLabel->SetFontAndColour(&FC_SWIS_BLKCN_8_255_255_255);
    mTopLabel->SetText(GetLabelText());

    if (channel) {
        mName = channel->GetName();
        // The colour comes before the name because SetName gives the new name panel its border
        // from the stored strip colour.
        SetColour(channel->GetLCDBacklightColour());
        // The one-argument overload is chosen to match the signal, so names arriving later are
        // shortened too.
        connect(channel, &cChannel::ChannelNameChanged, this, qOverload<QString>(&cChannelStripWidget::SetName));
        connect(channel, &cChannel::ChannelColourChanged, this, &cChannelStripWidget::SetColour);
        SetName(mName, true);
    } else {
        mName = tr("INVALID");
        // With no channel the tint step does nothing, so this white reaches just the name panel's
        // border and the texture set next stays in place.
        SetStripColour(QColor(255, 255, 255));
        const QImage& texture =
            cImageManager::Instance()->GetTextureImages().GetImage(cTextureImages::TEXTURE_RED_CONSTRUCTION_LINES);
        mPanel->SetBackgroundImage(texture, QColor(40, 40, 40, 150));
        SetName(mName, false);
    }
}

void cChannelStripWidget::SetName(QString name, bool truncate)
{
    if (!mPanel)
        return;
    // The name panel is rebuilt for each name. Deleting it also deletes its layout and text
    // display, so those two pointers are stale until reassigned below; nothing may read them in
    // between.
    delete mNamePanel;
    mNamePanel = new cStyledPanel(mPanel);
    mInnerLayout->addWidget(mNamePanel, 0, Qt::AlignHCenter | Qt::AlignBottom);
    mNamePanel->SetStyle(kNamePanelStyle, true);
    mNamePanel->SetBorderColour(mStripColour);
    mNamePanel->SetCornerRadius(3);
    mNamePanel->SetBorderWidth(2);
    mNameLayout = new QVBoxLayout(mNamePanel);
    mNameLayout->setContentsMargins(0, 0, 0, 0);
    mNameLayout->setSpacing(1);

    // Only the display is shortened, "Vocals" to "Vocal"; the full name is stored for later
    // rebuilds.
    const QString shown = truncate ? name.left(kNameLength) : name;
    mNameDisplay = new cTextDisplay(mNamePanel);
    mNameDisplay->SetFontAndColour(&FC_ARIAL_8_DEMIBOLD_255_255_255);
    if (mWidthMode == 1) {
        mNamePanel->setFixedSize(58, 21);
    } else {
        mNamePanel->setFixedSize(21, 58);
        mNameDisplay->SetOrientation(Qt::Vertical);
    }
    mNameLayout->addWidget(mNameDisplay);
    mName = name;
    mNameDisplay->SetText(shown);
    InvalidateSizeCache();
}

QString cChannelStripWidget::GetShownName() const
{
    return mNameDisplay ? mNameDisplay->GetText() : QString();
}

QColor cChannelStripWidget::BrightenColour(const QColor& colour)
{
    return QColor(std::min(colour.red() + 60, 255), std::min(colour.green() + 60, 255),
                  std::min(colour.blue() + 60, 255), 255);
}

void cChannelStripWidget::SetColour(eLCDBacklightColours colour)
{
    SetStripColour(BrightenColour(cKivUIUtility::GetLCDBacklightQColor(colour)));
}

void cChannelStripWidget::SetStripColour(const QColor& colour)
{
    mStripColour = colour;
    // The border uses this alpha of 200, while the panel tint derived from it gets its own.
    mStripColour.setAlpha(200);
    ApplyPanelColour(mStripColour);
    if (mNamePanel)
        mNamePanel->SetBorderColour(mStripColour);
}

void cChannelStripWidget::ApplyPanelColour(const QColor& colour)
{
    if (!mHasChannel || !mPanel)
        return;
    // A factor of 200 halves the brightness: 255, 160, 60 becomes about 127, 80, 30, then made
    // translucent with alpha 100.
    QColor tint = colour.darker(200);
    tint.setAlpha(100);
    mPanel->SetBackgroundColour(tint);
}

void cChannelStripWidget::SetVerticalTextArrangement(eVerticalTextArrangement)
{
    SetName(mName, true);
}

void cChannelStripWidget::SetSelected(bool selected)
{
    mSelected = selected;
    UpdateLater(this);
}

bool cChannelStripWidget::ToggleSelected()
{
    SetSelected(!mSelected);
    return mSelected;
}

void cChannelStripWidget::SetFixedStripWidth(UWORD width)
{
    setFixedWidth(width);
    mFixedWidth = true;
    // Needed after the flag is set, since a cached hint would still hold the width mode's value.
    InvalidateSizeCache();
}

void cChannelStripWidget::InvalidateSizeCache()
{
    mCacheValid = false;
    updateGeometry();
}

QSize cChannelStripWidget::minimumSizeHint() const
{
    if (!mCacheValid) {
        int width = kWideWidth;
        // A zero width leaves the decision to the fixed width set on the widget.
        if (mFixedWidth)
            width = 0;
        else if (mWidthMode == 2)
            width = mVerticalTextArrangement ? kNarrowVerticalWidth : kNarrowWidth;
        mCachedMinimumSize = QSize(width, kStripHeight);
        mCacheValid = true;
    }
    return mCachedMinimumSize;
}

QSize cChannelStripWidget::sizeHint() const
{
    QSize size = minimumSizeHint();
    // A narrow vertical strip grows from 29 by 88 to 38 by 88; one 40 wide is already large
    // enough.
    if (mTouchEnabled)
        size = size.expandedTo(QSize(kMinimumTouchSize, kMinimumTouchSize));
    return size;
}

// The base handler is not called, so the press stays accepted and does not travel on to the
// parent, even when nothing is emitted.
void cChannelStripWidget::mousePressEvent(QMouseEvent* event)
{
    if (mTouchEnabled && event->button() == Qt::LeftButton)
        emit Touched(this, event->position().toPoint());
}

void cChannelStripWidget::PaintFrame(QPainter& painter, const QColor& fill) const
{
    painter.setPen(QColor(0, 0, 0, 255));
    painter.setBrush(fill);
    // The half-pixel offset centres the one-pixel pen on the outermost pixels; at width 40 the
    // lines run at 0.5 and 39.5.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

void cChannelStripWidget::paintEvent(QPaintEvent*)
{
    if (!mTouchEnabled)
        return;
    QPainter painter(this);
    PaintFrame(painter, mSelected ? kSelectedFill : kFrameFill);
    // The word is drawn for an empty key and also for any fixed-width strip.
    if (!mDisplayedKey.IsEmpty() && !mFixedWidth)
        return;
    // Moving the origin to the top right and turning clockwise makes text run downwards. Width and
    // height swap in the rectangle: a 40 by 88 strip draws into 88 by 40.
    painter.translate(width(), 0);
    painter.rotate(90);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setFont(FC_SWIS_BLKCN_13_255_255_255.GetFont());
    painter.setPen(FC_SWIS_BLKCN_13_255_255_255.GetTextColour());
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, tr("Spacer"));
}

void cChannelStripWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    InvalidateSizeCache();
    ApplyPanelColour(mStripColour);
    PlaceVeil();
}

void cChannelStripWidget::PlaceVeil()
{
    // The inset of one pixel leaves the frame line uncovered: 40 by 88 gives a veil of 38 by 86.
    if (mVeil)
        mVeil->setGeometry(rect().adjusted(1, 1, -1, -1));
}

void cChannelStripWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || !mVeil)
        return;
    if (!isEnabled()) {
        mVeil->show();
        // Qt hands mouse events on a disabled widget to its parent; this attribute stops them at
        // the veil.
        mVeil->setAttribute(Qt::WA_NoMousePropagation, true);
        mVeil->raise();
    } else {
        mVeil->hide();
        mVeil->setAttribute(Qt::WA_NoMousePropagation, false);
        mVeil->lower();
    }
}
