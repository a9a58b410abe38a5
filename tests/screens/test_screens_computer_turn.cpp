// Frm1P: the player's pick, the second of "CPU" with the window live, the computer's answer, and
// every kind of click made inside that second. Clicks inside the pause are scheduled on fake time,
// which each pick then runs until nothing waits any more.

#include <QTest>
#include <functional>

#include "match_fixture.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

using Openings = QList<BoxId>;

// Four rounds played by the player and the computer, leaving goomba3 and smile2 closed; the
// player leads 4 to -1.
const Openings kFourRounds{BoxId::star,    BoxId::smile3, BoxId::smile1,  BoxId::eye,
                           BoxId::goomba1, BoxId::skull,  BoxId::goomba2, BoxId::POW};

class ComputerTurn : public MatchFixture {
 public:
  std::unique_ptr<MatchPage> window = Open(Screen::versusComputer);

  // Runs `action` `delay` seconds of fake time into the pick made next, while its pause runs.
  void At(double delay, std::function<void()> action) { fake.time.After(delay, std::move(action)); }
  // The player's click on a box, timed from its start, and the time it takes to be answered.
  void Pick(BoxId box, bool byKey = false) {
    pickStart_ = Now();
    if (byKey) {
      PressKeyOf(*window, box);
    } else {
      Click(*window, box);
    }
  }
  double Elapsed() const { return Now() - pickStart_; }

 private:
  double pickStart_ = 0;
};

}  // namespace

class ComputerTurnTest : public QObject {
  Q_OBJECT
 private slots:
  void playerPickIsAnsweredAfterASecond_data() {
    QTest::addColumn<BoxId>("player");
    QTest::addColumn<BoxId>("computer");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("playerPicture");
    QTest::addColumn<QString>("computerPicture");
    QTest::addColumn<QStringList>("during");  // both scores
    QTest::addColumn<QStringList>("after");
    QTest::newRow("a smile, answered with the star") << BoxId::smile1 << BoxId::star << "start.wav" << "Smile.bmp"
                                                     << "Star.bmp" << QStringList{"1", "0"} << QStringList{"1", "5"};
    QTest::newRow("the POW at 0 to 0, answered with the skull")
        << BoxId::POW << BoxId::skull << "bam.wav" << "POW.bmp" << "skull.bmp" << QStringList{"3", "-2"}
        << QStringList{"3", "-5"};
    QTest::newRow("a goomba, answered with the POW") << BoxId::goomba1 << BoxId::POW << "mb_touch.wav" << "Goomba.bmp"
                                                     << "POW.bmp" << QStringList{"0", "0"} << QStringList{"-2", "3"};
    QTest::newRow("the eye, answered with a goomba") << BoxId::eye << BoxId::goomba3 << "eyesound.wav" << "Eye.bmp"
                                                     << "Goomba.bmp" << QStringList{"-2", "0"}
                                                     << QStringList{"-2", "0"};
    QTest::newRow("the skull, answered with a smile")
        << BoxId::skull << BoxId::smile2 << "smb_bowserfall.wav" << "skull.bmp" << "Smile.bmp" << QStringList{"-3", "0"}
        << QStringList{"-3", "1"};
  }
  void playerPickIsAnsweredAfterASecond() {
    QFETCH(BoxId, player);
    QFETCH(BoxId, computer);
    QFETCH(QString, sound);
    QFETCH(QString, playerPicture);
    QFETCH(QString, computerPicture);
    QFETCH(QStringList, during);
    QFETCH(QStringList, after);
    ComputerTurn f;
    f.ScriptComputer({computer});
    QStringList atSound;
    f.fake.sound.onPlay = [&](const PlayedSound&) { atSound = Snapshot(*f.window); };
    QStringList atHalf, atOne;
    f.At(0.5, [&] { atHalf = Snapshot(*f.window); });
    f.At(1.0, [&] { atOne = Snapshot(*f.window); });

    f.Pick(player);

    QCOMPARE(atSound, (QStringList{"Player 1", "0", "0", "0", "0", "", "open: ", "reveal: "}));
    const QStringList inPause{"CPU", during[0], during[1], "0", "0", "", OpenLine({player}),
                              "reveal: " + playerPicture};
    QCOMPARE(atHalf, inPause);
    QCOMPARE(atOne, inPause);  // a second exactly is not yet more than a second
    QVERIFY2(f.Elapsed() > 1.0 && f.Elapsed() < 1.01, qPrintable(QString::number(f.Elapsed())));
    QVERIFY(f.fake.time.Dispatches() >= 1);
    QCOMPARE(Snapshot(*f.window), (QStringList{"Player 1", after[0], after[1], "0", "0", "",
                                               OpenLine({player, computer}), "reveal: " + computerPicture}));
    QCOMPARE(f.Sounds(), QStringList{sound});  // the computer's pick is silent
    QCOMPARE(f.fake.pictures.loads, (QStringList{playerPicture, "nblock.bmp", computerPicture, "nblock.bmp"}));
    QVERIFY(f.DrewAsScripted());
  }

