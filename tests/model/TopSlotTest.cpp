#include "ModelTesting.h"
#include "TopSlot.h"

#include <gtest/gtest.h>

namespace {

Story story(const QString &id, Severity severity, qint64 ageMinutes, const QStringList &domains)
{
    Story made{.id = id, .title = id, .severity = severity, .ageMinutes = ageMinutes};
    for (const QString &domain : domains)
        made.sources.append({.domain = domain, .address = QUrl("https://" + domain + "/" + id).toString(QUrl::FullyEncoded)});
    return made;
}

Company company(const QString &name, const QList<Story> &stories)
{
    return {.name = name, .stories = stories};
}

QStringList titles(const QList<TopSlot> &lines)
{
    QStringList list;
    for (const TopSlot &line : lines)
        list.append(line.title);
    return list;
}

TEST(TopSlotTest, FillsTheWidestReachFirst)
{
    const QString quiet;
    const struct {
        const char *what;
        QList<Company> companies;
        QStringList titles;
    } cases[] = {
        {"nothing at all", {}, {quiet, quiet, quiet}},
        {"one story half an hour old", {company("Acme", {story("fresh", Severity::routine, 30, {"wsj.com"})})},
         {"fresh", quiet, quiet}},
        {"an old high and a recent notable",
         {company("Acme", {story("old", Severity::high, 3 * 1440, {"ft.com"}), story("recent", Severity::notable, 10, {"ft.com"})})},
         {"old", "recent", quiet}},
        {"equal high stories: more hits win",
         {company("Acme", {story("three", Severity::high, 20, {"a.com", "b.com", "c.com"})}),
          company("Bolt", {story("five", Severity::high, 20, {"a.com", "b.com", "c.com", "d.com", "e.com"})})},
         {"five", "three", quiet}},
        {"nothing within a week", {company("Acme", {story("ancient", Severity::high, 20000, {"ft.com"})})},
         {quiet, quiet, quiet}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(titles(TopSlot::build(c.companies, {})), c.titles) << c.what;
}

TEST(TopSlotTest, LinesTellOutletsAgeAndCompany)
{
    const QList<Company> companies{
        company("Acme", {story("one outlet", Severity::high, 120, {"wsj.com", "wsj.com"})}),
        company("Bolt", {story("three outlets", Severity::notable, 30, {"wsj.com", "ft.com", ""})}),
    };
    const QList<TopSlot> lines = TopSlot::build(companies, {});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].id, "7d");
    EXPECT_EQ(lines[0].otherOutlets, 0);
    EXPECT_EQ(lines[0].ageMinutes, 120);
    EXPECT_EQ(lines[0].companyName, "Acme");
    EXPECT_EQ(lines[0].source, "wsj.com");
    EXPECT_EQ(lines[0].url, QUrl("https://wsj.com/one outlet"));
    EXPECT_EQ(lines[0].severity, Severity::high);
    EXPECT_EQ(lines[1].otherOutlets, 2);
    EXPECT_EQ(lines[1].ageMinutes, 30);
    EXPECT_EQ(lines[1].companyName, "Bolt");
    // The quiet third line has no severity or link and is named after the company of the last
    // filled line.
    EXPECT_TRUE(lines[2].isQuiet);
    EXPECT_EQ(lines[2].severity, Severity::none);
    EXPECT_EQ(lines[2].companyName, "Bolt") << "the company heard from last";
    EXPECT_TRUE(lines[2].url.isEmpty());
}

TEST(TopSlotTest, QuietLinesKeepTheLastScan)
{
    const QDateTime lastScan = QDateTime::currentDateTime();
    // Quiet lines carry the given last scan, and with no companies their company name stays empty.
    EXPECT_EQ(TopSlot::build({}, lastScan).first().lastScan, lastScan);
    EXPECT_TRUE(TopSlot::build({}, lastScan).first().companyName.isEmpty()) << "no company heard from yet";
}

}
