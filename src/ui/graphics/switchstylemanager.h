// Turns a switch style and a widget size into the switch's picture set. Styles drawn in code are
// built once per size and cached; styles loaded from the program's image resources are built once
// and shared by every size; the key styles come from the graphics factory. The manager owns every
// set it builds and keeps it until it is destroyed: callers borrow the pointers. One manager,
// held by the UI manager holder. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/switchstyle.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QStringList>
#include <array>

class cSwitchImages;

struct sSwitchImagesKey
{
    int mWidth = 0;
    int mHeight = 0;
    eSwitchStyle mStyle = CUSTOM_STYLE;

    bool operator==(const sSwitchImagesKey& other) const = default;
};

size_t qHash(const sSwitchImagesKey& key, size_t seed = 0);

class cSwitchStyleManager
{
public:
    cSwitchStyleManager();
    virtual ~cSwitchStyleManager();

    cSwitchStyleManager(const cSwitchStyleManager&) = delete;
    cSwitchStyleManager& operator=(const cSwitchStyleManager&) = delete;

    // The set of the style at that size; null (and reported) for CUSTOM_STYLE or an unknown style.
    cSwitchImages* GetSwitchImages(QSize size, eSwitchStyle style);
    // The number of states of the style; 0 for a style without pictures.
    UBYTE GetNumberOfStates(eSwitchStyle style) const;
    // The same table without a manager.
    static UBYTE NumberOfStatesOf(eSwitchStyle style);
    // The picture files the style's set reads for the state (its up, down and disabled pictures,
    // each file once) when that state is first drawn; none for a style whose pictures are drawn
    // or a state it does not have.
    static QStringList PictureFilesOf(eSwitchStyle style, UBYTE state);

    // Number of sets built so far.
    int GetNumberOfOwnedImages() const { return int(mOwnedImages.size()); }

private:
    static constexpr int kNumberOfFixedStyles = 31;
    static int FixedSlot(eSwitchStyle style);

    cSwitchImages* Own(cSwitchImages* images);
    cSwitchImages* BuildForSize(QSize size, eSwitchStyle style);
    cSwitchImages* BuildFixed(eSwitchStyle style);
    cSwitchImages* BuildComposed(QSize size, eSwitchStyle firstSource, eSwitchStyle secondSource);

    QHash<sSwitchImagesKey, cSwitchImages*> mImageCache;
    std::array<UBYTE, kNumberOfSwitchStyles> mNumberOfStates {};
    QList<cSwitchImages*> mOwnedImages;
    std::array<cSwitchImages*, kNumberOfFixedStyles> mFixedImages {};
};
