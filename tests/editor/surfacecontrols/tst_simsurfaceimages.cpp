// The simulated surface's image holder: each set built once and shared, the red and
// gain-reduction pairs separate sets of the same pictures, the rotary record's numbers, a fresh
// holder after DestroyInstance, and the same pictures whether its files were read ahead or not.
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "support/busythreadpool.h"
#include "support/testregistry.h"
#include "ui/images/sharedpixmaps.h"

#include <QTest>
#include <QThreadPool>
#include <optional>

namespace tst_simsurfaceimages {

// Checks the one shared image holder that Instance() hands out and DestroyInstance() removes. Each
// slot fetches the holder itself, and cleanup() removes it afterwards, so no slot depends on
// pictures an earlier one built. Sharing is checked by comparing addresses, content by comparing
// images. The data-driven slot needs that fresh start most: it checks that making the sets uses up
// the files read ahead, which sets left over from an earlier run would not show.
class tst_SimSurfaceImages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each slot and each data row, even when a failed check returned
    // early. Pointers obtained from the holder must not be kept beyond a slot.
    void cleanup() { cSimSurfaceImages::DestroyInstance(); }

    void setsAreBuiltOnceAndShared()
    {
        cSimSurfaceImages* images = cSimSurfaceImages::Instance();
        QCOMPARE(cSimSurfaceImages::Instance(), images);
        QCOMPARE(images->GetRotaryImages(), images->GetRotaryImages());
        QCOMPARE(images->GetRedLEDImages(), images->GetRedLEDImages());
        QCOMPARE(images->GetYellowLEDImages(), images->GetYellowLEDImages());
        QCOMPARE(images->GetGainReductionLEDImages(), images->GetGainReductionLEDImages());

        const cSimSurfaceImages::tImagePair* red = images->GetRedLEDImages();
        const cSimSurfaceImages::tImagePair* reduction = images->GetGainReductionLEDImages();
        // The two pairs must be different objects, yet equal in content; the checks below compare
        // pixels, not addresses.
        QVERIFY(red != reduction);
        QVERIFY(!red->first.isNull() && !red->second.isNull());
        QCOMPARE(reduction->first, red->first);
        QCOMPARE(reduction->second, red->second);
        // Without this, one picture loaded for both states would pass the equalities above.
        QVERIFY(red->first != red->second);
        QVERIFY(images->GetYellowLEDImages()->second != red->second);
        QVERIFY(!images->GetFaderKnobImage().isNull());
    }

    void rotaryRecord()
    {
        const sRotaryImages* rotary = cSimSurfaceImages::Instance()->GetRotaryImages();
        QCOMPARE(int(rotary->mStepCount), 135);
        QCOMPARE(int(rotary->mRestRotation), 225);
        QCOMPARE(int(rotary->mPointerLeft), 0);
        QCOMPARE(int(rotary->mPointerTop), 0);
        QCOMPARE(int(rotary->mStepSize), 2);
        QVERIFY(!rotary->mNormalBackground.isNull());
        // Connected and normal look alike; only the disabled background must differ.
        QCOMPARE(rotary->mConnectedBackground, rotary->mNormalBackground);
        QVERIFY(!rotary->mDisabledBackground.isNull());
        QVERIFY(rotary->mDisabledBackground != rotary->mNormalBackground);
        QVERIFY(!rotary->mPointer.isNull());
    }

    void destroyWithoutHolderThenFreshHolder()
    {
        // This slot has not asked for a holder yet, so the call must cope with there being none.
        cSimSurfaceImages::DestroyInstance();
        QVERIFY(!cSimSurfaceImages::Instance()->GetRedLEDImages()->first.isNull());
        cSimSurfaceImages::DestroyInstance();
        QVERIFY(!cSimSurfaceImages::Instance()->GetRotaryImages()->mPointer.isNull());
    }

