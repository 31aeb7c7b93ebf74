// The option card models: card names, and the network-audio card mirroring its status object
// (settings matched to modes, a mode written by a page, bad payloads, current values asked by new
// subscribers, a build without the status object).
#include "console/optioncards/optioncard.h"
#include "net/core/systembuilder.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_optioncards {

using Card = cOXILOptionCard;

// The card on a test runtime with a stand-in of its status object and a probe subscribed to the
// card's three parameters (methods 0x2000 + parameter).
struct sCardFixture
{
    explicit sCardFixture(std::vector<UBYTE> redundant = {}, std::vector<UBYTE> routing = {})
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, {}, {});
        if (!redundant.empty())
            mStatus.SetValue(0x1003, redundant);
        if (!routing.empty())
            mStatus.SetValue(0x1004, routing);
        mCard = std::make_unique<Card>();
        mModes = std::make_unique<QSignalSpy>(mCard.get(), &Card::ModeChanged);
        for (UWORD parameter = 0; parameter < 3; ++parameter)
            mRuntime.Subscribe(*mCard, UWORD(0x1000 + parameter), mProbe, UWORD(0x2000 + parameter));
        mRuntime.Drain();
    }
    ~sCardFixture()
    {
        mModes.reset();
        mCard.reset();
        cDiscovery::DestroyInstance();
    }

    // The bytes the probe heard on a card parameter, one a message.
    std::vector<int> Heard(UWORD parameter) const
    {
        std::vector<int> bytes;
        for (const cVXNetMessage& message : mProbe.ReceivedWithMethod(UWORD(0x2000 + parameter)))
            bytes.push_back(message.GetLength() ? message.GetUBYTE(0) : -1);
        return bytes;
    }
    QList<int> Modes() const
    {
        QList<int> modes;
        for (const QList<QVariant>& arguments : *mModes)
            modes << arguments.at(0).toInt();
        return modes;
    }
    void Write(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(mCard->GetHandle(), method, payload, mProbe.GetHandle()));
        mRuntime.Drain();
    }

    vxtest::cTestRuntime mRuntime;
    vxtest::cFakeModelObject mStatus { "OXIL Option Card Status. Option Card", 8 };
    vxtest::cRecordingProbe mProbe { "Option Card Page", 3 };
    std::unique_ptr<Card> mCard;
    std::unique_ptr<QSignalSpy> mModes;
};

class tst_OptionCards : public QObject
{
    Q_OBJECT

private slots:
    void cardNames()
    {
        const QStringList names { "No I/O Port Card Fitted", "Ethersound", "OXIL", "MADI", "ZOV", "Dante", "Waves" };
        for (int type = 0; type < names.size(); ++type)
            QCOMPARE(cOptionCard::GetOptionCardName(type), names[type]);
        vxtest::cReportCapture capture;
        QVERIFY(cOptionCard::GetOptionCardName(7).isNull());
        QVERIFY(cOptionCard::GetOptionCardName(-1).isNull());
        QCOMPARE(capture.CountErrors("Invalid Option Card Type = "), 2);
        vxtest::cTestRuntime runtime;
        const cOptionCard card(3, "No Option Card", 1, false);
        QCOMPARE(card.GetOptionCardName(), QStringLiteral("MADI"));
    }

    // Linked, the card takes the status's settings (sent at once) and the mode they make, without
    // sending them back.
    void takesTheStatusWhenLinked()
    {
        sCardFixture fixture({ 1 }, { 0 });
        QCOMPARE(int(fixture.mCard->GetMode()), int(OXIL_MODE_REDUNDANT));
        QVERIFY(fixture.mCard->IsRedundant());
        QCOMPARE(fixture.mCard->GetInputRoutingMode(), 0);
        QCOMPARE(fixture.Modes().last(), 0);
        QCOMPARE(fixture.mStatus.Count(0x1003) + fixture.mStatus.Count(0x1004), 0);
        QVERIFY(!GetSystemBuilder()->IsBusy());
    }

    // Each report of the status is matched at once; the pair that matches no mode (redundant with
    // routing mode 1) leaves the mode.
    void matchesEachReport()
    {
        sCardFixture fixture;
        QCOMPARE(int(fixture.mCard->GetMode()), int(OXIL_MODE_SPLIT));
        fixture.mStatus.Send(0x1003, { 1 });
        fixture.mRuntime.Drain();
        QCOMPARE(int(fixture.mCard->GetMode()), int(OXIL_MODE_SPLIT));
        QVERIFY(fixture.Heard(2).empty());
        fixture.mStatus.Send(0x1004, { 0 });
        fixture.mRuntime.Drain();
        QCOMPARE(fixture.Heard(2), (std::vector<int> { 0 }));
        QCOMPARE(fixture.Modes(), (QList<int> { 0 }));
        fixture.mStatus.Send(0x1003, { 0 });
        fixture.mRuntime.Drain();
        QCOMPARE(fixture.Heard(2), (std::vector<int> { 0, 1 }));
        QCOMPARE(fixture.Modes(), (QList<int> { 0, 1 }));
        QVERIFY(fixture.Heard(0).empty());
        QCOMPARE(fixture.mStatus.Count(0x1003), 0);
    }

