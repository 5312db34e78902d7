#pragma once
// Interface sounds: short sound files played in the background. Each file is loaded once and
// kept for the run. Without a sound backend (or an audio device) playing does nothing.

#include <QString>

namespace platform {

// Starts playing the sound file and returns at once; false when the file is missing.
bool playSound(const QString& file);
// The file last asked for, and how many plays were asked for (diagnostics and tests).
QString lastSoundFile();
int soundRequests();
// True when this build can play sounds.
bool soundBackendAvailable();

}  // namespace platform
