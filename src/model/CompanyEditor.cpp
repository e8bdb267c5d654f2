/*
 * Turns the company forms' requests into store writes, secret removal, model reloads and scans,
 * each keyed by company id. A new company is stored at once by CompanyFiling::add; the populate
 * coroutine then runs discovery, stores what it finds and the typed links, fetches a logo and
 * scans, reporting progress through m_model.setPopulating. The coroutines are given copies of
 * their arguments and check a QPointer after each co_await, so they stop quietly if the editor is
 * destroyed while they wait. Reads go through orEmpty and most writes through ignoringErrors, so a
 * store failure gives an empty or default result instead of an exception.
 */
#include "CompanyEditor.h"

#include "AppModel.h"
#include "CompanyFiling.h"
#include "DiscoveryRun.h"
#include "DomainName.h"
#include "FeedAccess.h"
#include "Logos.h"
#include "ScanSchedule.h"
#include "SecretStore.h"
#include "Store.h"
#include "StoreFailures.h"
#include "StoreLog.h"
#include "TileColours.h"

#include <QPointer>

#include <algorithm>

CompanyEditor::CompanyEditor(Store &store, SecretStore &secrets, AppModel &model, ScanSchedule &schedule,
                             QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_secrets(secrets)
    , m_model(model)
    , m_schedule(schedule)
{
}

LinkDraft CompanyEditor::linkDraft(LinkKind kind, const QString &label, const QString &url) const
{
    return {.kind = kind, .label = label, .url = url};
}

CompanyDraft CompanyEditor::companyDraft(const QString &domain, const QString &name, const QString &aliases,
                                         const QVariantList &links) const
{
    CompanyDraft draft{.domain = domain, .name = name, .aliases = aliases};
    for (const QVariant &link : links) {
        if (link.canConvert<LinkDraft>())
            draft.links.append(link.value<LinkDraft>());
    }
    return draft;
}

// Looks the company up in the full list, matching against the optional id field; a failed store
// read gives an empty list and so nullopt.
std::optional<CompanyRecord> CompanyEditor::record(qint64 companyId)
{
    const QList<CompanyRecord> rows = orEmpty([&] { return m_store.companies(); });
    const auto row = std::ranges::find(rows, std::optional(companyId), &CompanyRecord::id);
    if (row == rows.end())
        return std::nullopt;
    return *row;
}

QString CompanyEditor::aliasesFor(qint64 companyId)
{
    const std::optional<CompanyRecord> row = record(companyId);
    return row ? row->aliases : QString();
}

NotifyLevel CompanyEditor::notifyLevelFor(qint64 companyId)
{
    const std::optional<CompanyRecord> row = record(companyId);
    // An unknown company, or one the store could not read, reports high.
    return row ? NotifyLevels::fromText(row->notifyLevel) : NotifyLevel::high;
}

QList<CompanyLink> CompanyEditor::linksFor(qint64 companyId)
{
    return orEmpty([&] { return m_store.links(companyId); });
}

QList<CompanyLink> CompanyEditor::linkCardsFor(qint64 companyId)
{
    return forDisplay(linksFor(companyId));
}

int CompanyEditor::itemCount(qint64 companyId)
{
    // orEmpty yields a default count when the read fails, so the form shows 0 items.
    return static_cast<int>(orEmpty([&] { return m_store.itemCount(companyId); }));
}

AddOutcome CompanyEditor::addCompany(const CompanyDraft &draft)
{
    // The domain is normalised before it is checked, so the stored domain and the discovery run
    // both use the normalised form.
    const QString domain = Discovery::normalize(draft.domain);
    if (!Discovery::isValidDomain(domain))
        return AddOutcome::notADomain;
    // An empty name is replaced by one made from the domain; populate later compares against this
    // same guess.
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
    // populate is started and not awaited: addCompany reports added while discovery and the scan
    // go on.
    populate(draft, company, guessedName);
    return AddOutcome::added;
}

QCoro::Task<> CompanyEditor::populate(CompanyDraft draft, CompanyRecord company, QString guessedName)
{
    // Guards every step after a co_await; the members are references that would dangle once the
    // editor is gone.
    const QPointer<CompanyEditor> self(this);
    const QString domain = company.domain;
    const qint64 id = *company.id;
    ignoringErrors([&] { m_store.fileCompanySites(); });
    // 0 marks the company as being looked at, before any feed is known.
    m_model.setPopulating(id, 0);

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
    // Links whose address is empty or only spaces and tabs are dropped, so they cannot overwrite a
    // discovered link of the same kind.
    std::ranges::copy_if(draft.links, std::back_inserter(typedLinks), [](const LinkDraft &link) {
        return std::ranges::any_of(link.url, [](QChar c) { return c != u' ' && c != u'\t'; });
    });
    apply(typedLinks, id);

    qsizetype feedCount = 0;
    ignoringErrors([&] { feedCount = m_store.sources(id).size(); });
    // After discovery, the count shown is the number of feeds now stored for the company.
    m_model.setPopulating(id, int(feedCount));

    if (found.logo) {
        const auto outcome = co_await CompanyFiling::adoptLogo(m_store, id, domain, *found.logo);
        if (!self)
            co_return;
        // Only an adopted logo changes what the panel shows, so only then is a reload asked for.
        if (outcome == CompanyFiling::LogoOutcome::adopted)
            m_model.requestReload();
    }
    co_await m_schedule.scan(id);
    if (!self)
        co_return;
    // Clearing the mark after the scan ends the company's first filling.
    m_model.setPopulating(id, std::nullopt);
}

void CompanyEditor::updateCompany(qint64 companyId, const QString &name, const QString &aliases,
                                  const QColor &tint, const QList<LinkDraft> &links)
{
    ignoringErrors([&] {
        // The model's current name is used when the form's name is empty, because updateCompany
        // always writes a name.
        const QString newName = name.isEmpty() ? m_model.companyName(companyId) : name;
        m_store.updateCompany(companyId, newName, TileColours::stored(tint), aliases);
    });
    apply(links, companyId);
    m_model.requestReload();
    // The links may have changed the company's feeds, so it is scanned again.
    m_schedule.rescan(companyId);
}

void CompanyEditor::apply(const QList<LinkDraft> &drafts, qint64 companyId)
{
    for (const LinkDraft &draft : drafts) {
        // Any label typed for a non-custom link is dropped; each link is written on its own, so
        // one refused write does not stop the rest.
        const QString label = draft.kind == LinkKind::custom ? draft.label : QString();
        ignoringErrors([&] { m_store.setLink(companyId, draft.kind, label, draft.url.trimmed()); });
    }
}

void CompanyEditor::adoptLogoImage(const QByteArray &data, qint64 companyId)
{
    const std::optional<CompanyRecord> company = record(companyId);
    if (!company) {
        // The signal still follows for an unknown company, so the form always hears back.
        Q_EMIT logoImageTaken(companyId, false);
        return;
    }
    takeLogoImage(data, companyId, company->domain);
}

QCoro::Task<> CompanyEditor::takeLogoImage(QByteArray data, qint64 companyId, QString domain)
{
    const QPointer<CompanyEditor> self(this);
    // The bytes are moved into the background save, which gives no file when they are not a usable
    // image.
    const std::optional<QString> file = co_await Logos::saveInBackground(std::move(data), domain);
    if (!self)
        co_return;
    if (file) {
        ignoringErrors([&] { m_store.setLogoPath(*file, companyId); });
        m_model.requestReload();
    }
    Q_EMIT logoImageTaken(companyId, file.has_value());
}

void CompanyEditor::removeLogo(qint64 companyId)
{
    // Only the stored path is cleared; the logo file itself is left on disk.
    ignoringErrors([&] { m_store.setLogoPath({}, companyId); });
    m_model.requestReload();
}

void CompanyEditor::removeCompany(qint64 companyId)
{
    // The logo and the feeds' secrets go only with the company.
    const std::optional<CompanyRecord> company = record(companyId);
    if (!company)
        return;
    try {
        // The feeds are read before the company is removed, since their secrets can no longer be
        // found once the rows are gone. Any DatabaseError in the block skips the steps after it.
        const QList<SourceRecord> feeds = m_store.sources(companyId);
        m_store.removeCompany(companyId, company->domain);
        Logos::remove(company->logoPath);
        m_secrets.forget(FeedAccess::keepingSecrets(feeds));
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not remove %s: %s", qUtf8Printable(company->domain), error.what());
    }
    // The reload follows whether the removal succeeded or not.
    m_model.requestReload();
}

void CompanyEditor::setNotifyLevel(qint64 companyId, NotifyLevel level)
{
    if (level == NotifyLevel::other)
        return;
    ignoringErrors([&] { m_store.setNotifyLevel(NotifyLevels::toText(level), companyId); });
}
