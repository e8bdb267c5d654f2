#include "QtPrinters.h"
#include "Severity.h"
#include "Store.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int runDemoData(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PELMOR_DEMO_DATA), arguments);
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class DemoDataTest : public testing::Test
{
protected:
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("demo/pelmor.sqlite"));
};

// The pictures of the panel rely on every kind of thing being there.
TEST_F(DemoDataTest, FillsAFreshDatabaseWithEveryKindOfThingThePanelShows)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_EQ(runDemoData({path}), 0);

    Store store(path);
    const QList<CompanyRecord> companies = store.companies();
    EXPECT_GE(companies.size(), 6);

    QSet<QString> severities;
    bool someRead = false;
    bool someUnread = false;
    bool multiOutlet = false;
    bool logo = false;
    bool links = false;
    bool failing = false;
    for (const CompanyRecord &company : companies) {
        QHash<QString, QSet<QString>> outletsByStory;
        for (const ItemRecord &item : store.items(*company.id, 1000)) {
            severities.insert(item.severity);
            (item.isRead ? someRead : someUnread) = true;
            outletsByStory[item.clusterKey].insert(item.publisher);
        }
        for (const QSet<QString> &outlets : std::as_const(outletsByStory))
            multiOutlet = multiOutlet || outlets.size() > 1;
        if (!company.logoPath.isEmpty())
            logo = logo || QFileInfo::exists(QFileInfo(path).absolutePath() + QStringLiteral("/logos/") + company.logoPath);
        links = links || !store.links(*company.id).isEmpty();
        for (const SourceRecord &feed : store.sources(*company.id))
            failing = failing || (feed.failureCount > 0 && feed.lastError);
    }
    EXPECT_EQ(severities, (QSet<QString>{toText(Severity::high), toText(Severity::notable), toText(Severity::routine)}));
    EXPECT_TRUE(someRead);
    EXPECT_TRUE(someUnread);
    EXPECT_TRUE(multiOutlet);
    EXPECT_TRUE(logo);
    EXPECT_TRUE(links);
    EXPECT_TRUE(failing);
}

TEST_F(DemoDataTest, NeverWritesIntoAnExistingFile)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();

    EXPECT_EQ(runDemoData({path}), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "mine");
}

TEST_F(DemoDataTest, WantsExactlyOnePath)
{
    EXPECT_EQ(runDemoData({}), 2);
    EXPECT_EQ(runDemoData({path, path}), 2);
}

}
