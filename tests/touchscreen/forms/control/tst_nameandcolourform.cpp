// The names and colours page on the real router with the UI manager holder's real name and colour
// manager: what a new page shows and listens to, the type rows, the range fields (a start the user
// moves drags the end along), Select All over a linked input pair, colours and names for a range in
// one list, the reset questions and their answers, and listener calls for another key.
#include "console/managers/uinamecolourmanager.h"
#include "support/artworkfonts.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "touchscreen/forms/control/nameandcolourform.h"
#include "touchscreen/names/namepopup.h"
#include "touchscreen/setup/setuptesthelpers.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/channelcolourselectwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/styledpanel.h"
#include "ui_nameandcolourform.h"

#include <QTest>
#include <memory>
#include <thread>

namespace tst_nameandcolourform {

using controltest::Deliver;

sInputConfigurationSettings LastPairLinked()
{
    sInputConfigurationSettings inputs;
    inputs.mStereoLinks[sInputConfigurationSettings::kNumberOfInputPairs - 1] = 1;
    return inputs;
}

// The page in a holder over the UI manager holder's managers.
struct sPage
{
    explicit sPage(const sInputConfigurationSettings& inputs = {})
        : mRun(3, vxtest::MakeMixerConfiguration(4, 2, 4, 2, 20, 2, MAIN_MIX_LR, 2, 4), inputs)
    {
        cKivUIUtility::RefreshInputValueLists();
        mNames = mRun.mHolder->GetUINameColourManager();
        mPage = new cNameAndColourForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        Deliver();
    }
    void Deliver() { controltest::Deliver(mRun.mRuntime); }
    const Ui_cNameAndColourForm& Ui() const { return *mPage->GetLayout(); }
    QString Start() const { return mPage->GetStartField()->GetText().simplified(); }
    QString End() const { return mPage->GetEndField()->GetText().simplified(); }
    void SelectRow(int row)
    {
        mPage->GetTypeSelector()->SetSelectedIndex(row);
        Deliver();
    }
    // Start and end set by the program (not by the user).
    void SetRange(int start, int end)
    {
        mPage->GetEndRepresenter()->SetSelectedData(UWORD(end));
        mPage->GetStartRepresenter()->SetSelectedData(UWORD(start));
        Deliver();
    }
    // The user moves the start field to the channel.
    void UserMovesStart(int channel)
    {
        controltest::WhileHeld(mPage->GetStartField(), mRun.mRuntime,
                               [this, channel] { mPage->GetStartRepresenter()->SetSelectedData(UWORD(channel)); });
        Deliver();
    }
    // The user answers the displayed popup.
    void Answer(cPopupMessage* popup, eMessageResult result)
    {
        QVERIFY(popup != nullptr && popup->IsDisplayed());
        popup->Close();
        mPage->ActionPopupResult(popup, result);
        Deliver();
    }
    eLCDBacklightColours Colour(eChannelStripType type, int number) const
    {
        return mNames->GetLCDBacklightColour(type, UBYTE(number));
    }

