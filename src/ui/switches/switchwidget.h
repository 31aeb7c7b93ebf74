// The touch button: up to 256 discrete states drawn from the pictures of its switch style (or of
// a set given to it), with a label showing an off text or an on text. Serves as a push button
// (passive), a toggle (two states, the default), a multi-state selector, a momentary key, a key
// that acts after being held for a second, and a member of a radio-button group. As a
// cSwitchControlWidget it can be bound to the model through a cSwitchControlDriverWrapper.
//
// SetState may run on the message pump (a bound driver, registry lock held): it only writes the
// atomic state bytes and emits StateChangedSignal, whose automatic connection brings the label and
// picture refresh to the GUI thread. Everything else runs on the GUI thread.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/constants/switchstyle.h"
#include "ui/switches/switchcontrol.h"

#include <QColor>
#include <QString>
#include <atomic>
#include <memory>

class QTimer;
class cSwitchImages;
class cTextDisplay;

class cSwitchWidget : public cSwitchControlWidget
{
    Q_OBJECT
    Q_PROPERTY(QString LabelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(uint State READ GetStateProperty WRITE SetStateProperty)
    Q_PROPERTY(bool OnOff READ GetOnOff)

public:
    static constexpr int kPressAndHoldMs = 1000;
    static constexpr UWORD kMaximumNumberOfStates = 256;

    explicit cSwitchWidget(QWidget* parent = nullptr);
    ~cSwitchWidget() override;

    // Starts reading on workers the picture files that the keys under `root`, built and not painted
    // yet, read at their first paint: every state's files of each picture-file style among them
    // (the model may switch a key before its first paint). A key drawn before its file is read
    // reads it itself (sharedpixmaps::ReadAhead); files already read are not read again.
    static void ReadPicturesAhead(const QWidget* root);

    UBYTE GetState() const { return mCurrentState.load(); }
    UWORD GetNumberOfStates() const { return mNumberOfStates.load(); }
    bool GetOnOff() const { return GetState() != 0; }
    UBYTE GetNextState() const;
    UBYTE GetShownState() const { return mShownState.load(); }
    QString GetLabelText() const;
    bool IsDown() const { return mDown; }
    eSwitchStyle GetStyle() const { return mStyle; }
    cSwitchImages* GetSwitchImages() const { return mImages; }
    // Where the picture is drawn: the widget less the image margins.
    QRect GetPictureRect() const
    {
        return rect().adjusted(mHorizontalImageMargin, mVerticalImageMargin, -mHorizontalImageMargin, -mVerticalImageMargin);
    }
    cTextDisplay* GetLabel() const { return mLabel; }
    bool IsMomentary() const { return mMomentary; }
    bool GetActOnPress() const { return mActOnPress; }

    // 1 to 256; 0 and larger numbers are refused with a report. The state is not adjusted.
    void SetNumberOfStates(UWORD numberOfStates);

    void SetActOnPress(bool actOnPress) { mActOnPress = actOnPress; }
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    void SetPassive(bool passive) { mPassive = passive; }
    void SetRadioButton(bool radioButton) { mRadioButton = radioButton; }
    void SetPressAndHold(bool pressAndHold);
    void SetDisplayNextState(bool displayNextState);
    bool IsDisplayingNextState() const { return mDisplayNextState.load(); }

    void SetStyle(eSwitchStyle style);
    // Pictures not owned by the switch; takes their number of states.
    void SetSwitchImages(cSwitchImages* images);
    void SetImageMargins(int horizontal, int vertical);

    void SetLabel(const QString& offText, const QString& onText, const sFontAndColour* offStyle,
                  const sFontAndColour* onStyle, const sFontAndColour* disabledStyle = nullptr);
    void SetLabel(const QString& text, const sFontAndColour* offStyle, const sFontAndColour* onStyle,
                  const sFontAndColour* disabledStyle = nullptr);
    void SetLabelText(const QString& offText, const QString& onText);
    void SetLabelText(const QString& text);
    void SetLabelOffset(int offset);

    QSize sizeHint() const override;

signals:
    void StateChangedSignal(UBYTE state);
    void Pressed();
    void Released();

public slots:
    // Any thread.
    void SetState(UBYTE state) override;
    void StateChangeReceived();
    void PressAndHoldTimeout();

protected:
    virtual void EmitStateChanged();
    virtual void PaintSwitch();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A label style owned by the switch: a shared font with a colour of its own.
    struct sLabelStyle
    {
        sLabelStyle(const sFontAndColour& style, const QColor& colour)
            : mColour(colour)
            , mStyle { style.mFontDescriptor, &mColour }
        {
        }
        sLabelStyle(const sLabelStyle&) = delete;
        sLabelStyle& operator=(const sLabelStyle&) = delete;

        QColor mColour;
        sFontAndColour mStyle;
    };

    uint GetStateProperty() const { return GetState(); }
    void SetStateProperty(uint state) { SetState(UBYTE(state)); }
    static bool IsKeyStyle(eSwitchStyle style) { return style >= GREEN_KEY_STYLE && style <= RED_LATCH_KEY_STYLE; }
    void UpdateShownState();
    void RefreshLabel();
    void PlaceLabel();
    void FetchImages();
    void StopPressAndHold();
    std::unique_ptr<sLabelStyle> CopyStyle(const sFontAndColour* style, int which) const;

    std::atomic<UBYTE> mShownState { 0 };
    std::atomic<UWORD> mNumberOfStates { 2 };
    bool mActOnPress = true;
    bool mDown = false;
    bool mPassive = false;
    std::atomic<bool> mDisplayNextState { false };
    bool mMomentary = false;
    bool mRadioButton = false;
    bool mPressAndHold = false;
    QTimer* mPressAndHoldTimer = nullptr;
    eSwitchStyle mStyle = CUSTOM_STYLE;
    cSwitchImages* mImages = nullptr;
    bool mImagesPending = false;
    int mHorizontalImageMargin = 0;
    int mVerticalImageMargin = 0;
    int mLabelOffset = 2;
    cTextDisplay* mLabel = nullptr;
    QString mOffText;
    QString mOnText;
    std::unique_ptr<sLabelStyle> mOffStyle;
    std::unique_ptr<sLabelStyle> mOnStyle;
    std::unique_ptr<sLabelStyle> mDisabledStyle;
};
