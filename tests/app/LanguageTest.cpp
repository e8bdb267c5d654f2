#include "PelmorProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Language {
    const char *name;
    QStringList variables;
};

PelmorRun runUnder(const QStringList &arguments, const QString &database, const QStringList &variables)
{
    QProcessEnvironment environment = pelmorEnvironment(database);
    for (const QString &variable : {QStringLiteral("LANG"), QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
                                    QStringLiteral("LC_MESSAGES"), QStringLiteral("LC_TIME"),
                                    QStringLiteral("LC_NUMERIC")})
        environment.remove(variable);
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return runPelmor(arguments, environment);
}

bool operator==(const PelmorRun &a, const PelmorRun &b)
{
    return a.exitCode == b.exitCode && a.out == b.out && a.err == b.err;
}

} // namespace

// The command line's output is an interface scripts read: whatever language
// the user's desktop speaks, every command prints the same bytes.
TEST(CommandLineLanguage, OutputIsTheSameUnderEveryLanguage)
{
    QTemporaryDir directory;
    const QString database = directory.filePath(QStringLiteral("demo/pelmor.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(database).absolutePath()));
    QProcess demo;
    demo.start(QStringLiteral(PELMOR_DEMO_DATA), {database});
    ASSERT_TRUE(demo.waitForFinished(60000));
    ASSERT_EQ(demo.exitCode(), 0);

    const QList<QStringList> commands = {
        {QStringLiteral("--help")},
        {QStringLiteral("--list")},
        {QStringLiteral("--items")},
        {QStringLiteral("--items"), QStringLiteral("ferrous.example")},
        {QStringLiteral("--stories")},
        {QStringLiteral("--publishers")},
        {QStringLiteral("--sources")},
        {QStringLiteral("--search"), QStringLiteral("plant")},
        {QStringLiteral("--export-opml")},
        {QStringLiteral("--remove"), QStringLiteral("nowhere.example")},
        {QStringLiteral("--unread"), QStringLiteral("many")},
    };
    const QStringList plain = {QStringLiteral("LANG=C")};
    const QList<Language> others = {
        {"German", {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")}},
        {"German in every category", {QStringLiteral("LC_ALL=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de:en")}},
        {"Arabic", {QStringLiteral("LANG=ar_EG.UTF-8")}},
    };
    for (const QStringList &command : commands) {
        for (const Language &language : others) {
            const PelmorRun before = runUnder(command, database, plain);
            const PelmorRun under = runUnder(command, database, language.variables);
            // An age may turn over between two runs; it cannot turn back.
            const bool same = under == before || under == runUnder(command, database, plain);
            EXPECT_TRUE(same) << command.join(u' ').toStdString() << " under " << language.name << ":\n"
                              << under.out.toStdString() << under.err.toStdString() << "\nbut under LANG=C:\n"
                              << before.out.toStdString() << before.err.toStdString();
        }
    }
}
