#pragma once
// The full path of the running executable, from /proc/self/exe.

#include <string>

std::string ExecutablePath();
