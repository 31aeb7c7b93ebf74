// The pictures of a multi-state switch: for every state one picture per display state (up, down,
// disabled), with the size they were made for. The down and disabled pictures can be made from the
// up picture: down shrunk by a factor and centred, disabled darkened by a translucent grey.
// cSwitchImageFiles fills the pictures from image files (normally Qt resources), at once or, for a
// set given its files to read later, a state's pictures when one of them is first drawn or asked for.
//
// Every getter and setter checks the state and the display state: an index outside the set is
// reported and answered with a null picture (getters) or ignored (setters). GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <array>
#include <vector>

class QWidget;

class cSwitchImages
{
public:
    enum eDisplayState : int
    {
        DISPLAY_UP = 0,
        DISPLAY_DOWN = 1,
        DISPLAY_DISABLED = 2,
    };
    static constexpr int kNumberOfDisplayStates = 3;

    explicit cSwitchImages(UBYTE numberOfStates);
    virtual ~cSwitchImages();

    cSwitchImages(const cSwitchImages&) = delete;
    cSwitchImages& operator=(const cSwitchImages&) = delete;

    virtual void SetSize(QSize size);
    virtual void SetSize(int width, int height);
    // Replaces the picture; replacing one that is already there is reported (and done anyway).
    virtual void SetPixmap(UBYTE state, eDisplayState displayState, const QPixmap& pixmap);

    QSize GetSize() const { return QSize(mWidth, mHeight); }
    UBYTE GetNumberOfStates() const { return mNumberOfStates; }
    QPixmap GetPixmap(UBYTE state) const { return Picture(state, DISPLAY_UP); }
    QPixmap GetDownPixmap(UBYTE state) const { return Picture(state, DISPLAY_DOWN); }
    QPixmap GetDisabledPixmap(UBYTE state) const { return Picture(state, DISPLAY_DISABLED); }
    QPixmap GetPicture(UBYTE state, eDisplayState displayState) const { return Picture(state, displayState); }

    // Paints the picture scaled into the widget's rectangle less the margins. A bad state or
    // display state or a null widget is reported and nothing is drawn.
    void Paint(QWidget* widget, UBYTE state, eDisplayState displayState, int top, int right, int bottom,
               int left) const;

    // Every state's down picture: its up picture scaled by the factor, centred in the set's size.
    void GenerateDownPixmaps(float scale);
    // Every state's disabled picture: its up picture under (50, 50, 50, alpha 180) where opaque.
    void GenerateDisabledPixmaps();

    bool AreDownPixmapsGenerated() const { return mDownGenerated; }
    bool AreDisabledPixmapsGenerated() const { return mDisabledGenerated; }
    float GetDownScale() const { return mDownScale; }
    // Four margins kept with the set for its users (top, right, bottom, left).
    void SetMargins(int top, int right, int bottom, int left);
    std::array<int, 4> GetMargins() const { return mMargins; }

protected:
    bool IsValid(UBYTE state, int displayState) const;
    // Reads the state's pictures a subclass keeps for later; called before any picture of the
    // state is drawn or handed out.
    virtual void ReadPictures(UBYTE /*state*/) {}
    // The down picture of an up picture: scaled by the factor, centred in the set's size.
    QPixmap DownPicture(const QPixmap& up, float scale) const;
    // The disabled picture of an up picture: under (50, 50, 50, alpha 180) where opaque.
    QPixmap DisabledPicture(const QPixmap& up) const;
    // Records that down (scale > 0) and disabled pictures are made from the up pictures.
    void MarkGenerated(float downScale, bool disabled);
    // Replaces a picture without the warning (the index is checked by the caller).
    void SetPixmapQuietly(UBYTE state, eDisplayState displayState, const QPixmap& pixmap)
    {
        mPictures[state][displayState] = pixmap;
    }

private:
    QPixmap Picture(UBYTE state, int displayState) const;

    int mWidth = 0;
    int mHeight = 0;
    UBYTE mNumberOfStates;
    std::vector<std::array<QPixmap, kNumberOfDisplayStates>> mPictures;
    bool mDisabledGenerated = false;
    bool mDownGenerated = false;
    float mDownScale = 1.0f;
    std::array<int, 4> mMargins { 0, 0, 0, 0 };
};

class cSwitchImageFiles : public cSwitchImages
{
public:
    explicit cSwitchImageFiles(UBYTE numberOfStates);
    ~cSwitchImageFiles() override;

    // Loads the file (format guessed) into the picture, replacing what was there. A file that
    // cannot be read leaves a null picture.
    void LoadPixmap(UBYTE state, eDisplayState displayState, const char* fileName);
    // The same, when a picture of the state is first drawn or asked for.
    void LoadPixmapWhenRead(UBYTE state, eDisplayState displayState, const char* fileName);
    // Down (scale > 0) and disabled pictures made from each state's up picture when it is read.
    void GenerateWhenRead(float downScale, bool disabled);
    // Whether the state's pictures are read (a set loaded at once is always read).
    bool IsStateRead(UBYTE state) const;
    // A new one-state set (owned by the caller) of the size with the file as all three pictures.
    static cSwitchImageFiles* CreateFromFile(const char* fileName, QSize size);

protected:
    void ReadPictures(UBYTE state) override;

private:
    struct sLater
    {
        std::array<QByteArray, kNumberOfDisplayStates> mFiles;
        bool mPending = false;
    };
    std::vector<sLater> mLater;
    float mDownScaleWhenRead = 0.0f;
    bool mDisabledWhenRead = false;
};
