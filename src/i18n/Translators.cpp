#include "i18n/Translators.h"

#include "i18n/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace translators {

namespace {
QPointer<QTranslator> &ours()
{
  static QPointer<QTranslator> t;
  return t;
}
QPointer<QTranslator> &qts()
{
  static QPointer<QTranslator> t;
  return t;
}
QString &currentCode()
{
  static QString code = QString::fromLatin1(languages::kEnglish);
  return code;
}

// Qt's own translations: beside the program (a Windows installation ships them in
// translations/), else where this Qt keeps them.
bool loadQtTranslation(QTranslator &translator, const QString &code)
{
  const QString file = QStringLiteral("qtbase_") + code;
  const QStringList folders = {QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/translations"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  for (const QString &folder : folders)
    if (translator.load(file, folder))
      return true;
  return false;
}

void drop(QPointer<QTranslator> &t)
{
  if (!t)
    return;
  QCoreApplication::removeTranslator(t);
  delete t;
}
} // namespace

bool install(const QString &code)
{
  drop(ours());
  drop(qts());
  currentCode() = QString::fromLatin1(languages::kEnglish);
  // English has a translation too: the singular and plural of the texts that count (%n).
  const QString name = code.isEmpty() ? QString::fromLatin1(languages::kEnglish) : code;
  auto *own = new QTranslator(QCoreApplication::instance());
  if (!own->load(QStringLiteral(":/i18n/kelvo_") + name + QStringLiteral(".qm"))) {
    delete own;
    return false;
  }
  // Qt's own texts first, ours over them: a text of ours is never replaced by Qt's.
  if (name != QLatin1String(languages::kPseudo) && name != QLatin1String(languages::kEnglish)) {
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (loadQtTranslation(*qt, code)) {
      QCoreApplication::installTranslator(qt);
      qts() = qt;
    } else {
      delete qt;
    }
  }
  QCoreApplication::installTranslator(own);
  ours() = own;
  currentCode() = name;
  return true;
}

QString current()
{
  return currentCode();
}

} // namespace translators
