// Base of every driver. A driver binds something that is not a network object (a fader, an
// encoder, a switch, a widget) to the network: it owns one private network object, its audio
// object, which is what other objects link to, and the audio object calls the driver back through
// the driver's virtual operations.
//
// The audio object calls the driver from the message pump, so every derived destructor calls
// DestroyAudioObject() first: after that no tick or message can reach a half-destroyed driver.
#pragma once

class cNetObject;

class cAudioDriver
{
public:
    cAudioDriver() = default;
    // Reports when a derived destructor left the audio object alive, then deletes it, so that no
    // registered object is left pointing at a destroyed driver.
    virtual ~cAudioDriver();
    cAudioDriver(const cAudioDriver&) = delete;
    cAudioDriver& operator=(const cAudioDriver&) = delete;

    // Deletes the audio object (under the registry lock) and clears the pointer.
    void DestroyAudioObject();

    cNetObject* GetAudioObject() const { return mAudioObject; }

protected:
    // Owned by the driver.
    cNetObject* mAudioObject = nullptr;
};
