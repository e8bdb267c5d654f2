/*
 * Builds the demonstration data through Store calls alone. fill walks the companies table: for
 * each it adds the company, a press feed and a Google News search, records fetches on the press
 * feed, saves a drawn logo where asked, sets links, then expands every story into one item per
 * outlet and inserts them together. item derives each record's address, cluster key, severity and
 * publisher from title and outlet with Ranking. fillCrowd imports numbered companies in bulk and
 * marks some feeds failing.
 */
#include "DemoData.h"

#include "Grading.h"
#include "ImportedCompany.h"
#include "Links.h"
#include "Logos.h"
#include "Outlets.h"
#include "Store.h"
#include "Words.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <initializer_list>

namespace DemoData {

namespace {

// One story: a headline that the given outlets carried, the first of them
// `minutesAgo` before now and each next one a few minutes earlier.
struct Story {
    // The headline, from which item derives the title, the address slug, the cluster key and the
    // severity.
    const char *title;
    // Outlet domains, one item each; the first is the newest.
    std::initializer_list<const char *> outlets;
    int minutesAgo;
    bool read = false;
    bool hidden = false;
};

struct Link {
    LinkKind kind;
    const char *url;
};

struct Company {
    const char *name;
    const char *domain;
    // Passed to addCompany as is; Northwind's 0x2F6FD0 is also the fill of the drawn logo.
    int tint;
    const char *aliases;
    std::initializer_list<Link> links;
    std::initializer_list<Story> stories;
    int failures = 0; // failed fetches in a row of the press feed
    // Only Northwind sets it; fill then saves logo() for that company.
    bool hasLogo = false;
};

// Rows give name, domain, tint, aliases, links and stories, then optional failures and hasLogo;
// Quarry has 3 failures and Ostrava no stories.
const Company companies[] = {
    {"Northwind Robotics", "northwind.example", 0x2F6FD0, "Northwind",
     {{LinkKind::website, "https://northwind.example"},
      {LinkKind::press, "https://northwind.example/press"},
      {LinkKind::linkedin, "https://www.linkedin.com/company/northwind-robotics-example"},
      {LinkKind::x, "https://x.com/northwind_example"},
      {LinkKind::github, "https://github.com/northwind-example"}},
     {{"Northwind Robotics recalls 12,000 warehouse arms after safety review",
       {"reuters.com", "bloomberg.com", "wsj.com", "therobotreport.com", "cnbc.com"}, 40},
      {"Northwind Robotics launches compact picking robot for small warehouses",
       {"techcrunch.com", "therobotreport.com", "theverge.com"}, 190, true},
      {"Northwind Robotics partners with Quarry Logistics on automated depots",
       {"freightwaves.com", "businesswire.com"}, 560},
      {"Northwind Robotics webinar: planning your first automated aisle", {"northwind.example"}, 1200},
      {"Northwind Robotics quarterly results beat estimates on service revenue",
       {"reuters.com", "marketwatch.com", "barrons.com"}, 4300, true}},
     0, true},
    {"Halcyon Bio", "halcyonbio.example", 0x1F7A6B, "",
     {{LinkKind::website, "https://halcyonbio.example"}, {LinkKind::ir, "https://investors.halcyonbio.example"}},
     {{"Halcyon Bio raises $180 million Series C to expand kidney trials",
       {"reuters.com", "fiercehealthcare.com", "forbes.com", "bloomberg.com"}, 125},
      {"Halcyon Bio names Dr. Amara Osei chief medical officer", {"modernhealthcare.com"}, 370},
      {"Halcyon Bio podcast: inside the organoid lab", {"halcyonbio.example"}, 900, true}}},
    {"Tessellate Energy", "tessellate.example", 0xC2622C, "Tessellate",
     {{LinkKind::website, "https://tessellate.example"}, {LinkKind::blog, "https://tessellate.example/blog"}},
     {{"Tessellate Energy opens battery plant in Ohio with 900 jobs", {"utilitydive.com", "apnews.com", "cnbc.com"}, 65},
      {"Tessellate Energy sponsors community solar roundup", {"tessellate.example"}, 730},
      {"Tessellate Energy faces SEC investigation over grid subsidies", {"wsj.com", "ft.com", "reuters.com"}, 1380,
       true}}},
    {"Quarry Logistics", "quarry.example", 0x6B4FBF, "",
     {{LinkKind::website, "https://quarry.example"}},
     {{"Quarry Logistics expands cold-chain network to Texas", {"freightwaves.com", "joc.com"}, 300},
      {"Quarry Logistics newsletter: peak season tips for shippers", {"quarry.example"}, 610}},
     3},
    {"Ferrous Motors", "ferrous.example", 0xB03A48, "Ferrous",
     {{LinkKind::website, "https://ferrous.example"},
      {LinkKind::youtube, "https://www.youtube.com/@ferrous-example"},
      {LinkKind::crunchbase, "https://www.crunchbase.com/organization/ferrous-example"}},
     {{"Ferrous Motors lays off 800 workers at Michigan plant",
       {"reuters.com", "bloomberg.com", "cnn.com", "usatoday.com", "washingtonpost.com", "nytimes.com"}, 28},
      {"Ferrous Motors unveils electric pickup with 400-mile range",
       {"theverge.com", "engadget.com", "arstechnica.com", "wired.com"}, 420},
      {"Ferrous Motors celebrates 50 years in Detroit", {"ferrous.example"}, 1080, true},
      {"Ferrous Motors blog: a winter driving guide", {"ferrous.example"}, 1300, false, true}}},
    {"Lumen Payments", "lumenpay.example", 0x2B8A3E, "Lumen",
     {{LinkKind::website, "https://lumenpay.example"}, {LinkKind::press, "https://lumenpay.example/newsroom"}},
     {{"Lumen Payments hit by data breach affecting card readers",
       {"theinformation.com", "techcrunch.com", "axios.com"}, 180},
      {"Lumen Payments introduces instant payouts for small merchants", {"businessinsider.com", "fortune.com"}, 660,
       true}}},
    {"Ostrava Cloud", "ostrava.example", 0x4A5568, "", {{LinkKind::website, "https://ostrava.example"}}, {}},
};

QString slug(const QString &title)
{
    // Lowercases first so the pattern's a-z covers capitals; each run of other characters becomes
    // one hyphen, then the text is cut to 60 characters, so "Halcyon Bio raises $180 million"
    // gives "halcyon-bio-raises-180-million".
    QString text = title.toLower();
    text.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return text.left(60);
}

ItemRecord item(const SourceRecord &feed, const Story &story, const QString &outlet, const QDateTime &published,
                const QDateTime &now)
{
    const QString title = QString::fromUtf8(story.title);
    const QString url = Ranking::canonicalize(QStringLiteral("https://www.%1/news/%2").arg(outlet, slug(title)));
    // The cluster key comes from the title alone, so every outlet's item of one story gets the key
    // that title gives; the publisher comes from the address, read and hidden from the story.
    return ItemRecord{
        .sourceId = *feed.id,
        .companyId = feed.companyId,
        .url = url,
        .title = title,
        .summary = std::nullopt,
        .publishedAt = published,
        .discoveredAt = now,
        .clusterKey = Ranking::clusterKey(title),
        .severity = toText(Ranking::severity(title)),
        .publisher = Ranking::domain(url),
        .isHidden = story.hidden,
        .isRead = story.read,
    };
}

// Northwind's logo: a blue tile with a white wind vane, as a downloaded
// logo would arrive, in PNG.
QByteArray logo()
{
    // Painted on a transparent 64 by 64 image and encoded as PNG bytes, which Logos::save receives
    // as it would a downloaded logo.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2F6FD0));
    painter.drawRect(0, 0, 64, 64);
    QPainterPath vane;
    vane.moveTo(14, 44);
    vane.lineTo(32, 12);
    vane.lineTo(38, 30);
    vane.lineTo(52, 22);
    vane.lineTo(40, 50);
    vane.lineTo(34, 36);
    vane.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(vane);
    // Painting must end before the image is saved.
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Finds the source just added by its address; a default record comes back when none matches.
SourceRecord feedWithUrl(Store &store, qint64 companyId, const QString &url)
{
    for (const SourceRecord &feed : store.sources(companyId)) {
        if (feed.url == url)
            return feed;
    }
    return {};
}

}

void fill(Store &store, const QDateTime &now)
{
    for (const Company &company : companies) {
        const QString name = QString::fromUtf8(company.name);
        const QString domain = QString::fromUtf8(company.domain);
        // The returned record's id keys every later write for this company.
        const qint64 id = *store.addCompany(name, domain, company.tint, QString::fromUtf8(company.aliases), 60,
                                            QStringLiteral("high")).id;

        const QString pressUrl = QStringLiteral("https://%1/press/feed.xml").arg(domain);
        store.addSource(id, SourceKind::press, pressUrl, name + QStringLiteral(" Press"));
        // Spaces in the name become +, so Northwind Robotics searches q=Northwind+Robotics.
        store.addSource(id, SourceKind::googleNews,
                        QStringLiteral("https://news.google.com/rss/search?q=%1&hl=en-US&gl=US&ceid=US:en")
                            .arg(QString(name).replace(u' ', u'+')),
                        name + QStringLiteral(" on Google News"));
        const SourceRecord feed = feedWithUrl(store, id, pressUrl);
        // One fetch without an error is recorded first, then one per failure, so a company with
        // failures ends on a failing streak.
        store.recordFetch(*feed.id, std::nullopt, std::nullopt, std::nullopt);
        // The last failure is the HTTP client's own long description, as
        // failing feeds often show.
        for (int failure = 0; failure < company.failures; ++failure) {
            // For Quarry's 3 failures, failures 0 and 1 record HTTP 503 and failure 2, the last,
            // records the long handshake message.
            const QString error = failure + 1 < company.failures
                ? QStringLiteral("HTTP 503")
                : QStringLiteral("SSL handshake failed: the certificate presented by %1 is valid for "
                                 "*.edge-cdn.example and its chain could not be verified")
                      .arg(domain);
            store.recordFetch(*feed.id, std::nullopt, std::nullopt, error);
        }
        if (company.hasLogo) {
            // When Logos::save returns no file, the company keeps no logo path.
            if (const auto file = Logos::save(logo(), domain))
                store.setLogoPath(*file, id);
        }

        for (const Link &link : company.links)
            store.setLink(id, link.kind, {}, QString::fromUtf8(link.url));

        QList<ItemRecord> items;
        for (const Story &story : company.stories) {
            // Each next outlet's item is seven minutes older: Northwind's recall at 40 gives
            // reuters.com 40, bloomberg.com 47 and wsj.com 54 minutes back.
            QDateTime published = now.addSecs(-qint64(story.minutesAgo) * 60);
            for (const char *outlet : story.outlets) {
                // Every item is filed under the press feed, whatever its outlet.
                items.append(item(feed, story, QString::fromUtf8(outlet), published, now));
                published = published.addSecs(-7 * 60);
            }
        }
        // All of a company's items reach the store in one insert.
        store.insert(items);
    }
}

void fillCrowd(Store &store)
{
    constexpr int companyCount = 1234;
    constexpr int feedCount = 5678;
    constexpr int failingCount = 910;
    QList<ImportedCompany> crowd;
    crowd.reserve(companyCount);
    for (int i = 0; i < companyCount; ++i) {
        const QString domain = QStringLiteral("company%1.example").arg(i + 1);
        // Company i gets tint i % 8 and feeds i, i+1234, i+2468 and so on below 5678; since 5678
        // is 4 × 1234 + 742, the first 742 companies get five feeds and the rest four.
        ImportedCompany company{QStringLiteral("Company %1").arg(i + 1), domain, i % 8, {}};
        // Feeds are dealt round, so that they add up to feedCount.
        for (int feed = i; feed < feedCount; feed += companyCount)
            company.feeds.append({SourceKind::press, QStringLiteral("https://%1/feed%2.xml").arg(domain).arg(feed), {}, true});
        crowd.append(std::move(company));
    }
    // All companies and feeds go in with one import, before any failure is recorded.
    store.importCompanies(crowd);
    int failed = 0;
    for (const SourceRecord &feed : store.sources()) {
        // The post-increment compares the count before the step, so the loop breaks at the 911th
        // source and the first 910 the store lists record HTTP 503.
        if (failed++ == failingCount)
            break;
        store.recordFetch(*feed.id, std::nullopt, std::nullopt, QStringLiteral("HTTP 503"));
    }
}

}
