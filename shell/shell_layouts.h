#pragma once
// The layouts of the start-up, menu, help, leaving and credits windows.

#include <array>

#include "forms.h"

namespace brambix {

const FormSpec& FirstSplashForm();   // Frmflash1
const FormSpec& SecondSplashForm();  // frmflash2
const FormSpec& MenuForm();          // Frmmenu
const FormSpec& HelpForm();          // frmhelp
const FormSpec& ItemsHelpForm();     // frmhelp2
const FormSpec& LeavingForm();       // Frmleaving
const FormSpec& GoodbyeForm();       // frmleaving2
const FormSpec& CreditsForm();       // frmcredits

// All of them, for the window manager and the tests.
std::array<const FormSpec*, 8> ShellForms();

}  // namespace brambix
