/*
 * Latches the program's end and signals it just once.
 */
#include "lifetime.h"

namespace brambix {

void Lifetime::EndProgram() {
  if (ending_) return;
  // Set before the signal, so its slots find Ending() true.
  ending_ = true;
  emit endingStarted();
}

}  // namespace brambix
