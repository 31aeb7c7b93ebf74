/*
 * Gives the back panel the look of the unit's FX type through tables indexed by type id, one for
 * the title and caption styles and one for the stem of the rear pictures. UpdateFXTypeStyle
 * applies the text styles at once but loads pictures only for a visible panel; for a hidden one it
 * clears them and leaves loading to PrepareBackgrounds. That function remembers which type it
 * loaded, so repeated calls for the same type read nothing. A type id outside 0 to 33 gets the
 * default style and the Null background.
 */
#include "fxpanels/panels/fxuniversalbackpanel.h"

#include "console/fxunits/fxunit.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/controls/textdisplay.h"
#include "ui/fx/fximages.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QColor>
#include <QString>
#include <array>
#include <memory>

namespace {

// One text style of the back panels: family, point size, bold, colour.
struct sStyleRow
{
    const char* mFamily;
    int mPointSize;
    bool mBold;
    QRgb mColour;
};

// 0 is the default style; the title and caption tables below index this one.
constexpr sStyleRow kStyles[] = {
    { "Swis721 BlkCn BT", 12, false, qRgb(255, 255, 255) },  // 0 default
    { "ErasItcTEEMed", 14, false, qRgb(0, 0, 0) },           // 1
    { "Swis721 LtCn BT", 12, false, qRgb(230, 230, 230) },   // 2
    { "GF Ordner Inverted", 9, false, qRgb(255, 255, 255) }, // 3
    { "MicrogrammaDEEBolExt", 10, false, qRgb(239, 235, 239) }, // 4
    { "Swis721 BlkCn BT", 13, false, qRgb(30, 30, 30) },     // 5
    { "Swis721 BlkCn BT", 12, false, qRgb(0, 0, 0) },        // 6
    { "Swis721 BlkCn BT", 13, false, qRgb(255, 255, 255) },  // 7
    { "ErasItcTEEMed", 12, true, qRgb(206, 207, 206) },      // 8
    { "Eras Medium ITC", 10, true, qRgb(206, 207, 206) },    // 9
    { "Handwriting", 20, false, qRgb(0, 0, 0) },             // 10
    { "Arial Black", 10, false, qRgb(255, 255, 255) },       // 11
    { "Digital-7", 12, false, qRgb(255, 0, 0) },             // 12
    { "ErasItcTEEMed", 10, true, qRgb(255, 255, 255) },      // 13
    { "Arial Narrow", 12, true, qRgb(50, 50, 50) },          // 14
    { "Arial Narrow", 12, true, qRgb(235, 235, 235) },       // 15
    { "Bradley Hand ITC TT", 14, true, qRgb(0, 0, 0) },      // 16
    { "Swis721 BlkCn BT", 11, false, qRgb(255, 255, 255) },  // 17
    { "Swis721 BlkCn BT", 11, false, qRgb(0, 0, 0) },        // 18
    { "Swis721 BlkCn BT", 12, false, qRgb(181, 166, 138) },  // 19
};
// Taken from the table, so a row added to kStyles also enlarges the cache and the range check in
// Style.
constexpr int kNumberOfStyles = int(std::size(kStyles));

// Title and caption style of FX type ids 0 to 33 (indices into kStyles).
constexpr std::array<std::pair<UBYTE, UBYTE>, 34> kTypeStyles = { {
    { 0, 0 },   { 1, 2 },  { 0, 0 },   { 3, 4 },   { 5, 6 },   { 7, 0 },   { 0, 0 },  { 8, 9 },   { 10, 0 },
    { 7, 0 },   { 7, 11 }, { 0, 0 },   { 12, 13 }, { 0, 0 },   { 0, 0 },   { 0, 0 },  { 0, 0 },   { 0, 0 },
    { 0, 0 },   { 14, 15 }, { 14, 15 }, { 16, 0 }, { 8, 9 },   { 17, 0 },  { 5, 0 },  { 17, 0 },  { 18, 6 },
    { 18, 6 },  { 0, 0 },  { 5, 6 },   { 19, 19 }, { 6, 0 },  { 8, 9 },   { 9, 9 },
} };

// The styles are made on first use (after the application exists) and kept for the run.
struct sStyle
{
    // mStyle points at this object's own descriptor and colour, so the object must stay at one
    // address; a copy's mStyle would still point into the original.
    explicit sStyle(const sStyleRow& row)
        : mColour(QColor::fromRgb(row.mColour))
        , mDescriptor(MakeSharedFamilyFont(QString::fromLatin1(row.mFamily), row.mPointSize,
                                           row.mBold ? QFont::Bold : QFont::Normal, false))
        , mStyle { &mDescriptor, &mColour }
    {
    }
    QColor mColour;
    sFontDescriptor mDescriptor;
    sFontAndColour mStyle;
};

// The returned pointer stays valid for the run, because each entry owns a heap object that is
// never replaced. Filling an entry takes no lock, so calls belong on the GUI thread.
const sFontAndColour* Style(int index)
{
    static std::array<std::unique_ptr<sStyle>, kNumberOfStyles> styles;
    // An index off the table becomes 0, so row 0 of kStyles has to remain the default style.
    if (index < 0 || index >= kNumberOfStyles)
        index = 0;
    if (!styles[std::size_t(index)])
        styles[std::size_t(index)] = std::make_unique<sStyle>(kStyles[index]);
    return &styles[std::size_t(index)]->mStyle;
}

// The stem of each FX type id's rear pictures; Null for the types without.
constexpr eFXStem kRearStems[34] = {
    eFXStem::Null,         eFXStem::SMR1,          eFXStem::Null,          eFXStem::Flanger,
    eFXStem::Chorus,       eFXStem::Doubler,       eFXStem::Null,          eFXStem::DigitalDelay,
    eFXStem::Symphonic,    eFXStem::SubHarmonic,   eFXStem::GatedVerb,     eFXStem::Null,
    eFXStem::Phaser,       eFXStem::Null,          eFXStem::Null,          eFXStem::Null,
    eFXStem::Null,         eFXStem::Null,          eFXStem::Null,          eFXStem::VocalShift,
    eFXStem::PitchDoubler, eFXStem::DeEsser,       eFXStem::DigitalDelay,  eFXStem::RotarySpeaker,
    eFXStem::TransientDesigner, eFXStem::DynamicEQ, eFXStem::MultiBCompFour, eFXStem::MultiBCompThree,
    eFXStem::Null,         eFXStem::Distortion,    eFXStem::BucketBrigade, eFXStem::BeatDelay,
    eFXStem::Echo,         eFXStem::Dimension,
};

// Id 10 gives GatedVerb, while -1 and 34 are off the table and give Null.
eFXStem RearStem(int fxType)
{
    return fxType >= 0 && fxType < 34 ? kRearStems[fxType] : eFXStem::Null;
}

} // namespace

