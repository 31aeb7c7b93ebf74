// The automatic mic mixer artwork: every picture at the size the pages are laid out for, read once
// and shared; the switch sets built once with their pressed and disabled pictures; a missing file
// leaving only its own picture null and tried again.
#include "resources/artworkresources.h"
#include "support/testregistry.h"
#include "ui/images/ammimages.h"
#include "ui/images/switchimages.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace tst_ammimages {

// QImage equality also takes the pixel format into account, and a picture that went through a
// pixmap may come back in another one. Bringing both sides to ARGB32 makes a comparison depend on
// the pixels alone.
QImage Plain(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Reads the resource directly, past the classes under test, so it gives the independent expected
// picture. The resources must be initialised first; an unknown name gives a null image.
QImage File(const char* name)
{
    return Plain(QImage(QStringLiteral(":/AMM/") + QLatin1String(name)));
}

// Takes the pixmap back to an image in the format File() uses, so the two can be compared
// directly.
QImage Picture(cSwitchImages* set, UBYTE state, cSwitchImages::eDisplayState display)
{
    return Plain(set->GetPicture(state, display).toImage());
}

// A folder holding copies of the named resources.
struct sArtworkCopy
{
    // mDir is initialised before this body runs, so the folder exists by the first copy.
    explicit sArtworkCopy(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Copy(name);
    }
    // QFile::copy() doesn't overwrite, so copying a name already in the folder gives false.
    bool Copy(const char* name)
    {
        return QFile::copy(QStringLiteral(":/AMM/") + QLatin1String(name), Path(name));
    }
    QString Path(const char* name) const { return mDir.path() + QLatin1Char('/') + QLatin1String(name); }
    // Ends in a slash, as the ":/AMM/" prefix of the resources does, so a file name can follow it
    // directly.
    QString Root() const { return mDir.path() + QLatin1Char('/'); }
    // Removes the folder and the copies in it when the struct goes out of scope.
    QTemporaryDir mDir;
};

using tGetter = std::function<QImage(cAMMImages&)>;

class tst_AMMImages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test and its data; the tests read and copy ":/AMM/" resources,
    // which must be registered by then.
    void initTestCase() { InitArtworkResources(); }

    // Each row wraps a member function pointer in a tGetter, so the row names the picture while
    // the object it is called on is made later, in the test itself.
    void picturesHaveTheirLayoutSizes_data()
    {
        QTest::addColumn<tGetter>("getter");
        QTest::addColumn<QSize>("size");
        QTest::newRow("top") << tGetter(&cAMMImages::GetTop) << QSize(779, 62);
        QTest::newRow("mid") << tGetter(&cAMMImages::GetMid) << QSize(779, 99);
        QTest::newRow("NOM logo") << tGetter(&cAMMImages::GetNOMLogo) << QSize(94, 23);
        QTest::newRow("gain-sharing logo") << tGetter(&cAMMImages::GetDClassicLogo) << QSize(106, 31);
        QTest::newRow("highlight") << tGetter(&cAMMImages::GetHighlightBox) << QSize(129, 90);
        QTest::newRow("groove") << tGetter(&cAMMImages::GetGroove) << QSize(6, 306);
        QTest::newRow("name box") << tGetter(&cAMMImages::GetChannelNameBox) << QSize(80, 22);
        QTest::newRow("speaker") << tGetter(&cAMMImages::GetSpeakerOff) << QSize(24, 24);
        QTest::newRow("meter empty") << tGetter(&cAMMImages::GetMeterMainEmpty) << QSize(29, 165);
        QTest::newRow("meter full") << tGetter(&cAMMImages::GetMeterMainFull) << QSize(29, 165);
        QTest::newRow("meter bypassed") << tGetter(&cAMMImages::GetMeterMainBypassed) << QSize(29, 165);
        QTest::newRow("fader") << tGetter(&cAMMImages::GetFader) << QSize(38, 161);
        QTest::newRow("fader selected") << tGetter(&cAMMImages::GetFaderSelected) << QSize(38, 161);
        QTest::newRow("knob") << tGetter(&cAMMImages::GetFaderKnob) << QSize(15, 29);
        QTest::newRow("top meter empty") << tGetter(&cAMMImages::GetMeterTopEmpty) << QSize(11, 62);
        QTest::newRow("top meter full") << tGetter(&cAMMImages::GetMeterTopFull) << QSize(11, 62);
    }
    void picturesHaveTheirLayoutSizes()
    {
        QFETCH(tGetter, getter);
        QFETCH(QSize, size);
        cAMMImages images;
        // Copies of one QImage keep its cacheKey(), while a second decode of the same file gets a
        // new one. Equal keys therefore prove sharing, which equal pixels would not.
        const QImage first = getter(images);
        QCOMPARE(first.size(), size);
        // The second request shares the first one's pixels.
        QCOMPARE(getter(images).cacheKey(), first.cacheKey());
    }

    void aPictureIsReadOnce()
    {
        sArtworkCopy copy { "Top.png" };
        cAMMImages images(copy.Root());
        const QImage first = images.GetTop();
        QVERIFY(!first.isNull());
        // With the file gone, the next request can be answered only from what the first one read.
        QVERIFY(QFile::remove(copy.Path("Top.png")));
        const QImage second = images.GetTop();
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QCOMPARE(second, first);
    }

    void aMissingPictureIsNullAndTriedAgain()
    {
        // "Top.png" and "Chair_on.png" are left out on purpose; both are added later to see who
        // looks again.
        sArtworkCopy copy { "Mid.png", "Chair_off.png", "Chair_DIS.png" };
        cAMMImages images(copy.Root());
        QVERIFY(images.GetTop().isNull());
        // Asked twice, so that a failed read is also seen to leave the next request working.
        QVERIFY(images.GetTop().isNull());
        QCOMPARE(images.GetMid().size(), QSize(779, 99));
        QVERIFY(copy.Copy("Top.png"));
        // The same object now finds the file: a null result was not remembered as the answer.
        QCOMPARE(images.GetTop().size(), QSize(779, 62));

        // "Chair_on.png" is missing: only its pictures are null.
        cSwitchImages* chair = images.GetChairSwitchImages();
        QVERIFY(chair->GetPixmap(1).isNull());
        QVERIFY(!chair->GetPixmap(0).isNull());
        // The disabled picture of state 1 comes from "Chair_DIS.png", so it is there although the
        // "on" picture of that state is not.
        QVERIFY(!chair->GetDisabledPixmap(1).isNull());
        QVERIFY(copy.Copy("Chair_on.png"));
        QCOMPARE(images.GetChairSwitchImages(), chair);
        // Unlike the single pictures, a switch set doesn't look again: it was built at the first
        // request, the same set comes back, and its missing picture stays null after the file has
        // arrived.
        QVERIFY(chair->GetPixmap(1).isNull());
    }

    void setsAreBuiltOnceWithTheirPressedAndDisabledPictures()
    {
        cAMMImages images;
        using S = cSwitchImages;
        // Pointers to the getters let one loop check all six sets; a new set needs a row here to
        // be covered.
        const struct
        {
            cSwitchImages* (cAMMImages::*mGetter)();
            QSize mSize;
        } sets[] = {
            { &cAMMImages::GetBestMicSwitchImages, QSize(89, 24) },
            { &cAMMImages::GetSoloSwitchImages, QSize(100, 30) },
            { &cAMMImages::GetChairSwitchImages, QSize(100, 30) },
            { &cAMMImages::GetInOutSwitchImages, QSize(100, 30) },
            { &cAMMImages::GetOnOffSwitchImages, QSize(42, 28) },
            { &cAMMImages::GetSetupSwitchImages, QSize(100, 30) },
        };
        for (const auto& entry : sets) {
            cSwitchImages* set = (images.*entry.mGetter)();
            // Compares addresses: the second request must give the very same set, not an equal
            // one.
            QCOMPARE((images.*entry.mGetter)(), set);
            QCOMPARE(set->GetSize(), entry.mSize);
            QCOMPARE(int(set->GetNumberOfStates()), 2);
        }

        // Solo and Chair: their "_DIS" file in both states; pressed looks like at rest.
        for (auto [set, name] : { std::pair { images.GetSoloSwitchImages(), "Solo" },
                                  std::pair { images.GetChairSwitchImages(), "Chair" } }) {
            // The joined QByteArray is a temporary that lives until the end of the full
            // expression, so constData() stays valid while File() runs.
            const QImage disabled = File((QByteArray(name) + "_DIS.png").constData());
            QCOMPARE(Picture(set, 0, S::DISPLAY_DISABLED), disabled);
            QCOMPARE(Picture(set, 1, S::DISPLAY_DISABLED), disabled);
            QCOMPARE(Picture(set, 1, S::DISPLAY_DOWN), File((QByteArray(name) + "_on.png").constData()));
        }
        // In/Out and Setup: the "_pressed" file while pressed, a generated disabled picture.
        for (auto [set, name] : { std::pair { images.GetInOutSwitchImages(), "InOut" },
                                  std::pair { images.GetSetupSwitchImages(), "Setup" } }) {
            QCOMPARE(Picture(set, 0, S::DISPLAY_DOWN), File((QByteArray(name) + "_off_pressed.png").constData()));
            QCOMPARE(Picture(set, 1, S::DISPLAY_DOWN), File((QByteArray(name) + "_on_pressed.png").constData()));
            QCOMPARE(Picture(set, 1, S::DISPLAY_UP), File((QByteArray(name) + "_on_latched.png").constData()));
            QVERIFY(set->AreDisabledPixmapsGenerated());
            // The look of a generated picture is not fixed here, only that it differs from the one
            // at rest.
            QVERIFY(Picture(set, 1, S::DISPLAY_DISABLED) != Picture(set, 1, S::DISPLAY_UP));
        }
        // On/Off mixes the two ways: pressed looks like at rest, as with Solo, but the disabled
        // picture is generated, as with In/Out.
        cSwitchImages* onOff = images.GetOnOffSwitchImages();
        QVERIFY(onOff->AreDisabledPixmapsGenerated());
        QCOMPARE(Picture(onOff, 1, S::DISPLAY_DOWN), File("On.png"));
        QVERIFY(Picture(onOff, 1, S::DISPLAY_DISABLED) != File("On.png"));
        // Best Mic: the same picture at rest, pressed and disabled.
        cSwitchImages* bestMic = images.GetBestMicSwitchImages();
        QVERIFY(!bestMic->AreDisabledPixmapsGenerated());
        // State 0 is off and state 1 is on; all three display states must match that one file.
        for (UBYTE state = 0; state < 2; ++state) {
            const QImage up = File(state == 0 ? "BM-Off.png" : "BM-On.png");
            QCOMPARE(Picture(bestMic, state, S::DISPLAY_UP), up);
            QCOMPARE(Picture(bestMic, state, S::DISPLAY_DOWN), up);
            QCOMPARE(Picture(bestMic, state, S::DISPLAY_DISABLED), up);
        }
    }
};

VX_TEST_CLASS(tst_AMMImages)
} // namespace tst_ammimages
#include "tst_ammimages.moc"
