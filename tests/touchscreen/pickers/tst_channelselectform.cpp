// The channel selector on the real router, with the real name and colour manager and the local
// unit's mixer configuration: offering types, the order of the selection signals as the number
// control follows, refused keys, the red cross of a missing channel, names and colours from either
// thread.
#include "console/managers/uinamecolourmanager.h"
#include "net/core/registryrouter.h"
#include "support/artworkfonts.h"
#include "support/discoveredconfiguration.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/pickers/channelselectform.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_channelselectform.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <thread>

namespace tst_channelselectform {

const eChannelStripType kReceiveTypes[] = { STRIP_MONO_AUX, STRIP_STEREO_AUX, STRIP_MONO_FX_SEND,
                                            STRIP_STEREO_FX_SEND, STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX };
const sChannelStripTypeList kReceiveList { kReceiveTypes, 6 };
const eChannelStripType kMatrixTypes[] = { STRIP_MONO_MATRIX, STRIP_MONO_AUX };
const sChannelStripTypeList kMatrixList { kMatrixTypes, 2 };

sMixerConfigurationSettings Mixer(int monoMatrices)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoAuxes = 4;
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mNumberOfMonoMatrices = static_cast<UBYTE>(monoMatrices);
    return mixer;
}

// A selector on a page, the unit configured with one mono matrix; the signals recorded in order.
struct sSelector
{
    sSelector()
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, Mixer(1), {});
        cKivUIUtility::BuildValueLists();
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mForm = new cChannelSelectForm(mPage, QStringLiteral("Receive"), mPage, &mNames);
        QObject::connect(mForm, &cChannelSelectForm::SelectedChannelStripKeyChanged, mForm,
                         [this](sChannelStripKey key) {
                             mSignals << QStringLiteral("key %1,%2").arg(key.mStripType).arg(key.mStripNumber);
                         });
        QObject::connect(mForm, &cChannelSelectForm::SelectedTypeChanged, mForm,
                         [this](eChannelStripType type) { mSignals << QStringLiteral("type %1").arg(type); });
        QObject::connect(mForm, &cChannelSelectForm::SelectionValidityChanged, mForm,
                         [this](bool valid) { mSignals << QStringLiteral("valid %1").arg(valid); });
        QObject::connect(mForm, &cChannelSelectForm::FormControlsChanged, mForm,
                         [this] { mSignals << QStringLiteral("controls"); });
    }
    ~sSelector()
    {
        delete mForm;
        cDiscovery::DestroyInstance();
    }
    // Lets the number control's posted selection come back.
    void Deliver()
    {
        mRuntime.Drain();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    const Ui_cChannelSelectForm& Ui() const { return *mForm->GetLayout(); }
    QString Caption() const { return Ui().mChannelTypeLabel->GetText(); }
    QString Name() const { return Ui().mChannelNameLabel->GetText(); }
    QStringList Rows() const
    {
        QStringList rows;
        for (const cAbstractListItem* item : Ui().mChannelTypeSelect->GetListbox()->GetItems())
            rows << item->GetDescription();
        return rows;
    }

    vxtest::cTestRuntime mRuntime;
    cUINameColourManager mNames;
    cFormBase* mPage = new cFormBase;
    cFormHolder mHolder { nullptr, mPage };
    cChannelSelectForm* mForm = nullptr;
    QStringList mSignals;
};

sChannelStripKey Key(eChannelStripType type, int number)
{
    return { type, static_cast<UBYTE>(number) };
}

