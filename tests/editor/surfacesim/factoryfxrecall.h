// Recalling an effect program from its factory library on the FX page of the running editor, as a
// user does it: the LIBRARY button, the program's category, its factory library, Recall. Shared by
// the factory library tests offline and connected to the unit program.
#pragma once

#include "console/libraries/librarymanager.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxlibraryform.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/registryrouter.h"
#include "net/records/fxunittype.h"
#include "ui/fx/fximages.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"

#include <QTest>
#include <algorithm>
#include <vector>

namespace factoryfxtest {

// The name of the FX manager of a rack slot (0-7).
inline QByteArray FXManagerName(int unit)
{
    return QByteArray("FX Manager 0") + QByteArray::number(unit + 1);
}

// The program the FX manager of a rack slot (0-7) holds, once it has loaded it into the effect
// engine and handed every parameter on; -1 before.
inline ULONG LoadedProgram(int unit)
{
    cRegistryLocker locker;
    auto* manager = dynamic_cast<cFXManagerNetObject*>(GetRegistryRouter()->FindObject(FXManagerName(unit).constData()));
    if (!manager || manager->IsProgramChangePending() || manager->GetParameterState() != cFXManagerNetObject::IDLE
        || manager->GetLoadedProgramType() != manager->GetStoredProgramType())
        return ULONG(-1);
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot)
        if (manager->IsParameterPending(slot))
            return ULONG(-1);
    return manager->GetStoredProgramType();
}

// The row of the FX library list (the order the page lists the categories in) that holds the
// program, or -1: programs of categories the library does not list, the empty rack's other
// programs and programs the rack has no logo for (test programs) are not for users.
inline int CategoryRowOfOfferedProgram(ULONG program)
{
    const std::string category = cFXProgramDefine::GetFXUnitType(program).mCategory;
    const auto listed = std::find(FX_CATEGORY_ORDER.begin(), FX_CATEGORY_ORDER.end(), category);
    bool hasLogo = false;
    cFXImages::GetLogoStem(cFXProgramDefine::GetFXUnitType(program).mFXUnitType, &hasLogo);
    if (listed == FX_CATEGORY_ORDER.end() || (category == FX_CATEGORY_EMPTY_RACK && program != IFX_EMPTY_RACK)
        || !hasLogo)
        return -1;
    return int(listed - FX_CATEGORY_ORDER.begin());
}

// Every program a user can load from a factory library.
inline std::vector<ULONG> OfferedPrograms()
{
    std::vector<ULONG> programs;
    for (ULONG program = 0; program < kNumberOfFXProgramTypes; ++program)
        if (CategoryRowOfOfferedProgram(program) >= 0)
            programs.push_back(program);
    return programs;
}

inline QByteArray Describe(ULONG program)
{
    return QByteArray(cFXProgramDefine::GetProgramName(program)) + " ("
           + QByteArray::fromStdString(cFXProgramDefine::GetFXUnitType(program).mCategory) + ")";
}

// Recalls the program's factory library into the page's selected rack slot through the library
// popup and waits until the popup has shut. `recalled` receives the library's row (the status the
// FX manager is sent). The caller checks QTest::currentTestFailed().
inline void RecallFromFactory(cFXForm* form, cLibraryManager* libraries, ULONG program, tLibraryRow* recalled = nullptr)
{
    const QByteArray what = Describe(program);
    const int categoryRow = CategoryRowOfOfferedProgram(program);
    QVERIFY2(categoryRow >= 0, what.constData());
    cFXLibraryForm* library = form->GetFXLibraryForm();
    QVERIFY(library);
    QTest::mouseClick(library->GetLibraryButton(), Qt::LeftButton);
    QTRY_VERIFY2(library->IsPopupAreaOpen(), what.constData());
    library->GetCategoryList()->SetSelectedIndex(categoryRow, true);
    cListboxWidget* list = library->GetFactoryList(categoryRow);
    QTRY_VERIFY2(list->isVisible(), what.constData());
    int row = -1;
    tLibraryRows rows;
    for (int i = 0; i < list->GetItems().size() && row < 0; ++i) {
        const auto* item = dynamic_cast<const cLibraryListWidgetPainter*>(list->GetItems()[i]);
        rows = item ? libraries->GetCopyOfLibraryDataList(item->GetKey()) : tLibraryRows();
        if (!rows.isEmpty() && rows.first().size() > 2 && ULONG(UBYTE(rows.first()[2])) == program)
            row = i;
    }
    QVERIFY2(row >= 0, ("no factory library of " + what).constData());
    if (recalled)
        *recalled = rows.first();
    list->SetSelectedIndex(row, true);
    QTRY_VERIFY2(library->GetRecallButton()->isEnabled(), what.constData());
    QTest::mouseClick(library->GetRecallButton(), Qt::LeftButton);
    QTRY_VERIFY2(!library->IsPopupAreaOpen(), what.constData());
}

} // namespace factoryfxtest
