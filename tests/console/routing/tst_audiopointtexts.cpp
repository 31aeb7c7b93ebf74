// The routing points' texts: long and short descriptions and parent-based names for the source
// and target kinds, looked up through Qt's translation with the point's class as context and the
// right comment (a recording translator shows it), the listed targets of a source in their
// order, renames through the name source, the channel of an FX send after a configuration
// change, and the stereo side of a source.
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/routingtestdoubles.h"
#include "net/identity/discovery.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QScopeGuard>
#include <algorithm>

namespace tst_audiopointtexts {

using Manager = cAudioSendRecievePointManager;

// All three fields take part in the defaulted comparison, so a recorded lookup matches an expected
// one only when context, source text and comment are the same. Both the search for a translation
// and Looked() rely on this.
struct sLookup
{
    QString mContext;
    QString mSource;
    QString mComment;
    bool operator==(const sLookup& other) const = default;
};

// Records every lookup; translates the texts it is given, leaves the others to the source text.
class cRecordingTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call this translator empty, and
    // installTranslator() reports failure for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        // A lookup without a comment arrives as a null pointer and is recorded as empty text, so
        // expected entries can simply write "".
        const sLookup lookup { QString::fromLatin1(context), QString::fromUtf8(sourceText),
                               QString::fromUtf8(disambiguation ? disambiguation : "") };
        // The lookup is recorded before the search for a translation, so texts without a
        // translation are in the list too.
        mLookups.append(lookup);
        for (const auto& [key, translation] : mTranslations) {
            if (key == lookup)
                return translation;
        }
        // A null string tells Qt that this translator has no answer. Qt then tries the next one
        // and finally uses the source text, so an untranslated text still reads as written in the
        // code.
        return QString();
    }
    bool Looked(const QString& context, const QString& source, const QString& comment) const
    {
        return mLookups.contains(sLookup { context, source, comment });
    }
    // Ignores context and comment. That makes it the stricter choice for checking that a text was
    // not looked up, since a lookup under any class would count.
    bool LookedUpText(const QString& source) const
    {
        return std::any_of(mLookups.begin(), mLookups.end(), [&](const sLookup& l) { return l.mSource == source; });
    }

    QList<std::pair<sLookup, QString>> mTranslations;
    // Mutable because translate() is const in the base class and still has to record.
    mutable QList<sLookup> mLookups;
};

// Goes through the test table as a plain int, which QFETCH can read without registering the enum
// as a metatype.
enum eText { LONG, SHORT, PARENT };

// Looks the point up and returns one of its three texts; any value of text other than LONG and
// SHORT gives the parent-based name. The manager answers an unknown type or number with its
// placeholder point and not with null, so a mistyped row fails on the compared text.
QString TextOf(const Manager& manager, bool send, int type, int number, int text)
{
    if (send) {
        const cAudioSendPoint* point = manager.GetSendPoint(static_cast<eAudioSourceType>(type), UBYTE(number));
        return text == LONG ? point->GetDescription() : text == SHORT ? point->GetShortDescription()
                                                                      : point->GetParentBasedName();
    }
    const cAudioRecievePoint* point = manager.GetRecievePoint(static_cast<eAudioTargetType>(type), UBYTE(number));
    return text == LONG ? point->GetDescription() : text == SHORT ? point->GetShortDescription()
                                                                  : point->GetParentBasedName();
}

