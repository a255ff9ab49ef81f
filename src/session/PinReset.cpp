/*
 * Sends the configured PIN and lets one awaited answer through as answered(). A single flag links
 * start(), the handler and giveUp().
 */
#include "session/PinReset.h"

#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"

UserMessage PinReset::answeredMessage()
{
  return {QString(), QStringLiteral("PIN reset OK!"), Prompter::Icon::Information};
}

PinReset::PinReset(DeviceLink &link, QObject *parent) : QObject(parent), m_link(link)
{
  m_link.dispatcher().setHandler(PINRESET, [this](const QByteArray &) {
    if (!m_awaited)
      return;
    // Cleared before the signal, so a slot may call start() again and keep its new wait.
    m_awaited = false;
    emit answered();
  });
}

PinReset::~PinReset()
{
  detach();
}

void PinReset::detach()
{
  m_awaited = false;
  m_link.dispatcher().setHandler(PINRESET, {});
}

QString PinReset::buttonText() const
{
  return QStringLiteral("Set Default PIN:[%1]").arg(m_link.settings().defaultPin);
}

QString PinReset::settingError() const
{
  return m_link.settings().pinError;
}

bool PinReset::start()
{
  if (!settingError().isEmpty())
    return false;
  const QByteArray frame = pinResetFrame(m_link.settings().defaultPin);
  // An empty frame is not sent, and a failed send leaves nothing awaited.
  m_awaited = !frame.isEmpty() && m_link.send(frame);
  return m_awaited;
}
