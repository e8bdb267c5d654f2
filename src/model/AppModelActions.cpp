// What the panel's forms and switches ask for: each writes through the store,
// asks for a reload, and scans the company when its feeds may have changed.

#include "AppModel.h"

#include "CompanyFiling.h"
#include "DiscoveryRun.h"
#include "DomainName.h"
#include "Logos.h"
#include "Store.h"
#include "StoreFailures.h"
#include "StoreLog.h"
#include "TileColours.h"

#include <QPointer>

#include <algorithm>

// One feed gets the singular; any other count, 0 included, gets the plural, as in "Reading 0
// feeds" or "Reading 3 feeds".
QString AppModel::readingStatus(qsizetype feedCount)
{
    if (feedCount == 1)
        return QStringLiteral("Reading 1 feed");
    return QStringLiteral("Reading ") + QString::number(feedCount) + QStringLiteral(" feeds");
}

// The values are not checked here; apply() later trims the URL and drops the label unless the kind
// is custom.
LinkDraft AppModel::linkDraft(LinkKind kind, const QString &label, const QString &url) const
{
    return {.kind = kind, .label = label, .url = url};
}

CompanyDraft AppModel::companyDraft(const QString &domain, const QString &name, const QString &aliases,
                                    const QVariantList &links) const
{
    CompanyDraft draft{.domain = domain, .name = name, .aliases = aliases};
    // An entry that cannot convert to a LinkDraft is skipped without notice.
    for (const QVariant &link : links) {
        if (link.canConvert<LinkDraft>())
            draft.links.append(link.value<LinkDraft>());
    }
    return draft;
}

// A domain that fails validation after normalising returns notADomain before the store is touched;
// a DatabaseError while filing returns notStored. Otherwise added comes back at once, while
// discovery, filing and the first scan carry on in populate().
AddOutcome AppModel::addCompany(const CompanyDraft &draft)
{
    const QString domain = Discovery::normalize(draft.domain);
    if (!Discovery::isValidDomain(domain))
        return AddOutcome::notADomain;
    // With no typed name, a name is derived from the domain; populate() compares against this
    // guess later to decide whether the site's own name may replace it.
    const QString guessedName = draft.name.isEmpty() ? Discovery::prettyName(domain) : draft.name;
    // A domain already tracked comes back as it is stored, and is filled
    // again: discovery runs anew and what it finds is merged in.
    CompanyRecord company;
    try {
        company = CompanyFiling::add(m_store, guessedName, domain, draft.aliases);
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not add %s: %s", qUtf8Printable(domain), error.what());
        return AddOutcome::notStored;
    }
    // The task is not awaited, so this returns before discovery finishes.
    populate(draft, company, guessedName);
    return AddOutcome::added;
}

// The parameters are taken by value because the coroutine runs past the caller's return, and
// references into the caller would dangle.
QCoro::Task<> AppModel::populate(CompanyDraft draft, CompanyRecord company, QString guessedName)
{
    // After each co_await the model may have been destroyed; every resume checks self before
    // touching a member.
    const QPointer<AppModel> self(this);
    const QString domain = company.domain;
    const qint64 id = *company.id;
    ignoringErrors([&] { m_store.fileCompanySites(); });
    // The status is shown before discovery starts, and the reload makes it visible in the company
    // list.
    setPopulating(id, QStringLiteral("Looking for feeds"));
    requestReload();

    // Discovery gets the typed name, which may be empty, not the guessed one.
    const Discovery::DiscoveryResult found = co_await Discovery::run(domain, draft.name);
    if (!self)
        co_return;

    // The site's own name replaces the guess, never a name the user typed,
    // and never the name, colour or aliases of a company tracked before.
    if (draft.name.isEmpty() && !found.name.isEmpty() && found.name != guessedName && company.name == guessedName)
        ignoringErrors([&] { m_store.updateCompany(id, found.name, company.tint, company.aliases); });
    CompanyFiling::storeFound(m_store, id, found);
    // The user's own links go last, so that they win over discovered ones.
    QList<LinkDraft> typedLinks;
    // Links whose URL is empty or holds only spaces and tabs are dropped: "  " goes, " a.com"
    // stays.
    std::ranges::copy_if(draft.links, std::back_inserter(typedLinks), [](const LinkDraft &link) {
        return std::ranges::any_of(link.url, [](QChar c) { return c != u' ' && c != u'\t'; });
    });
    apply(typedLinks, id);

    qsizetype feedCount = 0;
    // If the store read fails, feedCount stays 0 and the status reads "Reading 0 feeds".
    ignoringErrors([&] { feedCount = m_store.sources(id).size(); });
    setPopulating(id, readingStatus(feedCount));
    requestReload();

    // The logo's outcome is not used; a logo that is not adopted still lets the scan go ahead.
    if (found.logo) {
        const bool adopted = co_await adoptLogo(*found.logo, id, domain);
        Q_UNUSED(adopted)
        if (!self)
            co_return;
    }
    // Only this company is scanned; when it ends, the status is cleared and a reload shows the
    // finished row.
    co_await scan(id);
    if (!self)
        co_return;
    setPopulating(id, std::nullopt);
    requestReload();
}

