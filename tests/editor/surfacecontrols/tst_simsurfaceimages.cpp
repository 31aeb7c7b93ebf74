// The simulated surface's image holder: each set built once and shared, the red and
// gain-reduction pairs separate sets of the same pictures, the rotary record's numbers, and a
// fresh holder after DestroyInstance.
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_simsurfaceimages {

class tst_SimSurfaceImages : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(red != reduction);
        QVERIFY(!red->first.isNull() && !red->second.isNull());
        QCOMPARE(reduction->first, red->first);
        QCOMPARE(reduction->second, red->second);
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
        QCOMPARE(rotary->mConnectedBackground, rotary->mNormalBackground);
        QVERIFY(!rotary->mDisabledBackground.isNull());
        QVERIFY(rotary->mDisabledBackground != rotary->mNormalBackground);
        QVERIFY(!rotary->mPointer.isNull());
    }

    void destroyWithoutHolderThenFreshHolder()
    {
        cSimSurfaceImages::DestroyInstance();
        QVERIFY(!cSimSurfaceImages::Instance()->GetRedLEDImages()->first.isNull());
        cSimSurfaceImages::DestroyInstance();
        QVERIFY(!cSimSurfaceImages::Instance()->GetRotaryImages()->mPointer.isNull());
    }
};

VX_TEST_CLASS(tst_SimSurfaceImages)
} // namespace tst_simsurfaceimages
#include "tst_simsurfaceimages.moc"
