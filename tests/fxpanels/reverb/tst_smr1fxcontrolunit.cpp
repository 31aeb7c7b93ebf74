/*
 * Tests the panel shared by the Classic, Hall, EMT and Room reverbs: its pictures, its labels, its
 * expert pages and its behaviour when the program changes. Slots 0 to 5 stay in view, while slots
 * 6 to 23 are spread over five expert pages and give way to four blank tiles outside expert mode.
 * For a program change the tests load the engine, settle the fixture and then call
 * ProgTypeChanged, in that order, before they look at the panel.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/reverb/smr1fxcontrolunit.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"

#include <QTest>

namespace tst_smr1fxcontrolunit {

using namespace vxpaneltest;

// The slots whose components show.
QList<int> ShownSlots(const cSMR1FXControlUnit& panel)
{
    // The tests do not show the panel, so isVisible() would be false for every component.
    // isHidden() tells whether the component itself was hidden, which is what paging changes. The
    // scan starts at 6 because the slots below it are not paged.
    QList<int> shown;
    for (UWORD slot = 6; slot < 24; ++slot)
        if (!panel.GetSlotComponent(slot)->isHidden())
            shown << slot;
    return shown;
}

// A word on a picture: ink well above the artwork's grain.
int InkedPixels(const QImage& picture, const QRect& area)
{
    return vxtest::PrintedInk(picture, area, 30);
}

class tst_SMR1FXControlUnit : public QObject
{
    Q_OBJECT
private slots:
    // The widgets print their own texts: the pictures behind the values and behind the Expert
    // and Page buttons carry no word, and the plate's name keeps clear of every control.
    void picturesLeaveTheTextsToTheWidgets()
    {
        cPanelFixture f(0, IFX_CLASSIC);
        cSMR1FXControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        cFXImages* images = cFXPanelAnatomy::Images();
        QList<std::pair<QString, QImage>> pictures;
        for (const sValueWidgetImages* set : { images->GetSMR1DarkControlImages(), images->GetSMR1ControlImages() })
            for (const QImage& image : { set->mNormal, set->mConnected, set->mDisabled })
                pictures << std::pair { QStringLiteral("value frame"), image };
        for (const eFXSwitchSet set : { eFXSwitchSet::SMR1ExpertButton, eFXSwitchSet::SMR1PageButton })
            for (UBYTE state = 0; state < cFXImages::GetSwitchSetStates(set); ++state)
                for (const int display : { int(cSwitchImages::DISPLAY_UP), int(cSwitchImages::DISPLAY_DOWN) }) {
                    const QString file = cFXImages::GetSwitchSetFile(set, state, display);
                    pictures << std::pair { file, QImage(file) };
                }
        for (const auto& [name, picture] : pictures) {
            // A picture that failed to load has no ink to count, so it has to be ruled out before
            // the check for zero ink means anything.
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // The middle, where the widget's text goes (the screws in the corners are no word).
            const QRect middle(picture.width() / 5, picture.height() / 4, picture.width() * 3 / 5, picture.height() / 2);
            QVERIFY2(InkedPixels(picture, middle) == 0, qPrintable(name));
        }

        // The loop below takes direct children only, because geometry() is relative to the parent:
        // a nested widget's rectangle would point at the wrong part of the plate.
        const QImage plate = images->GetSMR1Background();
        // This also proves that the ink counter can find lettering on this artwork, without which
        // the zero counts would say little.
        QVERIFY2(InkedPixels(plate, plate.rect()) > 50, "the plate carries the effect's name");
        // A text on a display window of its own (one flat colour) has no word under it.
        for (QWidget* control : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(vxtest::IsFlat(plate, control->geometry().adjusted(2, 2, -2, -2)) || InkedPixels(plate, control->geometry()) == 0,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(control->metaObject()->className()).arg(control->x()).arg(control->y())));
    }

    void newPanelShowsMainControlsAndBlankTiles()
    {
        cPanelFixture f(0, IFX_CLASSIC);
        cSMR1FXControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        for (UWORD slot = 0; slot < 6; ++slot) {
            QVERIFY(!panel.GetSlotComponent(slot)->isHidden());
            QVERIFY(panel.GetSlotControl(slot)->isEnabled());
            QCOMPARE(panel.GetSlotControl(slot)->size(), QSize(92, 62));
        }
        QCOMPARE(panel.GetSlotLabel(0)->GetText(), QStringLiteral("LF Cut"));
        QCOMPARE(panel.GetSlotLabel(3)->GetText(), QStringLiteral("Decay Time"));
        // The four tiles are blank: disabled, no text on them and an empty label under them.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!panel.GetPlaceholder(i)->isHidden());
            QVERIFY(!panel.GetPlaceholderControl(i)->isEnabled());
            // The search covers the whole placeholder, so it finds the tile's own text as well as
            // the label under it. The minimum of two keeps the loop from passing because nothing
            // was found.
            const QList<cTextDisplay*> texts = panel.GetPlaceholder(i)->findChildren<cTextDisplay*>();
            QVERIFY(texts.size() >= 2);
            for (const cTextDisplay* text : texts)
                QVERIFY2(text->GetText().trimmed().isEmpty(),
                         qPrintable(QStringLiteral("tile %1: \"%2\"").arg(i).arg(text->GetText())));
        }
        QVERIFY(ShownSlots(panel).isEmpty());
        QVERIFY(panel.GetPageTitle()->isHidden());
        QVERIFY(panel.GetPageNameSpacer()->isHidden());
        QVERIFY(!panel.GetPageButton()->isEnabled());
        QCOMPARE(panel.GetProgramNameDisplay()->GetText(), QStringLiteral("Classic :"));
        // The slot's driver follows the engine value of its slot.
        QCOMPARE(DriverValue(panel.GetDriver(3)), f.Slot(3));
    }

    // Every slot's label under its control, as the four programs name them; a slot without a
    // parameter has none.
    void slotLabels_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("labels");
        // Six common labels, four for slots 6 to 9 and fourteen for slots 10 to 23 make up the 24
        // entries. The programs differ in the middle four alone, and an empty string there marks a
        // slot without a parameter.
        const QStringList common = { "LF Cut", "HF Cut", "Predelay", "Decay Time", "HF Decay", "HF Slope" };
        const QStringList pages = { "Echo 1",      "Echo 1 Level", "Echo 2",      "Echo 2 Level", "Body Diffusion",
                                    "Tail Diffusion", "Mod Depth", "Mod Speed",   "LF Decay",     "LF XOver",
                                    "Colour",      "Colour Freq",  "Ref Level",   "Decay Level" };
        QTest::newRow("Classic") << int(IFX_CLASSIC)
                                 << common + QStringList { "Diffusion", "Size", "Shape", "Ref Detail" } + pages;
        QTest::newRow("Hall") << int(IFX_HALL) << common + QStringList { "Diffusion", "Size", QString(), "Ref Detail" } + pages;
        QTest::newRow("EMT") << int(IFX_EMT) << common + QStringList { QString(), QString(), "Decay Delay", QString() } + pages;
        QTest::newRow("Room") << int(IFX_ROOM) << common + QStringList { "Diffusion", "Size", QString(), "Ref Detail" } + pages;
    }
    void slotLabels()
    {
        QFETCH(int, program);
        QFETCH(QStringList, labels);
        QCOMPARE(labels.size(), 24);
        cPanelFixture f(0, UWORD(program));
        cSMR1FXControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        for (UWORD slot = 0; slot < 24; ++slot) {
            const cTextDisplay* label = panel.GetSlotLabel(slot);
            // The panel is not in expert mode here, so the components of slots 6 to 23 are hidden.
            // That does not matter, since isHidden() on the label reports the label's own state
            // and not that of its parent.
            const QString shown = label->isHidden() ? QString() : label->GetText();
            QVERIFY2(shown == labels[slot], qPrintable(QStringLiteral("slot %1: \"%2\"").arg(slot).arg(shown)));
        }
    }

    void expertPagesStepAround()
    {
        cPanelFixture f(0, IFX_CLASSIC);
        cSMR1FXControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        panel.GetExpertSwitch()->SetState(1);
        QVERIFY(panel.IsExpertMode());
        QCOMPARE(panel.GetPageTitle()->GetText(), QStringLiteral("Reflections"));
        QVERIFY(!panel.GetPageTitle()->isHidden() && !panel.GetPageNameSpacer()->isHidden());
        QVERIFY(panel.GetPageButton()->isEnabled());
        QCOMPARE(ShownSlots(panel), (QList<int> { 6, 7, 8, 9 }));
        QVERIFY(panel.GetPlaceholder(0)->isHidden());
        QCOMPARE(panel.GetSlotComponent(6)->geometry(), QRect(328, 178, 98, 79));

        // The list starts with the second page, because the first press leaves Reflections. The
        // fifth press wraps round to it, so the slots shown afterwards must again be 6 to 9.
        const QStringList names { "Echoes", "Decay Texture", "Decay Spectrum", "Reflection/Decay Level",
                                  "Reflections" };
        for (const QString& name : names) {
            panel.PagePressed();
            QCOMPARE(panel.GetPageTitle()->GetText(), name);
            // The pages take four slots each from 6 on, so page 4 begins at 6 + 4 * 4 = 22 and has
            // two slots left. Slot 23 sits in the second column, 115 pixels right of the first
            // (443 - 328). The tiles of the two free columns must stay hidden rather than fill the
            // gap.
            if (panel.GetPage() == 4) {
                QCOMPARE(ShownSlots(panel), (QList<int> { 22, 23 }));
                QCOMPARE(panel.GetSlotComponent(23)->geometry(), QRect(443, 178, 98, 79));
                QVERIFY(panel.GetPlaceholder(2)->isHidden() && panel.GetPlaceholder(3)->isHidden());
            }
        }
        QCOMPARE(ShownSlots(panel), (QList<int> { 6, 7, 8, 9 }));
        panel.GetExpertSwitch()->SetState(0);
        QVERIFY(ShownSlots(panel).isEmpty());
        QVERIFY(!panel.GetPlaceholder(0)->isHidden());
        QVERIFY(!panel.GetPageButton()->isEnabled());
    }

    void programChangeReappliesSlots()
    {
        cPanelFixture f(0, IFX_CLASSIC);
        cSMR1FXControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        panel.GetExpertSwitch()->SetState(1);

        f.mRig.Load(0, IFX_EMT);
        f.Settle();
        panel.ProgTypeChanged();
        // The first page takes another title here, as slot 8 is the one slot of its four that EMT
        // uses. Expert mode itself survives the change of program.
        QCOMPARE(panel.GetPageTitle()->GetText(), QStringLiteral("Decay Delay"));
        for (const UWORD slot : { 6, 7, 9 }) {
            QVERIFY(!panel.GetSlotControl(slot)->isEnabled());
            QVERIFY(panel.GetSlotLabel(slot)->isHidden());
        }
        QVERIFY(panel.GetSlotControl(8)->isEnabled());
        QCOMPARE(panel.GetSlotLabel(8)->GetText(), QStringLiteral("Decay Delay"));

        // Going back to Classic shows that disabling is undone: slots 6, 7 and 9 must return with
        // their labels.
        f.mRig.Load(0, IFX_CLASSIC);
        f.Settle();
        panel.ProgTypeChanged();
        QCOMPARE(panel.GetPageTitle()->GetText(), QStringLiteral("Reflections"));
        for (const UWORD slot : { 6, 7, 8, 9 })
            QVERIFY(panel.GetSlotControl(slot)->isEnabled() && !panel.GetSlotLabel(slot)->isHidden());

        f.mRig.Load(0, IFX_HALL);
        f.Settle();
        panel.ProgTypeChanged();
        QCOMPARE(panel.GetProgramNameDisplay()->GetText(), QStringLiteral("Hall :"));
        // Being disabled for want of a parameter is separate from being closed to external
        // control: slot 8 is disabled under Hall, yet the loop below expects
        // IsExternalControlDisabled() to be false for it too.
        QVERIFY(!panel.GetSlotControl(8)->isEnabled());
        QVERIFY(panel.GetSlotLabel(8)->isHidden());
        // No slot of the reverbs is fixed.
        for (UWORD slot = 0; slot < 24; ++slot)
            QVERIFY(!panel.GetSlotControl(slot)->IsExternalControlDisabled());
    }

    void controlsOutOfReachAreReleasedFirst()
    {
        cPanelFixture f(0, IFX_CLASSIC);
        cExternalController controller;
        cSMR1FXControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        panel.GetExpertSwitch()->SetState(1);
        cValueWidget* control = panel.GetSlotControl(7);
        vxtest::cReportCapture reports;
        control->ConnectedToExternalControl();
        // Starts as false, so the check fails both when no release is requested and when the
        // request comes after the component was hidden. The lambda samples the state at the moment
        // of the signal, which has to arrive while PagePressed is still running.
        bool shownWhenReleased = false;
        connect(control, &cUserControl::DisconnectionRequested, this,
                [&] { shownWhenReleased = !panel.GetSlotComponent(7)->isHidden(); });
        panel.PagePressed();
        QVERIFY(shownWhenReleased);
        QVERIFY(panel.GetSlotComponent(7)->isHidden());

        // A program that drops the slot releases it before disabling it.
        panel.PagePressed();
        // Together with the press above, these lead from page 1 through 2, 3 and 4 back to page 0,
        // where slot 6 is in view again.
        panel.PagePressed();
        panel.PagePressed();
        panel.PagePressed();
        cValueWidget* decay = panel.GetSlotControl(6);
        decay->ConnectedToExternalControl();
        // The same sampling, now for the enabled state: EMT has no parameter in slot 6, so
        // ProgTypeChanged must ask for the release while the control is still enabled and disable
        // it afterwards.
        bool enabledWhenReleased = false;
        connect(decay, &cUserControl::DisconnectionRequested, this, [&] { enabledWhenReleased = decay->isEnabled(); });
        f.mRig.Load(0, IFX_EMT);
        f.Settle();
        panel.ProgTypeChanged();
        QVERIFY(enabledWhenReleased);
        QVERIFY(!decay->isEnabled());
    }
};

VX_TEST_CLASS(tst_SMR1FXControlUnit)
} // namespace tst_smr1fxcontrolunit
#include "tst_smr1fxcontrolunit.moc"
