/*
 * Decodes one image per fader style at construction and hands them out by reference, with the
 * style's value as the index into both the path table and the decoded images.
 */
#include "ui/images/faderimages.h"

#include "net/core/errorreport.h"
#include "ui/images/sharedpixmaps.h"

namespace {

// The order must follow eFaderStyle and the fixed indexes in the header's getters; the assertion
// below checks only the count.
const char* const kFaderImagePaths[] = {
    ":/Faders/Fader_GEQ_Overview_9x4.png",
    ":/Faders/Fader_GEQ_Studio_21x33.png",
    ":/Faders/Fader_GEQ_Studio_7x12.png",
    ":/Faders/Fader_GEQ_Modern_21x40.png",
    ":/Faders/Fader_GEQ_Modern_14x27.png",
    ":/Faders/Fader_GEQ_Modern_9x16.png",
    ":/Faders/Fader_GEQ_Vintage_21x40.png",
    ":/Faders/Fader_GEQ_Vintage_14x27.png",
    ":/Faders/Fader_GEQ_Vintage_9x16.png",
    ":/Faders/Fader_GEQ_MinorityReport_21x30.png",
    ":/Faders/Fader_GEQ_MinorityReport_14x20.png",
    ":/Faders/Fader_GEQ_MinorityReport_9x16.png",
    ":/Faders/Fader_GEQ_BadScience_21x40.png",
    ":/Faders/Fader_GEQ_BadScience_14x27.png",
    ":/Faders/Fader_GEQ_BadScience_9x16.png",
};
static_assert(sizeof(kFaderImagePaths) / sizeof(kFaderImagePaths[0]) == kFaderStyleCount);

} // namespace

cFaderImages::cFaderImages()
{
    for (int i = 0; i < kFaderStyleCount; ++i)
        mImages[i] = sharedpixmaps::ImageFromFile(QString::fromLatin1(kFaderImagePaths[i]));
}

cFaderImages::~cFaderImages() = default;

const char* cFaderImages::GetPath(eFaderStyle style)
{
    // Style 14 gives the last path, 15 or -1 the empty string.
    return style >= 0 && style < kFaderStyleCount ? kFaderImagePaths[style] : "";
}

const QImage& cFaderImages::GetFaderImage(eFaderStyle style) const
{
    // Static, because the returned reference must outlive the call.
    static const QImage kNoImage;
    if (style < 0 || style >= kFaderStyleCount) {
        VX_REPORT_ERROR("No image for this fader style");
        return kNoImage;
    }
    return mImages[style];
}
