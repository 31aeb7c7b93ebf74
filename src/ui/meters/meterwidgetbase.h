// The base of every widget that follows a metering point, and the bar painter the meters place
// inside their frame.
//
// cMeterWidgetBase is a driver: it owns a private network object (cMeterWidgetNetObject) which a
// link subscribes to one parameter of a source object, as a rule the "Metering Repeater". Each
// value the source informs arrives on the message pump (registry lock held) and is handed to the
// widget through NewMeterValue (method 0x100, a big-endian signed level) or NewMeterState (method
// 0x101, a state byte). Derived destructors call DestroyAudioObject() first.
//
// cBasicMeterWidget shows a bar as two pixmaps, the lit one over the level part and the unlit one
// over the rest, and repaints only the strip a level change touches (a deferred repaint, so the
// pump may set the level).
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <string>

struct sMeterPoint;

inline constexpr UWORD M_METER_WIDGET_LEVEL = 0x100;
inline constexpr UWORD M_METER_WIDGET_STATE = 0x101;
// The level that stands for no signal.
inline constexpr GAIN kMeterMinusInfinity = -32767;

class cMeterWidgetBase : public cAudioDriver
{
public:
    cMeterWidgetBase() = default;
    ~cMeterWidgetBase() override = default;

    // A new level of the linked source (message pump).
    virtual void NewMeterValue(GAIN level) = 0;
    // A new state of the linked source (message pump); nothing by default.
    virtual void NewMeterState(bool state);

    // Subscribes (remove 0) or unsubscribes the network object's level method to the source
    // parameter; each meter adds its own steps around AddLevelLink.
    virtual void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) = 0;
    // The remembered link, removed.
    void Unlink();
    // A link to the "Metering Repeater", replacing a remembered one.
    void LinkToMeteringRepeater(cParameterMethod parameterMethod, UBYTE remove);
    void LinkToMeterPoint(const sMeterPoint& point, UBYTE remove);
    bool IsLinked() const { return !mLinkedObjectName.empty(); }
    // The parameter method of the remembered link (0 without one).
    UWORD GetLinkedParameter() const { return IsLinked() ? mLinkedParameter : UWORD(0); }

protected:
    // The linking command, and the link remembered (remove 0) or forgotten.
    void AddLevelLink(const char* objectName, cParameterMethod parameterMethod, UBYTE remove);
    // Makes the network object; called once, from the derived Setup (GUI thread).
    void CreateNetObject(const char* name);
    const char* GetNetObjectName() const;

private:
    std::string mLinkedObjectName;
    UWORD mLinkedParameter = 0;
};

class cMeterWidgetNetObject : public cNetObject
{
public:
    cMeterWidgetNetObject(const char* name, cMeterWidgetBase* owner);
    ~cMeterWidgetNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cMeterWidgetBase* mOwner;
};

class cBasicMeterWidget : public QWidget
{
public:
    explicit cBasicMeterWidget(QWidget* parent);

    // The length of the bar along its alignment.
    int GetMaxPixels() const;
    // Any thread: stores the level and posts a repaint of the changed strip only.
    void SetLevelInPixels(int pixels);
    int GetLevelInPixels() const { return mLevelInPixels.load(std::memory_order_relaxed); }
    void SetOpaquePaint();

    // The area a change between the two levels repaints.
    QRect ChangedStrip(int oldPixels, int newPixels) const;

    // Set directly by the owning meter (GUI thread).
    QPixmap mUnlitPixmap;
    QPixmap mLitPixmap;
    bool mLitFromOrigin = true;      // false: the lit part is the rest of the bar, at the far end
    int mAlignment = 0;              // 0 vertical (origin at the bottom), 1 horizontal (origin at the left)
    std::atomic<bool> mShowUnlitOnly { true }; // not linked: the whole unlit pixmap, whatever the level

protected:
    void paintEvent(QPaintEvent* event) override;
    // Stores the level without a repaint, for painters that post their own.
    void StoreLevelInPixels(int pixels) { mLevelInPixels.store(pixels, std::memory_order_relaxed); }

private:
    std::atomic<int> mLevelInPixels { 0 };
};
