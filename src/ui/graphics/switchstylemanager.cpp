/*
 * Answers a request for a switch style by looking in the per-size cache, then in the fixed slots
 * for styles made of picture files, and only then by drawing a new set. Drawing goes through
 * BuildForSize, which hands each style to a local painter function, to the graphics factory or to
 * BuildComposed, which comes back through GetSwitchImages for its sources. The file styles rest on
 * one table, FileStyleOf, read both when a set is built and when its file names are listed. The
 * cache and the slots hold plain pointers, and the list of owned images alone decides what is
 * deleted. State counts are stated twice, in NumberOfStatesOf and in FileStyleOf, and have to
 * agree.
 */
#include "ui/graphics/switchstylemanager.h"

#include "net/core/errorreport.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/graphics/graphicsfactoryprivate.h"
#include "ui/images/switchimages.h"
#include "ui/utility/drawingutility.h"

#include <QByteArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

// Equal width and height cancel out and swapped ones collide: 30 x 18 and 18 x 30 hash alike for
// one style. That costs only an extra comparison, since the key's equality operator tells them
// apart.
size_t qHash(const sSwitchImagesKey& key, size_t seed)
{
    return size_t(key.mWidth ^ key.mHeight ^ int(key.mStyle)) ^ seed;
}

namespace {

using eDisplay = cSwitchImages::eDisplayState;
// BuildFixed also uses these three as indexes into the up, down, disabled file arrays, so their
// values have to stay 0, 1 and 2 in that order.
constexpr eDisplay kUp = cSwitchImages::DISPLAY_UP;
constexpr eDisplay kDown = cSwitchImages::DISPLAY_DOWN;
constexpr eDisplay kDisabled = cSwitchImages::DISPLAY_DISABLED;

void SetStrokePen(QPainter& painter, const QBrush& brush, qreal width)
{
    painter.setPen(QPen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

// A drawn button face: the shape filled with the base colour, outlined, filled with the face
// gradient and glossed over.
QPixmap DrawButtonPicture(int width, int height, const QPainterPath& shape, const QColor& base,
                          const QLinearGradient& face, const QLinearGradient& gloss, bool thickOutline)
{
    QPixmap picture = graphicsfactory::FilledPixmap(QSize(width, height));
    QPainter painter(&picture);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.fillPath(shape, QBrush(base));
    // The thick outline is a black frame. The thin one is stroked with the face gradient, so it
    // merges with the face and shows no separate border.
    if (thickOutline)
        SetStrokePen(painter, QBrush(QColor(0, 0, 0)), 3.0);
    else
        SetStrokePen(painter, QBrush(face), 1.0);
    // With a brush set, drawPath fills as well as strokes. The base colour has to be down before
    // this, because the off face is half transparent and lets it show through.
    painter.setBrush(QBrush(face));
    painter.drawPath(shape);
    painter.fillPath(shape, QBrush(gloss));
    return picture;
}

enum eButtonShape
{
    SHAPE_ROUNDED,
    SHAPE_ELLIPSE,
};

struct sDrawnButton
{
    eButtonShape mShape;
    QColor mColour;
    bool mThickOutline;
    // When set, the off state reuses the on picture, so the button looks the same in both states.
    bool mLitOff;
};

// Returns false and leaves the output untouched for a style that is not a plain drawn button, so
// the output may be read only after true. BuildForSize asks here first; a style added to this list
// needs no case there.
bool DrawnButtonOf(eSwitchStyle style, sDrawnButton* button)
{
    switch (style) {
    case GREEN_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(0, 255, 0), true, false }; return true;
    case BLUE_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(0, 40, 255), true, false }; return true;
    case RED_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(255, 0, 0), true, false }; return true;
    case YELLOW_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(255, 255, 0), true, false }; return true;
    case BLACK_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(10, 10, 10), true, false }; return true;
    case GREEN_ROUND_BUTTON_STYLE: *button = { SHAPE_ELLIPSE, QColor(0, 255, 0), true, false }; return true;
    case RED_ROUND_BUTTON_STYLE: *button = { SHAPE_ELLIPSE, QColor(255, 0, 0), true, false }; return true;
    case GREY_ROUND_BUTTON_STYLE: *button = { SHAPE_ELLIPSE, QColor(128, 128, 128), true, false }; return true;
    case BLUE_ROUND_BUTTON_STYLE: *button = { SHAPE_ELLIPSE, QColor(0, 40, 255), true, false }; return true;
    case GREEN_THIN_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(0, 255, 0), false, false }; return true;
    case RED_THIN_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(255, 0, 0), false, false }; return true;
    case BLACK_THIN_BUTTON_STYLE: *button = { SHAPE_ROUNDED, QColor(10, 10, 10), false, true }; return true;
    default: return false;
    }
}

