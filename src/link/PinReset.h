#pragma once

#include <QObject>

class DeviceLink;
class Prompter;

// "Set Default PIN:[....]": sends PINRESET with the digits of the defaultPin setting; the
// processor's answer (code 8) brings "PIN reset OK!".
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

signals:
  void answered();

private:
  DeviceLink &m_link;
  Prompter &m_prompter;
};
