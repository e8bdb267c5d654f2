/*
 * Imports companies and their feeds in one write, counting only what was newly stored. Each
 * company is inserted unless the insert is ignored, then looked up by domain so that an existing
 * company receives the feeds too. Feeds go in one at a time until the company holds
 * maxFeedsPerCompany, and the rest are counted as left out and logged once per company.
 */
#include "Store.h"

#include "StoreLog.h"

ImportCounts Store::importCompanies(const QList<ImportedCompany> &companies)
{
    return write([&](Database &database) {
        ImportCounts counts;
        for (const ImportedCompany &company : companies) {
            database
                .prepare("INSERT OR IGNORE INTO company "
                         "(name, domain, tint, aliases, cadenceMinutes, notifyLevel, createdAt, logoPath) "
                         "VALUES (?, ?, ?, '', 60, 'high', ?, ?)")
                .with(company.name, company.domain, company.tint, m_clock(), QString())
                .run();
            // changes() is 0 when the insert was ignored, so only new companies are counted.
            counts.companies += database.changes();

            Statement stored = database.prepare("SELECT id FROM company WHERE domain = ?");
            stored.with(company.domain);
            if (!stored.step())
                throw DatabaseError("the company with domain " + company.domain.toStdString() + " vanished");
            const qint64 companyId = stored.int64(0);
            int feedsKept = feedCount(database, companyId);
            int leftOut = 0;
            for (const ImportedFeed &feed : company.feeds) {
                if (feedsKept >= maxFeedsPerCompany) {
                    // A feed already stored is not counted as left out, so re-importing a full
                    // company reports none; with a limit of 10 and 9 feeds kept, three new feeds
                    // store one and leave out two.
                    leftOut += hasFeed(database, companyId, feed.url) ? 0 : 1;
                    continue;
                }
                database
                    .prepare("INSERT OR IGNORE INTO source "
                             "(companyId, kind, url, title, enabled, etag, lastModified, lastFetchAt, lastError, "
                             "failureCount) VALUES (?, ?, ?, ?, ?, NULL, NULL, NULL, NULL, 0)")
                    .with(companyId, toText(feed.kind), feed.url, feed.title, feed.enabled)
                    .run();
                feedsKept += database.changes();
                counts.feeds += database.changes();
            }
            if (leftOut > 0) {
                qCWarning(lcStore).noquote() << leftOut << "feeds of" << company.domain
                                             << "not stored: a company keeps at most" << maxFeedsPerCompany;
                counts.feedsLeftOut += leftOut;
            }
        }
        return counts;
    });
}
