/*
 * Checks the values the model derives for display: short age texts, the timestamp form chosen by
 * distance from now, publisher tints, house styles and ranking, stories built from items,
 * companies built from feeds and stories, and tile colours. Items are made relative to one fixed
 * UTC instant, so each case's minute offsets are its ages. Story and company cases first pass
 * their records through Prepared, which loads them into CompanyItems, lists every index as shown
 * and prepares them with stamp forms for that instant. Story::from and Company::storiesOf then
 * take the prepared items and that index list.
 */
#include "Age.h"
#include "BrandStyle.h"
#include "Company.h"
#include "ModelTesting.h"
#include "Publisher.h"
#include "TileColours.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// A fixed instant in UTC, so results do not depend on the machine's clock or zone; item and story
// ages are measured from it.
const QDateTime now(QDate(2024, 3, 5), QTime(14, 0), Qt::UTC);

// A negative minutesAgo places the item in the future. Url and cluster key are derived from id, so
// distinct ids give distinct keys; for example, id 3 gets cluster key k3.
ItemRecord item(qint64 id, const QString &title, const QString &publisher, qint64 minutesAgo,
                const QString &severity = "routine")
{
    return {.id = id,
            .url = "https://" + publisher + "/" + QString::number(id),
            .title = title,
            .publishedAt = now.addSecs(-minutesAgo * 60),
            .clusterKey = "k" + QString::number(id),
            .severity = severity,
            .publisher = publisher};
}

// The items prepared as the model prepares them, every one shown.
struct Prepared {
    // update has to run before prepare, because prepare is given indices into the loaded records,
    // here 0 to size-1, so no record is left out.
    explicit Prepared(const QList<ItemRecord> &records)
    {
        items.update(records);
        for (qsizetype i = 0; i < records.size(); ++i)
            all.append(i);
        // Stamp forms are built against the same fixed now the items were aged from, so day
        // boundaries agree with the ages.
        items.prepare(all, Age::StampForms(now));
    }

    CompanyItems items;
    // Indices of every record, passed to prepare and later to Story::from and Company::storiesOf
    // as the shown set.
    QList<qsizetype> all;
};

TEST(AgeTest, ShortFormsByMagnitude)
{
    const struct {
        qint64 minutes;
        QString text;
    } cases[] = {{-5, "now"}, {0, "now"}, {1, "1m"}, {59, "59m"}, {60, "1h"}, {1439, "23h"}, {1440, "1d"}, {4000, "2d"}};
    for (const auto &c : cases)
        EXPECT_EQ(Age::shortForm(c.minutes), c.text) << c.minutes;
}

TEST(AgeTest, StampsByDistance)
{
    // The same wall-clock time as now, read in the system zone, so the expected strings, which go
    // through toLocalTime, match whatever zone the tests run in.
    const QDateTime localNow
        = QDateTime(QDate(2024, 3, 5), QTime(14, 0)).toTimeZone(QTimeZone::systemTimeZone());
    const Age::StampForms forms(localNow);
    const QLocale locale = QLocale::system();
    // One hour back is still today and shows the time of day. Three days back falls within a week
    // and shows the weekday. Thirty days back shows day and month.
    const struct {
        QDateTime date;
        Age::StampForm form;
        QString pattern;
    } cases[] = {{localNow.addSecs(-3600), Age::StampForm::timeOfDay, "HH:mm"},
                 {localNow.addDays(-3), Age::StampForm::weekdayAndTime, "ddd HH:mm"},
                 {localNow.addDays(-30), Age::StampForm::dayAndMonth, "d MMM"}};
    for (const auto &c : cases) {
        EXPECT_EQ(forms.of(c.date.toMSecsSinceEpoch()), c.form) << c.pattern.toStdString();
        // Expected text comes from the system locale, so the check holds whatever locale the
        // machine uses.
        EXPECT_EQ(Age::stamp(c.date, c.form, localNow.timeZone()), locale.toString(c.date.toLocalTime(), c.pattern));
    }
}