cSwitchImages* CreateDrawnButtonImages(QSize size, const sDrawnButton& button)
{
    // The drawn buttons take the size as unsigned 16-bit numbers.
    const int w = UWORD(size.width());
    const int h = UWORD(size.height());
    auto* images = new cSwitchImages(2);
    images->SetSize(w, h);

    QPainterPath shape;
    // The inset of 1.5 keeps a 3 wide outline inside the pixmap. The corner radius is a fifth of
    // the height in whole pixels, so a height of 48 gives 9. An ellipse fills the rectangle and
    // turns oval when the size is not square.
    const QRectF rect(1.5, 1.5, w - 3, h - 3);
    if (button.mShape == SHAPE_ELLIPSE)
        shape.addEllipse(rect);
    else
        shape.addRoundedRect(rect, h / 5, h / 5, Qt::AbsoluteSize);

    // A factor of 450 divides the brightness by 4.5, so a full 255 becomes about 57 at the top.
    // The second darkening divides by 5 and ends near 11 at the bottom. Both ends keep the alpha
    // of 128.
    QColor offColour = button.mColour.darker(450);
    offColour.setAlpha(128);
    QLinearGradient offFace(w / 2, 0, w / 2, h);
    offFace.setColorAt(0, offColour);
    offFace.setColorAt(1, offColour.darker(500));

    // The lit face runs from the top left corner to the bottom right one, from the full colour to
    // half its brightness, and is opaque throughout.
    QLinearGradient onFace(0, 0, w, h);
    onFace.setColorAt(0, QColor(button.mColour.red(), button.mColour.green(), button.mColour.blue(), 255));
    onFace.setColorAt(1, button.mColour.darker(200));

    // The gloss fades from alpha 180 to 90 over the upper half only. Padding then carries the 90
    // on, so the lower half gets an even white veil.
    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 180));
    gloss.setColorAt(1, QColor(255, 255, 255, 90));
    gloss.setSpread(QGradient::PadSpread);

    const QColor onBase(255, 255, 255, 190);
    const QPixmap on = DrawButtonPicture(w, h, shape, onBase, onFace, gloss, button.mThickOutline);
    const QPixmap off = button.mLitOff ? on : DrawButtonPicture(w, h, shape, QColor(0, 0, 0), offFace, gloss,
                                                                button.mThickOutline);
    // Only the up pictures are drawn here. The down and disabled ones are left to the set's
    // generate calls, which run once both up pictures are in place.
    images->SetPixmap(0, kUp, off);
    images->SetPixmap(1, kUp, on);
    images->GenerateDownPixmaps(0.95f);
    images->GenerateDisabledPixmaps();
    return images;
}

cSwitchImages* CreateInvisibleButtonImages(QSize size)
{
    auto* images = new cSwitchImages(2);
    images->SetSize(size);
    QPixmap up = graphicsfactory::FilledPixmap(size);
    // A pixmap made from a size alone has undefined content, so it must be filled before use. The
    // translucent green shows only while the button is held down.
    QPixmap down(size);
    down.fill(QColor(24, 255, 97, 100));
    for (UBYTE state = 0; state < 2; ++state) {
        images->SetPixmap(state, kUp, up);
        images->SetPixmap(state, kDown, down);
    }
    images->GenerateDisabledPixmaps();
    return images;
}