    vxtest::sUIManagerHolderRun mRun;
    cUINameColourManager* mNames = nullptr;
    cNameAndColourForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_NameAndColourForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void NewPage()
    {
        sPage page;
        QCOMPARE(page.mPage->objectName(), QStringLiteral("cNameAndColourForm"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("NameAndColour"));
        QCOMPARE(page.mPage->GetTypeSelector()->GetSelectedItemText(), QStringLiteral("Input"));
        QCOMPARE(page.Start(), QStringLiteral("1"));
        QCOMPARE(page.End(), QStringLiteral("1"));
        const sChannelStripKey input1 { STRIP_INPUT, 0 };
        QCOMPARE(page.Ui().mNameEditButton->GetLabelText(), page.mNames->GetName(input1));
        QVERIFY(page.Ui().mNameEditButton->isEnabled());
        QCOMPARE(page.Ui().mColourSelect->GetSelectedColour(), page.mNames->GetLCDBacklightColour(input1));
        QVERIFY(page.mPage->IsListening());
        QCOMPARE(page.mPage->GetListenedKey(), input1);
        QCOMPARE(page.Ui().mChannelPanel->GetTitle(), QStringLiteral("Channel Selection"));
        QVERIFY(!page.Ui().mRangePanel->isHidden());

        // A name set elsewhere shows on the name button.
        page.mNames->SetName(input1, QStringLiteral("Kick"));
        page.Deliver();
        QCOMPARE(page.Ui().mNameEditButton->GetLabelText(), QStringLiteral("Kick"));
    }

    void TypeRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("nameButtons");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Main(LR)") << 7 << int(STRIP_MAIN_LR) << false << true << 0 << "1";
        QTest::newRow("Main(M/C)") << 8 << int(STRIP_MAIN_MC) << false << true << 2 << "3";
        QTest::newRow("Mono Wedge") << 13 << int(STRIP_MONO_WEDGE) << false << false << 0 << "1";
        QTest::newRow("Stereo IEM") << 14 << int(STRIP_STEREO_IEM) << false << false << 0 << "1";
        QTest::newRow("DCA") << 12 << int(STRIP_DCA) << true << true << 0 << "1";
    }
    void TypeRows()
    {
        QFETCH(int, row);
        QFETCH(int, type);
        QFETCH(bool, range);
        QFETCH(bool, nameButtons);
        QFETCH(int, channel);
        QFETCH(QString, shown);
        sPage page;
        page.SelectRow(row);
        const auto stripType = static_cast<eChannelStripType>(type);
        QCOMPARE(page.mPage->GetSelectedType(), stripType);
        QCOMPARE(page.Ui().mRangePanel->isHidden(), !range);
        QCOMPARE(page.mPage->GetStartChannel(), UWORD(channel));
        QCOMPARE(page.Start(), shown);
        QCOMPARE(page.Ui().mNameEditButton->isEnabled(), nameButtons);
        QCOMPARE(page.Ui().mNameResetButton->isEnabled(), nameButtons);
        QCOMPARE(page.mPage->GetListenedKey(), (sChannelStripKey { stripType, UBYTE(channel) }));
        QCOMPARE(page.mPage->GetRangeDescription(),
                 QStringLiteral("%1 Channel %2").arg(cKivUIUtility::GetChannelTypeName(stripType, true, true), shown));

        // A tapped colour reaches the channel, also where names cannot be edited.
        QTest::mouseClick(page.Ui().mColourSelect->GetButton(LCD_BACKLIGHT_PURPLE), Qt::LeftButton);
        page.Deliver();
        QCOMPARE(page.Colour(stripType, channel), LCD_BACKLIGHT_PURPLE);
        QCOMPARE(page.Ui().mColourSelect->GetSelectedColour(), LCD_BACKLIGHT_PURPLE);
    }

    // The user's start drags the end along, and the end cannot then go below it; a start the
    // program sets leaves the end alone.
    void StartDragsTheEnd()
    {
        sPage page;
        page.SetRange(0, 9);
        QCOMPARE(page.End(), QStringLiteral("10"));
        QVERIFY(!page.mPage->IsListening());
        QVERIFY(!page.Ui().mNameEditButton->isEnabled());
        QCOMPARE(page.Ui().mNameEditButton->GetLabelText(), QString());

        page.UserMovesStart(4);
        QCOMPARE(page.Start(), QStringLiteral("5"));
        QCOMPARE(page.End(), QStringLiteral("5"));
        QCOMPARE(page.mPage->GetListenedKey(), (sChannelStripKey { STRIP_INPUT, 4 }));
        page.mPage->GetEndRepresenter()->SetSelectedData(2);
        page.Deliver();
        QCOMPARE(page.End(), QStringLiteral("5"));

        page.UserMovesStart(1);
        QCOMPARE(page.End(), QStringLiteral("2"));
        page.mPage->GetStartRepresenter()->SetSelectedData(6);
        page.Deliver();
        QCOMPARE(page.Start(), QStringLiteral("7"));
        QCOMPARE(page.End(), QStringLiteral("2"));
        QVERIFY(!page.mPage->IsListening());
    }

    // A quick drag of the start (its value comes back after the release) drags the end too; the
    // program's own start afterwards does not.
    void QuickDragOfTheStartDragsTheEnd()
    {
        sPage page;
        page.SetRange(0, 9);
        // 270 pixels over the 48 inputs: 24 to the right is input 5.
        controltest::QuickDrag(page.mPage->GetStartField(), 24);
        page.Deliver();
        QCOMPARE(page.Start(), QStringLiteral("5"));
        QCOMPARE(page.End(), QStringLiteral("5"));
        page.mPage->GetStartRepresenter()->SetSelectedData(2);
        page.Deliver();
        QCOMPARE(page.Start(), QStringLiteral("3"));
        QCOMPARE(page.End(), QStringLiteral("5"));
    }