class tst_AudioPointTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this after each test function and after each row of texts(). A failed QCOMPARE
    // returns from the test at once and skips the DestroyInstance() at its end, so this call keeps
    // the discovered configuration from reaching the next test.
    void cleanup() { cDiscovery::DestroyInstance(); }

    // Each row names a point by direction, raw enum value and zero-based number, then the text
    // wanted and its expected wording. Renumbering an enum therefore changes which point a row
    // tests. The expected names and sides depend on the configuration that texts() sets up.
    void texts_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("text");
        QTest::addColumn<QString>("expected");

        // Sources.
        QTest::newRow("local input") << true << 0 << 3 << int(LONG) << "Local Input, 44";
        // The printed number is not simply the point number plus one: point 3 above reads 44,
        // while point 8 falls to the wording that shows its raw number.
        QTest::newRow("local input unused") << true << 0 << 8 << int(LONG) << "Local Input, Number: 8";
        // Same source type as the local inputs: the number alone decides that this point is worded
        // as USB playback.
        QTest::newRow("usb playback") << true << 0 << 47 << int(SHORT) << "USB Play R";
        // Type 1 also has several wordings chosen by number: 50, 40 and 62 in these three rows
        // read as remote, expander and monitor input.
        QTest::newRow("remote input") << true << 1 << 50 << int(LONG) << "Remote A Input, 50";
        QTest::newRow("expander input") << true << 1 << 40 << int(SHORT) << "Qr Exp 9";
        QTest::newRow("monitor input") << true << 1 << 62 << int(LONG) << "Monitor Input, Left/Mono";
        QTest::newRow("direct output") << true << 3 << 4 << int(LONG) << "Ip Direct Output, Vox Left";
        QTest::newRow("direct output parent") << true << 3 << 4 << int(PARENT) << "Direct Out - Vox";
        QTest::newRow("input insert send parent") << true << 4 << 4 << int(PARENT) << "Vox - Ip";
        // Outputs count both sides of each group: 3 / 2 = 1 is the second group, named "Backing",
        // and 3 % 2 = 1 is its right side. The short text shows the same group as 2.
        QTest::newRow("stereo group output") << true << 9 << 3 << int(LONG) << "St Group Out, Backing Right";
        QTest::newRow("stereo group output short") << true << 9 << 3 << int(SHORT) << "St Grp 2 R";
        QTest::newRow("stereo group output parent") << true << 9 << 3 << int(PARENT) << "Backing - StGrp";
        QTest::newRow("stereo main output") << true << 12 << 1 << int(LONG) << "St Main(LR) Out, NoName Right";
        QTest::newRow("stereo main output short") << true << 12 << 0 << int(SHORT) << "St Main L";
        // Points 0 and 1 are the two sides of the stereo main; point 2 is the centre bus and has
        // no side in its text.
        QTest::newRow("centre main output") << true << 12 << 2 << int(LONG) << "Main(M/C) Out, NoName";
        QTest::newRow("stereo aux insert send short") << true << 20 << 5 << int(SHORT) << "St Aux Ins 6";
        QTest::newRow("utility wedge") << true << 15 << 4 << int(SHORT) << "Wedge - Mono";
        QTest::newRow("utility unnamed") << true << 15 << 7 << int(LONG) << "UtilityOut 7";
        // Eight outputs to a unit: 13 / 8 = 1 gives unit 2, and 13 % 8 = 5 gives output 6.
        QTest::newRow("fx unit output") << true << 24 << 13 << int(LONG) << "FX Unit 2, Output 6";
        QTest::newRow("fx unit output parent") << true << 24 << 13 << int(PARENT) << "FX - 2";
        // One mono and two stereo FX sends are configured, so point 5 has no channel behind it and
        // gets the fixed text in place of a name.
        QTest::newRow("fx send beyond the configuration") << true << 25 << 5 << int(PARENT) << "Bus Unavailable";
        QTest::newRow("iem") << true << 29 << 1 << int(LONG) << "IEM Stereo Right";
        QTest::newRow("no source") << true << 16 << 0 << int(LONG) << "Unassigned";
        // Targets.
        QTest::newRow("channel input linked") << false << 1 << 4 << int(LONG) << "Input Channel Source, Vox Left";
        QTest::newRow("channel input linked short") << false << 1 << 5 << int(SHORT) << "St Ip 6 R";
        // The blank at the end is part of the text: the place for the side stays empty when the
        // input is not linked. Trimming it would fail the row.
        QTest::newRow("channel input unlinked") << false << 1 << 8 << int(LONG) << "Input Channel Source, NoName ";
        QTest::newRow("channel input unlinked short") << false << 1 << 8 << int(SHORT) << "Ip 9";
        QTest::newRow("fx return input") << false << 3 << 5 << int(LONG) << "FX Return, 3 NoName Right";
        // Here the side comes from the target type and the number is the group itself, so 1 means
        // "Backing". The group outputs above count two points per group instead.
        QTest::newRow("stereo group insert return right") << false << 6 << 1 << int(LONG)
                                                          << "St Group Insert Return, Backing Right";
        QTest::newRow("stereo aux ext input short") << false << 18 << 2 << int(SHORT) << "St Aux 3L";
        QTest::newRow("main insert return") << false << 10 << 0 << int(LONG) << "St Main Insert Return, NoName Left";
        QTest::newRow("centre main ext input") << false << 20 << 2 << int(SHORT) << "Main 3";
        QTest::newRow("surface output") << false << 24 << 0 << int(LONG) << "Dravo Surface Output, 21";
        QTest::newRow("surface output short") << false << 24 << 0 << int(SHORT) << "Dravo Out 21";
        QTest::newRow("usb recording") << false << 24 << 23 << int(LONG) << "USB Rec, Right";
        QTest::newRow("expander output") << false << 25 << 60 << int(LONG) << "Expander Output, 1";
        QTest::newRow("expander output short") << false << 25 << 60 << int(SHORT) << "Local Exp 1";
        QTest::newRow("monitor output") << false << 25 << 20 << int(SHORT) << "Mon Out 1";
        // Inputs come four to a unit, not eight as the outputs do: 13 / 4 = 3 gives unit 4, and 13
        // % 4 = 1 gives input 2.
        QTest::newRow("fx unit input") << false << 27 << 13 << int(LONG) << "FX Unit 4, Input 2";
        QTest::newRow("fx unit input parent") << false << 27 << 13 << int(PARENT) << "FX - 4";
        QTest::newRow("pafl") << false << 29 << 1 << int(SHORT) << "PAFL R";
        QTest::newRow("no target") << false << 0 << 0 << int(PARENT) << "Unassigned";
    }

    // Input pair 2 (inputs 4 and 5) linked, input 5 named "Vox", stereo group 2 "Backing", one
    // mono and two stereo FX sends.
    void texts()
    {
        QFETCH(bool, send);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, text);
        QFETCH(QString, expected);

        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfStereoGroups = 2;
        mixer.mNumberOfMonoFXSends = 1;
        mixer.mNumberOfStereoFXSends = 2;
        mixer.mMainMixMode = MAIN_MIX_LR_M;
        sInputConfigurationSettings inputs;
        // The index is the pair, not the input: pair 2 covers the zero-based inputs 4 and 5, with
        // the even one on the left.
        inputs.mStereoLinks[2] = 1;
        // Has to come before the manager is built, because the points take their channels from the
        // configuration at that time. A later change needs explicit refresh calls, as
        // fxSendKeysAndStereoSides() shows.
        routingtest::SetDiscoveredConfiguration(runtime, mixer, inputs);
        routingtest::cFakeChannelNames names;
        routingtest::cFakeChannelTypeNames typeNames;
        names.SetName({ STRIP_INPUT, 4 }, QStringLiteral("Vox"));
        names.SetName({ STRIP_STEREO_GROUP, 1 }, QStringLiteral("Backing"));
        routingtest::cStubChannelMapper mapper;
        // The manager gets plain pointers to the name sources, and its points unregister from them
        // when it goes. They are declared first so that they are destroyed after it.
        Manager manager(Manager::kObjectName, &names, &typeNames);

        QCOMPARE(TextOf(manager, send, type, number, text), expected);
        // Done here while the runtime still exists; cleanup() runs after the locals of the test
        // are gone.
        cDiscovery::DestroyInstance();
    }

    // Every lookup has the point's class as context and the comment of its text; the untranslated
    // texts are never looked up; a translation is used.
    void lookupsUseContextAndComment()
    {
        vxtest::cTestRuntime runtime;
        cRecordingTranslator translator;
        // The translated pattern keeps its placeholders, since the numbers are filled in after the
        // lookup: point 13 becomes "Effekt 2, Ausgang 6".
        translator.mTranslations.append({ { "cAudioSendPoint", "FX Unit %1, Output %2", "" },
                                          QStringLiteral("Effekt %1, Ausgang %2") });
        // Installed before the manager is built. Several texts checked below, such as the one for
        // local inputs, belong to points this test never asks for, so their lookups come from
        // building the points.
        QCoreApplication::installTranslator(&translator);
        // Runs on every way out, including the early return of a failed check, so later tests see
        // the source texts again. It is declared after the translator and therefore runs before
        // the translator is destroyed.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        routingtest::cFakeChannelNames names;
        routingtest::cFakeChannelTypeNames typeNames;
        routingtest::cStubChannelMapper mapper;
        Manager manager(Manager::kObjectName, &names, &typeNames);
        QCOMPARE(manager.GetSendPoint(SOURCE_FX_UNIT_OUTPUTS, 13)->GetDescription(), QStringLiteral("Effekt 2, Ausgang 6"));
        // The no-source point holds every unpatched target, yet its joined text is one word and
        // not a list of them all.
        QCOMPARE(manager.GetNoSourcePoint()->GetConcatenatedRecievePointDescriptions(), QStringLiteral("Muted"));
        // Two targets on one source are needed for the separator to be looked up at all.
        manager.Assign(TARGET_TALKBACK, 0, SOURCE_REMOTE_INPUTS, 1);
        manager.Assign(TARGET_PAFL, 0, SOURCE_REMOTE_INPUTS, 1);
        QCOMPARE(manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 1)->GetConcatenatedRecievePointDescriptions(),
                 QStringLiteral("Talkback;  PAFL, Left"));

        const QString send = QStringLiteral("cAudioSendPoint");
        const QString recieve = QStringLiteral("cAudioRecievePoint");
        // Qt finds a translation by context, source text and comment together. Changing only a
        // comment in the point classes would lose the existing translation, which is why the
        // comments are compared word for word.
        QVERIFY(translator.Looked(send, "FX Unit %1, Output %2", ""));
        QVERIFY(translator.Looked(send, "%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'"));
        QVERIFY(translator.Looked(send, "%1 %2 Out, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right"));
        QVERIFY(translator.Looked(send, "Local Input, %1", "%1:Input number"));
        QVERIFY(translator.Looked(send, "%1 - %2", "%1:Channel name, %2:Channel type"));
        QVERIFY(translator.Looked(send, "Muted", ""));
        QVERIFY(translator.Looked(send, ";  ", "Separator for multiple send points"));
        QVERIFY(translator.Looked(recieve, "Dravo Surface Output, %1", "%1:Output number"));
        QVERIFY(translator.Looked(recieve, "PAFL, %1", "%1:'Left'/'Right'"));
        QVERIFY(translator.Looked(recieve, "%1 %2 %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R"));
        QVERIFY(translator.Looked(recieve, "Bus Unavailable", "") || translator.Looked(recieve, "%1 - %2",
                                                                                       "%1:Channel name, %2:Channel type"));
        QVERIFY(translator.Looked("cUICommonTr", "Unassigned", "Audio source/destination"));
        QVERIFY(!translator.LookedUpText("Local Input, Number: %1"));
        QVERIFY(!translator.LookedUpText("Unhandled Send Point. SourceType: %1  Num: %2"));
        QVERIFY(!translator.LookedUpText("UtilityOut %1"));
        for (const sLookup& lookup : translator.mLookups) {
            // The translator serves the whole application, so lookups by Qt's own classes may be
            // recorded as well; they are recognised by the first letter of their context.
            if (lookup.mContext.startsWith(QLatin1Char('Q')))
                continue; // Qt's own
            QVERIFY2(lookup.mContext == send || lookup.mContext == recieve || lookup.mContext == "cUICommonTr",
                     qPrintable(lookup.mContext));
        }
    }

    // Targets of types 24, 1 and 27 given to one source in one transaction are listed 27, 1, 24;
    // the first target's parent-based name and the joined descriptions follow.
    void targetsOfASourceInOrder()
    {
        routingtest::sRoutingFixture fixture;
        Manager& manager = fixture.mManager;
        cAudioSendPoint* source = manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 0);
        QSignalSpy first(source, &cAudioSendPoint::FirstRecievePointsParentBasedNameChanged);
        QSignalSpy joined(source, &cAudioSendPoint::ConcatenatedRecievePointDescriptionsChanged);
        // A source without targets holds the no-target point, and that is where this name comes
        // from.
        QCOMPARE(source->GetFirstRecievePointsParentBasedName(), QStringLiteral("Unassigned"));

        // Given in the order 24, 1, 27, the reverse of the expected listing, so neither the order
        // of the tasks nor the plain enum value could produce the result by chance.
        QList<Manager::sASRPMTask> tasks { manager.CreateAssignTask(TARGET_LOCAL_OUTPUTS, 1, SOURCE_REMOTE_INPUTS, 0),
                                           manager.CreateAssignTask(TARGET_CHANNEL_INPUTS, 7, SOURCE_REMOTE_INPUTS, 0),
                                           manager.CreateAssignTask(TARGET_FX_UNIT_INPUTS, 9, SOURCE_REMOTE_INPUTS, 0) };
        // One call is one transaction, which is why each spy sees a single signal for three new
        // targets. The call empties the list it is given, so it needs a named list.
        manager.ActionTasks(tasks);
        QList<sAudioTarget> listed;
        for (const cAudioRecievePoint* point : source->GetRecievePoints())
            listed << point->GetAudioTarget();
        QCOMPARE(listed, (QList<sAudioTarget> { { TARGET_FX_UNIT_INPUTS, 9 }, { TARGET_CHANNEL_INPUTS, 7 },
                                                { TARGET_LOCAL_OUTPUTS, 1 } }));
        QCOMPARE(first.count(), 1);
        QCOMPARE(first.at(0).at(0).toString(), QStringLiteral("FX - 3"));
        QCOMPARE(source->GetFirstRecievePointsParentBasedName(), QStringLiteral("FX - 3"));
        QCOMPARE(joined.count(), 1);
        // The blank before the second separator is the empty side of the unlinked input, kept when
        // the texts are joined.
        QCOMPARE(joined.at(0).at(0).toString(),
                 QStringLiteral("FX Unit 3, Input 2;  Input Channel Source, NoName ;  Dravo Surface Output, 22"));
        QCOMPARE(manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 7)->GetSendPointsParentBasedName(),
                 QStringLiteral("Quorl Input, 1"));
    }

    // A rename changes exactly the points whose text names the channel: both sides of the
    // stereo group's outputs and insert sends, its insert returns and external inputs; a source
    // feeding one of them gets new joined descriptions. A rename to the same name changes nothing.
    void renameChangesOnlyTheNamedPoints()
    {
        routingtest::sRoutingFixture fixture;
        Manager& manager = fixture.mManager;
        // Gives source 20 a target whose description contains the group's name, so the rename has
        // to reach the source's joined text through that target.
        manager.Assign(TARGET_STEREO_GROUP_EXT_INPUTS_LEFT, 1, SOURCE_REMOTE_INPUTS, 20);
        QSignalSpy joined(manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 20),
                          &cAudioSendPoint::ConcatenatedRecievePointDescriptionsChanged);

        // Collects points as "S" or "R" with type and number. Being a set, it shows which points
        // signalled but not how often.
        QSet<QString> changed;
        for (int type = 0; type < kNumberOfAudioSourceTypes; ++type) {
            for (int n = 0; n < manager.GetNumberOfSendPoints(eAudioSourceType(type)); ++n) {
                // The type and number are captured by value because the slot runs after the loops
                // have ended.
                connect(manager.GetSendPoint(eAudioSourceType(type), UBYTE(n)), &cAudioSendPoint::DescriptionChanged, this,
                        [&changed, type, n] { changed << QStringLiteral("S%1.%2").arg(type).arg(n); });
            }
        }
        for (int type = 0; type < kNumberOfAudioTargetTypes; ++type) {
            for (int n = 0; n < manager.GetNumberOfRecievePoints(eAudioTargetType(type)); ++n) {
                connect(manager.GetRecievePoint(eAudioTargetType(type), UBYTE(n)),
                        &cAudioRecievePoint::DescriptionChanged, this,
                        [&changed, type, n] { changed << QStringLiteral("R%1.%2").arg(type).arg(n); });
            }
        }

        fixture.mNames.SetName({ STRIP_STEREO_GROUP, 1 }, QStringLiteral("Choir"));
        // Group index 1 owns points 2 and 3 of the two source types, which count both sides, and
        // point 1 of the four target types, which have one type per side: eight points in all.
        QCOMPARE(changed, (QSet<QString> { "S9.2", "S9.3", "S18.2", "S18.3", "R5.1", "R6.1", "R15.1", "R16.1" }));
        QCOMPARE(manager.GetSendPoint(SOURCE_STEREO_GROUP_OUTPUTS, 2)->GetDescription(),
                 QStringLiteral("St Group Out, Choir Left"));
        QCOMPARE(manager.GetSendPoint(SOURCE_STEREO_GROUP_OUTPUTS, 3)->GetParentBasedName(),
                 QStringLiteral("Choir - StGrp"));
        QCOMPARE(joined.count(), 1);
        QCOMPARE(joined.at(0).at(0).toString(), QStringLiteral("St Group Ext In, Choir Left"));

        // Emptied so that the set holds only what the second rename, to the same name, would
        // cause.
        changed.clear();
        fixture.mNames.SetName({ STRIP_STEREO_GROUP, 1 }, QStringLiteral("Choir"));
        QVERIFY(changed.isEmpty());
    }

    // The points listen on their keys while they exist and unregister when the manager goes.
    void listenersFollowThePoints()
    {
        vxtest::cTestRuntime runtime;
        routingtest::cFakeChannelNames names;
        routingtest::cFakeChannelTypeNames typeNames;
        {
            routingtest::cStubChannelMapper mapper;
            Manager manager(Manager::kObjectName, &names, &typeNames);
            // Stereo group 1: outputs and insert sends (two each), insert returns and external
            // inputs (left and right each).
            QCOMPARE(names.ListenerCount({ STRIP_STEREO_GROUP, 1 }), 8);
            // Shows that there are listeners at all, so that the zero after the block means they
            // were removed.
            QVERIFY(names.ListenerCount() > 0);
        }
        QCOMPARE(names.ListenerCount(), 0);
    }

    // FX send channels follow the configured FX counts; the stereo side of a source.
    void fxSendKeysAndStereoSides()
    {
        vxtest::cTestRuntime runtime;
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoFXSends = 2;
        mixer.mMainMixMode = MAIN_MIX_LR_M;
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        routingtest::SetDiscoveredConfiguration(runtime, mixer, inputs);
        routingtest::cFakeChannelNames names;
        routingtest::cFakeChannelTypeNames typeNames;
        routingtest::cStubChannelMapper mapper;
        Manager manager(Manager::kObjectName, &names, &typeNames);
        // The same object is used throughout: a new configuration changes the point's channel and
        // does not replace the point.
        cAudioSendPoint* fxSend = manager.GetSendPoint(SOURCE_FX_SENDS, 3);
        // With two mono sends and no stereo ones, point 3 has no channel, so its key is the empty
        // one.
        QCOMPARE(fxSend->GetChannelStripKey(), sChannelStripKey {});
        QCOMPARE(fxSend->GetParentBasedName(), QStringLiteral("Bus Unavailable"));
        QVERIFY(!fxSend->IsRightHandSide());

        mixer.mNumberOfStereoFXSends = 2;
        routingtest::SetDiscoveredConfiguration(runtime, mixer, inputs);
        // Attached after the new configuration is in place, so the one signal counted below comes
        // from UpdateFXSendPointKeys().
        QSignalSpy renamed(fxSend, &cAudioSendPoint::ParentBasedNameChanged);
        manager.UpdateFXSendPointKeys();
        QCOMPARE(fxSend->GetChannelStripKey(), (sChannelStripKey { STRIP_STEREO_FX_SEND, 1 }));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(fxSend->GetParentBasedName(), QStringLiteral("NoName - StFX"));
        QVERIFY(fxSend->IsRightHandSide());
        // One point listens on this channel, unlike the eight of a stereo group; it started
        // listening when its key changed.
        QCOMPARE(names.ListenerCount({ STRIP_STEREO_FX_SEND, 1 }), 1);

        // An odd number alone does not make a right side. Direct output 1 counts because pair 0 is
        // linked, while remote input 1 is odd too and has no side.
        QVERIFY(manager.GetSendPoint(SOURCE_MAIN_OUTPUTS, 1)->IsRightHandSide());
        QVERIFY(!manager.GetSendPoint(SOURCE_MAIN_OUTPUTS, 2)->IsRightHandSide());
        QVERIFY(manager.GetSendPoint(SOURCE_DIRECT_OUTPUTS, 1)->IsRightHandSide());
        QVERIFY(!manager.GetSendPoint(SOURCE_DIRECT_OUTPUTS, 3)->IsRightHandSide()); // pair 1 not linked
        QVERIFY(manager.GetSendPoint(SOURCE_IEM, 1)->IsRightHandSide());
        QVERIFY(!manager.GetSendPoint(SOURCE_REMOTE_INPUTS, 1)->IsRightHandSide());

        // Input links changed: the input points' texts follow on request.
        QCOMPARE(manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 3)->GetDescription(),
                 QStringLiteral("Input Channel Source, NoName "));
        // Pair 1 covers inputs 2 and 3, so input 3 becomes the right side and the empty place
        // after its name is filled.
        inputs.mStereoLinks[1] = 1;
        routingtest::SetDiscoveredConfiguration(runtime, mixer, inputs);
        // The points keep their finished descriptions, so the manager has to be asked to rebuild
        // them after the links change.
        manager.RefreshInputPointDescriptions();
        QCOMPARE(manager.GetRecievePoint(TARGET_CHANNEL_INPUTS, 3)->GetDescription(),
                 QStringLiteral("Input Channel Source, NoName Right"));
        cDiscovery::DestroyInstance();
    }
};

VX_TEST_CLASS(tst_AudioPointTexts)

} // namespace tst_audiopointtexts

#include "tst_audiopointtexts.moc"