QPixmap DrawGreyButtonPicture(QSize size, const QColor& top, const QColor& bottom)
{
    QPixmap picture = graphicsfactory::FilledPixmap(size);
    QPainter painter(&picture);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainterPath path;
    // The inset of 1 leaves room for the outer half of the 2 wide outline, which is stroked after
    // the fill so that its inner half stays visible.
    path.addRoundedRect(QRectF(1.0, 1.0, size.width() - 2, size.height() - 2), 5.0, 5.0, Qt::AbsoluteSize);
    painter.fillPath(path, QBrush(gradient));
    SetStrokePen(painter, QBrush(QColor(0, 0, 0)), 2.0);
    painter.drawPath(path);
    return picture;
}

cSwitchImages* CreateGreyButtonImages(QSize size, const QColor& onColour)
{
    auto* images = new cSwitchImages(2);
    images->SetSize(size);
    const QColor light(246, 247, 250);
    const QColor dark(218, 219, 222);
    images->SetPixmap(0, kUp, DrawGreyButtonPicture(size, light, dark));
    // A press in the off state swaps the two greys, which turns the shading upside down.
    images->SetPixmap(0, kDown, DrawGreyButtonPicture(size, dark, light));
    const QPixmap on = DrawGreyButtonPicture(size, QColor(255, 255, 255), onColour);
    // The on state uses one picture for up and down, so pressing a lit button does not change its
    // look.
    images->SetPixmap(1, kUp, on);
    images->SetPixmap(1, kDown, on);
    images->GenerateDisabledPixmaps();
    return images;
}

QPixmap DrawDarkGreyButtonPicture(QSize size)
{
    QPixmap picture = graphicsfactory::FilledPixmap(size);
    QPainter painter(&picture);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QLinearGradient gradient;
    const QColor colour(70, 70, 70, 210);
    cDrawingUtility::SetGradientFromRect(&gradient, QRect(0, 0, size.width(), size.height()), colour, Qt::Vertical);
    QPainterPath fill;
    fill.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 5.0, 5.0);
    // The fill reaches the full rectangle, while the outline path is inset by 0.5 so that its 1
    // wide stroke lies on the outermost pixels.
    painter.fillPath(fill, QBrush(gradient));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5.0, 5.0);
    SetStrokePen(painter, QBrush(QColor(0, 0, 0)), 1.0);
    painter.drawPath(outline);
    return picture;
}

// Every picture of the set is the same.
void FillAll(cSwitchImages* images, UBYTE state, const QPixmap& picture)
{
    // Fills a single state. Callers call it once per state, and a state filled this way looks the
    // same whether up, pressed or disabled.
    images->SetPixmap(state, kUp, picture);
    images->SetPixmap(state, kDown, picture);
    images->SetPixmap(state, kDisabled, picture);
}

cSwitchImages* CreateTabImages(QSize size, eTabSubType subType)
{
    auto* images = new cSwitchImages(2);
    images->SetSize(size);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    // The graphics type runs opposite to the state: state 0 takes type 1 and state 1 takes type 0.
    FillAll(images, 0, factory->GetTabBackground(size, eWidgetType(17), subType, eGraphicsType(1)));
    FillAll(images, 1, factory->GetTabBackground(size, eWidgetType(17), subType, eGraphicsType(0)));
    return images;
}

// One picture-file style: the number of states, the set size and, per state, the up, down and
// disabled files (a null down or disabled file repeats the up file).
struct sFileStyle
{
    eSwitchStyle mStyle;
    // Zero marks a style that has no picture files. Rows of the file table at or past this count
    // stay empty and are not read.
    UBYTE mStates;
    QSize mSize;
    // Indexed by state, then by up, down and disabled. Three states are the most a style may have
    // here, which the EQ type switches use in full.
    QByteArray mFiles[3][3];
};

