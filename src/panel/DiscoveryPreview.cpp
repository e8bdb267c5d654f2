/*
 * Runs one discovery at a time for the add-company form: start sets running and launches the run
 * coroutine without awaiting it, the coroutine stores the result, clears running and reports a
 * summary, and filled later copies the found links into drafts.
 */
#include "DiscoveryPreview.h"

#include "CompanyForms.h"
#include "DiscoveryRun.h"
#include "DomainName.h"
#include "LinkEntries.h"

#include <QPointer>

void DiscoveryPreview::start(const QString &domain, const QString &name)
{
    if (m_running)
        return;
    m_running = true;
    Q_EMIT runningChanged();
    run(Discovery::normalize(domain), name);
}

QCoro::Task<> DiscoveryPreview::run(QString domain, QString name)
{
    const QPointer<DiscoveryPreview> self(this);
    Discovery::DiscoveryResult found = co_await Discovery::run(domain, name);
    // The QPointer turns null if the preview was destroyed while awaiting, so no member is touched
    // then.
    if (!self)
        co_return;
    m_found = std::move(found);
    m_running = false;
    Q_EMIT finished(m_found.name,
                    CompanyForms::discoverySummary(static_cast<int>(m_found.feeds.size()),
                                                   static_cast<int>(m_found.links.size())));
    Q_EMIT runningChanged();
}

QList<LinkDraft> DiscoveryPreview::filled(QList<LinkDraft> drafts) const
{
    for (const Discovery::FoundLink &link : m_found.links)
        LinkEntries::set(drafts, link.kind, link.url);
    return drafts;
}
