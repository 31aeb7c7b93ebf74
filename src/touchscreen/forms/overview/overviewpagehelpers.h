// What the input and mix overview pages share: setting up their tiles in order and turning a
// press on a tile into the processing page's jump to that stage's tab.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class QEvent;
class QObject;
class QWidget;
class cChannelLibraryForm;
class cCompressorOverviewForm;
class cDelayOverviewForm;
class cFormBase;
class cInsertOverviewForm;
class cPEQOverviewForm;
class cPreampOverviewForm;
class cProcessingForm;

namespace overviewpage {

// A processing page's tab jump.
using tJump = void (cProcessingForm::*)();

// The tiles both pages have.
struct sCommonTiles
{
    cPreampOverviewForm* mPreamp = nullptr;
    QWidget* mSecondStage = nullptr; // gate (input) or GEQ (mix): set up by its constructor
    cPEQOverviewForm* mPEQ = nullptr;
    cInsertOverviewForm* mInsert = nullptr;
    cCompressorOverviewForm* mCompressor = nullptr;
    cDelayOverviewForm* mDelay = nullptr;
    cChannelLibraryForm* mLibrary = nullptr;
};

// Installs `page` as the tiles' event filter and sets each tile up for the page type (`mix`: "Mix"
// and the "Ext In" title, else "Input" and "Preamp"), then gives the library tile its type and
// makes it a sub-form of the page.
void SetUpTiles(cFormBase* page, const sCommonTiles& tiles, bool mix);

// A mouse press or double click on one of `jumps`' tiles runs its jump on `processingForm` (when
// there is one) and is consumed; anything else is not.
bool JumpOnPress(cProcessingForm* processingForm, QObject* watched, QEvent* event,
                 std::initializer_list<std::pair<const QObject*, tJump>> jumps);

} // namespace overviewpage