    // A mode written by a page informs its two settings, which reach the status object; the mode
    // parameter itself is not informed; a mode above 2 and a payload without a byte are dropped.
    void modeFromAPage()
    {
        sCardFixture fixture;
        fixture.Write(0x1002, { 0 });
        fixture.Write(0x1002, { 2 });
        QCOMPARE(fixture.Heard(0), (std::vector<int> { 1, 0 }));
        QCOMPARE(fixture.Heard(1), (std::vector<int> { 0, 1 }));
        QVERIFY(fixture.Heard(2).empty());
        QCOMPARE(fixture.Modes(), (QList<int> { 0, 2 }));
        QCOMPARE(vxtest::PayloadOf(fixture.mStatus.Received(0x1003).back()), (std::vector<UBYTE> { 0 }));
        QCOMPARE(vxtest::PayloadOf(fixture.mStatus.Received(0x1004).back()), (std::vector<UBYTE> { 1 }));

        vxtest::cReportCapture capture;
        fixture.Write(0x1002, { 3 });
        fixture.Write(0x1002, {});
        fixture.Write(0x1000, {});
        QCOMPARE(int(fixture.mCard->GetMode()), int(OXIL_MODE_SPLIT));
        QCOMPARE(fixture.Modes().size(), 2);
        QVERIFY(capture.HasError("mode 3 ignored"));
        QCOMPARE(capture.CountErrors("without a byte dropped"), 2);
    }

    // A new subscriber asking for the current value gets the mode; the two settings cannot be
    // synchronised from the card (reported, the subscription stands).
    void currentValues()
    {
        sCardFixture fixture({ 0 }, { 0 });
        vxtest::cRecordingProbe page("Second Page", 3);
        fixture.mRuntime.Subscribe(*fixture.mCard, 0x1002, page, 0x3000, 0xFF);
        QCOMPARE(page.Count(0x3000), 1);
        QCOMPARE(int(page.ReceivedWithMethod(0x3000)[0].GetUBYTE(0)), 1);
        vxtest::cReportCapture capture;
        fixture.mRuntime.Subscribe(*fixture.mCard, 0x1000, page, 0x3001, 0xFF);
        fixture.mRuntime.Subscribe(*fixture.mCard, 0x1001, page, 0x3002, 0xFF);
        QVERIFY(capture.HasError("Cannot sync to source on M_OXIL_OPTION_CARD_ENABLE_REDUNDANT"));
        QVERIFY(capture.HasError("Cannot sync to source on M_OXIL_OPTION_CARD_INPUT_ROUTING_MODE"));
        QCOMPARE(fixture.mCard->GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(3));
    }

    void modeTable()
    {
        const sOXILModeInfo split = Card::GetModeInfo(2);
        QCOMPARE(int(split.mMode), 2);
        QVERIFY(!split.mRedundant);
        QCOMPARE(split.mInputRoutingMode, 1);
        QCOMPARE(split.mName, QStringLiteral("3- Redundancy Off: In1-32 Link1, 33-64 Link2"));
        QVERIFY(split.mDescription.startsWith(QStringLiteral("Link 1 (inputs 1-32):\n- 32 input channels\n")));
        QCOMPARE(Card::GetModeInfo(0).mName, QStringLiteral("1- Redundancy On"));
        vxtest::cReportCapture capture;
        QCOMPARE(int(Card::GetModeInfo(5).mMode), 2);
        QVERIFY(capture.HasError("Invalid OXIL mode 5"));
    }

    // Without the status object in the build the links are given up and the builder goes idle.
    void withoutAStatusObject()
    {
        vxtest::cTestRuntime runtime;
        vxtest::SetDiscoveredConfiguration(runtime, {}, {});
        {
            Card card;
            runtime.Drain();
            QVERIFY(!GetSystemBuilder()->IsBusy());
            QCOMPARE(int(card.GetMode()), int(OXIL_MODE_SPLIT));
        }
        cDiscovery::DestroyInstance();
    }
};

VX_TEST_CLASS(tst_OptionCards)
} // namespace tst_optioncards
#include "tst_optioncards.moc"
