#pragma once
// Whether this build is a portable copy or an installed program: the build
// picks one of two sources (QORVA_INSTALLED, set by make install and make deb).

#include "app/AppPaths.h"

Layout ProgramLayout();
