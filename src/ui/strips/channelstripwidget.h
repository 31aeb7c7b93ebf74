// The small upright tile that stands for one channel on the metering, ganging, soft-key and
// assignment pages: the channel's short type and number in a label at the top, its name in a narrow
// name panel at the bottom, its colour as the tint of the panel. It follows the channel's name and
// colour while it lives. A touch-enabled strip draws its own frame, can be highlighted as part of a
// drag selection and reports left presses with Touched, from which strip drag and drop starts. A
// strip whose key is empty is a spacer: no panel, and when touch-enabled the word "Spacer".
//
// The strip shows the channel of its key, or for the right member of a stereo pair the left one
// (the displayed key). Channels are looked up in the channel manager installed with
// SetChannelManager, else in the UI manager holder's. A strip without a channel shows "INVALID" on
// the red construction-lines texture. Width modes: 2 narrow, 1 wide with a horizontal name panel,
// any other value wide with a vertical one. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"
#include "net/records/lcdbacklightcolours.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class QPoint;
class QVBoxLayout;
class cChannel;
class cChannelManager;
class cColouredWidget;
class cStyledPanel;
class cTextDisplay;

// How the strip's texts are arranged; the name panel follows the width mode given at construction.
enum eVerticalTextArrangement : int
{
    TEXT_ARRANGEMENT_HORIZONTAL = 0,
    TEXT_ARRANGEMENT_VERTICAL = 1,
};

class cChannelStripWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kStripHeight = 88;
    static constexpr int kNarrowVerticalWidth = 29;
    static constexpr int kNarrowWidth = 40;
    static constexpr int kWideWidth = 66;
    static constexpr int kMinimumTouchSize = 38;
    static constexpr int kNameLength = 5;
    static inline const QColor kVeilColour { 255, 255, 255, 80 };
    static inline const QColor kFrameFill { 255, 255, 255, 50 };
    static inline const QColor kSelectedFill { 255, 200, 0, 200 };

    cChannelStripWidget(const sChannelStripKey& key, UBYTE touchEnabled, UBYTE fullLabel,
                        UBYTE verticalTextArrangement, int widthMode, QWidget* parent = nullptr);
    // The channel's key; a null channel gives the empty key.
    cChannelStripWidget(cChannel* channel, UBYTE touchEnabled, UBYTE fullLabel, UBYTE verticalTextArrangement,
                        int widthMode, QWidget* parent = nullptr);
    // The same key, flags and width mode, without parent (the drag pictures are grabbed from clones).
    explicit cChannelStripWidget(const cChannelStripWidget& other);
    ~cChannelStripWidget() override;

    // Where strips find channels: the manager set here (a page with its own model, the tests), or
    // with none set the UI manager holder's.
    static void SetChannelManager(cChannelManager* manager);
    static cChannelManager* GetChannelManager();

    const sChannelStripKey& GetKey() const { return mKey; }
    const sChannelStripKey& GetDisplayedKey() const { return mDisplayedKey; }
    bool HasChannel() const { return mHasChannel; }
    bool IsTouchEnabled() const { return mTouchEnabled != 0; }
    bool IsFixedWidth() const { return mFixedWidth; }
    // Occupied: a key that is not empty, or a fixed-width spacer (else an empty placeholder).
    bool IsOccupied() const { return !mKey.IsEmpty() || mFixedWidth; }
    bool IsSelected() const { return mSelected; }
    Qt::DropAction GetDropAction() const { return mDropAction; }
    void SetDropAction(Qt::DropAction action) { mDropAction = action; }
    QString GetKeyText() const { return mKeyText; }
    QString GetName() const { return mName; }
    QColor GetStripColour() const { return mStripColour; }
    QString GetLabelText() const;
    // The text shown in the name panel ("" without one).
    QString GetShownName() const;
    cStyledPanel* GetPanel() const { return mPanel; }
    cStyledPanel* GetNamePanel() const { return mNamePanel; }
    cTextDisplay* GetTopLabel() const { return mTopLabel; }
    cColouredWidget* GetVeil() const { return mVeil; }
    QVBoxLayout* GetInnerLayout() const { return mInnerLayout; }

    void SetSelected(bool selected);
    bool ToggleSelected();
    void SetFixedStripWidth(UWORD width);
    void SetStripColour(const QColor& colour);
    void ApplyPanelColour(const QColor& colour);
    // The LCD backlight colour raised by 60 in each of red, green and blue (at most 255), opaque.
    static QColor BrightenColour(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A hook for subclasses; nothing calls it.
    virtual void ChannelStripHook() {}

signals:
    void Touched(cChannelStripWidget* strip, QPoint position);

public slots:
    void SetName(QString name, bool truncate);
    void SetName(QString name) { SetName(name, true); }
    void SetColour(eLCDBacklightColours colour);
    void SetVerticalTextArrangement(eVerticalTextArrangement arrangement);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The frame and, for a spacer, the rotated word.
    void PaintFrame(QPainter& painter, const QColor& fill) const;

private:
    void Initialise(const sChannelStripKey& key, UBYTE touchEnabled, UBYTE fullLabel, UBYTE verticalTextArrangement,
                    int widthMode);
    cChannel* ResolveChannel();
    void BuildTexts(cChannel* channel);
    void BuildPanel(cChannel* channel);
    void InvalidateSizeCache();
    void PlaceVeil();

    sChannelStripKey mKey;
    sChannelStripKey mDisplayedKey;
    bool mHasChannel = false;
    UBYTE mTouchEnabled = 0;
    Qt::DropAction mDropAction = Qt::CopyAction;
    QColor mStripColour;
    QString mKeyText;
    QString mName;
    bool mFixedWidth = false;
    UBYTE mFullLabel = 0;
    UBYTE mVerticalTextArrangement = 0;
    int mWidthMode = 2;
    cStyledPanel* mPanel = nullptr;
    QVBoxLayout* mInnerLayout = nullptr;
    cStyledPanel* mNamePanel = nullptr;
    QVBoxLayout* mNameLayout = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    cTextDisplay* mTopLabel = nullptr;
    QString mShortTypeName;
    QString mNumberText;
    mutable QSize mCachedMinimumSize;
    mutable bool mCacheValid = false;
    cColouredWidget* mVeil = nullptr;
    bool mSelected = false;
};