// The forms are told from milliseconds against the bounds of now's date;
// they must agree with comparing local dates, across midnight, a week's end
// and the days clocks change.
TEST(AgeTest, StampFormsAgreeWithLocalDates)
{
    const QTimeZone zone("Europe/Berlin");
    // Without time-zone data the test fails here rather than passing against a wrong zone.
    ASSERT_TRUE(zone.isValid());
    const QDateTime moments[] = {QDateTime(QDate(2024, 3, 31), QTime(1, 30), zone), // clocks go forward at 2:00
                              QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59), zone),
                              QDateTime(QDate(2024, 10, 27), QTime(0, 0), zone), // and back at 3:00
                              QDateTime(QDate(2024, 10, 27), QTime(12, 0), zone)};
    for (const QDateTime &moment : moments) {
        const Age::StampForms forms(moment);
        // The offsets run from nine days back to two days ahead. Because 599 seconds does not
        // divide an hour, successive samples land at shifting clock positions and cross each
        // boundary at many alignments.
        for (qint64 offset = -9 * 86400; offset <= 2 * 86400; offset += 599) {
            // Each offset is also tried at its last millisecond, which catches bounds compared at
            // whole-second precision.
            for (const qint64 msecs : {offset * 1000, offset * 1000 + 999}) {
                const QDateTime date = moment.addMSecs(msecs);
                // The reference rule: the same local date as the moment gives the time of day.
                // Otherwise, less than seven days before the moment gives the weekday form, and
                // later dates on another day count as within that week too. Anything older gives
                // day and month.
                const Age::StampForm expected = date.toTimeZone(zone).date() == moment.date()
                    ? Age::StampForm::timeOfDay
                    : (date.secsTo(moment) < 7 * 86400 ? Age::StampForm::weekdayAndTime : Age::StampForm::dayAndMonth);
                // ASSERT stops at the first disagreement, so one faulty bound does not flood the
                // output over thousands of samples.
                ASSERT_EQ(forms.of(date.toMSecsSinceEpoch()), expected)
                    << moment.toString(Qt::ISODate).toStdString() << " " << date.toString(Qt::ISODate).toStdString();
            }
        }
    }
}

TEST(PublisherTest, TintHashesTheDomain)
{
    // FNV-1a of "abc" is 0xe71fa2190541574b, whose hue is 291 degrees.
    const struct {
        QString domain;
        int hue;
    } cases[] = {{"abc", 291}, {"", 77}};
    for (const auto &c : cases) {
        const QColor tint = Publisher::tintFor(c.domain);
        EXPECT_EQ(tint.hsvHue(), c.hue) << c.domain.toStdString();
        EXPECT_NEAR(tint.hsvSaturationF(), 0.45, 0.01);
        EXPECT_NEAR(tint.valueF(), 0.62, 0.01);
        EXPECT_EQ(tint.alpha(), 255);
    }
}

TEST(PublisherTest, KnownOutletsKeepTheirHouseStyle)
{
    const struct {
        QString domain;
        QString mark;
        QRgb colour;
    } cases[] = {{"ap.org", "AP", 0xFF322E},      {"apnews.com", "AP", 0xFF322E},      {"news.google.com", "G", 0x4285F4},
                 {"sec.gov", "SEC", 0x3E7C3E},    {"wsj.com", "WSJ", 0x4A5058},        {"barrons.com", "BA", 0x1E4C7A}};
    for (const auto &c : cases) {
        const std::optional<BrandStyle> style = BrandStyle::known(c.domain);
        ASSERT_TRUE(style) << c.domain.toStdString();
        EXPECT_EQ(style->mark, c.mark);
        // Only the RGB part is compared; alpha is masked off.
        EXPECT_EQ(style->tint.rgb() & 0xFFFFFF, c.colour);
    }
    // A domain with no house style gives an empty optional.
    EXPECT_FALSE(BrandStyle::known("axios.com"));
}

