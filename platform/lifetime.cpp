#include "lifetime.h"

#include <QCoreApplication>

namespace brambix {

void Lifetime::EndProgram(int status) {
  if (ending_) return;
  ending_ = true;
  emit endingStarted();
  QCoreApplication::exit(status);
}

}  // namespace brambix
