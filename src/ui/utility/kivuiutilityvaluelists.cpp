// The prebuilt value lists of the UI utility. The values and texts live in fixed arrays for the
// whole run; each list record points into them. Records are made by the first build, kept (and
// their arrays rewritten) by later builds and refreshes, and freed by the release.
#include "ui/utility/kivuiutility.h"

#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "ui/constants/pageconstants.h"

#include <QCoreApplication>
#include <array>
#include <initializer_list>
#include <memory>

namespace {

// One entry for each console input; the refresh reads one stereo link for each two of them, so
// this count has to stay even and match twice the number of links.
constexpr int kValueListInputs = 48;
constexpr int kValueListDelayTimes = 2401;
// Sized so that a strip type's enum value is its index in the record array; a type above
// STRIP_MIDI has no slot and GetChannelNumberList refuses it.
constexpr int kValueListStripTypes = STRIP_MIDI + 1;

// The values and texts of one list.
template <int N>
struct sValueListArrays
{
    static constexpr int kCapacity = N;
    UWORD mValues[N] {};
    QString mTexts[N];
};

// A list's arrays and its record (null while the lists do not exist).
template <int N>
struct sValueList
{
    sValueListArrays<N> mArrays;
    std::unique_ptr<sDataList> mRecord;
};

// The records hold plain pointers into these arrays, so an array must outlive its record and never
// move. That is why everything sits in one static object.
struct sValueListStorage
{
    sValueListArrays<kValueListInputs> mInputs; // the record is the channel number list of inputs
    sValueList<kValueListInputs> mMonoInputs;
    sValueListArrays<32> mChannelNumbers;
    sValueListArrays<1> mMainChannel;
    std::array<std::unique_ptr<sDataList>, kValueListStripTypes> mChannelNumberRecords;
    sValueList<64> mMonoNumbers;
    sValueList<32> mStereoPairs;
    sValueList<64> mLeftRight;
    sValueList<56> mStageBoxInputs;
    sValueList<28> mStageBoxInputPairs;
    sValueList<34> mStageBoxOutputs;
    sValueList<17> mStageBoxOutputPairs;
    sValueList<8> mFXUnits;
    sValueList<32> mFXUnitInputs;
    sValueList<64> mFXUnitOutputs;
    sValueList<32> mFXUnitOutputPairs;
    sValueList<kPEQWidthCount> mPEQWidths;
    sValueList<kValueListDelayTimes> mDelayTimes;
};

// Initialised at compile time, so code that runs during static initialisation finds null records
// and not an object still to be constructed.
constinit sValueListStorage gValueLists;

// Points the record at the arrays with the count, making the record when there is none yet.
void SetValueListRecord(std::unique_ptr<sDataList>& record, const UWORD* values, const QString* texts, int count)
{
    // An existing record is reused, so a pointer handed out by a getter stays good through a
    // rebuild and shows the new contents.
    if (!record)
        record = std::make_unique<sDataList>();
    record->mValues = values;
    record->mTexts = texts;
    record->mCount = static_cast<UWORD>(count);
}

// For a list that uses its whole array: the count is the capacity N, so the filler must have
// written all N items.
template <int N>
void SetValueListRecord(sValueList<N>& list)
{
    SetValueListRecord(list.mRecord, list.mArrays.mValues, list.mArrays.mTexts, N);
}

QString ValueListPairText(int left, int right)
{
    return cUIArgumentOrderTr::tr("%1/%2", "Stereo channel separator - %1:Left channel number, %2:Right channel number")
        .arg(QString::number(left), QString::number(right));
}

// Each item i: the value and the text made from i.
template <int N, typename tValue, typename tText>
void FillValueList(sValueList<N>& list, tValue value, tText text)
{
    for (int i = 0; i < N; ++i) {
        list.mArrays.mValues[i] = static_cast<UWORD>(value(i));
        list.mArrays.mTexts[i] = text(i);
    }
    SetValueListRecord(list);
}

int ValueListIndex(int i)
{
    return i;
}

// The value of a pair is the zero-based left channel: pair 3 has value 6 and, in the stereo pair
// list, the text "7/8".
int ValueListLeftOfPair(int i)
{
    return 2 * i;
}

// A run of sockets: its length and the number its text starts with.
struct sSocketRun
{
    int mCount;
    int mFirstNumber;
};

// Socket lists: values run on without a break, texts restart at each run; a pair list counts
// pairs (value the left socket, text "a/a+1").
template <int N>
void FillSocketList(sValueList<N>& list, std::initializer_list<sSocketRun> runs, bool pairs)
{
    int item = 0;
    for (const sSocketRun& run : runs) {
        // The check against N stops runs that are too long from writing past the arrays.
        for (int i = 0; i < run.mCount && item < N; ++i, ++item) {
            // The value comes from the item's place in the whole list, while the text below comes
            // from the place i within its run.
            list.mArrays.mValues[item] = static_cast<UWORD>(pairs ? 2 * item : item);
            const int number = run.mFirstNumber + (pairs ? 2 * i : i);
            list.mArrays.mTexts[item] = pairs ? ValueListPairText(number, number + 1) : QString::number(number);
        }
    }
    SetValueListRecord(list);
}

// Minutes appear only from 600 tenths on: 599 gives "59.9 s", 600 gives "1 m 0.0 s" and 605 gives
// "1 m 0.5 s".
QString DelayTimeText(int tenths)
{
    const QString seconds = cValueInterpreterUnitsTr::tr("s", "Units: seconds");
    if (tenths < 600)
        return QStringLiteral("%1 %2").arg(QString::number(tenths / 10.0, 'f', 1), seconds);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::number(tenths / 600), cValueInterpreterUnitsTr::tr("m", "Units: minutes"),
             QString::number((tenths % 600) / 10.0, 'f', 1), seconds);
}

