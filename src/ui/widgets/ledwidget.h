// An indicator lamp: two prepared pictures (off, on) made from a pair of images or drawn as a round
// lamp in a colour (optionally titled), or a text on a dark rounded background while lit. A change
// of colour, images, title or size redraws the pictures when they are next painted or asked for,
// so a lamp set up in several steps (or made at a passing size) draws them once. The LED
// driver sets the state from the message pump: the lit flag is an atomic, and SetLED only stores
// it, emits StateChanged and repaints later.
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>
#include <utility>

class cLEDWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool State READ GetState)

public:
    using tPixmapPair = std::pair<QPixmap, QPixmap>;
    using tImagePair = std::pair<QImage, QImage>;

    explicit cLEDWidget(QWidget* parent = nullptr);
    ~cLEDWidget() override;

    void SetColour(const QColor& colour);
    // The images are not owned and must outlive the LED.
    void SetImage(const tImagePair* images, bool resizeToImage);
    void SetTitle(const char* text, bool show);
    void SetShowTitle(bool show);
    void SetText(const QFont& font, const QString& text);
    void SetBitMask(UBYTE mask);
    // An inverted LED is lit while it is told off (the gain-reduction ladders light as the level falls).
    void SetInverted(bool inverted) { mInverted.store(inverted, std::memory_order_relaxed); }
    bool IsInverted() const { return mInverted.load(std::memory_order_relaxed); }

    bool GetState() const { return mLit.load(std::memory_order_relaxed); }
    QColor GetColour() const { return mColour; }
    QString GetText() const { return mText; }
    // The pictures for the present size and look (drawn now if a change left them out of date).
    const tPixmapPair& GetPictures() const;

    // A hook for subclasses; nothing calls it.
    virtual void LEDHook() {}

signals:
    void StateChanged();
    void RequestPixmapUpdate();

public slots:
    // Draws the pictures now.
    void CreateLED();
    void SetLED(UBYTE value);
    void SetLED(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InvalidatePictures();
    void DrawPictures();
    // The picture of the present size and look, lit or not, and the key it is shared under.
    QPixmap DrawPicture(bool lit) const;
    QString PictureKey(bool lit) const;

    std::unique_ptr<tPixmapPair> mPictures;
    bool mPicturesValid = false;
    const tImagePair* mSourceImages = nullptr;
    char mTitle[16] = "TITLE";
    int mTitlePointSize = 8;
    bool mShowTitle = false;
    QColor mColour { 0, 255, 0 };
    std::atomic<bool> mLit { false };
    bool mTextMode = false;
    QFont mTextFont;
    QString mText;
    std::atomic<UBYTE> mBitMask { 0 };
    std::atomic<bool> mInverted { false };
};
