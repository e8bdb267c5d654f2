/*
 * Tests of the actions the app offers on its model: adding and editing companies, managing feeds,
 * logos, custom outlets, notification levels and marking stories read. The ModelTest fixture
 * supplies a store (t.store), a local server, lazily built model parts, and helpers that settle
 * the event loop or wait for a condition. AppModelActions adds helpers that record a new company's
 * progress signals and look up rows and links directly in the store. Model-side calls are checked
 * against both the published model and the stored rows, and tests that trigger scans wait until
 * scanning stops.
 */
#include "Database.h"
#include "FixtureSites.h"
#include "Logos.h"
#include "ModelTesting.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Fixture whose helpers read back through the store rather than the model, so every check sees
// what was written.
class AppModelActions : public ModelTest
{
protected:
    // Adds the company and waits until its first scan is over, collecting
    // every count of feeds read its row showed on the way (-1: none).
    QList<int> add(const CompanyDraft &draft)
    {
        // One entry per populatingChanged signal: the first number in populating(), or -1 once the
        // list is empty.
        QList<int> statuses;
        const auto connection = QObject::connect(&model(), &AppModel::populatingChanged, [&] {
            statuses.append(model().populating().isEmpty() ? -1 : model().populating().first());
        });
        companies().addCompany(draft);
        // Waits for the company's first scan to end before disconnecting, so the final -1 is
        // recorded.
        EXPECT_TRUE(waitUntil([&] { return model().populating().isEmpty(); }));
        QObject::disconnect(connection);
        settle();
        return statuses;
    }

    // Linear search of the stored companies by normalised domain; nullopt when none matches.
    std::optional<CompanyRecord> row(const QString &domain)
    {
        for (const CompanyRecord &company : t.store->companies()) {
            if (company.domain == domain)
                return company;
        }
        return std::nullopt;
    }

    // Requires the company to exist, because its id is dereferenced unchecked. Matches on both
    // kind text and label, and returns an empty string when no link matches.
    QString link(const QString &domain, LinkKind kind, const QString &label = {})
    {
        for (const CompanyLink &each : t.store->links(*row(domain)->id)) {
            if (each.kind == toText(kind) && each.label == label)
                return each.url;
        }
        return {};
    }
};

TEST_F(AppModelActions, AddingACompanyShowsItsProgressThroughToTheFirstScan)
{
    FixtureSites::serveNewsroomSite(server);

    // The padded URL with scheme, www and path is expected to be stored as acme.example. The blank
    // blog link is skipped, so the blog link found on the site is used instead.
    const QList<int> statuses = add({.domain = " https://www.acme.example/en ",
                                      .links = {{.kind = LinkKind::press, .url = "https://acme.example/press-room"},
                                                {.kind = LinkKind::blog, .url = " \t "}}});

    // 0 while the site is searched, 2 while the two discovered feeds are read, then -1 once
    // populating is empty.
    EXPECT_EQ(statuses, QList<int>({0, 2, -1})) << "looking, then reading two feeds, then done";
    const std::optional<CompanyRecord> acme = row("acme.example");
    ASSERT_TRUE(acme);
    // The guess from the domain gave way to the home page's title.
    EXPECT_EQ(acme->name, "Acme Robotics");
    // 0x1F7A6B is the first colour the model hands out, the same one
    // AppModelActions.TheSeventhCompanyTakesTheFirstColourAgain expects.
    EXPECT_EQ(acme->tint, 0x1F7A6B);
    EXPECT_EQ(acme->cadenceMinutes, 60);
    // The same two feeds the progress count reported.
    EXPECT_EQ(t.store->sources(*acme->id).size(), 2);
    // The typed press link beat the discovered one; the blank one was skipped.
    EXPECT_EQ(link("acme.example", LinkKind::press), "https://acme.example/press-room");
    EXPECT_EQ(link("acme.example", LinkKind::blog), "https://acme.example/blog");
    // The site's own domain is an outlet, its first scan has run, and the
    // logo that does not answer left the company without one.
    EXPECT_TRUE(schedule().lastScan().isValid());
    EXPECT_FALSE(schedule().isScanning());
    // -1 means the row no longer shows a count of feeds being read.
    EXPECT_EQ(model().companies().first().feedsReading, -1);
    EXPECT_EQ(acme->logoPath, "");
}

