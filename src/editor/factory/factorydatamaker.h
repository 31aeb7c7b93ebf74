// Makes the data that comes with the program from the program's own console model: the factory
// show of the default configuration and the factory libraries (one effect library per effect
// program with that program's default settings, and a gate, compressor, parametric EQ, graphic EQ,
// input channel and mix channel library of the model's default states).
//
// It runs inside an editor run started offline on a private home: once the run's world is built it
// saves the show "Default" through the show manager, then stores the libraries one by one through
// the library manager into the internal location, exactly as the pages store them, checks every
// library and copies the show and the internal library file into the output folder as
// "Factory Shows/Default.tar.bz2" and "Factory Libraries/Library.dat". Everything runs on the GUI
// thread, stepped by a timer; Finished(false) with a message when a step fails or takes too long.
#pragma once

#include "console/libraries/librarykey.h"
#include "net/records/librarytypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

class cFactoryDataMaker : public QObject
{
    Q_OBJECT
public:
    static constexpr char kShowName[] = "Default";
    static constexpr char kDefaultLibraryName[] = "Default";
    // How long the whole making may take.
    static constexpr int kTimeLimitMs = 120000;

    // `outputFolder`: where "Factory Shows" and "Factory Libraries" are written.
    explicit cFactoryDataMaker(const QString& outputFolder, QObject* parent = nullptr);

    // Starts stepping (call once the editor run has started).
    void Start();
    QString GetError() const { return mError; }

    // The value an effect program's slot starts with: the fixed value of a fixed slot; else the
    // catalogue's value of the slot when it lies in the type's range; else the step value zero
    // (no offset, 0 dB, off) when the range holds it; else the middle of the range. The FX manager
    // keeps the value within its rules when it takes the status.
    static quint16 DefaultSlotValue(unsigned long programType, unsigned short slot);
    // The effect programs a user can load: those of the listed effect categories whose effect
    // type the rack shows with a logo of its own, and the empty rack.
    static QList<unsigned long> FactoryPrograms();

signals:
    void Finished(bool success);

private:
    struct sLibraryJob
    {
        sLibraryKey mKey;
        QStringList mObjects;
        // An effect program loaded into the first FX manager before the store, or -1.
        long mProgram = -1;
    };

    void Step();
    bool IsWorldReady() const;
    void SaveShow();
    bool PlanLibraries();
    void StartNextLibrary();
    bool SendProgram(unsigned long programType, const QString& name);
    bool CheckLibraries();
    bool CopyResults();
    void Fail(const QString& message);

    enum ePhase { WAITING_FOR_WORLD, SAVING_SHOW, STORING_LIBRARIES, DONE };

    QString mOutputFolder;
    QTimer mTimer;
    qint64 mStartMs = 0;
    ePhase mPhase = WAITING_FOR_WORLD;
    QList<sLibraryJob> mJobs;
    int mNextJob = 0;
    bool mShowSaved = false;
    bool mShowFailed = false;
    QString mError;
};
