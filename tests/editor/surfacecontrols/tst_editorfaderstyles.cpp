// The editor fader style: mark heights from the fader law, the pictures it builds (scale ticks,
// centred knob, dark slot) and which of them faders share, an unknown style, applying twice, a fader without area; the reverse
// corner's fill.
#include "editor/surfacecontrols/editorfaderstyles.h"
#include "editor/surfacecontrols/reversecorner.h"
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/widgets/faderlawscale.h"
#include "ui/widgets/faderwidget.h"

#include <QImage>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace tst_editorfaderstyles {

struct sImagesRun
{
    ~sImagesRun() { cSimSurfaceImages::DestroyInstance(); }
};

// Whether any of the rows around y has a painted pixel at x.
bool PaintedNear(const QImage& image, int x, double y)
{
    const int row = int(std::floor(y));
    for (int r = row - 1; r <= row + 1; ++r)
        if (r >= 0 && r < image.height() && image.pixelColor(x, r).alpha() > 0)
            return true;
    return false;
}

// The colour of the first painted pixel of those rows at x (invalid when none).
QColor PaintedColourNear(const QImage& image, int x, double y)
{
    const int row = int(std::floor(y));
    for (int r = row - 1; r <= row + 1; ++r)
        if (r >= 0 && r < image.height() && image.pixelColor(x, r).alpha() > 0)
            return image.pixelColor(x, r);
    return QColor();
}

class tst_EditorFaderStyles : public QObject
{
    Q_OBJECT

private slots:
    // A 40-pixel knob on a 200-pixel fader: the travel runs from 19.5 over 160 pixels.
    void markHeightsFollowTheFaderLaw()
    {
        QCOMPARE(cFaderLawScale::PositionOfGain(0), 196);
        QCOMPARE(cFaderLawScale::PositionOfGain(0x0A00), 255);
        QCOMPARE(cFaderLawScale::PositionOfGain(-0x0A00), 124);
        QCOMPARE(cFaderLawScale::PositionOfGain(-0x1400), 93);
        QCOMPARE(cFaderLawScale::PositionOfGain(-0x2800), 31);
        QVERIFY(std::abs(cEditorFaderStyles::MarkHeight(196, 200, 40) - 56.5) < 0.05);
        QCOMPARE(cEditorFaderStyles::MarkHeight(255, 200, 40), 19.5);
        QCOMPARE(cEditorFaderStyles::OffMarkHeight(200, 40), 179.5);
        QCOMPARE(cFaderLawScale::kMarks[2].mTickStart, 7);  // 0 dB
        QCOMPARE(cFaderLawScale::kMarks[4].mTickStart, 11); // -10 dB
    }

    void picturesOfTheSurfaceStyle()
    {
        sImagesRun images;
        cFaderWidget fader;
        fader.resize(40, 300);
        cEditorFaderStyles::ApplyTo(&fader, EDITOR_FADER_STYLE_SURFACE);
        QCoreApplication::processEvents();
        auto* style = dynamic_cast<cEditorFaderStyles*>(fader.GetImageData());
        QVERIFY(style);
        const int knobHeight = style->GetKnob().height();
        QVERIFY(knobHeight > 0);
        QCOMPARE(int(fader.GetCapSize()), knobHeight);

        const QImage scale = style->mScale.toImage();
        QCOMPARE(scale.size(), QSize(40, 300));
        const double zero = cEditorFaderStyles::MarkHeight(196, 300, knobHeight);
        const double minusTen = cEditorFaderStyles::MarkHeight(124, 300, knobHeight);
        QVERIFY(PaintedNear(scale, 8, zero));
        QVERIFY(PaintedNear(scale, 27, zero));
        QVERIFY(!PaintedNear(scale, 20, zero));
        QVERIFY(PaintedNear(scale, 12, minusTen));
        QVERIFY(PaintedNear(scale, 12, cEditorFaderStyles::OffMarkHeight(300, knobHeight)));
        QCOMPARE(PaintedColourNear(scale, 30, zero), QColor(145, 145, 145));

        QCOMPARE(style->mFaderCap.size(), QSize(40, knobHeight));
        const QImage track = style->mBackground.toImage();
        const int slotX = int((40 - 6) * 0.5 + 0.5);
        QCOMPARE(track.pixelColor(slotX + 2, 150), QColor(0, 0, 0, 255));
        QCOMPARE(track.pixelColor(slotX - 2, 150).alpha(), 0);
        QCOMPARE(track.pixelColor(slotX + 10, 150).alpha(), 0);
    }

