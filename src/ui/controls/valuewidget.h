// The value box: a value text and a units text side by side over a value-box background, with a
// thin slider bar along the bottom (box type 1) that follows the position. Box type 0 has no bar,
// type 2 is the compact translucent box without backgrounds. The user adjusts it by dragging with
// the left button (right or up increases; 270 pixels for the whole range by default, an eighth of
// that with Ctrl); pages may use it as a tap button instead (press times, no dragging).
// cPaddedValueWidget pads the integer digits of its value text with zeros.
//
// Threads: SetPosition may come from the driver on the pump; it stores the position and emits
// RequestSliderPixmapUpdate(), which reaches UpdateSliderPixmap() queued on the GUI thread.
#pragma once

#include "ui/controls/draggedusercontrol.h"
#include "ui/utility/kivuiutility.h"

#include <QImage>
#include <QPixmap>
#include <memory>

class cTextDisplay;
class cValueInterpreterQObject;
struct sFontAndColour;

// Images a page may give instead of the drawn value box; owned by the page.
struct sValueWidgetImages
{
    QImage mNormal;
    QImage mConnected;
    QImage mDisabled;
};

class cValueWidget : public cDraggedUserControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)
    Q_PROPERTY(bool ControlConnected READ IsConnectedToExternalControl)

public:
    explicit cValueWidget(QWidget* parent = nullptr);
    cValueWidget(const sFontAndColour* style, int boxType, QWidget* parent = nullptr);
    cValueWidget(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, sValueWidgetImages* images,
                 QWidget* parent = nullptr);
    cValueWidget(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, int boxType,
                 QWidget* parent = nullptr);
    ~cValueWidget() override;

    // Builds the texts and pixmaps; once per widget.
    void Setup(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle, int boxType,
               sValueWidgetImages* images);
    void Setup(const sFontAndColour* style, int boxType);

    void SetTextLayout(cKivUIUtility::eAlignment alignment, UBYTE margin);
    // The texts between a left and a right margin (a box keeping its right edge for a meter).
    void SetTextLayout(cKivUIUtility::eAlignment alignment, UBYTE leftMargin, UBYTE rightMargin);
    cKivUIUtility::eAlignment GetTextAlignment() const { return mTextAlignment; }
    UBYTE GetTextMargin() const { return mTextMargin; }
    UBYTE GetTextRightMargin() const { return mTextRightMargin; }
    // Non-positive values are refused (reported): they would stop or invert dragging.
    void SetDragPixelsPerRange(int pixels);
    void HighlightTextsWhenConnected();
    void ConnectValueInterpreter(cValueInterpreterQObject* interpreter);

    QString GetText() const;
    int GetBoxType() const { return mBoxType; }
    // The pictures the box is drawn on, when a page gave them (not owned).
    const sValueWidgetImages* GetImages() const { return mImages; }
    const QPixmap& GetSliderPixmap() const { return mSliderPixmap; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void SetPositionFromUser(float position) override;
    void SetPosition(float position) override;
    cTextDisplay* GetTextDisplay() override { return mValueTextDisplay; }
    void setObjectName(const QString& name) override;
    virtual cTextDisplay* GetUnitsTextDisplay() { return mUnitsTextDisplay; }
    virtual void UpdateBackgroundPixmaps();
    // False while the widget is a window Qt has not sized yet (no pictures are made for it).
    bool IsSized() const;

public slots:
    virtual void LayoutTextDisplays();
    virtual void UpdateSliderPixmap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Initialise();
    void HandleResize();

    sValueWidgetImages* mImages = nullptr;
    int mBoxType = 0;
    const sFontAndColour* mValueStyle = nullptr;
    const sFontAndColour* mUnitsStyle = nullptr;
    std::unique_ptr<sFontAndColour> mDisabledValueStyle;
    std::unique_ptr<sFontAndColour> mDisabledUnitsStyle;
    QPixmap mNormalBackground;
    QPixmap mConnectedBackground;
    QPixmap mDisabledBackground;
    QPixmap mSliderPixmap;
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
    cKivUIUtility::eAlignment mTextAlignment = cKivUIUtility::eAlignment(1);
    UBYTE mTextMargin = 0;
    UBYTE mTextRightMargin = 0;
};

class cPaddedValueWidget : public cValueWidget
{
    Q_OBJECT

public:
    explicit cPaddedValueWidget(QWidget* parent = nullptr);
    cPaddedValueWidget(const sFontAndColour* style, int boxType, QWidget* parent = nullptr);
    ~cPaddedValueWidget() override;

    // A negative width is ignored.
    void SetPadding(int width, bool truncate);
    // The value text goes through the padding; the units text straight to its display.
    void ConnectValueInterpreter(cValueInterpreterQObject* interpreter);

public slots:
    void TextChanged(const QString& text);

private:
    int mPadWidth = 0;
    bool mTruncatePadding = false;
};
