// Every effect program the FX library offers, its front and back panel as the panel factory makes
// them: every knob has a pointer to show its setting; every key has a caption (its own, a legend or
// its picture set's words); the legends and texts keep off each other and stay on the panel; the
// header texts read at a contrast of 4.5:1; every knob, fader and switch picture lies whole inside
// its widget and the widget on its panel.
#include "editor/surfacesim/factoryfxrecall.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/delay/taptempodelaypanel.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/page/fxpanelfactory.h"
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/panels/fxuniversalbackpanel.h"
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "model/fx/fxprogramdefine.h"
#include "model/fx/fxvaluelookups.h"
#include "net/records/valueinterpretation.h"
#include "resources/artworkresources.h"
#include "support/artworkfonts.h"
#include "support/captioncontrast.h"
#include "support/testregistry.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/usercontrol.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/meters/fxthresholdmeterwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/images/switchimages.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/faderimagedata.h"
#include "ui/widgets/faderwidget.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace tst_fxpanelreadable {

// The mean colour of the plate under an area.
QColor MeanColour(const QImage& plate, const QRect& area)
{
    const QRect inside = area & plate.rect();
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = plate.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
            ++n;
        }
    return n ? QColor::fromRgbF(float(r / n), float(g / n), float(b / n)) : QColor();
}

// A pointer picture shows a setting: turned a quarter, it differs from itself.
bool ShowsASetting(const QImage& pointer)
{
    if (pointer.isNull())
        return false;
    const QImage image = pointer.convertToFormat(QImage::Format_ARGB32);
    const QImage turned = image.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_ARGB32);
    if (turned.size() != image.size())
        return true;
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += std::abs(qAlpha(image.pixel(x, y)) - qAlpha(turned.pixel(x, y))) > 64 ? 1 : 0;
    return differing > image.width();
}

std::unique_ptr<cFXControlUnitBase> PanelFor(fxpaneltest::sRackFixture& rack, ULONG program)
{
    rack.LoadProgram(program);
    return std::unique_ptr<cFXControlUnitBase>(CreateFXControlUnit("FXForm", nullptr, rack.Unit(0), &rack.mImages));
}

// Shows the panel at its size and lets it settle (its legends are printed from the event loop).
bool ShowPanel(cFXControlUnitBase* panel)
{
    panel->resize(cFXControlUnitBase::kWidth, cFXControlUnitBase::kHeight);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel))
        return false;
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    return true;
}

// The shown widgets of a kind within the panel.
template <typename T>
QList<T*> Shown(QWidget* panel)
{
    QList<T*> shown;
    for (T* widget : panel->findChildren<T*>())
        if (widget->isVisibleTo(panel))
            shown << widget;
    return shown;
}

QRect InPanel(const QWidget* widget, const QWidget* panel)
{
    return QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size());
}

