// The network client against small servers on 127.0.0.1 that fail in each way a serial
// server can, and a link whose server goes away.
#include "link/TcpClient.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "support/BlackHole.h"
#include "support/NamedRows.h"
#include "support/SimProcess.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namedrows::PrintTo;

// Accepts connections and hands each one to a script.
class FakeServer
{
public:
  // Listening on port 0 lets the system pick a free port, so servers running side by side do not
  // collide; port() tells which one it was. The handler runs only while events are processed.
  // Without a script a client is accepted and then left in silence, which is what the
  // ServerNeverNegotiates row needs.
  explicit FakeServer(std::function<void(QTcpSocket *)> onClient = {})
  {
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this, onClient] {
      // One newConnection signal may stand for several waiting connections, so the loop runs until
      // the null pointer that ends the queue. The sockets are children of m_server and go with it;
      // m_clients only points to them.
      while (QTcpSocket *s = m_server.nextPendingConnection()) {
        m_clients << s;
        // Calling an empty std::function would throw, so a server without a script skips the call.
        if (onClient)
          onClient(s);
      }
    });
  }
  quint16 port() const { return m_server.serverPort(); }
  const QList<QTcpSocket *> &clients() const { return m_clients; }

private:
  QTcpServer m_server;
  QList<QTcpSocket *> m_clients;
};

// Binds a listener just to learn a port number that was free, then lets it go, so that a
// connection to that port is refused.
quint16 closedPort()
{
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort(); // free again once probe is gone
}

struct OpenCase
{
  const char *name;
  // Called inside the test body, because the port numbers are known only once the servers listen.
  // Servers it starts go into the vector, which keeps them alive while the client tries to
  // connect.
  std::function<QString(std::vector<std::unique_ptr<FakeServer>> &, BlackHole &)> url;
  const char *mustSay;
};

class TcpClientOpen : public ::testing::TestWithParam<OpenCase>
{
};

TEST_P(TcpClientOpen, FailsSayingWhy)
{
  const OpenCase &c = GetParam();
  std::vector<std::unique_ptr<FakeServer>> servers;
  BlackHole hole;
  TcpClient client;
  // Both limits are 1000 ms, which is where the "within 1 s" in the expected texts comes from;
  // change them together.
  client.setTimeouts({1000, 1000});
  client.setPort(c.url(servers, hole));
  EXPECT_FALSE(client.open());
  EXPECT_FALSE(client.isConnected());
  // Only a part of the message is compared, so a row pins the words that tell the cause and not
  // the whole sentence.
  EXPECT_TRUE(client.errorString().contains(QString::fromUtf8(c.mustSay)))
      << client.errorString().toStdString();
}

QString at(const char *scheme, quint16 port)
{
  return QStringLiteral("%1://127.0.0.1:%2").arg(QString::fromLatin1(scheme)).arg(port);
}

