// Two process-wide services: loading the fonts compiled into the program (once at start-up,
// before any window exists) and the orderly shutdown of the whole system that the console's
// shutdown pages trigger.
#pragma once

#include <QString>
#include <QStringList>

class cApplicationUtility
{
public:
    // The font files that LoadFonts loads, in order (resource paths).
    static QStringList GetFontResourcePaths();

    // Registers the font file with the application's font database; a failure is reported
    // ("Font could not be loaded. Path: ...") and false returned.
    static bool LoadFont(const QString& resourcePath);
    // Loads every font of GetFontResourcePaths (a failing one does not stop the others), then
    // registers the substitute of every family the code asks for (the font table). Returns the
    // number of fonts loaded.
    static int LoadFonts();
    // LoadFonts in two halves, for a start that adds the faces on a worker thread while the GUI
    // thread goes on (the font database is thread-safe): AddFontFaces registers every font of
    // GetFontResourcePaths and returns the paths of those that failed, without a word;
    // FinishFonts, on the GUI thread afterwards, reports each of those and registers the
    // substitutes, and returns the number of fonts loaded.
    static QStringList AddFontFaces();
    static int FinishFonts(const QStringList& failed);
    // Removes every font the application added to the font database.
    static void RemoveApplicationFonts();

    // In order: logs "System Shutdown", disables action ticks, stops the application singleton,
    // deletes the pool's heartbeat controllers and the pool, destroys the application singleton
    // (the simulated surface dialog stays), creates the empty marker file "shutdown_successful" in
    // the temporary folder and has the event logger write and close its files.
    static void ShutDownSystem();

private:
    static bool AddFontFace(const QString& resourcePath);
    static void ReportFontNotLoaded(const QString& resourcePath);
};
