// Fixtures of the naming tests: the quick-name manager on a temporary data tree (destroyed with
// it), and a page in a form holder for the popups' local layer.
#pragma once

#include "console/show/quicknamemanager.h"
#include "support/temporarydatatree.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"

#include <memory>

namespace namestest {

struct sQuickNames
{
    ~sQuickNames() { cQuickNameManager::DestroyInstance(); }
    vxtest::cTemporaryDataTree mTree;
};

// The page is the holder's child and goes with it.
struct sPage
{
    sPage()
        : mPage(new cFormBase)
        , mHolder(nullptr, mPage)
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
    }
    cFormBase* mPage;
    cFormHolder mHolder;
};

} // namespace namestest
