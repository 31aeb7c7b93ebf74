// "UI Name Colour Manager": the user interface's one place for the user names and strip colours
// of every channel. It mirrors the mixing model's name and colour managers (one per channel type)
// through 490 parameters, answers queries from its own tables, lets pages change names and
// colours (sent to the model on the next action tick), and tells the listeners registered per
// strip key of every change, whichever side made it.
//
// | type                 | entries | model object ("<unit prefix>" + name)       | names         | colours       |
// | 1 input              | 48      | "Input Channel Name Colour Manager"         | 0x1000-0x102F | 0x1030-0x105F |
// | 2 mono group         | 30      | "Mono Group Channel Name Colour Manager"    | 0x1060-0x107D | 0x107E-0x109B |
// | 3 stereo group       | 15      | "Stereo Group Channel Name Colour Manager"  | 0x109C-0x10AA | 0x10AB-0x10B9 |
// | 4 mono aux           | 30      | "Mono Aux Channel Name Colour Manager"      | 0x10BA-0x10D7 | 0x10D8-0x10F5 |
// | 5 stereo aux         | 15      | "Stereo Aux Channel Name Colour Manager"    | 0x10F6-0x1104 | 0x1105-0x1113 |
// | 6 mono FX send       | 8       | "Mono FX Send Channel Name Colour Manager"  | 0x1114-0x111B | 0x111C-0x1123 |
// | 7 stereo FX send     | 8       | "Stereo FX Send Channel Name Colour Manager"| 0x1124-0x112B | 0x112C-0x1133 |
// | 8 and 9 main         | 3       | "Main Channel Name Colour Manager"          | 0x1134-0x1136 | 0x1137-0x1139 |
// | 10 mono matrix       | 20      | "Mono Matrix Channel Name Colour Manager"   | 0x113A-0x114D | 0x114E-0x1161 |
// | 11 stereo matrix     | 10      | "Stereo Matrix Channel Name Colour Manager" | 0x1162-0x116B | 0x116C-0x1175 |
// | 12 FX return         | 8       | "FX Return Channel Name Colour Manager"     | 0x1176-0x117D | 0x117E-0x1185 |
// | 13 DCA               | 16      | "DCA Channel Name Colour Manager"           | 0x1186-0x1195 | 0x1196-0x11A5 |
// | 14, 15 monitors      | 1 each  | "Monitor Channel Name Colour Manager" 0, 1  | 0x11A6, 0x11A7| 0x11A8, 0x11A9|
// | 16 MIDI strip        | 32      | "MIDI Strip Name Colour Manager" (no prefix)| 0x11AA-0x11C9 | 0x11CA-0x11E9 |
//
// A model manager of N channels carries name i on its parameter i and colour i on N + i. Names
// travel as 8-bit text with a zero byte (the manager sends at most 8 characters, 9 bytes), colours
// as one byte. The main table answers to types 8 and 9 alike (the model's entries 0 and 1 arrive
// as (9, n), entry 2 as (8, 2)); the odd input of a stereo-linked pair reads as its even partner,
// and a change of the even input is told to the odd input's listeners too. Monitor names are
// read-only here. A strip number beyond its type's entries is reported and answered with "NoName"
// and colour 0; nothing is stored for it.
//
// Threads: the GUI thread queries, changes and registers; the message pump delivers the model's
// messages and runs the tick. Listeners are called on the thread that made the change with no
// lock held. Locks, per kind (names, colours): data, then listeners or outgoing; no path holds a
// name lock and a colour lock together. The tick only try-locks its outgoing queue.
#pragma once

#include "console/managers/colourchangelistener.h"
#include "console/routing/channelnamesource.h"
#include "net/core/netobject.h"
#include "net/records/channelstripkey.h"
#include "net/records/lcdbacklightcolours.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <vector>

struct sNameChangeEvent
{
    cNameChangeListener* mListener = nullptr;
    sChannelStripKey mKey;
    QString mName;
};

struct sColourChangeEvent
{
    cColourChangeListener* mListener = nullptr;
    sChannelStripKey mKey;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_OFF;
};

struct sChannelNameSetting
{
    sChannelStripKey mKey;
    QString mName;
};

struct sChannelColourSetting
{
    sChannelStripKey mKey;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_OFF;
};

