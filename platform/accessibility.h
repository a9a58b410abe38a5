#pragma once
// What screen readers see of the game's windows and pictures. Labels, buttons and boxes are Qt's
// own widgets and buttons, which expose their names, roles and press actions already.

namespace brambix {

// Makes the game's window and every screen in it (Page) a window to a screen reader, which
// then announces its title, and every PictureImage an image read by its name. Safe to call more
// than once.
void InstallGameAccessibility();

}  // namespace brambix
