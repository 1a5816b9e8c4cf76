#pragma once

#include <string_view>

class AudioSource;
class Object;

// The long-lived sound, voice and mixer managers. Every scene adds them; only the first copies stay.
void AddSoundManagers(Object& scene);

// An object "Music" that loops the track and follows the player's music switch.
AudioSource& AddMusic(Object& scene, std::string_view track);
