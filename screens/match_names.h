#pragma once
// The names of the two match windows and of the controls the code refers to, each typed once
// here. The layouts, the focus orders, the roles and the navigation table all use these.

#include <string_view>

namespace brambix {

namespace window {
inline constexpr std::string_view Frm1P = "Frm1P";  // "Versus CP!"
inline constexpr std::string_view Frm2P = "Frm2P";  // "1 on 1!"
}  // namespace window

namespace control {
inline constexpr std::string_view cmdleave1P = "cmdleave1P";
inline constexpr std::string_view cmdleave2P = "cmdleave2P";
}  // namespace control

}  // namespace brambix
