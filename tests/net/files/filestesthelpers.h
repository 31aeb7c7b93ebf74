// Fixtures of the data-file tests: the shared temporary data tree under this area's names.
#pragma once

#include "support/temporarydatatree.h"

namespace vxfilestest {

using vxtest::cTemporaryDataTree;
using vxtest::ReadAll;
using vxtest::WriteAll;

} // namespace vxfilestest
