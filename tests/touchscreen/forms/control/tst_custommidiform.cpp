// The custom MIDI message editor and the soft-key page's custom MIDI panel: typing on the hex
// keyboard and applying or cancelling, where the keyboard opens, the 15-byte limit, the variable
// byte, setting a message from another thread, and which calls announce a change.
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/custommidiform.h"
#include "touchscreen/forms/control/custommidisoftkeyform.h"
#include "ui/keyboards/hexkeyboardform.h"
#include "ui/keyboards/keyboardkey.h"
#include "ui/keyboards/keyboardtesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui_custommidisoftkeyform.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <thread>

namespace tst_custommidiform {

using keyboardtest::Tap;

// A page in a holder on which editors open their keyboards.
struct sPage
{
    // The fixed 800 by 600 size matters beyond looks: ApplyAndCancel works out the centred
    // keyboard position from its middle, 400 and 300.
    sPage()
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
    }
    // A keyboard counts as open while it is among the page's local layer widgets, so the test
    // needs no visibility flag of the keyboard itself.
    bool IsOpen(QWidget* keyboard) const
    {
        for (const sLayeredWidgetDetail& detail : mPage->GetLocalLayerWidgets())
            if (detail.mWidget == keyboard)
                return true;
        return false;
    }
    // Gives the geometry the layer holds for the keyboard, or a null rectangle when the keyboard
    // is not on the page, so a comparison with a real popup rectangle then fails.
    QRect OpenRect(QWidget* keyboard) const
    {
        for (const sLayeredWidgetDetail& detail : mPage->GetLocalLayerWidgets())
            if (detail.mWidget == keyboard)
                return detail.mGeometry;
        return {};
    }

    // Must stay declared before mHolder: members are initialised in declaration order, and the
    // holder's initialiser reads this pointer.
    cFormBase* mPage = new cFormBase;
    cFormHolder mHolder { nullptr, mPage };
};

// Opens the editor's keyboard with a tap on its button and types hex digits ("903C").
void OpenAndType(cCustomMIDIForm* editor, const QString& digits)
{
    // The tap opens the keyboard on the message the editor already holds, so the digits that
    // follow are added to that message and do not replace it.
    Tap(editor->GetEditButton());
    // Keys are found by object name, "mBtn" plus the digit, and names are case sensitive: hex
    // letters have to be passed in upper case, as in "903C7F".
    for (QChar digit : digits)
        Tap(editor->GetKeyboard()->findChild<cKeyboardKey*>(QStringLiteral("mBtn") + digit));
}

// The button is found by the start of its object name among the keyboard's descendants. The result
// is null when there is none, and the callers pass it on to Tap unchecked.
cSwitchWidget* CancelButton(cHexKeyboardForm* keyboard)
{
    for (cSwitchWidget* button : keyboard->findChildren<cSwitchWidget*>())
        if (button->objectName().startsWith(QStringLiteral("Cancel Button")))
            return button;
    return nullptr;
}

// Reads the message back as bytes, at most maximum of them. The vector starts with a stray 0x55 so
// that a getter that appended, or left the vector alone for an empty message, would fail the
// comparison.
std::vector<UBYTE> Message(const cCustomMIDIForm& editor, UBYTE maximum = 15)
{
    std::vector<UBYTE> bytes { 0x55 }; // replaced, never appended to
    editor.GetMIDIString(bytes, maximum);
    return bytes;
}

