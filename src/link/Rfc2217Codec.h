#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

// The client side of telnet with the COM-PORT-OPTION (RFC 2217), without any I/O: it tells
// what to send to negotiate BINARY both ways, SUPPRESS-GO-AHEAD and the option, sets the
// server's serial line (baud, 8 data bits, no parity, one stop bit, no flow control, DTR and
// RTS off), doubles IAC in outgoing data and takes telnet commands out of incoming bytes.
class Rfc2217Codec
{
public:
  enum class State { Negotiating, Ready, Failed };

  // What one call to decode found.
  struct Decoded
  {
    QByteArray data;   // bytes from the serial line, unescaped
    QByteArray reply;  // telnet bytes to send back to the server at once
    QStringList notes; // what the server told about the line, for the trace
  };

  explicit Rfc2217Codec(quint32 baudRate = 57600);

  // The opening requests, sent once the connection stands.
  QByteArray start();
  Decoded decode(QByteArrayView bytes);
  // Data for the wire: every 0xFF doubled.
  static QByteArray escape(QByteArrayView data);
  // A new baud rate for the server's line; empty unless the option is agreed.
  QByteArray setBaudRate(quint32 baudRate);

  State state() const { return m_state; }
  // Why the negotiation failed; empty unless Failed.
  QString failure() const { return m_failure; }
  // What the server has not answered yet, for a time-out message.
  QString waitingFor() const;

  // Telnet bytes (RFC 854) and the COM-PORT-OPTION commands (RFC 2217), client to server;
  // the server answers each with the code plus 100.
  enum : quint8 {
    IAC = 255,
    DONT = 254,
    DO = 253,
    WONT = 252,
    WILL = 251,
    SB = 250,
    SE = 240,
    OptBinary = 0,
    OptEcho = 1,
    OptSga = 3,
    OptComPort = 44,
    SetBaudRate = 1,
    SetDataSize = 2,
    SetParity = 3,
    SetStopSize = 4,
    SetControl = 5,
    NotifyLineState = 6,
    NotifyModemState = 7,
    FlowControlSuspend = 8,
    FlowControlResume = 9,
    SetLineStateMask = 10,
    SetModemStateMask = 11,
    ServerOffset = 100,
    ParityNone = 1,
    StopBitsOne = 1,
    ControlNoFlow = 1,
    ControlDtrOff = 9,
    ControlRtsOff = 12,
    ControlNoInboundFlow = 14,
  };

private:
  // One side of one option (RFC 1143, without its queue: nothing here changes its mind).
  enum class Side { Off, Asked, On };
  struct Option
  {
    Side us = Side::Off;   // we perform it (WILL / WONT)
    Side them = Side::Off; // the server performs it (DO / DONT)
  };

  void command(quint8 verb, quint8 option, Decoded &out);
  void subnegotiation(const QByteArray &body, Decoded &out);
  void lineSettings(QByteArray &out);
  void expect(quint8 command, QByteArray value);
  void checkDone();
  void fail(const QString &reason);
  static bool weAccept(quint8 option, bool us);
  static void sub(QByteArray &out, quint8 command, QByteArrayView value);

  enum class Parse { Data, Iac, Verb, Sub, SubIac };
  Parse m_parse = Parse::Data;
  quint8 m_verb = 0;
  QByteArray m_sub;
  std::array<Option, 256> m_options{};
  quint32 m_baud;
  // Line settings sent and not yet confirmed: command code and the value asked for.
  QList<std::pair<quint8, QByteArray>> m_awaiting;
  bool m_lineSent = false;
  State m_state = State::Negotiating;
  QString m_failure;
};
