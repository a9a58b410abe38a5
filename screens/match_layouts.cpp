#include "match_layouts.h"

#include <vector>

#include "match_names.h"

namespace brambix {
namespace {

using K = ControlKind;
namespace c = control;
// Every text is marked for translation in the context of its window's name (lupdate needs the
// name spelled out), with the room it has where that is tight.
constexpr FontSpec kTitleFont{"Times New Roman", 18};

constexpr std::array kTwoPlayerControls{
    //: One line of 153 px, the title
    ControlSpec{K::label, "lbl2Pcaption", 2160, 480, 2295, 495, QT_TRANSLATE_NOOP("Frm2P", "1P Versus 2P!"),
                kTitleFont},
    ControlSpec{K::label, c::lblvictor2P, 960, 1320, 975, 495},
    //: One line of 49 px, before Player 2's number of games won
    ControlSpec{K::label, "lbl2Pthe2Ptotal", 2640, 1320, 735, 255, QT_TRANSLATE_NOOP("Frm2P", "2P total")},
    ControlSpec{K::label, c::lbl2Ptotal, 3480, 1320, 735, 255, "0"},
    //: One line of 49 px: a side's name, also whose turn it is
    ControlSpec{K::label, c::lbluser2P, 5160, 1320, 735, 255, QT_TRANSLATE_NOOP("Frm2P", "Player 1")},
    //: One line of 49 px, before Player 1's number of games won
    ControlSpec{K::label, "lbl2Pthe1Ptotal", 2640, 1680, 735, 255, QT_TRANSLATE_NOOP("Frm2P", "1P total")},
    ControlSpec{K::label, c::lbl2P1Ptotal, 3480, 1680, 735, 255, "0"},
    ControlSpec{K::image, c::img1P, 5280, 2400, 735, 735},
    ControlSpec{K::label, "lbl2P1P", 1080, 4080, 735, 255, QT_TRANSLATE_NOOP("Frm2P", "Player 1")},
    //: One line of 49 px: a side's name, also whose turn it is
    ControlSpec{K::label, "lbl2P", 3960, 4080, 735, 255, QT_TRANSLATE_NOOP("Frm2P", "Player 2")},
    ControlSpec{K::label, c::lbl2Pscore1P, 1080, 4440, 735, 255, "0"},
    ControlSpec{K::label, c::lbl2Pscore, 3960, 4440, 735, 255, "0"},
    //: Button 65 x 17 px: a new game, the totals kept
    ControlSpec{K::button, c::cmdagain2P, 5160, 4800, 975, 255, QT_TRANSLATE_NOOP("Frm2P", "Again?"), {},
                BuiltinPicture::none, false},
    //: Button 97 x 17 px
    ControlSpec{K::button, c::cmdleave2P, 600, 4920, 1455, 255, QT_TRANSLATE_NOOP("Frm2P", "Return to Menu")},
    //: Button 57 x 17 px: a new game with the totals cleared
    ControlSpec{K::button, c::cmdreset2P, 3240, 5160, 855, 255, QT_TRANSLATE_NOOP("Frm2P", "Reset")},
};
constexpr std::array<std::string_view, 3> kTwoPlayerFocus{c::cmdagain2P, c::cmdleave2P, c::cmdreset2P};
// Escape goes back to the menu, the game kept as it stands; Ctrl+N, the desktop's new game, plays
// again once a game is over.
constexpr std::array kTwoPlayerKeys{KeySpec{Qt::Key_Escape, c::cmdleave2P},
                                    KeySpec{Qt::Key_N, c::cmdagain2P, Qt::ControlModifier}};

constexpr std::array kVersusComputerControls{
    //: One line of 121 px, the title
    ControlSpec{K::label, "lbl1PCaption", 2280, 360, 1815, 495, QT_TRANSLATE_NOOP("Frm1P", "Versus CP!"), kTitleFont},
    ControlSpec{K::label, c::lblvictor1P, 960, 1440, 975, 495},
    //: One line of 49 px, before the computer's number of games won
    ControlSpec{K::label, "lbl1PtheCPtotal", 2520, 1320, 735, 255, QT_TRANSLATE_NOOP("Frm1P", "CP Total")},
    ControlSpec{K::label, c::lblCPtotal, 3360, 1320, 735, 255, "0"},
    //: One line of 49 px, before Player 1's number of games won
    ControlSpec{K::label, "lbl1Pthe1Ptotal", 2520, 1680, 735, 255, QT_TRANSLATE_NOOP("Frm1P", "1P total")},
    ControlSpec{K::label, c::lbl1Ptotal, 3360, 1680, 735, 255, "0"},
    //: One line of 49 px: a side's name, also whose turn it is
    ControlSpec{K::label, c::lbluser1P, 4680, 1320, 735, 255, QT_TRANSLATE_NOOP("Frm1P", "Player 1")},
    ControlSpec{K::image, c::imgCP, 4920, 2640, 735, 735},
    ControlSpec{K::label, "lbl1P1P", 840, 3960, 735, 255, QT_TRANSLATE_NOOP("Frm1P", "Player 1")},
    ControlSpec{K::label, c::lbl1Pscore1P, 840, 4320, 735, 255, "0"},
    //: One line of 49 px: the computer's name, also whose turn it is
    ControlSpec{K::label, "lbl1PCP", 3840, 3960, 735, 255, QT_TRANSLATE_NOOP("Frm1P", "CPU")},
    ControlSpec{K::label, c::lblCPscore, 3840, 4320, 735, 255, "0"},
    //: Button 97 x 17 px
    ControlSpec{K::button, c::cmdleave1P, 600, 4800, 1455, 255, QT_TRANSLATE_NOOP("Frm1P", "Return to Menu")},
    //: Button 57 x 17 px: a new game with the totals cleared
    ControlSpec{K::button, c::cmdreset1P, 3240, 4800, 855, 255, QT_TRANSLATE_NOOP("Frm1P", "Reset")},
    //: Button 65 x 17 px: a new game, the totals kept
    ControlSpec{K::button, c::cmdagain1P, 5160, 4800, 975, 255, QT_TRANSLATE_NOOP("Frm1P", "Again?"), {},
                BuiltinPicture::none, false},
};
constexpr std::array<std::string_view, 3> kVersusComputerFocus{c::cmdreset1P, c::cmdleave1P, c::cmdagain1P};
constexpr std::array kVersusComputerKeys{KeySpec{Qt::Key_Escape, c::cmdleave1P},
                                         KeySpec{Qt::Key_N, c::cmdagain1P, Qt::ControlModifier}};

// The sides' names and the results are translated in their window's context, as its layout is.
constexpr MatchRoles kTwoPlayerRoles{
    "2P", {c::lbl2Pscore1P, c::lbl2Pscore}, {c::lbl2P1Ptotal, c::lbl2Ptotal}, c::lbluser2P, c::lblvictor2P, c::img1P,
    c::cmdagain2P, c::cmdreset2P, c::cmdleave2P,
    {QT_TRANSLATE_NOOP("Frm2P", "Player 1"), QT_TRANSLATE_NOOP("Frm2P", "Player 2")},
    {//: The result of a game, 65 x 33 px: two lines
     QT_TRANSLATE_NOOP("Frm2P", "Player 1 Wins!"),
     //: The result of a game, 65 x 33 px: two lines
     QT_TRANSLATE_NOOP("Frm2P", "Player 2 Wins!"),
     //: The result of a game with equal scores, 65 x 33 px: two lines
     QT_TRANSLATE_NOOP("Frm2P", "Tie!")}};

constexpr MatchRoles kVersusComputerRoles{
    "1P", {c::lbl1Pscore1P, c::lblCPscore}, {c::lbl1Ptotal, c::lblCPtotal}, c::lbluser1P, c::lblvictor1P, c::imgCP,
    c::cmdagain1P, c::cmdreset1P, c::cmdleave1P,
    {QT_TRANSLATE_NOOP("Frm1P", "Player 1"), QT_TRANSLATE_NOOP("Frm1P", "CPU")},
    {//: The result of a game, 65 x 33 px: two lines
     QT_TRANSLATE_NOOP("Frm1P", "Player 1 Wins!"),
     //: The result of a game the computer won, 65 x 33 px: two lines
     QT_TRANSLATE_NOOP("Frm1P", "CP Wins!"),
     //: The result of a game with equal scores, 65 x 33 px: two lines
     QT_TRANSLATE_NOOP("Frm1P", "Tie!")}};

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
  //: The window's title
  static const MatchForm form(page::Frm2P, QT_TRANSLATE_NOOP("Frm2P", "1 on 1!"), std::nullopt, kTwoPlayerControls,
                              kTwoPlayerFocus, kTwoPlayerKeys, kTwoPlayerRoles);
  return form.Form();
}

const FormSpec& VersusComputerForm() {
  //: The window's title
  static const MatchForm form(page::Frm1P, QT_TRANSLATE_NOOP("Frm1P", "Versus CP!"),
                              FontSpec{"Times New Roman", 8.25}, kVersusComputerControls, kVersusComputerFocus,
                              kVersusComputerKeys, kVersusComputerRoles);
  return form.Form();
}

}  // namespace brambix
