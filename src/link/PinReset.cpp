/*
 * Sends the PIN reset frame on start() and reports the processor's answer through a handler that
 * the constructor registers with the link's dispatcher.
 */
#include "link/PinReset.h"

#include "link/AppTitle.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "link/Prompter.h"

PinReset::PinReset(DeviceLink &link, Prompter &prompter, QObject *parent)
    : QObject(parent), m_link(link), m_prompter(prompter)
{
  m_link.dispatcher().setHandler(PINRESET, [this](const QByteArray &) {
    emit answered();
    m_prompter.showMessage(applicationTitle(), QStringLiteral("PIN reset OK!"),
                           Prompter::Icon::Information);
  });
}

PinReset::~PinReset()
{
  detach();
}

void PinReset::detach()
{
  // The handler captures this object, so it must be gone before the object is.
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
  // An empty frame means the PIN was not four digits; send() is not called then.
  return !frame.isEmpty() && m_link.send(frame);
}