TEST_F(AppModelActions, ATypedNameIsNeverReplaced)
{
    FixtureSites::serveNewsroomSite(server);
    add({.domain = "acme.example", .name = "Acme"});
    EXPECT_EQ(row("acme.example")->name, "Acme");
}

TEST_F(AppModelActions, AddingATrackedDomainKeepsItsRowAndMergesFeeds)
{
    FixtureSites::serveNewsroomSite(server);
    // The company is already stored with its own name and tint, plus one feed the site does not
    // advertise.
    const qint64 acme = addCompany("Acme Works", "acme.example", 0x2B5FA8);
    addFeed(acme, "https://acme.example/old.xml");

    const QList<int> statuses = add({.domain = "acme.example"});

    // Three feeds are read: the stored one plus the two the site offers. The existing row's name
    // and tint survive, and no second row is created.
    EXPECT_EQ(statuses, QList<int>({0, 3, -1}));
    EXPECT_EQ(row("acme.example")->name, "Acme Works");
    EXPECT_EQ(row("acme.example")->tint, 0x2B5FA8);
    EXPECT_EQ(t.store->companies().size(), 1);
}

TEST_F(AppModelActions, TheSeventhCompanyTakesTheFirstColourAgain)
{
    const QStringList domains{"a.example", "b.example", "c.example", "d.example", "e.example", "f.example"};
    for (const QString &domain : domains)
        addCompany(domain, domain);
    // Builds the model now, so the six rows exist before the seventh is added.
    model();

    add({.domain = "seventh.example", .name = "Seventh"});

    EXPECT_EQ(row("seventh.example")->tint, 0x1F7A6B);
    // The store's 0x1F7A6B and the model's QColor(31, 122, 107) are the same colour: 0x1F is 31,
    // 0x7A is 122, 0x6B is 107.
    EXPECT_EQ(company("Seventh")->tint, QColor(31, 122, 107));
}

TEST_F(AppModelActions, AnInvalidDomainDoesNothingAndSaysSo)
{
    // Counts populatingChanged emissions, to prove a rejected domain never starts a lookup.
    QSignalSpy populating(&model(), &AppModel::populatingChanged);
    EXPECT_EQ(companies().addCompany({.domain = "   "}), AddOutcome::notADomain);
    EXPECT_EQ(companies().addCompany({.domain = "http:// acme.example"}), AddOutcome::notADomain);
    // Full as typed, but not once normalised.
    EXPECT_EQ(companies().addCompany({.domain = "https://www.a.b/x"}), AddOutcome::notADomain);
    EXPECT_TRUE(t.store->companies().isEmpty());
    EXPECT_EQ(populating.count(), 0);
}

TEST_F(AppModelActions, ACompanyTheStoreRefusesIsNotLookedFor)
{
    // The trigger aborts every insert into the company table, so the store refuses the new row.
    Database(t.path()).execute("CREATE TRIGGER refuse BEFORE INSERT ON company BEGIN SELECT RAISE(ABORT, 'full'); END");
    QSignalSpy populating(&model(), &AppModel::populatingChanged);

    EXPECT_EQ(companies().addCompany({.domain = "acme.example"}), AddOutcome::notStored);

    EXPECT_TRUE(t.store->companies().isEmpty());
    EXPECT_EQ(populating.count(), 0);
}

TEST_F(AppModelActions, ACompanyIsStoredBeforeAddingReturns)
{
    // Mixed case and a path are normalised away, and the row is readable as soon as addCompany
    // returns.
    EXPECT_EQ(companies().addCompany({.domain = "ACME.example/news"}), AddOutcome::added);
    EXPECT_TRUE(row("acme.example").has_value());
    // Lets the background lookup for the new company finish before the test ends.
    EXPECT_TRUE(waitUntil([&] { return model().populating().isEmpty(); }));
}