    // Faders of one size share one scale picture; another height or another cap draws its own,
    // with the marks at its own heights.
    void scalesSharedBySizeAndCap()
    {
        sImagesRun images;
        cFaderWidget first;
        cFaderWidget second;
        cFaderWidget shorter;
        first.resize(40, 300);
        second.resize(40, 300);
        shorter.resize(40, 250);
        for (cFaderWidget* fader : { &first, &second, &shorter })
            cEditorFaderStyles::ApplyTo(fader, EDITOR_FADER_STYLE_SURFACE);
        QCoreApplication::processEvents();
        const QPixmap& scale = first.GetImageData()->mScale;
        QVERIFY(!scale.isNull());
        QCOMPARE(second.GetImageData()->mScale.cacheKey(), scale.cacheKey());
        const QPixmap& shorterScale = shorter.GetImageData()->mScale;
        QVERIFY(shorterScale.cacheKey() != scale.cacheKey());
        QCOMPARE(shorterScale.size(), QSize(40, 250));
        const int knobHeight = static_cast<cEditorFaderStyles*>(first.GetImageData())->GetKnob().height();
        QVERIFY(PaintedNear(shorterScale.toImage(), 27, cEditorFaderStyles::MarkHeight(196, 250, knobHeight)));
        QVERIFY(!PaintedNear(scale.toImage(), 27, cEditorFaderStyles::MarkHeight(196, 250, knobHeight)));

        // The plain fader's scale: the same size with another cap is another picture.
        cFaderWidget plain;
        cFaderWidget otherCap;
        for (cFaderWidget* fader : { &plain, &otherCap }) {
            fader->resize(40, 300);
            fader->SetImageData(new cFaderLawScaleData);
        }
        plain.SetTravelGeometry(20, 0, 0, 0);
        otherCap.SetTravelGeometry(40, 0, 0, 0);
        plain.GetImageData()->CreateScale();
        otherCap.GetImageData()->CreateScale();
        const QImage plainScale = plain.GetImageData()->mScale.toImage();
        const QImage otherCapScale = otherCap.GetImageData()->mScale.toImage();
        QVERIFY(plainScale != otherCapScale);
        QVERIFY(PaintedNear(plainScale, 27, cFaderLawScaleData::MarkHeight(&plain, 196)));
        QVERIFY(PaintedNear(otherCapScale, 27, cFaderLawScaleData::MarkHeight(&otherCap, 196)));
    }

    // Faders of one size share their slot and knob pictures; another height has its own slot,
    // another width its own slot and knob; each is the picture drawn afresh for its size.
    void slotAndKnobSharedBySize()
    {
        sImagesRun images;
        const QList<QSize> sizes { { 40, 300 }, { 40, 300 }, { 40, 250 }, { 36, 300 } };
        const auto pictures = [](QSize size) {
            cFaderWidget fader;
            fader.resize(size);
            cEditorFaderStyles::ApplyTo(&fader, EDITOR_FADER_STYLE_SURFACE);
            QCoreApplication::processEvents();
            const cFaderImageData* data = fader.GetImageData();
            return std::pair<QPixmap, QPixmap> { data->mBackground, data->mFaderCap };
        };
        QPixmapCache::clear();
        QList<std::pair<QPixmap, QPixmap>> made;
        for (QSize size : sizes)
            made << pictures(size);
        QVERIFY(!made[0].first.isNull() && !made[0].second.isNull());
        QCOMPARE(made[1].first.cacheKey(), made[0].first.cacheKey());
        QCOMPARE(made[1].second.cacheKey(), made[0].second.cacheKey());
        QVERIFY(made[2].first.cacheKey() != made[0].first.cacheKey());
        QCOMPARE(made[2].first.size(), QSize(40, 250));
        QCOMPARE(made[2].second.cacheKey(), made[0].second.cacheKey()); // the knob of one width
        QVERIFY(made[3].first.cacheKey() != made[0].first.cacheKey());
        QVERIFY(made[3].second.cacheKey() != made[0].second.cacheKey());
        QCOMPARE(made[3].second.width(), 36);
        for (int i = 0; i < sizes.size(); ++i) {
            QPixmapCache::clear();
            const std::pair<QPixmap, QPixmap> fresh = pictures(sizes[i]);
            QCOMPARE(fresh.first.toImage(), made[i].first.toImage());
            QCOMPARE(fresh.second.toImage(), made[i].second.toImage());
        }
    }

    // An unknown style is reported and changes nothing; the same style again builds nothing; a
    // fader without area gets no pictures.
    void unknownRepeatedAndEmpty()
    {
        sImagesRun images;
        cFaderWidget fader;
        fader.resize(40, 200);
        cEditorFaderStyles::ApplyTo(&fader, EDITOR_FADER_STYLE_SURFACE);
        QCoreApplication::processEvents();
        cFaderImageData* data = fader.GetImageData();
        const UBYTE capSize = fader.GetCapSize();
        QSignalSpy rebuilds(&fader, &cFaderWidget::RequestPixmapUpdate);
        cEditorFaderStyles::ApplyTo(&fader, EDITOR_FADER_STYLE_SURFACE);
        QCOMPARE(rebuilds.size(), 0);
        QCOMPARE(fader.GetImageData(), data);

        vxtest::cReportCapture reports;
        cEditorFaderStyles::ApplyTo(&fader, eEditorFaderStyle(1));
        QVERIFY(reports.HasError(QStringLiteral("Unknown editor fader style")));
        QCOMPARE(rebuilds.size(), 0);
        QCOMPARE(fader.GetCapSize(), capSize);
        QVERIFY(!static_cast<cEditorFaderStyles*>(data)->GetKnob().isNull());

        cFaderWidget empty;
        empty.resize(0, 200);
        cEditorFaderStyles::ApplyTo(&empty, EDITOR_FADER_STYLE_SURFACE);
        QCoreApplication::processEvents();
        QVERIFY(empty.GetImageData()->mScale.isNull());
        QVERIFY(empty.GetImageData()->mFaderCap.isNull());
        QVERIFY(empty.GetImageData()->mBackground.isNull());
    }

    // The corner fills below its arc in (47, 27, 54) and leaves the rest clear.
    void reverseCornerFillsBelowTheArc()
    {
        cReverseCorner corner;
        corner.resize(21, 20);
        QImage image(corner.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        corner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(1, 18), QColor(47, 27, 54));
        QCOMPARE(image.pixelColor(2, 17), QColor(47, 27, 54));
        QCOMPARE(image.pixelColor(1, 2).alpha(), 0);
        QCOMPARE(image.pixelColor(19, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(12, 6).alpha(), 0);
    }
};

VX_TEST_CLASS(tst_EditorFaderStyles)

} // namespace tst_editorfaderstyles

#include "tst_editorfaderstyles.moc"
