#pragma once
// The end of the program: "The End!" or a window closed by its frame.

#include <QObject>

namespace brambix {

class Lifetime : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  bool Ending() const { return ending_; }

  // Every pause returns at once from now on; the program connects endingStarted to leaving its
  // event loops. Later calls change nothing.
  void EndProgram();

 signals:
  void endingStarted();

 private:
  bool ending_ = false;
};

}  // namespace brambix
