/*
 * Runs the command-line mode. runIfRequested looks up argv[1] in the commands table, builds a
 * QCoreApplication or, for a command that decodes images, an offscreen QGuiApplication, hands the
 * handler the remaining arguments, then flushes and exits. Handlers with asynchronous work give
 * wait a coroutine, which blocks on that application's event loop. The usage text, the version
 * line and the --list report, read from the shared store, live here too.
 */
#include "CommandLineTools.h"

#include "Console.h"
#include "Store.h"
#include "StoreFailures.h"
#include "Version.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace CommandLineTools {

namespace {

using Handler = void (*)(const QStringList &arguments);

// A command word and its handler; decodesImages defaults to false, so most rows give only two
// fields.
struct Command {
    const char *word;
    Handler handler;
    // Logos are decoded here, and an SVG logo with text needs fonts, which
    // need a QGuiApplication.
    bool decodesImages = false;
};

// Has the Handler signature and ignores its arguments, so it can be the default handler for a word
// the table lacks.
void printUsage(const QStringList &)
{
    Console::printLine(usage());
}

// Every command word and its handler.
constexpr Command commands[] = {
    {"--list", [](const QStringList &) { list(); }},
    {"--add", add, true},
    {"--remove", remove},
    {"--scan", [](const QStringList &) { scan(); }},
    {"--items", items},
    {"--rehash", [](const QStringList &) { rehash(); }},
    {"--unread", unread},
    {"--logos", [](const QStringList &) { logos(); }, true},
    {"--stories", stories},
    {"--publishers", publishers},
    {"--sources", sources},
    {"--version", [](const QStringList &) { version(); }},
    {"--export-opml", exportOpml},
    {"--import-opml", importOpml},
    {"--search", search},
};

} // namespace

QString usage()
{
    return QStringLiteral("usage:\n"
                          "  pelmor --add <domain> [name]   add a company and discover its feeds\n"
                          "  pelmor --remove <domain>       remove a company and everything under it\n"
                          "  pelmor --list                  companies and their sources\n"
                          "  pelmor --scan                  fetch every enabled source once\n"
                          "  pelmor --items [domain]        most recent items\n"
                          "  pelmor --stories [domain]      items grouped into stories\n"
                          "  pelmor --publishers [domain]   outlets seen, as the source bar orders them\n"
                          "  pelmor --sources [on|off]      the master source list by category\n"
                          "  pelmor --rehash                recompute severities\n"
                          "  pelmor --unread [hours]        mark recent items unread again\n"
                          "  pelmor --logos                 fetch logos for companies missing one\n"
                          "  pelmor --version               marketing version, build number and commit\n"
                          "  pelmor --export-opml [file]    every company's feeds as OPML\n"
                          "  pelmor --import-opml <file>    add the companies and feeds of an OPML file\n"
                          "  pelmor --search <words> [--company <domain>]\n"
                          "                                 stored items that hold every word");
}

void runIfRequested(int argc, char **argv)
{
    // With no argument, or a first word not starting with "--", control returns and the panel
    // starts.
    if (argc < 2 || !QByteArrayView(argv[1]).startsWith("--"))
        return;

    // Starts out as the usage printer under the given word, so a word absent from the table, such
    // as --help, prints usage and still exits with status 0.
    Command command{argv[1], printUsage};
    for (const Command &known : commands) {
        if (QByteArrayView(argv[1]) == known.word)
            command = known;
    }

    // Asynchronous commands run their work on this application's event loop.
    // Commands show no window, so one that decodes images draws offscreen
    // and needs no display; the others stay without a GUI.
    std::unique_ptr<QCoreApplication> application;
    if (command.decodesImages) {
        // Set before the QGuiApplication is built, because the platform plugin is chosen when the
        // application is constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // mid(2) drops the program name and the command word, so for pelmor --items example.com the
    // handler gets only example.com.
    command.handler(QCoreApplication::arguments().mid(2));

    Console::flush();
    // Control never returns to the caller, so the panel does not start after a command.
    std::exit(EXIT_SUCCESS);
}

void wait(const std::function<QCoro::Task<>()> &body)
{
    // QCoro::waitFor runs an event loop until the task ends, so references the body captures stay
    // valid throughout; it relies on the application that runIfRequested builds before calling a
    // handler.
    QCoro::waitFor(body());
}

QString versionLine(const QString &marketingVersion, const QString &buildNumber, const QString &commit)
{
    // A missing commit only drops that part, so versionLine("1.4", "212", "") gives "Oxbell 1.4
    // (build 212)".
    if (marketingVersion.isEmpty() || buildNumber.isEmpty())
        return QStringLiteral("Oxbell (unbundled build)");
    QString line = QStringLiteral("Oxbell ") + marketingVersion + QStringLiteral(" (build ") + buildNumber;
    if (!commit.isEmpty())
        line += QStringLiteral(", ") + commit;
    return line + u')';
}

void version()
{
    Console::printLine(versionLine(QString::fromLatin1(Version::marketingVersion),
                                   QString::fromLatin1(Version::buildNumber), QString::fromLatin1(Version::commit)));
}

void list()
{
    Store &store = Store::shared();
    const QList<CompanyRecord> companies = orEmpty([&] { return store.companies(); });
    // The hint goes to standard error, so standard output stays empty for a database with no
    // companies.
    if (companies.isEmpty())
        Console::note(QStringLiteral("No companies tracked yet: pelmor --add <domain> adds one."));
    for (const CompanyRecord &company : companies) {
        const QList<SourceRecord> feeds = orEmpty([&] { return store.sources(company.id); });
        // The count is the size of one items read given Store::itemReadLimit, not a separate count
        // query.
        const qsizetype itemCount = orEmpty([&] { return store.items(*company.id, Store::itemReadLimit); }).size();
        Console::printLine(company.name + QStringLiteral("  [") + company.domain + QStringLiteral("]  ")
                           + QString::number(itemCount) + QStringLiteral(" items"));
        for (const SourceRecord &feed : feeds) {
            // The mark is blank for an enabled feed and x for a disabled one; the kind is padded
            // or cut to 12 characters so the addresses line up.
            QString line = QStringLiteral("  [") + (feed.enabled ? u' ' : u'x') + QStringLiteral("] ")
                + feed.kind.leftJustified(12, u' ', true) + u' ' + feed.url;
            // The kind of access alone: its secret is the secret store's.
            if (feed.auth != SourceAuth::none)
                line += QStringLiteral("  [") + toText(feed.auth) + u']';
            if (feed.lastError)
                line += QStringLiteral("  ! ") + *feed.lastError;
            Console::printLine(line);
        }
    }
}

}
