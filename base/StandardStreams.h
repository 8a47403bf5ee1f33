#pragma once
// Standard input, output and error as a program expects them.

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed. Run first
// in main: otherwise the next file or connection opened takes the number,
// and a message meant for stderr lands in it (an X connection on fd 2 turns
// the toolkit's first warning into protocol garbage). Never fails: a
// descriptor that cannot be filled stays closed.
void OpenClosedStandardDescriptors();
