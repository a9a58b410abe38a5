// Timed waits on the one event loop: their length on an injected clock, an alarm that rings
// early, a wait begun inside another ending first, and the end of the program dropping them all.
// One check runs on Qt's real timers.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "fakes.h"
#include "wait_stack.h"

using namespace brambix;
using brambix::testing::FakeTime;

class WaitsTest : public QObject {
  Q_OBJECT
 private slots:
  void lastsItsLength_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("earlyBy");  // how early every alarm rings
    QTest::newRow("2 s, at least") << 1000.0 << 2.0 << int(WaitEnd::atLeast) << 0.0;
    QTest::newRow("1 s, more than") << 1000.0 << 1.0 << int(WaitEnd::moreThan) << 0.0;
    QTest::newRow("just before midnight") << 86399.9 << 2.0 << int(WaitEnd::atLeast) << 0.0;
    QTest::newRow("zero") << 5.0 << 0.0 << int(WaitEnd::atLeast) << 0.0;
    QTest::newRow("1 s, the alarm ringing 0.3 ms early") << 1000.0 << 1.0 << int(WaitEnd::moreThan) << 0.0003;
    QTest::newRow("2 s, the alarm ringing 5 ms early") << 1000.0 << 2.0 << int(WaitEnd::atLeast) << 0.005;
  }
  void lastsItsLength() {
    QFETCH(double, start);
    QFETCH(double, seconds);
    QFETCH(int, end);
    QFETCH(double, earlyBy);
    FakeTime time(start);
    time.earlyBy = earlyBy;
    Lifetime lifetime;
    WaitStack waits(time, lifetime);
    double endedAt = -1;
    waits.Begin(seconds, WaitEnd(end), [&] { endedAt = time.Seconds(); });
    QCOMPARE(endedAt, -1.0);  // never at once: the event loop ends it
    time.Run();
    const double elapsed = endedAt - start;
    if (WaitEnd(end) == WaitEnd::atLeast) {
      QVERIFY2(elapsed >= seconds, qPrintable(QString::number(elapsed, 'f', 6)));
    } else {
      QVERIFY2(elapsed > seconds, qPrintable(QString::number(elapsed, 'f', 6)));
    }
    QVERIFY(elapsed < seconds + 0.01);
    QVERIFY(!waits.Waiting());
  }

  // A click inside a wait begins one of its own: the later one ends first, and the first, long
  // over by then, right after it.
  void aWaitBegunInsideAnotherEndsFirst() {
    FakeTime time(0);
    Lifetime lifetime;
    WaitStack waits(time, lifetime);
    QPushButton button;
    std::vector<std::pair<QString, double>> log;
    QObject::connect(&button, &QPushButton::clicked, [&] {
      log.push_back({"click", time.Seconds()});
      waits.Begin(1.0, WaitEnd::moreThan, [&] { log.push_back({"inner done", time.Seconds()}); });
    });
    time.After(0.5, [&] { button.click(); });
    waits.Begin(1.0, WaitEnd::moreThan, [&] { log.push_back({"outer done", time.Seconds()}); });
    time.Run();
    QCOMPARE(log.size(), std::size_t(3));
    QCOMPARE(log[0], (std::pair<QString, double>("click", 0.5)));
    QCOMPARE(log[1].first, QString("inner done"));
    QVERIFY(log[1].second > 1.5 && log[1].second < 1.52);
    QCOMPARE(log[2], (std::pair<QString, double>("outer done", log[1].second)));
  }

  // A wait begun as another ends (the next step of a route) holds the waits below it too.
  void aWaitBegunAsOneEndsHoldsTheOnesBelow() {
    FakeTime time(0);
    Lifetime lifetime;
    WaitStack waits(time, lifetime);
    QStringList log;
    waits.Begin(3.0, WaitEnd::atLeast, [&] { log << QString("bottom %1").arg(time.Seconds()); });
    time.After(0.5, [&] {
      waits.Begin(1.0, WaitEnd::atLeast, [&] {
        log << QString("middle %1").arg(time.Seconds());
        waits.Begin(4.0, WaitEnd::atLeast, [&] { log << QString("top %1").arg(time.Seconds()); });
      });
    });
    time.Run();
    QCOMPARE(log, (QStringList{"middle 1.5", "top 5.5", "bottom 5.5"}));
  }

  void endingTheProgramDropsEveryWait() {
    FakeTime time(0);
    Lifetime lifetime;
    WaitStack waits(time, lifetime);
    int ended = 0;
    waits.Begin(2.0, WaitEnd::atLeast, [&] { ++ended; });
    time.After(0.2, [&] {
      waits.Begin(2.0, WaitEnd::atLeast, [&] { ++ended; });
      time.After(0.1, [&] { lifetime.EndProgram(); });
    });
    time.Run();
    QCOMPARE(ended, 0);
    QVERIFY(!waits.Waiting());
    QVERIFY(time.Seconds() < 0.31);
    waits.Begin(2.0, WaitEnd::atLeast, [&] { ++ended; });  // begun while ending: never
    QVERIFY(!waits.Waiting());
  }

  // Qt's timers on the steady clock: a short wait is on time, never early, and the event loop
  // handles a click meanwhile.
  void realWaitIsOnTimeAndLive() {
    QtTimers timers;
    Lifetime lifetime;
    WaitStack waits(timers, lifetime);
    QPushButton button;
    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&] { clicked = true; });
    QTimer::singleShot(50, &button, &QPushButton::click);
    QElapsedTimer elapsed;
    elapsed.start();
    const double start = timers.Seconds();
    double length = 0;
    waits.Begin(0.3, WaitEnd::moreThan, [&] { length = timers.Seconds() - start; });
    QTRY_VERIFY_WITH_TIMEOUT(length > 0, 2000);
    QVERIFY(clicked);
    QVERIFY(length > 0.3);
    QVERIFY2(elapsed.elapsed() < 450, qPrintable(QString::number(elapsed.elapsed())));
  }
};

QTEST_MAIN(WaitsTest)
#include "test_platform_waits.moc"
