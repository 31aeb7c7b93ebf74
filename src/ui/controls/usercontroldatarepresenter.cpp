/*
 * Turns a choice from a list into a controller value and back, so that a numeric driver can carry
 * a selection. Outwards, a data value is looked up as an item, scaled to a controller value and
 * posted together with a range; inwards, the interpreter's value is divided down to an item, whose
 * data and text go out as signals. Lookup, scaling and the top of the range depend on the current
 * list, so a new list is stored before anything is computed from it. The remembered range is in
 * controller values, not data values.
 */
#include "ui/controls/usercontroldatarepresenter.h"

#include "net/core/continuouscontrollerdriver.h"
#include "net/core/errorreport.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <algorithm>

namespace {
constexpr UWORD kMidScale = 0x8000;
}

// The base constructor used here makes no driver, because the driver's range comes from the list,
// the representation and the mid-scale flag, which have to be set first.
cUserControlDataRepresenter::cUserControlDataRepresenter(cUserControl* control, const char* objectName,
                                                         const sDataList* list,
                                                         cExternalControllerManagerBase* manager,
                                                         eControlRepresentation representation, bool midScale)
    : cUserControlDriverWrapper(control, representation)
    , mDataList(list)
    , mMidScale(midScale)
{
    if (representation == eControlRepresentation::NON_LINEAR) {
        VX_REPORT_ERROR("\"%s\": a data representer cannot be NON_LINEAR", objectName ? objectName : "");
        return;
    }
    mRangeFirst = GetLowestControllerValue();
    mRangeLast = GetHighestControllerValue();
    CreateDriver(kCCFormatNone, control, objectName, mRangeFirst, mRangeLast, 0, nullptr, manager);
    if (cTextDisplay* display = control->GetTextDisplay()) {
        connect(this, &cUserControlDataRepresenter::TextChanged, display, &cTextDisplay::TextChanged);
        emit TextChanged(GetSelectedText());
    }
}

cUserControlDataRepresenter::~cUserControlDataRepresenter() = default;

// A missing data value and the first item both give 0, so a caller that must tell them apart
// compares the data again, as IsDataInRange does.
UWORD cUserControlDataRepresenter::ItemOfData(UWORD data) const
{
    if (!mDataList)
        return 0;
    for (UWORD item = 0; item < mDataList->mCount; ++item)
        if (mDataList->mValues[item] == data)
            return item;
    return 0;
}

UWORD cUserControlDataRepresenter::DataOfItem(UWORD item) const
{
    return (mDataList && item < mDataList->mCount) ? mDataList->mValues[item] : UWORD { 0 };
}

QString cUserControlDataRepresenter::TextOfItem(UWORD item) const
{
    return (mDataList && item < mDataList->mCount) ? mDataList->mTexts[item] : QString();
}

