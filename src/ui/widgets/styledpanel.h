// The framed background panel of the pages and popups: a rounded rectangle with an optional
// border, one of four fills (a tint of the border colour, a solid colour, a vertical gradient or a
// centred image on a solid colour), and optionally a title along the top or the left edge with a
// separator line under it or a shaded band behind it. Pages place their controls on it as
// children.
//
// Most pages pick one of twelve preset looks with SetStyle and then set a title and perhaps
// colours. A preset writes only what it names; colours of the fills it does not select stay.
// The border is switched on by construction and off only by look 4.
//
// The whole look is rendered into a pixmap that is fetched again on the first paint after a
// setter, a resize or a hide marked it dirty (a hidden panel keeps no picture of its own); setters
// post a deferred repaint (UpdateLater), so several settings in a row render once. The pictures
// are shared through a store of bounded size, filed under everything they are drawn from: panels
// of the same look and size share one, and a panel shown again finds its picture there while it
// was asked for recently. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

struct sFontAndColour;

class cStyledPanel : public QWidget
{
    Q_OBJECT

public:
    enum eFillKind : int
    {
        FILL_BORDER_TINT = 0, // the border colour, its alpha lowered by 230
        FILL_SOLID = 1,
        FILL_GRADIENT = 2,
        FILL_IMAGE = 3, // the background colour, the image centred on it
    };
    static constexpr int kNumberOfStyles = 12;

    explicit cStyledPanel(QWidget* parent = nullptr);
    ~cStyledPanel() override;

    // Applies look `index`; one outside 0 to 11 gives look 0 (the index is stored as given).
    void SetStyle(int index, bool repaint);
    // Stores the title and its band height (its width when vertical); does not switch it on.
    void SetTitle(const QString& title, UBYTE height, Qt::Orientation orientation = Qt::Horizontal,
                  Qt::Alignment alignment = Qt::AlignCenter);
    // Gradient fill. A position outside 0 to 1 is reported and replaced (top by 0, bottom by 1).
    void SetBackground(qreal topY, QColor topColour, qreal bottomY, QColor bottomColour);
    void SetBackgroundColour(const QColor& colour);
    void SetBackgroundImage(const QImage& image, const QColor& colour);
    void SetBorderColour(const QColor& colour);
    void SetBorderWidth(UBYTE width);
    void SetCornerRadius(UBYTE radius);
    void SetTitleFontAndColour(const sFontAndColour* style);
    void SetTitleTopMargin(UBYTE margin);
    void SetTitleSideMargin(UBYTE margin);
    void SetTitleBandColour(const QColor& colour);
    void SetGradientTopColour(const QColor& colour);
    void SetGradientBottomColour(const QColor& colour);
    // Bit 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; a clear bit squares the corner.
    // An unchanged mask does nothing at all.
    void SetRoundedCorners(int mask);

    int GetStyleIndex() const { return mStyleIndex; }
    int GetFillKind() const { return mFillKind; }
    bool IsTitleShown() const { return mTitleShown; }
    bool IsBorderOn() const { return mBorderOn; }
    bool IsDirty() const { return mDirty; }
    // The picture last painted (null while hidden or before the first paint).
    const QPixmap& GetPicture() const { return mPixmap; }
    QString GetTitle() const { return mTitleText; }
    int GetTitleHeight() const { return mTitleHeight; }
    const sFontAndColour* GetTitleFontAndColour() const { return mTitleStyle; }
    QColor GetBorderColour() const { return mBorderColour; }
    QColor GetBackgroundColour() const { return mBackgroundColour; }
    UBYTE GetBorderWidth() const { return mBorderWidth; }
    UBYTE GetCornerRadius() const { return mCornerRadius; }

    // A hook for subclasses; nothing calls it.
    virtual void StyledPanelHook() {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ApplyStyle(int index);
    void SetGradient(const QColor& top, const QColor& bottom);
    void MarkDirty();
    void RenderBackground();
    // Everything the picture is drawn from (size included), as the shared store's key.
    QByteArray LookKey() const;
    // Draws the picture into mPixmap (made at the panel's size) and files it under `key`.
    void StorePicture(const QByteArray& key);

    QPixmap mPixmap;
    bool mDirty = true;
    bool mTitleShown = false;
    QString mTitleText;
    bool mSeparator = false;
    int mTitleHeight = 40;
    UBYTE mTitleSideMargin = 10;
    UBYTE mTitleTopMargin = 0;
    Qt::Orientation mTitleOrientation = Qt::Horizontal;
    Qt::Alignment mTitleAlignment = Qt::AlignCenter;
    const sFontAndColour* mTitleStyle = nullptr;
    int mStyleIndex = 3;
    QColor mBackgroundColour;
    int mFillKind = FILL_GRADIENT;
    bool mBorderOn = true;
    bool mTitleBand = false;
    qreal mGradientTopY = 0.0;
    qreal mGradientBottomY = 1.0;
    QColor mGradientTopColour { 90, 90, 90, 255 };
    QColor mGradientBottomColour { 37, 37, 37, 255 };
    QPixmap mBackgroundImage;
    QColor mBorderColour { 0, 0, 0, 255 };
    QColor mTitleBandColour;
    UBYTE mBorderWidth = 1;
    UBYTE mCornerRadius = 5;
    int mRoundedCorners = 15;
};