TEST(PublisherTest, RankingPutsOwnedThenShownThenBusiestThenByDomain)
{
    const QList<ItemRecord> items{item(1, "a", "zeta.example", 1),    item(2, "b", "zeta.example", 1),
                                  item(3, "c", "alpha.example", 1),   item(4, "d", "beta.example", 1),
                                  item(5, "e", "news.acme.example", 1), item(6, "f", "x.com", 1),
                                  item(7, "g", "", 1),                 item(8, "h", "reuters.com", 1),
                                  item(9, "i", "reuters.com", 1),      item(10, "j", "reuters.com", 1)};
    // news.acme.example is owned through acme.example, so subdomains of an owned domain match. The
    // empty name given for beta.example leaves its label as the domain.
    const Publisher::Context context{.ownedDomains = {"acme.example"},
                                     .names = {{"reuters.com", "Reuters"}, {"beta.example", ""}},
                                     .hidden = {"reuters.com"}};

    const QList<Publisher> ranked = Publisher::rank(items, context);

    QStringList order;
    for (const Publisher &publisher : ranked)
        order.append(publisher.domain);
    // Expected order: the owned publisher comes first. Shown publishers follow, with zeta's two
    // items ahead of the single-item ones, which fall in domain order. The hidden publisher comes
    // last despite having the most items, and the item with no publisher makes no entry.
    EXPECT_EQ(order, QStringList({"news.acme.example", "zeta.example", "alpha.example", "beta.example", "x.com",
                                  "reuters.com"}));
    EXPECT_TRUE(ranked[0].isOwned);
    // As the expected marks show, a mark takes up to two upper-cased letters from the first domain
    // label, so x.com gives X.
    EXPECT_EQ(ranked[1].mark, "ZE");
    EXPECT_EQ(ranked[3].label, "beta.example");
    EXPECT_EQ(ranked[4].mark, "X");
    EXPECT_EQ(ranked[5].label, "Reuters");
    EXPECT_EQ(ranked[5].mark, "RE");
    EXPECT_EQ(ranked[5].count, 3);
    EXPECT_FALSE(ranked[5].isShown);
}

TEST(StoryTest, MetaSeverityAndAgeFromItsItems)
{
    const struct {
        const char *what;
        QList<ItemRecord> items;
        Severity severity;
        QString meta;
        qint64 age;
    } cases[] = {
        {"three outlets", {item(1, "A", "reuters.com", 75, "high"), item(2, "A", "wsj.com", 80), item(3, "A", "ft.com", 90)},
         Severity::high, "reuters +2", 75},
        {"one outlet twice", {item(1, "A", "wsj.com", 120), item(2, "A", "wsj.com", 130)}, Severity::routine, "wsj", 120},
        {"unknown grade", {item(1, "A", "wsj.com", 5, "dire"), item(2, "A", "ft.com", 6, "notable")}, Severity::notable,
         "wsj +1", 5},
        {"from the future", {item(1, "A", "wsj.com", -30)}, Severity::routine, "wsj", 0},
    };
    for (const auto &c : cases) {
        // Each case is prepared fresh, so items from earlier cases never join its story.
        const Prepared prepared(c.items);
        const Story story = Story::from(7, prepared.items, prepared.all).aged(now);
        EXPECT_EQ(story.severity, c.severity) << c.what;
        EXPECT_EQ(story.meta, c.meta) << c.what;
        EXPECT_EQ(story.ageMinutes, c.age) << c.what;
        EXPECT_EQ(story.id, "7-k1-1") << c.what;
        EXPECT_EQ(story.itemIDs.first(), 1) << c.what;
        // A story kept from an earlier build is aged as one made now.
        const QDateTime later = now.addSecs(3 * 3600);
        // aged recomputes from the items rather than adding to an earlier age, so aging twice
        // equals aging once at the later time.
        EXPECT_EQ(Story::from(7, prepared.items, prepared.all).aged(now).aged(later),
                  Story::from(7, prepared.items, prepared.all).aged(later))
            << c.what;
    }
}

