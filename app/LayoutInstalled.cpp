#include "app/ProgramLayout.h"

// Installed by make install or the package: the program's folder belongs to
// whoever installed it and is never written.
Layout ProgramLayout() {
    return Layout::Installed;
}
