// The routing page and its direct-out source menu on the real router with the holder's channel
// model, and stand-ins of "Global Direct Outputs", the direct outputs and the send source selects:
// the tabs of each kind of channel, the cell grid, opening the send panel, keeping the cell across
// channels, the stereo direct output, the stereo send source, the channel-manager change, and the
// menu's tap point, follow switches and permission.
#include "console/channels/channeltesthelpers.h"
#include "console/channels/routingmanager.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/routing/directoutsourceselectmenu.h"
#include "touchscreen/forms/routing/routingform.h"
#include "touchscreen/forms/routing/routingtesthelpers.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/widgets/faderimagedata.h"
#include "ui/widgets/faderwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/routing/routingwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui_directoutsourceselectmenu.h"
#include "ui_routingform.h"

#include <QTest>
#include <map>
#include <memory>
#include <vector>

namespace tst_routingform {

std::map<std::string, std::unique_ptr<vxtest::cFakeModelObject>> MakeSendSources(vxtest::sUIManagerHolderRun& run)
{
    std::map<std::string, std::unique_ptr<vxtest::cFakeModelObject>> made;
    for (eChannelStripType type : { STRIP_MONO_AUX, STRIP_STEREO_AUX, STRIP_MONO_FX_SEND, STRIP_STEREO_FX_SEND }) {
        const bool stereo = type == STRIP_STEREO_AUX || type == STRIP_STEREO_FX_SEND;
        for (cChannel* channel : run.Channels()->GetChannels(type)) {
            for (const char* side : stereo ? std::vector<const char*> { "Left", "Right" } : std::vector<const char*> { "" }) {
                const std::string name = cRoutingForm::SendSourceSelectName(channel, side);
                if (made.count(name) == 0) {
                    made[name] = std::make_unique<vxtest::cFakeModelObject>(name.c_str(), 1);
                    made[name]->SetValue(0x1000, { 0 });
                }
            }
        }
    }
    return made;
}

// Inputs 1/2 linked; 2 mono and 1 stereo aux.
struct sPage
{
    explicit sPage(std::initializer_list<eUserPermissions> withheld = {})
    {
        Prepare(withheld);
        mForm = std::make_unique<cRoutingForm>(nullptr);
        Deliver();
    }
    // The page made with an input already selected, before any turn of the event loop.
    struct sUnsettled
    {
        int mInput = 0;
    };
    explicit sPage(sUnsettled unsettled)
    {
        Prepare({});
        mRun.mHolder->SetSelectedChannel(Input(unsettled.mInput));
        mForm = std::make_unique<cRoutingForm>(nullptr);
    }
    void Prepare(std::initializer_list<eUserPermissions> withheld)
    {
        processingtest::LogInEngineer(*mRun.mHolder->GetUIUserProfileManager(), withheld);
        mGlobal.SetValue(0x1000, { 2 });
        mGlobal.SetValue(0x1001, { 0 });
        mGlobal.SetValue(0x1002, { 0 });
    }
    ~sPage()
    {
        mRun.mHolder->SetSelectedChannel(nullptr);
        mForm.reset();
    }
    const Ui_cRoutingForm& Ui() const { return *mForm->GetLayout(); }
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRun.mRuntime.TickPass();
            QCoreApplication::processEvents();
        }
    }
    void Select(cChannel* channel)
    {
        mRun.mHolder->SetSelectedChannel(channel);
        Deliver();
    }
    void ShowTab(int category)
    {
        Ui().mTabWidget->RequestTabChangeToTab(mForm->GetTab(category));
        mForm->TabChanged();
        Deliver();
    }
    void Touch(cRoutingWidget* cell)
    {
        mForm->RoutingWidgetTouched(cell, false);
        Deliver();
    }
    QStringList TabLabels(int category) const
    {
        QStringList labels;
        for (const cTab* tab : mForm->GetTabGroup(category)->GetTabs())
            labels << tab->GetLabel();
        return labels;
    }
    cChannel* Input(int slot) const { return mRun.Channels()->GetInputChannels()[slot]; }
    cChannel* Of(eChannelStripType type, int i = 0) const { return mRun.Channels()->GetChannels(type)[i]; }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    vxtest::sUIManagerHolderRun mRun { 3, channeltest::StandardMixer(), channeltest::LinkedPairs({ 0 }) };
    vxtest::cFakeModelObject mGlobal { "Global Direct Outputs", 3 };
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mMixers = routingtest::MakeMixers();
    vxtest::cFakeModelObject& mDirectLeft = *mMixers[10];
    vxtest::cFakeModelObject& mDirectRight = *mMixers[11];
    // The send source selects of every aux and FX send, by name.
    std::map<std::string, std::unique_ptr<vxtest::cFakeModelObject>> mSendSources = MakeSendSources(mRun);
    std::unique_ptr<cRoutingForm> mForm;
};