QByteArray SurfaceButton(const char* name, const char* suffix)
{
    // The first literal is wrapped in a byte array so that the plus signs join text; two bare
    // literals could not be added. "Mix_Button" with "_On_Up.png" gives
    // ":/Resources/Surface/Buttons/Mix_Button_On_Up.png".
    return QByteArray(":/Resources/Surface/Buttons/") + name + suffix;
}

// A surface button with off and on pictures (up, down; up again when disabled).
sFileStyle SurfaceStyle(eSwitchStyle style, QSize size, const char* name)
{
    // The disabled entries stay empty, and StateFiles later replaces them with the state's up
    // file.
    sFileStyle file { style, 2, size, {} };
    file.mFiles[0][0] = SurfaceButton(name, "_Off_Up.png");
    file.mFiles[0][1] = SurfaceButton(name, "_Off_Down.png");
    file.mFiles[1][0] = SurfaceButton(name, "_On_Up.png");
    file.mFiles[1][1] = SurfaceButton(name, "_On_Down.png");
    return file;
}

// A transport key: state 0 the off pictures, state 1 the on pictures, one disabled picture.
sFileStyle TransportStyle(eSwitchStyle style, UBYTE states, const char* name, const char* disabled)
{
    const QByteArray base = QByteArray(":/Icons/") + name;
    sFileStyle file { style, states, QSize(64, 51), {} };
    file.mFiles[0][0] = base + "_upoff.png";
    file.mFiles[0][1] = base + "_downoff.png";
    file.mFiles[0][2] = QByteArray(":/Icons/") + disabled;
    // A key with a single state, such as the skip keys, has no on pictures, so their names are not
    // formed.
    if (states > 1) {
        file.mFiles[1][0] = base + "_upon.png";
        file.mFiles[1][1] = base + "_downon.png";
        file.mFiles[1][2] = file.mFiles[0][2];
    }
    return file;
}

// A 40 x 40 button: up and down pictures are the state's own.
sFileStyle SquareButtonStyle(eSwitchStyle style, const char* name)
{
    const QByteArray base = QByteArray(":/Buttons/") + name;
    sFileStyle file { style, 2, QSize(40, 40), {} };
    // Up and down share a file, so a press alone changes nothing. The file with "Down" in its name
    // is the picture of state 1, not of a pressed button.
    file.mFiles[0][0] = file.mFiles[0][1] = base + "_40x40_Up.png";
    file.mFiles[1][0] = file.mFiles[1][1] = base + "_40x40_Down.png";
    file.mFiles[0][2] = file.mFiles[1][2] = base + "_40x40_Disabled.png";
    return file;
}

// Both states show the same three files.
sFileStyle SameForBoth(eSwitchStyle style, QSize size, const QByteArray& up, const QByteArray& down,
                       const QByteArray& disabled)
{
    sFileStyle file { style, 2, size, {} };
    for (int state = 0; state < 2; ++state) {
        file.mFiles[state][0] = up;
        file.mFiles[state][1] = down;
        file.mFiles[state][2] = disabled;
    }
    return file;
}

sFileStyle MixPanelStyle(eSwitchStyle style, const char* name)
{
    // Starts from the plain surface style and adds one disabled file shared by both states, so
    // StateFiles does not fall back to the up picture.
    sFileStyle file = SurfaceStyle(style, QSize(15, 13), name);
    file.mFiles[0][2] = file.mFiles[1][2] = SurfaceButton(name, "_Disabled.png");
    return file;
}

