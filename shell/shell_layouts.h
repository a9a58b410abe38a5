#pragma once
// The layouts of the start-up, menu, help, leaving and credits windows.

#include <array>

#include "forms.h"

namespace brambix {

// All eight, for the window manager and the tests.
std::array<const FormSpec*, 8> ShellForms();

}  // namespace brambix
