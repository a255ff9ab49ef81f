/*
 * Negotiates a telnet session and separates its commands from serial data, while the caller does
 * the sending and receiving. start gives the opening offers; decode walks the incoming bytes and
 * hands option answers to command and finished subnegotiations to subnegotiation, with any replies
 * collected in Decoded. Once the server agrees to COM-PORT-OPTION, the line settings go out and
 * the answers expected are kept in m_awaiting. The state turns Ready when the options are settled
 * and that list is empty, and Failed when a needed option is refused or a setting comes back
 * different.
 */
#include "link/Rfc2217Codec.h"

#include <initializer_list>

namespace {

// A server answers a subnegotiation within this many bytes; longer ones are not ours.
constexpr qsizetype kLongestSub = 64;

QByteArray bytes(std::initializer_list<quint8> list)
{
  QByteArray out;
  for (quint8 b : list)
    out += char(b);
  return out;
}

// Most significant byte first, as the protocol wants: 57600 is 0xE100 and becomes 00 00 E1 00.
QByteArray bigEndian32(quint32 v)
{
  return bytes({quint8(v >> 24), quint8(v >> 16), quint8(v >> 8), quint8(v)});
}

QString hex(QByteArrayView bytes)
{
  return QString::fromLatin1(bytes.toByteArray().toHex(' '));
}

} // namespace

Rfc2217Codec::Rfc2217Codec(quint32 baudRate) : m_baud(baudRate) {}

QByteArray Rfc2217Codec::start()
{
  QByteArray out;
  // BINARY both ways keeps CR and NUL as they are; SGA both ways, as every serial server
  // expects; COM-PORT-OPTION is ours to perform (the client sends the commands).
  for (quint8 option : {OptBinary, OptSga, OptComPort}) {
    Option &o = m_options[option];
    // Only a side still Off is asked for, so an option the server brought up earlier, and command
    // already agreed to, is not requested twice.
    if (o.us == Side::Off) {
      o.us = Side::Asked;
      out += bytes({IAC, WILL, option});
    }
    if (option != OptComPort && o.them == Side::Off) {
      o.them = Side::Asked;
      out += bytes({IAC, DO, option});
    }
  }
  if (m_options[OptComPort].us == Side::On)
    lineSettings(out);
  return out;
}

QByteArray Rfc2217Codec::escape(QByteArrayView data)
{
  QByteArray out;
  out.reserve(data.size() + data.size() / 8);
  for (char c : data) {
    out += c;
    if (quint8(c) == IAC)
      out += c;
  }
  return out;
}

QByteArray Rfc2217Codec::setBaudRate(quint32 baudRate)
{
  // Stored even when nothing can be sent yet: lineSettings reads m_baud once the option is agreed.
  m_baud = baudRate;
  QByteArray out;
  if (m_options[OptComPort].us != Side::On)
    return out;
  sub(out, SetBaudRate, bigEndian32(baudRate));
  // During negotiation the answer to this rate must arrive too before the state can turn Ready.
  // Later on, the server's confirmation just ends up in the notes.
  if (m_state == State::Negotiating)
    expect(SetBaudRate, bigEndian32(baudRate));
  return out;
}

// The value is escaped because a 0xFF inside it would be read as the start of a telnet command: a
// value of 00 00 00 FF goes out as 00 00 00 FF FF.
void Rfc2217Codec::sub(QByteArray &out, quint8 command, QByteArrayView value)
{
  out += bytes({IAC, SB, OptComPort, command});
  out += escape(value);
  out += bytes({IAC, SE});
}

void Rfc2217Codec::expect(quint8 command, QByteArray value)
{
  m_awaiting.append({command, std::move(value)});
}

