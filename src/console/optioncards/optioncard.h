// The user interface's model of the fitted I/O port option card: one network object that knows
// the card type and its name, and for the network-audio card (cOXILOptionCard) its link mode,
// mirrored both ways with the engine's card status object. The option card manager makes the
// object of the fitted card; sockets ask it for the card type, the option card pages for the
// name and the network-audio card's mode.
//
// | type | card                  | name (context "I/O Port Card Status") |
// | 0    | none fitted           | "No I/O Port Card Fitted"             |
// | 1    | Ethersound            | "Ethersound"                          |
// | 2    | OXIL (network audio)  | "OXIL"                                |
// | 3    | MADI                  | "MADI"                                |
// | 4    | ZOV (Aviom ports)     | "ZOV"                                 |
// | 5    | Dante                 | "Dante"                               |
// | 6    | Waves                 | "Waves"                               |
#pragma once

#include "model/devices/oxiloptioncardstatus.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QObject>
#include <QString>
#include <atomic>

class cOptionCard : public cNetObject
{
public:
    static constexpr int kNumberOfCardTypes = 7;
    static constexpr int kOXILCardType = 2;
    static constexpr int kAviomCardType = 4;

    // Never in the tock list.
    cOptionCard(int type, const char* name, UWORD numberOfParameters, bool inTickList);
    ~cOptionCard() override;

    int GetOptionCardType() const { return mType; }
    // The card type's name, translated; a null string with a report for a type outside 0 to 6.
    QString GetOptionCardName() const;
    static QString GetOptionCardName(int type);

private:
    int mType;
};

// The link modes of the network-audio card: redundancy and which link feeds the 64 card inputs.
enum eOXILMode : int
{
    OXIL_MODE_REDUNDANT = 0,           // links 1 and 2 carry the same 64 inputs
    OXIL_MODE_LINK_1 = 1,              // inputs 1-64 from link 1
    OXIL_MODE_SPLIT = 2,               // inputs 1-32 from link 1, 33-64 from link 2
};

// One row of the mode table: the mode, its two settings and the texts that present it.
struct sOXILModeInfo
{
    eOXILMode mMode = OXIL_MODE_SPLIT;
    bool mRedundant = false;
    int mInputRoutingMode = 1;
    QString mName;
    QString mDescription;
};

// "OXIL Option Card" (type 2, three parameters, no unit prefix):
// | 0x1000 | redundancy, one byte (0, 1)         | linked both ways with the status's redundancy enable |
// | 0x1001 | input routing mode, one byte (0, 1) | linked both ways with the status's input routing mode |
// | 0x1002 | mode, one byte (0 to 2)             | the pages' parameter                      |
// The status object ("<unit prefix>OXIL Option Card Status. Option Card") reports the card's two
// settings; each report is matched against the mode table at once and a new mode is informed on
// 0x1002. A mode written on 0x1002 informs the two settings of its row, which reach the status
// object. Starts in mode 2. Messages arrive on the message pump; ModeChanged is emitted there.
class cOXILOptionCard : public QObject, public cOptionCard
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "OXIL Option Card";
    static constexpr auto& kStatusObjectName = cOXILOptionCardStatus::kObjectName;
    static constexpr cParameterMethod kRedundantMethod
        = MethodOf(cParameterIndex(0)); // M_OXIL_OPTION_CARD_ENABLE_REDUNDANT
    static constexpr cParameterMethod kInputRoutingModeMethod
        = MethodOf(cParameterIndex(1)); // M_OXIL_OPTION_CARD_INPUT_ROUTING_MODE
    static constexpr cParameterMethod kModeMethod = MethodOf(cParameterIndex(2));
    static constexpr int kNumberOfModes = 3;

    // Links itself with the status object (given up with one report when the build has none).
    explicit cOXILOptionCard(QObject* parent = nullptr);
    ~cOXILOptionCard() override;

    // Any thread.
    eOXILMode GetMode() const { return mMode.load(); }
    bool IsRedundant() const { return mRedundant.load(); }
    int GetInputRoutingMode() const { return mInputRoutingMode.load(); }
    // A copy of the mode's row (translated texts); mode 2's row, reported, for another value.
    static sOXILModeInfo GetModeInfo(int mode);

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

signals:
    void ModeChanged(eOXILMode mode);

private:
    void LinkToStatus();
    void MatchMode();
    void InformMode();
    void SetModeFromMessage(UBYTE mode, const cVXNetMessage& message);
    void InformByte(cParameterMethod method, UBYTE value);

    // Written on the pump, read by the pages.
    std::atomic<eOXILMode> mMode { OXIL_MODE_SPLIT };
    std::atomic<bool> mRedundant { false };
    std::atomic<int> mInputRoutingMode { 1 };
};
