#include "match_layouts.h"

#include <vector>

#include "match_names.h"

namespace brambix {
namespace {

using K = ControlKind;
namespace c = control;
constexpr FontSpec kTitleFont{"Times New Roman", 18};

constexpr std::array kTwoPlayerControls{
    ControlSpec{K::label, "lbl2Pcaption", 2160, 480, 2295, 495, "1P Versus 2P!", kTitleFont},
    ControlSpec{K::label, c::lblvictor2P, 960, 1320, 975, 495},
    ControlSpec{K::label, "lbl2Pthe2Ptotal", 2640, 1320, 735, 255, "2P total"},
    ControlSpec{K::label, c::lbl2Ptotal, 3480, 1320, 735, 255, "0"},
    ControlSpec{K::label, c::lbluser2P, 5160, 1320, 735, 255, "Player 1"},
    ControlSpec{K::label, "lbl2Pthe1Ptotal", 2640, 1680, 735, 255, "1P total"},
    ControlSpec{K::label, c::lbl2P1Ptotal, 3480, 1680, 735, 255, "0"},
    ControlSpec{K::image, c::img1P, 5280, 2400, 735, 735},
    ControlSpec{K::label, "lbl2P1P", 1080, 4080, 735, 255, "Player 1"},
    ControlSpec{K::label, "lbl2P", 3960, 4080, 735, 255, "Player 2"},
    ControlSpec{K::label, c::lbl2Pscore1P, 1080, 4440, 735, 255, "0"},
    ControlSpec{K::label, c::lbl2Pscore, 3960, 4440, 735, 255, "0"},
    ControlSpec{K::button, c::cmdagain2P, 5160, 4800, 975, 255, "Again?", {}, BuiltinPicture::none, false},
    ControlSpec{K::button, c::cmdleave2P, 600, 4920, 1455, 255, "Return to Menu"},
    ControlSpec{K::button, c::cmdreset2P, 3240, 5160, 855, 255, "Reset"},
};
constexpr std::array<std::string_view, 3> kTwoPlayerFocus{c::cmdagain2P, c::cmdleave2P, c::cmdreset2P};
// Escape goes back to the menu, the game kept as it stands.
constexpr std::array kTwoPlayerKeys{KeySpec{Qt::Key_Escape, c::cmdleave2P}};

constexpr std::array kVersusComputerControls{
    ControlSpec{K::label, "lbl1PCaption", 2280, 360, 1815, 495, "Versus CP!", kTitleFont},
    ControlSpec{K::label, c::lblvictor1P, 960, 1440, 975, 495},
    ControlSpec{K::label, "lbl1PtheCPtotal", 2520, 1320, 735, 255, "CP Total"},
    ControlSpec{K::label, c::lblCPtotal, 3360, 1320, 735, 255, "0"},
    ControlSpec{K::label, "lbl1Pthe1Ptotal", 2520, 1680, 735, 255, "1P total"},
    ControlSpec{K::label, c::lbl1Ptotal, 3360, 1680, 735, 255, "0"},
    ControlSpec{K::label, c::lbluser1P, 4680, 1320, 735, 255, "Player 1"},
    ControlSpec{K::image, c::imgCP, 4920, 2640, 735, 735},
    ControlSpec{K::label, "lbl1P1P", 840, 3960, 735, 255, "Player 1"},
    ControlSpec{K::label, c::lbl1Pscore1P, 840, 4320, 735, 255, "0"},
    ControlSpec{K::label, "lbl1PCP", 3840, 3960, 735, 255, "CPU"},
    ControlSpec{K::label, c::lblCPscore, 3840, 4320, 735, 255, "0"},
    ControlSpec{K::button, c::cmdleave1P, 600, 4800, 1455, 255, "Return to Menu"},
    ControlSpec{K::button, c::cmdreset1P, 3240, 4800, 855, 255, "Reset"},
    ControlSpec{K::button, c::cmdagain1P, 5160, 4800, 975, 255, "Again?", {}, BuiltinPicture::none, false},
};
constexpr std::array<std::string_view, 3> kVersusComputerFocus{c::cmdreset1P, c::cmdleave1P, c::cmdagain1P};
constexpr std::array kVersusComputerKeys{KeySpec{Qt::Key_Escape, c::cmdleave1P}};

constexpr MatchRoles kTwoPlayerRoles{
    "2P", {c::lbl2Pscore1P, c::lbl2Pscore}, {c::lbl2P1Ptotal, c::lbl2Ptotal}, c::lbluser2P, c::lblvictor2P, c::img1P,
    c::cmdagain2P, c::cmdreset2P, c::cmdleave2P, {"Player 1", "Player 2"},
    {"Player 1 Wins!", "Player 2 Wins!", "Tie!"}};

constexpr MatchRoles kVersusComputerRoles{
    "1P", {c::lbl1Pscore1P, c::lblCPscore}, {c::lbl1Ptotal, c::lblCPtotal}, c::lbluser1P, c::lblvictor1P, c::imgCP,
    c::cmdagain1P, c::cmdreset1P, c::cmdleave1P, {"Player 1", "CPU"},
    {"Player 1 Wins!", "CP Wins!", "Tie!"}};

// A match form: its fixed controls and the ten boxes, which stand wherever the deal puts them
// and start with the closed-box picture stored with the window.
class MatchForm {
 public:
  // The form holds views into the names and controls kept here.
  MatchForm(const MatchForm&) = delete;
  MatchForm& operator=(const MatchForm&) = delete;

