// Every translation is complete: lupdate, run afresh over the game's sources, finds no text that a
// .ts file lacks, and each .ts file has every text translated, finished, with every numbered
// argument of the English (%1, %2, %n) in each of its forms, and no text the sources no longer have.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

struct Message {
  QString source;
  QString comment;
  bool unfinished = false;
  QStringList forms;  // the translation, or each plural form
};

// Messages by context and source text (and disambiguation), as the file has them.
using Messages = QMap<QString, Message>;

QString KeyOf(const QString& context, const Message& message) {
  return context + QLatin1String(" / ") + message.source +
         (message.comment.isEmpty() ? QString() : QLatin1String(" (") + message.comment + QLatin1Char(')'));
}

Messages Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QXmlStreamReader xml(&file);
  Messages messages;
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() && !xml.isEndElement()) continue;
    const auto name = xml.name();
    if (xml.isEndElement()) {
      if (name == QLatin1String("message")) messages.insert(KeyOf(context, message), message);
      continue;
    }
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = Message{};
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      message.comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      message.unfinished = !type.isEmpty();  // unfinished, vanished or obsolete
      // A plural message keeps its forms in numerusform elements; any other its text.
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!text.isEmpty() || message.forms.isEmpty()) message.forms = {text};
    } else if (name == QLatin1String("numerusform")) {
      message.forms << xml.readElementText();
    }
  }
  if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
  return messages;
}

QSet<QString> Arguments(const QString& text) {
  QSet<QString> found;
  static const QRegularExpression argument(QStringLiteral("%(\\d+|n)"));
  for (const QRegularExpressionMatch& match : argument.globalMatch(text)) found.insert(match.captured());
  return found;
}

// What lupdate finds in the sources today, read from a .ts it writes afresh.
const Messages& Marked() {
  static const Messages marked = [] {
    static QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(LUPDATE), QStringList{QStringLiteral("@" TEXT_SOURCES_LIST)} +
                                               QStringLiteral(LUPDATE_OPTIONS).split(u',') +
                                               QStringList{QStringLiteral("-ts"), fresh});
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
      qFatal("lupdate failed: %s", lupdate.readAllStandardError().constData());
    }
    return Read(fresh);
  }();
  return marked;
}

// A message as a fault names it: its context and the start of its first line.
QString Shown(const QString& key) {
  const QString line = key.section(u'\n', 0, 0);
  return line.size() > 90 ? line.left(87) + QLatin1String("...") : line;
}

}  // namespace

class TranslationsCompleteTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY2(Marked().size() > 40, "lupdate found too few texts in the sources"); }

  void everyTextIsTranslated_data() {
    QTest::addColumn<QString>("file");
    for (const QString& file : QDir(QStringLiteral(TS_DIR)).entryList({QStringLiteral("brambix_*.ts")}, QDir::Files)) {
      QTest::newRow(qPrintable(file)) << QDir(QStringLiteral(TS_DIR)).filePath(file);
    }
  }
  void everyTextIsTranslated() {
    QFETCH(QString, file);
    const Messages translated = Read(file);
    QStringList faults;
    for (auto marked = Marked().begin(); marked != Marked().end(); ++marked) {
      const auto found = translated.find(marked.key());
      if (found == translated.end()) {
        faults << QString("missing (build the update_translations target): %1").arg(Shown(marked.key()));
        continue;
      }
      const bool empty = std::any_of(found->forms.begin(), found->forms.end(),
                                     [](const QString& form) { return form.trimmed().isEmpty(); });
      if (empty) {
        faults << QString("untranslated: %1").arg(Shown(marked.key()));
        continue;
      }
      if (found->unfinished) faults << QString("unfinished: %1").arg(Shown(marked.key()));
      const QSet<QString> wanted = Arguments(marked->source);
      for (const QString& form : found->forms) {
        const QSet<QString> given = Arguments(form);
        for (const QString& argument : wanted) {
          // A plural form of one thing may name it without its number.
          if (!given.contains(argument) && !(argument == QLatin1String("%n") && found->forms.size() > 1)) {
            faults << QString("%1 lacks %2: '%3'").arg(Shown(marked.key()), argument, form);
          }
        }
      }
    }
    for (auto message = translated.begin(); message != translated.end(); ++message) {
      if (!Marked().contains(message.key())) faults << QString("no longer in the sources: %1").arg(Shown(message.key()));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

QTEST_GUILESS_MAIN(TranslationsCompleteTest)
#include "test_translations_complete.moc"
