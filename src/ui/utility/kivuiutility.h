// The UI utility: static functions that the pages, strips, routing cells, FX panels and the
// simulated surface share. Names of channel strip types, audio sources, meter sources, soft-key
// functions, user permissions and keyboard keys; touch tolerance and point distances; the prebuilt
// value lists of the selection controls; LCD backlight colours and the strips of audio targets;
// the password entry point and zero-padded value texts.
//
// Every name is translated at each call (Qt translation, with the contexts and comments given
// below: they are the keys of the translation files). The value lists are built once, by the UI
// manager holder, and translated then. Everything runs on the GUI thread unless said otherwise;
// the functions keep no state but the value lists.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/audiosource.h"
#include "net/records/audiotarget.h"
#include "net/records/channelstripkey.h"
#include "net/records/channelstriptype.h"
#include "net/records/lcdbacklightcolours.h"
#include "net/records/metertype.h"
#include "net/records/softfunction.h"
#include "net/records/userprofile.h"
#include "ui/constants/uitranslators.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

class QMouseEvent;
class QWidget;
class cTextDisplay;

// One prebuilt list of selectable items: the value sent and the text shown for items 0 to
// mCount - 1. Owned by cKivUIUtility; users keep the pointer and never change or free the list.
struct sDataList
{
    const UWORD* mValues = nullptr;
    const QString* mTexts = nullptr;
    UWORD mCount = 0;
};

class cKivUIUtility
{
public:
    cKivUIUtility() = delete;

    // Names of channel strips and sources -------------------------------------------------------
    // "St", "Stereo" and "Mono" (context "Channel Types").
    static QStringTr GetStereoShortPrefix();
    static QStringTr GetStereoText();
    static QStringTr GetMonoText();
    // The long name: "Input", "Stereo Group" (with the prefix flag), "Main(LR)" (with the main-mode
    // flag, which wins over the prefix for the two mains); "Unused" for type 0 and unknown types.
    static QStringTr GetChannelTypeName(eChannelStripType type, bool prefix, bool mainMode);
    // The short name: "Ip", "Grp", "StMtx" (stereo prefix, stereo groups, auxes, FX sends and
    // matrices only); empty for type 0 and unknown types.
    static QStringTr GetShortChannelTypeName(eChannelStripType type, bool stereoPrefix);
    // The suffix of one half of a stereo channel: "L"/"R" or "Left"/"Right"; empty when not stereo.
    static QStringTr GetShortChannelNameSuffix(bool stereo, bool left);
    static QStringTr GetChannelNameSuffix(bool stereo, bool left);
    // The most strips a type can have (48 inputs, 20 mono groups, 10 stereo groups, ...); 0 for
    // type 0, and 0 with a report for an unknown type.
    static UBYTE GetMaximumNumberOfChannelStripType(eChannelStripType type);
    // Whether the strip exists: mixes (types 2 to 11) by the current mixer configuration of the
    // local discovery object, every other type but 0 always.
    static bool DoesChannelExist(const sChannelStripKey& key);
    // The strip a source belongs to (the empty key when none); FX sends by the current mixer
    // configuration.
    static sChannelStripKey AudioSourceToChannelStripKey(const sAudioSource& source);
    // "Post Compressor", ... (context "Metering Source Points"); an unknown type is reported and
    // gives the empty text.
    static QStringTr GetMeterSourceDescription(eMeterType type);

    // Names of soft-key functions, permissions and keys -------------------------------------------
    // Each reports a value outside its table and gives the empty text.
    static QStringTr GetSoftkeyFunctionName(eSoftFunction function);
    static QStringTr GetUserPermissionName(eUserPermissions permission);
    static QStringTr GetUserPermissionDescription(eUserPermissions permission);
    // The label of the on-screen keyboard key with that Qt key code: "Tab", "Shift", ... or the one
    // character of a printable key (32 to 126).
    static QStringTr GetKeyboardButtonLabel(unsigned int key);

    // Geometry -------------------------------------------------------------------------------------
    enum eAlignment : int
    {
        ALIGN_LEFT = 0,
        ALIGN_CENTRE = 1,
        ALIGN_RIGHT = 2,
    };
    // How far outside a widget a move or release still counts as on it.
    static constexpr int kTouchTolerance = 20;
    // Farther than any real distance.
    static constexpr int kNoDistance = 2147483647;

