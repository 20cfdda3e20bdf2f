#pragma once

namespace engine {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so that the first file the
// program opens (the lock, the log, a save) can never take the place of its input or output. Call
// first thing in main; false when one could not be filled.
bool FillStandardDescriptors();

}  // namespace engine