  MatchForm(std::string_view name, std::string_view title, std::optional<FontSpec> font,
            std::span<const ControlSpec> fixed, std::span<const std::string_view> focus,
            std::span<const KeySpec> keys, const MatchRoles& roles) {
    for (BoxId box : kAllBoxes) boxNames_[IndexOf(box)] = BoxControlName(roles, box);
    controls_.assign(fixed.begin(), fixed.end());
    for (BoxId box : kAllBoxes) {
      controls_.push_back(ControlSpec{ControlKind::box, boxNames_[IndexOf(box)], 0, 0, 240, 240, {}, {},
                                      BuiltinPicture::closedBox});
    }
    form_ = FormSpec{name, title, font, controls_, focus, keys};
    CheckRoles(roles);
  }
  const FormSpec& Form() const { return form_; }

 private:
  // Every control the roles name stands in the layout as the kind the window uses it as; any
  // other name stops the program, naming it. The forms are made as the game starts.
  void CheckRoles(const MatchRoles& roles) const {
    const auto expect = [this](std::string_view control, ControlKind kind) {
      const ControlSpec* found = FindControl(form_, control);
      if (found == nullptr || found->kind != kind) {
        ProgrammingError(QString("the roles of window %1 name %2, which is no such control of it")
                             .arg(ToQString(form_.name), ToQString(control)));
      }
    };
    for (std::string_view label : {roles.score[0], roles.score[1], roles.total[0], roles.total[1], roles.turn,
                                   roles.result}) {
      expect(label, ControlKind::label);
    }
    for (std::string_view button : {roles.again, roles.reset, roles.leave}) expect(button, ControlKind::button);
    expect(roles.reveal, ControlKind::image);
  }

  std::array<std::string, kBoxCount> boxNames_;
  std::vector<ControlSpec> controls_;
  FormSpec form_;
};

}  // namespace

std::string BoxControlName(const MatchRoles& roles, BoxId box) {
  return "img" + std::string(roles.boxStem) + std::string(BoxName(box));
}

const MatchRoles& TwoPlayerRoles() { return kTwoPlayerRoles; }
const MatchRoles& VersusComputerRoles() { return kVersusComputerRoles; }

const FormSpec& TwoPlayerForm() {
  // The window sets no font of its own: its controls use the default font.
  static const MatchForm form(window::Frm2P, "1 on 1!", std::nullopt, kTwoPlayerControls, kTwoPlayerFocus,
                              kTwoPlayerKeys, kTwoPlayerRoles);
  return form.Form();
}

const FormSpec& VersusComputerForm() {
  static const MatchForm form(window::Frm1P, "Versus CP!", FontSpec{"Times New Roman", 8.25}, kVersusComputerControls,
                              kVersusComputerFocus, kVersusComputerKeys, kVersusComputerRoles);
  return form.Form();
}

}  // namespace brambix
