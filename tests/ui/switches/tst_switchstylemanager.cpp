// The switch style manager: one set per size for the drawn styles and one for all sizes for the
// picture-file styles, composed styles built from their sources, the unhandled styles, every
// picture of every style present; pixel probes of the invisible, disabled and down pictures; the
// key faces shared in the graphics factory.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/imagemanager.h"
#include "ui/images/switchimages.h"

#include "resources/artworkresources.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <QTest>
#include <memory>

namespace tst_switchstylemanager {

using vxtest::cReportCapture;

// Draws one state's up picture of a set over its whole rectangle.
struct sStatePainter : QWidget
{
    // The set is only borrowed: the painter keeps the bare pointer and does not delete it, so the
    // set has to outlive the painter. In the tests it belongs to a manager or a local set declared
    // earlier, which is destroyed later.
    sStatePainter(const cSwitchImages* images, UBYTE state)
        : mImages(images)
        , mState(state)
    {
        // Sized to the set, so that grab() captures exactly the rectangle the picture is drawn in.
        resize(images->GetSize());
    }
    // Goes through Paint and not through a getter, because the lazy sets must also read their
    // files when a state is first drawn. grab() runs this without the widget ever being shown.
    void paintEvent(QPaintEvent*) override { mImages->Paint(this, mState, cSwitchImages::DISPLAY_UP, 0, 0, 0, 0); }
    const cSwitchImages* mImages;
    UBYTE mState;
};

// Each test that counts sets or looks at what has been read makes its own manager, so its figures
// start from nothing. The graphics factory is one instance shared by the whole class and goes
// after the last test.
class tst_SwitchStyleManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test; the picture files below are opened through
    // ":/" resource paths.
    void initTestCase() { InitArtworkResources(); }
    void cleanupTestCase() { cGraphicsFactory::DestroyInstance(); }

    void cachesBySizeAndStyle()
    {
        cSwitchStyleManager manager;
        // The address of the set is the evidence here: a second request with the same size and
        // style has to return the same object, not an equal one.
        cSwitchImages* first = manager.GetSwitchImages(QSize(60, 40), GREEN_BUTTON_STYLE);
        QVERIFY(first);
        QCOMPARE(manager.GetSwitchImages(QSize(60, 40), GREEN_BUTTON_STYLE), first);
        // One pixel of width is enough for a new set: sizes are matched exactly, and a near set is
        // neither reused nor scaled.
        cSwitchImages* wider = manager.GetSwitchImages(QSize(61, 40), GREEN_BUTTON_STYLE);
        QVERIFY(wider && wider != first);
        QCOMPARE(wider->GetSize(), QSize(61, 40));

        cSwitchImages* channelSelect = manager.GetSwitchImages(QSize(60, 40), SURFACE_CHANNEL_SEL_STYLE);
        QVERIFY(channelSelect);
        // The requested size plays no part for this style: 60 x 40 and 10 x 10 give one set, which
        // reports its own size of 30 x 18.
        QCOMPARE(manager.GetSwitchImages(QSize(10, 10), SURFACE_CHANNEL_SEL_STYLE), channelSelect);
        QCOMPARE(channelSelect->GetSize(), QSize(30, 18));
        // Five requests leave three sets: green at 60 x 40, green at 61 x 40 and the one channel
        // select set.
        QCOMPARE(manager.GetNumberOfOwnedImages(), 3);
    }

    void composedStylesBuildTheirSources()
    {
        cSwitchStyleManager manager;
        cSwitchImages* greenRed = manager.GetSwitchImages(QSize(50, 30), GREEN_RED_BUTTON_STYLE);
        QVERIFY(greenRed);
        // One request makes three sets: the composed one and its green and red sources at the same
        // size. The manager owns the sources too.
        QCOMPARE(manager.GetNumberOfOwnedImages(), 3);
        cSwitchImages* green = manager.GetSwitchImages(QSize(50, 30), GREEN_BUTTON_STYLE);
        cSwitchImages* red = manager.GetSwitchImages(QSize(50, 30), RED_BUTTON_STYLE);
        // Still three: asking for the sources by their own styles finds the sets that were built
        // for the composed style.
        QCOMPARE(manager.GetNumberOfOwnedImages(), 3);
        QCOMPARE(manager.GetSwitchImages(QSize(50, 30), GREEN_RED_BUTTON_STYLE), greenRed);
        // State 0 comes from the green set and state 1 from the red one. The disabled picture of
        // state 1 is the red set's up picture, so it is not darkened as the disabled pictures of
        // other drawn styles are.
        QCOMPARE(greenRed->GetPixmap(0).toImage(), green->GetPixmap(0).toImage());
        QCOMPARE(greenRed->GetDisabledPixmap(1).toImage(), red->GetPixmap(1).toImage());
    }

