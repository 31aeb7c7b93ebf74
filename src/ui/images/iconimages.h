// The touch-screen icons: popup icons, status marks, list row and button icons, decoded once when
// the image manager is built and kept for the run. Readers copy an image (a shared copy) or pass
// the reference to a painter.
#pragma once

#include <QImage>
#include <memory>

// Two images handed out together (the lock LED of the audio-sync page: red cross, green tick).
struct sImagePair
{
    // Held by value, so the pair keeps its own share of the pixels and does not depend on the
    // images it was made from.
    QImage mFirst;
    // The pair is filled by position, so swapping the two initialisers would still compile and
    // would swap the marks.
    QImage mSecond;
};

// Owns the decoded icons and lends them by reference. A reference is good only while this object
// lives; a QImage copied from it keeps the pixels beyond that.
class cIconImages
{
public:
    // The values run from 0 without gaps and index both the path table and mImages:
    // ICON_RED_CROSS18X18 is 4 and goes with the fifth path. A new icon needs its path at the same
    // position. The fixed int type lets loops cast a plain index to an icon.
    enum eIcon : int
    {
        ICON_AMPERSAND20X20,
        ICON_USER20X20,
        ICON_FACTORY20X20,
        ICON_USB20X20,
        ICON_RED_CROSS18X18,
        ICON_GREEN_TICK18X18,
        ICON_BLUE_EXCLAMATION18X18,
        ICON_DUSTBIN_ICON60X63,
        ICON_DUSTBIN_ICON21X22,
        ICON_ERROR44X44,
        ICON_WARNING44X44,
        ICON_WARNING22X22,
        ICON_YELLOW_WARNING18X18,
        ICON_QUESTION44X44,
        ICON_INFORMATION44X44,
        ICON_PADLOCK12X12,
        ICON_SHUT_DOWN14X14,
        ICON_SHUT_DOWN44X44,
        ICON_BACKSPACE50X9,
        ICON_LANGUAGES_ICON24X24,
        ICON_SMALL_RECORD,
        ICON_SMALL_PLAY,
        ICON_SMALL_PAUSE,
        ICON_USER17X20,
        ICON_PADLOCK17X20,
        ICON_SCENE16X20,
        ICON_ON29X22,
        ICON_OFF29X22,
        ICON_GREEN_DISC,
        ICON_STORE,
        ICON_EDIT,
        ICON_DELETE,
        ICON_EMBEDDED_RECALL,
        ICON_RECALL_FILTER_ICON20X20,
        ICON_SCENE_SAFE_ICON20X20,
        // Not an icon but the number of them, 35, so it must stay last. It sizes the array and
        // bounds the loops here and in the image manager.
        ICON_COUNT    };

    cIconImages();
    virtual ~cIconImages();
    // Not copyable, as the image manager's path table points at the images inside this very
    // object.
    cIconImages(const cIconImages&) = delete;
    cIconImages& operator=(const cIconImages&) = delete;

    // The resource path of an icon.
    static const char* GetPath(eIcon icon);
    // Indexes without a range check, unlike GetPath: the icon must lie between 0 and ICON_COUNT -
    // 1. The image is null when its file could not be read.
    const QImage& GetImage(eIcon icon) const { return mImages[icon]; }

    // The named getters are GetImage with a fixed icon, so both ways give the same object.
    const QImage& GetAmpersand20x20() const { return mImages[ICON_AMPERSAND20X20]; }
    const QImage& GetUser20x20() const { return mImages[ICON_USER20X20]; }
    const QImage& GetFactory20x20() const { return mImages[ICON_FACTORY20X20]; }
    const QImage& GetUSB20x20() const { return mImages[ICON_USB20X20]; }
    const QImage& GetRedCross18x18() const { return mImages[ICON_RED_CROSS18X18]; }
    const QImage& GetGreenTick18x18() const { return mImages[ICON_GREEN_TICK18X18]; }
    const QImage& GetBlueExclamation18x18() const { return mImages[ICON_BLUE_EXCLAMATION18X18]; }
    const QImage& GetDustbinIcon60x63() const { return mImages[ICON_DUSTBIN_ICON60X63]; }
    const QImage& GetDustbinIcon21x22() const { return mImages[ICON_DUSTBIN_ICON21X22]; }
    const QImage& GetError44x44() const { return mImages[ICON_ERROR44X44]; }
    const QImage& GetWarning44x44() const { return mImages[ICON_WARNING44X44]; }
    const QImage& GetWarning22x22() const { return mImages[ICON_WARNING22X22]; }
    const QImage& GetYellowWarning18x18() const { return mImages[ICON_YELLOW_WARNING18X18]; }
    const QImage& GetQuestion44x44() const { return mImages[ICON_QUESTION44X44]; }
    const QImage& GetInformation44x44() const { return mImages[ICON_INFORMATION44X44]; }
    const QImage& GetPadlock12x12() const { return mImages[ICON_PADLOCK12X12]; }
    const QImage& GetShutDown14x14() const { return mImages[ICON_SHUT_DOWN14X14]; }
    const QImage& GetShutDown44x44() const { return mImages[ICON_SHUT_DOWN44X44]; }
    const QImage& GetBackspace50x9() const { return mImages[ICON_BACKSPACE50X9]; }
    const QImage& GetLanguagesIcon24x24() const { return mImages[ICON_LANGUAGES_ICON24X24]; }
    const QImage& GetSmallRecord() const { return mImages[ICON_SMALL_RECORD]; }
    const QImage& GetSmallPlay() const { return mImages[ICON_SMALL_PLAY]; }
    const QImage& GetSmallPause() const { return mImages[ICON_SMALL_PAUSE]; }
    const QImage& GetUser17x20() const { return mImages[ICON_USER17X20]; }
    const QImage& GetPadlock17x20() const { return mImages[ICON_PADLOCK17X20]; }
    const QImage& GetScene16x20() const { return mImages[ICON_SCENE16X20]; }
    const QImage& GetOn29x22() const { return mImages[ICON_ON29X22]; }
    const QImage& GetOff29x22() const { return mImages[ICON_OFF29X22]; }
    const QImage& GetGreenDisc() const { return mImages[ICON_GREEN_DISC]; }
    const QImage& GetStore() const { return mImages[ICON_STORE]; }
    const QImage& GetEdit() const { return mImages[ICON_EDIT]; }
    const QImage& GetDelete() const { return mImages[ICON_DELETE]; }
    const QImage& GetEmbeddedRecall() const { return mImages[ICON_EMBEDDED_RECALL]; }
    const QImage& GetRecallFilterIcon20x20() const { return mImages[ICON_RECALL_FILTER_ICON20X20]; }
    const QImage& GetSceneSafeIcon20x20() const { return mImages[ICON_SCENE_SAFE_ICON20X20]; }    // A copy of the red cross, then a copy of the green tick.
    // The pair is made at the end of the constructor and not replaced later, so the pointer can be
    // dereferenced without a test.
    const sImagePair& GetTickCrossImages() const { return *mTickCrossImages; }

private:
    // Filled once by the constructor. A plain array keeps each image at one address for the life
    // of the object, which the references and pointers handed out rely on.
    QImage mImages[ICON_COUNT];
    // Shares pixels with the two icons it was copied from, so it costs no second decode.
    std::unique_ptr<sImagePair> mTickCrossImages;
};