class tst_RoutingForm : public QObject
{
    Q_OBJECT

private slots:
    void TabsOfEachKindAndTheGrid()
    {
        sPage page;
        page.Select(page.Input(4));
        QCOMPARE(page.TabLabels(ROUTING_INPUT),
                 QStringList({ "Group", "FX", "Aux", "DCA", "Direct Out" }));
        QCOMPARE(page.Ui().mTabWidget->GetActiveGroup(), page.mForm->GetTabGroup(ROUTING_INPUT));
        page.Select(page.mRun.Channels()->GetDCAChannels()[0]);
        QCOMPARE(page.TabLabels(ROUTING_DCA).size(), 7);
        QVERIFY(!page.TabLabels(ROUTING_DCA).contains(QStringLiteral("Direct Out")));
        QVERIFY(!page.Ui().mDCAZeroPanel->isHidden());

        // 8 cells a row, 81 by 76 pixels: cells 0-7, 8-15 and 16-19 fill three rows.
        const QList<cRoutingWidget*>& cells = page.mForm->GetCells(ROUTING_INPUT);
        QVERIFY(cells.size() >= 20);
        for (int i : { 0, 7, 8, 15, 16, 19 })
            QCOMPARE(cells[i]->geometry(), QRect(81 * (i % 8), 76 * (i / 8), 81, 76));
    }