// Item 3 becomes 3 for DELTA, 768 for LINEAR and 0x8000 + 48 for mid-scale. Data missing from the
// list gives the value of item 0.
UWORD cUserControlDataRepresenter::DataToControllerValue(UWORD data) const
{
    const int item = ItemOfData(data);
    switch (mRepresentation) {
    case eControlRepresentation::DELTA:
        return static_cast<UWORD>(item);
    case eControlRepresentation::LINEAR:
        if (mMidScale)
            return static_cast<UWORD>(std::clamp(kMidScale + item * 16, int(kMidScale),
                                                 std::max(int(kMidScale), int(GetHighestControllerValue()))));
        return static_cast<UWORD>(std::min(item * 256, int(GetHighestControllerValue())));
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::GetHighestControllerValue() const
{
    const int count = mDataList ? mDataList->mCount : 0;
    // An empty list counts as one item, so that items - 1 does not go negative.
    const int items = std::max(count, 1);
    switch (mRepresentation) {
    case eControlRepresentation::DELTA:
        return static_cast<UWORD>(items - 1);
    case eControlRepresentation::LINEAR:
        if (mMidScale)
            return static_cast<UWORD>(kMidScale + (items - 1) * 16);
        // The top lies half a step beyond the last item's value, so the last item has a stretch of
        // travel and not the end point alone. With five items the top is 1152, and 1024 to 1152
        // select item 4.
        return static_cast<UWORD>(std::min(items * 256 - 128, 0xFFFF));
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::GetLowestControllerValue() const
{
    return (mRepresentation == eControlRepresentation::LINEAR && mMidScale) ? kMidScale : UWORD { 0 };
}

// The reverse of DataToControllerValue, rounding down within a step: LINEAR 700 gives item 2, and
// so does mid-scale 0x8000 + 40.
UWORD cUserControlDataRepresenter::IndexOfControllerValue(UWORD value) const
{
    const int count = mDataList ? mDataList->mCount : 0;
    // Checked before the mapping, because the limit at the end would otherwise compute count - 1
    // from 0.
    if (count == 0) {
        VX_REPORT_ERROR("\"%s\": the data list is empty", qPrintable(parent() ? parent()->objectName() : QString()));
        return 0;
    }
    UWORD index = 0;
    switch (mRepresentation) {
    case eControlRepresentation::DELTA:
        index = value;
        break;
    case eControlRepresentation::LINEAR:
        index = mMidScale ? static_cast<UWORD>((int(value) - kMidScale) / 16) : static_cast<UWORD>(value / 256);
        break;
    case eControlRepresentation::NON_LINEAR:
        VX_REPORT_ERROR("GetIndex incorectly called for a NON_LINEAR");
        return 0;
    default:
        return 0;
    }
    return index >= count ? static_cast<UWORD>(count - 1) : index;
}

UWORD cUserControlDataRepresenter::GetIndex() const
{
    return IndexOfControllerValue(mValueInterpreter ? mValueInterpreter->GetInterpretedValue() : UWORD { 0 });
}

UWORD cUserControlDataRepresenter::GetSelectedData() const
{
    return DataOfItem(GetIndex());
}

QString cUserControlDataRepresenter::GetSelectedText() const
{
    return TextOfItem(GetIndex());
}

bool cUserControlDataRepresenter::IsDataInRange(UWORD data) const
{
    const UWORD item = ItemOfData(data);
    if (item < mRangeFirst || item > mRangeLast)
        return false;
    // The lookup gives item 0 for data that is not in the list, so without this comparison such
    // data could pass as the first item.
    return mDataList && item < mDataList->mCount && mDataList->mValues[item] == data;
}

// The operations of this class post through here, so that the stored range follows what they send.
// The base's PostContinuousControllerRangeAndValue leaves the stored range as it was.
void cUserControlDataRepresenter::PostRangeAndValue(UWORD first, UWORD last, UWORD value)
{
    mRangeFirst = first;
    mRangeLast = last;
    if (mControl)
        mControl->ForgetUserMove();
    if (mCCDriver)
        mCCDriver->PostRangeAndValue(first, last, value);
}

void cUserControlDataRepresenter::PostRangeAndSelection(UWORD firstData, UWORD lastData, UWORD selectedData)
{
    const UWORD first = DataToControllerValue(firstData);
    // A last item before the first shrinks the range to the first, which also keeps the bounds in
    // order for std::clamp: DELTA items 4 and 2 give the range 4 to 4.
    const UWORD last = std::max(DataToControllerValue(lastData), first);
    PostRangeAndValue(first, last, std::clamp(DataToControllerValue(selectedData), first, last));
}

void cUserControlDataRepresenter::SetSelectedData(UWORD data)
{
    // SetFirstData can leave the first above the last, hence the std::max on the upper bound.
    PostRangeAndValue(mRangeFirst, mRangeLast,
                      std::clamp(DataToControllerValue(data), mRangeFirst, std::max(mRangeFirst, mRangeLast)));
    // ValueChanged reads the interpreter, so until the post has come back this announces the value
    // held before it.
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataRangeAndSelection(UWORD firstData, UWORD lastData, UWORD selectedData)
{
    PostRangeAndSelection(firstData, lastData, selectedData);
    ValueChanged();
}

void cUserControlDataRepresenter::SetFirstData(UWORD data)
{
    const UWORD first = DataToControllerValue(data);
    PostRangeAndValue(first, mRangeLast, first);
    ValueChanged();
}

void cUserControlDataRepresenter::SelectFirst()
{
    PostRangeAndValue(mRangeFirst, mRangeLast, mRangeFirst);
    ValueChanged();
}

void cUserControlDataRepresenter::SelectLast()
{
    PostRangeAndValue(mRangeFirst, mRangeLast, mRangeLast);
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataList(const sDataList* list)
{
    mDataList = list;
    PostRangeAndValue(GetLowestControllerValue(), GetHighestControllerValue(), GetLowestControllerValue());
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataListAndSelectedData(const sDataList* list, UWORD data)
{
    mDataList = list;
    PostRangeAndValue(GetLowestControllerValue(), GetHighestControllerValue(), DataToControllerValue(data));
    ValueChanged();
}

UWORD cUserControlDataRepresenter::SetDataListAndSelection(const sDataList* list, UWORD data)
{
    mDataList = list;
    const UWORD value = DataToControllerValue(data);
    PostRangeAndValue(GetLowestControllerValue(), GetHighestControllerValue(), value);
    return ShowItemOf(value);
}

UWORD cUserControlDataRepresenter::SetDataListRangeAndSelection(const sDataList* list, UWORD firstData, UWORD lastData,
                                                                UWORD selectedData)
{
    mDataList = list;
    PostRangeAndSelection(firstData, lastData, selectedData);
    return ShowItemOf(std::clamp(DataToControllerValue(selectedData), mRangeFirst, mRangeLast));
}

// Counts data values, not items: 5 with a count of 4 ends at data 8. If that value is not in the
// list, the range shrinks to the first item.
UWORD cUserControlDataRepresenter::SetDataListCountAndSelection(const sDataList* list, UWORD firstData, UWORD count,
                                                                UWORD selectedData)
{
    return SetDataListRangeAndSelection(list, firstData, static_cast<UWORD>(firstData + count - 1), selectedData);
}

UWORD cUserControlDataRepresenter::ShowSelectedData(UWORD data)
{
    const UWORD value = std::clamp(DataToControllerValue(data), mRangeFirst, std::max(mRangeFirst, mRangeLast));
    PostRangeAndValue(mRangeFirst, mRangeLast, value);
    return ShowItemOf(value);
}

UWORD cUserControlDataRepresenter::ShowItemOf(UWORD value)
{
    const UWORD item = IndexOfControllerValue(value);
    emit TextChanged(TextOfItem(item));
    return DataOfItem(item);
}

void cUserControlDataRepresenter::ValueChanged()
{
    // Read once, so that both signals speak of the same item.
    const UWORD index = GetIndex();
    emit SelectedDataChanged(DataOfItem(index));
    emit TextChanged(TextOfItem(index));
}
