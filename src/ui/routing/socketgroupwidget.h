// One panel of the outputs page: a rounded dark frame 790 pixels wide holding labelled boxes of
// socket cells, one box per run of input or output sockets, laid out in rows. Every input cell is
// guarded by the "Input Patchbay" permission, every output cell by "Output and FX Patchbay". While
// a remote device is connected, the part of the frame that covers the device's sockets is black
// and the title names the device; without one the title says the group is for setting up only.
// The cells' touch and audio-change signals come out of the group.
//
// Bad records (no columns, sockets past their list) and device counts beyond the group's cells
// are reported and never index past a list. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
// Complete, so that the signals carrying a cell have a proper meta type.
#include "ui/routing/socketwidget.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cSocket;

// One box of a socket group: a run of sockets of one list, its columns and cell height. The group
// fills in the box rectangle.
struct sSocketGroupRecord
{
    UBYTE mInputSockets = 0; // non-zero: input sockets
    int mFirstSocket = 0;
    int mSocketCount = 0;
    QList<cSocket*> mSockets;
    int mColumns = 1;
    int mCellHeight = 30;
    QRect mBox;
    QString mLabel;
};

class cSocketGroupWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kCellWidth = 63;

    cSocketGroupWidget(bool deviceConnected, QWidget* parent, cFormBase* form);
    ~cSocketGroupWidget() override;

    // Lays out the boxes and makes the cells; once per group.
    void Setup(const QList<sSocketGroupRecord>& records, const QString& groupName);
    // Refused with a report when the device has more sockets of a kind than the group has cells.
    void HandleDeviceConnection(const QString& deviceName, UBYTE deviceInputs, UBYTE deviceOutputs);
    void ClearDeviceConnection();

    bool IsDeviceConnected() const { return mDeviceConnected; }
    QString GetDeviceName() const { return mDeviceName; }
    UBYTE GetDeviceInputs() const { return mDeviceInputs; }
    UBYTE GetDeviceOutputs() const { return mDeviceOutputs; }
    const QList<sSocketGroupRecord>& GetBoxes() const { return mBoxes; }
    const QList<cSocketWidget*>& GetInputSockets() const { return mInputSockets; }
    const QList<cSocketWidget*>& GetOutputSockets() const { return mOutputSockets; }
    // The title as drawn (empty without a group name).
    QString GetTitleText() const;
    // The frame part drawn black for the connected device; empty while none is connected or the
    // device covers no cell.
    QRect GetConnectedArea() const;

    // A hook for subclasses; nothing calls it.
    virtual void SocketGroupHook() {}

signals:
    // Relays of every cell's Touched and AudioChanged.
    void SocketTouched(cSocketWidget* cell, bool selected);
    void SocketAudioChanged(cSocketWidget* cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cFormBase* mForm;
    QList<cSocketWidget*> mInputSockets;
    QList<cSocketWidget*> mOutputSockets;
    QList<sSocketGroupRecord> mBoxes;
    QString mGroupName;
    bool mDeviceConnected;
    QString mDeviceName;
    UBYTE mDeviceInputs = 0;
    UBYTE mDeviceOutputs = 0;
};
