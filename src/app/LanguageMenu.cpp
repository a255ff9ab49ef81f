/*
 * Builds a menu of checkable actions from languages::shipped(), each carrying its language code as
 * data. A triggered action leads to choose(), which installs the translator, moves the check mark
 * and then stores the code. The mark is read from translators::current() rather than kept here, so
 * it is set again after a choice and whenever the menu is shown.
 */
#include "app/LanguageMenu.h"

#include "i18n/Languages.h"
#include "i18n/Retranslate.h"
#include "i18n/Translators.h"

#include <QAction>
#include <QActionGroup>

LanguageMenu::LanguageMenu(DeviceSettings settings, std::function<void(const InfoLine &)> tell,
                           QWidget *parent)
    : QMenu(parent), m_settings(std::move(settings)), m_tell(std::move(tell))
{
  setObjectName(QStringLiteral("languageMenu"));
  menuAction()->setObjectName(QStringLiteral("languageAction"));
  // Also in English, so that someone who cannot read the language on screen finds the way
  // back.
  keepTranslated(this, [this] {
    const QString title = tr("Language");
    // An untranslated title stays plain "Language"; a translated one such as "Sprache" becomes
    // "Sprache (Language)".
    setTitle(title == QLatin1String("Language") ? title : title + QStringLiteral(" (Language)"));
  });
  auto *group = new QActionGroup(this);
  for (const languages::Language &language : languages::shipped()) {
    QAction *action = addAction(language.nativeName);
    action->setObjectName(QStringLiteral("language_") + language.code);
    action->setData(language.code);
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, code = language.code] { choose(code); });
  }
  markCurrent();
}

void LanguageMenu::choose(const QString &code)
{
  translators::install(code);
  markCurrent();
  if (!m_settings.setValue(QString::fromLatin1(DeviceSettings::kLanguageKey), code))
    m_tell(InfoLine::translate("LanguageMenu",
                               "The language cannot be stored in %1; it applies until the "
                               "program ends.")
               .arg(m_settings.iniPath()));
}

void LanguageMenu::showEvent(QShowEvent *event)
{
  markCurrent();
  QMenu::showEvent(event);
}

void LanguageMenu::markCurrent()
{
  // setChecked() emits toggled, not triggered, so moving the mark does not run choose() again.
  for (QAction *action : actions())
    action->setChecked(action->data().toString() == translators::current());
}