    // Whether the point lies in the rectangle grown by the margin on every side (edges included).
    static bool IsWithinRect(QRect rect, const QPoint& point, int margin);
    // Whether the event's position lies within the widget or at most kTouchTolerance outside it.
    static bool IsWithinTouchArea(QWidget* widget, QMouseEvent* event);
    // The distance between two points, rounded to the nearest integer (halves up), or exact.
    static int GetDistance(QPoint a, QPoint b);
    static double GetDistance(QPointF a, QPointF b);
    // The rounded distance from the point to the rectangle: 0 inside (and on the far edge lines
    // one past the last column or row), kNoDistance for an empty rectangle.
    static int GetDistanceFromRect(const QPoint& point, QRect rect);
    // Places two text displays side by side in the area, each at its size hint, the second right
    // after the first, on one baseline: the pair starts at the left edge, is centred (free width
    // halved, truncated) or ends at the right edge; the display whose font has the larger ascent
    // (the first on a tie) stands at top + (height - the first's height) / 2, the other lower by
    // the difference. A null display is not moved and counts as -1 by -1 with ascent 0. An
    // unknown alignment is reported and starts the pair at x = 0. Where the pair is wider than the
    // area, a display that shrinks its text to its width (cTextDisplay::SetShrinkToWidth) gets a
    // proportionally narrower width, down to two thirds. Defined beside the text
    // display (library vxuicontrols), which its callers use anyway.
    static void LayoutTwinTextDisplays(QRect area, cTextDisplay* first, cTextDisplay* second, eAlignment alignment);

    // Prebuilt value lists ------------------------------------------------------------------------
    // Builds every list (the UI manager holder does so once when it is created). Building again
    // rewrites the lists in place: the list addresses stay the same.
    static void BuildValueLists();
    // Rewrites the input channel list and the mono input list from the current stereo pairing of
    // the inputs (the input configuration of the local discovery object).
    static void RefreshInputValueLists();
    // Frees every list; every accessor gives null until the lists are built again.
    static void ReleaseValueLists();

    // Channel numbers of a strip type (0 to 16): the input list for inputs, the one item value 2
    // "3" for the mono/centre main, "1" to the type's maximum for every other type. Null (and a
    // report) for a type outside 0 to 16.
    static const sDataList* GetChannelNumberList(eChannelStripType type);
    static const sDataList* GetMonoNumberList();              // 64: "1" to "64"
    static const sDataList* GetStereoPairNumberList();        // 32: "1/2" to "63/64", the left value
    static const sDataList* GetLeftRightNumberList();         // 64: "1 L", "1 R" to "32 R"
    static const sDataList* GetStageBoxInputSocketList();     // 56
    static const sDataList* GetStageBoxInputSocketPairList(); // 28
    static const sDataList* GetStageBoxOutputSocketList();    // 34
    static const sDataList* GetStageBoxOutputSocketPairList(); // 17
    static const sDataList* GetFXUnitNumberList();            // 8: "1" to "8"
    static const sDataList* GetFXUnitInputList();             // 32: "FX Unit 1\nIP 1" ...
    static const sDataList* GetFXUnitOutputList();            // 64: "FX Unit 1\nOP 1" ...
    static const sDataList* GetFXUnitOutputPairList();        // 32: "FX Unit 1\nOP 1/2" ...
    static const sDataList* GetMonoInputChannelList();        // 48
    static const sDataList* GetPEQWidthList();                // 25: "1.5" to "1/9"
    static const sDataList* GetDelayTimeList();               // 2401: "0.0 s" to "4 m 0.0 s"

    // Backlight colours and audio targets ---------------------------------------------------------
    // The colour that paints a backlight colour; black for 0 and every value outside 1 to 7.
    static const QColor& GetLCDBacklightQColor(eLCDBacklightColours colour);
    // The backlight colour a channel of the strip type starts with; 0 for types outside 1 to 16.
    static eLCDBacklightColours GetDefaultLCDBacklightColour(eChannelStripType type);
    // The strip that owns an audio target (the empty key when none).
    static sChannelStripKey AudioTargetToChannelStripKey(eAudioTargetType type, UBYTE number);

    // Passwords and value texts -------------------------------------------------------------------
    // The stored form of a password: the password hash of the password padded with spaces to 16
    // characters (so trailing spaces do not count). A password of more than 16 characters is
    // reported ("Password is too long!") and gives 0.
    static ULONG EncryptPassword(const QString& password);
    // The text with the digits of its integer part padded with zeros to `width` ("-5.3" gives
    // "-05.3" with width 2); with `truncate` a longer integer part is cut to its first digits.
    static QString ZeroPadValueText(const QString& text, int width, bool truncate);
};
