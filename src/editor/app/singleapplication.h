// The program's application object: a QApplication that carries the single-instance guard. It
// lives on the stack of the program entry for the whole process, across every restart.
#pragma once

#include "editor/app/singleinstanceguard.h"

#include <QApplication>

class cSingleApplication : public QApplication
{
    Q_OBJECT
public:
    // The guard key of the editor.
    static constexpr char kGuardKey[] = "VX Dravo Editor";

    cSingleApplication(const QString& key, int& argc, char** argv);
    ~cSingleApplication() override;

    // False when another instance runs (or the guard cannot be taken): the caller leaves at once.
    bool IsFirstInstance() { return mGuard.IsFirstInstance(); }
    // Why the guard could not be taken; empty when another instance holds it.
    QString GetGuardProblem() const { return mGuard.GetProblem(); }

private:
    cSingleInstanceGuard mGuard;
};