// The newest item leads even without a publisher, and item IDs come newest first. Its unparsable
// url gives its source the placeholder url and an empty domain.
TEST(StoryTest, LeadIsTheNewestAndUnparsableAddressesGetThePlaceholder)
{
    ItemRecord broken = item(2, "Newer", "", 10);
    broken.url = "not a url";
    const Prepared prepared({item(1, "Older", "wsj.com", 50), broken});
    const Story story = Story::from(1, prepared.items, prepared.all).aged(now);
    EXPECT_EQ(story.title, "Newer");
    EXPECT_EQ(story.itemIDs, QList<qint64>({2, 1}));
    EXPECT_EQ(story.sources.first().url(), SourceHit::placeholderUrl());
    EXPECT_EQ(story.sources.first().domain, "");
}

TEST(CompanyTest, WithoutShownItemsItHasNoStoriesAndSortsLast)
{
    const CompanyRecord row{.id = 3, .name = "Acme", .domain = "acme.example", .tint = 0x2B5FA8};
    // Two of three feeds are enabled, giving feedCount 2. failingFeeds is also 2 because both
    // feeds with a nonzero failureCount count, the disabled one included.
    const QList<SourceRecord> feeds{{.companyId = 3, .enabled = true},
                                    {.companyId = 3, .enabled = false, .failureCount = 2},
                                    {.companyId = 3, .enabled = true, .failureCount = 1}};
    const Company company = Company::build(row, feeds, {}, -1, now);
    EXPECT_TRUE(company.stories.isEmpty());
    EXPECT_EQ(company.severity, Severity::none);
    EXPECT_EQ(company.lastUpdatedMinutes, Company::never);
    EXPECT_EQ(company.feedCount, 2);
    EXPECT_EQ(company.failingFeeds, 2);
    // The stored 0x2B5FA8 splits into red 43, green 95 and blue 168.
    EXPECT_EQ(company.tint, QColor(43, 95, 168));
}

TEST(CompanyTest, StoriesGravestFirstThenNewest)
{
    const CompanyRecord row{.id = 1, .name = "Acme", .domain = "acme.example"};
    const QList<ItemRecord> items{item(1, "Acme opens a new office in Lyon", "wsj.com", 10),
                                  item(2, "Acme recalls its battery packs after fires", "ft.com", 300, "high"),
                                  item(3, "Acme hires a chief financial officer today", "wsj.com", 5)};
    const Prepared prepared(items);
    // The story five minutes old sets lastUpdatedMinutes, and the high item three hundred minutes
    // old still sorts first and sets the company's severity. feedsReading echoes the 2 passed to
    // build.
    const Company company = Company::build(row, {}, Company::storiesOf(*row.id, prepared.items, prepared.all), 2, now);
    ASSERT_EQ(company.stories.size(), 3);
    EXPECT_EQ(company.stories[0].title, "Acme recalls its battery packs after fires");
    EXPECT_EQ(company.stories[1].ageMinutes, 5);
    EXPECT_EQ(company.stories[2].ageMinutes, 10);
    EXPECT_EQ(company.severity, Severity::high);
    EXPECT_EQ(company.lastUpdatedMinutes, 5);
    EXPECT_EQ(company.feedsReading, 2);
}

TEST(TileColoursTest, TurnInSixesAndStoreAsRgb)
{
    // Colours for new tiles repeat every six, so index 6 equals index 0.
    EXPECT_EQ(TileColours::forNew(6), TileColours::forNew(0));
    EXPECT_EQ(TileColours::stored(TileColours::forNew(0)), 0x1F7A6B);
    EXPECT_EQ(TileColours::stored(TileColours::forNew(5)), 0xA83E45);
    // An invalid colour stores as 0.
    EXPECT_EQ(TileColours::stored(QColor()), 0);
    // A colour given in HSV (hue 0.5, full saturation and value) is stored by its RGB value,
    // 0x00FFFF.
    EXPECT_EQ(TileColours::stored(QColor::fromHsvF(0.5f, 1.0f, 1.0f)), 0x00FFFF);
}

}
