#pragma once
// The change message. A control or window that changed the model tells a
// window which kinds of change happened, and that window reacts (redraws,
// discards results) before the sender goes on. Delivery is a plain
// synchronous call of the receiver's handler; the Qt side that finds the
// receiver of a widget is platform/qt/QtDataChange.h.

#include <cstdint>
#include <functional>

inline constexpr unsigned WM_USER = 0x0400;
// The message's number, for whoever has to name it (logs, foreign senders).
inline constexpr unsigned WM_DATACHANGE = WM_USER + 401;

// Kinds of change, as bits. The same bits make a control's one-byte
// `tipomsg` set and the message's first parameter.
enum tpm : std::uint8_t {
  MSG_GRAPH = 1,           // redraw the drawings
  MSG_DATACNG = 2,         // the project was modified
  MSG_AZZERAANA = 4,       // the stored analysis results no longer hold
  MSG_AZZERAARM = 8,       // the stored reinforcement results no longer hold
  MSG_AZZERAMODELLO = 16,  // kept in sets, never transmitted by controls
};

// Every kind: what a window sends after a wholesale change.
inline constexpr int kDataChangeAll = 31;

// The first parameter a control sends for its `tipomsg` set: the four low
// kinds only, so MSG_AZZERAMODELLO alone gives 0, which is not sent.
constexpr int DataChangeParam(std::uint8_t tipomsg) { return tipomsg & 0x0F; }

// A window that handles the change message.
class DataChangeReceiver {
 public:
  // `kinds`: the tpm bits; `tag`: the sender's tag, or 0.
  // The sender is still running when this returns, so a handler that closes
  // windows (the sender's own form included) closes them with close() under
  // Qt::WA_DeleteOnClose, or deleteLater(): they are freed when the event
  // loop gets control back, never under the sender.
  virtual void OnDataChange(int kinds, std::intptr_t tag) = 0;

 protected:
  ~DataChangeReceiver() = default;
};

// How code below the windows (drawings, model) tells the main window of a
// change: through a delivery the window layer installs (the Qt side does it
// when the main window is set). A delivery answers whether a handler ran.
using DataChangeDelivery = std::function<bool(int kinds, std::intptr_t tag)>;
// An empty delivery removes the installed one.
void InstallMainDataChangeDelivery(DataChangeDelivery delivery);
// The change message to the main window, synchronously; false when no
// delivery is installed or no handler received it.
bool SendDataChangeToMain(int kinds, std::intptr_t tag);