// Builds the entry afresh on each call and returns it by value. Each style that FixedSlot accepts
// needs a case here, with a state count equal to the one in NumberOfStatesOf.
sFileStyle FileStyleOf(eSwitchStyle style)
{
    switch (style) {
    case EQ_LF_TYPE_STYLE:
    case EQ_HF_TYPE_STYLE: {
        const char* name = style == EQ_LF_TYPE_STYLE ? "EQ_LF" : "EQ_HF";
        sFileStyle file { style, 3, QSize(46, 106), {} };
        // Names only an up file per state, for example
        // ":/Switches/EQ_LF_Type_Switch_46x106_State_0_Up.png". BuildFixed asks the set to
        // generate the rest.
        for (int state = 0; state < 3; ++state)
            file.mFiles[state][0] = QByteArray(":/Switches/") + name + "_Type_Switch_46x106_State_" +
                                    QByteArray::number(state) + "_Up.png";
        return file;
    }
    case SOUTH_TOOLBAR_MENU_STYLE:
        return SameForBoth(style, QSize(128, 51), ":/Buttons/South_Toolbar_Menu_Button_128x51_Up.png",
                           ":/Buttons/South_Toolbar_Menu_Button_128x51_Down.png",
                           ":/Buttons/South_Toolbar_Menu_Button_128x51_Disabled.png");
    case HELP_BUTTON_STYLE: return SquareButtonStyle(style, "HelpButton");
    case KEYBOARD_BUTTON_STYLE: return SquareButtonStyle(style, "KeyboardButton");
    case PLAY_STYLE: return TransportStyle(style, 2, "Play", "Play_discard.png");
    case PAUSE_STYLE: return TransportStyle(style, 2, "Pause", "Pause_discard.png");
    case STOP_STYLE: return TransportStyle(style, 2, "Stop", "Stop_discard.png");
    case RECORD_STYLE: return TransportStyle(style, 2, "Rec", "Rec_Discard.png");
    case SKIP_FORWARDS_STYLE: return TransportStyle(style, 1, "Skip_forwards", "Skip_forwards_discard.png");
    case SKIP_BACKWARDS_STYLE: return TransportStyle(style, 1, "Skip_backwards", "Skip_backwards_discard.png");
    case FAST_FORWARD_STYLE: return TransportStyle(style, 2, "Fastforward", "Fastforward_discarded.png");
    case REWIND_STYLE: return TransportStyle(style, 2, "Rewind", "Rewind_discarded.png");
    case SURFACE_CHANNEL_SEL_STYLE: return SurfaceStyle(style, QSize(30, 18), "Channel_Sel_Button");
    case SURFACE_MIX_STYLE: return SurfaceStyle(style, QSize(30, 18), "Mix_Button");
    case SURFACE_PAFL_STYLE: return SurfaceStyle(style, QSize(30, 18), "PAFL_Button");
    case SURFACE_GRAY_GREEN_LED_STYLE: return SurfaceStyle(style, QSize(19, 13), "Gray_Green_LED_Button");
    case SURFACE_PROCESSING_SMALL_STYLE: return SurfaceStyle(style, QSize(20, 15), "Processing_Small_Button");
    case SURFACE_GRAY_GREEN_LARGE_LED_STYLE:
        return SurfaceStyle(style, QSize(38, 24), "Gray_Green_Large_LED_Button");
    case SURFACE_PROCESSING_LARGE_STYLE: return SurfaceStyle(style, QSize(38, 29), "Processing_Large_Button");
    case SURFACE_GRAY_YELLOW_LED_STYLE: return SurfaceStyle(style, QSize(19, 13), "Gray_Yellow_LED_Button");
    case SURFACE_WHITE_RED_LED_STYLE: return SurfaceStyle(style, QSize(19, 13), "White_Red_LED_Button");
    case SURFACE_MUTE_STYLE: return SurfaceStyle(style, QSize(26, 18), "Mute_White_Red_LED_Button");
    case SURFACE_WHITE_GREEN_LED_STYLE: return SurfaceStyle(style, QSize(19, 13), "White_Green_LED_Button");
    case SURFACE_RED_RED_LED_STYLE: return SurfaceStyle(style, QSize(19, 13), "Red_Red_LED_Button");
    case SURFACE_PRE_POST_STYLE: return MixPanelStyle(style, "Pre_Post_Button");
    case SURFACE_MIX_ASSIGN_STYLE: return MixPanelStyle(style, "Mix_Assign_Button");
    case SURFACE_PRE_POST_ON_STYLE:
    case SURFACE_MIX_ASSIGN_ON_STYLE: {
        // These styles show the on pictures of the matching two-state button in both states, so
        // the button looks lit whatever its state is.
        const char* name = style == SURFACE_PRE_POST_ON_STYLE ? "Pre_Post_Button" : "Mix_Assign_Button";
        return SameForBoth(style, QSize(15, 13), SurfaceButton(name, "_On_Up.png"), SurfaceButton(name, "_On_Down.png"),
                           SurfaceButton(name, "_Disabled.png"));
    }
    case SURFACE_GREEN_OVAL_STYLE:
    case SURFACE_GREY_OVAL_STYLE: {
        const char* name = style == SURFACE_GREEN_OVAL_STYLE ? "Green_Oval_Button" : "Grey_Oval_Button";
        const QByteArray up = SurfaceButton(name, "_Up.png");
        return SameForBoth(style, QSize(19, 13), up, SurfaceButton(name, "_Down.png"), up);
    }
    default: return { style, 0, QSize(), {} };
    }
}

} // namespace