    // The holder's pictures are those of its files read directly, whether the files were read
    // ahead and done, read ahead but not done when the sets are made (every worker busy), or not
    // read ahead; the sets take every read ahead of their files (none is left waiting).
    void picturesReadAheadOrNot_data()
    {
        QTest::addColumn<bool>("readAhead");
        QTest::addColumn<bool>("done");
        QTest::newRow("read ahead and done") << true << true;
        QTest::newRow("read ahead, not done") << true << false;
        QTest::newRow("not read ahead") << false << false;
    }
    void picturesReadAheadOrNot()
    {
        QFETCH(bool, readAhead);
        QFETCH(bool, done);
        QStringList files = cSimSurfaceImages::PictureFiles();
        // Three rotary files, four LED files and the knob make eight; the gain-reduction pair adds
        // none because it reuses the red files.
        QCOMPARE(files.size(), 8);
        // removeDuplicates() returns how many entries it removed, so 0 means that all paths
        // differ.
        QCOMPARE(files.removeDuplicates(), qsizetype(0));

        std::optional<vxtest::cBusyThreadPool> busy;
        if (readAhead && !done) {
            // The workers must be occupied before the reads are queued, or a free one could finish
            // them early.
            busy.emplace();
            QVERIFY(busy->IsHeld());
        }
        if (readAhead)
            sharedpixmaps::ReadAhead(files);
        if (done)
            QThreadPool::globalInstance()->waitForDone();
        // A read still queued counts as read ahead too, so this holds in the busy row as well.
        for (const QString& file : files)
            QCOMPARE(sharedpixmaps::IsReadAhead(file), readAhead);

        // In the busy row the workers are still held here, so a getter that waited for one of them
        // would never return.
        cSimSurfaceImages* images = cSimSurfaceImages::Instance();
        const sRotaryImages* rotary = images->GetRotaryImages();
        const cSimSurfaceImages::tImagePair* red = images->GetRedLEDImages();
        const cSimSurfaceImages::tImagePair* yellow = images->GetYellowLEDImages();
        const cSimSurfaceImages::tImagePair* reduction = images->GetGainReductionLEDImages();
        const QImage knob = images->GetFaderKnob().toImage();
        // Release the workers first, otherwise waitForDone() would block forever. Waiting then
        // lets leftover tasks end before the check that no file is still registered.
        busy.reset();
        QThreadPool::globalInstance()->waitForDone();
        for (const QString& file : files)
            QVERIFY2(!sharedpixmaps::IsReadAhead(file), qPrintable(file));

        const auto direct = [](const char* path) { return QImage(QLatin1String(path)); };
        // Two null images compare equal, so a missing file would otherwise pass the comparisons.
        QVERIFY(!rotary->mNormalBackground.isNull());
        QCOMPARE(rotary->mNormalBackground, direct(cSimSurfaceImages::kRotaryPath));
        QCOMPARE(rotary->mConnectedBackground, direct(cSimSurfaceImages::kRotaryPath));
        QCOMPARE(rotary->mDisabledBackground, direct(cSimSurfaceImages::kRotaryDisabledPath));
        QCOMPARE(rotary->mPointer, direct(cSimSurfaceImages::kRotaryPointerPath));
        QCOMPARE(red->first, direct(cSimSurfaceImages::kRedLEDOffPath));
        QCOMPARE(red->second, direct(cSimSurfaceImages::kRedLEDOnPath));
        QCOMPARE(reduction->first, direct(cSimSurfaceImages::kRedLEDOffPath));
        QCOMPARE(reduction->second, direct(cSimSurfaceImages::kRedLEDOnPath));
        QCOMPARE(yellow->first, direct(cSimSurfaceImages::kYellowLEDOffPath));
        QCOMPARE(yellow->second, direct(cSimSurfaceImages::kYellowLEDOnPath));
        QVERIFY(!knob.isNull());
        // The expected knob also goes through QPixmap, since that conversion can change the pixel
        // format and make a directly loaded QImage differ.
        QCOMPARE(knob, QPixmap(QLatin1String(cSimSurfaceImages::kFaderKnobPath)).toImage());
    }
};

VX_TEST_CLASS(tst_SimSurfaceImages)
} // namespace tst_simsurfaceimages
#include "tst_simsurfaceimages.moc"
