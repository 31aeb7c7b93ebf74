// The find texts with which the kinds of unit answer discovery, the one place they are written:
// the engine's discovery answerer, the editor's finders and connection dialog, the embedded scene
// recall and its page tell the kinds apart by them. The texts are the wire's.
#pragma once

struct sFindTexts
{
    static constexpr char kStageBox[] = "Ostrane Stagebox Find";
    static constexpr char kConsole[] = "Dravo Find";
    static constexpr char kDesktopSimulator[] = "WinTorv37 Find";
};
