#include "shell_layouts.h"

#include "shell_names.h"

namespace brambix {
namespace {

using K = ControlKind;

// Every text is marked for translation in the context of its window's name (lupdate needs the
// name spelled out), with the room it has where that is tight.
constexpr FontSpec Times(double points, bool underline = false) { return {"Times New Roman", points, underline}; }

constexpr std::array kFirstSplash{
    //: What a screen reader says of the picture
    ControlSpec{K::image, "imgcorvalen", 2040, 840, 2820, 3750,
                QT_TRANSLATE_NOOP("Frmflash1", "The Corvalen logo: a raven on an oak twig"), {},
                BuiltinPicture::logo},
    //: One line of 297 px
    ControlSpec{K::label, "lblflash1", 1200, 4800, 4455, 615, QT_TRANSLATE_NOOP("Frmflash1", "Corvalen"), Times(27.75)},
};

constexpr std::array kSecondSplash{
    //: One line of 97 px
    ControlSpec{K::label, "lblflash2", 2640, 2880, 1455, 375,
                QT_TRANSLATE_NOOP("frmflash2", "Presents..."), Times(14.25)},
};

constexpr std::array kMenu{
    //: One line of 225 px
    ControlSpec{K::label, "lblmain", 1680, 960, 3375, 495,
                QT_TRANSLATE_NOOP("Frmmenu", "The Brambix Game!"), Times(20.25, true)},
    //: Button 97 x 29 px
    ControlSpec{K::button, control::cmd1P, 960, 1920, 1455, 435, QT_TRANSLATE_NOOP("Frmmenu", "1 Player"), Times(18)},
    //: Button 105 x 29 px
    ControlSpec{K::button, control::cmd2P, 4080, 1920, 1575, 435, QT_TRANSLATE_NOOP("Frmmenu", "2 Player"), Times(18)},
    //: What a screen reader says of the picture
    ControlSpec{K::image, "Image2", 3480, 2640, 480, 960,
                QT_TRANSLATE_NOOP("Frmmenu", "A star on a box"), {}, BuiltinPicture::starOnBox},
    //: What a screen reader says of the picture
    ControlSpec{K::image, "Image1", 2400, 3120, 480, 480,
                QT_TRANSLATE_NOOP("Frmmenu", "A closed box"), {}, BuiltinPicture::bigBox},
    //: Button 81 x 41 px
    ControlSpec{K::button, control::cmdhelp, 2640, 4320, 1215, 615, QT_TRANSLATE_NOOP("Frmmenu", "Help")},
    //: Button 49 x 17 px
    ControlSpec{K::button, control::cmdexit, 5280, 5160, 735, 255, QT_TRANSLATE_NOOP("Frmmenu", "Exit")},
};
constexpr std::array<std::string_view, 4> kMenuFocus{control::cmd1P, control::cmd2P, control::cmdexit,
                                                     control::cmdhelp};
// F1 opens the instructions, as it does in most programs.
constexpr std::array kMenuKeys{KeySpec{Qt::Key_F1, control::cmdhelp}};

constexpr std::array kHelp{
    //: One line of 137 px
    ControlSpec{K::label, "lblhelp", 2280, 720, 2055, 375,
                QT_TRANSLATE_NOOP("frmhelp", "How to play the game"), Times(12)},
    //: 265 x 33 px: two lines
    ControlSpec{K::label, "lblhelp0", 1440, 1440, 3975, 495,
                QT_TRANSLATE_NOOP("frmhelp",
                                  "-To select a box, simply left-click on the box, and your item will appear on the "
                                  "right side of the screen.")},
    //: 273 x 41 px: three lines
    ControlSpec{K::label, "lblhelp1", 1440, 2160, 4095, 615,
                QT_TRANSLATE_NOOP("frmhelp",
                                  "-After you have selected your box, it is player 2's turn to select.  If you are "
                                  "playing 1 Player, the computer will select it's own box automatically.")},
    //: 273 x 57 px: four lines
    ControlSpec{K::label, "lblhelp2", 1440, 3000, 4095, 855,
                QT_TRANSLATE_NOOP("frmhelp",
                                  "-Whomever has the most points when all the boxes are selected wins.  Click on again "
                                  "to play again, or reset to delete all records of your playtime (the computer will "
                                  "automatically delete all records when you exit.")},
    // "Next" is made first so that it, not "Leave", has the focus when the page opens.
    //: Button 65 x 17 px
    ControlSpec{K::button, control::cmdnexthelp, 5400, 4920, 975, 255, QT_TRANSLATE_NOOP("frmhelp", "Next")},
    //: Button 65 x 17 px
    ControlSpec{K::button, control::cmdleavehelp, 480, 4920, 975, 255, QT_TRANSLATE_NOOP("frmhelp", "Leave")},
};
constexpr std::array<std::string_view, 2> kHelpFocus{control::cmdnexthelp, control::cmdleavehelp};
// Escape leaves the help, on either of its pages.
constexpr std::array kHelpKeys{KeySpec{Qt::Key_Escape, control::cmdleavehelp}};

constexpr std::array kItemsHelp{
    //: 233 x 57 px: two lines
    ControlSpec{K::label, "lblitems", 1440, 240, 3495, 855,
                QT_TRANSLATE_NOOP("frmhelp2", "The Different Items of the Game!"), Times(18)},
    //: What a screen reader says of the picture
    ControlSpec{K::image, "Image1", 1440, 1440, 270, 2565,
                QT_TRANSLATE_NOOP("frmhelp2", "Star, POW, smile, eye, skull, box and goomba"), {},
                BuiltinPicture::itemStrip},
    //: One line of 209 px
    ControlSpec{K::label, "lblstar", 1800, 1440, 3135, 255, QT_TRANSLATE_NOOP("frmhelp2", "-Worth 5 points."), {},
                BuiltinPicture::none, true,
                //: The item the label tells of, as a screen reader names it before the label's text
                QT_TRANSLATE_NOOP("frmhelp2", "Star")},
    //: One line of 209 px
    ControlSpec{K::label, "lblpow", 1800, 1800, 3135, 255,
                QT_TRANSLATE_NOOP("frmhelp2", "-You get three points, opponent loses 2."), {},
                BuiltinPicture::none, true,
                //: The item the label tells of, as a screen reader names it before the label's text
                QT_TRANSLATE_NOOP("frmhelp2", "POW")},
    //: One line of 209 px
    ControlSpec{K::label, "lblsmile", 1800, 2160, 3135, 255, QT_TRANSLATE_NOOP("frmhelp2", "-Worth 1 point."), {},
                BuiltinPicture::none, true,
                //: The item the label tells of, as a screen reader names it before the label's text
                QT_TRANSLATE_NOOP("frmhelp2", "Smile")},
    //: One line of 209 px
    ControlSpec{K::label, "lbleye", 1800, 2520, 3135, 375, QT_TRANSLATE_NOOP("frmhelp2", "-You lose 2 points."), {},
                BuiltinPicture::none, true,
                //: The item the label tells of, as a screen reader names it before the label's text
                QT_TRANSLATE_NOOP("frmhelp2", "Eye")},
    //: One line of 209 px
    ControlSpec{K::label, "lblskull", 1800, 3000, 3135, 255, QT_TRANSLATE_NOOP("frmhelp2", "-You lose 3 Points."), {},
                BuiltinPicture::none, true,
                //: The item the label tells of, as a screen reader names it before the label's text
                QT_TRANSLATE_NOOP("frmhelp2", "Skull")},
    //: One line of 217 px
    ControlSpec{K::label, "lblbox", 1800, 3360, 3255, 255,
                QT_TRANSLATE_NOOP("frmhelp2", "-Something can be found inside, but what...?"), {},
                BuiltinPicture::none, true,
                //: The item the label tells of, as a screen reader names it before the label's text
                QT_TRANSLATE_NOOP("frmhelp2", "Closed box")},
    //: One line of 209 px
    ControlSpec{K::label, "lblgoomba", 1800, 3720, 3135, 255,
                QT_TRANSLATE_NOOP("frmhelp2", "-Completely worthless, it does nothing!"), {},
                BuiltinPicture::none, true,
                //: The item the label tells of, as a screen reader names it before the label's text
                QT_TRANSLATE_NOOP("frmhelp2", "Goomba")},
    //: Button 65 x 17 px
    ControlSpec{K::button, control::cmdbackto, 480, 4680, 975, 255, QT_TRANSLATE_NOOP("frmhelp2", "Back")},
    //: Button 65 x 17 px
    ControlSpec{K::button, control::cmdtomenu, 5280, 4680, 975, 255, QT_TRANSLATE_NOOP("frmhelp2", "Leave")},
};
constexpr std::array<std::string_view, 2> kItemsHelpFocus{control::cmdbackto, control::cmdtomenu};
constexpr std::array kItemsHelpKeys{KeySpec{Qt::Key_Escape, control::cmdtomenu}};

constexpr std::array kLeaving{
    //: One line of 385 px
    ControlSpec{K::label, "lblsosoon", 480, 1440, 5775, 735,
                QT_TRANSLATE_NOOP("Frmleaving", "Are you sure you want to go?"), Times(24)},
    //: Button 89 x 51 px
    ControlSpec{K::button, control::cmdyes, 1680, 3480, 1335, 765,
                QT_TRANSLATE_NOOP("Frmleaving", "Yes"), Times(20.25)},
    //: Button 65 x 37 px
    ControlSpec{K::button, control::cmdno, 3720, 3600, 975, 555, QT_TRANSLATE_NOOP("Frmleaving", "No"), Times(14.25)},
};
constexpr std::array<std::string_view, 2> kLeavingFocus{control::cmdyes, control::cmdno};
// Escape backs out of leaving.
constexpr std::array kLeavingKeys{KeySpec{Qt::Key_Escape, control::cmdno}};

constexpr std::array kGoodbye{
    //: One line of 353 px
    ControlSpec{K::label, "lblleaving2", 840, 2520, 5295, 735,
                QT_TRANSLATE_NOOP("frmleaving2", "Well then, see you later!"), Times(27.75)},
};

//: 313 x 169 px: thirteen lines
constexpr std::string_view kThanks = QT_TRANSLATE_NOOP(
    "frmcredits",
    "A big thank-you to everyone who opened a box with us. To our families, who put up with the beeps, the "
    "bams and the endless cries of \"one more game!\" long after bedtime. To our friends at school, who "
    "tested every early version, found the skull too often and never once gave up on the star. To the "
    "teachers who showed us that a program is just a list of small ideas written down in the right order. "
    "To the goombas, who asked for nothing, gave nothing and still turned up in every game. To the "
    "computer, for playing fair even when it lost five games in a row. And most of all to you, the player, "
    "for reading the instructions, for clicking the boxes, and for staying to the very end. We hope you had "
    "as much fun playing as we had making it. Come back soon, and may the POW always be on your side!");

constexpr std::array kCredits{
    //: One line of 121 px
    ControlSpec{K::label, "lblthanks", 2280, 1080, 1815, 375,
                QT_TRANSLATE_NOOP("frmcredits", "Thanks go out to..."), Times(12)},
    ControlSpec{K::label, "lblcredits", 960, 1680, 4695, 2535, kThanks},
    //: Button 105 x 17 px
    ControlSpec{K::button, control::cmdend, 2520, 5160, 1575, 255, QT_TRANSLATE_NOOP("frmcredits", "The End!")},
};
constexpr std::array<std::string_view, 1> kCreditsFocus{control::cmdend};

// The windows' titles are translated in the context of their window, as their controls are.
constexpr FormSpec kFirstSplashForm{page::Frmflash1, QT_TRANSLATE_NOOP("Frmflash1", "Inc."), std::nullopt,
                                    kFirstSplash, {}};
constexpr FormSpec kSecondSplashForm{page::frmflash2, QT_TRANSLATE_NOOP("frmflash2", "Welcome to..."),
                                     std::nullopt, kSecondSplash, {}};
constexpr FormSpec kMenuForm{page::Frmmenu, QT_TRANSLATE_NOOP("Frmmenu", "The Game!"), std::nullopt, kMenu,
                             kMenuFocus, kMenuKeys};
constexpr FormSpec kHelpForm{page::frmhelp, QT_TRANSLATE_NOOP("frmhelp", "Instructions"), std::nullopt, kHelp,
                             kHelpFocus, kHelpKeys, true};
constexpr FormSpec kItemsHelpForm{page::frmhelp2, QT_TRANSLATE_NOOP("frmhelp2", "Items"), std::nullopt,
                                  kItemsHelp, kItemsHelpFocus, kItemsHelpKeys, true};
constexpr FormSpec kLeavingForm{page::Frmleaving, QT_TRANSLATE_NOOP("Frmleaving", "So soon?"), std::nullopt,
                                kLeaving, kLeavingFocus, kLeavingKeys, true};
constexpr FormSpec kGoodbyeForm{page::frmleaving2, QT_TRANSLATE_NOOP("frmleaving2", "Goodbye!"), std::nullopt,
                                kGoodbye, {}, {}, true};
constexpr FormSpec kCreditsForm{page::frmcredits, QT_TRANSLATE_NOOP("frmcredits", "Credits!"), std::nullopt,
                                kCredits, kCreditsFocus, {}, true};

}  // namespace

std::array<const FormSpec*, 8> ShellForms() {
  return {&kFirstSplashForm, &kSecondSplashForm, &kMenuForm,   &kHelpForm,
          &kItemsHelpForm,   &kLeavingForm,      &kGoodbyeForm, &kCreditsForm};
}

}  // namespace brambix