class tst_CustomMIDIForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // Apply takes the typing once and closes the keyboard where it opened, centred on the screen;
    // Cancel throws the typing away.
    void ApplyAndCancel()
    {
        sPage page;
        auto* editor = new cCustomMIDIForm(page.mPage, page.mPage);
        QCOMPARE(editor->objectName(), QStringLiteral("cCustomMIDIForm"));
        QCOMPARE(editor->size(), QSize(350, 35));
        QSignalSpy changes(editor, &cCustomMIDIForm::FormControlsChanged);
        const QSize size = editor->GetKeyboard()->size();
        // Centred on 800 by 600 means the left edge is 400 less half the keyboard's width and the
        // top edge 300 less half its height.
        QCOMPARE(editor->GetPopupRect(),
                 QRect(400 - size.width() / 2, 300 - size.height() / 2, size.width(), size.height()));

        OpenAndType(editor, QStringLiteral("903C7F"));
        QVERIFY(page.IsOpen(editor->GetKeyboard()));
        QCOMPARE(page.OpenRect(editor->GetKeyboard()), editor->GetPopupRect());
        // The typed digits are still in the keyboard only; the editor's own text changes when the
        // positive button is tapped.
        QCOMPARE(editor->GetMessageText(), QString());
        Tap(editor->GetKeyboard()->GetPositiveButton());
        QCOMPARE(editor->GetMessageText(), QStringLiteral("90,3C,7F"));
        // Six digits and one apply give a single signal, so listeners are not told about each key.
        QCOMPARE(changes.count(), 1);
        QVERIFY(!page.IsOpen(editor->GetKeyboard()));
        QCOMPARE(Message(*editor), (std::vector<UBYTE> { 0x90, 0x3C, 0x7F }));
        // A smaller maximum cuts the copy from the end: of 90 3C 7F the first two bytes remain.
        QCOMPARE(Message(*editor, 2), (std::vector<UBYTE> { 0x90, 0x3C }));

        OpenAndType(editor, QStringLiteral("11"));
        // Reopening starts from the applied message, so typing 11 makes a fourth byte.
        QCOMPARE(editor->GetKeyboard()->GetText(), QStringLiteral("90,3C,7F,11"));
        Tap(CancelButton(editor->GetKeyboard()));
        QVERIFY(!page.IsOpen(editor->GetKeyboard()));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(editor->GetMessageText(), QStringLiteral("90,3C,7F"));
        // Cancel also puts the keyboard's text back; otherwise the dropped 11 would turn up again
        // at the next opening.
        QCOMPARE(editor->GetKeyboard()->GetText(), QStringLiteral("90,3C,7F"));

        // A press outside the keyboard closes it; one inside leaves it open.
        Tap(editor->GetEditButton());
        // The centre of the popup rectangle stands for a press inside the keyboard, and (0, 0)
        // below for one outside it.
        editor->ExternalCloseRequest(editor->GetPopupRect().center());
        QVERIFY(page.IsOpen(editor->GetKeyboard()));
        editor->ExternalCloseRequest(QPoint(0, 0));
        QVERIFY(!page.IsOpen(editor->GetKeyboard()));
    }

    // Each row gives the bytes to set, the text they should show as and how many of them can be
    // read back.
    void SettingMessages_data()
    {
        QTest::addColumn<bool>("variableByte");
        QTest::addColumn<std::vector<UBYTE>>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kept");
        std::vector<UBYTE> twenty;
        for (int i = 0; i < 20; ++i)
            twenty.push_back(UBYTE(i));
        // The values run from 0 to 19, so each byte equals its position: the text ending in 0E
        // shows that the first 15 were kept and the last five dropped.
        QTest::newRow("twenty bytes keep 15") << false << twenty << "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E"
                                              << 15;
        QTest::newRow("none") << false << std::vector<UBYTE> {} << "" << 0;
        QTest::newRow("FF plain") << false << std::vector<UBYTE> { 0xF0, 0xFF } << "F0,FF" << 2;
        // Only the text differs from the plain row: the variable byte shows as <VAR> but is still
        // read back as 0xFF and counts as one byte.
        QTest::newRow("FF variable") << true << std::vector<UBYTE> { 0xF0, 0xFF } << "F0,<VAR>" << 2;
    }
    void SettingMessages()
    {
        QFETCH(bool, variableByte);
        QFETCH(std::vector<UBYTE>, bytes);
        QFETCH(QString, shown);
        QFETCH(int, kept);
        sPage page;
        auto* editor = new cCustomMIDIForm(page.mPage, page.mPage);
        // Switched on before the message is set, so that the text is built with the variable byte
        // already allowed.
        if (variableByte)
            editor->EnableVariableByte();
        QSignalSpy changes(editor, &cCustomMIDIForm::FormControlsChanged);
        editor->SetMIDIString(bytes);
        QCOMPARE(editor->GetMessageText(), shown);
        const std::vector<UBYTE> read = Message(*editor);
        QCOMPARE(int(read.size()), kept);
        // This form of std::equal takes its length from the first range and would read past the
        // end of a shorter second one. The size check above comes first for that reason; kept is
        // never more than the row's byte count.
        QVERIFY(std::equal(read.begin(), read.end(), bytes.begin()));
        editor->ClearMIDIString();
        QCOMPARE(editor->GetMessageText(), QString());
        QVERIFY(Message(*editor).empty());
        // Neither setting nor clearing from the program may announce a change; the signal is for
        // what the user applies.
        QCOMPARE(changes.count(), 0);
    }

    // From another thread the message shows only once the GUI thread has run the queued call.
    void SetFromAnotherThread()
    {
        sPage page;
        auto* editor = new cCustomMIDIForm(page.mPage, page.mPage);
        QSignalSpy changes(editor, &cCustomMIDIForm::FormControlsChanged);
        std::thread pump([editor] { editor->SetMIDIString({ 0xB0, 0x07, 0x64 }); });
        // Joining first makes sure the call has been made before the text is checked, so the empty
        // text below shows a queued call and not a thread that has yet to run.
        pump.join();
        QCOMPARE(editor->GetMessageText(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(editor->GetMessageText(), QStringLiteral("B0,07,64"));
        QCOMPARE(changes.count(), 0);
    }

    // Without an owner form the keyboard stays shut until one is given.
    void OwnerFormComesLater()
    {
        sPage page;
        // The second argument is left out here, which leaves the editor with a parent but no owner
        // form.
        auto* editor = new cCustomMIDIForm(page.mPage);
        Tap(editor->GetEditButton());
        QVERIFY(!page.IsOpen(editor->GetKeyboard()));
        editor->KeyboardResult(editor->GetKeyboard(), MESSAGE_RESULT_NO_ACTION); // nothing to take off
        editor->SetOwnerForm(page.mPage);
        Tap(editor->GetEditButton());
        QVERIFY(page.IsOpen(editor->GetKeyboard()));
        // Another keyboard's answer is not this editor's.
        editor->KeyboardResult(nullptr, MESSAGE_RESULT_POSITIVE);
        QVERIFY(page.IsOpen(editor->GetKeyboard()));
    }

    // The soft-key panel passes on the user's applies of either editor, never its setters.
    void SoftkeyPanel()
    {
        sPage page;
        auto* panel = new cCustomMIDISoftkeyForm(page.mPage, page.mPage);
        const Ui_cCustomMIDISoftkeyForm& ui = *panel->GetLayout();
        QCOMPARE(panel->objectName(), QStringLiteral("cCustomMIDISoftkeyForm"));
        QCOMPARE(panel->size(), QSize(350, 120));
        // The two editors are 35 high, at 20 and at 85; the lower one ends at 120, the panel's
        // full height.
        QCOMPARE(ui.mPressMIDIBox->geometry(), QRect(0, 20, 350, 35));
        QCOMPARE(ui.mReleaseMIDIBox->geometry(), QRect(0, 85, 350, 35));
        QCOMPARE(ui.mPressLabel->GetText(), QStringLiteral("Press"));
        QCOMPARE(ui.mReleaseLabel->GetText(), QStringLiteral("Release"));
        QCOMPARE(ui.mPressMIDIBox->GetOwnerForm(), page.mPage);
        QVERIFY(!ui.mPressMIDIBox->IsVariableByteEnabled());
        QSignalSpy changes(panel, &cCustomMIDISoftkeyForm::FormControlsChanged);

        std::vector<UBYTE> fifteen(15, 0x7E);
        panel->SetPressMessage(fifteen);
        // With the variable byte off in this panel, 0xFF is an ordinary byte and shows as FF
        // below.
        panel->SetReleaseMessage({ 0xFF });
        QCOMPARE(changes.count(), 0);
        // One vector serves all the reads that follow, which works because each getter replaces
        // its contents.
        std::vector<UBYTE> bytes;
        panel->GetPressMessage(bytes, 15);
        QCOMPARE(bytes, fifteen);
        panel->GetReleaseMessage(bytes, 15);
        QCOMPARE(bytes, std::vector<UBYTE> { 0xFF });
        QCOMPARE(ui.mReleaseMIDIBox->GetMessageText(), QStringLiteral("FF"));

        // Emptied first because the keyboard opens on the current message: the fifteen bytes set
        // above would already fill it and leave no room for 90.
        panel->SetPressMessage({});
        OpenAndType(ui.mPressMIDIBox, QStringLiteral("90"));
        Tap(ui.mPressMIDIBox->GetKeyboard()->GetPositiveButton());
        QCOMPARE(changes.count(), 1);
        OpenAndType(ui.mReleaseMIDIBox, QStringLiteral("80"));
        Tap(ui.mReleaseMIDIBox->GetKeyboard()->GetPositiveButton());
        QCOMPARE(changes.count(), 2);
        // A single digit is half a byte. It is cancelled, so neither the count nor the message may
        // change.
        OpenAndType(ui.mReleaseMIDIBox, QStringLiteral("1"));
        Tap(CancelButton(ui.mReleaseMIDIBox->GetKeyboard()));
        QCOMPARE(changes.count(), 2);
        panel->GetPressMessage(bytes, 15);
        QCOMPARE(bytes, std::vector<UBYTE> { 0x90 });

        // Resetting empties both editors and counts as a setter: the change count stays at 2.
        panel->ResetControls();
        panel->GetPressMessage(bytes, 15);
        QVERIFY(bytes.empty());
        panel->GetReleaseMessage(bytes, 15);
        QVERIFY(bytes.empty());
        QCOMPARE(changes.count(), 2);
    }
};

VX_TEST_CLASS(tst_CustomMIDIForm)

} // namespace tst_custommidiform

#include "tst_custommidiform.moc"
