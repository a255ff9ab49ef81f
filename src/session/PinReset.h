#pragma once

#include "session/Prompter.h"

#include <QObject>

class DeviceLink;

// The PIN reset ("Set Default PIN:[....]"), a flow of the session: sends PINRESET with the
// digits of the defaultPin setting and tells when the processor's answer (code 8) to it
// comes. An answer while none is awaited (never asked, or given up on) is not taken for a
// reset. It shows nothing itself: answeredMessage() words the answer for the front ends.
class PinReset : public QObject
{
  Q_OBJECT
public:
  // "PIN reset OK!", under the program's caption.
  static UserMessage answeredMessage();

  // Takes over the link's handler for code 8.
  explicit PinReset(DeviceLink &link, QObject *parent = nullptr);
  // Gives the handler back; the link must outlive this.
  ~PinReset() override;
  // Gives the handler back now: answers are ignored from then on.
  void detach();

  // The PIN button's caption, "Set Default PIN:[6874]".
  QString buttonText() const;
  // Why the defaultPin setting cannot be sent; empty when it can.
  QString settingError() const;
  // pwdBtnClick: sent without checking the connection; false when nothing could be sent
  // (among others, an unusable defaultPin setting: nothing is sent then).
  bool start();
  // The answer is no longer waited for: one that comes later says nothing.
  void giveUp() { m_awaited = false; }
  bool isAwaited() const { return m_awaited; }

signals:
  void answered();

private:
  DeviceLink &m_link;
  bool m_awaited = false;
};
