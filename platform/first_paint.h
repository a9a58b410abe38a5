#pragma once
// Runs a piece of work once the first window of the program has been drawn.

#include <QObject>
#include <functional>

namespace brambix {

class AfterFirstPaint final : public QObject {
 public:
  // Watches every widget of the application; `work` runs from the event loop, once, after the
  // first paint has ended.
  explicit AfterFirstPaint(std::function<void()> work);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> work_;
};

}  // namespace brambix
