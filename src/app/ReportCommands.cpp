// The read-only reports: recent items, stories, publishers and the catalog.

#include "CommandLineTools.h"

#include "Age.h"
#include "Clustering.h"
#include "Console.h"
#include "DomainName.h"
#include "Publisher.h"
#include "Store.h"
#include "StoreFailures.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <utility>

namespace CommandLineTools {

QList<CompanyRecord> select(const QStringList &arguments)
{
    QList<CompanyRecord> companies = orEmpty([] { return Store::shared().companies(); });
    if (arguments.isEmpty())
        return companies;
    const QString domain = Discovery::normalize(arguments.first());
    companies.removeIf([&](const CompanyRecord &company) { return company.domain != domain; });
    return companies;
}

namespace {

// The most items a search prints.
constexpr int searchLimit = 200;

// An item as the item reports show it: age, grade and title; then its address.
void printItem(const ItemRecord &item, const QDateTime &now)
{
    // Ages are whole minutes because the integer division truncates: 150 seconds gives 2.
    // leftJustified pads to five characters but never cuts a longer age, and left(1) yields an
    // empty grade when severity is empty.
    const QString age = Age::shortForm(item.publishedAt.secsTo(now) / 60);
    Console::printLine(QStringLiteral("  ") + age.leftJustified(5) + u' ' + item.severity.left(1) + u' ' + item.title);
    Console::printLine(QStringLiteral("        ") + item.url);
}

}

// For each selected company, prints its name and then at most 12 items as the store returns them.
void items(const QStringList &arguments)
{
    // Taken once, so every age printed in this run is measured from the same instant.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const CompanyRecord &company : select(arguments)) {
        Console::printLine(u'\n' + company.name);
        for (const ItemRecord &item : orEmpty([&] { return Store::shared().items(*company.id, 12); }))
            printItem(item, now);
    }
}

void search(const QStringList &arguments)
{
    // The words are every argument but "--company" and the domain after it.
    QStringList words;
    QStringList domain;
    // A trailing "--company" with no value after it is kept as a search word. When the flag is
    // repeated, the last domain wins.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--company" && i + 1 < arguments.size())
            domain = {arguments[++i]};
        else
            words.append(arguments[i]);
    }
    // With no domain every company is searched. With a domain that matches no company, nothing is
    // searched or printed.
    const QList<CompanyRecord> companies = select(domain);
    if (companies.isEmpty())
        return;
    // The search is narrowed to a company only when a domain was given, and then to the first
    // match.
    const std::optional<qint64> companyId = domain.isEmpty() ? std::nullopt : companies.first().id;
    const SearchQuery query(words.join(u' '));
    // SearchQuery keeps at most maxTerms words, and the note reports how many were left out.
    if (query.ignoredTerms() > 0)
        Console::note(QStringLiteral("searched for the first %1 words; %2 more ignored")
                          .arg(SearchQuery::maxTerms)
                          .arg(query.ignoredTerms()));
    const QList<ItemRecord> found = orEmpty([&] { return Store::shared().search(query, companyId, searchLimit); });

    // Grouped under their companies as --items groups them, newest first.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Companies come in select order and items in the store's order. The whole result list is
    // rescanned for each company.
    for (const CompanyRecord &company : companies) {
        bool named = false;
        for (const ItemRecord &item : found) {
            if (item.companyId != company.id)
                continue;
            // exchange returns the old flag and sets it, so the name prints only before the first
            // item; companies with no hits print nothing.
            if (!std::exchange(named, true))
                Console::printLine(u'\n' + company.name);
            printItem(item, now);
        }
    }
}

void stories(const QStringList &arguments)
{
    for (const CompanyRecord &company : select(arguments)) {
        // Each company's items, up to itemReadLimit, are clustered by title within storySpan of
        // their publish times. The stable sort then puts the largest stories first and keeps
        // cluster order among equal sizes.
        const QList<ItemRecord> items = orEmpty([&] { return Store::shared().items(*company.id, Store::itemReadLimit); });
        QList<QList<ItemRecord>> stories =
            Ranking::cluster(items, &ItemRecord::title, &ItemRecord::publishedAt, Ranking::storySpan);
        std::ranges::stable_sort(stories, std::greater{}, [](const QList<ItemRecord> &story) { return story.size(); });

        // Each story's distinct publishers, sorted; an empty one sorts first.
        const auto publishersOf = [](const QList<ItemRecord> &story) {
            QStringList publishers;
            for (const ItemRecord &item : story)
                publishers.append(item.publisher);
            publishers.sort();
            publishers.removeDuplicates();
            return publishers;
        };
        // Counted over every story, not just the six that may be printed.
        const auto widelyCarried = std::ranges::count_if(
            stories, [&](const QList<ItemRecord> &story) { return publishersOf(story).size() > 1; });
        Console::printLine(u'\n' + company.name + QStringLiteral(": ") + QString::number(items.size())
                           + QStringLiteral(" items → ") + QString::number(stories.size()) + QStringLiteral(" stories, ")
                           + QString::number(widelyCarried) + QStringLiteral(" carried by more than one publisher"));

        // Only the six largest stories are considered, and single-item stories among them are
        // skipped, so fewer than six may print.
        for (const QList<ItemRecord> &story : stories.first(std::min<qsizetype>(stories.size(), 6))) {
            if (story.size() < 2)
                continue;
            // The newest item names the story; the first of equals wins.
            const ItemRecord &lead = *std::ranges::max_element(
                story, [](const ItemRecord &a, const ItemRecord &b) { return a.publishedAt < b.publishedAt; });
            Console::printLine(QStringLiteral("  [") + QString::number(story.size()) + QStringLiteral("] ") + lead.title);
            Console::printLine(QStringLiteral("      ") + publishersOf(story).join(QStringLiteral(", ")));
        }
    }
}