void AppModel::updateCompany(const Company &company, const QString &name, const QString &aliases,
                             const QColor &tint, const QList<LinkDraft> &links)
{
    // An empty name keeps the current one rather than blanking it.
    const QString newName = name.isEmpty() ? company.name : name;
    ignoringErrors([&] { m_store.updateCompany(company.id, newName, TileColours::stored(tint), aliases); });
    apply(links, company.id);
    requestReload();
    // The links may have changed which feeds exist, so this company alone is scanned again.
    rescan(company.id);
}

void AppModel::apply(const QList<LinkDraft> &drafts, qint64 companyId)
{
    // Each link is written on its own, so a store failure on one does not stop the others.
    for (const LinkDraft &draft : drafts) {
        const QString label = draft.kind == LinkKind::custom ? draft.label : QString();
        ignoringErrors([&] { m_store.setLink(companyId, draft.kind, label, draft.url.trimmed()); });
    }
}

// Returns true only when the logo was adopted and the model still exists; only then is a reload
// asked for.
QCoro::Task<bool> AppModel::adoptLogo(QString address, qint64 companyId, QString domain)
{
    const QPointer<AppModel> self(this);
    const auto outcome = co_await CompanyFiling::adoptLogo(m_store, companyId, domain, address);
    if (outcome != CompanyFiling::LogoOutcome::adopted || !self)
        co_return false;
    requestReload();
    co_return true;
}

void AppModel::adoptLogoImage(const QByteArray &data, const Company &company)
{
    takeLogoImage(data, company.id, company.domain);
}

// logoImageTaken is emitted whether or not the file was saved, carrying that result; it is not
// emitted if the model is gone.
QCoro::Task<> AppModel::takeLogoImage(QByteArray data, qint64 companyId, QString domain)
{
    const QPointer<AppModel> self(this);
    const std::optional<QString> file = co_await Logos::saveInBackground(std::move(data), domain);
    if (!self)
        co_return;
    if (file) {
        ignoringErrors([&] { m_store.setLogoPath(*file, companyId); });
        requestReload();
    }
    Q_EMIT logoImageTaken(companyId, file.has_value());
}

std::optional<CompanyRecord> AppModel::record(qint64 companyId)
{
    // All companies are read and searched by id; a failed read gives an empty list, so the result
    // is nullopt.
    const QList<CompanyRecord> rows = orEmpty([&] { return m_store.companies(); });
    const auto row = std::ranges::find(rows, std::optional(companyId), &CompanyRecord::id);
    if (row == rows.end())
        return std::nullopt;
    return *row;
}

bool AppModel::addFeed(qint64 companyId, SourceKind kind, const QString &url, const QString &title)
{
    bool kept = true;
    // kept starts true, so a write that throws goes on as if stored, with a reload and rescan;
    // only an explicit false from the store returns false without either.
    ignoringErrors([&] { kept = m_store.addSource(companyId, kind, url, title); });
    if (!kept)
        return false;
    requestReload();
    rescan(companyId);
    return true;
}

