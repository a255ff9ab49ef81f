// kelvo-pseudo-ts: writes the pseudo-language translation (en_XA) of a .ts file: every source
// text of it, shown through pseudoText().
#include "i18n/pseudo/PseudoText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {
// One text to translate; `comment` is its disambiguation and `numerus` marks a text that counts.
struct Message
{
  QString source;
  QString comment;
  bool numerus = false;
};
struct Context
{
  QString name;
  QList<Message> messages;
};

// Reads the file as a stream, attaching each name, source and comment to the context or message
// opened last, so it relies on the order of the elements. Translations already in the file are not
// kept.
QList<Context> readTs(QFile &file, QString *error)
{
  QList<Context> contexts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == u"context") {
      contexts.append(Context());
    } else if (xml.name() == u"name" && !contexts.isEmpty()) {
      contexts.last().name = xml.readElementText();
    } else if (xml.name() == u"message" && !contexts.isEmpty()) {
      Message m;
      // The attribute belongs to the start element, so it is read before the reader moves on to
      // the children.
      m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      contexts.last().messages.append(m);
    } else if (xml.name() == u"source" && !contexts.isEmpty() &&
               !contexts.last().messages.isEmpty()) {
      contexts.last().messages.last().source = xml.readElementText();
    } else if (xml.name() == u"comment" && !contexts.isEmpty() &&
               !contexts.last().messages.isEmpty()) {
      contexts.last().messages.last().comment = xml.readElementText();
    }
  }
  // `error` is written only on failure and must come in empty. The contexts returned with an error
  // may be incomplete.
  if (xml.hasError())
    *error = xml.errorString();
  return contexts;
}
} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Wrong usage exits with 2, a file that can't be read, parsed or written with 1.
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: kelvo-pseudo-ts IN.ts OUT.ts\n");
    return 2;
  }
  QFile in(args[1]);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "kelvo-pseudo-ts: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  QString error;
  // The input is read completely before the output is opened, so a parse error leaves an existing
  // output file alone.
  const QList<Context> contexts = readTs(in, &error);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "kelvo-pseudo-ts: %s: %s\n", qPrintable(args[1]), qPrintable(error));
    return 1;
  }
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a run that
  // fails midway leaves no half-written translation.
  QSaveFile out(args[2]);
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "kelvo-pseudo-ts: cannot write %s\n", qPrintable(args[2]));
    return 1;
  }
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
  xml.writeStartElement(QStringLiteral("TS"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
  // Declared as English, whose plural rules fit the two numerusform entries written below.
  xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
  for (const Context &c : contexts) {
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), c.name);
    for (const Message &m : c.messages) {
      xml.writeStartElement(QStringLiteral("message"));
      if (m.numerus)
        xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
      xml.writeTextElement(QStringLiteral("source"), m.source);
      // The comment is part of what a translation is looked up by, next to context and source;
      // without it, texts with a disambiguation would lose their own entry.
      if (!m.comment.isEmpty())
        xml.writeTextElement(QStringLiteral("comment"), m.comment);
      xml.writeStartElement(QStringLiteral("translation"));
      if (m.numerus) {
        // English has two forms; the pseudo text of the source serves both.
        xml.writeTextElement(QStringLiteral("numerusform"), pseudoText(m.source));
        xml.writeTextElement(QStringLiteral("numerusform"), pseudoText(m.source));
      } else {
        // The writer escapes markup, so an accelerator's "&" is stored as "&amp;" and reads back
        // unchanged.
        xml.writeCharacters(pseudoText(m.source));
      }
      xml.writeEndElement();
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  // commit() also fails when an earlier write did, so the writes above need no checks of their
  // own.
  return out.commit() ? 0 : 1;
}