TEST_F(AppModelActions, EditingACompanyRewritesItsLinks)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    t.store->setLink(acme, LinkKind::press, {}, "https://acme.example/press");
    model();

    // The third argument is stored as the company's aliases. A blank press URL deletes the press
    // link. The custom URL is trimmed. The github link is found with an empty label, so a label on
    // a non-custom kind is not kept.
    companies().updateCompany(company("Acme")->id, "", "Acme Corp", QColor(168, 62, 69),
                          {{.kind = LinkKind::press, .url = "  "},
                           {.kind = LinkKind::custom, .label = "Careers", .url = " https://acme.example/jobs\n"},
                           {.kind = LinkKind::github, .label = "ignored", .url = "https://github.com/acme"}});
    settle();

    EXPECT_EQ(company("Acme")->tint, QColor(168, 62, 69));
    EXPECT_EQ(row("acme.example")->aliases, "Acme Corp");
    EXPECT_EQ(link("acme.example", LinkKind::press), "");
    EXPECT_EQ(link("acme.example", LinkKind::custom, "Careers"), "https://acme.example/jobs");
    EXPECT_EQ(link("acme.example", LinkKind::github), "https://github.com/acme");
    // The company was scanned again after the change.
    EXPECT_TRUE(waitUntil([&] { return schedule().lastScan().isValid() && !schedule().isScanning(); }));
    EXPECT_EQ(row("acme.example")->aliases, "Acme Corp");
}

TEST_F(AppModelActions, FeedsAreAddedChangedSwitchedAndRetried)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    model();

    // Adding a feed starts a scan straight away.
    feeds().addFeed(acme, SourceKind::blog, "https://acme.example/blog.xml", "Blog");
    EXPECT_TRUE(schedule().isScanning());
    settle();
    ASSERT_EQ(model().feeds().size(), 1);
    // Copied so its id can still be used after later changes reload the model's list.
    SourceRecord feed = model().feeds().first();
    EXPECT_TRUE(waitUntil([&] { return !schedule().isScanning(); }));
    // Nothing answers the address: the scan recorded a failure.
    EXPECT_EQ(model().failingCount(), 1);

    // A switched-off feed drops out of feedCount and does not start a scan.
    feeds().setFeedEnabled(*feed.id, false);
    EXPECT_EQ(model().feedCount(), 0);
    EXPECT_FALSE(schedule().isScanning());

    // A retry switches the feed back on, clears its failure and scans again.
    feeds().retry(*feed.id);
    EXPECT_EQ(model().feedCount(), 1);
    EXPECT_EQ(model().failingCount(), 0);
    EXPECT_TRUE(schedule().isScanning());
    EXPECT_TRUE(waitUntil([&] { return !schedule().isScanning(); }));

    feeds().updateFeed(*feed.id, SourceKind::press, "https://acme.example/press.xml", "Press");
    settle();
    feed = model().feeds().first();
    EXPECT_EQ(feed.url, "https://acme.example/press.xml");
    EXPECT_EQ(feed.kind, "press");
    EXPECT_TRUE(waitUntil([&] { return !schedule().isScanning(); }));

    // An id matching no feed does nothing and starts no scan.
    feeds().retry(*feed.id + 1000);
    EXPECT_FALSE(schedule().isScanning());
}

TEST_F(AppModelActions, AChosenLogoOfAnyListedFormatIsStoredAsPng)
{
    addCompany("Acme", "acme.example");
    model();
    // Whether the model took the bytes for the logo, once it has decoded them.
    const auto adopt = [&](const QByteArray &data) {
        QSignalSpy taken(&companies(), &CompanyEditor::logoImageTaken);
        companies().adoptLogoImage(data, company("Acme")->id);
        EXPECT_TRUE(waitUntil([&] { return !taken.isEmpty(); }));
        settle();
        EXPECT_EQ(taken.value(0).value(0).toLongLong(), company("Acme")->id);
        return taken.value(0).value(1).toBool();
    };
    EXPECT_FALSE(adopt("<html>not an image</html>"));
    EXPECT_EQ(company("Acme")->logoPath, "");

    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    // Each format starts from a company with no logo. Every format except TIFF is accepted and
    // stored as a PNG named after the domain.
    for (const char *format : {"png", "jpg", "bmp", "ico", "tiff", "webp"}) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, format)) << format;
        companies().removeLogo(company("Acme")->id);
        settle();
        EXPECT_EQ(company("Acme")->logoPath, "") << format;
        // Site icons never come as TIFF.
        const bool listed = QByteArray(format) != "tiff";
        EXPECT_EQ(adopt(data), listed) << format;
        EXPECT_EQ(company("Acme")->logoPath, listed ? QStringLiteral("acme.example.png") : QString()) << format;
    }
    // SVG needs the fonts of a QGuiApplication, which the panel has and this
    // test does not: refused here, drawn by the panel and by --logos.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                           R"(<rect width="32" height="32" fill="teal"/></svg>)";
    companies().removeLogo(company("Acme")->id);
    EXPECT_FALSE(adopt(svg));
    EXPECT_EQ(company("Acme")->logoPath, "");
}

