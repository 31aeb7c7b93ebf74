/*
 * Tests the store that reads, builds and keeps the effect panels' artwork. Most checks rest on
 * three measures: GetReadCount shows whether a request went back to the resources, equal cache
 * keys show that two QImages share one set of pixels, and equal pointers show that a built set was
 * handed out again. The test slots make their own store, so counts start at zero and no set
 * carries over from another slot. Expected pixels are loaded directly with QImage, outside the
 * store, and so never add to its count. The later slots cover the memory budget, reading ahead on
 * another thread and failed reads.
 */
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fx/fximages.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/valuewidget.h"
#include "ui/fx/fxtapnotewidgetimages.h"
#include "ui/images/switchimages.h"
#include "ui/meters/multiledwidget.h"
#include "ui/meters/pulsingledwidget.h"
#include "ui/meters/vumeterwidget.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

namespace tst_fximages {

// True when the picture shows exactly the resource's pixels.
bool ShowsFile(const QImage& picture, const QString& path)
{
    // The null check matters because two null images compare equal: without it a wrong path and an
    // empty picture would pass as a match.
    const QImage file(path);
    // Both sides are brought to ARGB32 first, since the same picture may be held in different
    // pixel formats, and a difference in format alone must not fail the comparison.
    return !file.isNull() && picture.convertToFormat(QImage::Format_ARGB32) == file.convertToFormat(QImage::Format_ARGB32);
}

// Lets the sets that hold pixmaps use the same comparison, by way of an image copy.
bool ShowsFile(const QPixmap& picture, const QString& path)
{
    return ShowsFile(picture.toImage(), path);
}

// Turns the lists that name the sets into string tables. The tests index these with the enum
// value, so a list and its enum have to keep the same order for a failure to name the right set.
#define VX_TEST_NAME(name) #name,
const char* const kSwitchNames[] = { VX_FX_SWITCH_SETS(VX_TEST_NAME) };
const char* const kPairNames[] = { VX_FX_LED_PAIRS(VX_TEST_NAME) };
const char* const kControlNames[] = { VX_FX_CONTROL_IMAGES(VX_TEST_NAME) };
const char* const kRotaryNames[] = { VX_FX_ROTARY_SETS(VX_TEST_NAME) };
#undef VX_TEST_NAME

class tst_FXImages : public QObject
{
    Q_OBJECT
private slots:
    void picturesAreReadOnce()
    {
        cFXImages images;
        // The copy in first stays alive through the second request, so the equal cache key below
        // means that both share the same pixels and that nothing was decoded twice.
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
        // This stem has no rear picture, so its path is empty and the loop above skipped it. Here
        // the getter is called all the same, to see the null result and the report.
        QVERIFY(images.GetStereoDelayRear().isNull());
        QVERIFY(reports.HasError("has no picture"));
    }

    void logosByType_data()
    {
        // The columns are the type number asked for, the stem whose logos are expected, and
        // whether the store should report the type as unknown.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stem");
        QTest::addColumn<bool>("reported");
        QTest::newRow("0 empty rack") << 0 << int(eFXStem::Null) << false;
        // Programs without artwork of their own show the empty rack's logo without a report.
        QTest::newRow("6 tremolo") << 6 << int(eFXStem::Null) << false;
        QTest::newRow("11 gated resonator") << 11 << int(eFXStem::Null) << false;
        QTest::newRow("13 speaker matrix") << 13 << int(eFXStem::Null) << false;
        QTest::newRow("28 overdrive") << 28 << int(eFXStem::Null) << false;
        QTest::newRow("34") << 34 << int(eFXStem::Null) << true;
        // Numbers on both sides of the valid range, 34 above and -1 below, fall back to the empty
        // rack's logo like the programs without artwork, but with a report.
        QTest::newRow("-1") << -1 << int(eFXStem::Null) << true;
        // Types 2, 7 and 22 share one stem, so three different programs show the same delay logo.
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
        // Comparing cache keys shows that the logo is the stem's own picture and not an equal
        // copy. It works because on and off are still held here, which keeps both pictures in the
        // store.
        QCOMPARE(on.cacheKey(), images.GetStemPicture(eFXStem(stem), eFXPicture::LogoOn).cacheKey());
        QCOMPARE(off.cacheKey(), images.GetStemPicture(eFXStem(stem), eFXPicture::LogoOff).cacheKey());
        QVERIFY(!on.isNull() && !off.isNull());
        // The on and off getters look the type up separately, so an unknown type is reported
        // twice, once by each. The number in the text ties the reports to this row's type.
        QCOMPARE(reports.CountErrors(QStringLiteral("Unandled EFXUnitType: %1").arg(type)), reported ? 2 : 0);
        if (stem == int(eFXStem::DigitalDelay))
            QVERIFY(cFXImages::GetStemPicturePath(eFXStem(stem), eFXPicture::LogoOn).endsWith("/DD_SubTs_Button_ON.png"));
    }

