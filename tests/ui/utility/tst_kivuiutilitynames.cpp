// The names of the UI utility: channel types and suffixes, strip maxima and existence, the strip
// of an audio source, meter sources, soft-key functions, permissions and keyboard keys, and the
// translation keys (context, source text, comment) each of them asks for.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/uiutilitytesthelpers.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace tst_kivuiutilitynames {

using uiutilitytest::cLocalUnitConfiguration;

// Records every lookup as "context|source|comment" and translates nothing.
class cRecordingTranslator : public QTranslator
{
public:
    // Qt asks the translator installed last first, so every lookup made through Qt reaches this
    // one before the others.
    cRecordingTranslator() { QCoreApplication::installTranslator(this); }
    ~cRecordingTranslator() override { QCoreApplication::removeTranslator(this); }

    // The base class counts a translator that has loaded no file as empty, and Qt sends no
    // language change event for an empty one. With false, installing it raises that event, so a
    // lookup can be recorded before the test has asked for a name.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        // The three-argument arg() fills all markers in one pass, so a source text such as "%1 %2"
        // is recorded as it stands. A lookup without a comment passes null, which becomes an empty
        // last field: "Channel Types|Stereo|".
        mLookups << QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText),
                                                   QString::fromUtf8(disambiguation ? disambiguation : ""));
        // A null string tells Qt that nothing was found, so it goes on to the next translator and
        // in the end to the source text. An empty but non-null string would count as a translation
        // and blank the name.
        return QString();
    }

    mutable QStringList mLookups;
};

// The existence and strip mapping tests expect results that follow from these counts: with four
// mono groups, number 3 is the last that exists and 4 the first that doesn't. Change a count and
// those expectations change too.
sMixerConfigurationSettings TwoMonoAndTwoStereoFXSends()
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 4;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfStereoFXSends = 2;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mNumberOfStereoAuxes = 1;
    configuration.mMainMixMode = MAIN_MIX_LR;
    configuration.mNumberOfMonoMatrices = 1;
    return configuration;
}

sChannelStripKey Key(int type, int number)
{
    return { static_cast<eChannelStripType>(type), static_cast<UBYTE>(number) };
}

