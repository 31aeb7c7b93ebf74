// The cap images of the graphic-EQ fader styles, one per eFaderStyle value, decoded once when the
// image manager is built.
#pragma once

#include "ui/constants/graphicstypes.h"

#include <QImage>

class cFaderImages
{
public:
    cFaderImages();
    virtual ~cFaderImages();
    cFaderImages(const cFaderImages&) = delete;
    cFaderImages& operator=(const cFaderImages&) = delete;

    static const char* GetPath(eFaderStyle style);
    // The cap image of the style; a style outside 0 to 14 is reported ("No image for this fader
    // style") and gives a null image.
    const QImage& GetFaderImage(eFaderStyle style) const;

    const QImage& GetFaderGEQOverview9x4() const { return mImages[0]; }
    const QImage& GetFaderGEQStudio_21x33() const { return mImages[1]; }
    const QImage& GetFaderGEQStudio_7x12() const { return mImages[2]; }
    const QImage& GetFaderGEQModern_21x40() const { return mImages[3]; }
    const QImage& GetFaderGEQModern_14x27() const { return mImages[4]; }
    const QImage& GetFaderGEQModern_9x16() const { return mImages[5]; }
    const QImage& GetFaderGEQVintage_21x40() const { return mImages[6]; }
    const QImage& GetFaderGEQVintage_14x27() const { return mImages[7]; }
    const QImage& GetFaderGEQVintage_9x16() const { return mImages[8]; }
    const QImage& GetFaderGEQMinorityReport21x30() const { return mImages[9]; }
    const QImage& GetFaderGEQMinorityReport14x20() const { return mImages[10]; }
    const QImage& GetFaderGEQMinorityReport9x16() const { return mImages[11]; }
    const QImage& GetFaderGEQBadScience21x40() const { return mImages[12]; }
    const QImage& GetFaderGEQBadScience14x27() const { return mImages[13]; }
    const QImage& GetFaderGEQBadScience9x16() const { return mImages[14]; }

private:
    QImage mImages[kFaderStyleCount];
};
