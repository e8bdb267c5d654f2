// Writes the pseudo-locale's catalog from the English one: every text
// bracketed in ⟦…⟧, its letters accented and its length grown by about 40 %,
// so that a picture of the panel under it shows text that bypasses the
// catalog (no brackets), text cut short (a missing ⟧) and layouts that do not
// give way to longer words.
//   pelmor-pseudo-catalog <pelmor_en.ts> <pelmor_pseudo.ts>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// One <message> of a .ts catalog; context is copied from the <name> read last, and forms keeps
// only non-empty numerusform texts.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QStringList forms;
};

QString accented(QChar letter)
{
    // Built once, on the first call, pairing the two strings by position, so 'a' maps to 'å';
    // characters absent from the table come back unchanged.
    static const QHash<QChar, QChar> accents = [] {
        const QString plain = QStringLiteral("aceinouyAEINOUYsz");
        const QString marked = QStringLiteral("åçéîñöüýÅÉÎÑÖÜÝšž");
        QHash<QChar, QChar> table;
        for (qsizetype i = 0; i < plain.size(); ++i)
            table.insert(plain[i], marked[i]);
        return table;
    }();
    return QString(accents.value(letter, letter));
}

// Placeholders (%1, %L2, %n) pass unchanged: the translation must keep them.
QString pseudo(const QString &text)
{
    QString out = QStringLiteral("⟦");
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '%' followed by a run of 'L', 'n' or digits is copied verbatim, so "%L1" and "%n"
        // survive. A '%' as the last character falls through to accented and stays as it is.
        if (text[i] == u'%' && i + 1 < text.size()) {
            out += text[i];
            while (i + 1 < text.size() && (text[i + 1] == u'L' || text[i + 1] == u'n' || text[i + 1].isDigit()))
                out += text[++i];
            continue;
        }
        out += accented(text[i]);
    }
    // Padding in short words, so that long texts can still wrap.
    const qsizetype padding = (text.size() * 2 + 4) / 5;
    // The padding is 40 % of the length, rounded up: 10 characters give (20 + 4) / 5 = 4, and 20
    // give 8, written as five '·', a space, then two '·'.
    for (qsizetype i = 0; i < padding; ++i)
        out += i % 6 == 5 ? u' ' : u'·';
    return out + QStringLiteral("⟧");
}

QList<Message> read(QFile &file)
{
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start elements matter; the texts are taken with readElementText, which also moves
        // past the element's end.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        // In a .ts file a context's <name> comes before its messages, so context holds until the
        // next <name>.
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // source, comment and numerusform are filled into the message begun last, which relies
            // on them following their <message> start as in a .ts file.
            messages.append({.context = context,
                             .numerus = xml.attributes().value(QLatin1StringView("numerus")) == u"yes"});
        } else if (name == u"source") {
            messages.last().source = xml.readElementText();
        } else if (name == u"comment") {
            messages.last().comment = xml.readElementText();
        } else if (name == u"numerusform") {
            const QString form = xml.readElementText();
            if (!form.isEmpty())
                messages.last().forms.append(form);
        }
    }
    if (xml.hasError())
        std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    // Any parse error gives an empty list, so main stops without writing messages.
    return xml.hasError() ? QList<Message>() : messages;
}

void write(QFile &file, const QList<Message> &messages)
{
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English plural rules: one form for one, another for the rest.
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    // Each message is written in a context element of its own, so a context with several messages
    // reappears once per message under the same name.
    for (const Message &message : messages) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), message.context);
        xml.writeStartElement(QStringLiteral("message"));
        if (message.numerus)
            xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), message.source);
        if (!message.comment.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), message.comment);
        xml.writeStartElement(QStringLiteral("translation"));
        if (message.numerus) {
            // A plural message without forms gets the source twice, one for each of the two
            // English forms.
            const QStringList forms = message.forms.isEmpty() ? QStringList{message.source, message.source}
                                                              : message.forms;
            for (const QString &form : forms)
                xml.writeTextElement(QStringLiteral("numerusform"), pseudo(form));
        } else {
            // A plain message's translation is bare text inside <translation>, not a numerusform.
            xml.writeCharacters(pseudo(message.source));
        }
        // Closes translation, message and context, in that order.
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelmor-pseudo-catalog <english.ts> <pseudo.ts>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    // The output is truncated before the input is parsed, so a failed parse still leaves it empty.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pelmor-pseudo-catalog: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const QList<Message> messages = read(in);
    // An empty list covers both a parse error and a catalog with no messages.
    if (messages.isEmpty())
        return 1;
    write(out, messages);
    return 0;
}