// Whether the picture of a value box has lettering under its value or units text: the box drawn
// without its texts, where many pixels under a text stand far off the middle shade there (strokes
// of letters; a plain face or a soft gradient has none). Empty when clear, else what lies where.
QString LetteringUnderTexts(cValueWidget* box)
{
    QList<cTextDisplay*> texts;
    for (cTextDisplay* text : box->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        if (text->isVisibleTo(box) && !text->GetText().trimmed().isEmpty())
            texts << text;
    if (texts.isEmpty())
        return {};
    for (cTextDisplay* text : std::as_const(texts))
        text->hide();
    const QImage picture = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (cTextDisplay* text : std::as_const(texts))
        text->show();
    for (const cTextDisplay* text : std::as_const(texts)) {
        const QRect area = text->geometry() & picture.rect();
        std::vector<int> shades;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                shades.push_back(qGray(picture.pixel(x, y)));
        if (shades.empty())
            continue;
        std::vector<int> sorted = shades;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        const int middle = sorted[sorted.size() / 2];
        const auto strokes = std::count_if(shades.begin(), shades.end(), [middle](int shade) { return std::abs(shade - middle) > 80; });
        if (strokes * 25 > long(shades.size()))
            return QStringLiteral("lettering under \"%1\" (%2 of %3 pixels)").arg(text->GetText()).arg(strokes).arg(shades.size());
    }
    return {};
}

// Every rotary, fader and switch draws its picture whole: the picture lies inside the widget that
// draws it (a knob paints its pictures from its top left corner, so a larger picture is cut on the
// right and below), and the widget lies inside its parent and the panel. Empty when all fit, else
// what is cut where.
QString CutPicture(QWidget* panel)
{
    QStringList cut;
    const auto where = [panel](const QWidget* widget) {
        const QRect place = InPanel(widget, panel);
        return QStringLiteral("%1 at %2,%3 (%4x%5)")
            .arg(widget->metaObject()->className())
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height());
    };
    const auto fits = [&](const QWidget* widget, const QRect& picture, const char* what) {
        if (!picture.isEmpty() && !widget->rect().contains(picture))
            cut << QStringLiteral("%1: %2 %3,%4 %5x%6 cut")
                       .arg(where(widget), QLatin1String(what))
                       .arg(picture.x())
                       .arg(picture.y())
                       .arg(picture.width())
                       .arg(picture.height());
    };
    QList<QWidget*> controls;
    for (cRotaryWidget* rotary : Shown<cRotaryWidget>(panel)) {
        controls << rotary;
        if (const sRotaryImages* images = rotary->GetRotaryImages()) {
            fits(rotary, QRect(QPoint(0, 0), images->mNormalBackground.size()), "knob picture");
            fits(rotary, QRect(QPoint(0, 0), images->mConnectedBackground.size()), "attached knob picture");
            fits(rotary, QRect(QPoint(0, 0), images->mDisabledBackground.size()), "disabled knob picture");
            const int side = images->mPointer.width() / 2 * 2;
            const QRect pointer(images->mPointerLeft, images->mPointerTop, side, side);
            fits(rotary, pointer, "pointer");
            // The pointer turns about the middle of the knob, within a pixel (a smaller knob picture
            // is centred in the widget, the pointer is not).
            const QSize knob = images->mNormalBackground.size();
            const auto middle = [](int picture, int widget) {
                return (picture < widget ? (widget - picture) / 2 : 0) + picture / 2.0;
            };
            const QPointF knobMiddle(middle(knob.width(), rotary->width()), middle(knob.height(), rotary->height()));
            const QPointF pointerMiddle(pointer.x() + side / 2.0, pointer.y() + side / 2.0);
            if (!knob.isEmpty() && side > 0 && (std::fabs(pointerMiddle.x() - knobMiddle.x()) > 1.0 || std::fabs(pointerMiddle.y() - knobMiddle.y()) > 1.0))
                cut << QStringLiteral("%1: pointer turns about %2,%3, the knob's middle is %4,%5")
                           .arg(where(rotary))
                           .arg(pointerMiddle.x())
                           .arg(pointerMiddle.y())
                           .arg(knobMiddle.x())
                           .arg(knobMiddle.y());
        }
    }
    for (cFaderWidget* fader : Shown<cFaderWidget>(panel)) {
        controls << fader;
        const cFaderImageData* images = fader->GetImageData();
        if (!images)
            continue;
        fits(fader, QRect(QPoint(0, 0), images->mScale.size()), "scale");
        fits(fader, QRect(QPoint(0, 0), images->mBackground.size()), "track");
        // The cap at both ends of its travel.
        const QRect cap = fader->GetCapRect();
        const QRect lowest(cap.x(), fader->GetTopInset() + std::max(0, fader->GetTravel()), cap.width(), cap.height());
        fits(fader, lowest, "cap at the bottom");
        fits(fader, lowest.translated(0, -std::max(0, fader->GetTravel())), "cap at the top");
    }
    // A switch draws its picture scaled into its place (the widget less its margins): the place
    // lies in the widget and keeps the picture's proportions, within a tenth (a picture drawn into
    // a place of another shape is squashed).
    const auto keyFits = [&](const QWidget* key, const cSwitchImages* images, const QRect& place) {
        fits(key, place, "picture place");
        const QSize picture = images ? images->GetPixmap(0).size() : QSize();
        if (picture.isEmpty() || place.isEmpty())
            return;
        const double own = double(picture.width()) / picture.height();
        const double drawn = double(place.width()) / place.height();
        if (std::fabs(drawn / own - 1.0) > 0.1)
            cut << QStringLiteral("%1: %2x%3 picture squashed into %4x%5")
                       .arg(where(key))
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(place.width())
                       .arg(place.height());
    };
    for (cSwitchWidget* key : Shown<cSwitchWidget>(panel)) {
        controls << key;
        keyFits(key, key->GetSwitchImages(), key->GetPictureRect());
    }
    for (cUserControlSwitch* key : Shown<cUserControlSwitch>(panel)) {
        controls << key;
        keyFits(key, key->GetImages(), key->GetPictureRect());
    }
    for (const QWidget* control : std::as_const(controls)) {
        for (const QWidget* up = control; up != panel && up->parentWidget(); up = up->parentWidget())
            if (!up->parentWidget()->rect().contains(up->geometry())) {
                cut << QStringLiteral("%1: outside its parent %2").arg(where(control), up->parentWidget()->metaObject()->className());
                break;
            }
    }
    return cut.join(QStringLiteral("; "));
}

