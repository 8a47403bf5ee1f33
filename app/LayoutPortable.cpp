#include "app/ProgramLayout.h"

// A copy run from its build folder or any folder of its own.
Layout ProgramLayout() {
    return Layout::Portable;
}
