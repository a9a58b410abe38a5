#pragma once
// The names of the shell's windows and of the controls the code refers to, each typed once here.
// The layouts, the focus orders, the navigation table and the game all use these.

#include <string_view>

namespace brambix {

namespace page {
inline constexpr std::string_view Frmflash1 = "Frmflash1";
inline constexpr std::string_view frmflash2 = "frmflash2";
inline constexpr std::string_view Frmmenu = "Frmmenu";
inline constexpr std::string_view frmhelp = "frmhelp";
inline constexpr std::string_view frmhelp2 = "frmhelp2";
inline constexpr std::string_view Frmleaving = "Frmleaving";
inline constexpr std::string_view frmleaving2 = "frmleaving2";
inline constexpr std::string_view frmcredits = "frmcredits";
}  // namespace page

namespace control {
// "The Game!"
inline constexpr std::string_view cmd1P = "cmd1P";
inline constexpr std::string_view cmd2P = "cmd2P";
inline constexpr std::string_view cmdhelp = "cmdhelp";
inline constexpr std::string_view cmdexit = "cmdexit";
// "Instructions" and "Items"
inline constexpr std::string_view cmdnexthelp = "cmdnexthelp";
inline constexpr std::string_view cmdleavehelp = "cmdleavehelp";
inline constexpr std::string_view cmdbackto = "cmdbackto";
inline constexpr std::string_view cmdtomenu = "cmdtomenu";
// "So soon?" and "Credits!"
inline constexpr std::string_view cmdyes = "cmdyes";
inline constexpr std::string_view cmdno = "cmdno";
inline constexpr std::string_view cmdend = "cmdend";
}  // namespace control

}  // namespace brambix