// What front and back panels share: knobs with pointers, keys with captions, legends in words,
// texts on the panel, unclipped and off the legends, and no control partly under a widget above it.
void CheckLayout(QWidget* panel, const QList<cFXControlUnitBase::sPlateLabel>& legends,
                 const std::vector<cFXControlUnitBase::sSlotControl>& bound)
{
    // Pointers.
    for (const cRotaryWidget* rotary : Shown<cRotaryWidget>(panel))
        if (const sRotaryImages* images = rotary->GetRotaryImages())
            QVERIFY2(ShowsASetting(images->mPointer),
                     qPrintable(QStringLiteral("knob at %1,%2 has no pointer").arg(rotary->x()).arg(rotary->y())));

    // A knob that writes its value over its picture: the value reads at 4.5:1 on the picture there.
    for (cRotaryValueWidget* knob : Shown<cRotaryValueWidget>(panel)) {
        const sRotaryImages* images = knob->GetRotaryImages();
        const cTextDisplay* value = knob->GetTextDisplay();
        if (!images || !value || !value->isVisibleTo(knob) || value->GetText().trimmed().isEmpty() || !value->GetFontAndColour())
            continue;
        const QFontMetrics metrics(value->GetFontAndColour()->GetFont());
        const QSize ink(metrics.horizontalAdvance(value->GetText()), metrics.ascent());
        const QRect area(value->geometry().center() - QPoint(ink.width() / 2, ink.height() / 2), ink);
        const QImage face = images->mNormalBackground.convertToFormat(QImage::Format_ARGB32);
        const double contrast = vxtest::ContrastRatio(value->GetFontAndColour()->GetTextColour(), MeanColour(face, area));
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("value \"%1\" on the knob at %2,%3: contrast %4")
                                                  .arg(value->GetText())
                                                  .arg(InPanel(knob, panel).x())
                                                  .arg(InPanel(knob, panel).y())
                                                  .arg(contrast, 0, 'f', 2)));
    }

    // Captions: a key reads its label, a text of the panel standing on its top edge names it, a
    // legend names its slot, or its pictures carry words.
    const QList<cTextDisplay*> panelTexts = Shown<cTextDisplay>(panel);
    const auto captioned = [&](const QWidget* key, const cTextDisplay* label) {
        if (label && !label->GetText().trimmed().isEmpty())
            return true;
        const QRect place = InPanel(key, panel);
        for (const cTextDisplay* text : panelTexts) {
            const QRect above = InPanel(text, panel);
            if (!text->GetText().trimmed().isEmpty() && above.left() < place.right() && above.right() > place.left()
                && above.bottom() >= place.top() - 4 && above.bottom() <= place.center().y())
                return true;
        }
        for (const cFXControlUnitBase::sSlotControl& slotControl : bound)
            if (slotControl.mControl == key)
                for (const auto& legend : legends)
                    if (legend.mSlot == slotControl.mSlot)
                        return true;
        return key->property("captionInPicture").toBool();
    };
    for (const cSwitchWidget* key : Shown<cSwitchWidget>(panel))
        QVERIFY2(captioned(key, key->GetLabel()),
                 qPrintable(QStringLiteral("key at %1,%2 has no caption").arg(InPanel(key, panel).x()).arg(InPanel(key, panel).y())));
    for (const cUserControlSwitch* key : Shown<cUserControlSwitch>(panel))
        QVERIFY2(captioned(key, key->GetLabel()),
                 qPrintable(QStringLiteral("switch at %1,%2 has no caption").arg(InPanel(key, panel).x()).arg(InPanel(key, panel).y())));

    // Captions are words: no abbreviated table name among the legends.
    for (const auto& legend : legends)
        for (const char* identifier : { "DelayInHPF", "DlyDampSlpe", "ModMltVoice", "PhasrLFOSel", "SubHarmPh",
                                        "ModLFOPhase", "IP Bell", "B 0 ", "B 1 " })
            QVERIFY2(!legend.mText.contains(QLatin1String(identifier)), qPrintable(legend.mText));

    // Texts: inside the panel, off each other and off the legends.
    QList<QPair<QRect, QString>> texts;
    for (const cTextDisplay* text : Shown<cTextDisplay>(panel)) {
        // Blank, or a row of a list, which scrolls its rows through its view.
        const auto inList = [panel](const QWidget* widget) {
            for (const QWidget* up = widget->parentWidget(); up && up != panel; up = up->parentWidget())
                if (up->inherits("QAbstractScrollArea") || QByteArray(up->metaObject()->className()).contains("List"))
                    return true;
            return false;
        };
        if (text->GetText().trimmed().isEmpty() || inList(text))
            continue;
        const QRect place = InPanel(text, panel);
        QVERIFY2(panel->rect().contains(place), qPrintable(text->GetText() + QStringLiteral(" outside the panel")));
        // The text fits its display (none clipped).
        if (text->GetFontAndColour() && text->GetOrientation() == Qt::Horizontal && !text->ShrinksToWidth())
            QVERIFY2(QFontMetrics(text->GetFontAndColour()->GetFont()).horizontalAdvance(text->GetText()) <= place.width() + 2,
                     qPrintable(QStringLiteral("\"%1\" clipped in %2 wide").arg(text->GetText()).arg(place.width())));
        texts << qMakePair(place, text->GetText());
    }
    // Legends keep off the plate's frame line, 2.5 pixels in from its edge.
    for (const auto& legend : legends)
        QVERIFY2(panel->rect().adjusted(4, 4, -4, -4).contains(legend.mRect),
                 qPrintable(QStringLiteral("legend \"%1\" on the plate's frame").arg(legend.mText)));
    // A legend lies wholly in a shaded picture box on the plate or wholly off it, never across its
    // edge.
    for (const QWidget* box : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (box->isVisibleTo(panel) && cFXPanelAnatomy::IsSeeThrough(box) && qobject_cast<const cImageWidget*>(box))
            for (const auto& legend : legends)
                QVERIFY2(!legend.mRect.intersects(box->geometry()) || box->geometry().contains(legend.mRect),
                         qPrintable(QStringLiteral("legend \"%1\" across the edge of the box at %2,%3")
                                        .arg(legend.mText).arg(box->x()).arg(box->y())));
    for (const auto& legend : legends)
        for (const auto& [place, text] : texts)
            QVERIFY2(!legend.mRect.intersects(place),
                     qPrintable(QStringLiteral("legend \"%1\" over \"%2\"").arg(legend.mText, text)));
    // The two texts of a value box lie within it and clear of anything else it holds (a meter),
    // and no lettering of its picture lies under them (a caption drawn in the artwork).
    for (cValueWidget* box : Shown<cValueWidget>(panel)) {
        const QString lettering = LetteringUnderTexts(box);
        QVERIFY2(lettering.isEmpty(), qPrintable(QStringLiteral("%1 at %2,%3").arg(lettering)
                                                     .arg(InPanel(box, panel).x()).arg(InPanel(box, panel).y())));
        const QList<cTextDisplay*> own { box->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly) };
        for (const cTextDisplay* text : own) {
            if (text->GetText().trimmed().isEmpty() || !text->isVisibleTo(box))
                continue;
            const QRect drawn = text->geometry();
            QVERIFY2(box->rect().contains(drawn),
                     qPrintable(QStringLiteral("\"%1\" outside its box at %2,%3")
                                    .arg(text->GetText()).arg(InPanel(box, panel).x()).arg(InPanel(box, panel).y())));
            for (const QWidget* inside : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!qobject_cast<const cTextDisplay*>(inside) && inside->isVisibleTo(box))
                    QVERIFY2(!inside->geometry().intersects(drawn),
                             qPrintable(QStringLiteral("\"%1\" under the %2 in its box at %3,%4")
                                            .arg(text->GetText())
                                            .arg(inside->metaObject()->className())
                                            .arg(InPanel(box, panel).x())
                                            .arg(InPanel(box, panel).y())));
        }
    }

    // No control is partly covered by a widget drawn above it (a housing over a knob).
    const QList<QWidget*> children = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const int plateArea = cFXControlUnitBase::kWidth * cFXControlUnitBase::kHeight;
    for (int i = 0; i < children.size(); ++i) {
        const auto* control = qobject_cast<const cUserControl*>(children[i]);
        if (!control || !control->isVisibleTo(panel))
            continue;
        for (int j = i + 1; j < children.size(); ++j) {
            const QWidget* above = children[j];
            if (!above->isVisibleTo(panel) || cFXPanelAnatomy::IsSeeThrough(above)
                || above->testAttribute(Qt::WA_TransparentForMouseEvents) || above->width() * above->height() >= plateArea / 2
                || qobject_cast<const cUserControl*>(above))
                continue;
            // A value text draws its text only: it may stand over a knob, on the display the knob's
            // picture keeps for it (the panel's own test reads it there).
            if (qobject_cast<const cTwinTextWidget*>(above))
                continue;
            // What the control draws: its place less the margins round its picture.
            const QRect drawn = control->geometry().adjusted(5, 5, -5, -5);
            const QRect overlap = above->geometry() & drawn;
            // A lamp set in a key's corner (the tap keys' LEDs) may lie on it, clear of its texts.
            if (qobject_cast<const cMeterWidget*>(above) && above->width() <= 20 && above->height() <= 20) {
                for (const cTextDisplay* text : control->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
                    QVERIFY2(!text->isVisibleTo(panel) || text->GetText().trimmed().isEmpty()
                                 || !above->geometry().intersects(InPanel(text, panel)),
                             qPrintable(QStringLiteral("lamp at %1,%2 over \"%3\"").arg(above->x()).arg(above->y()).arg(text->GetText())));
                continue;
            }
            QVERIFY2(overlap.isEmpty() || overlap == drawn,
                     qPrintable(QStringLiteral("%1 at %2,%3 partly under %4 at %5,%6")
                                    .arg(control->metaObject()->className())
                                    .arg(control->x())
                                    .arg(control->y())
                                    .arg(above->metaObject()->className())
                                    .arg(above->x())
                                    .arg(above->y())));
        }
    }
}