cSwitchStyleManager::cSwitchStyleManager()
{
    for (int style = 0; style < kNumberOfSwitchStyles; ++style)
        mNumberOfStates[style] = NumberOfStatesOf(eSwitchStyle(style));
}

// The exceptions are the styles whose file entry has three states or one. Any other style inside
// the valid range counts as two, and CUSTOM_STYLE or a value outside the range gives 0.
UBYTE cSwitchStyleManager::NumberOfStatesOf(eSwitchStyle style)
{
    switch (style) {
    case EQ_LF_TYPE_STYLE:
    case EQ_HF_TYPE_STYLE: return 3;
    case SKIP_FORWARDS_STYLE:
    case SKIP_BACKWARDS_STYLE: return 1;
    default: return style > CUSTOM_STYLE && style < kNumberOfSwitchStyles ? 2 : 0;
    }
}

cSwitchStyleManager::~cSwitchStyleManager()
{
    // Each set is in this list once, so it is deleted once. The cache and the fixed slots point to
    // the same objects and must not delete them.
    while (!mOwnedImages.isEmpty())
        delete mOwnedImages.takeFirst();
    mImageCache.clear();
}

UBYTE cSwitchStyleManager::GetNumberOfStates(eSwitchStyle style) const
{
    // Keeps a value outside the enum from indexing past the table.
    if (style < 0 || style >= kNumberOfSwitchStyles)
        return 0;
    return mNumberOfStates[style];
}

// Maps three runs of the enum onto slots: 0 to 4, 5 to 12 and 13 to 30, which fills the 31 fixed
// slots. The offsets 5 and 13 are the lengths of the runs before them, so adding or moving a style
// within a run means adjusting the later offsets and the slot count. A result of -1 means the
// style is built per size.
int cSwitchStyleManager::FixedSlot(eSwitchStyle style)
{
    if (style >= EQ_LF_TYPE_STYLE && style <= KEYBOARD_BUTTON_STYLE)
        return style - EQ_LF_TYPE_STYLE;
    if (style >= PLAY_STYLE && style <= REWIND_STYLE)
        return 5 + style - PLAY_STYLE;
    if (style >= SURFACE_CHANNEL_SEL_STYLE && style <= SURFACE_GREY_OVAL_STYLE)
        return 13 + style - SURFACE_CHANNEL_SEL_STYLE;
    return -1;
}