// If no holder exists, the picture store is null and PrepareBackgrounds leaves the backgrounds as
// they are.
cFXUniversalBackPanel::cFXUniversalBackPanel(QWidget* parent, cFXUnit* unit)
    : cFXUniversalBackPanel(parent, unit, sFXBackPanelServices::FromHolder(),
                            cKivUIManagerHolder::ExistingInstance() ? cKivUIManagerHolder::ExistingInstance()->GetFXImages()
                                                                    : nullptr)
{
}

cFXUniversalBackPanel::cFXUniversalBackPanel(QWidget* parent, cFXUnit* unit, const sFXBackPanelServices& services,
                                             cFXImages* images)
    : cFXControlUnitBackPanelBase(parent, unit, services)
    , mImages(images)
{
    // Virtual calls made while the base is being constructed do not reach this class's override,
    // so the first styling is done here.
    UpdateFXTypeStyle();
}

cFXUniversalBackPanel::~cFXUniversalBackPanel() = default;

// Type 12 has the pair { 12, 13 }: its title is red Digital-7 at 12 points and its caption is
// white bold ErasItcTEEMed at 10.
const sFontAndColour* cFXUniversalBackPanel::GetTitleStyle(int fxType)
{
    return Style(fxType >= 0 && fxType < 34 ? kTypeStyles[std::size_t(fxType)].first : 0);
}

const sFontAndColour* cFXUniversalBackPanel::GetCaptionStyle(int fxType)
{
    return Style(fxType >= 0 && fxType < 34 ? kTypeStyles[std::size_t(fxType)].second : 0);
}

// A Null stem yields the same background path whether or not the second picture is asked for.
// Types 7 and 22 share the DigitalDelay stem and so the same two paths.
QString cFXUniversalBackPanel::GetRearPath(int fxType, bool second)
{
    const eFXStem stem = RearStem(fxType);
    if (stem == eFXStem::Null)
        return cFXImages::GetStemPicturePath(eFXStem::Null, eFXPicture::Background);
    return cFXImages::GetStemPicturePath(stem, second ? eFXPicture::Rear02 : eFXPicture::Rear);
}

// Loads on demand and is const, so the type it records is a mutable member. Without a store it
// returns before recording a type.
void cFXUniversalBackPanel::PrepareBackgrounds() const
{
    const int fxType = mFXUnit->GetFXTypeId();
    if (!mImages || fxType == mBackgroundsType)
        return;
    mBackgroundsType = fxType;
    mDefaultBackground = mImages->GetPicture(GetRearPath(fxType, false));
    mInsertBackground = mImages->GetPicture(GetRearPath(fxType, true));
    // Expanded IO reuses the first rear picture; QImage shares its data, so no pixels are copied
    // here.
    mExpandedIOBackground = mDefaultBackground;
}

void cFXUniversalBackPanel::UpdateFXTypeStyle()
{
    const int fxType = mFXUnit->GetFXTypeId();
    // A shown panel has its new pictures at once; a hidden one lets the old ones go and reads the
    // new ones when it is drawn or asked.
    if (isVisible()) {
        PrepareBackgrounds();
    } else {
        mDefaultBackground = mInsertBackground = mExpandedIOBackground = QImage();
        // Forgetting the type has to go with clearing the images: otherwise a later call for the
        // same type would return early and leave them empty.
        mBackgroundsType = kNoBackgrounds;
    }
    // Text styles are set on a hidden panel too, as they need no picture reads.
    mInputNameText->SetFontAndColour(GetTitleStyle(fxType));
    for (cTextDisplay* caption : GetCaptionTexts())
        caption->SetFontAndColour(GetCaptionStyle(fxType));
}
