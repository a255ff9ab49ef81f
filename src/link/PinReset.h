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
  static constexpr const char *kMessageTitle = "Kelvo updater";

  // Takes over the link's handler for code 8.
  PinReset(DeviceLink &link, Prompter &prompter, QObject *parent = nullptr);

  // The PIN button's caption, "Set Default PIN:[6874]".
  QString buttonText() const;
  // pwdBtnClick: sent without checking the connection; false when nothing could be sent.
  bool start();

signals:
  void answered();

private:
  DeviceLink &m_link;
  Prompter &m_prompter;
};