class cUINameColourManager : public QObject, public cNetObject, public cChannelNameSource
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "UI Name Colour Manager";
    static constexpr UWORD kNumberOfParameters = 490;
    static constexpr int kNumberOfEntries = kNumberOfParameters / 2;
    static constexpr int kMaxNameLength = 8;

    explicit cUINameColourManager(const char* name = kObjectName);
    ~cUINameColourManager() override;

    // Queries (any thread). Type 0 gives "Unused" and colour 0; a type without a table is
    // reported and gives "NoName" and colour 0.
    QString GetName(eChannelStripType type, UBYTE number) const;
    QString GetName(sChannelStripKey key) const override { return GetName(key.mStripType, key.mStripNumber); }
    eLCDBacklightColours GetLCDBacklightColour(eChannelStripType type, UBYTE number) const;
    eLCDBacklightColours GetLCDBacklightColour(sChannelStripKey key) const
    {
        return GetLCDBacklightColour(key.mStripType, key.mStripNumber);
    }
    QColor GetColour(eChannelStripType type, UBYTE number) const
    {
        return LCDBacklightQColor(GetLCDBacklightColour(type, number));
    }
    QColor GetColour(sChannelStripKey key) const { return GetColour(key.mStripType, key.mStripNumber); }

    // Changes made by the user interface; a batch is consumed in order.
    void SetName(sChannelStripKey key, const QString& name) { SetNames({ sChannelNameSetting { key, name } }); }
    void SetName(const sChannelNameSetting& setting) { SetNames({ setting }); }
    void SetNames(const QList<sChannelNameSetting>& settings);
    // The default name: the strip number + 1 for types 1 to 13 and 16, else "NoName".
    void ResetName(sChannelStripKey key);
    void SetColour(sChannelStripKey key, eLCDBacklightColours colour)
    {
        SetColours({ sChannelColourSetting { key, colour } });
    }
    void SetColour(const sChannelColourSetting& setting) { SetColours({ setting }); }
    void SetColours(const QList<sChannelColourSetting>& settings);

    // Listeners per key (each at most once); a key without an entry is ignored.
    void AddNameChangeListener(cNameChangeListener* listener, sChannelStripKey key) override;
    void RemoveNameChangeListener(cNameChangeListener* listener, sChannelStripKey key) override;
    void AddColourChangeListener(cColourChangeListener* listener, sChannelStripKey key);
    void RemoveColourChangeListener(cColourChangeListener* listener, sChannelStripKey key);

    // The name and colour parameters of a key (0 without an entry).
    static UWORD GetNameParameter(sChannelStripKey key);
    static UWORD GetColourParameter(sChannelStripKey key);

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

private:
    // What is tracked once for names and once for colours.
    struct sTracking
    {
        bool mNotifyPending = false;
        QList<sChannelStripKey> mNotifyKeys;
        bool mSendPending = false;
        QList<sChannelStripKey> mSendKeys;
    };
    struct sOutgoing
    {
        QMutex mLock; // guards mKeys
        std::atomic<bool> mPending { false };
        QList<sChannelStripKey> mKeys;
    };
    struct sEntry
    {
        QString mName;
        eLCDBacklightColours mColour = LCD_BACKLIGHT_OFF;
        QList<cNameChangeListener*> mNameListeners;
        QList<cColourChangeListener*> mColourListeners;
    };

    // The entry of a key, or -1 (reported unless `quiet`). With `asRead` the odd input of a
    // stereo-linked pair gives its even partner's entry.
    static int EntryOfKey(sChannelStripKey key, bool asRead, bool quiet = false);
    static bool IsLinkedInputPair(int pair);
    // Name data lock held.
    QString NameOf(sChannelStripKey key) const;
    // Colour data lock held.
    eLCDBacklightColours ColourOf(sChannelStripKey key) const;
    // Data lock of the kind held.
    QList<sNameChangeEvent> CreateNameChangeEvents();
    QList<sColourChangeEvent> CreateColourChangeEvents();
    static void AddKey(QList<sChannelStripKey>& keys, sChannelStripKey key);
    void HandOver(sTracking& tracking, sOutgoing& outgoing);
    static QList<sChannelStripKey> TakeNotifyKeys(sTracking& tracking);
    void LinkToModel();
    void NameMessage(const cVXNetMessage& message, int entry, sChannelStripKey key);
    void ColourMessage(const cVXNetMessage& message, int entry, sChannelStripKey key);
    void SendNames();
    void SendColours();

    std::vector<sEntry> mEntries;
    mutable QMutex mNameDataLock;      // names, name tracking
    mutable QMutex mColourDataLock;    // colours, colour tracking
    mutable QMutex mNameListenerLock;  // the name listener lists
    mutable QMutex mColourListenerLock; // the colour listener lists
    sTracking mNameTracking;
    sTracking mColourTracking;
    sOutgoing mOutgoingNames;
    sOutgoing mOutgoingColours;
    cVXNetMessage mOutgoing;
};
