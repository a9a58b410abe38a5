#pragma once
// What screen readers see of the game's picture controls. Labels and buttons are Qt's own
// widgets and expose their texts already.

namespace brambix {

// Makes every PictureBox readable: its accessible name, and for a pressable one the role of a
// button with a press action; and every GameWindow a window. Safe to call more than once.
void InstallPictureBoxAccessibility();

}  // namespace brambix
