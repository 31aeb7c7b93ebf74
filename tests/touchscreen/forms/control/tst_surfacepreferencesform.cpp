// The surface preferences page and its custom rotary editors on the real router with the real "UI
// Custom Rotary Manager" and "UI Bank Switcher Manager" over a stand-in "Bank Switcher Manager":
// the bank link switches of each console model, Apply and Cancel while editing, changes made
// elsewhere, the alt view list and LCD switch written at once, a loaded mode without a row, and the
// editor's channel selector.
#include "console/managers/uibankswitchermanager.h"
#include "console/managers/uicustomrotarymanager.h"
#include "net/core/registryrouter.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "touchscreen/forms/control/customrotaryselectwidget.h"
#include "touchscreen/forms/control/surfacepreferencesform.h"
#include "touchscreen/pickers/channelselectform.h"
#include "ui/framework/formholder.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_surfacepreferencesform.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_surfacepreferencesform {

using Editor = cCustomRotarySelectWidget;

// The cast is needed because braces reject an int that might not fit a UBYTE. Numbers are 0-based,
// so 1 names the second strip of its type.
sChannelStripKey Key(eChannelStripType type, int number)
{
    return { type, UBYTE(number) };
}

// Takes the mode as an int so that both the named constants and a bare number such as Setting(0)
// work. Without a key the setting carries a value-initialized one.
sCustomRotarySetting Setting(int mode, sChannelStripKey key = {})
{
    sCustomRotarySetting setting;
    setting.mMode = eCustomRotaryMode(mode);
    setting.mKey = key;
    return setting;
}

// These counts decide which keys are valid in the tests: with four mono auxes index 2 exists and
// index 9 does not.
sMixerConfigurationSettings Mixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoAuxes = 4;
    mixer.mNumberOfStereoAuxes = 2;
    return mixer;
}

// The page of a console model in a holder; rotary 1 stored in Send Level to aux 2 (0-based 1),
// rotary 2 in Direct Out.
struct sPage
{
    // The two settings are stored and delivered before the page is built, so the page opens with
    // them as its loaded values and not as edits.
    explicit sPage(int consoleID = 3)
        : mRun(consoleID, Mixer())
    {
        Rotaries()->SetCustomRotarySetting(CUSTOM_ROTARY_1, Setting(CUSTOM_ROTARY_MODE_CHANNEL, Key(STRIP_MONO_AUX, 1)));
        Rotaries()->SetCustomRotarySetting(CUSTOM_ROTARY_2, Setting(CUSTOM_ROTARY_MODE_1));
        Deliver();
        mPage = new cSurfacePreferencesForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 520);
        mHolder->ActivateForm();
        Deliver();
        // Drops what the setup itself sent, so the counts and values a test reads from this
        // manager come from its own actions.
        mRun.mBankSwitcherManager.Clear();
    }
    // Mode, Channel and Press end with this, so a test can check the outcome on its next line. A
    // test that changes a manager directly has to call it itself before looking at the page.
    void Deliver() { controltest::Deliver(mRun.mRuntime); }
    const Ui_cSurfacePreferencesForm& Ui() const { return *mPage->GetLayout(); }
    cUICustomRotaryManager* Rotaries() const { return mRun.mHolder->GetUICustomRotaryManager(); }
    cUIBankSwitcherManager* Banks() const { return mRun.mHolder->GetUIBankSwitcherManager(); }
    // The id is 0-based: 0 is the editor of CUSTOM_ROTARY_1 and 1 that of CUSTOM_ROTARY_2.
    Editor* Rotary(int id) const { return mPage->GetCustomRotarySelect(id); }
    // Picks a list row, not a mode. The mode constants can be passed because rows 0 to 4 stand for
    // modes 0 to 4; mode 5 cannot be reached this way and has to be stored through Rotaries().
    void Mode(int id, int row)
    {
        Rotary(id)->GetFunctionSelect()->SetSelectedIndex(row);
        Deliver();
    }
    // Sets the key whatever mode the rotary is in, so it also works while the channel selector is
    // hidden.
    void Channel(int id, sChannelStripKey key)
    {
        Rotary(id)->GetChannelSelect()->SetSelectedChannelStripKey(key);
        Deliver();
    }
    void Press(cSwitchWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        Deliver();
    }
    bool ApplyEnabled() const { return Ui().mApplyButton->isEnabled(); }
    bool CancelEnabled() const { return Ui().mResetButton->isEnabled(); }

    // Declared first because the constructor needs the managers before it builds the page.
    // Destruction runs in reverse, so mHolder goes while the managers still exist.
    vxtest::sUIManagerHolderRun mRun;
    cSurfacePreferencesForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// Every test builds its own sPage, so no edit or stored setting carries over from one to the next.