void AppModel::updateFeed(qint64 id, qint64 companyId, SourceKind kind, const QString &url, const QString &title)
{
    ignoringErrors([&] { m_store.updateFeed(id, kind, url, title); });
    requestReload();
    rescan(companyId);
}

namespace {

// A feed as a retry leaves it in the store: on, with no failures.
void retried(SourceRecord &feed)
{
    feed.enabled = true;
    feed.failureCount = 0;
    feed.lastError.reset();
    feed.etag.reset();
    feed.lastModified.reset();
}

}

void AppModel::retry(const SourceRecord &feed)
{
    // A feed without a stored id has nothing to retry.
    if (!feed.id)
        return;
    ignoringErrors([&] { m_store.retry(*feed.id); });
    requestReload();
    // The rows in memory are changed at once, so the list shows the retry before the reload
    // arrives.
    changeFeeds({*feed.id}, retried);
    rescan(feed.companyId);
}

void AppModel::retryAll()
{
    const QList<SourceRecord> failing = failingFeeds();
    if (failing.isEmpty())
        return;
    QSet<qint64> feeds;
    QSet<qint64> companies;
    // A throw ends the loop where it happens: feeds before it are retried and counted, and later
    // ones are neither. If the first retry throws, both sets stay empty and a full scan follows.
    ignoringErrors([&] {
        for (const SourceRecord &feed : failing) {
            m_store.retry(feed.storedId());
            feeds.insert(feed.storedId());
            companies.insert(feed.companyId);
        }
    });
    requestReload();
    changeFeeds(feeds, retried);
    // One scan: of the one company whose feeds failed, else of all.
    if (companies.size() == 1)
        rescan(*companies.cbegin());
    else
        rescan();
}

void AppModel::removeCompany(const Company &company)
{
    // The logo and the feeds' secrets go only with the company.
    try {
        // The feeds are read before removal, because their secrets must be forgotten after the
        // rows are gone. A throw at any step skips the rest, so a failed removal keeps the logo
        // and the secrets; the reload follows either way.
        const QList<SourceRecord> feeds = m_store.sources(company.id);
        m_store.removeCompany(company.id, company.domain);
        Logos::remove(company.logoPath);
        forgetSecretsOf(feeds);
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not remove %s: %s", qUtf8Printable(company.domain), error.what());
    }
    requestReload();
}

void AppModel::addCustomSource(const QString &domain, const QString &name, SourceCategory category)
{
    const QString normalized = Discovery::normalize(domain);
    // An empty domain after normalising is not added; an empty name falls back to the normalised
    // domain.
    if (normalized.isEmpty())
        return;
    ignoringErrors([&] {
        m_store.addCatalogSource(normalized, name.isEmpty() ? normalized : name, category, true, true);
    });
    requestReload();
}

void AppModel::toggleDisplay(const Publisher &publisher)
{
    // A hidden publisher is shown and a shown one is hidden.
    setDisplayed(m_hiddenPublishers.contains(publisher.id), {publisher});
}

void AppModel::setDisplayed(bool shown, const QList<Publisher> &publishers)
{
    for (const Publisher &publisher : publishers) {
        if (shown)
            m_hiddenPublishers.remove(publisher.id);
        else
            m_hiddenPublishers.insert(publisher.id);
    }
    Q_EMIT hiddenPublishersChanged();
    // The outlets move on the click; the items they hide or show follow
    // once built from the items as kept.
    for (QList<Publisher> &scope : m_publishersByCompany)
        Publisher::reshow(scope, m_hiddenPublishers);
    QList<Publisher> all = m_publishers;
    Publisher::reshow(all, m_hiddenPublishers);
    update(m_publishers, std::move(all), &AppModel::publishersChanged);
    m_reader.rebuild(view());
}

void AppModel::setNotifyLevel(qint64 companyId, NotifyLevel level)
{
    // NotifyLevel::other is never written; no reload is asked for, since the level only affects
    // notices after later scans.
    if (level == NotifyLevel::other)
        return;
    ignoringErrors([&] { m_store.setNotifyLevel(NotifyLevels::toText(level), companyId); });
}