cSwitchImages* cSwitchStyleManager::Own(cSwitchImages* images)
{
    // A set may be passed here only once, since a second entry would make the destructor delete it
    // twice. Null is passed through and not recorded.
    if (images)
        mOwnedImages.append(images);
    return images;
}

cSwitchImages* cSwitchStyleManager::GetSwitchImages(QSize size, eSwitchStyle style)
{
    const sSwitchImagesKey key { size.width(), size.height(), style };
    if (cSwitchImages* cached = mImageCache.value(key, nullptr))
        return cached;

    const int slot = FixedSlot(style);
    // The requested size plays no part for these styles. The first request builds the set and
    // later ones return the same pointer, whatever size they ask for.
    if (slot >= 0) {
        if (!mFixedImages[slot])
            mFixedImages[slot] = Own(BuildFixed(style));
        return mFixedImages[slot];
    }
    cSwitchImages* images = BuildForSize(size, style);
    // Nothing is cached on failure, so each further request for such a style tries again and
    // reports again.
    if (!images) {
        VX_REPORT_ERROR("Unhandled switch style!");
        return nullptr;
    }
    // Inserted only after the build has returned, because a composed style adds its sources to
    // this same cache while it is being built.
    mImageCache.insert(key, Own(images));
    return images;
}

// Takes the state 0 picture of the first style and the state 1 picture of the second. Both sources
// are built and cached as sets of their own, so a first request for GREEN_RED_BUTTON_STYLE can add
// three sets. Each source must be a style that yields a set with the state used, and must not lead
// back to the composed style, or the calls would never end.
cSwitchImages* cSwitchStyleManager::BuildComposed(QSize size, eSwitchStyle firstSource, eSwitchStyle secondSource)
{
    cSwitchImages* first = GetSwitchImages(size, firstSource);
    cSwitchImages* second = GetSwitchImages(size, secondSource);
    auto* images = new cSwitchImages(2);
    images->SetSize(size);
    FillAll(images, 0, first->GetPixmap(0));
    FillAll(images, 1, second->GetPixmap(1));
    return images;
}

cSwitchImages* cSwitchStyleManager::BuildForSize(QSize size, eSwitchStyle style)
{
    // Key faces keep this height at every widget size; the factory centres them vertically and
    // leaves the rest of the pixmap transparent.
    constexpr int kKeyFaceHeight = 30;
    sDrawnButton button;
    if (DrawnButtonOf(style, &button))
        return CreateDrawnButtonImages(size, button);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    switch (style) {
    case INVISIBLE_BUTTON_STYLE: return CreateInvisibleButtonImages(size);
    case GREY_GREEN_BUTTON_STYLE: return CreateGreyButtonImages(size, QColor(50, 255, 50));
    case GREY_CYAN_BUTTON_STYLE: return CreateGreyButtonImages(size, QColor(159, 255, 255));
    case GREEN_KEY_STYLE:
        return factory->CreateColouredKeyImages(size, kKeyFaceHeight, QColor(90, 224, 90), QColor(27, 68, 27));
    case RED_KEY_STYLE:
        return factory->CreateColouredKeyImages(size, kKeyFaceHeight, QColor(255, 51, 51), QColor(77, 15, 15));
    case AMBER_KEY_STYLE:
        return factory->CreateColouredKeyImages(size, kKeyFaceHeight, QColor(255, 200, 0), QColor(128, 100, 0));
    case BLUE_KEY_STYLE:
        return factory->CreateColouredKeyImages(size, kKeyFaceHeight, QColor(50, 130, 255), QColor(25, 65, 128));
    case GREY_KEY_STYLE:
        return factory->CreateColouredKeyImages(size, kKeyFaceHeight, QColor(204, 204, 204), QColor(120, 120, 120));
    case GREEN_LATCH_KEY_STYLE: return factory->CreateLatchKeyImages(size, kKeyFaceHeight, SWITCH_FACE_GREEN);
    case RED_LATCH_KEY_STYLE: return factory->CreateLatchKeyImages(size, kKeyFaceHeight, SWITCH_FACE_RED);
    case TAB_MIDDLE_STYLE: return CreateTabImages(size, eTabSubType(0));
    case TAB_RIGHT_STYLE: return CreateTabImages(size, eTabSubType(2));
    case GREEN_RED_BUTTON_STYLE: return BuildComposed(size, GREEN_BUTTON_STYLE, RED_BUTTON_STYLE);
    // Both sources are the same style, so the second lookup comes from the cache. The off and on
    // pictures still differ, but pressing or disabling changes nothing.
    case BLUE_STEADY_BUTTON_STYLE: return BuildComposed(size, BLUE_BUTTON_STYLE, BLUE_BUTTON_STYLE);
    case DARK_GREY_BUTTON_STYLE: {
        auto* images = new cSwitchImages(2);
        images->SetSize(size);
        const QPixmap picture = DrawDarkGreyButtonPicture(size);
        FillAll(images, 0, picture);
        FillAll(images, 1, picture);
        return images;
    }
    default: return nullptr;
    }
}