    void unhandledStyles_data()
    {
        // The styles are plain ints, cast in the test, so that values outside the enumeration can
        // be passed as well.
        QTest::addColumn<int>("style");
        QTest::newRow("custom") << 0;
        QTest::newRow("59") << 59;
        QTest::newRow("negative") << -1;
    }
    void unhandledStyles()
    {
        QFETCH(int, style);
        cReportCapture reports;
        cSwitchStyleManager manager;
        QVERIFY(!manager.GetSwitchImages(QSize(60, 40), eSwitchStyle(style)));
        // Counted before GetNumberOfStates is called below, so the one report belongs to
        // GetSwitchImages alone.
        QCOMPARE(reports.CountErrors(QStringLiteral("Unhandled switch style!")), 1);
        // A refused style leaves no empty entry behind in the manager.
        QCOMPARE(manager.GetNumberOfOwnedImages(), 0);
        QCOMPARE(manager.GetNumberOfStates(eSwitchStyle(style)), UBYTE(0));
    }

    // Every style has all its pictures (the resource paths exist) and the states of its table.
    void everyPictureIsThere()
    {
        // Captures from before the first set is built, so the check after the loop covers the
        // reports of every style.
        cReportCapture reports;
        cSwitchStyleManager manager;
        // Starts at 1 because style 0 is refused with a report, which would break the check for an
        // empty error list below.
        for (int style = 1; style < kNumberOfSwitchStyles; ++style) {
            const auto switchStyle = eSwitchStyle(style);
            cSwitchImages* images = manager.GetSwitchImages(QSize(60, 40), switchStyle);
            QVERIFY2(images, qPrintable(QString::number(style)));
            // The expected table: styles 11 and 12 have three states, 25 and 26 have one, all
            // others two. A new style with another number of states needs an entry here.
            const int states = style == 11 || style == 12 ? 3 : style == 25 || style == 26 ? 1 : 2;
            // The manager's own figure and that of the finished set are compared separately, since
            // a switch may ask for the number of states before it has any pictures.
            QCOMPARE(int(manager.GetNumberOfStates(switchStyle)), states);
            QCOMPARE(int(images->GetNumberOfStates()), states);
            // Asking for each picture also makes the lazy sets read their files, so a wrong
            // resource path shows up here as a null picture.
            for (UBYTE state = 0; state < states; ++state)
                for (int display = 0; display < cSwitchImages::kNumberOfDisplayStates; ++display)
                    QVERIFY2(!images->GetPicture(state, cSwitchImages::eDisplayState(display)).isNull(),
                             qPrintable(QStringLiteral("style %1 state %2 display %3").arg(style).arg(state).arg(display)));
        }
        QCOMPARE(reports.Errors(), QStringList());
        // Asked for at 1 x 1 on purpose: the margins belong to the style and do not shrink with
        // the requested size.
        QCOMPARE(manager.GetSwitchImages(QSize(1, 1), SOUTH_TOOLBAR_MENU_STYLE)->GetMargins(),
                 (std::array<int, 4> { 10, 15, 10, 15 }));
    }

