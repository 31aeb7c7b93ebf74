#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fx/fximages.h"
#include "ui/fx/fxtapnotewidgetimages.h"
#include "ui/images/switchimages.h"

#include <QTest>

namespace tst_fximages {

class TestFXImages : public QObject
{
    Q_OBJECT
private slots:
    void picturesAreReadOnce()
    {
        cFXImages images;
        const QImage first = images.GetDeEsserBackground();
        QCOMPARE(first.size(), QSize(790, 272));
        QCOMPARE(images.GetReadCount(), 1);
        const QImage second = images.GetDeEsserBackground();
        QCOMPARE(images.GetReadCount(), 1);
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QCOMPARE(images.GetDimensionRear02().size(), QSize(790, 272));
        // Every stem's pictures are in the resources.
        for (int stem = 0; stem < int(eFXStem::Count); ++stem)
            for (int picture = 0; picture < int(eFXPicture::Count); ++picture)
                if (!cFXImages::GetStemPicturePath(eFXStem(stem), eFXPicture(picture)).isEmpty())
                    QVERIFY2(!images.GetStemPicture(eFXStem(stem), eFXPicture(picture)).isNull(),
                             qPrintable(cFXImages::GetStemPicturePath(eFXStem(stem), eFXPicture(picture))));
        // A stem without the picture gives null with a report.
        vxtest::cReportCapture reports;
        QVERIFY(images.GetStereoDelayRear().isNull());
        QVERIFY(reports.HasError("has no picture"));
    }

    void logosByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stem");
        QTest::addColumn<bool>("reported");
        QTest::newRow("0 empty rack") << 0 << int(eFXStem::Null) << false;
        QTest::newRow("6 tremolo") << 6 << int(eFXStem::Null) << true;
        QTest::newRow("28 overdrive") << 28 << int(eFXStem::Null) << true;
        QTest::newRow("34") << 34 << int(eFXStem::Null) << true;
        QTest::newRow("-1") << -1 << int(eFXStem::Null) << true;
        QTest::newRow("2 digital delay") << 2 << int(eFXStem::DigitalDelay) << false;
        QTest::newRow("7 two-tap delay") << 7 << int(eFXStem::DigitalDelay) << false;
        QTest::newRow("22 stereo delay") << 22 << int(eFXStem::DigitalDelay) << false;
        QTest::newRow("33 dimension") << 33 << int(eFXStem::Dimension) << false;
    }
    void logosByType()
    {
        QFETCH(int, type);
        QFETCH(int, stem);
        QFETCH(bool, reported);
        cFXImages images;
        vxtest::cReportCapture reports;
        const QImage on = images.GetFXUnitButtonLogoOn(type);
        const QImage off = images.GetFXUnitButtonLogoOff(type);
        QCOMPARE(on.cacheKey(), images.GetStemPicture(eFXStem(stem), eFXPicture::LogoOn).cacheKey());
        QCOMPARE(off.cacheKey(), images.GetStemPicture(eFXStem(stem), eFXPicture::LogoOff).cacheKey());
        QVERIFY(!on.isNull() && !off.isNull());
        QCOMPARE(reports.CountErrors(QStringLiteral("Unandled EFXUnitType: %1").arg(type)), reported ? 2 : 0);
        if (stem == int(eFXStem::DigitalDelay))
            QVERIFY(cFXImages::GetStemPicturePath(eFXStem(stem), eFXPicture::LogoOn).endsWith("/DD_SubTs_Button_ON.png"));
    }

    void gatedVerbSelectorLightsTheStatesLED()
    {
        cFXImages images;
        cSwitchImages* set = images.GetGatedVerbSelectorSwitch();
        QCOMPARE(images.GetGatedVerbSelectorSwitch(), set);
        const int reads = images.GetReadCount();
        QCOMPARE(int(set->GetNumberOfStates()), 3);
        QCOMPARE(set->GetSize(), QSize(43, 58));
        const QImage ledOn(":/FXImages/GatedVerb/GV_LED_ON.png");
        const QImage ledOff(":/FXImages/GatedVerb/GV_LED_OFF.png");
        QVERIFY(ledOn != ledOff);
        const QImage down = set->GetPicture(1, cSwitchImages::DISPLAY_DOWN).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint centre(ledOn.width() / 2, ledOn.height() / 2);
        // Middle LED lit, top and bottom unlit; the down picture is the down switch.
        QCOMPARE(down.pixel(QPoint(25, 22) + centre), ledOn.convertToFormat(QImage::Format_ARGB32).pixel(centre));
        QCOMPARE(down.pixel(QPoint(25, 5) + centre), ledOff.convertToFormat(QImage::Format_ARGB32).pixel(centre));
        QCOMPARE(down.pixel(QPoint(25, 39) + centre), ledOff.convertToFormat(QImage::Format_ARGB32).pixel(centre));
        QVERIFY(set->AreDisabledPixmapsGenerated());
        QCOMPARE(images.GetReadCount(), reads);
    }

    void echoVUFramesAndTapNotes()
    {
        cFXImages images;
        sVUMeterImages* vu = images.GetEchoVUMeterImages();
        QCOMPARE(images.GetEchoVUMeterImages(), vu);
        QCOMPARE(vu->mFrameNames.size(), 63);
        QCOMPARE(vu->mFrameNames.first(), QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_1.png"));
        QCOMPARE(vu->mFrameNames[vu->GetFrameIndex(1664)], QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png"));
        QCOMPARE(vu->GetFrameIndex(32000), 62);
        QCOMPARE(vu->GetFrameIndex(-32768), 0);
        QCOMPARE(vu->GetFrameIndex(0), 47);
        QVERIFY(!QImage(vu->mFrameNames[62]).isNull());

        cFXTapNoteWidgetImages* notes = images.GetBeatDelayNoteControlImages();
        QCOMPARE(images.GetBeatDelayNoteControlImages(), notes);
        QVERIFY(images.GetBucketBrigadeNoteControlImages() != notes);
        QCOMPARE(int(notes->GetNumberOfStates()), 15);
        QVERIFY(notes->IsReverseDrag());
        QVERIFY(!notes->GetBasePixmap().isNull());
        for (UWORD state = 0; state < 15; ++state) {
            QVERIFY(!QImage(notes->GetStatePath(state)).isNull());
            QVERIFY(!QImage(notes->GetAlternativeStatePath(state)).isNull());
            QCOMPARE(notes->GetStatePath(state) != notes->GetAlternativeStatePath(state), state >= 7 && state <= 13);
        }
    }

    void missingPictureIsRetried()
    {
        cFXImages images;
        // A resource that cannot be read stays null and is read again on the next request.
        QVERIFY(images.GetPicture(QStringLiteral(":/FXImages/NoSuchPicture.png")).isNull());
        QVERIFY(images.GetPicture(QStringLiteral(":/FXImages/NoSuchPicture.png")).isNull());
        QCOMPARE(images.GetReadCount(), 2);
        QVERIFY(!images.GetPicture(QStringLiteral(":/FXImages/DeEsser/DeEsser_Rear.png")).isNull());
        QVERIFY(!images.GetPicture(QStringLiteral(":/FXImages/DeEsser/DeEsser_Rear.png")).isNull());
        QCOMPARE(images.GetReadCount(), 3);
        QVERIFY(images.GetStemPicture(eFXStem::Count, eFXPicture::Background).isNull());
    }
};

VX_TEST_CLASS(TestFXImages)
} // namespace tst_fximages
#include "tst_fximages.moc"
