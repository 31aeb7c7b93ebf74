// Stand-ins for what the processing page and its pages use that later work provides: the preamp,
// insert, gate, parametric and graphic EQ, compressor, input and mix delay, routing, overview and
// FX unit pages, the static help pages, the language setup page and the custom MIDI message
// editor. Each page has the constructor the processing page calls, names itself after its class
// and records its life and activations in the shell's stand-in log (shellseams.h), so that the
// page's behaviour can be observed until the real page replaces its stand-in here. The plain ones
// carry no meta-object of their own: their class shows in their object name and in the log.
#pragma once

#include "touchscreen/shell/shellseams.h"

#include "net/core/vxtypes.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QWidget>

class cProcessingForm;
class cTabWidget;

#define VX_PROCESSING_STAND_IN(tClass, tHelpLink)                                                                     \
    class tClass : public cStandInPage                                                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit tClass(QWidget* parent = nullptr)                                                                     \
            : cStandInPage(#tClass, QStringLiteral(tHelpLink), parent)                                                 \
        {                                                                                                              \
        }                                                                                                              \
    };

VX_PROCESSING_STAND_IN(cPreampForm, "Processing")
VX_PROCESSING_STAND_IN(cInsertForm, "Insert")
VX_PROCESSING_STAND_IN(cGateForm, "Gate")
VX_PROCESSING_STAND_IN(cGraphicEQForm, "GEQ")
VX_PROCESSING_STAND_IN(cCompressorForm, "Compressor")
VX_PROCESSING_STAND_IN(cInputDelayForm, "Delay")
VX_PROCESSING_STAND_IN(cMixDelayForm, "Delay")
VX_PROCESSING_STAND_IN(cRoutingForm, "Routing")
VX_PROCESSING_STAND_IN(cLanguageSetupForm, "Languages")

#undef VX_PROCESSING_STAND_IN

// The parametric EQ page is made with the processing page as its parent.
class cParametricForm : public cStandInPage
{
    Q_OBJECT

public:
    explicit cParametricForm(QWidget* parent);
};

// A page of the static help set: `helpPath` names the page, `helpLink` its help-link key.
class cStaticHelpForm : public cStandInPage
{
    Q_OBJECT

public:
    cStaticHelpForm(const QString& helpPath, const QString& helpLink, QWidget* parent = nullptr);

    const QString& GetHelpPath() const { return mHelpPath; }

private:
    QString mHelpPath;
};

// The overview pages call the processing page's tab jumps when a tile is touched.
class cOverviewFormStandIn : public cStandInPage
{
    Q_OBJECT

public:
    cOverviewFormStandIn(const char* className, cProcessingForm* processingForm, QWidget* parent);

    cProcessingForm* GetProcessingForm() const { return mProcessingForm; }

private:
    cProcessingForm* mProcessingForm = nullptr;
};

class cInputOverviewForm : public cOverviewFormStandIn
{
    Q_OBJECT

public:
    explicit cInputOverviewForm(cProcessingForm* processingForm, QWidget* parent = nullptr)
        : cOverviewFormStandIn("cInputOverviewForm", processingForm, parent)
    {
    }
};

class cMixOverviewForm : public cOverviewFormStandIn
{
    Q_OBJECT

public:
    explicit cMixOverviewForm(cProcessingForm* processingForm, QWidget* parent = nullptr)
        : cOverviewFormStandIn("cMixOverviewForm", processingForm, parent)
    {
    }
};

// The "FX Unit" tab is the real page.
#include "fxpanels/page/fxunitform.h"

// The editor of one custom MIDI message: the bytes a control sends (0xFF stands for the variable
// byte). SetMIDIString may run on the message pump: it keeps the bytes and emits
// EmitSetMIDIString, whose automatic connection shows them on the GUI thread. A change made on the
// editor emits FormControlsChanged. Calls are recorded as "cCustomMIDIForm::<operation>".
class cCustomMIDIForm : public QWidget
{
    Q_OBJECT

public:
    cCustomMIDIForm(cFormBase* ownerForm, QWidget* parent);

    // Any thread.
    void SetMIDIString(const QList<UBYTE>& bytes);
    QList<UBYTE> GetMIDIString() const;
    void SetVariableByteAllowed(bool allowed) { mVariableByteAllowed = allowed; }
    bool IsVariableByteAllowed() const { return mVariableByteAllowed; }
    cFormBase* GetOwnerForm() const { return mOwnerForm; }
    // The user's edit (GUI thread): takes the bytes and emits FormControlsChanged.
    void EditMIDIString(const QList<UBYTE>& bytes);

signals:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> bytes);

private slots:
    void ShowMIDIString(QList<UBYTE> bytes);

private:
    cFormBase* mOwnerForm = nullptr;
    mutable QMutex mBytesLock; // guards mBytes
    QList<UBYTE> mBytes;
    bool mVariableByteAllowed = false;
};