class tst_KivUIUtilityNames : public QObject
{
    Q_OBJECT

private slots:
    // The types are raw numbers so that the table can also hold values outside the enumeration.
    void channelTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<bool>("mainMode");
        QTest::addColumn<QString>("name");
        QTest::newRow("stereo group") << 3 << true << false << "Stereo Group";
        QTest::newRow("group without prefix") << 3 << false << false << "Group";
        // Both flags are set, yet "Stereo" is missing: for a main the suffix takes the place of
        // the prefix. Type 8 with the prefix flag alone gives "Mono Main".
        QTest::newRow("main LR with both flags") << 9 << true << true << "Main(LR)";
        QTest::newRow("main MC main mode") << 8 << false << true << "Main(M/C)";
        QTest::newRow("mono main") << 8 << true << false << "Mono Main";
        QTest::newRow("input takes no prefix") << 1 << true << false << "Input";
        QTest::newRow("wedge") << 14 << true << false << "Mono Wedge";
        QTest::newRow("iem") << 15 << true << false << "Stereo IEM";
        QTest::newRow("fx return") << 12 << true << true << "FX Return";
        QTest::newRow("none") << 0 << true << false << "Unused";
        // An unknown type, too high or negative, gets the same name as type 0.
        QTest::newRow("beyond the table") << 17 << true << false << "Unused";
        QTest::newRow("negative") << -1 << false << false << "Unused";
    }
    void channelTypeNames()
    {
        QFETCH(int, type);
        QFETCH(bool, prefix);
        QFETCH(bool, mainMode);
        QFETCH(QString, name);
        QCOMPARE(cKivUIUtility::GetChannelTypeName(static_cast<eChannelStripType>(type), prefix, mainMode), name);
    }

    // The short form has only the stereo flag: types 10 and 11 both pass it, and only the stereo
    // one gains "St".
    void shortChannelTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("stereoPrefix");
        QTest::addColumn<QString>("name");
        QTest::newRow("stereo matrix") << 11 << true << "StMtx";
        QTest::newRow("stereo aux") << 5 << true << "StAux";
        QTest::newRow("stereo fx send") << 7 << true << "StFX";
        QTest::newRow("stereo group without flag") << 3 << false << "Grp";
        QTest::newRow("mono matrix") << 10 << true << "Mtx";
        QTest::newRow("stereo main") << 9 << true << "Main";
        // The short name is not a cut-down long name: type 15 is "Stereo IEM" in full and "PAFL"
        // here.
        QTest::newRow("iem") << 15 << true << "PAFL";
        QTest::newRow("fx return") << 12 << true << "FXRet";
        QTest::newRow("input") << 1 << true << "Ip";
        // Where the long form says "Unused", the short form is empty.
        QTest::newRow("none") << 0 << true << "";
        QTest::newRow("beyond the table") << 40 << true << "";
    }
    void shortChannelTypeNames()
    {
        QFETCH(int, type);
        QFETCH(bool, stereoPrefix);
        QFETCH(QString, name);
        QCOMPARE(cKivUIUtility::GetShortChannelTypeName(static_cast<eChannelStripType>(type), stereoPrefix), name);
    }

    // The first argument decides whether there is a suffix at all; only when it is true does the
    // second choose between left and right.
    void suffixes()
    {
        QCOMPARE(cKivUIUtility::GetShortChannelNameSuffix(false, true), QString());
        QCOMPARE(cKivUIUtility::GetChannelNameSuffix(false, false), QString());
        QCOMPARE(cKivUIUtility::GetShortChannelNameSuffix(true, true), QStringLiteral("L"));
        QCOMPARE(cKivUIUtility::GetShortChannelNameSuffix(true, false), QStringLiteral("R"));
        QCOMPARE(cKivUIUtility::GetChannelNameSuffix(true, true), QStringLiteral("Left"));
        QCOMPARE(cKivUIUtility::GetChannelNameSuffix(true, false), QStringLiteral("Right"));
    }

    // Each name asks the translation with its own context and comment (in any order: the words
    // of a format are looked up as its arguments).
    void translationKeys()
    {
        cRecordingTranslator translator;
        translator.mLookups.clear(); // the application's own lookup when a translator comes
        // The results are dropped because only the lookups count. This call makes three: the
        // format that orders the two words, the prefix and the type.
        cKivUIUtility::GetChannelTypeName(STRIP_STEREO_GROUP, true, false);
        cKivUIUtility::GetShortChannelTypeName(STRIP_STEREO_MATRIX, true);
        // This format has the same source text "%1%2" as the short prefix one. Only the comment
        // separates the two, so that each can be translated on its own.
        cKivUIUtility::GetChannelTypeName(STRIP_MAIN_LR, false, true);
        cKivUIUtility::GetChannelNameSuffix(true, true);
        cKivUIUtility::GetMeterSourceDescription(static_cast<eMeterType>(12));
        cKivUIUtility::GetSoftkeyFunctionName(SOFT_MUTE);
        cKivUIUtility::GetUserPermissionName(PERMISSION_AMM);
        cKivUIUtility::GetUserPermissionDescription(PERMISSION_AMM);
        cKivUIUtility::GetKeyboardButtonLabel(Qt::Key_Tab);
        const QStringList expected = {
            "cUIArgumentOrderTr|%1 %2|%1:Stereo prefix, %2:Channel type",
            "Channel Types|Stereo|",
            "Channel Types|Group|",
            "cUIArgumentOrderTr|%1%2|%1:Short stereo prefix, %2:Short channel type",
            "Channel Types|St|",
            "Channel Types|Mtx|",
            "cUIArgumentOrderTr|%1%2|%1:Main, %2:Main mode suffix",
            "Channel Types|Main|",
            "Channel Types|(LR)|",
            "cUICommonTr|Left|Channel name suffix",
            "Metering Source Points|Post Digital Attentuation|",
            "Softkey function names|Mute|",
            "User Permission Names|AMM|",
            "User Permission Descriptions|Change Auto Mic Mixer settings|",
            "QCoreApplication|Tab|Keyboard",
        };
        QStringList lookups = translator.mLookups;
        // Sorting drops the order but keeps repeats, so a lookup that is missing, extra or made
        // twice still fails the comparison.
        lookups.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(lookups, sortedExpected);
    }

    void maximumNumbers()
    {
        vxtest::cReportCapture capture;
        // Type 0 is known and has no strips, so its zero comes without a report. Type 17 gives the
        // same zero, and only the error report tells the two apart.
        QCOMPARE(cKivUIUtility::GetMaximumNumberOfChannelStripType(STRIP_NONE), UBYTE(0));
        QCOMPARE(capture.Errors().size(), 0);
        QCOMPARE(cKivUIUtility::GetMaximumNumberOfChannelStripType(STRIP_INPUT), UBYTE(48));
        QCOMPARE(cKivUIUtility::GetMaximumNumberOfChannelStripType(STRIP_STEREO_MATRIX), UBYTE(10));
        QCOMPARE(cKivUIUtility::GetMaximumNumberOfChannelStripType(STRIP_MIDI), UBYTE(32));
        QCOMPARE(cKivUIUtility::GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(17)), UBYTE(0));
        QCOMPARE(capture.CountErrors(QStringLiteral("Unhandled ChannelStripType:17")), 1);
    }

    // Two mono and two stereo FX sends: send outputs 0 and 1 are the mono sends, 2 and 3 the
    // stereo ones, 4 none; the other sources map without the configuration.
    void audioSourcesToStrips_data()
    {
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<int>("sourceNumber");
        QTest::addColumn<int>("stripType");
        QTest::addColumn<int>("stripNumber");
        QTest::newRow("fx send 0") << 25 << 0 << 6 << 0;
        QTest::newRow("fx send 1") << 25 << 1 << 6 << 1;
        // The mono sends come first, so the stereo number is 2 - 2 = 0, and output 3 gives 3 - 2 =
        // 1. A stereo send takes one output number, not one for each side.
        QTest::newRow("fx send 2") << 25 << 2 << 7 << 0;
        QTest::newRow("fx send 3") << 25 << 3 << 7 << 1;
        QTest::newRow("fx send 4") << 25 << 4 << 0 << 0;
        // Here left and right have numbers of their own: 7 / 2 = 3, and the odd number is the
        // right side. The configuration has a single stereo group, yet strip 3 comes back, so the
        // mapping does not check that the strip exists.
        QTest::newRow("stereo group right") << 9 << 7 << 3 << 3;
        // The main inserts share one range: 2 is the mono/centre strip and keeps its number, while
        // 1, the right side, gives strip 0 of the left/right main.
        QTest::newRow("main insert mono/centre") << 21 << 2 << 8 << 2;
        QTest::newRow("main insert right") << 21 << 1 << 9 << 0;
        QTest::newRow("direct output") << 3 << 5 << 1 << 5;
        // Halved like the stereo group: 5 / 2 = 2.
        QTest::newRow("stereo matrix insert") << 23 << 5 << 11 << 2;
        QTest::newRow("wedge") << 26 << 0 << 14 << 0;
        QTest::newRow("iem right") << 29 << 1 << 15 << 0;
        QTest::newRow("muted") << 16 << 0 << 0 << 0;
        // A source without a strip loses its number as well: 3 becomes 0, the same key as for the
        // muted source.
        QTest::newRow("local input") << 0 << 3 << 0 << 0;
    }
    void audioSourcesToStrips()
    {
        QFETCH(int, sourceType);
        QFETCH(int, sourceNumber);
        QFETCH(int, stripType);
        QFETCH(int, stripNumber);
        cLocalUnitConfiguration unit;
        // Has to come before the mapping is called, since the FX send rows depend on the number of
        // mono sends.
        unit.SetMixerConfiguration(TwoMonoAndTwoStereoFXSends());
        sAudioSource source;
        source.mSourceType = static_cast<decltype(source.mSourceType)>(sourceType);
        source.mSourceNumber = static_cast<UBYTE>(sourceNumber);
        QCOMPARE(cKivUIUtility::AudioSourceToChannelStripKey(source), Key(stripType, stripNumber));
    }

    void channelExistence()
    {
        cLocalUnitConfiguration unit;
        unit.SetMixerConfiguration(TwoMonoAndTwoStereoFXSends());
        // An input's number is not held against the maximum of 48, so true does not mean that the
        // number is in range.
        QVERIFY(cKivUIUtility::DoesChannelExist(Key(STRIP_INPUT, 200)));
        QVERIFY(cKivUIUtility::DoesChannelExist(Key(STRIP_DCA, 15)));
        QVERIFY(cKivUIUtility::DoesChannelExist(Key(STRIP_MIDI, 31)));
        QVERIFY(cKivUIUtility::DoesChannelExist(Key(STRIP_MONO_GROUP, 3)));
        QVERIFY(!cKivUIUtility::DoesChannelExist(Key(STRIP_MONO_GROUP, 4)));
        // The main mix mode is left/right, so the mono/centre main is absent and the left/right
        // main present.
        QVERIFY(!cKivUIUtility::DoesChannelExist(Key(STRIP_MAIN_MC, 0)));
        QVERIFY(cKivUIUtility::DoesChannelExist(Key(STRIP_MAIN_LR, 0)));
        QVERIFY(!cKivUIUtility::DoesChannelExist(Key(STRIP_NONE, 0)));
        QVERIFY(cKivUIUtility::DoesChannelExist(Key(STRIP_STEREO_FX_SEND, 1)));
        // Stereo sends are numbered within their own type, from 0 to 1, although their send
        // outputs are 2 and 3.
        QVERIFY(!cKivUIUtility::DoesChannelExist(Key(STRIP_STEREO_FX_SEND, 2)));
    }

    // Before the local discovery object exists no mix exists and no FX send has a strip.
    void withoutDiscoveryObject()
    {
        // Without the instance there is no mixer configuration to ask. An input still exists
        // because its answer does not depend on one.
        cDiscovery::DestroyInstance();
        QVERIFY(!cKivUIUtility::DoesChannelExist(Key(STRIP_MONO_GROUP, 0)));
        QVERIFY(cKivUIUtility::DoesChannelExist(Key(STRIP_INPUT, 0)));
        sAudioSource send;
        send.mSourceType = static_cast<decltype(send.mSourceType)>(25);
        QCOMPARE(cKivUIUtility::AudioSourceToChannelStripKey(send), sChannelStripKey {});
    }

    void meterSourceDescriptions()
    {
        vxtest::cReportCapture capture;
        QCOMPARE(cKivUIUtility::GetMeterSourceDescription(static_cast<eMeterType>(12)),
                 QStringLiteral("Post Digital Attentuation"));
        QCOMPARE(cKivUIUtility::GetMeterSourceDescription(static_cast<eMeterType>(16)), QStringLiteral("Post Compressor"));
        QCOMPARE(cKivUIUtility::GetMeterSourceDescription(static_cast<eMeterType>(20)),
                 QStringLiteral("Post Compressor Sidechain"));
        QCOMPARE(capture.Errors().size(), 0);
        QCOMPARE(cKivUIUtility::GetMeterSourceDescription(static_cast<eMeterType>(4)), QString());
        // 21 directly follows the valid 20. The counted text holds no type number, so this call
        // and the one for type 4 add up to 2.
        QCOMPARE(cKivUIUtility::GetMeterSourceDescription(static_cast<eMeterType>(21)), QString());
        QCOMPARE(capture.CountErrors(QStringLiteral("Invalid Meter Type")), 2);
    }

    void softkeyFunctionNames()
    {
        vxtest::cReportCapture capture;
        const QString sceneGo = cKivUIUtility::GetSoftkeyFunctionName(SOFT_SCENE_GO_UNVERSIONED);
        QCOMPARE(sceneGo, QStringLiteral("Scene Next/Prev/Go"));
        // Three functions share this name, so the text cannot be used to find the function again.
        QCOMPARE(cKivUIUtility::GetSoftkeyFunctionName(SOFT_SCENE_SELECT), sceneGo);
        QCOMPARE(cKivUIUtility::GetSoftkeyFunctionName(SOFT_SCENE_GO), sceneGo);
        QCOMPARE(cKivUIUtility::GetSoftkeyFunctionName(SOFT_SEL_MIX_PAFL), QStringLiteral("Sel Mix PAFL Scene"));
        QCOMPARE(cKivUIUtility::GetSoftkeyFunctionName(SOFT_TAP_TEMPO), QStringLiteral("Tap Tempo"));
        QCOMPARE(capture.Errors().size(), 0);
        // Easy to confuse: this function has no name, while SOFT_SEL_MIX_PAFL is the one shown as
        // "Sel Mix PAFL Scene". Its value is the 18 in the report below.
        QCOMPARE(cKivUIUtility::GetSoftkeyFunctionName(SOFT_SEL_MIX_PAFL_SCENE), QString());
        QCOMPARE(cKivUIUtility::GetSoftkeyFunctionName(static_cast<eSoftFunction>(22)), QString());
        QCOMPARE(capture.CountErrors(QStringLiteral("Unknown Softkey Function 18")), 1);
        QCOMPARE(capture.CountErrors(QStringLiteral("Unknown Softkey Function 22")), 1);
    }

    void permissionNames()
    {
        for (int permission : { 9, 16, 23, 25, 37 })
            QCOMPARE(cKivUIUtility::GetUserPermissionName(static_cast<eUserPermissions>(permission)),
                     QStringLiteral("Name and Colour"));
        const QString edit = QStringLiteral("Name and Colour edit");
        // 25 is in the loop above but not in this one: five permissions share the name, and only
        // these four share the description.
        for (int permission : { 9, 16, 23, 37 })
            QCOMPARE(cKivUIUtility::GetUserPermissionDescription(static_cast<eUserPermissions>(permission)), edit);
        QVERIFY(cKivUIUtility::GetUserPermissionDescription(PERMISSION_FX_NAME_AND_COLOUR) != edit);
        QCOMPARE(cKivUIUtility::GetUserPermissionDescription(PERMISSION_UTILITY).count(QLatin1Char('\n')), 1);
        QCOMPARE(cKivUIUtility::GetUserPermissionName(PERMISSION_AUDIO_SETTINGS), QStringLiteral("Audio Settings"));
        QCOMPARE(cKivUIUtility::GetUserPermissionName(PERMISSION_AMM), QStringLiteral("AMM"));

        // Created after the valid lookups, so the counts cover just the three calls below. 40 is
        // asked for by name and by description, which makes two reports; -1 only by name, which
        // makes one.
        vxtest::cReportCapture capture;
        QCOMPARE(cKivUIUtility::GetUserPermissionName(static_cast<eUserPermissions>(40)), QString());
        QCOMPARE(cKivUIUtility::GetUserPermissionDescription(static_cast<eUserPermissions>(40)), QString());
        QCOMPARE(cKivUIUtility::GetUserPermissionName(static_cast<eUserPermissions>(-1)), QString());
        QCOMPARE(capture.CountErrors(QStringLiteral("Unknown user permission 40")), 2);
        QCOMPARE(capture.CountErrors(QStringLiteral("Unknown user permission -1")), 1);
    }

    void keyboardLabels_data()
    {
        // From 32 to 126 the label is the character itself: 97 gives "a" and Qt::Key_A, which is
        // 65, gives "A". Qt's codes for keys such as Tab lie far above that range and need labels
        // of their own.
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("reported");
        QTest::newRow("a") << 97u << "a" << false;
        QTest::newRow("A") << uint(Qt::Key_A) << "A" << false;
        QTest::newRow("space") << 32u << " " << false;
        QTest::newRow("tilde") << 126u << "~" << false;
        QTest::newRow("tab") << uint(Qt::Key_Tab) << "Tab" << false;
        QTest::newRow("caps") << uint(Qt::Key_CapsLock) << "Caps" << false;
        QTest::newRow("ctrl") << uint(Qt::Key_Control) << "Ctrl" << false;
        // 127 and 31 lie just outside the printable range, one on each side.
        QTest::newRow("delete") << 127u << "" << true;
        QTest::newRow("escape") << uint(Qt::Key_Escape) << "" << true;
        QTest::newRow("below space") << 31u << "" << true;
    }
    void keyboardLabels()
    {
        QFETCH(uint, key);
        QFETCH(QString, label);
        QFETCH(bool, reported);
        vxtest::cReportCapture capture;
        QCOMPARE(cKivUIUtility::GetKeyboardButtonLabel(key), label);
        // Rows with a label expect 0, so a right label that comes with a report fails too. The
        // capture is new for each row, which keeps the counts apart.
        QCOMPARE(capture.CountErrors(QStringLiteral("%1 is an unknown key Id").arg(key)), reported ? 1 : 0);
    }
};

VX_TEST_CLASS(tst_KivUIUtilityNames)

} // namespace tst_kivuiutilitynames

#include "tst_kivuiutilitynames.moc"
