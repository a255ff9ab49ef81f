#pragma once

#include "i18n/InfoLine.h"
#include "settings/DeviceSettings.h"

#include <QMenu>

#include <functional>

// "Language" on a window's context menu: the shipped languages, each in its own name. A choice
// applies at once (every open window is retranslated) and is stored as the language setting
// of config.ini; `tell` gets a line when it cannot be stored.
class LanguageMenu : public QMenu
{
  Q_OBJECT
public:
  LanguageMenu(DeviceSettings settings, std::function<void(const InfoLine &)> tell,
               QWidget *parent);

  // Chooses `code` as the user does.
  void choose(const QString &code);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void markCurrent();

  DeviceSettings m_settings;
  std::function<void(const InfoLine &)> m_tell;
};
