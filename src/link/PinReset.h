#pragma once

#include <QObject>

class DeviceLink;
class Prompter;

// "Set Default PIN:[....]": sends PINRESET with the digits of the defaultPin setting; the
// processor's answer (code 8) to it brings "PIN reset OK!". An answer while none is awaited
// (never asked, or given up on) is not taken for a reset.
class PinReset : public QObject
{
  Q_OBJECT
public:
  // Takes over the link's handler for code 8.
  PinReset(DeviceLink &link, Prompter &prompter, QObject *parent = nullptr);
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
  Prompter &m_prompter;
  bool m_awaited = false;
};