    // A picture-file style reads a state's pictures when one of them is first drawn or asked for;
    // they are the pictures of the same files read at once.
    void pictureFileStylesReadAStateWhenItIsDrawn()
    {
        cSwitchStyleManager manager;
        // The cast gives null if the style is no longer built from picture files read on demand;
        // only that type can tell which states have been read.
        auto* lazy = dynamic_cast<cSwitchImageFiles*>(manager.GetSwitchImages(QSize(46, 106), EQ_LF_TYPE_STYLE));
        QVERIFY(lazy);
        for (UBYTE state = 0; state < 3; ++state)
            QVERIFY(!lazy->IsStateRead(state));
        // Both flags are set although no state has been read yet: they say that these pictures are
        // made from the up picture, not that they exist already.
        QVERIFY(lazy->AreDownPixmapsGenerated());
        QVERIFY(lazy->AreDisabledPixmapsGenerated());
        QCOMPARE(lazy->GetDownScale(), 0.98f);

        // Asking for a down picture is enough to read its state, because it is made from the up
        // picture of that state. The other two states stay unread.
        const QImage down = lazy->GetDownPixmap(1).toImage();
        QVERIFY(lazy->IsStateRead(1));
        QVERIFY(!lazy->IsStateRead(0));
        QVERIFY(!lazy->IsStateRead(2));
        // The second way to trigger a read: drawing state 2 instead of asking for its picture.
        sStatePainter painter(lazy, 2);
        const QImage drawn = painter.grab().toImage();
        QVERIFY(lazy->IsStateRead(2));
        QVERIFY(!lazy->IsStateRead(0));

        // The reference set, filled by hand. The size and the up pictures have to be there before
        // the Generate calls, which work from both.
        cSwitchImageFiles atOnce(3);
        atOnce.SetSize(46, 106);
        for (UBYTE state = 0; state < 3; ++state)
            atOnce.LoadPixmap(state, cSwitchImages::DISPLAY_UP,
                              QByteArray(":/Switches/EQ_LF_Type_Switch_46x106_State_" + QByteArray::number(state) +
                                         "_Up.png")
                                  .constData());
        atOnce.GenerateDownPixmaps(0.98f);
        atOnce.GenerateDisabledPixmaps();
        QCOMPARE(down, atOnce.GetDownPixmap(1).toImage());
        sStatePainter atOncePainter(&atOnce, 2);
        QCOMPARE(drawn, atOncePainter.grab().toImage());
        // State 0 is read here for the first time, after 1 and 2, so the comparison also shows
        // that the order of reading does not change the pictures.
        for (UBYTE state = 0; state < 3; ++state)
            for (int display = 0; display < cSwitchImages::kNumberOfDisplayStates; ++display) {
                const auto shown = cSwitchImages::eDisplayState(display);
                const QImage expected = atOnce.GetPicture(state, shown).toImage();
                // Two null images compare as equal, so without this check a missing file would
                // pass the comparison below.
                QVERIFY(!expected.isNull());
                QCOMPARE(lazy->GetPicture(state, shown).toImage(), expected);
            }
        for (UBYTE state = 0; state < 3; ++state)
            QVERIFY(lazy->IsStateRead(state));
    }

    void pixelProbes()
    {
        cSwitchStyleManager manager;
        cSwitchImages* invisible = manager.GetSwitchImages(QSize(60, 40), INVISIBLE_BUTTON_STYLE);
        // Pixmaps keep premultiplied colour: a translucent channel may come back one step off.
        const QColor flash = invisible->GetDownPixmap(1).toImage().pixelColor(30, 20);
        QCOMPARE(flash.alpha(), 100);
        // Red 24 at alpha 100 is stored as 24 * 100 / 255, about 9, and comes back as 9 * 255 /
        // 100, about 23. Full green is stored as 100 and comes back as exactly 255, so it needs no
        // tolerance.
        QVERIFY2(qAbs(flash.red() - 24) <= 1 && flash.green() == 255 && qAbs(flash.blue() - 97) <= 1,
                 qPrintable(flash.name(QColor::HexArgb)));
        QCOMPARE(invisible->GetPixmap(0).toImage().pixelColor(30, 20).alpha(), 0);

        // Disabled: the up picture under (50, 50, 50, 180) where it is opaque, nothing elsewhere.
        cSwitchImages* grey = manager.GetSwitchImages(QSize(60, 40), GREY_GREEN_BUTTON_STYLE);
        const QImage up = grey->GetPixmap(0).toImage();
        const QImage disabled = grey->GetDisabledPixmap(0).toImage();
        const QColor upCentre = up.pixelColor(30, 20);
        // The formula below holds only where the up picture is opaque, so the probed pixel is
        // checked first.
        QCOMPARE(upCentre.alpha(), 255);
        // An overlay of alpha 180 leaves 75 / 255 of the picture. An up channel of 200 gives 200 *
        // 75 / 255 + 50 * 180 / 255, about 59 + 35 = 94.
        const QColor expected(qRound(upCentre.red() * 75 / 255.0 + 50 * 180 / 255.0),
                              qRound(upCentre.green() * 75 / 255.0 + 50 * 180 / 255.0),
                              qRound(upCentre.blue() * 75 / 255.0 + 50 * 180 / 255.0));
        const QColor got = disabled.pixelColor(30, 20);
        QVERIFY2(qAbs(got.red() - expected.red()) <= 2 && qAbs(got.green() - expected.green()) <= 2 &&
                     qAbs(got.blue() - expected.blue()) <= 2 && got.alpha() == 255,
                 qPrintable(got.name(QColor::HexArgb) + QLatin1Char(' ') + expected.name(QColor::HexArgb)));
        // The corner lies outside the key's shape: the dark layer must not fill the whole
        // rectangle.
        QCOMPARE(disabled.pixelColor(0, 0).alpha(), 0);

        // Down: the up picture at 95 %, centred: the corner pixel of the up picture's outline
        // moves inward.
        cSwitchImages* green = manager.GetSwitchImages(QSize(100, 40), GREEN_BUTTON_STYLE);
        QVERIFY(green->AreDownPixmapsGenerated());
        QCOMPARE(green->GetDownScale(), 0.95f);
        // At 95 % a 100 pixel wide picture takes 95 and leaves 2.5 on each side. What was at
        // column 2 lands near 2.5 + 2 * 0.95 = 4.4, so column 2 itself is left empty.
        const QImage down = green->GetDownPixmap(1).toImage();
        QVERIFY(green->GetPixmap(1).toImage().pixelColor(2, 20).alpha() > 200);
        QCOMPARE(down.pixelColor(2, 20).alpha(), 0);
    }

