// A driver wrapper whose control chooses one item of a list (a socket, a channel number, a named
// setting) instead of a number. The list pairs data values with texts; the representer maps the
// items onto the controller value of its delta or linear driver (DELTA: the item index; LINEAR:
// 256 per item; LINEAR mid-scale: 0x8000 + 16 per item), shows the selected item's text in the
// control's text display and reports the selected data value with SelectedDataChanged. The
// model parameter linked to the driver carries the controller value, not the data value.
//
// The selection lives in the driver's value only: reads go back to the value interpreter, and a
// posted selection is announced when it comes back from the controller (through the interpreter's
// ValueChanged). The Show... and ...AndSelection operations show the new text at once without
// announcing it. GUI thread only.
#pragma once

#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/utility/kivuiutility.h"

class cUserControlDataRepresenter : public cUserControlDriverWrapper
{
    Q_OBJECT

public:
    // DELTA or LINEAR (NON_LINEAR is refused: reported, no driver). The list must outlive it.
    cUserControlDataRepresenter(cUserControl* control, const char* objectName, const sDataList* list,
                                cExternalControllerManagerBase* manager, eControlRepresentation representation,
                                bool midScale);
    ~cUserControlDataRepresenter() override;

    UWORD DataToControllerValue(UWORD data) const;
    UWORD GetHighestControllerValue() const;
    UWORD GetLowestControllerValue() const;
    // The selected item, from the interpreter's value (an empty list is reported and gives 0).
    UWORD GetIndex() const;
    UWORD GetSelectedData() const;
    QString GetSelectedText() const;
    bool IsDataInRange(UWORD data) const;

    void SetSelectedData(UWORD data);
    void SetDataRangeAndSelection(UWORD firstData, UWORD lastData, UWORD selectedData);
    void SetFirstData(UWORD data);
    void SelectFirst();
    void SelectLast();
    void SetDataList(const sDataList* list);
    void SetDataListAndSelectedData(const sDataList* list, UWORD data);
    // These show the selection without announcing it, and give the data value of the item shown
    // (the interpreter still holds the value before until the post comes back).
    UWORD SetDataListAndSelection(const sDataList* list, UWORD data);
    UWORD SetDataListRangeAndSelection(const sDataList* list, UWORD firstData, UWORD lastData, UWORD selectedData);
    UWORD SetDataListCountAndSelection(const sDataList* list, UWORD firstData, UWORD count, UWORD selectedData);
    UWORD ShowSelectedData(UWORD data);

    UWORD GetRangeFirst() const { return mRangeFirst; }
    UWORD GetRangeLast() const { return mRangeLast; }

signals:
    void SelectedDataChanged(UWORD data);
    void TextChanged(const QString& text);

public slots:
    void ValueChanged() override;

private:
    // The item a controller value selects, limited to the list.
    UWORD IndexOfControllerValue(UWORD value) const;
    // The position of the data value's first occurrence, 0 when it is not in the list.
    UWORD ItemOfData(UWORD data) const;
    UWORD DataOfItem(UWORD item) const;
    QString TextOfItem(UWORD item) const;
    // Shows the text of the item a posted value selects; gives its data value.
    UWORD ShowItemOf(UWORD value);
    void PostRangeAndValue(UWORD first, UWORD last, UWORD value);
    void PostRangeAndSelection(UWORD firstData, UWORD lastData, UWORD selectedData);

    const sDataList* mDataList;
    UWORD mRangeFirst = 0;
    UWORD mRangeLast = 0;
    bool mMidScale;
};
