// The engine's strip matcher, "MIDI Strip Matcher", fed by the stage-box MIDI manager with every
// MIDI byte it sees. It also keeps each identifier's match string, so that a newly linked
// subscriber of parameter i gets the string (count byte and bytes; a single 0 for a string never
// set).
#pragma once

#include "model/midi/midistripmatcher.h"

#include <map>
#include <vector>

class cMasterMIDIStripMatcher : public cMIDIStripMatcher
{
public:
    static constexpr char kObjectName[] = "MIDI Strip Matcher";

    explicit cMasterMIDIStripMatcher(const char* name = kObjectName);
    ~cMasterMIDIStripMatcher() override;

    void SetMatchPattern(int identifier, const cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    std::vector<UBYTE> GetMatchString(int identifier) const;

private:
    std::map<int, std::vector<UBYTE>> mMatchStrings;
};
