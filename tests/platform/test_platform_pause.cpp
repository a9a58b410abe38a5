// The timed pause: its length on an injected clock, events handled inside it, pauses inside
// pauses, and the end of the program cutting it short. One check runs on the real clock.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "fakes.h"
#include "pause.h"

using namespace brambix;
using brambix::testing::FakeTime;

class PauseTest : public QObject {
  Q_OBJECT
 private slots:
  void lastsItsLength_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("end");
    QTest::newRow("2 s, at least") << 1000.0 << 2.0 << int(PauseEnd::atLeast);
    QTest::newRow("1 s, more than") << 1000.0 << 1.0 << int(PauseEnd::moreThan);
    QTest::newRow("just before midnight") << 86399.9 << 2.0 << int(PauseEnd::atLeast);
    QTest::newRow("zero still dispatches") << 5.0 << 0.0 << int(PauseEnd::atLeast);
  }
  void lastsItsLength() {
    QFETCH(double, start);
    QFETCH(double, seconds);
    QFETCH(int, end);
    FakeTime time(start);
    Lifetime lifetime;
    TimedPause pause(time, time, lifetime);
    QVERIFY(pause.Wait(seconds, PauseEnd(end)));
    const double elapsed = time.Seconds() - start;
    if (PauseEnd(end) == PauseEnd::atLeast) {
      QVERIFY(elapsed >= seconds);
    } else {
      QVERIFY(elapsed > seconds);
    }
    QVERIFY(elapsed < seconds + 0.01);
    QVERIFY(time.Dispatches() >= 1);  // events are handled at least once
  }

  void handlesClicksInsideAndNestedPauses() {
    FakeTime time(0);
    Lifetime lifetime;
    TimedPause pause(time, time, lifetime);
    QPushButton button;
    std::vector<std::pair<QString, double>> log;
    QObject::connect(&button, &QPushButton::clicked, [&] {
      log.push_back({"click", time.Seconds()});
      QVERIFY(pause.Wait(1.0, PauseEnd::moreThan));  // a pause inside the pause
      log.push_back({"inner done", time.Seconds()});
    });
    time.After(0.5, [&] { button.click(); });
    QVERIFY(pause.Wait(1.0, PauseEnd::moreThan));
    log.push_back({"outer done", time.Seconds()});
    QCOMPARE(log.size(), std::size_t(3));
    QCOMPARE(log[0].first, QString("click"));
    QCOMPARE(log[0].second, 0.5);
    QCOMPARE(log[1].first, QString("inner done"));
    QVERIFY(log[1].second > 1.5 && log[1].second < 1.52);
    // The outer pause had long passed its second when the inner one ended: it ends at once.
    QCOMPARE(log[2].first, QString("outer done"));
    QCOMPARE(log[2].second, log[1].second);
  }

  void endingTheProgramCutsEveryPauseShort() {
    FakeTime time(0);
    Lifetime lifetime;
    TimedPause pause(time, time, lifetime);
    bool innerResult = true;
    time.After(0.2, [&] {
      time.After(0.1, [&] { lifetime.EndProgram(); });
      innerResult = pause.Wait(2.0);
    });
    QVERIFY(!pause.Wait(2.0));
    QVERIFY(!innerResult);
    QVERIFY(time.Seconds() < 0.31);
    QVERIFY(!pause.Wait(2.0));  // a pause begun while ending returns at once
    QVERIFY(time.Seconds() < 0.31);
  }

  // The real event pump, on the real clock: a short pause keeps the window live and is on time.
  void realPauseIsOnTimeAndLive() {
    SteadyClock clock;
    Lifetime lifetime;
    QtEventPump pump(lifetime);
    TimedPause pause(clock, pump, lifetime);
    QPushButton button;
    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&] { clicked = true; });
    QTimer::singleShot(50, &button, &QPushButton::click);
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(pause.Wait(0.3, PauseEnd::moreThan));
    QVERIFY(clicked);
    QVERIFY(elapsed.elapsed() >= 300);
    QVERIFY2(elapsed.elapsed() < 450, qPrintable(QString::number(elapsed.elapsed())));
    // Ending the program ends a real pause at once.
    QTimer::singleShot(50, &lifetime, [&] { lifetime.EndProgram(); });
    elapsed.restart();
    QVERIFY(!pause.Wait(2.0));
    QVERIFY(elapsed.elapsed() < 1000);
  }
};

QTEST_MAIN(PauseTest)
#include "test_platform_pause.moc"
