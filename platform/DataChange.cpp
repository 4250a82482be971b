/*
 * Holds one process-wide delivery in a function-local static, built on first use, so even an
 * install during static initialization finds it constructed.
 */
#include "platform/DataChange.h"

#include <utility>

namespace {

DataChangeDelivery& Delivery() {
  static DataChangeDelivery delivery;
  return delivery;
}

}  // namespace

void InstallMainDataChangeDelivery(DataChangeDelivery delivery) { Delivery() = std::move(delivery); }

bool SendDataChangeToMain(int kinds, std::intptr_t tag) {
  const DataChangeDelivery& d = Delivery();
  return d ? d(kinds, tag) : false;
}