void Rfc2217Codec::lineSettings(QByteArray &out)
{
  // The settings go out once per codec. checkDone also needs m_lineSent, since m_awaiting is empty
  // before anything was sent as well.
  if (m_lineSent)
    return;
  m_lineSent = true;
  const QByteArray baud = bigEndian32(m_baud);
  sub(out, SetBaudRate, baud);
  sub(out, SetDataSize, QByteArray(1, char(8)));
  sub(out, SetParity, QByteArray(1, char(ParityNone)));
  sub(out, SetStopSize, QByteArray(1, char(StopBitsOne)));
  // The values are kept unescaped, because decode has already undone the doubling when
  // subnegotiation compares them.
  expect(SetBaudRate, baud);
  expect(SetDataSize, QByteArray(1, char(8)));
  expect(SetParity, QByteArray(1, char(ParityNone)));
  expect(SetStopSize, QByteArray(1, char(StopBitsOne)));
  // The control settings are sent but not waited for: a server whose device has no modem
  // lines (a pseudo-terminal) leaves DTR and RTS requests unanswered. Modem-state
  // notifications are switched off: nothing here uses the modem lines.
  for (quint8 control : {ControlNoFlow, ControlNoInboundFlow, ControlDtrOff, ControlRtsOff})
    sub(out, SetControl, QByteArray(1, char(control)));
  sub(out, SetModemStateMask, QByteArray(1, char(0)));
}

bool Rfc2217Codec::weAccept(quint8 option, bool us)
{
  // We never echo and never want the server's echo: it would mix our frames into the replies.
  if (option == OptBinary || option == OptSga)
    return true;
  return us && option == OptComPort;
}

// DO and DONT speak about our side of the option, WILL and WONT about the server's, and the two
// are tracked apart. A reply goes out only for a change the server began; answering an answer
// could keep both ends replying forever.
void Rfc2217Codec::command(quint8 verb, quint8 option, Decoded &out)
{
  Option &o = m_options[option];
  const bool aboutUs = verb == DO || verb == DONT;
  Side &side = aboutUs ? o.us : o.them;
  const bool positive = verb == DO || verb == WILL;
  const quint8 yes = aboutUs ? WILL : DO;
  const quint8 no = aboutUs ? WONT : DONT;
  if (positive) {
    if (side == Side::On)
      return;
    // Asked means this is the answer to our own request, so it needs no reply. After our WILL 0, a
    // DO 0 merely sets the side On; a DO 0 that comes unasked is answered with WILL 0.
    if (side == Side::Asked || weAccept(option, aboutUs)) {
      if (side != Side::Asked)
        out.reply += bytes({IAC, yes, option});
      side = Side::On;
      if (aboutUs && option == OptComPort)
        lineSettings(out.reply);
    } else {
      out.reply += bytes({IAC, no, option});
    }
  } else {
    if (side == Side::On)
      out.reply += bytes({IAC, no, option});
    // A refusal of SUPPRESS-GO-AHEAD is tolerated: the side leaves Asked, which is all checkDone
    // wants of it. Without binary in both directions or COM-PORT-OPTION on our side, the link
    // cannot work.
    side = Side::Off;
    if (option == OptBinary)
      fail(QStringLiteral("binary transmission refused"));
    else if (option == OptComPort && aboutUs)
      fail(QStringLiteral("no RFC 2217 here (COM-PORT-OPTION refused); "
                          "for a raw TCP port use socket://"));
  }
  checkDone();
}

void Rfc2217Codec::subnegotiation(const QByteArray &body, Decoded &out)
{
  if (body.size() < 2 || quint8(body.at(0)) != OptComPort) {
    out.notes << QStringLiteral("telnet subnegotiation ignored: %1").arg(hex(body));
    return;
  }
  const quint8 code = quint8(body.at(1));
  const QByteArray value = body.mid(2);
  if (code < ServerOffset) {
    out.notes
        << QStringLiteral("COM-PORT-OPTION request from the server ignored: %1").arg(hex(body));
    return;
  }
  // The server's codes are ours plus 100, so 101 answers SetBaudRate (1).
  const quint8 command = code - ServerOffset;
  switch (command) {
  case NotifyLineState: out.notes << QStringLiteral("line state %1").arg(hex(value)); return;
  case NotifyModemState: out.notes << QStringLiteral("modem state %1").arg(hex(value)); return;
  case FlowControlSuspend:
  case FlowControlResume:
    // Flow control is off on this line; the frames are paced and small.
    out.notes << QStringLiteral("server asks to %1 sending (ignored)")
                     .arg(command == FlowControlSuspend ? QStringLiteral("suspend")
                                                        : QStringLiteral("resume"));
    return;
  default: break;
  }
  // Answers may come in any order across commands. Where one command was sent twice, the oldest
  // request is matched first, so its answers must come in the order sent.
  for (qsizetype i = 0; i < m_awaiting.size(); ++i) {
    if (m_awaiting.at(i).first != command)
      continue;
    const QByteArray asked = m_awaiting.takeAt(i).second;
    // The server answers with the value really in force, so a request for 57600 (00 00 E1 00)
    // answered with 00 00 25 80 means the line runs at 9600, and the negotiation fails.
    if (value != asked)
      fail(QStringLiteral("line set otherwise (command %1: asked %2, got %3)")
               .arg(command)
               .arg(hex(asked), hex(value)));
    checkDone();
    return;
  }
  out.notes << QStringLiteral("server confirms command %1: %2").arg(command).arg(hex(value));
}