class tst_ChannelSelectForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // A new list selects its first type; the number step's signals come before the type step's,
    // and again when the first number has come back.
    void offeringTypes()
    {
        sSelector selector;
        QCOMPARE(selector.mForm->objectName(), QStringLiteral("cChannelSelectForm"));
        QCOMPARE(selector.mForm->GetChannelNumberDriver()->parent(), selector.Ui().mChannelNumberEdit);
        QVERIFY(!selector.mForm->IsListening());

        selector.mForm->SetAvailableChannelTypes(kMatrixList, QStringLiteral("Matrix"));
        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_MONO_AUX, 3));
        selector.Deliver();
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_AUX, 3));

        // The number control first reports its present item, then the first number once it has
        // come back.
        selector.mSignals.clear();
        selector.mForm->SetAvailableChannelTypes(kReceiveList, QStringLiteral("Receive From"));
        QCOMPARE(selector.mSignals, (QStringList { "key 4,3", "valid 1", "controls", "type 4", "controls" }));
        QCOMPARE(selector.Rows(), (QStringList { "Mono Aux", "Stereo Aux", "Mono FX Send", "Stereo FX Send",
                                                 "Mono Matrix", "Stereo Matrix" }));
        QCOMPARE(selector.Caption(), QStringLiteral("Receive From"));
        selector.mSignals.clear();
        selector.Deliver();
        QCOMPARE(selector.mSignals, (QStringList { "key 4,0", "valid 1", "controls" }));
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_AUX, 0));
        QVERIFY(selector.mForm->IsListening());
        QVERIFY(selector.mForm->IsChannelTypeAvailable(STRIP_STEREO_MATRIX));
        QVERIFY(!selector.mForm->IsChannelTypeAvailable(STRIP_INPUT));

        // The same types with another caption: nothing happens, the caption included.
        selector.mSignals.clear();
        selector.mForm->SetAvailableChannelTypes(kReceiveList, QStringLiteral("Other"));
        QCOMPARE(selector.Caption(), QStringLiteral("Receive From"));
        QVERIFY(selector.mSignals.isEmpty());

        // An empty list stops listening, sets the caption and selects nothing.
        selector.mForm->SetAvailableChannelTypes({ nullptr, 0 }, QStringLiteral("None"));
        selector.Deliver();
        QVERIFY(selector.mSignals.isEmpty());
        QVERIFY(!selector.mForm->IsListening());
        QVERIFY(selector.Rows().isEmpty());
        QCOMPARE(selector.Caption(), QStringLiteral("None"));
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_AUX, 0));
    }

    // A type offered twice gets one row, and the rows after it still pick their own types; a row
    // outside the table changes nothing.
    void rowsMapToTheirTypes()
    {
        sSelector selector;
        const eChannelStripType twice[] = { STRIP_MONO_AUX, STRIP_MONO_AUX, STRIP_STEREO_AUX };
        selector.mForm->SetAvailableChannelTypes({ twice, 3 }, QStringLiteral("Aux"));
        QCOMPARE(selector.Rows(), (QStringList { "Mono Aux", "Stereo Aux" }));
        selector.Ui().mChannelTypeSelect->SetSelectedIndex(1);
        selector.Deliver();
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_STEREO_AUX, 0));
        selector.mSignals.clear();
        selector.mForm->ChannelTypeChanged(-1);
        selector.mForm->ChannelTypeChanged(2);
        QVERIFY(selector.mSignals.isEmpty());
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_STEREO_AUX, 0));
    }

    void selectingKeys()
    {
        sSelector selector;
        vxtest::cReportCapture reports;
        selector.mForm->SetAvailableChannelTypes(kMatrixList, QStringLiteral("Matrix"));
        selector.Deliver();

        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_MONO_AUX, 3));
        selector.Deliver();
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_AUX, 3));
        QCOMPARE(selector.Ui().mChannelTypeSelect->GetSelectedIndex(), 1);
        QVERIFY(reports.Errors().isEmpty());

        // A type not offered changes nothing.
        selector.mSignals.clear();
        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_INPUT, 2));
        selector.Deliver();
        QCOMPARE(reports.CountErrors(QStringLiteral("Channel type 1 not available in current selection")), 1);
        QVERIFY(selector.mSignals.isEmpty());
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_AUX, 3));

        // A number outside the type's list keeps the type with its first number.
        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_MONO_MATRIX, 40));
        selector.Deliver();
        QCOMPARE(reports.CountErrors(QStringLiteral("Channel type number 40 not available in current data selection")),
                 1);
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_MATRIX, 0));

        // The key already selected runs both steps again.
        selector.mSignals.clear();
        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_MONO_MATRIX, 0));
        selector.Deliver();
        QVERIFY(selector.mSignals.contains(QStringLiteral("type 10")));
        QCOMPARE(selector.mSignals.last(), QStringLiteral("controls"));
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_MATRIX, 0));

        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_MONO_AUX, 2));
        selector.Deliver();
        selector.mForm->ResetSelection();
        selector.Deliver();
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_MATRIX, 0));
    }

    // The second matrix does not exist until the configuration makes it.
    void missingChannelShowsTheCross()
    {
        sSelector selector;
        selector.mForm->SetAvailableChannelTypes(kMatrixList, QStringLiteral("Matrix"));
        selector.Deliver();
        QVERIFY(selector.Ui().mValidImage->isHidden());
        QVERIFY(selector.mForm->SelectedChannelExists());

        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_MONO_MATRIX, 1));
        selector.Deliver();
        QCOMPARE(selector.mSignals.last(2), (QStringList { "valid 0", "controls" }));
        QVERIFY(!selector.Ui().mValidImage->isHidden());
        QCOMPARE(selector.Ui().mValidImage->GetPixmap().size(), QSize(18, 18));
        QVERIFY(!selector.mForm->SelectedChannelExists());

        vxtest::SetDiscoveredConfiguration(selector.mRuntime, Mixer(2), {});
        selector.mForm->MixerConfigurationChanged();
        QCOMPARE(selector.mSignals.last(2), (QStringList { "valid 1", "controls" }));
        QVERIFY(selector.Ui().mValidImage->isHidden());
        QCOMPARE(selector.mForm->GetSelectedChannelStripKey(), Key(STRIP_MONO_MATRIX, 1));
    }

    // The picked channel's name and colour follow the manager; the previous key is forgotten;
    // a notification from the pump is applied on the GUI thread.
    void namesAndColours()
    {
        sSelector selector;
        vxtest::cReportCapture reports;
        selector.mForm->SetAvailableChannelTypes(kMatrixList, QStringLiteral("Matrix"));
        selector.Deliver();
        selector.mNames.SetName(Key(STRIP_MONO_AUX, 1), QStringLiteral("Wedge"));
        selector.mNames.SetColour(Key(STRIP_MONO_AUX, 1), LCD_BACKLIGHT_GREEN);
        selector.mForm->SetSelectedChannelStripKey(Key(STRIP_MONO_AUX, 1));
        selector.Deliver();
        QCOMPARE(selector.Name(), QStringLiteral("Wedge"));
        QCOMPARE(selector.Ui().mLCDColourPanel->GetBorderColour(), cKivUIUtility::GetLCDBacklightQColor(LCD_BACKLIGHT_GREEN));

        selector.mNames.SetName(Key(STRIP_MONO_AUX, 1), QStringLiteral("Sidefill"));
        selector.mNames.SetColour(Key(STRIP_MONO_AUX, 1), LCD_BACKLIGHT_RED);
        QCOMPARE(selector.Name(), QStringLiteral("Sidefill"));
        QCOMPARE(selector.Ui().mLCDColourPanel->GetBorderColour(), cKivUIUtility::GetLCDBacklightQColor(LCD_BACKLIGHT_RED));
        selector.mNames.SetName(Key(STRIP_MONO_AUX, 0), QStringLiteral("Other"));
        QCOMPARE(selector.Name(), QStringLiteral("Sidefill"));
        QVERIFY(reports.Errors().isEmpty());

        std::thread pump([&selector] { selector.mForm->NameChanged(Key(STRIP_MONO_AUX, 1), QStringLiteral("Pump")); });
        pump.join();
        QCOMPARE(selector.Name(), QStringLiteral("Sidefill"));
        QTRY_COMPARE(selector.Name(), QStringLiteral("Pump"));

        // A notification for another key is reported and applied all the same.
        selector.mForm->ColourChanged(Key(STRIP_INPUT, 5), LCD_BACKLIGHT_BLUE);
        QCOMPARE(reports.CountErrors(QStringLiteral("Linked to unknown Channel Strip Key")), 1);
        QCOMPARE(selector.Ui().mLCDColourPanel->GetBorderColour(), cKivUIUtility::GetLCDBacklightQColor(LCD_BACKLIGHT_BLUE));
    }
};

VX_TEST_CLASS(tst_ChannelSelectForm)
} // namespace tst_channelselectform
#include "tst_channelselectform.moc"
