/*
 * Constructs the application and its guard; the lock is taken later, by IsFirstInstance.
 */
#include "editor/app/singleapplication.h"

cSingleApplication::cSingleApplication(const QString& key, int& argc, char** argv)
    : QApplication(argc, argv)
    , mGuard(key)
{
}

cSingleApplication::~cSingleApplication() = default;
