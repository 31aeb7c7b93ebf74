// The headless unit (dravo-unit) as a child process of a test: started beside the test executable
// on free ports of the loopback, read line by line, driven through its standard input, and paused,
// resumed or killed like a unit that hangs or dies. See dravounit.cpp for its options and lines.
#pragma once

#include "support/childprocess.h"

namespace vxunittest {

using vxtest::WaitUntil;

class cUnitProcess : public vxtest::cChildProcess
{
public:
    // `program`: the unit program's path from the executable's folder (benchmarks run elsewhere).
    explicit cUnitProcess(const QString& program = QStringLiteral("dravo-unit"))
        : cChildProcess(program)
    {
    }

    // Starts the unit with the options (free ports unless given) and waits for its READY line (it
    // comes as soon as the unit is built; the limit leaves room for a loaded machine).
    bool Start(const QStringList& arguments = {}, int timeoutMs = 120000)
    {
        return cChildProcess::Start(arguments, timeoutMs);
    }

    // The scene the unit's scene bar names current ("current-scene"); -1 without an answer.
    int CurrentScene(int timeoutMs = 10000)
    {
        const QString prefix = QStringLiteral("CURRENT SCENE ");
        const int before = CountLines(prefix);
        Command("current-scene");
        if (!WaitForLine(prefix, timeoutMs, before + 1))
            return -1;
        return LinesWith(prefix).last().mid(prefix.size()).toInt();
    }

    // The unit's error lines. The unit has no DSP device, so its command rings never drain: a
    // start that writes more words to one DSP than a ring holds reports that ring once; that line
    // is left out. It has no surface hardware either: the touch screen's rotary is a driver of the
    // surface's processing device, so the surface model's link from it to its LED is given up.
    QStringList Errors() const
    {
        QStringList errors = LinesWith(QStringLiteral("ERROR:"));
        errors.removeIf([](const QString& line) {
            return line.contains(QStringLiteral("command ring full"))
                || line.contains(QStringLiteral("Links given up, object not found: \"Control Surface TFT Rotary\""));
        });
        return errors;
    }
};

} // namespace vxunittest