sInputConfigurationSettings CurrentInputConfiguration()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Without a discovery object the lists are still built, from default settings.
    return discovery ? discovery->GetInputConfiguration() : sInputConfigurationSettings {};
}

} // namespace

// Translated texts are looked up here and stored, so after a change of language they stay as they
// are until the lists are built again. Records that already exist keep their addresses.
void cKivUIUtility::BuildValueLists()
{
    sValueListStorage& lists = gValueLists;
    FillValueList(lists.mMonoNumbers, ValueListIndex, [](int i) { return QString::number(i + 1); });
    FillValueList(lists.mStereoPairs, ValueListLeftOfPair, [](int i) { return ValueListPairText(2 * i + 1, 2 * i + 2); });
    // Two items share each channel number and differ in the suffix: items 4 and 5 both start with
    // "3", the even one with the suffix asked for with true. The value stays the item index.
    FillValueList(lists.mLeftRight, ValueListIndex, [](int i) {
        return QStringLiteral("%1 %2").arg(QString::number(i / 2 + 1), GetShortChannelNameSuffix(true, i % 2 == 0));
    });
    FillSocketList(lists.mStageBoxInputs, { { 24, 1 }, { 8, 1 }, { 8, 9 }, { 8, 1 }, { 8, 41 } }, false);
    FillSocketList(lists.mStageBoxInputPairs, { { 12, 1 }, { 4, 1 }, { 4, 9 }, { 4, 1 }, { 4, 41 } }, true);
    FillSocketList(lists.mStageBoxOutputs, { { 12, 1 }, { 8, 1 }, { 4, 1 }, { 10, 21 } }, false);
    FillSocketList(lists.mStageBoxOutputPairs, { { 6, 1 }, { 4, 1 }, { 2, 1 }, { 5, 21 } }, true);

    // The strip types other than inputs and STRIP_MAIN_MC share this one array and differ only in
    // how many items they count from its start.
    for (int i = 0; i < sValueListArrays<32>::kCapacity; ++i) {
        lists.mChannelNumbers.mValues[i] = static_cast<UWORD>(i);
        lists.mChannelNumbers.mTexts[i] = QString::number(i + 1);
    }
    // A single item, with the zero-based value and the one-based text of the other lists.
    lists.mMainChannel.mValues[0] = 2;
    lists.mMainChannel.mTexts[0] = QStringLiteral("3");

    for (int type = 0; type < kValueListStripTypes; ++type) {
        std::unique_ptr<sDataList>& record = lists.mChannelNumberRecords[type];
        // Inputs need arrays of their own because their texts change with the stereo links, which
        // must not show in the other types' lists.
        if (type == STRIP_INPUT)
            SetValueListRecord(record, lists.mInputs.mValues, lists.mInputs.mTexts, kValueListInputs);
        else if (type == STRIP_MAIN_MC)
            SetValueListRecord(record, lists.mMainChannel.mValues, lists.mMainChannel.mTexts, 1);
        else
            SetValueListRecord(record, lists.mChannelNumbers.mValues, lists.mChannelNumbers.mTexts,
                               GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(type)));
    }
    // Only the record is set here; RefreshInputValueLists writes the arrays behind it and behind
    // the input record, and never touches a record.
    SetValueListRecord(lists.mMonoInputs);
    RefreshInputValueLists();

    FillValueList(lists.mFXUnits, ValueListIndex, [](int i) { return QString::number(i + 1); });
    // Four inputs to a unit: item 5 is unit 2, IP 2.
    FillValueList(lists.mFXUnitInputs, ValueListIndex, [](int i) {
        return cUICommonTr::tr("FX Unit %1\nIP %2").arg(QString::number(i / 4 + 1), QString::number(i % 4 + 1));
    });
    // Eight outputs to a unit: item 63, the last, is unit 8, OP 8.
    FillValueList(lists.mFXUnitOutputs, ValueListIndex, [](int i) {
        return cUICommonTr::tr("FX Unit %1\nOP %2").arg(QString::number(i / 8 + 1), QString::number(i % 8 + 1));
    });
    // Pairs are counted through all units: item 5 has value 10, which is unit 2, OP 3/4. The left
    // output is even and zero-based, so a pair never crosses into the next unit.
    FillValueList(lists.mFXUnitOutputPairs, ValueListLeftOfPair, [](int i) {
        const int value = 2 * i;
        return cUICommonTr::tr("FX Unit %1\nOP %2/%3")
            .arg(QString::number(value / 8 + 1), QString::number(value % 8 + 1), QString::number(value % 8 + 2));
    });
    FillValueList(lists.mPEQWidths, ValueListIndex, [](int i) { return QString::fromLatin1(kPEQWidthTexts[i].mText); });
    // Tenths of a second as seconds in 8.8 fixed point: floor(128 x / 5).
    FillValueList(lists.mDelayTimes, [](int i) { return 128 * i / 5; }, DelayTimeText);
}