    // Two coloured key sets of one size share the disabled face and have their own up faces; the
    // latch key's on-down face is darker than its on-up face.
    void keyFacesAreShared()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        // Sets made directly by the factory belong to the caller, unlike those of the manager,
        // hence the unique_ptr.
        std::unique_ptr<cSwitchImages> red(
            factory->CreateColouredKeyImages(QSize(70, 40), 30, QColor(255, 51, 51), QColor(77, 15, 15)));
        std::unique_ptr<cSwitchImages> green(
            factory->CreateColouredKeyImages(QSize(70, 40), 30, QColor(90, 224, 90), QColor(27, 68, 27)));
        // Equal cache keys mean that the pixmaps share one copy of the data, which is stricter
        // than equal pixels. Comparing state 0 with state 1 also shows that both states use the
        // same face.
        QCOMPARE(red->GetDisabledPixmap(0).cacheKey(), green->GetDisabledPixmap(1).cacheKey());
        QVERIFY(red->GetPixmap(0).cacheKey() != green->GetPixmap(0).cacheKey());
        QCOMPARE(red->GetPixmap(0).cacheKey(), red->GetPixmap(1).cacheKey());
        // The ring is the up colour, at the face's left edge halfway down.
        QCOMPARE(red->GetPixmap(0).toImage().pixelColor(2, 20), QColor(255, 51, 51));
        // The last colour passed in is the ring of the held key, found at the same pixel.
        QCOMPARE(red->GetDownPixmap(0).toImage().pixelColor(2, 20), QColor(77, 15, 15));