    void gatedVerbSelectorLightsTheStatesLED()
    {
        cFXImages images;
        cSwitchImages* set = images.GetGatedVerbSelectorSwitch();
        QCOMPARE(images.GetGatedVerbSelectorSwitch(), set);
        // Taken once the set is built. The comparison at the end of the slot then shows that
        // looking at sizes, pictures and disabled pixmaps reads nothing more.
        const int reads = images.GetReadCount();
        QCOMPARE(int(set->GetNumberOfStates()), 3);
        QCOMPARE(set->GetSize(), QSize(43, 58));
        const QImage ledOn(":/FXImages/GatedVerb/GV_LED_ON.png");
        const QImage ledOff(":/FXImages/GatedVerb/GV_LED_OFF.png");
        // If the two files were the same, the pixel checks below could not tell a lit LED from an
        // unlit one.
        QVERIFY(ledOn != ledOff);
        const QImage down = set->GetPicture(1, cSwitchImages::DISPLAY_DOWN).toImage().convertToFormat(QImage::Format_ARGB32);
        // One pixel in the middle of the LED's picture is compared. Adding this point to an LED's
        // top left corner, such as (25, 22) for the middle one, gives the position in the 43 by 58
        // switch.
        const QPoint centre(ledOn.width() / 2, ledOn.height() / 2);
        // Middle LED lit, top and bottom unlit; the down picture is the down switch.
        QCOMPARE(down.pixel(QPoint(25, 22) + centre), ledOn.convertToFormat(QImage::Format_ARGB32).pixel(centre));
        // State 1 lights only the middle LED, so the ones at y 5 and y 39 must show the unlit
        // picture.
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
        // The file names count from 1 and the frames from 0, so frame 62 is VUMeter_63.png and
        // frame 0 is VUMeter_1.png.
        QCOMPARE(int(vu->mFrameCount), 63);
        QCOMPARE(vu->mNames.size(), size_t(63));
        QCOMPARE(vu->mNames.front(), QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_1.png"));
        const sVUMeterFrameLevels* levels = vu->mFrameLevels;
        QCOMPARE(vu->mNames[levels->FindFrame(1664)], QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png"));
        // Level 1664 already reaches the last frame, so 32000 must stay at 62 and not run past the
        // end. The lowest 16-bit level gives frame 0, and level 0 lies at frame 47.
        QCOMPARE(int(levels->FindFrame(32000)), 62);
        QCOMPARE(int(levels->FindFrame(-32768)), 0);
        QCOMPARE(int(levels->FindFrame(0)), 47);
        // Frames are read when first shown.
        QVERIFY(vu->mFrames[62].isNull());
        // GetFrame is the call that fills a frame. Taking mFrames directly, as the line above
        // does, gives a null picture until then.
        QCOMPARE(vu->GetFrame(62).size(), QSize(106, 47));

        cFXTapNoteWidgetImages* notes = images.GetBeatDelayNoteControlImages();
        QCOMPARE(images.GetBeatDelayNoteControlImages(), notes);
        // The two note controls have sets of their own, so nothing set up for one can appear in
        // the other.
        QVERIFY(images.GetBucketBrigadeNoteControlImages() != notes);
        QCOMPARE(int(notes->GetNumberOfStates()), 15);
        QVERIFY(notes->IsReverseDrag());
        QVERIFY(!notes->GetBasePixmap().isNull());
        for (UWORD state = 0; state < 15; ++state) {
            QVERIFY(!QImage(notes->GetStatePath(state)).isNull());
            QVERIFY(!QImage(notes->GetAlternativeStatePath(state)).isNull());
            // Only states 7 to 13 have a second picture. For the others both getters give the same
            // path: state 3 must compare equal, state 10 different and state 14 equal again.
            QCOMPARE(notes->GetStatePath(state) != notes->GetAlternativeStatePath(state), state >= 7 && state <= 13);
        }
    }

    void namedPicturesAreReadOnce()
    {
        cFXImages images;
        struct sNamed
        {
            const char* mName;
            // A pointer to the named getter, so that one loop can call all the getters in the list
            // on the same store.
            QImage (cFXImages::*mGetter)();
            const char* mPath;
        };
// One list entry becomes one row: its name as text for the failure message, the getter built from
// that name, and the path that getter has to read. A getter wired to the wrong file therefore
// fails under its own name.
#define VX_TEST_PICTURE(name, path) { #name, &cFXImages::Get##name, path },
        const sNamed named[] = { VX_FX_SINGLE_PICTURES(VX_TEST_PICTURE) };
#undef VX_TEST_PICTURE
        // Pins the length of the list, so an entry added or lost is noticed here even if the
        // remaining getters work.
        QCOMPARE(int(std::size(named)), 37);
        for (const sNamed& picture : named) {
            const QImage first = (images.*picture.mGetter)();
            QVERIFY2(ShowsFile(first, QString::fromLatin1(picture.mPath)), picture.mName);
            // first is still held, so the second call must give the same pixels. After the loop
            // the count is then one read for each row, 37 in all.
            QCOMPARE((images.*picture.mGetter)().cacheKey(), first.cacheKey());
        }
        QCOMPARE(images.GetReadCount(), int(std::size(named)));
        // Stands after the count check on purpose: by now the store alone may hold these pictures,
        // and asking again could cost a read.
        QCOMPARE(images.GetNumberOn().size(), images.GetNumberOff().size());
    }

    void switchSets_data()
    {
        QTest::addColumn<int>("set");
        // One row for each set in the enum, so a new set is tested without a change here, and a
        // failure carries the set's name.
        for (int set = 0; set < int(eFXSwitchSet::Count); ++set)
            QTest::newRow(kSwitchNames[set]) << set;
    }
    void switchSets()
    {
        QFETCH(int, set);
        const auto id = eFXSwitchSet(set);
        cFXImages images;
        cSwitchImageFiles* first = images.GetSwitchSet(id);
        QVERIFY(first);
        // The first request may read files, so the count is taken after it. The second request
        // must return the same pointer and leave the count as it was.
        const int reads = images.GetReadCount();
        QCOMPARE(images.GetSwitchSet(id), first);
        QCOMPARE(images.GetReadCount(), reads);
        QCOMPARE(first->GetNumberOfStates(), cFXImages::GetSwitchSetStates(id));
        QCOMPARE(first->GetSize(), cFXImages::GetSwitchSetSize(id));
        // A set without a disabled file for state 0 has to generate its disabled pictures, and a
        // set with one must not. The answer for state 0 stands for the whole set.
        const bool ownDisabled = !cFXImages::GetSwitchSetFile(id, 0, cSwitchImages::DISPLAY_DISABLED).isEmpty();
        QCOMPARE(first->AreDisabledPixmapsGenerated(), !ownDisabled);
        for (UBYTE state = 0; state < first->GetNumberOfStates(); ++state) {
            for (auto display : { cSwitchImages::DISPLAY_UP, cSwitchImages::DISPLAY_DOWN }) {
                const QString path = cFXImages::GetSwitchSetFile(id, state, display);
                const QPixmap picture = first->GetPicture(state, display);
                // The artwork has the set's size.
                QVERIFY2(ShowsFile(picture, path), qPrintable(path));
                QCOMPARE(picture.size(), first->GetSize());
            }
            // Holds whichever way the disabled picture came about, loaded or generated.
            QVERIFY(!first->GetDisabledPixmap(state).isNull());
        }
    }

    void switchSetFiles()
    {
        // Keeps only what follows the last slash, so ":/FXImages/DeEsser/Button_On.png" is
        // compared as "Button_On.png" and the expected values need no folder.
        const auto file = [](eFXSwitchSet set, UBYTE state, int display) {
            return cFXImages::GetSwitchSetFile(set, state, display).section(QLatin1Char('/'), -1);
        };
        // The sub-harmonic selector swaps its pictures between the states.
        QCOMPARE(file(eFXSwitchSet::SubHarmonicSelect, 0, cSwitchImages::DISPLAY_UP), QStringLiteral("Select_TOP_ON.png"));
        QCOMPARE(file(eFXSwitchSet::SubHarmonicSelect, 0, cSwitchImages::DISPLAY_DOWN), QStringLiteral("Select_BOTTOM_ON.png"));
        QCOMPARE(file(eFXSwitchSet::SubHarmonicSelect, 1, cSwitchImages::DISPLAY_UP), QStringLiteral("Select_BOTTOM_ON.png"));
        QCOMPARE(file(eFXSwitchSet::SubHarmonicSelect, 1, cSwitchImages::DISPLAY_DOWN), QStringLiteral("Select_TOP_ON.png"));
        // The release button is up and down in both states; a one-file state shows it both ways.
        for (UBYTE state = 0; state < 2; ++state) {
            QCOMPARE(file(eFXSwitchSet::DynamicEQReleaseButton, state, cSwitchImages::DISPLAY_UP),
                     QStringLiteral("ReleaseButtonUp.png"));
            QCOMPARE(file(eFXSwitchSet::DynamicEQReleaseButton, state, cSwitchImages::DISPLAY_DOWN),
                     QStringLiteral("ReleaseButtonDown.png"));
        }
        QCOMPARE(file(eFXSwitchSet::DeEsserButton, 1, cSwitchImages::DISPLAY_DOWN), QStringLiteral("Button_On.png"));
        // The page button has one state and a disabled picture of its own.
        QCOMPARE(int(cFXImages::GetSwitchSetStates(eFXSwitchSet::SMR1PageButton)), 1);
        QCOMPARE(file(eFXSwitchSet::SMR1PageButton, 0, cSwitchImages::DISPLAY_DISABLED),
                 QStringLiteral("SMR1PageButtonDisabled_light.png"));
        // Past the table or the states: nothing.
        QVERIFY(cFXImages::GetSwitchSetFile(eFXSwitchSet::DeEsserButton, 2, cSwitchImages::DISPLAY_UP).isEmpty());
        // Count is one past the last set. The static lookup answers with an empty path, while the
        // store's getters below give null and report it.
        QVERIFY(cFXImages::GetSwitchSetFile(eFXSwitchSet::Count, 0, cSwitchImages::DISPLAY_UP).isEmpty());
        cFXImages images;
        vxtest::cReportCapture reports;
        QVERIFY(!images.GetSwitchSet(eFXSwitchSet::Count));
        QVERIFY(!images.GetRotaryImages(eFXRotarySet(-1)));
        // One report for the switch set above the range and one for the rotary set at -1, so both
        // ends of the range are covered.
        QCOMPARE(reports.CountErrors(QStringLiteral("No FX")), 2);
        // Named getters reach the same sets.
        QCOMPARE(images.GetDeEsserButtonSwitch(), images.GetSwitchSet(eFXSwitchSet::DeEsserButton));
        QCOMPARE(images.GetRotarySpeaker5060Switch()->GetSize(), QSize(36, 44));
    }

    void pairsAndControlBackgrounds()
    {
        cFXImages images;
        for (int i = 0; i < int(eFXLEDPair::Count); ++i) {
            // In a pair, first is the unlit picture and second the lit one, in the same order as
            // the two files.
            sLEDImagePair* pair = images.GetLEDPair(eFXLEDPair(i));
            const QStringList files = cFXImages::GetLEDPairFiles(eFXLEDPair(i));
            QVERIFY2(pair && ShowsFile(pair->first, files[0]) && ShowsFile(pair->second, files[1]), kPairNames[i]);
        }
        for (int i = 0; i < int(eFXControlImages::Count); ++i) {
            sTFTControlImages* set = images.GetControlImages(eFXControlImages(i));
            const QStringList files = cFXImages::GetControlImageFiles(eFXControlImages(i));
            QVERIFY2(set && ShowsFile(set->mNormal, files[0]) && ShowsFile(set->mConnected, files[1])
                         && ShowsFile(set->mDisabled, files[2]),
                     kControlNames[i]);
        }
        const int reads = images.GetReadCount();
        // Two files for a pair and three for a control set: normal, connected and disabled. The
        // files opened for comparison do not count, because ShowsFile loads them itself.
        QCOMPARE(reads, 2 * int(eFXLEDPair::Count) + 3 * int(eFXControlImages::Count));
        // Built once: the same pointers, nothing read again.
        sLEDImagePair* flanger = images.GetFlangerRedGreenLEDImages();
        QCOMPARE(images.GetLEDPair(eFXLEDPair::FlangerRedGreenLED), flanger);
        QCOMPARE(images.GetDynamicEQTFTControlImages(), images.GetControlImages(eFXControlImages::DynamicEQTFTControl));
        QCOMPARE(images.GetReadCount(), reads);
        // The red/green lamp is red unlit and green lit; messages start blank, running after finished.
        QVERIFY(ShowsFile(flanger->first, ":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png"));
        QVERIFY(ShowsFile(flanger->second, ":/FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png"));
        for (sLEDImagePair* running : { images.GetSDRAMTestRunningImages(), images.GetSDRAMTestV2RunningImages(),
                                        images.GetSDRAMTestV3RunningImages(), images.GetSDRAMTestV4RunningImages() }) {
            // Only the size is compared, and against the first test's finished message for all
            // four versions.
            QCOMPARE(running->first.size(), QImage(":/FXISDRAMTest/SDRAMTest/SDRAM_Finished_Message.png").size());
        }
        QVERIFY(ShowsFile(images.GetSDRAMTestV4MessageImages()->first, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Blank_Message.png"));
        QVERIFY(ShowsFile(images.GetSDRAMTestV4MessageImages()->second, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Failed_Message.png"));
        QVERIFY(ShowsFile(images.GetSDRAMTestV3FailedImages()->first, ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Blank_Message.png"));
        // The sets stay separate objects, so a change to one message's pair cannot reach the
        // other.
        QVERIFY(images.GetSDRAMTestV4MessageImages() != images.GetSDRAMTestV4PassedImages());
    }

    void rotaries_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("stepSize");
        QTest::addColumn<int>("pointerAngle");
        // The rotaries that depart from the usual 135 steps of 2 with the pointer resting at 225.
        // The ranges follow from steps times size: 180 * 2 = 360 for the endless one, against 135
        // * 2 = 270 for the default.
        const struct
        {
            eFXRotarySet mSet;
            int mSteps, mStepSize, mAngle;
        } special[] = {
            { eFXRotarySet::DigitalDelayEndless, 180, 2, 0 }, { eFXRotarySet::GatedVerbGrating, 180, 2, 225 },
            { eFXRotarySet::EchoLarge, 6, 48, 215 },           { eFXRotarySet::DynamicEQ, 48, 6, 216 },
            { eFXRotarySet::PhaserThreeStep, 3, 60, 271 },     { eFXRotarySet::PhaserFiveStep, 5, 30, 285 },
        };
        for (int set = 0; set < int(eFXRotarySet::Count); ++set) {
            // A set without a row in the table above is expected to have these values, so a new
            // rotary with other steps needs a row there or its test fails.
            int steps = 135, stepSize = 2, angle = 225;
            for (const auto& row : special)
                if (int(row.mSet) == set) {
                    steps = row.mSteps;
                    stepSize = row.mStepSize;
                    angle = row.mAngle;
                }
            QTest::newRow(kRotaryNames[set]) << set << steps << stepSize << angle;
        }
    }
    void rotaries()
    {
        QFETCH(int, set);
        QFETCH(int, steps);
        QFETCH(int, stepSize);
        QFETCH(int, pointerAngle);
        cFXImages images;
        sRotaryImages* rotary = images.GetRotaryImages(eFXRotarySet(set));
        QVERIFY(rotary);
        QCOMPARE(images.GetRotaryImages(eFXRotarySet(set)), rotary);
        // Three backgrounds and the pointer make four reads, although the set has been asked for
        // twice by now.
        QCOMPARE(images.GetReadCount(), 4);
        QCOMPARE(int(rotary->mStepCount), steps);
        QCOMPARE(int(rotary->mStepSize), stepSize);
        QCOMPARE(int(rotary->mRestRotation), pointerAngle);
        // The pointer starts in the background's top left corner, so its picture needs no offset.
        QCOMPARE(int(rotary->mPointerLeft), 0);
        QCOMPARE(int(rotary->mPointerTop), 0);
        const QStringList files = cFXImages::GetRotaryFiles(eFXRotarySet(set));
        QVERIFY(ShowsFile(rotary->mNormalBackground, files[0]));
        QVERIFY(ShowsFile(rotary->mConnectedBackground, files[1]));
        QVERIFY(ShowsFile(rotary->mDisabledBackground, files[2]));
        QVERIFY(ShowsFile(rotary->mPointer, files[3]));
        QCOMPARE(rotary->mNormalBackground.size(), rotary->mConnectedBackground.size());
    }

    void setsAreNeverShared()
    {
        cFXImages images;
        // Same pictures, three sets with their own steps.
        sRotaryImages* phaser = images.GetPhaserRotaryImages();
        sRotaryImages* three = images.GetPhaserThreeStepRotaryImages();
        sRotaryImages* five = images.GetPhaserFiveStepRotaryImages();
        QVERIFY(phaser != three && three != five && phaser != five);
        // QCOMPARE on pixmaps compares the pictures themselves. Together with the pointer check
        // above it shows equal artwork in separate records, which lets the phaser's sets differ in
        // step count and step size.
        QCOMPARE(phaser->mNormalBackground, three->mNormalBackground);
        QVERIFY(images.GetDigitalDelayRotaryImages() != images.GetDigitalDelayEndlessRotaryImages());
        QCOMPARE(images.GetDigitalDelayRotaryImages()->mStepCount, UWORD(135));
        // Two flanger panels (any units) get the same sets.
        QCOMPARE(images.GetFlangerRotaryImages(), images.GetFlangerRotaryImages());
        QCOMPARE(images.GetFlangerYellowLEDImages(), images.GetFlangerYellowLEDImages());
        // A new store (the holder made again) builds its own.
        cFXImages again;
        // Both stores are alive at this point, so a different address means a separate set and
        // cannot come from memory used again.
        QVERIFY(again.GetPhaserRotaryImages() != phaser);
        QCOMPARE(again.GetPhaserRotaryImages()->mStepCount, UWORD(135));
    }

    void meterLampsAndPulsingLEDs()
    {
        cFXImages images;
        sMultiLEDImages* lamps = images.GetTransientDesignerMeterLEDs();
        QCOMPARE(images.GetTransientDesignerMeterLEDs(), lamps);
        QCOMPARE(lamps->mPixmaps.size(), size_t(4));
        // The thresholds rise with the lamps, one for each of the four pixmaps, because the index
        // found in one list is used in the other.
        QCOMPARE(lamps->mThresholds, (std::vector<GAIN> { -25600, -7680, -3840, -2560 }));
        QVERIFY(ShowsFile(lamps->mPixmaps[2], ":/FXIDistTrans/TransientDesigner/Led_Yellow_On.png"));
        // The result is the last threshold the level has reached. -8000 lies between -25600 and
        // -7680 and gives 0, -3000 lies between -3840 and -2560 and gives 2, and 0 is above them
        // all and gives 3.
        QCOMPARE(int(lamps->GetStepForLevel(-8000)), 0);
        QCOMPARE(int(lamps->GetStepForLevel(-3000)), 2);
        QCOMPARE(int(lamps->GetStepForLevel(0)), 3);

        sPulsingLEDImages* speaker = images.GetRotarySpeakerPulsingLED();
        sPulsingLEDImages* phaser = images.GetPhaserPulsingLED();
        QVERIFY(speaker != phaser);
        QCOMPARE(images.GetRotarySpeakerPulsingLED(), speaker);
        QCOMPARE(int(speaker->mFrameCount), 40);
        QVERIFY(ShowsFile(phaser->mFrames[0], ":/FXIModulator/Modulator/Phaser/LED_Off.png"));
        QVERIFY(!speaker->mFrames[39].isNull());
        // Four lamps, then two files for each pulsing LED. The 40 frames are thus made from two
        // pictures and not read one by one, and the repeated requests added nothing.
        QCOMPARE(images.GetReadCount(), 4 + 2 + 2);
    }

    void picturesNoPanelHoldsStayWithinTheBudget()
    {
        cFXImages images;
        // One copy for a stem's getter and the same picture asked by its path.
        const QImage held = images.GetDeEsserRear();
        // The path lookup and the stem's getter lead to the same stored picture, so the count
        // stays at one.
        QCOMPARE(images.GetPicture(cFXImages::GetStemPicturePath(eFXStem::DeEsser, eFXPicture::Rear)).cacheKey(),
                 held.cacheKey());
        QCOMPARE(images.GetReadCount(), 1);
        // Every stem's pictures, none of them held: what only the store keeps stays within its budget.
        qsizetype asked = 0;
        for (int stem = 0; stem < int(eFXStem::Count); ++stem)
            for (int picture = 0; picture < int(eFXPicture::Count); ++picture)
                if (!cFXImages::GetStemPicturePath(eFXStem(stem), eFXPicture(picture)).isEmpty()) {
                    // The returned image is a temporary that is gone at the end of this statement,
                    // so afterwards the store alone keeps the picture.
                    asked += images.GetStemPicture(eFXStem(stem), eFXPicture(picture)).sizeInBytes();
                    // Checked after each request and not just at the end, so the budget may not be
                    // passed even for a while.
                    QVERIFY(images.GetUnheldPictureBytes() <= cFXImages::kPictureBudgetBytes);
                }
        // Makes sure the loop really put the budget under pressure. If all the artwork fitted, the
        // checks above would pass without a single picture being dropped.
        QVERIFY(asked > 4 * cFXImages::kPictureBudgetBytes);
        // A picture a panel holds stays: the repeated ask gives it again without a read.
        const int reads = images.GetReadCount();
        // held has kept this picture in use since the start, so it must have outlasted the whole
        // loop even though many pictures were asked for after it.
        QCOMPARE(images.GetDeEsserRear().cacheKey(), held.cacheKey());
        QCOMPARE(images.GetReadCount(), reads);
        // The most recently asked of the others stays, the least recently asked went.
        QVERIFY(!images.GetDimensionRear02().isNull());
        QCOMPARE(images.GetReadCount(), reads);
        QVERIFY(!images.GetNullBackground().isNull());
        // This picture had been dropped, so exactly one new read brings it back. It is asked for
        // last because a read changes the count the checks before it rely on.
        QCOMPARE(images.GetReadCount(), reads + 1);
    }

    // A read-ahead keeps the stem's front pictures (its folder's single ones too, never the rear
    // ones) so that a panel made afterwards reads none of them; kept ones are not read again, and a
    // context that went first gets no call.
    void readAheadKeepsTheFrontPictures_data()
    {
        // alsoRead lists pictures outside the stem's own table that must be read along with it.
        // The empty rack's row has none, and its path count is checked separately.
        QTest::addColumn<int>("stem");
        QTest::addColumn<QStringList>("alsoRead");
        QTest::newRow("transient designer") << int(eFXStem::TransientDesigner)
                                            << QStringList { ":/FXIDistTrans/TransientDesigner/ShadowAlpha.png" };
        QTest::newRow("multiband four") << int(eFXStem::MultiBCompFour)
                                        << QStringList { ":/FXIMBCompDynEQ/MultiBandCompressor/LargeGraphBackground.png",
                                                         ":/FXIMBCompDynEQ/MultiBandCompressor/HFAttackBox.png" };
        QTest::newRow("empty rack") << int(eFXStem::Null) << QStringList {};
    }

    void readAheadKeepsTheFrontPictures()
    {
        QFETCH(int, stem);
        QFETCH(QStringList, alsoRead);
        const auto fxStem = eFXStem(stem);
        cFXImages images;
        const QStringList paths = cFXImages::GetReadAheadPaths(fxStem);
        QVERIFY(paths.contains(cFXImages::GetStemPicturePath(fxStem, eFXPicture::Background)));
        QVERIFY(paths.contains(cFXImages::GetStemPicturePath(fxStem, eFXPicture::LogoOn)));
        // The rear picture stays out of the read-ahead, so the list must hold the background and
        // the lit logo but not this one.
        QVERIFY(!paths.contains(cFXImages::GetStemPicturePath(fxStem, eFXPicture::Rear)));
        for (const QString& path : alsoRead)
            QVERIFY2(paths.contains(path), qPrintable(path));
        if (fxStem == eFXStem::Null)
            QCOMPARE(paths.size(), 3); // not the test panel's background or the number lamps

        // The object the callback is tied to: the call is made only while it is alive.
        QObject context;
        int calls = 0;
        images.ReadAhead(fxStem, &context, [&] { ++calls; });
        QCOMPARE(calls, 0); // read on the store's thread, handed over in a later turn
        // QTRY_COMPARE runs the event loop while it waits, and that is what lets the handover
        // arrive. The check before it runs no events, so the count must still be 0 there.
        QTRY_COMPARE(calls, 1);
        QCOMPARE(images.GetReadCount(), int(paths.size()));
        for (const QString& path : paths)
            QVERIFY2(ShowsFile(images.GetPicture(path), path), qPrintable(path));
        // Asking for each path after the read-ahead must not raise the count, which shows that the
        // pictures were kept and not just loaded once.
        QCOMPARE(images.GetReadCount(), int(paths.size()));

        // All kept: answered at once, nothing read.
        images.ReadAhead(fxStem, &context, [&] { ++calls; });
        // No event loop has run since the request, so the second call must have been made inside
        // ReadAhead itself. Callers have to be ready for both: a call before ReadAhead returns and
        // one in a later turn.
        QCOMPARE(calls, 2);
        QCOMPARE(images.GetReadCount(), int(paths.size()));

        // The context goes before the pictures are handed over: no call, the pictures are kept.
        cFXImages other;
        // Held by a pointer so that the context can be destroyed at a chosen moment. A fresh store
        // is needed as well, since the first one has everything and would answer at once.
        auto gone = std::make_unique<QObject>();
        other.ReadAhead(fxStem, gone.get(), [&] { ++calls; });
        // Destroyed before any events are processed, so the handover cannot have come first.
        gone.reset();
        // The call would come in the same turn as the count.
        QTRY_COMPARE(other.GetReadCount(), int(paths.size()));
        // Still the two calls made through the first store, so the request whose context was
        // destroyed added none.
        QCOMPARE(calls, 2);
        for (const QString& path : paths)
            QVERIFY(!other.GetPicture(path).isNull());
        QCOMPARE(other.GetReadCount(), int(paths.size()));
    }

    // A store that goes while its read-ahead is under way waits for it and calls nothing.
    void aStoreGoingDuringAReadAheadCallsNothing()
    {
        // The context and the counter live outside the block, so they outlast the store. That
        // calls stays 0 is then due to the store's end and not to a dead context, and a late call
        // would still find a valid counter.
        QObject context;
        int calls = 0;
        {
            cFXImages images;
            // The block ends straight after the request with no events processed, so the store is
            // destroyed before the handover can be delivered.
            images.ReadAhead(eFXStem::DynamicEQ, &context, [&] { ++calls; });
        }
        // The handover was posted to the store's receiver, which went with it.
        QCoreApplication::sendPostedEvents();
        // Gives a handover left in the queue its chance to run. Without these two calls the count
        // would be 0 whether or not one was still pending.
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }

    void missingPictureIsRetried()
    {
        cFXImages images;
        // A resource that cannot be read stays null and is read again on the next request.
        QVERIFY(images.GetPicture(QStringLiteral(":/FXImages/NoSuchPicture.png")).isNull());
        QVERIFY(images.GetPicture(QStringLiteral(":/FXImages/NoSuchPicture.png")).isNull());
        // Both failed attempts count as reads, because a null result is not kept. The picture that
        // exists then adds only one for its two requests, which gives the 3 below.
        QCOMPARE(images.GetReadCount(), 2);
        QVERIFY(!images.GetPicture(QStringLiteral(":/FXImages/DeEsser/DeEsser_Rear.png")).isNull());
        QVERIFY(!images.GetPicture(QStringLiteral(":/FXImages/DeEsser/DeEsser_Rear.png")).isNull());
        QCOMPARE(images.GetReadCount(), 3);
        // A stem one past the last gives a null picture, so a number out of range does not reach
        // the table.
        QVERIFY(images.GetStemPicture(eFXStem::Count, eFXPicture::Background).isNull());
    }
};

VX_TEST_CLASS(tst_FXImages)
} // namespace tst_fximages
#include "tst_fximages.moc"
