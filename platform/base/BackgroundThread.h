// BackgroundThread: work on a thread of its own that must not take a frame's time.
#pragma once

namespace qb {

// Lowers the calling thread to the lowest priority: on a core it shares with the frames, it
// runs when they leave the core, as decoding threads do on a phone.
void lowerToBackgroundPriority();

}  // namespace qb
