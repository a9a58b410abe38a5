#include "lifetime.h"

namespace brambix {

void Lifetime::EndProgram(int status) {
  if (ending_) return;
  ending_ = true;
  emit endingStarted(status);
}

}  // namespace brambix