        std::unique_ptr<cSwitchImages> latch(factory->CreateLatchKeyImages(QSize(70, 40), 30, SWITCH_FACE_GREEN));
        const QColor onUp = latch->GetPixmap(1).toImage().pixelColor(35, 20);
        // The centre of the 70 x 40 face, where the lit colour shows. Only the order of the
        // channels is compared, so the exact shades may change.
        const QColor onDown = latch->GetDownPixmap(1).toImage().pixelColor(35, 20);
        QVERIFY(onUp.green() > onUp.red());
        QVERIFY(onDown.green() < onUp.green());
        // One disabled face serves both states, so a disabled latch key does not show whether it
        // is on.
        QCOMPARE(latch->GetDisabledPixmap(0).cacheKey(), latch->GetDisabledPixmap(1).cacheKey());
        std::unique_ptr<cSwitchImages> redLatch(factory->CreateLatchKeyImages(QSize(70, 40), 30, SWITCH_FACE_RED));
        const QColor redOn = redLatch->GetPixmap(1).toImage().pixelColor(35, 20);
        QVERIFY(redOn.red() > redOn.green());
    }

    // Unchecked indices are checked: a state or display state outside the set is reported.
    void setIndicesAreChecked()
    {
        cReportCapture reports;
        cSwitchImages images(2);
        // Two states have the indices 0 and 1, so 2 is the first one refused; the answer is a null
        // pixmap.
        QVERIFY(images.GetPixmap(2).isNull());
        images.SetPixmap(5, cSwitchImages::DISPLAY_UP, QPixmap(4, 4));
        images.SetPixmap(0, cSwitchImages::eDisplayState(3), QPixmap(4, 4));
        // One report for each refused call above: state 2, state 5 and display state 3.
        QCOMPARE(reports.Errors().size(), 3);
        // The indices are valid this time, but there is neither a widget nor a picture: Paint
        // reports that and returns.
        images.Paint(nullptr, 0, cSwitchImages::DISPLAY_UP, 0, 0, 0, 0);
        QVERIFY(reports.HasError(QStringLiteral("cSwitchImages::Paint: mNumberOfStates: 2,  StateIndex: 0,  "
                                                "DisplayState: 0,  NULL")));
        // The first call fills the slot, as the refused calls above stored nothing there; the
        // second finds it taken and is reported.
        images.SetPixmap(0, cSwitchImages::DISPLAY_UP, QPixmap(4, 4));
        images.SetPixmap(0, cSwitchImages::DISPLAY_UP, QPixmap(4, 4));
        QVERIFY(reports.HasError(QStringLiteral("where a Pixmap already exists!")));

        // A set whose size was never given generates empty pictures.
        images.GenerateDownPixmaps(1.0f);
        images.GenerateDisabledPixmaps();
        // The generated pictures take the size of the set, 0 x 0, and not that of the 4 x 4 up
        // picture stored above.
        QCOMPARE(images.GetDownPixmap(0).size(), QSize(0, 0));
        QCOMPARE(images.GetDisabledPixmap(0).size(), QSize(0, 0));
    }

    // The files a state of a style reads when first drawn (each once), and none for drawn styles
    // and states a style does not have; they are the files the style's set draws the state with.
    void pictureFilesOfAState_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("files");
        const QString keys = QStringLiteral(":/Resources/Surface/Buttons/");
        // The order within a list matters: up, down, then disabled. The test below picks the files
        // by these positions.
        QTest::newRow("surface key off") << int(SURFACE_MIX_STYLE) << 0
                                         << QStringList { keys + "Mix_Button_Off_Up.png", keys + "Mix_Button_Off_Down.png" };
        QTest::newRow("surface key on") << int(SURFACE_MIX_STYLE) << 1
                                        << QStringList { keys + "Mix_Button_On_Up.png", keys + "Mix_Button_On_Down.png" };
        QTest::newRow("mix panel key with a disabled picture of its own")
            << int(SURFACE_PRE_POST_STYLE) << 0
            << QStringList { keys + "Pre_Post_Button_Off_Up.png", keys + "Pre_Post_Button_Off_Down.png",
                             keys + "Pre_Post_Button_Disabled.png" };
        // Only the up file is listed, since the other two pictures are made from it and need no
        // read.
        QTest::newRow("one file, down and disabled made from it")
            << int(EQ_LF_TYPE_STYLE) << 2 << QStringList { ":/Switches/EQ_LF_Type_Switch_46x106_State_2_Up.png" };
        QTest::newRow("transport key on") << int(PLAY_STYLE) << 1
                                          << QStringList { ":/Icons/Play_upon.png", ":/Icons/Play_downon.png",
                                                           ":/Icons/Play_discard.png" };
        QTest::newRow("drawn style") << int(GREEN_BUTTON_STYLE) << 0 << QStringList();
        QTest::newRow("a state the style does not have") << int(SKIP_FORWARDS_STYLE) << 1 << QStringList();
        QTest::newRow("no style") << int(CUSTOM_STYLE) << 0 << QStringList();
    }
    void pictureFilesOfAState()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(QStringList, files);
        QCOMPARE(cSwitchStyleManager::PictureFilesOf(eSwitchStyle(style), UBYTE(state)), files);
        // Rows without files stop here: there is no files[0] to compare, and the manager would
        // refuse the custom style.
        if (files.isEmpty())
            return;
        cSwitchStyleManager manager;
        cSwitchImages* images = manager.GetSwitchImages(QSize(60, 40), eSwitchStyle(style));
        QVERIFY(images);
        const auto shown = UBYTE(state);
        QCOMPARE(images->GetPixmap(shown).toImage(), QPixmap(files[0]).toImage());
        // A shorter list means that the picture has no file of its own, so there is nothing to
        // compare it with.
        if (files.size() > 1)
            QCOMPARE(images->GetDownPixmap(shown).toImage(), QPixmap(files[1]).toImage());
        if (files.size() > 2)
            QCOMPARE(images->GetDisabledPixmap(shown).toImage(), QPixmap(files[2]).toImage());
    }
};

VX_TEST_CLASS(tst_SwitchStyleManager)
} // namespace tst_switchstylemanager
#include "tst_switchstylemanager.moc"
