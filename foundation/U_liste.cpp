/*
 * Holds the compiled part of the list: how int, double and TPoint items are stored and read back,
 * and the message for a failed append.
 */
#include "foundation/U_liste.h"

#include <string>

#include "foundation/Zu_help.h"

// Two blanks before the number: the message has always read so.
void ReportListaAllocationFailure(std::int32_t itemNumber) {
  MsgOk("Errore allocazione  " + std::to_string(itemNumber), "");
}

void WriteItem(ZuWriter& w, const int& v) { w.WriteInt32(v); }
bool ReadItem(ZuReader& r, int& v) { return r.ReadInt32(v); }

void WriteItem(ZuWriter& w, const double& v) { w.WriteDouble(v); }
bool ReadItem(ZuReader& r, double& v) { return r.ReadDouble(v); }

void WriteItem(ZuWriter& w, const TPoint& p) {
  // x before y, as ReadItem takes them; two int32 make the 8 bytes StoredSize states.
  w.WriteInt32(p.x);
  w.WriteInt32(p.y);
}

bool ReadItem(ZuReader& r, TPoint& p) {
  r.ReadInt32(p.x);
  return r.ReadInt32(p.y);
}