TEST_F(AppModelActions, CustomOutletsAreNormalisedAndSwitchedOn)
{
    const struct {
        QString domain;
        QString name;
        QString stored;
        QString label;
    } cases[] = {{"https://www.Local-Paper.example/news", "", "local-paper.example", "local-paper.example"},
                 {"trade.example", "Trade Weekly", "trade.example", "Trade Weekly"}};
    for (const auto &c : cases) {
        // A URL with www, mixed case and a path is stored as the bare lower-case domain. With no
        // name given, the label falls back to that domain. Each added outlet is switched on and
        // marked custom.
        parts().catalog.addCustomSource(c.domain, c.name, SourceCategory::trade);
        settle();
        const auto row = std::ranges::find(model().catalog(), c.stored, &CatalogRecord::domain);
        ASSERT_NE(row, model().catalog().end()) << c.domain.toStdString();
        EXPECT_EQ(row->name, c.label);
        EXPECT_TRUE(row->enabled);
        EXPECT_TRUE(row->isCustom);
    }
    const qsizetype rows = model().catalog().size();
    // A blank domain adds no row.
    parts().catalog.addCustomSource("  ", "Nothing", SourceCategory::trade);
    EXPECT_EQ(model().catalog().size(), rows);
}

}

TEST_F(AppModelActions, TheNotifyLevelIsStoredAsItsName)
{
    addCompany("Acme", "acme.example");
    const qint64 acme = company("Acme")->id;
    // A new company starts at the high level.
    EXPECT_EQ(companies().notifyLevelFor(acme), NotifyLevel::high);

    for (const NotifyLevel level : {NotifyLevel::notable, NotifyLevel::none, NotifyLevel::routine}) {
        companies().setNotifyLevel(acme, level);
        EXPECT_EQ(companies().notifyLevelFor(acme), level);
        // The stored column holds the level's name as given by NotifyLevels::toText.
        EXPECT_EQ(row("acme.example")->notifyLevel, NotifyLevels::toText(level));
    }

    // A level a newer version wrote reads as other, which is never written.
    t.store->setNotifyLevel(QStringLiteral("something newer"), acme);
    EXPECT_EQ(companies().notifyLevelFor(acme), NotifyLevel::other);
    // Setting other leaves the unknown stored text in place instead of overwriting it.
    companies().setNotifyLevel(acme, NotifyLevel::other);
    EXPECT_EQ(row("acme.example")->notifyLevel, "something newer");
}

TEST_F(AppModelActions, MarkAllReadReadsEveryCompanysStories)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 globex = addCompany("Globex", "globex.example");
    // Each company gets one story, so the first story of each is the one checked.
    addItem(acme, "Acme opens a plant", "reuters.com", 10);
    addItem(globex, "Globex hires", "apnews.com", 20);
    const auto isRead = [&](const QString &name) { return company(name)->stories.constFirst().isRead; };
    EXPECT_FALSE(isRead("Acme"));

    model().markAllRead();
    // markAllRead completes asynchronously. The stored item must be read too, not only the model's
    // copy.
    EXPECT_TRUE(waitUntil([&] { return isRead("Acme") && isRead("Globex"); }));
    EXPECT_TRUE(t.store->items(acme, 10).constFirst().isRead);
}