namespace {

// The files a state of a picture-file style reads for its up, down and disabled pictures; an
// empty one is not read (its picture is made from the up picture or left out).
std::array<QByteArray, 3> StateFiles(const sFileStyle& file, UBYTE state)
{
    const QByteArray& up = file.mFiles[state][0];
    const QByteArray& down = file.mFiles[state][1];
    const QByteArray& disabled = file.mFiles[state][2];
    // The disabled file wins if there is one. Without it, a state with a down file reuses its up
    // file, as the surface buttons do. With neither, as for the EQ type switches, the entry stays
    // empty and no disabled file is loaded.
    return { up, down, !disabled.isEmpty() || !down.isEmpty() ? (disabled.isEmpty() ? up : disabled) : QByteArray() };
}

} // namespace

QStringList cSwitchStyleManager::PictureFilesOf(eSwitchStyle style, UBYTE state)
{
    QStringList files;
    // Styles drawn in code leave here with an empty list, before the file table is consulted.
    if (FixedSlot(style) < 0)
        return files;
    const sFileStyle file = FileStyleOf(style);
    if (state >= file.mStates)
        return files;
    // Skips empty and repeated names. SURFACE_MIX_STYLE in state 0 yields up, down and up again,
    // so the list holds two files.
    for (const QByteArray& name : StateFiles(file, state))
        if (!name.isEmpty() && !files.contains(QLatin1String(name)))
            files << QString::fromLatin1(name);
    return files;
}

cSwitchImages* cSwitchStyleManager::BuildFixed(eSwitchStyle style)
{
    const sFileStyle file = FileStyleOf(style);
    auto* images = new cSwitchImageFiles(file.mStates);
    // The set takes the size of its picture files, not that of the widget that asked for it.
    images->SetSize(file.mSize);
    for (UBYTE state = 0; state < file.mStates; ++state) {
        const std::array<QByteArray, 3> files = StateFiles(file, state);
        images->LoadPixmapWhenRead(state, kUp, files[kUp].constData());
        if (!files[kDown].isEmpty())
            images->LoadPixmapWhenRead(state, kDown, files[kDown].constData());
        // An empty name means that no file is registered for that display. Only the EQ type styles
        // reach this with empty down and disabled names, and the GenerateWhenRead call below
        // covers them.
        if (!files[kDisabled].isEmpty())
            images->LoadPixmapWhenRead(state, kDisabled, files[kDisabled].constData());
    }
    // A state's pictures are read when one of them is first drawn or asked for.
    if (style == EQ_LF_TYPE_STYLE || style == EQ_HF_TYPE_STYLE)
        images->GenerateWhenRead(0.98f, true);
    if (style == SOUTH_TOOLBAR_MENU_STYLE)
        images->SetMargins(10, 15, 10, 15);
    return images;
}