// The servers are held by pointer, so the returned reference, and the this that the connection
// handler captured, stay valid when the vector grows.
FakeServer &serve(std::vector<std::unique_ptr<FakeServer>> &servers,
                  std::function<void(QTcpSocket *)> script)
{
  servers.push_back(std::make_unique<FakeServer>(std::move(script)));
  return *servers.back();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TcpClientOpen,
    ::testing::Values(
        OpenCase{"UnknownScheme", [](auto &, auto &) { return QStringLiteral("ftp://h:1"); },
                 "unknown kind of port \"ftp://\""},
        OpenCase{"NoTcpPort", [](auto &, auto &) { return QStringLiteral("rfc2217://h"); },
                 "no TCP port"},
        OpenCase{
            "HostNotFound",
            [](auto &, auto &) { return QStringLiteral("socket://no-such-host.invalid:4000"); },
            "host no-such-host.invalid not found"},
        OpenCase{"Refused", [](auto &, auto &) { return at("rfc2217", closedPort()); }, "refused"},
        OpenCase{"ConnectTimesOut", [](auto &, BlackHole &h) { return at("socket", h.port()); },
                 "within 1 s"},
        OpenCase{"ServerNeverNegotiates",
                 [](auto &s, auto &) { return at("rfc2217", serve(s, {}).port()); },
                 "did not finish the RFC 2217 negotiation within 1 s (no answer about binary "
                 "transmission, COM-PORT-OPTION)"},
        OpenCase{"ServerTurnsUsAway",
                 [](auto &s, auto &) {
                   // disconnectFromHost() closes only after pending data is written, so the client
                   // gets the line before the end of the connection and can quote it, without the
                   // line end.
                   return at("rfc2217", serve(s, [](QTcpSocket *c) {
                                          c->write("Port already in use\r\n");
                                          c->disconnectFromHost();
                                        }).port());
                 },
                 "closed the connection (it said: \"Port already in use\")"},
        OpenCase{"PlainTelnetServer",
                 [](auto &s, auto &) {
                   // Three Telnet commands of three bytes each. The last one turns down
                   // COM-PORT-OPTION, which is the refusal the expected text reports.
                   return at("rfc2217", serve(s, [](QTcpSocket *c) {
                                          c->write(QByteArray::fromHex("fffd00fffb00fffe2c"));
                                        }).port());
                 },
                 "no RFC 2217 here (COM-PORT-OPTION refused); for a raw TCP port use socket://"}),
    [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

TEST(TcpClient, RawBytesGoOutAsTheyAre)
{
  FakeServer server;
  TcpClient client;
  client.setPort(at("socket", server.port()));
  ASSERT_TRUE(client.open()) << client.errorString().toStdString();
  // The frame has a single FF and a doubled one. Telnet escapes FF by doubling it, so a raw socket
  // that did the same, or folded a pair into one, would change the seven bytes.
  const QByteArray frame = QByteArray::fromHex("0120ff03ffff40");
  ASSERT_TRUE(client.send(frame));
  // The server side sees the connection only when events run, so the wait covers both the accept
  // and the arrival of all seven bytes before first() is used.
  ASSERT_TRUE(waitUntil([&] {
    return !server.clients().isEmpty() && server.clients().first()->bytesAvailable() >= 7;
  }));
  EXPECT_EQ(server.clients().first()->readAll(), frame);
  server.clients().first()->write(QByteArray::fromHex("ff00ff"));
  // The buffer is larger than the reply, so the count of 3 shows that nothing was added; left(3)
  // cuts off the unused zeros.
  QByteArray got(8, '\0');
  ASSERT_TRUE(waitUntil([&] { return client.read(got.data(), 8) == 3; }));
  EXPECT_EQ(got.left(3), QByteArray::fromHex("ff00ff"));
}

TEST(TcpClient, ServerClosingLosesThePortAfterItsLastReply)
{
  FakeServer server;
  DeviceLink link;
  // The spies are attached before the link opens, so the counts below cover its whole life.
  QSignalSpy lost(&link, &DeviceLink::portLost);
  QSignalSpy closed(&link, &DeviceLink::closed);
  QSignalSpy frames(&link, &DeviceLink::frameReceived);
  const QString url = at("socket", server.port());
  ASSERT_TRUE(link.open(url)) << link.openError().toStdString();
  EXPECT_TRUE(link.isConnected());
  EXPECT_EQ(link.portName(), url);
  ASSERT_TRUE(waitUntil([&] { return !server.clients().isEmpty(); }));

  // A reply and the end of the connection in one go: the reply is still dispatched.
  QTcpSocket *peer = server.clients().first();
  peer->write(buildFrame(USBTEST));
  peer->disconnectFromHost();
  // Once the loss is reported, the frame count must already be 1: data that came before the close
  // is not thrown away with the connection.
  ASSERT_TRUE(waitUntil([&] { return lost.count() > 0; }));
  EXPECT_EQ(frames.count(), 1);
  EXPECT_EQ(lost.count(), 1);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(link.isConnected());
  EXPECT_EQ(lost.first().first().toString(),
            QStringLiteral("port %1 lost: the server closed the connection").arg(url));
  // After the loss a send is refused at once.
  EXPECT_FALSE(link.send(buildFrame(USBTEST)));
}

} // namespace