    // Select All ends on the linked last pair's entry; a tapped colour then reaches every input,
    // the pair's right channel through the stereo partner.
    void SelectAllOverALinkedPair()
    {
        sPage page(LastPairLinked());
        QTest::mouseClick(page.Ui().mSelectAllButton, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(page.mPage->GetStartChannel(), UWORD(0));
        QCOMPARE(page.mPage->GetEndChannel(), UWORD(46));
        QCOMPARE(page.End(), QStringLiteral("47/48"));
        QCOMPARE(page.mPage->GetRangeDescription(), QStringLiteral("Input Channels 1 to 47/48"));
        QCOMPARE(page.Ui().mColourSelect->GetSelectedColour(), LCD_BACKLIGHT_GREEN);
        QTest::mouseClick(page.Ui().mColourSelect->GetButton(LCD_BACKLIGHT_BLUE), Qt::LeftButton);
        page.Deliver();
        for (int input = 0; input < 48; ++input)
            QCOMPARE(page.Colour(STRIP_INPUT, input), LCD_BACKLIGHT_BLUE);
        QCOMPARE(page.Ui().mColourSelect->GetSelectedColour(), LCD_BACKLIGHT_BLUE);
        // The end can be moved back down to the first channel.
        page.mPage->GetEndRepresenter()->SetSelectedData(0);
        page.Deliver();
        QCOMPARE(page.End(), QStringLiteral("1"));
    }

    void ResetColour()
    {
        sPage page;
        page.SelectRow(3);
        page.mPage->SelectAllChannels();
        page.Deliver();
        QCOMPARE(page.End(), QStringLiteral("20"));
        for (int aux = 0; aux <= 20; ++aux)
            page.mNames->SetColour({ STRIP_MONO_AUX, UBYTE(aux) }, LCD_BACKLIGHT_RED);

        QTest::mouseClick(page.Ui().mColourResetButton, Qt::LeftButton);
        cPopupMessage* first = page.mPage->GetColourResetPopup();
        QCOMPARE(setuptest::PopupText(first),
                 QStringLiteral("Reset Colour? / Reset the colour of Mono Aux Channels 1 to 20 to Light Blue.\n"
                                "Continue?"));
        page.Answer(first, MESSAGE_RESULT_NEGATIVE);
        QCOMPARE(page.Colour(STRIP_MONO_AUX, 0), LCD_BACKLIGHT_RED);

        // A new question each time; "Yes" colours the whole range.
        QTest::mouseClick(page.Ui().mColourResetButton, Qt::LeftButton);
        QVERIFY(page.mPage->GetColourResetPopup() != nullptr);
        page.Answer(page.mPage->GetColourResetPopup(), MESSAGE_RESULT_POSITIVE);
        for (int aux = 0; aux < 20; ++aux)
            QCOMPARE(page.Colour(STRIP_MONO_AUX, aux), LCD_BACKLIGHT_LIGHT_BLUE);
        QCOMPARE(page.Colour(STRIP_MONO_AUX, 20), LCD_BACKLIGHT_RED);
        QCOMPARE(page.Ui().mColourSelect->GetSelectedColour(), LCD_BACKLIGHT_LIGHT_BLUE);
    }

    void ResetNames()
    {
        sPage page;
        page.SetRange(4, 7);
        for (int input = 0; input < 10; ++input)
            page.mNames->SetName({ STRIP_INPUT, UBYTE(input) }, QStringLiteral("Vox"));
        QTest::mouseClick(page.Ui().mNameResetButton, Qt::LeftButton);
        QCOMPARE(setuptest::PopupText(page.mPage->GetNameResetPopup()),
                 QStringLiteral("Reset Name? / Reset the name of Input Channels 5 to 8 to default.\nContinue?"));
        page.Answer(page.mPage->GetNameResetPopup(), MESSAGE_RESULT_POSITIVE);
        const QStringList expected { "Vox", "5", "6", "7", "8", "Vox" };
        for (int input = 3; input <= 8; ++input)
            QCOMPARE(page.mNames->GetName(STRIP_INPUT, UBYTE(input)), expected[input - 3]);
    }

    // A name typed for a linked pair goes to both of its channels.
    void EditNameOfALinkedPair()
    {
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        sPage page(inputs);
        QCOMPARE(page.Start(), QStringLiteral("1/2"));
        QCOMPARE(page.mPage->GetRangeDescription(), QStringLiteral("Input Channel 1/2"));
        QTest::mouseClick(page.Ui().mNameEditButton, Qt::LeftButton);
        QVERIFY(page.mPage->GetNamePopup()->isVisible() || page.mPage->GetLocalLayerWidgetCount() == 1);
        emit page.mPage->GetNamePopup()->NameApplied(QStringLiteral("Keys"));
        page.Deliver();
        QCOMPARE(page.mNames->GetName(STRIP_INPUT, 0), QStringLiteral("Keys"));
        QCOMPARE(page.mNames->GetName(STRIP_INPUT, 1), QStringLiteral("Keys"));
        QCOMPARE(page.Ui().mNameEditButton->GetLabelText(), QStringLiteral("Keys"));
    }

    // Linking a pair while one of its inputs is selected: the fields show the pair, the page
    // follows the pair's left channel, and a name reaches the pair only (not the input after it).
    void LinkingThePairOfTheSelectedInput()
    {
        sPage page;
        page.SetRange(1, 1);
        QCOMPARE(page.Start(), QStringLiteral("2"));
        QCOMPARE(page.mPage->GetListenedKey(), (sChannelStripKey { STRIP_INPUT, 1 }));
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        vxtest::SetDiscoveredConfiguration(page.mRun.mRuntime,
                                           vxtest::MakeMixerConfiguration(4, 2, 4, 2, 20, 2, MAIN_MIX_LR, 2, 4), inputs);
        page.mRun.mHolder->HandleInputConfigurationChange();
        page.Deliver();
        QCOMPARE(page.Start(), QStringLiteral("1/2"));
        QCOMPARE(page.End(), QStringLiteral("1/2"));
        QCOMPARE(page.mPage->GetStartChannel(), UWORD(0));
        QCOMPARE(page.mPage->GetEndChannel(), UWORD(0));
        QCOMPARE(page.mPage->GetListenedKey(), (sChannelStripKey { STRIP_INPUT, 0 }));
        page.mNames->SetName({ STRIP_INPUT, 2 }, QStringLiteral("Bass"));
        emit page.mPage->GetNamePopup()->NameApplied(QStringLiteral("Keys"));
        page.Deliver();
        QCOMPARE(page.mNames->GetName(STRIP_INPUT, 0), QStringLiteral("Keys"));
        QCOMPARE(page.mNames->GetName(STRIP_INPUT, 1), QStringLiteral("Keys"));
        QCOMPARE(page.mNames->GetName(STRIP_INPUT, 2), QStringLiteral("Bass"));
        QCOMPARE(page.Ui().mNameEditButton->GetLabelText(), QStringLiteral("Keys"));
    }

    // A listener call for another key is reported and shown all the same; calls from another
    // thread show once the GUI thread has taken them.
    void ListenerCalls()
    {
        sPage page;
        vxtest::cReportCapture reports;
        page.mPage->NameChanged({ STRIP_DCA, 3 }, QStringLiteral("Drums"));
        QCOMPARE(reports.CountErrors(QStringLiteral("Listening to wrong channel strip key")), 1);
        QCOMPARE(page.Ui().mNameEditButton->GetLabelText(), QStringLiteral("Drums"));
        std::thread pump([&page] { page.mPage->ColourChanged({ STRIP_INPUT, 0 }, LCD_BACKLIGHT_WHITE); });
        pump.join();
        QVERIFY(page.Ui().mColourSelect->GetSelectedColour() != LCD_BACKLIGHT_WHITE);
        QCoreApplication::processEvents();
        QCOMPARE(page.Ui().mColourSelect->GetSelectedColour(), LCD_BACKLIGHT_WHITE);
        QCOMPARE(reports.CountErrors(QStringLiteral("Listening to wrong channel strip key")), 1);

        // A change from the model that reaches the GUI thread after the page has moved to another
        // channel is that channel's no longer: the page goes on showing the channel it follows.
        page.mNames->SetColour({ STRIP_INPUT, 3 }, LCD_BACKLIGHT_PURPLE);
        page.SetRange(3, 3);
        QCOMPARE(page.mPage->GetListenedKey(), (sChannelStripKey { STRIP_INPUT, 3 }));
        std::thread late([&page] {
            page.mPage->NameChanged({ STRIP_INPUT, 0 }, QStringLiteral("Old"));
            page.mPage->ColourChanged({ STRIP_INPUT, 0 }, LCD_BACKLIGHT_RED);
        });
        late.join();
        QCoreApplication::processEvents();
        QCOMPARE(page.Ui().mNameEditButton->GetLabelText(), page.mNames->GetName(STRIP_INPUT, 3));
        QCOMPARE(page.Ui().mColourSelect->GetSelectedColour(), LCD_BACKLIGHT_PURPLE);
        QCOMPARE(reports.CountErrors(QStringLiteral("Listening to wrong channel strip key")), 1);
    }
};

VX_TEST_CLASS(tst_NameAndColourForm)

} // namespace tst_nameandcolourform

#include "tst_nameandcolourform.moc"