// A slot ending in _data supplies the rows for the test of the same name, which then runs once per
// row.
class tst_SurfacePreferencesForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // With two banks the outer switches are used and the middle one is blank and hidden, so the
    // right switch reads "Bank 2" there and "Bank 3" on a three-bank model. An unknown model
    // leaves all three blank, the middle one showing, and reports an error.
    void BankLinkSwitches_data()
    {
        QTest::addColumn<int>("console");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("middleShown");
        QTest::addColumn<bool>("reported");
        QTest::newRow("two banks") << 2 << QStringList { "Bank 1", "", "Bank 2" } << false << false;
        QTest::newRow("three banks") << 3 << QStringList { "Bank 1", "Bank 2", "Bank 3" } << true << false;
        QTest::newRow("unknown") << 4 << QStringList { "", "", "" } << true << true;
    }
    void BankLinkSwitches()
    {
        QFETCH(int, console);
        QFETCH(QStringList, labels);
        QFETCH(bool, middleShown);
        QFETCH(bool, reported);
        // Has to exist before the page, since the error for an unknown model is raised while the
        // page is being set up.
        vxtest::cReportCapture reports;
        sPage page(console);
        const Ui_cSurfacePreferencesForm& ui = page.Ui();
        QCOMPARE(page.mPage->objectName(), QStringLiteral("cSurfacePreferencesForm"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("AltViewCustomRotary"));
        QCOMPARE((QStringList { ui.mLeftBankLinkSwitch->GetLabelText(), ui.mMiddleBankLinkSwitch->GetLabelText(),
                                ui.mRightBankLinkSwitch->GetLabelText() }),
                 labels);
        // isHidden() reads the switch's own flag, whereas isVisible() would also depend on its
        // parents being shown.
        QCOMPARE(!ui.mMiddleBankLinkSwitch->isHidden(), middleShown);
        QCOMPARE(reports.HasError(QStringLiteral("Unhandled unit type")), reported);
    }

    void EditingEnablesTheButtons()
    {
        sPage page;
        QVERIFY(!page.ApplyEnabled() && !page.CancelEnabled());
        // A mode changed and back.
        page.Mode(1, CUSTOM_ROTARY_MODE_3);
        QVERIFY(page.ApplyEnabled() && page.CancelEnabled());
        page.Mode(1, CUSTOM_ROTARY_MODE_1);
        // The buttons follow a comparison with the stored setting, not the fact that something was
        // touched: going from mode 1 to 3 and back to 1 leaves nothing to apply or cancel.
        QVERIFY(!page.ApplyEnabled() && !page.CancelEnabled());
        // The channel of a rotary in another mode counts for nothing.
        page.Channel(1, Key(STRIP_STEREO_AUX, 1));
        QVERIFY(!page.CancelEnabled());
        // In Send Level it does; a channel the mixer lacks keeps Apply off.
        page.Channel(0, Key(STRIP_MONO_AUX, 2));
        QVERIFY(page.ApplyEnabled() && page.CancelEnabled());
        page.Channel(0, Key(STRIP_MONO_AUX, 9));
        QVERIFY(!page.Rotary(0)->IsSelectionValid());
        // Cancel needs only a difference from the stored setting, while Apply also needs a valid
        // selection. Index 9 differs from the stored 1 but lies beyond the four mono auxes, so
        // just Cancel stays on.
        QVERIFY(!page.ApplyEnabled() && page.CancelEnabled());

        // Cancel restores both, the channel of the Send Level included.
        page.Mode(1, CUSTOM_ROTARY_MODE_4);
        page.Press(page.Ui().mResetButton);
        QCOMPARE(page.Rotary(0)->GetCustomRotarySetting().mKey, Key(STRIP_MONO_AUX, 1));
        QCOMPARE(page.Rotary(1)->GetCustomRotarySetting().mMode, CUSTOM_ROTARY_MODE_1);
        QVERIFY(!page.ApplyEnabled() && !page.CancelEnabled());
    }

    void ApplySendsOnlyWhatChanged()
    {
        sPage page;
        // Created after the page, so the two settings stored by the constructor are not counted.
        QSignalSpy changes(page.Rotaries(), &cUICustomRotaryManager::CustomRotarySetingChanged);
        page.Mode(1, CUSTOM_ROTARY_MODE_3);
        page.Press(page.Ui().mApplyButton);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).value<eCustomRotaryId>(), CUSTOM_ROTARY_2);
        QCOMPARE(page.Rotaries()->GetCustomRotarySetting(CUSTOM_ROTARY_2).mMode, CUSTOM_ROTARY_MODE_3);
        QCOMPARE(page.mRun.mBankSwitcherManager.Count(0x100E), 0);
        QCOMPARE(page.mRun.mBankSwitcherManager.Count(0x100F), 1);
        // The stored setting now equals the edit, so nothing is left to apply or cancel.
        QVERIFY(!page.ApplyEnabled() && !page.CancelEnabled());
    }

    void ChangeMadeElsewhereReplacesItsEditOnly()
    {
        sPage page;
        page.Mode(0, CUSTOM_ROTARY_MODE_0);
        page.Mode(1, CUSTOM_ROTARY_MODE_4);
        // Goes straight to the manager, past the page, so to the page it is a change from outside
        // that collides with its pending edit of rotary 1.
        page.Rotaries()->SetCustomRotarySetting(CUSTOM_ROTARY_1, Setting(CUSTOM_ROTARY_MODE_3));
        page.Deliver();
        QCOMPARE(page.Rotary(0)->GetCustomRotarySetting().mMode, CUSTOM_ROTARY_MODE_3);
        QCOMPARE(page.Rotary(1)->GetCustomRotarySetting().mMode, CUSTOM_ROTARY_MODE_4);
        // Rotary 1 now matches its stored setting; Cancel stays on because rotary 2 still shows
        // mode 4 against the stored mode 1.
        QVERIFY(page.CancelEnabled());
        // An id the page does not show is reported.
        vxtest::cReportCapture reports;
        page.mPage->CustomRotarySettingChanged(eCustomRotaryId(2), Setting(0));
        QVERIFY(reports.HasError(QStringLiteral("Unknown Custom Rotary ID 2")));
    }

    // Mode 5 has no row: loaded, it shows the last row, is not a change, and Apply keeps it.
    void LoadedModeWithoutARow()
    {
        sPage page;
        page.Rotaries()->SetCustomRotarySetting(CUSTOM_ROTARY_2, Setting(CUSTOM_ROTARY_MODE_5));
        page.Deliver();
        QCOMPARE(page.Rotary(1)->GetFunctionSelect()->GetSelectedItemText(), QStringLiteral("Compressor Threshold"));
        QCOMPARE(page.Rotary(1)->GetCustomRotarySetting().mMode, CUSTOM_ROTARY_MODE_5);
        QVERIFY(!page.CancelEnabled());
        // An edit of the other rotary is what enables Apply. The press then shows that rotary 2 is
        // not written back as mode 4, the mode of the row it displays.
        page.Mode(0, CUSTOM_ROTARY_MODE_1);
        page.Press(page.Ui().mApplyButton);
        QCOMPARE(page.Rotaries()->GetCustomRotarySetting(CUSTOM_ROTARY_2).mMode, CUSTOM_ROTARY_MODE_5);
        // Picking the row makes it mode 4.
        page.Mode(1, CUSTOM_ROTARY_MODE_4);
        // The list already stood on this row, so the pick has to count even though the selected
        // index does not move.
        QCOMPARE(page.Rotary(1)->GetCustomRotarySetting().mMode, CUSTOM_ROTARY_MODE_4);
        QVERIFY(page.CancelEnabled());
    }

    void AltViewAndLCDWrittenAtOnce()
    {
        sPage page;
        page.Ui().mAltViewSelect->SetSelectedIndex(2);
        page.Deliver();
        QCOMPARE(page.Ui().mAltViewSelect->GetSelectedItemText(), QStringLiteral("Socket ID"));
        // Sent without a press of Apply, as one byte holding the row's index: row 2, "Socket ID",
        // gives 2.
        QCOMPARE(page.mRun.mBankSwitcherManager.Value(cSurfacePreferencesForm::kAltViewMethod),
                 (std::vector<UBYTE> { 2 }));
        page.Press(page.Ui().mParameterOnLCDSwitch);
        QCOMPARE(page.mRun.mBankSwitcherManager.Value(cSurfacePreferencesForm::kParameterOnLCDMethod),
                 (std::vector<UBYTE> { 1 }));
        // The surface's own change moves the list.
        page.mRun.mBankSwitcherManager.Send(cSurfacePreferencesForm::kAltViewMethod, { 1 });
        page.Deliver();
        QCOMPARE(page.Ui().mAltViewSelect->GetSelectedIndex(), 1);
    }

    // Covers both directions: a press toggles the link in the manager, and a link set in the
    // manager moves the switch. Apply takes no part in either.
    void LayerLinks()
    {
        sPage page;
        page.Press(page.Ui().mLeftBankLinkSwitch);
        QVERIFY(page.Banks()->GetBankLayerLinked(BANK_LEFT));
        QCOMPARE(page.Ui().mLeftBankLinkSwitch->GetCurrentState(), UBYTE(1));
        page.Press(page.Ui().mLeftBankLinkSwitch);
        QVERIFY(!page.Banks()->GetBankLayerLinked(BANK_LEFT));
        page.Banks()->SetBankLayerLinked(BANK_RIGHT, true);
        page.Deliver();
        QCOMPARE(page.Ui().mRightBankLinkSwitch->GetCurrentState(), UBYTE(1));
        vxtest::cReportCapture reports;
        // Called on the page directly, since none of its switches stands for bank 3.
        page.mPage->LayerLinkChanged(3, true);
        QVERIFY(reports.HasError(QStringLiteral("Unknown bank 3")));
    }

    void EditorChannelSelector_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("selectorShown");
        QTest::newRow("Unused") << 0 << false;
        QTest::newRow("Direct Out") << 1 << false;
        QTest::newRow("Send Level") << 2 << true;
        QTest::newRow("HPF Frequency") << 3 << false;
        QTest::newRow("Compressor Threshold") << 4 << false;
    }
    void EditorChannelSelector()
    {
        QFETCH(int, mode);
        QFETCH(bool, selectorShown);
        sPage page;
        Editor* editor = page.Rotary(1);
        QVERIFY(GetRegistryRouter()->FindObject("CustomRotaryForm Custom 0 Function Driver") != nullptr);
        QCOMPARE(page.Rotary(0)->GetFunctionComponent()->findChild<cListSelectionWidget*>(), page.Rotary(0)->GetFunctionSelect());
        // An aux the mixer lacks is chosen first so that validity depends on the mode: Send Level
        // must then report false and the other modes true. With an existing aux all five rows
        // would report true.
        page.Channel(1, Key(STRIP_MONO_AUX, 9));
        QSignalSpy validity(editor, &Editor::SelectionValidityChanged);
        QSignalSpy selection(editor, &Editor::SelectionChanged);
        page.Mode(1, mode);
        QCOMPARE(!editor->GetChannelSelect()->isHidden(), selectorShown);
        // Also holds for the "Direct Out" row, where the rotary is already in that mode and the
        // pick changes nothing.
        QVERIFY(!validity.isEmpty());
        QCOMPARE(validity.last().at(0).toBool(), !selectorShown);
        QVERIFY(!selection.isEmpty());
        // The channel counts in every mode's signal and reading.
        selection.clear();
        page.Channel(1, Key(STRIP_STEREO_AUX, 0));
        QVERIFY(!selection.isEmpty());
        // The editor keeps and reports the key even with its selector hidden; it is the page that
        // leaves the key out when it looks for changes in other modes.
        QCOMPARE(editor->GetCustomRotarySetting().mKey, Key(STRIP_STEREO_AUX, 0));
        QCOMPARE(int(editor->GetCustomRotarySetting().mMode), mode);
    }
};

VX_TEST_CLASS(tst_SurfacePreferencesForm)

} // namespace tst_surfacepreferencesform

#include "tst_surfacepreferencesform.moc"
