// The label widget of the whole user interface: one text in the font and colour of a shared
// font-and-colour style. The text is rendered into a pixmap once per change and plain repaints
// copy the pixmap; displays of the same look (text, font, colour, size and placement: the labels
// of a row of identical keys) share one pixmap, kept for the next display of that look within a
// budget; the size hints are measured the way QLabel measures (margin, indent,
// alignment) and cached until the next relayout. While active (an attached control) the text is
// drawn in the active colour. It can draw its text turned by 90 degrees (top to bottom) and in a
// tight-top mode that pushes the glyphs against the top edge.
//
// The display keeps a pointer to its style, which belongs to the shared constants and outlives
// it; styles are compared by the identity of their font descriptor and colour, never by value.
// Setters run on the GUI thread; ThreadSafeSetVisible and UpdatePixmap may be called from any
// thread (both post instead of acting at once).
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSizePolicy>
#include <QString>
#include <QWidget>
#include <atomic>

struct sFontAndColour;

class cTextDisplay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    // An empty display in 10-point Arial, black, centred.
    explicit cTextDisplay(QWidget* parent = nullptr);
    cTextDisplay(const QString& text, const sFontAndColour* style, QWidget* parent);

    QString GetText() const { return mText; }
    const sFontAndColour* GetFontAndColour() const { return mFontAndColour; }
    Qt::Alignment GetAlignment() const { return Qt::Alignment(mAlignment); }
    SWORD GetIndent() const { return mIndent; }
    int GetMargin() const { return mMargin; }
    Qt::Orientation GetOrientation() const { return mOrientation; }
    bool IsActive() const { return mIsActive; }
    QColor GetActiveColour() const { return mActiveColour; }
    bool IsTightTop() const { return mTightTop; }
    int GetTextFlags() const { return mTextFlags; }
    // The picture the last paint drew (null before the first); displays of one look hold the same.
    const QPixmap& GetPixmap() const { return mPixmap; }
    // Drops the kept pictures of the looks (every display keeps the one it draws); the next
    // display of a look renders it again.
    static void ForgetSharedPictures();

    // What a display's picture is drawn from, size included.
    struct sLook
    {
        QSize mSize;
        QRect mArea;
        QRgb mColour = 0;
        int mTextFlags = 0;
        int mAlignment = 0;
        Qt::Orientation mOrientation = Qt::Horizontal;
        bool mTightTop = false;
        bool mShrinkToWidth = false;
        QFont mFont;
        QString mText;
        bool operator==(const sLook&) const = default;
    };

    // The ascent of the style's font (measured once per font descriptor and shared).
    int GetFontAscent() const;

    // A style with another font relayouts; one with only another colour repaints; the same
    // descriptor and colour objects change nothing.
    void SetFontAndColour(const sFontAndColour* style);
    void SetAlignment(Qt::Alignment alignment);
    void SetMargin(int margin);
    // Indent and orientation relayout even when unchanged.
    void SetIndent(SWORD indent);
    void SetOrientation(Qt::Orientation orientation);
    void SetActiveColour(const QColor& colour);
    void SetTightTop(bool tightTop);
    // Used from the next rendering on; changes nothing on screen by itself.
    void SetTextFlags(int flags) { mTextFlags = flags; }
    // A text wider than the display is drawn in a smaller size of its font, down to two thirds of
    // it, instead of running past the edges (a single-line strip: a name, a program).
    void SetShrinkToWidth(bool shrink);
    bool ShrinksToWidth() const { return mShrinkToWidth; }

    // The generated page layouts give every widget a style sheet; the display draws from its style.
    void setStyleSheet(const QString&) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    // The rendered look must be refreshed (owners connect it to relayout themselves too).
    void UpdateVisuals();
    void CallSetVisible(bool visible);

public slots:
    // The slot that value interpreters connect their texts to; the same as SetText.
    void TextChanged(const QString& text);
    // Stores the text and relayouts, even when unchanged.
    void SetText(const QString& text);
    void SetActive(bool active);
    // setVisible later, on the GUI thread, also when called there.
    void ThreadSafeSetVisible(bool visible);
    // Marks the pixmap for rendering and repaints later.
    void UpdatePixmap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Setup(const QString& text, const sFontAndColour* style);
    void Relayout();
    Qt::Alignment VisualAlignment() const;
    QRect DocumentRect() const;
    QSize SizeForWidth(int width) const;
    QPixmap RenderPixmap() const;
    // Everything RenderPixmap draws from, size included: the shared pixmap's key.
    sLook Look() const;
    // The pixmap of this look, rendered when no display of the same look has it.
    QPixmap SharedPixmap() const;
    // Makes the font smaller until the text is no wider than the width (see SetShrinkToWidth).
    static void ShrinkToWidth(QFont& font, const QString& text, int width);

    QString mText;
    const sFontAndColour* mFontAndColour = nullptr;
    QColor mActiveColour;
    bool mIsActive = false;
    QPixmap mPixmap;
    std::atomic<bool> mPixmapDirty { false }; // UpdatePixmap may run on any thread
    UBYTE mAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    SWORD mIndent = -1;
    Qt::Orientation mOrientation = Qt::Horizontal;
    bool mTightTop = false;
    int mMargin = 0;
    mutable QSize mMinimumSizeHint;
    mutable QSize mSizeHint;
    mutable bool mSizeHintsValid = false;
    mutable QSizePolicy mCachedSizePolicy;
    int mTextFlags = Qt::TextWordWrap;
    bool mShrinkToWidth = false;
};

size_t qHash(const cTextDisplay::sLook& look, size_t seed = 0) noexcept;
