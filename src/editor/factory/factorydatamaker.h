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

    // Where the value an effect library entry carries for a slot comes from.
    enum eDefaultSource
    {
        DEFAULT_EMPTY,      // the program has no parameter in the slot (0)
        DEFAULT_FIXED,      // the program holds the slot at its fixed value
        DEFAULT_DEFINITION, // the program's definition gives the slot's value
        // The definition gives no value; the slot holds, by its parameter type (see SlotDefault):
        DEFAULT_NONE,        // a neutral value of the type: its step zero, else the middle of its range
        DEFAULT_NONE_FLAT,   // the step that leaves the sound unchanged: 0 dB, 1:1, no reduction
        DEFAULT_NONE_OPEN,   // a cut filter at its most open end: a high-pass lowest, a low-pass highest
        DEFAULT_NONE_SPREAD, // a crossover, the program's crossovers spread evenly over their range
        DEFAULT_NONE_NO_FEEDBACK, // a feedback at its least: the lowest level of its table
        DEFAULT_NONE_QUARTER_NOTE, // a tempo delay's note in milliseconds mode: the quarter note the
                                   // FX manager holds it at there
    };
    struct sSlotDefault
    {
        unsigned long mProgram = 0;
        unsigned short mSlot = 0;
        quint16 mValue = 0;
        eDefaultSource mSource = DEFAULT_EMPTY;
    };
    // The value a factory effect library entry carries for a slot, and where it comes from.
    static sSlotDefault SlotDefault(unsigned long programType, unsigned short slot);
    static quint16 DefaultSlotValue(unsigned long programType, unsigned short slot);
    // Every parameter slot of every factory program with its value and source: the table that says
    // which values the program definitions give and which they leave open.
    static QList<sSlotDefault> DefaultsTable();
    // Writes that table beside the factory libraries ("FX Defaults.csv"); false with the error set.
    bool WriteDefaultsTable(const QString& path);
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