// The first pixel of a light display window's face outside the places, as "x,y" (empty: none).
QString WindowOutside(const QImage& image, const QList<QRect>& places)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if ((argb.pixel(x, y) & 0xFFFFFF) == (cFXControlUnitBackPanelBase::kCaptionWindowFace & 0xFFFFFF)
                && qAlpha(argb.pixel(x, y)) == 255
                && std::none_of(places.begin(), places.end(), [x, y](const QRect& place) { return place.contains(x, y); }))
                return QStringLiteral("%1,%2").arg(x).arg(y);
    return QString();
}


// The words of a text, as a reader takes them: lower case, without the marks between them
// ("Insert / Send" is "insert", "send").
QStringList WordsOf(const QString& text)
{
    static const QRegularExpression kBetween(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return text.toLower().split(kBetween, Qt::SkipEmptyParts);
}

// The effect pictures that carry words, as the artwork manifest draws them.
struct sWordedPicture
{
    QImage mImage;
    QStringList mWords;
};
const QList<sWordedPicture>& WordedEffectPictures()
{
    static const QList<sWordedPicture> pictures = [] {
        QList<sWordedPicture> found;
        for (const sArtworkImage& entry : ArtworkImages())
            if (entry.mPath.startsWith(QLatin1String(":/FX")) && !WordsOf(entry.mWords).isEmpty())
                found << sWordedPicture { QImage(entry.mPath).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                          WordsOf(entry.mWords) };
        return found;
    }();
    return pictures;
}

// The words drawn on a picture: those of the manifest's picture it is, else none.
QStringList WordsOnPicture(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const sWordedPicture& worded : WordedEffectPictures())
        if (worded.mImage.size() == image.size() && worded.mImage == image)
            return worded.mWords;
    return {};
}

// The words a control's own pictures carry: every state of a key, a knob's faces, a box's
// backgrounds.
QStringList WordsOnControl(const QWidget* control)
{
    QList<QImage> pictures;
    const auto addKey = [&pictures](const cSwitchImages* images) {
        if (images)
            for (int state = 0; state < images->GetNumberOfStates(); ++state)
                pictures << images->GetPixmap(UBYTE(state)).toImage();
    };
    if (const auto* key = qobject_cast<const cUserControlSwitch*>(control))
        addKey(key->GetImages());
    if (const auto* key = qobject_cast<const cSwitchWidget*>(control))
        addKey(key->GetSwitchImages());
    if (const auto* knob = qobject_cast<const cRotaryWidget*>(control); knob && knob->GetRotaryImages())
        pictures << knob->GetRotaryImages()->mNormalBackground << knob->GetRotaryImages()->mConnectedBackground;
    if (const auto* box = qobject_cast<const cValueWidget*>(control); box && box->GetImages())
        pictures << box->GetImages()->mNormal << box->GetImages()->mConnected;
    QStringList words;
    for (const QImage& picture : std::as_const(pictures))
        words << WordsOnPicture(picture);
    return words;
}