// Rewrites the two input lists in place, so holders of their records see the new texts without
// fetching them again. The counts stay at 48 whatever the links are, and the call works with or
// without records.
void cKivUIUtility::RefreshInputValueLists()
{
    // One copy serves both loops, so the two lists agree with each other.
    const sInputConfigurationSettings configuration = CurrentInputConfiguration();
    // Two neighbouring inputs share one link: inputs 4 and 5 both look at link 2.
    const auto isStereo = [&configuration](int input) { return configuration.mStereoLinks[input / 2] != 0; };
    sValueListArrays<kValueListInputs>& inputs = gValueLists.mInputs;
    sValueListArrays<kValueListInputs>& monoInputs = gValueLists.mMonoInputs.mArrays;

    int firstMono = -1;
    for (int i = 0; i < kValueListInputs; ++i) {
        inputs.mValues[i] = static_cast<UWORD>(i);
        // Both inputs of a linked pair show the pair: 4 and 5 both read "5/6", yet each keeps its
        // own index as its value.
        inputs.mTexts[i] = isStereo(i) ? ValueListPairText(2 * (i / 2) + 1, 2 * (i / 2) + 2) : QString::number(i + 1);
        if (firstMono < 0 && !isStereo(i))
            firstMono = i;
    }

    // With every pair linked there is no input to offer, so all entries carry the message and
    // value 0, and a reader still finds 48 filled items.
    if (firstMono < 0) {
        const QString none = cUICommonTr::tr("No Monos");
        for (int i = 0; i < kValueListInputs; ++i) {
            monoInputs.mValues[i] = 0;
            monoInputs.mTexts[i] = none;
        }
        return;
    }
    // A stereo input's entry repeats the nearest mono input below it, or the first mono one if
    // there is none below. With only pairs 1/2 and 5/6 linked, entries 0 to 2 give value 2 ("3")
    // and entries 3 to 5 give value 3 ("4").
    int last = firstMono;
    for (int i = 0; i < kValueListInputs; ++i) {
        if (!isStereo(i))
            last = i;
        monoInputs.mValues[i] = static_cast<UWORD>(last);
        monoInputs.mTexts[i] = QString::number(last + 1);
    }
}

