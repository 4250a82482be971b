/*
 * Keeps the one shared set of hooks, created empty at first use.
 */
#include "dialogs/input/AgganciInput.h"

AGGANCI_INPUT& AgganciInput() {
  static AGGANCI_INPUT agganci;
  return agganci;
}