void publishers(const QStringList &arguments)
{
    QHash<QString, int> counts;
    for (const CompanyRecord &company : select(arguments))
        Publisher::tally(orEmpty([&] { return Store::shared().items(*company.id, Store::itemReadLimit); }), counts);
    // Summing over the hash iterates its values, so total is the number of items tallied across
    // the selected companies.
    const qint64 total = std::accumulate(counts.cbegin(), counts.cend(), qint64(0));

    // Ranked as the source bar ranks them, here without names or hidden outlets.
    Publisher::Context context;
    // Owned domains come from all tracked companies, not only the selected ones, so a star can
    // mark another tracked company's outlet.
    for (const CompanyRecord &company : orEmpty([] { return Store::shared().companies(); }))
        context.ownedDomains.insert(company.domain);
    const QList<Publisher> ranked = Publisher::rank(counts, context);

    Console::printLine(QString::number(ranked.size()) + QStringLiteral(" publishers across ") + QString::number(total)
                       + QStringLiteral(" items"));
    // Only the top 30 are printed, and a star marks an owned outlet.
    for (const Publisher &publisher : ranked.first(std::min<qsizetype>(ranked.size(), 30))) {
        // Counts are padded to four characters but never cut.
        Console::printLine(QStringLiteral("  ") + (publisher.isOwned ? u'*' : u' ') + u' '
                           + QString::number(publisher.count).leftJustified(4) + u' ' + publisher.domain);
    }
}

void sources(const QStringList &arguments)
{
    const QList<CatalogRecord> catalog = orEmpty([] { return Store::shared().catalog(); });
    const auto enabledCount = [](const QList<CatalogRecord> &rows) {
        return std::ranges::count_if(rows, &CatalogRecord::enabled);
    };
    // The headline counts the whole catalog whatever the filter.
    Console::printLine(QString::number(enabledCount(catalog)) + QStringLiteral(" of ") + QString::number(catalog.size())
                       + QStringLiteral(" sources on"));

    // A missing argument gives an empty filter. Any filter other than "on" or "off" shows every
    // row.
    const QString filter = arguments.value(0);
    for (const SourceCategory category : allSourceCategories) {
        // The catalog comes ordered by name, and filtering keeps that order.
        QList<CatalogRecord> rows;
        for (const CatalogRecord &record : catalog) {
            // Category text that does not parse falls into uncategorised.
            if (sourceCategoryFromText(record.category).value_or(SourceCategory::uncategorised) == category)
                rows.append(record);
        }
        QList<CatalogRecord> shown = rows;
        if (filter == u"on")
            shown.removeIf([](const CatalogRecord &record) { return !record.enabled; });
        else if (filter == u"off")
            shown.removeIf([](const CatalogRecord &record) { return record.enabled; });
        if (shown.isEmpty())
            continue;

        // The header counts the category's unfiltered rows. With 3 of 10 enabled and the filter
        // "off", it prints "3/10" above the 7 rows shown.
        Console::printLine(u'\n' + toText(category) + QStringLiteral("  ") + QString::number(enabledCount(rows)) + u'/'
                           + QString::number(rows.size()));
        // At most 40 rows are listed. With 45 shown, 40 rows print and then "… 5 more".
        for (const CatalogRecord &record : shown.first(std::min<qsizetype>(shown.size(), 40))) {
            Console::printLine(QStringLiteral("  [") + (record.enabled ? u'x' : u' ') + QStringLiteral("] ")
                               + record.name + QStringLiteral("  ·  ") + record.domain);
        }
        if (shown.size() > 40)
            Console::printLine(QStringLiteral("  … ") + QString::number(shown.size() - 40) + QStringLiteral(" more"));
    }
}

}