  // Boxes clicked inside the pause open for nobody; the computer then picks on the board as it
  // stands. A box opened there by its digit key does exactly the same.
  void boxesClickedDuringThePause_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<Openings>("clicked");
    QTest::addColumn<Openings>("draws");
    QTest::addColumn<QStringList>("midway");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("sounds");
    for (bool byKey : {false, true}) {
      const QString how = byKey ? ", by its key" : ", by a click";
      QTest::newRow(qPrintable("a goomba" + how))
          << byKey << Openings{BoxId::goomba1} << Openings{BoxId::star}
          << QStringList{"CPU", "1", "0", "0", "0", "", "open: goomba1 smile1", "reveal: Goomba.bmp"}
          << QStringList{"Player 1", "1", "5", "0", "0", "", "open: star goomba1 smile1", "reveal: Star.bmp"}
          << QStringList{"start.wav", "mb_touch.wav"};
      QTest::newRow(qPrintable("the eye and the POW, worth points to nobody" + how))
          << byKey << Openings{BoxId::eye, BoxId::POW} << Openings{BoxId::star}
          << QStringList{"CPU", "1", "0", "0", "0", "", "open: smile1 eye POW", "reveal: POW.bmp"}
          << QStringList{"Player 1", "1", "5", "0", "0", "", "open: star smile1 eye POW", "reveal: Star.bmp"}
          << QStringList{"start.wav", "eyesound.wav", "bam.wav"};
      QTest::newRow(qPrintable("the box the computer draws first" + how))
          << byKey << Openings{BoxId::star} << Openings{BoxId::star, BoxId::POW}
          << QStringList{"CPU", "1", "0", "0", "0", "", "open: star smile1", "reveal: Star.bmp"}
          << QStringList{"Player 1", "-1", "3", "0", "0", "", "open: star smile1 POW", "reveal: POW.bmp"}
          << QStringList{"start.wav", "star.wav"};
    }
  }
  void boxesClickedDuringThePause() {
    QFETCH(bool, byKey);
    QFETCH(Openings, clicked);
    QFETCH(Openings, draws);
    QFETCH(QStringList, midway);
    QFETCH(QStringList, after);
    QFETCH(QStringList, sounds);
    ComputerTurn f;
    for (BoxId box : draws) f.ScriptComputer({box});
    double at = 0.4;
    for (BoxId box : clicked) {
      f.At(at, [&f, box, byKey] {
        if (byKey) {
          f.PressKeyOf(*f.window, box);
        } else {
          f.Click(*f.window, box);
        }
      });
      at += 0.2;
    }
    QStringList atMidway;
    f.At(0.9, [&] { atMidway = Snapshot(*f.window); });

    f.Pick(BoxId::smile1);

    QCOMPARE(atMidway, midway);
    QCOMPARE(Snapshot(*f.window), after);
    QCOMPARE(f.Sounds(), sounds);
    QVERIFY(f.DrewAsScripted());  // one answer, however many boxes were clicked
    QVERIFY(f.Elapsed() > 1.0 && f.Elapsed() < 1.01);
  }

  // The last box clicked inside the pause ends the game at once; the computer then has no box
  // to open, and the game is not counted twice.
  void lastBoxClickedDuringThePauseEndsTheGame() {
    ComputerTurn f;
    f.Play(*f.window, kFourRounds);
    QCOMPARE(Shown(*f.window), (QStringList{"Player 1", "4", "-1", "0", "0", ""}));
    const std::uint64_t draws = f.fake.random.DrawCount();
    QStringList afterLastBox;
    f.At(0.5, [&] {
      f.Click(*f.window, BoxId::smile2);
      afterLastBox = Snapshot(*f.window);
    });

    f.Pick(BoxId::goomba3);

    const QString all = OpenLine(kEveryBox);
    QCOMPARE(afterLastBox,
             (QStringList{"CPU", "4", "-1", "1", "0", "Player 1 Wins!", "Again?", all, "reveal: Smile.bmp"}));
    QCOMPARE(Snapshot(*f.window),
             (QStringList{"Player 1", "4", "-1", "1", "0", "Player 1 Wins!", "Again?", all, "reveal: Smile.bmp"}));
    QCOMPARE(f.fake.random.DrawCount(), draws);  // the computer's turn drew nothing
    QCOMPARE(f.Sounds().mid(4), (QStringList{"mb_touch.wav", "start.wav"}));
  }

  // After "Reset" in the pause, two quick picks: the first has its box clicks and answer inside
  // its own pause, the second opens the last closed box, scored. The computer then has nothing
  // to open; the end test still waits for its turn, and the game is counted once.
  void scoredPickOfTheLastBox() {
    ComputerTurn f;
    f.At(0.3, [&] {
      f.ScriptDeal(kSecondDeal);
      f.Click(ResetButton(*f.window));
    });
    f.At(0.5, [&] {
      f.ScriptComputer({BoxId::skull});
      f.Click(*f.window, BoxId::POW);
    });
    f.At(1.0, [&] {
      for (BoxId box : {BoxId::star, BoxId::goomba1, BoxId::goomba2, BoxId::goomba3, BoxId::smile1, BoxId::smile2,
                        BoxId::smile3}) {
        f.Click(*f.window, box);
      }
    });

    f.Pick(BoxId::smile1);
    // The POW answered, both pauses are over: the eye, the last closed box, is a pick of its own.
    QStringList lastPause;
    f.At(0.5, [&] { lastPause = Snapshot(*f.window); });
    f.Click(*f.window, BoxId::eye);

    const QString all = OpenLine(kEveryBox);
    QCOMPARE(lastPause, (QStringList{"CPU", "1", "-5", "0", "0", "", all, "reveal: Eye.bmp"}));
    QCOMPARE(Snapshot(*f.window),
             (QStringList{"Player 1", "1", "-5", "1", "0", "Player 1 Wins!", "Again?", all, "reveal: Eye.bmp"}));
    QVERIFY(f.DrewAsScripted());
  }

  // "Return to Menu" hides the screen (the menu is the game's business): the computer still
  // picks when the pause ends, hidden or shown again.
  void leavingDuringThePause_data() {
    QTest::addColumn<Openings>("before");
    QTest::addColumn<BoxId>("player");
    QTest::addColumn<BoxId>("computer");
    QTest::addColumn<bool>("backInPause");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("left for good") << Openings{} << BoxId::smile1 << BoxId::star << false
                                   << QStringList{"Player 1", "1", "5", "0", "0", "", "open: star smile1",
                                                  "reveal: Star.bmp"};
    QTest::newRow("back within the pause") << Openings{} << BoxId::smile1 << BoxId::star << true
                                           << QStringList{"Player 1", "1", "5", "0", "0", "", "open: star smile1",
                                                          "reveal: Star.bmp"};
    QTest::newRow("the computer's pick ends the game while hidden")
        << kFourRounds << BoxId::goomba3 << BoxId::smile2 << false
        << QStringList{"Player 1", "4", "0", "1", "0", "Player 1 Wins!", "Again?", OpenLine(kEveryBox),
                       "reveal: Smile.bmp"};
  }
  void leavingDuringThePause() {
    QFETCH(Openings, before);
    QFETCH(BoxId, player);
    QFETCH(BoxId, computer);
    QFETCH(bool, backInPause);
    QFETCH(QStringList, after);
    ComputerTurn f;
    f.Play(*f.window, before);
    const qsizetype sounds = f.Sounds().size();
    f.ScriptComputer({computer});
    f.At(0.4, [&] { f.window->hide(); });
    if (backInPause) f.At(0.7, [&] { f.window->show(); });

    f.Pick(player);

    QCOMPARE(f.window->isVisible(), backInPause);
    QCOMPARE(Snapshot(*f.window), after);
    QCOMPARE(f.Sounds().size(), sounds + 1);
    QVERIFY(f.DrewAsScripted());

    // Shown again by the menu: exactly as the pick left it.
    const QStringList state = State(*f.window);
    f.window->show();
    QCOMPARE(State(*f.window), state);
    QCOMPARE(AgainButton(*f.window)->isVisible(), after.contains("Again?"));
    QVERIFY(f.DrewAsScripted());
  }

  // "Reset", or "Again?" once the game has ended inside the pause: the new game runs at once
  // and the computer's pick lands on the new board. A pick made by its digit key opens its one
  // box in the game where the key was pressed, never the box the new deal puts at that place
  // (the star's place and goomba3's hold later boxes in the second deal).
  void newGameDuringThePause_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("endFirst");  // four rounds, then the last box clicked in the pause
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<BoxId>("computer");
    QTest::addColumn<QStringList>("after");
    for (bool byKey : {false, true}) {
      const QString how = byKey ? ", picked by its key" : ", picked by a click";
      QTest::newRow(qPrintable("Reset in the middle of a game" + how))
          << byKey << false << "reset" << QStringList{"0", "0"} << BoxId::POW
          << QStringList{"Player 1", "-2", "3", "0", "0", "", "open: POW", "reveal: POW.bmp"};
      QTest::newRow(qPrintable("Again? after the game ended in the pause" + how))
          << byKey << true << "again" << QStringList{"1", "0"} << BoxId::star
          << QStringList{"Player 1", "0", "5", "1", "0", "", "open: star", "reveal: Star.bmp"};
      QTest::newRow(qPrintable("Reset after the game ended in the pause" + how))
          << byKey << true << "reset" << QStringList{"0", "0"} << BoxId::star
          << QStringList{"Player 1", "0", "5", "0", "0", "", "open: star", "reveal: Star.bmp"};
    }
  }
  void newGameDuringThePause() {
    QFETCH(bool, byKey);
    QFETCH(bool, endFirst);
    QFETCH(QString, button);
    QFETCH(QStringList, totals);
    QFETCH(BoxId, computer);
    QFETCH(QStringList, after);
    ComputerTurn f;
    if (endFirst) f.Play(*f.window, kFourRounds);
    QStringList gameEnded, newGame;
    if (endFirst) {
      f.At(0.3, [&] {
        f.Click(*f.window, BoxId::smile2);
        gameEnded = Shown(*f.window);
      });
    }
    f.At(0.6, [&] {
      f.ScriptDeal(kSecondDeal);
      f.ScriptComputer({computer});
      f.Click(button == "again" ? AgainButton(*f.window) : ResetButton(*f.window));
      newGame = Snapshot(*f.window);
    });

    f.Pick(endFirst ? BoxId::goomba3 : BoxId::star, byKey);

    if (endFirst) QCOMPARE(gameEnded, (QStringList{"CPU", "4", "-1", "1", "0", "Player 1 Wins!", "Again?"}));
    QCOMPARE(newGame, (QStringList{"Player 1", "0", "0", totals[0], totals[1], "", "open: ", "reveal: null.bmp"}));
    QCOMPARE(Snapshot(*f.window), after);
    QCOMPARE(BoxPlaces(*f.window), PlacesOf(kSecondDeal));
    QVERIFY(f.DrewAsScripted());
    QVERIFY(f.Elapsed() > 1.0 && f.Elapsed() < 1.01);
  }

  // After "Reset" in the pause a box click is a full pick with its own pause and answer; when
  // it is over, the first pause is too, and the computer, which has just opened a box, opens
  // no second one.
  void fullPickInsideThePause() {
    ComputerTurn f;
    f.At(0.3, [&] {
      f.ScriptDeal(kSecondDeal);
      f.Click(ResetButton(*f.window));
    });
    QStringList innerPause;
    f.At(0.5, [&] {
      f.ScriptComputer({BoxId::star});
      f.Click(*f.window, BoxId::POW);
    });
    f.At(1.2, [&] { innerPause = Snapshot(*f.window); });
    // The star is the computer's only answer: when it is shown, the inner pick is done.
    double innerPickDone = 0;
    f.fake.pictures.onLoad = [&](const QString& file) {
      if (file == "Star.bmp") innerPickDone = f.Elapsed();
    };

    f.Pick(BoxId::smile1);

    const QStringList afterInnerPick{"Player 1", "3", "3", "0", "0", "", "open: star POW", "reveal: Star.bmp"};
    QCOMPARE(innerPause, (QStringList{"CPU", "3", "-2", "0", "0", "", "open: POW", "reveal: POW.bmp"}));
    QVERIFY2(innerPickDone > 1.5 && innerPickDone < 1.51, qPrintable(QString::number(innerPickDone)));
    QCOMPARE(f.Elapsed(), innerPickDone);  // the first pause was long over
    QCOMPARE(Snapshot(*f.window), afterInnerPick);
    QCOMPARE(f.Sounds(), (QStringList{"start.wav", "bam.wav"}));
    QVERIFY(f.DrewAsScripted());
  }

  // Pick, "Again?", a pick inside the first pause, "Again?" once more: the later pause ends first,
  // its answer opening the newest game, and the first, over by then, opens nothing more.
  void twoNewGamesInsideOnePause() {
    ComputerTurn f;
    f.Play(*f.window, kFourRounds);
    f.At(0.2, [&] { f.Click(*f.window, BoxId::smile2); });  // the last box: the game ends
    f.At(0.3, [&] {
      f.ScriptDeal(kSecondDeal);
      f.Click(AgainButton(*f.window));
    });
    f.At(0.4, [&] { f.Click(*f.window, BoxId::POW); });  // a full pick, with a pause of its own
    QStringList secondGameEnded;
    f.At(0.6, [&] {
      for (BoxId box : kAllBoxes) f.Click(*f.window, box);
      secondGameEnded = Shown(*f.window);
    });
    f.At(0.8, [&] {
      f.ScriptDeal(kFirstDeal);
      f.ScriptComputer({BoxId::star});
      f.Click(AgainButton(*f.window));
    });

    f.Pick(BoxId::goomba3);

    QCOMPARE(secondGameEnded, (QStringList{"CPU", "3", "-2", "2", "0", "Player 1 Wins!", "Again?"}));
    QCOMPARE(Snapshot(*f.window), (QStringList{"Player 1", "0", "5", "2", "0", "", "open: star", "reveal: Star.bmp"}));
    QVERIFY2(f.Elapsed() > 1.4 && f.Elapsed() < 1.41, qPrintable(QString::number(f.Elapsed())));
    QVERIFY(f.DrewAsScripted());
  }

  // The program ending inside the pause: the click's handling stops at once; no computer's
  // pick, no sound, no picture.
  void programEndsDuringThePause_data() {
    QTest::addColumn<bool>("nested");  // the end comes inside a pick begun inside the pause
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("sounds");
    QTest::newRow("in the computer's pause")
        << false << QStringList{"CPU", "1", "0", "0", "0", "", "open: smile1", "reveal: Smile.bmp"}
        << QStringList{"start.wav"};
    QTest::newRow("in a pick begun inside the pause")
        << true << QStringList{"CPU", "3", "-2", "0", "0", "", "open: POW", "reveal: POW.bmp"}
        << QStringList{"start.wav", "bam.wav"};
  }
  void programEndsDuringThePause() {
    QFETCH(bool, nested);
    QFETCH(QStringList, after);
    QFETCH(QStringList, sounds);
    ComputerTurn f;
    if (nested) {
      f.At(0.3, [&] {
        f.ScriptDeal(kSecondDeal);
        f.Click(ResetButton(*f.window));
      });
      f.At(0.5, [&] { f.Click(*f.window, BoxId::POW); });
    }
    qsizetype loadsAtEnd = -1;
    f.At(0.8, [&] {
      f.fake.lifetime.EndProgram();
      loadsAtEnd = f.fake.pictures.loads.size();
    });

    f.Pick(BoxId::smile1);

    QVERIFY(qAbs(f.Elapsed() - 0.8) < 1e-9);  // returned as soon as the end began
    QCOMPARE(Snapshot(*f.window), after);
    QCOMPARE(f.Sounds(), sounds);
    QCOMPARE(f.fake.pictures.loads.size(), loadsAtEnd);
    QVERIFY(f.DrewAsScripted());  // the computer never drew
    QVERIFY(!f.fake.time.Pending());
  }
};

QTEST_MAIN(ComputerTurnTest)
#include "test_screens_computer_turn.moc"
