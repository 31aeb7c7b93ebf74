// What the tests of the soft-key page and its option panels share: a page (cFormBase) shown in a
// form holder on a test runtime with the unit's mixer configuration, the rows of a list, and the
// signals of an object recorded in order.
#pragma once

#include "support/discoveredconfiguration.h"
#include "support/nettesthelpers.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/lists/abstractlistitem.h"
#include "ui/lists/listboxwidget.h"
#include "ui/utility/kivuiutility.h"

#include <QStringList>

namespace softkeytest {

// Four mono auxes, two stereo auxes, two groups, one mono matrix.
inline sMixerConfigurationSettings Mixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfMonoAuxes = 4;
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mNumberOfMonoMatrices = 1;
    return mixer;
}

inline QStringList Rows(const cListboxWidget* list)
{
    QStringList rows;
    for (const cAbstractListItem* item : list->GetItems())
        rows << item->GetDescription();
    return rows;
}

// A page in an 800 x 600 holder on the unit's configuration.
struct sPageHost
{
    sPageHost()
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, Mixer(), {});
        cKivUIUtility::BuildValueLists();
        mHolder.resize(800, 600);
    }
    ~sPageHost() { cDiscovery::DestroyInstance(); }
    void Deliver() { controltest::Deliver(mRuntime); }

    vxtest::cTestRuntime mRuntime;
    cFormBase* mPage = new cFormBase;
    cFormHolder mHolder { nullptr, mPage };
};

} // namespace softkeytest