    void FurtherTabsCellsFollowInLaterTurns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("loop turns") << QStringLiteral("loop");
        QTest::newRow("tab shown") << QStringLiteral("shown");
        QTest::newRow("cells asked for") << QStringLiteral("asked");
        QTest::newRow("aux selected first") << QStringLiteral("aux");
        QTest::newRow("configuration change") << QStringLiteral("configuration");
        QTest::newRow("configuration change before any traffic") << QStringLiteral("unsettled configuration");
    }
    void FurtherTabsCellsFollowInLaterTurns()
    {
        QFETCH(QString, how);
        sPage page(sPage::sUnsettled { 4 });
        cChannelManager* channels = page.mRun.Channels();
        const QList<int> categories { ROUTING_INPUT, ROUTING_FX_RETURN, ROUTING_GROUP, ROUTING_AUX,
                                      ROUTING_MATRIX, ROUTING_MAIN, ROUTING_FX_SEND, ROUTING_DCA };
        const auto made = [&page, &categories] {
            QList<int> made;
            for (int category : categories)
                if (page.mForm->HasCells(category))
                    made << category;
            return made;
        };
        // With the page: the cells of the tab it shows, the input's first (groups).
        QCOMPARE(page.Ui().mTabWidget->GetCurrentTab(), page.mForm->GetTab(ROUTING_GROUP));
        QCOMPARE(made(), QList<int> { ROUTING_GROUP });
        QVERIFY(!page.mForm->GetCells(ROUTING_GROUP).isEmpty());

        // The mix each kind's cells end with: the selected channel where it has a route with it,
        // none where no channel it routes with was selected since the page was made.
        cChannel* aux = page.Of(STRIP_MONO_AUX);
        std::map<int, cChannel*> mixes { { ROUTING_INPUT, nullptr },          { ROUTING_FX_RETURN, nullptr },
                                         { ROUTING_GROUP, page.Input(4) },    { ROUTING_AUX, page.Input(4) },
                                         { ROUTING_MATRIX, nullptr },         { ROUTING_MAIN, nullptr },
                                         { ROUTING_FX_SEND, page.Input(4) }, { ROUTING_DCA, page.Input(4) } };
        if (how == QLatin1String("loop")) {
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made().size(), 1);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made(), (QList<int> { ROUTING_INPUT, ROUTING_GROUP }));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made().size(), 3);
        } else if (how == QLatin1String("shown")) {
            page.Ui().mTabWidget->RequestTabChangeToTab(page.mForm->GetTab(ROUTING_DCA));
            QCOMPARE(made(), (QList<int> { ROUTING_GROUP, ROUTING_DCA }));
        } else if (how == QLatin1String("asked")) {
            QVERIFY(!page.mForm->GetCells(ROUTING_MAIN).isEmpty());
            QCOMPARE(made(), (QList<int> { ROUTING_GROUP, ROUTING_MAIN }));
        } else if (how == QLatin1String("aux")) {
            // An aux has routes with inputs, FX returns, groups and DCAs; the others keep theirs.
            page.mRun.mHolder->SetSelectedChannel(aux);
            QCOMPARE(made(), (QList<int> { ROUTING_INPUT, ROUTING_GROUP }));
            for (int category : { ROUTING_INPUT, ROUTING_FX_RETURN, ROUTING_GROUP, ROUTING_DCA })
                mixes[category] = aux;
        } else {
            // Either the links of the cells made so far go out before those cells are made again,
            // or the cells go while all their links are still queued.
            if (how == QLatin1String("configuration"))
                page.mRun.mRuntime.TickPass();
            page.mRun.mHolder->HandleMixerConfigurationChange(true);
            QCOMPARE(made(), categories);
            // No link is left queued for a cell control that is gone: it would be sought without
            // end and hold back every link queued after it (an unlink of one ends by itself).
            for (const sParameterLinkingCommand& command : GetSystemBuilder()->GetQueuedCommands())
                for (const char* path : { command.mSourcePath, command.mDestinationPath })
                    if (!command.mUnlink && QByteArray(path).startsWith("RoutingWidget_"))
                        QVERIFY2(GetRegistryRouter()->FindObject(path), path);
        }
        QTRY_COMPARE(made(), categories);

        // Each tab's channels in the order of their cells.
        const auto of = [channels](eChannelStripType mono, eChannelStripType stereo) {
            return channels->GetChannels(mono) + channels->GetChannels(stereo);
        };
        const std::map<int, QList<cChannel*>> kinds {
            { ROUTING_INPUT, channels->GetActiveInputChannels() },
            { ROUTING_FX_RETURN, channels->GetActiveFXReturnChannels() },
            { ROUTING_GROUP, of(STRIP_MONO_GROUP, STRIP_STEREO_GROUP) },
            { ROUTING_AUX, of(STRIP_MONO_AUX, STRIP_STEREO_AUX) },
            { ROUTING_MATRIX, of(STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX) },
            { ROUTING_MAIN, of(STRIP_MAIN_LR, STRIP_MAIN_MC) },
            { ROUTING_FX_SEND, channels->GetActiveFXSendChannels() },
            { ROUTING_DCA, channels->GetDCAChannels() },
        };
        QList<QList<cRoutingWidget*>> cells;
        for (int category : categories) {
            const QList<cChannel*> expected = kinds.at(category);
            QVERIFY(!expected.isEmpty());
            const QList<cRoutingWidget*>& tab = page.mForm->GetCells(category);
            QCOMPARE(tab.size(), expected.size());
            for (int i = 0; i < tab.size(); ++i) {
                QCOMPARE(tab[i]->GetChannel(), expected[i]);
                QCOMPARE(tab[i]->GetMixChannel(), mixes[category]);
                QCOMPARE(tab[i]->parentWidget(), page.mForm->GetTab(category)->GetPage());
                QCOMPARE(tab[i]->geometry(), QRect(81 * (i % 8), 76 * (i / 8), 81, 76));
                QVERIFY(!tab[i]->isHidden());
            }
            cells << tab;
        }
        // Nothing is made again later, and a touched late cell opens the send panel.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (int i = 0; i < categories.size(); ++i)
            QCOMPARE(page.mForm->GetCells(categories[i]), cells[i]);
        if (how != QLatin1String("aux")) {
            page.ShowTab(ROUTING_AUX);
            QVERIFY(!GetSystemBuilder()->IsBusy()); // every link was made
            page.Touch(page.mForm->GetCells(ROUTING_AUX)[0]);
            QCOMPARE(page.mForm->GetCurrentCell(), page.mForm->GetCells(ROUTING_AUX)[0]);
            QVERIFY(!page.Ui().mControlPanel->isHidden());
        }
    }

    void SendPanel()
    {
        sPage page;
        page.Select(page.Input(4));
        // A group cell carries no send level: nothing opens.
        page.ShowTab(ROUTING_GROUP);
        page.Touch(page.mForm->GetCells(ROUTING_GROUP)[0]);
        QCOMPARE(page.mForm->GetCurrentCell(), nullptr);
        QVERIFY(page.Ui().mControlPanel->isHidden());
        // A mono aux: On, Send and Pre; pan only where the route has one.
        page.ShowTab(ROUTING_AUX);
        cRoutingWidget* mono = page.mForm->GetCells(ROUTING_AUX)[0];
        page.Touch(mono);
        QCOMPARE(page.mForm->GetCurrentCell(), mono);
        QVERIFY(!page.Ui().mControlPanel->isHidden());
        QVERIFY(!page.Ui().mOnSwitch->isHidden());
        QVERIFY(!page.Ui().mSendValue->isHidden());
        QVERIFY(!page.Ui().mPrePostSwitch->isHidden());
        QCOMPARE(!page.Ui().mPanValue->isHidden(), mono->IsPanAllowed());
        // Aux 3 stays selected (and is relinked) for another input.
        cRoutingWidget* third = page.mForm->GetCells(ROUTING_AUX)[2];
        page.Touch(third);
        QVERIFY(!mono->IsSelected());
        page.Select(page.Input(6));
        QCOMPARE(page.mForm->GetCurrentCell(), third);
        QVERIFY(third->IsSelected());
        QCOMPARE(third->GetMixChannel(), page.Input(6));
        QVERIFY(!page.Ui().mControlPanel->isHidden());
        // A tab change closes the panel.
        page.ShowTab(ROUTING_GROUP);
        QCOMPARE(page.mForm->GetCurrentCell(), nullptr);
        QVERIFY(page.Ui().mControlPanel->isHidden());
    }

    void StereoDirectOutput()
    {
        sPage page;
        page.Select(page.Input(0));
        QVERIFY(page.mForm->IsContextMenuEnabled());
        page.mDirectLeft.Clear();
        page.mDirectRight.Clear();
        auto* fader = page.mForm->GetDirectOutTab()->GetPage()->findChild<cFaderWidget*>();
        QVERIFY(fader != nullptr);
        fader->SetPositionFromUser(0.5f);
        page.Deliver();
        QVERIFY(page.mDirectLeft.Count(0x1001) > 0);
        QVERIFY(page.mDirectRight.Count(0x1001) > 0);
        QCOMPARE(page.mDirectLeft.Value(0x1001), page.mDirectRight.Value(0x1001));
        // Only inputs serve the "DIR OUT SRC" menu.
        page.Select(page.Of(STRIP_MONO_AUX));
        QVERIFY(!page.mForm->IsContextMenuEnabled());
    }

    // The direct-output tab: a plain fader (its groove and cap, no scale of its own) with the level
    // in dB in the value box beside it.
    void DirectOutFaderIsPlainWithItsValueBeside_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<QString>("text");
        QTest::newRow("+10 dB") << 0x8A00 << "10.0";
        QTest::newRow("0 dB") << 0x8000 << "0.0";
        QTest::newRow("-10 dB") << 0x7600 << "-10.0";
        QTest::newRow("-40 dB") << 0x5800 << "-40.0";
    }
    void DirectOutFaderIsPlainWithItsValueBeside()
    {
        QFETCH(int, gain);
        QFETCH(QString, text);
        sPage page;
        page.mForm->resize(790, 510);
        page.mForm->show();
        page.Select(page.Input(0));
        page.Ui().mTabWidget->RequestTabChangeToTab(page.mForm->GetDirectOutTab());
        page.mDirectLeft.Send(0x1001, { UBYTE(gain >> 8), UBYTE(gain & 0xFF) });
        page.Deliver();
        QWidget* tab = page.mForm->GetDirectOutTab()->GetPage();
        auto* fader = tab->findChild<cFaderWidget*>();
        auto* value = tab->findChild<cValueWidget*>();
        QVERIFY(fader && value && fader->isVisible() && value->isVisible());
        QCOMPARE(fader->geometry(), QRect(305, 135, 45, 200));
        QCOMPARE(value->geometry(), QRect(290, 340, 75, 50));
        QTRY_COMPARE(value->GetTextDisplay()->GetText().trimmed(), text);
        QCOMPARE(value->GetUnitsTextDisplay()->GetText().trimmed(), QStringLiteral("dB"));
        // The box shows the level's position on a bar along its bottom edge (its grey outline).
        const QImage box = value->grab().toImage();
        QCOMPARE(box.pixelColor(box.width() / 2, box.height() - 8), QColor(189, 189, 189));
        // Drawn as the plain fader is: no scale picture, only the groove and the cap.
        QVERIFY(fader->GetImageData());
        QVERIFY(fader->GetImageData()->mScale.isNull());
        QVERIFY(!fader->GetImageData()->mBackground.isNull() && !fader->GetImageData()->mFaderCap.isNull());
    }

    void StereoSendSource()
    {
        sPage page;
        cChannel* aux = page.Of(STRIP_STEREO_AUX);
        vxtest::cFakeModelObject& left = *page.mSendSources.at(cRoutingForm::SendSourceSelectName(aux, "Left"));
        vxtest::cFakeModelObject& right = *page.mSendSources.at(cRoutingForm::SendSourceSelectName(aux, "Right"));
        page.Select(aux);
        QVERIFY(!page.Ui().mSourceSelect->isHidden());
        page.Ui().mSourceSelect->SetSelectedIndex(2); // "Post Gate"
        page.Deliver();
        QCOMPARE(left.Value(0x1000), std::vector<UBYTE>({ 2 }));
        QCOMPARE(right.Value(0x1000), std::vector<UBYTE>({ 2 }));
        // A value from the left object selects its row (and the right side follows it).
        left.Send(0x1000, { 7 });
        page.Deliver();
        QCOMPARE(page.Ui().mSourceSelect->GetSelectedIndex(), 6);
        QCOMPARE(right.Value(0x1000), std::vector<UBYTE>({ 7 }));

        // After a channel-manager change the old objects hear nothing more.
        page.mForm->ChannelManagerAboutToChange();
        page.Deliver();
        page.Ui().mSourceSelect->SetSelectedIndex(4);
        page.Deliver();
        QCOMPARE(left.Value(0x1000), std::vector<UBYTE>({ 7 }));
        QCOMPARE(right.Value(0x1000), std::vector<UBYTE>({ 7 }));
        QCOMPARE(page.mForm->GetSelectedChannel(), nullptr);
    }

    // Linking inputs 3/4 while input 3 is selected: the input cells lose input 4, and the direct
    // output fader of input 3 drives input 4's direct output too. A mixer configuration change (a
    // connection brings one) keeps following the selected input.
    void FollowsConfigurationChanges()
    {
        sPage page;
        vxtest::cFakeModelObject& direct3 = *page.mMixers[12];
        vxtest::cFakeModelObject& direct4 = *page.mMixers[13];
        const auto inputCells = [&page] {
            QList<cChannel*> channels;
            for (const cRoutingWidget* cell : page.mForm->GetCells(ROUTING_INPUT))
                channels << cell->GetChannel();
            return channels;
        };
        QVERIFY(inputCells().contains(page.Input(3)));
        const qsizetype before = inputCells().size();
        page.Select(page.Input(2));

        vxtest::SetDiscoveredConfiguration(page.mRun.mRuntime, channeltest::StandardMixer(),
                                           channeltest::LinkedPairs({ 0, 1 }));
        page.mRun.mHolder->HandleInputConfigurationChange();
        page.Deliver();
        QCOMPARE(inputCells().size(), before - 1);
        QVERIFY(inputCells().contains(page.Input(2)));
        QVERIFY(!inputCells().contains(page.Input(3)));

        direct3.Clear();
        direct4.Clear();
        auto* fader = page.mForm->GetDirectOutTab()->GetPage()->findChild<cFaderWidget*>();
        fader->SetPositionFromUser(0.25f);
        page.Deliver();
        QVERIFY(direct3.Count(0x1001) > 0);
        QVERIFY(direct4.Count(0x1001) > 0);
        QCOMPARE(direct3.Value(0x1001), direct4.Value(0x1001));

        page.mRun.mHolder->HandleMixerConfigurationChange(true);
        page.Deliver();
        QCOMPARE(page.mForm->GetSelectedChannel(), page.Input(2));
        QCOMPARE(page.mForm->GetCells(ROUTING_AUX)[0]->GetMixChannel(), page.Input(2));
        direct3.Clear();
        direct4.Clear();
        fader->SetPositionFromUser(0.75f);
        page.Deliver();
        QVERIFY(direct3.Count(0x1001) > 0);
        QVERIFY(direct4.Count(0x1001) > 0);
    }

    void DirectOutSourceMenu()
    {
        sPage page;
        page.Select(page.Input(4));
        cDirectOutSourceSelectMenu* menu = page.mForm->GetDirectOutSourceMenu();
        QVERIFY(!menu->GetBlocker()->IsBlockingInput());
        QCOMPARE(menu->GetSelectedSourceText(), QStringLiteral("Post Gate"));
        QCOMPARE(page.mForm->GetDirectOutSourceText()->GetText(), QStringLiteral("Post Gate"));
        // "Post Delay" sends 7.
        menu->GetSourceList()->SetSelectedIndex(6);
        page.Deliver();
        QCOMPARE(page.mGlobal.Value(0x1000), std::vector<UBYTE>({ 7 }));
        QCOMPARE(page.mForm->GetDirectOutSourceText()->GetText(), QStringLiteral("Post Delay"));
        // 6 has no row: the row and the text stay.
        page.mGlobal.Send(0x1000, { 6 });
        page.Deliver();
        QCOMPARE(menu->GetSourceList()->GetSelectedIndex(), 6);
        QCOMPARE(page.mForm->GetDirectOutSourceText()->GetText(), QStringLiteral("Post Delay"));
        page.mGlobal.Send(0x1000, { 1 });
        page.Deliver();
        QCOMPARE(page.mForm->GetDirectOutSourceText()->GetText(), QStringLiteral("Post HPF"));
        // The follow switches are parameters 1 and 2.
        QTest::mouseClick(menu->GetLayout()->mFollowFaderButton, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(page.mGlobal.Value(0x1001), std::vector<UBYTE>({ 1 }));
        QCOMPARE(page.mGlobal.Value(0x1002), std::vector<UBYTE>({ 0 }));
        QTest::mouseClick(menu->GetLayout()->mFollowMuteButton, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(page.mGlobal.Value(0x1002), std::vector<UBYTE>({ 1 }));
        QCOMPARE(page.mGlobal.Value(0x1000), std::vector<UBYTE>({ 1 }));
    }

    void DirectOutSourceMenuNeedsAudioSettings()
    {
        sPage page({ PERMISSION_AUDIO_SETTINGS });
        cDirectOutSourceSelectMenu* menu = page.mForm->GetDirectOutSourceMenu();
        QVERIFY(menu->GetBlocker()->IsBlockingInput());
        // A press on the menu brings up the permission popup ("Current user does not have
        // permission to modify these settings") and changes nothing.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(60, 120));
        page.Deliver();
        QVERIFY(menu->GetBlocker()->GetPopup() != nullptr);
        QVERIFY(menu->GetBlocker()->GetPopup()->IsDisplayed());
        QCOMPARE(page.mGlobal.Value(0x1001), std::vector<UBYTE>({ 0 }));
    }
};

VX_TEST_CLASS(tst_RoutingForm)

} // namespace tst_routingform
#include "tst_routingform.moc"