// The labels a panel shows beside its controls: its worded pictures and the texts that name
// something (a key's caption, a component's label, a text on the plate), not those that show a
// value. Each as its words and where it stands.
QList<QPair<QStringList, QRect>> PanelLabels(QWidget* panel)
{
    QList<QPair<QStringList, QRect>> labels;
    for (const cImageWidget* picture : Shown<cImageWidget>(panel))
        if (const QStringList words = WordsOnPicture(picture->GetPixmap().toImage()); !words.isEmpty())
            labels << qMakePair(words, InPanel(picture, panel));
    for (const cTextDisplay* text : Shown<cTextDisplay>(panel)) {
        bool showsAValue = false;
        for (const QWidget* up = text->parentWidget(); up && up != panel; up = up->parentWidget())
            showsAValue = showsAValue || qobject_cast<const cValueWidget*>(up) || qobject_cast<const cRotaryWidget*>(up)
                          || qobject_cast<const cTwinTextWidget*>(up) || qobject_cast<const cFXLibraryScroller*>(up);
        if (!showsAValue && !WordsOf(text->GetText()).isEmpty())
            labels << qMakePair(WordsOf(text->GetText()), InPanel(text, panel));
    }
    return labels;
}

// Whether the words say all that the legend says.
bool Carry(const QStringList& words, const QString& legend)
{
    const QStringList said = WordsOf(legend);
    return !said.isEmpty() && std::all_of(said.begin(), said.end(), [&words](const QString& word) { return words.contains(word); });
}

// The legends a panel prints that its artwork or its labels already say: "<legend>" and what
// says it (empty when none).
QStringList RepeatedLegends(cFXControlUnitBase* panel)
{
    QStringList repeated;
    const QList<QPair<QStringList, QRect>> labels = PanelLabels(panel);
    for (const cFXControlUnitBase::sPlateLabel& legend : panel->GetPlateLabels()) {
        for (const cFXControlUnitBase::sSlotControl& bound : panel->GetSlotControls())
            if (bound.mSlot == legend.mSlot && bound.mControl && bound.mControl->isVisibleTo(panel)
                && Carry(WordsOnControl(bound.mControl), legend.mText))
                repeated << QStringLiteral("\"%1\" on the pictures of the %2 at %3,%4")
                                .arg(legend.mText, QLatin1String(bound.mControl->metaObject()->className()))
                                .arg(bound.mControl->x())
                                .arg(bound.mControl->y());
        for (const auto& [words, place] : labels)
            if (Carry(words, legend.mText))
                repeated << QStringLiteral("\"%1\" on the label \"%2\" at %3,%4")
                                .arg(legend.mText, words.join(QLatin1Char(' ')))
                                .arg(place.x())
                                .arg(place.y());
    }
    return repeated;
}

