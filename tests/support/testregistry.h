// Test registry: every test source registers its QtTest class with VX_TEST_CLASS; one main per
// area executable runs the class named on the command line (the source file's base name), or
// every class when no name is given. Further arguments go to QTest::qExec.
#pragma once

#include <QObject>
#include <functional>

namespace vxtest {

using tTestFactory = std::function<QObject*()>;

// Registers a test class under the base name of the file that defines it.
bool RegisterTestClass(const char* sourceFile, tTestFactory factory);

int RunRegisteredTests(int argc, char** argv);

} // namespace vxtest

#define VX_TEST_CLASS(Class)                                                                    \
    static const bool vxRegistered_##Class =                                                    \
        vxtest::RegisterTestClass(__FILE__, [] { return static_cast<QObject*>(new Class); });