// Frees the records only; the arrays keep their contents. Pointers fetched earlier dangle
// afterwards, and the getters return null until the next build.
void cKivUIUtility::ReleaseValueLists()
{
    sValueListStorage& lists = gValueLists;
    for (std::unique_ptr<sDataList>* record :
         { &lists.mMonoNumbers.mRecord, &lists.mStereoPairs.mRecord, &lists.mLeftRight.mRecord,
           &lists.mStageBoxInputs.mRecord, &lists.mStageBoxInputPairs.mRecord, &lists.mStageBoxOutputs.mRecord,
           &lists.mStageBoxOutputPairs.mRecord })
        record->reset();
    for (std::unique_ptr<sDataList>& record : lists.mChannelNumberRecords)
        record.reset();
    for (std::unique_ptr<sDataList>* record :
         { &lists.mMonoInputs.mRecord, &lists.mFXUnits.mRecord, &lists.mFXUnitInputs.mRecord,
           &lists.mFXUnitOutputs.mRecord, &lists.mFXUnitOutputPairs.mRecord, &lists.mPEQWidths.mRecord,
           &lists.mDelayTimes.mRecord })
        record->reset();
}

// Null means either a type out of range, which is reported, or lists that are not built, which is
// not.
const sDataList* cKivUIUtility::GetChannelNumberList(eChannelStripType type)
{
    // The check comes before the array access, since an enum variable can hold a number outside
    // the named types.
    if (type < 0 || type >= kValueListStripTypes) {
        VX_REPORT_ERROR("Unhandled ChannelStripType:%d", static_cast<int>(type));
        return nullptr;
    }
    return gValueLists.mChannelNumberRecords[type].get();
}

// This getter and those below lend the record: the storage keeps ownership, and the result is null
// before the first build and after a release.
const sDataList* cKivUIUtility::GetMonoNumberList() { return gValueLists.mMonoNumbers.mRecord.get(); }
const sDataList* cKivUIUtility::GetStereoPairNumberList() { return gValueLists.mStereoPairs.mRecord.get(); }
const sDataList* cKivUIUtility::GetLeftRightNumberList() { return gValueLists.mLeftRight.mRecord.get(); }
const sDataList* cKivUIUtility::GetStageBoxInputSocketList()
{
    return gValueLists.mStageBoxInputs.mRecord.get();
}
const sDataList* cKivUIUtility::GetStageBoxInputSocketPairList()
{
    return gValueLists.mStageBoxInputPairs.mRecord.get();
}
const sDataList* cKivUIUtility::GetStageBoxOutputSocketList()
{
    return gValueLists.mStageBoxOutputs.mRecord.get();
}
const sDataList* cKivUIUtility::GetStageBoxOutputSocketPairList()
{
    return gValueLists.mStageBoxOutputPairs.mRecord.get();
}
const sDataList* cKivUIUtility::GetFXUnitNumberList() { return gValueLists.mFXUnits.mRecord.get(); }
const sDataList* cKivUIUtility::GetFXUnitInputList() { return gValueLists.mFXUnitInputs.mRecord.get(); }
const sDataList* cKivUIUtility::GetFXUnitOutputList() { return gValueLists.mFXUnitOutputs.mRecord.get(); }
const sDataList* cKivUIUtility::GetFXUnitOutputPairList()
{
    return gValueLists.mFXUnitOutputPairs.mRecord.get();
}
const sDataList* cKivUIUtility::GetMonoInputChannelList() { return gValueLists.mMonoInputs.mRecord.get(); }
const sDataList* cKivUIUtility::GetPEQWidthList() { return gValueLists.mPEQWidths.mRecord.get(); }
const sDataList* cKivUIUtility::GetDelayTimeList() { return gValueLists.mDelayTimes.mRecord.get(); }
