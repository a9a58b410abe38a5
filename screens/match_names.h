#pragma once
// The names of the two match windows and of the controls the code refers to, each typed once
// here. The layouts, the focus orders, the roles and the navigation table all use these.

#include <string_view>

namespace brambix {

namespace page {
inline constexpr std::string_view Frm1P = "Frm1P";  // "Versus CP!"
inline constexpr std::string_view Frm2P = "Frm2P";  // "1 on 1!"
}  // namespace page

namespace control {
// "Versus CP!"
inline constexpr std::string_view lbl1Pscore1P = "lbl1Pscore1P";
inline constexpr std::string_view lblCPscore = "lblCPscore";
inline constexpr std::string_view lbl1Ptotal = "lbl1Ptotal";
inline constexpr std::string_view lblCPtotal = "lblCPtotal";
inline constexpr std::string_view lbluser1P = "lbluser1P";
inline constexpr std::string_view lblvictor1P = "lblvictor1P";
inline constexpr std::string_view imgCP = "imgCP";
inline constexpr std::string_view cmdagain1P = "cmdagain1P";
inline constexpr std::string_view cmdreset1P = "cmdreset1P";
inline constexpr std::string_view cmdleave1P = "cmdleave1P";
// "1 on 1!"
inline constexpr std::string_view lbl2Pscore1P = "lbl2Pscore1P";
inline constexpr std::string_view lbl2Pscore = "lbl2Pscore";
inline constexpr std::string_view lbl2P1Ptotal = "lbl2P1Ptotal";
inline constexpr std::string_view lbl2Ptotal = "lbl2Ptotal";
inline constexpr std::string_view lbluser2P = "lbluser2P";
inline constexpr std::string_view lblvictor2P = "lblvictor2P";
inline constexpr std::string_view img1P = "img1P";
inline constexpr std::string_view cmdagain2P = "cmdagain2P";
inline constexpr std::string_view cmdreset2P = "cmdreset2P";
inline constexpr std::string_view cmdleave2P = "cmdleave2P";
}  // namespace control

}  // namespace brambix