// The parser's place is kept in members between calls, since a read may end anywhere. If one call
// ends with FF and the next begins with FF, the second call yields a single data byte FF.
Rfc2217Codec::Decoded Rfc2217Codec::decode(QByteArrayView bytes)
{
  Decoded out;
  out.data.reserve(bytes.size());
  for (char c : bytes) {
    const quint8 b = quint8(c);
    switch (m_parse) {
    case Parse::Data:
      if (b == IAC)
        m_parse = Parse::Iac;
      else
        out.data += c;
      break;
    case Parse::Iac:
      if (b == IAC) {
        out.data += c;
        m_parse = Parse::Data;
      } else if (b >= WILL && b <= DONT) {
        m_verb = b;
        m_parse = Parse::Verb;
      } else if (b == SB) {
        m_sub.clear();
        m_parse = Parse::Sub;
      } else {
        m_parse = Parse::Data; // NOP, GA, DM, BRK and the like carry nothing for us
      }
      break;
    case Parse::Verb:
      m_parse = Parse::Data;
      command(m_verb, b, out);
      break;
    case Parse::Sub:
      // Bytes past kLongestSub are dropped to bound m_sub, but parsing stays in the subnegotiation
      // until its end, so the rest does not leak into the serial data.
      if (b == IAC)
        m_parse = Parse::SubIac;
      else if (m_sub.size() < kLongestSub)
        m_sub += c;
      break;
    case Parse::SubIac:
      if (b == IAC) {
        if (m_sub.size() < kLongestSub)
          m_sub += c;
        m_parse = Parse::Sub;
      } else {
        // IAC SE ends it; any other command here is a broken server, and ends it as well.
        m_parse = Parse::Data;
        subnegotiation(m_sub, out);
        m_sub.clear();
      }
      break;
    }
  }
  return out;
}

void Rfc2217Codec::checkDone()
{
  if (m_state != State::Negotiating)
    return;
  const Option &binary = m_options[OptBinary];
  const Option &sga = m_options[OptSga];
  // Binary and COM-PORT-OPTION must be On, while SUPPRESS-GO-AHEAD only has to be answered, either
  // way.
  const bool done = binary.us == Side::On && binary.them == Side::On &&
                    m_options[OptComPort].us == Side::On && sga.us != Side::Asked &&
                    sga.them != Side::Asked && m_lineSent && m_awaiting.isEmpty();
  if (done)
    m_state = State::Ready;
}

void Rfc2217Codec::fail(const QString &reason)
{
  // The first reason is kept, as later failures often follow from it. Failed is final: checkDone
  // acts only while Negotiating. A Ready codec can still end here, when the server withdraws an
  // option it had agreed to.
  if (m_state == State::Failed)
    return;
  m_state = State::Failed;
  m_failure = reason;
}

QString Rfc2217Codec::waitingFor() const
{
  QStringList missing;
  const Option &binary = m_options[OptBinary];
  if (binary.us != Side::On || binary.them != Side::On)
    missing << QStringLiteral("binary transmission");
  if (m_options[OptComPort].us != Side::On)
    missing << QStringLiteral("COM-PORT-OPTION");
  if (!m_awaiting.isEmpty())
    missing << QStringLiteral("the line settings");
  return missing.join(QStringLiteral(", "));
}