class tst_FXPanelReadable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void everyOfferedProgram_data()
    {
        QTest::addColumn<int>("program");
        for (const ULONG program : factoryfxtest::OfferedPrograms())
            if (program != IFX_EMPTY_RACK)
                QTest::addRow("%u %s", unsigned(program), cFXProgramDefine::GetProgramName(program)) << int(program);
        // The delay panels a unit shows when a show or a connected unit loads their programs.
        for (const ULONG program : { 10UL, 20UL })
            QTest::addRow("%u %s", unsigned(program), cFXProgramDefine::GetProgramName(program)) << int(program);
    }

    // The printed legends stand in for the words of the artwork's plate: none repeats what the
    // control's own pictures ("LINK", "INSERT" / "SEND") or a label on the panel already say. On
    // the front panel of every program, and the tap-tempo panels in their tempo view too.
    void legendsRepeatNoPictureOrLabel_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("tempoView");
        for (const ULONG program : factoryfxtest::OfferedPrograms())
            if (program != IFX_EMPTY_RACK)
                QTest::addRow("%u %s", unsigned(program), cFXProgramDefine::GetProgramName(program)) << int(program) << false;
        for (const ULONG program : { 10UL, 20UL })
            QTest::addRow("%u %s", unsigned(program), cFXProgramDefine::GetProgramName(program)) << int(program) << false;
        for (const ULONG program : { ULONG(IFX_DELAY), ULONG(IFX_BUCKET_BRIGADE) })
            QTest::addRow("%u %s, tempo view", unsigned(program), cFXProgramDefine::GetProgramName(program))
                << int(program) << true;
    }
    void legendsRepeatNoPictureOrLabel()
    {
        QFETCH(int, program);
        QFETCH(bool, tempoView);
        QVERIFY(!WordedEffectPictures().isEmpty());
        fxpaneltest::sRackFixture rack;
        std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, ULONG(program));
        QVERIFY(ShowPanel(panel.get()));
        if (tempoView) {
            auto* tapPanel = dynamic_cast<cTapTempoDelayPanel*>(panel.get());
            QVERIFY(tapPanel);
            tapPanel->GetBPMModeSwitch()->SetState(1);
            QTRY_VERIFY(tapPanel->GetNoteModeSwitch()->isVisibleTo(panel.get()));
            for (int round = 0; round < 3; ++round)
                QCoreApplication::processEvents();
        }
        const QStringList repeated = RepeatedLegends(panel.get());
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("; "))));
    }

    void everyOfferedProgram()
    {
        QFETCH(int, program);
        fxpaneltest::sRackFixture rack;
        std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, ULONG(program));
        QVERIFY(ShowPanel(panel.get()));

        CheckLayout(panel.get(), panel->GetPlateLabels(), panel->GetSlotControls());
        if (QTest::currentTestFailed())
            return;

        // Header texts readable on the plate.
        const QImage plate = panel->GetBackgroundPixmap().toImage();
        QVERIFY(!plate.isNull());
        for (const cTextDisplay* header : Shown<cTextDisplay>(panel.get())) {
            const bool isHeader = header->parentWidget() == panel.get()
                                  || qobject_cast<const cFXLibraryScroller*>(header->parentWidget());
            if (!isHeader || !header->GetFontAndColour() || header->GetText().trimmed().isEmpty())
                continue;
            const QRect place = InPanel(header, panel.get());
            // Only texts drawn straight on the plate (not on a widget of their own below them).
            bool onPlate = true;
            for (const QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != header && other != header->parentWidget() && other->isVisible()
                    && other->geometry().contains(place) && other->width() * other->height() < plate.width() * plate.height() / 2)
                    onPlate = false;
            if (!onPlate)
                continue;
            const double contrast = vxtest::ContrastRatio(header->GetFontAndColour()->GetTextColour(), MeanColour(plate, place));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("\"%1\" at %2,%3: contrast %4")
                                                      .arg(header->GetText())
                                                      .arg(place.x())
                                                      .arg(place.y())
                                                      .arg(contrast, 0, 'f', 2)));
        }
    }

    // Stepped parameters whose steps mean a time, a level or a ratio: the control's own value box
    // reads the slot's value in its unit, as the program's table gives it, at the value held and
    // over the range.
    void steppedValuesCarryTheirUnit_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("slot");
        // The unit the texts end in (a pattern).
        QTest::addColumn<QString>("unit");
        // 0: the text reads exactly as the table gives it; else the number it shows lies this close
        // to the table's entry (a list of names rounds the entries).
        QTest::addColumn<double>("tolerance");
        for (int b = 0; b < 4; ++b) {
            QTest::addRow("dynamic EQ band %d threshold", b + 1) << 28 << 12 + b << " dB" << 0.0;
        }
        // The multiband compressors: thresholds in dB, ratios by their names.
        for (int b = 0; b < 4; ++b) {
            QTest::addRow("four-band %d threshold", b + 1) << 29 << 0 + b << " dB" << 0.0;
            QTest::addRow("four-band %d ratio", b + 1) << 29 << 12 + b << ":1" << 0.0051;
        }
        for (int b = 0; b < 3; ++b) {
            QTest::addRow("three-band %d threshold", b + 1) << 30 << 0 + b << " dB" << 0.0;
            QTest::addRow("three-band %d ratio", b + 1) << 30 << 12 + b << ":1" << 0.0051;
        }
        // Gains and trim in half dB; attack and release times (of the band whose panel shows at
        // start) and crossover frequencies in the log codes of their value formats. The unit is a
        // pattern: "(\u00b5|m)?s" reads microseconds, milliseconds or seconds.
        for (const int program : { 29, 30 }) {
            const char* name = program == 29 ? "four-band" : "three-band";
            for (int b = 0; b < (program == 29 ? 4 : 3); ++b)
                QTest::addRow("%s %d gain", name, b + 1) << program << 8 + b << " dB" << 0.0;
            QTest::addRow("%s attack", name) << program << 28 << " (\u00b5|m)?s" << 0.0;
            QTest::addRow("%s release", name) << program << 32 << " (\u00b5|m)?s" << 0.0;
            for (int c = 0; c < (program == 29 ? 3 : 2); ++c)
                QTest::addRow("%s crossover %d", name, c + 1) << program << 20 + c << " k?Hz" << 0.0;
            QTest::addRow("%s trim", name) << program << 24 << " dB" << 0.0;
        }
    }
    void steppedValuesCarryTheirUnit()
    {
        QFETCH(int, program);
        QFETCH(int, slot);
        QFETCH(QString, unit);
        QFETCH(double, tolerance);
        fxpaneltest::sRackFixture rack;
        std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, ULONG(program));
        QVERIFY(ShowPanel(panel.get()));

        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(ULONG(program), UWORD(slot));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
        // The step table where the program has one, else the value format of the slot's type.
        const fxlookup::sStepLookup lookup = fxlookup::FindStepLookup(parameter.mType, parameter.mSubType);
        QVERIFY2(lookup.IsValid() || tolerance == 0.0, "no table for the parameter");
        const auto expected = [&](UWORD value) {
            if (!lookup.IsValid()) {
                const sValueAndUnitsText texts = InterpretCCValue(value, GetCCFormat(int(type.mFormat)), 1.0);
                return texts.mValueText + QLatin1Char(' ') + texts.mUnitsText;
            }
            const fxlookup::sStepTexts texts = fxlookup::StepTexts(lookup, value);
            return QString::fromStdString(texts.mValue + texts.mUnits);
        };
        const QRegularExpression unitAtEnd(unit + QLatin1Char('$'));

        // The value the slot's control holds (its driver's interpreter).
        const cVXCCValueInterpreterQObject* interpreter = nullptr;
        cUserControlDriverWrapper* driver = nullptr;
        cValueWidget* box = nullptr;
        for (const cFXControlUnitBase::sSlotControl& bound : panel->GetSlotControls()) {
            if (bound.mSlot != UWORD(slot))
                continue;
            if ((driver = bound.mControl->findChild<cUserControlDriverWrapper*>(QString(), Qt::FindDirectChildrenOnly)))
                interpreter = driver->GetValueInterpreter();
            if (bound.mControl->isVisible())
                box = qobject_cast<cValueWidget*>(bound.mControl);
        }
        QVERIFY2(interpreter, "no control bound to the slot");

        // What shows the value reads the value the control holds.
        const auto checkShown = [&] {
            const UWORD value = interpreter->GetInterpretedValue();
            const QString held = expected(value);
            const auto readsAsHeld = [&](const QString& text) {
                if (tolerance == 0.0) {
                    QCOMPARE(text.simplified(), held.simplified());
                    return;
                }
                bool number = false;
                const double shownNumber = text.section(QLatin1Char(':'), 0, 0).trimmed().toDouble(&number);
                QVERIFY2(number, qPrintable(text));
                const double entry = lookup.mEntry(std::max(fxlookup::StepOf(value), lookup.mLowestStep));
                QVERIFY2(std::fabs(shownNumber - entry) <= tolerance,
                         qPrintable(QStringLiteral("\"%1\" for %2").arg(text).arg(entry)));
            };
            QStringList shown;
            // The box's value and units texts as they read side by side ("-6" and ".0 dB").
            if (box && box->GetText().trimmed() != QString()) {
                const QString text = (box->GetTextDisplay()->GetText() + box->GetUnitsTextDisplay()->GetText()).simplified();
                shown << text;
                readsAsHeld(text);
            }
            QVERIFY2(!shown.isEmpty(), "the value is not shown");
            for (const QString& text : std::as_const(shown))
                QVERIFY2(unitAtEnd.match(text).hasMatch(),
                         qPrintable(QStringLiteral("\"%1\" has no \"%2\"").arg(text, unit)));
        };
        checkShown();
        if (QTest::currentTestFailed())
            return;
        // And over the range: the lowest, a middle and the highest value set on the control.
        const int lowest = type.mMinimum;
        const int highest = type.mMaximum;
        for (const int value : { lowest, lowest + (highest - lowest) / 32 * 16, highest }) {
            driver->PostContinuousControllerValue(UWORD(value));
            rack.Deliver();
            QTRY_COMPARE(int(interpreter->GetInterpretedValue()), value);
            checkShown();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The pictures of every knob, fader and switch lie whole inside their widgets, and the widgets
    // inside their panel: on the front panel of every program and on its back panel, both views.
    void picturesLieWholeInTheirWidgets_data() { everyOfferedProgram_data(); }
    void picturesLieWholeInTheirWidgets()
    {
        QFETCH(int, program);
        fxpaneltest::sRackFixture rack;
        std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, ULONG(program));
        QVERIFY(ShowPanel(panel.get()));
        const QString front = CutPicture(panel.get());
        QVERIFY2(front.isEmpty(), qPrintable(QStringLiteral("front panel: ") + front));

        cFXUniversalBackPanel back(nullptr, rack.Unit(0), rack.Services(), &rack.mImages);
        back.show();
        QVERIFY(QTest::qWaitForWindowExposed(&back));
        QCoreApplication::processEvents();
        const QString inputs = CutPicture(&back);
        QVERIFY2(inputs.isEmpty(), qPrintable(QStringLiteral("back panel: ") + inputs));
        QTest::mouseClick(back.GetViewOutputsButton(), Qt::LeftButton);
        QTRY_VERIFY(back.GetOutputsBackdrop()->isVisible());
        const QString outputs = CutPicture(&back);
        QVERIFY2(outputs.isEmpty(), qPrintable(QStringLiteral("back panel, outputs: ") + outputs));
    }

    // Every text the back panel writes on its rear picture (the input's name, the captions in the
    // FX type's styles) reads at 4.5:1 on what lies under it, in every view (unassigned, mix to
    // return with and without a source type, insert, dual mono); a light display window lies only
    // under a text that shows.
    void backPanelTextsRead_data() { everyOfferedProgram_data(); }
    void backPanelTextsRead()
    {
        QFETCH(int, program);
        fxpaneltest::sRackFixture rack;
        rack.LoadProgram(ULONG(program));
        cFXUniversalBackPanel back(nullptr, rack.Unit(0), rack.Services(), &rack.mImages);
        back.show();
        QVERIFY(QTest::qWaitForWindowExposed(&back));
        const std::function<void()> views[] = {
            [&] { back.GetPatchingTypeList()->SetSelectedIndex(cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED); },
            [&] { back.GetPatchingTypeList()->SetSelectedIndex(cFXControlUnitBackPanelBase::PATCHING_MIX_TO_RETURN); },
            [&] { back.GetSystemFXChannelTypeList()->SetSelectedIndex(1); },
            [&] { back.GetPatchingTypeList()->SetSelectedIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT); },
            [&] { back.GetDualMonoButton()->SetState(1); },
        };
        const char* const viewNames[] = { "unassigned", "mix to return", "mix to return from a type", "insert",
                                          "dual mono" };
        for (std::size_t view = 0; view < std::size(views); ++view) {
            views[view]();
            QCoreApplication::processEvents();
            struct sText
            {
                QString mText;
                QRect mInk;
                QColor mColour;
            };
            QList<sText> texts;
            QList<QRect> places;
            for (cTextDisplay* text : back.findChildren<cTextDisplay*>()) {
                if (!text->isVisible() || text->GetText().trimmed().isEmpty() || !text->GetFontAndColour()
                    || text->parentWidget() != &back)
                    continue;
                const QFontMetrics metrics(text->GetFontAndColour()->GetFont());
                const QRect place = InPanel(text, &back);
                const int width = std::min(metrics.horizontalAdvance(text->GetText()), place.width());
                const QRect ink(place.center() - QPoint(width / 2, metrics.ascent() / 2), QSize(width, metrics.ascent()));
                texts << sText { text->GetText(), ink, text->GetFontAndColour()->GetTextColour() };
                places << place;
            }
            QVERIFY(!texts.isEmpty());
            // What lies under the texts: the panel's own drawing, without its children.
            QImage under(back.size(), QImage::Format_ARGB32);
            under.fill(Qt::transparent);
            back.render(&under, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            for (const sText& text : texts) {
                const double contrast = vxtest::ContrastRatio(text.mColour, MeanColour(under, text.mInk));
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 view: \"%2\" at %3,%4: contrast %5")
                                                          .arg(viewNames[view])
                                                          .arg(text.mText)
                                                          .arg(text.mInk.x())
                                                          .arg(text.mInk.y())
                                                          .arg(contrast, 0, 'f', 2)));
            }
            const QString stray = WindowOutside(under, places);
            QVERIFY2(stray.isEmpty(),
                     qPrintable(QStringLiteral("%1 view: a window with no text at %2").arg(viewNames[view], stray)));
        }
    }

    // The rear pictures carry a light display window only where the input's name stands, the one
    // text every view shows; the captions bring their windows with them.
    void rearPicturesCarryNoStrayWindows()
    {
        for (int fxType = 0; fxType < 34; ++fxType)
            for (const bool insert : { false, true }) {
                const QString path = cFXUniversalBackPanel::GetRearPath(fxType, insert);
                const QImage picture(path);
                QVERIFY2(!picture.isNull(), qPrintable(path));
                const QString stray = WindowOutside(picture, { cFXControlUnitBackPanelBase::kInputNamePlace });
                QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("%1: a window with no text at %2").arg(path, stray)));
            }
    }

    // The threshold boxes of the dynamic EQ and the multiband compressors write their units
    // right of the value, on its baseline, the pair in the box and two blank columns clear of the
    // focused meter that stands in the box's right edge, for the lowest and the highest
    // threshold; both in their own sizes, as every value box writes them.
    void thresholdUnitsRightOfTheValue_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("slot");
        QTest::newRow("dynamic EQ") << int(IFX_DYNAMIC_EQ4) << 12;
        QTest::newRow("multiband four") << int(IFX_MULTIBC_FOUR) << 0;
        QTest::newRow("multiband three") << int(IFX_MULTIBC_THREE) << 0;
    }
    void thresholdUnitsRightOfTheValue()
    {
        QFETCH(int, program);
        QFETCH(int, slot);
        fxpaneltest::sRackFixture rack;
        std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, ULONG(program));
        QVERIFY(ShowPanel(panel.get()));
        QList<cValueWidget*> boxes;
        for (cValueWidget* box : panel->findChildren<cValueWidget*>())
            if (box->findChild<cFXThresholdFocusedMeterWidget*>() && box->isVisibleTo(panel.get()))
                boxes << box;
        QVERIFY(!boxes.isEmpty());
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(ULONG(program), UWORD(slot));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
        for (const UWORD value : { type.mMinimum, type.mMaximum }) {
            for (cValueWidget* box : boxes)
                box->findChild<cUserControlDriverWrapper*>()->GetValueInterpreter()->ThreadSafeSetValue(value);
            for (cValueWidget* box : boxes) {
                cTextDisplay* number = box->GetTextDisplay();
                cTextDisplay* units = box->GetUnitsTextDisplay();
                QTRY_VERIFY(!number->GetText().isEmpty());
                QCOMPARE(units->GetText().trimmed(), QStringLiteral("dB"));
                for (int level = 0; level < 8; ++level)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QString name = number->GetText() + units->GetText();
                QVERIFY2(units->x() >= number->geometry().right() + 1, qPrintable(name));
                QCOMPARE(units->y() + units->GetFontAscent(), number->y() + number->GetFontAscent());
                const QRect meter = box->findChild<cFXThresholdFocusedMeterWidget*>()->geometry();
                for (cTextDisplay* text : { number, units }) {
                    QVERIFY2(box->rect().contains(text->geometry()), qPrintable(name));
                    QVERIFY2(text->geometry().right() + 2 < meter.left(),
                             qPrintable(name + QStringLiteral(" at the meter")));
                    QVERIFY2(QFontMetrics(text->GetFontAndColour()->GetFont()).horizontalAdvance(text->GetText())
                                 <= text->width(),
                             qPrintable(name + QStringLiteral(" drawn smaller")));
                }
            }
        }
    }

    // The back panel of a unit: the same rules for its keys, knobs and texts.
    void backPanel()
    {
        fxpaneltest::sRackFixture rack;
        rack.LoadProgram(IFX_FLANGER);
        cFXUniversalBackPanel back(nullptr, rack.Unit(0), rack.Services(), &rack.mImages);
        back.show();
        QVERIFY(QTest::qWaitForWindowExposed(&back));
        QCoreApplication::processEvents();
        CheckLayout(&back, {}, {});
        if (QTest::currentTestFailed())
            return;
        // Its view of the outputs too.
        QTest::mouseClick(back.GetViewOutputsButton(), Qt::LeftButton);
        QTRY_VERIFY(back.GetOutputsBackdrop()->isVisible());
        CheckLayout(&back, {}, {});
    }
};

VX_TEST_CLASS(tst_FXPanelReadable)
} // namespace tst_fxpanelreadable
#include "tst_fxpanelreadable.moc"
